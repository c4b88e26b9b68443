#include "support/XmlLeaves.h"

#include "platform/xml/XmlOps.h"

namespace {

// A number as a number: the writer prints coordinates and heights without the file's
// trailing zeros.
QString numeric(const QString& text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber ? QString::number(value, 'g', 15) : text;
}

QString pointValues(XmlElem point)
{
    QStringList values;
    for (XmlElem child = point.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || child.name() == std::string_view("UIDP")) continue;
        const XmlElem method = child.first_child();
        values << XmlOps::name(child) + u'=' +
                      (method.type() == pugi::node_element ? XmlOps::name(method) : numeric(XmlOps::text(child)));
    }
    values.sort();
    return values.join(u' ');
}

QStringList texts(const std::vector<XmlElem>& elements)
{
    QStringList result;
    for (const XmlElem element : elements) result << XmlOps::text(element);
    return result;
}

// The points of a polyline from one point to another, as the exchange format means a
// line with FP and TP: forward along it, around a ring where the way passes its end (the
// whole ring from a point back to itself), backward along an open polyline that meets
// the second point before the first. None when the polyline does not run through both.
QStringList stretchAlong(const QStringList& polyline, const QString& from, const QString& to)
{
    const bool ring = polyline.size() > 2 && polyline.first() == polyline.last();
    const QStringList vertices = ring ? polyline.mid(0, polyline.size() - 1) : polyline;
    const qsizetype start = vertices.indexOf(from);
    if (start < 0 || !vertices.contains(to)) return {};
    if (ring) {
        QStringList stretch{from};
        for (qsizetype k = 1; k <= vertices.size(); ++k) {
            stretch << vertices.at((start + k) % vertices.size());
            if (stretch.last() == to) break;
        }
        return stretch;
    }
    if (const qsizetype end = vertices.indexOf(to, start); end >= 0) return vertices.mid(start, end - start + 1);
    QStringList backward;
    for (qsizetype k = start; k >= 0 && (backward.isEmpty() || backward.last() != to); --k) backward << vertices.at(k);
    return backward;
}

}  // namespace

XmlLeaves::XmlLeaves(const QByteArray& xml, std::function<bool(const QString& leaf)> leftOut)
    : m_leftOut(std::move(leftOut))
{
    if (!m_doc.loadBytes(xml)) return;
    for (const XmlElem point : XmlOps::selectNodes(m_doc.root(), QStringLiteral("//PointInfo/Point")))
        m_pointAt.insert(XmlOps::text(point.child("UIDP")), point);
    for (const XmlElem polyline : XmlOps::selectNodes(m_doc.root(), QStringLiteral("//Polyline/PL")))
        m_polylineAt.insert(XmlOps::text(polyline.child("ULID")), polyline);
    walk(m_doc.root(), QString());
    m_leaves.sort();
    m_references.sort();
}

QStringList XmlLeaves::lacking(const QStringList& from, QStringList in)
{
    QStringList missing;
    for (const QString& leaf : from) {
        const qsizetype at = in.indexOf(leaf);
        if (at < 0)
            missing << leaf;
        else
            in.removeAt(at);
    }
    return missing;
}

QString XmlLeaves::drawnAt(const QByteArray& xml, const QString& path)
{
    const XmlLeaves leaves(xml);
    return leaves.linesDrawn(XmlOps::selectSingle(leaves.m_doc.root(), path));
}

QStringList XmlLeaves::drawnIn(const QString& blocks, const QString& lines) const
{
    QStringList drawn;
    for (const XmlElem block : XmlOps::selectNodes(m_doc.root(), blocks)) {
        QString each;
        for (const XmlElem element : XmlOps::selectNodes(block, lines)) each += linesDrawn(element);
        drawn << each;
    }
    return drawn;
}

QStringList XmlLeaves::linesDrawingNothing() const
{
    QStringList lines;
    for (const XmlElem line : XmlOps::selectNodes(m_doc.root(), QStringLiteral("//Line"))) {
        if (!lineDrawn(line).isEmpty()) continue;
        QStringList names;
        for (XmlElem above = line.parent(); above.type() == pugi::node_element; above = above.parent())
            names.prepend(XmlOps::name(above));
        lines << names.join(u'/') + QStringLiteral(": ULID ") + XmlOps::text(line.child("ULID"));
    }
    return lines;
}

void XmlLeaves::walk(XmlElem element, const QString& path)
{
    const QString name = XmlOps::name(element);
    const QString here = path + u'/' + name;
    if (name == QLatin1String("Polyline")) return;
    if (name == QLatin1String("Point")) return add(here, pointValues(element));
    if (name == QLatin1String("Lines")) return addReference(here, linesDrawn(element));
    if (name == QLatin1String("P")) return addReference(here, where(XmlOps::text(element)));
    bool inner = false;
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        inner = true;
        walk(child, here);
    }
    if (!inner) add(here, XmlOps::text(element));
}

void XmlLeaves::add(const QString& path, const QString& value)
{
    const QString leaf = path + QStringLiteral(" = ") + value;
    if (!m_leftOut || !m_leftOut(leaf)) m_leaves << leaf;
}

void XmlLeaves::addReference(const QString& path, const QString& value)
{
    const QString leaf = path + QStringLiteral(" = ") + value;
    if (m_leftOut && m_leftOut(leaf)) return;
    m_leaves << leaf;
    m_references << leaf;
}

QString XmlLeaves::where(const QString& uidp) const
{
    const XmlElem point = m_pointAt.value(uidp);
    return point
               ? u'(' + numeric(XmlOps::text(point.child("X"))) + u' ' + numeric(XmlOps::text(point.child("Y"))) + u')'
               : QStringLiteral("(?)");
}

// The points a line runs through: its whole polyline, or the stretch of it from "FP" to
// "TP"; none where the polyline does not hold them both, as no line of the file runs from
// the one to the other.
QStringList XmlLeaves::lineDrawn(XmlElem line) const
{
    const QStringList polyline =
        texts(XmlOps::selectNodes(m_polylineAt.value(XmlOps::text(line.child("ULID"))), QStringLiteral("Points/P")));
    if (!line.child("FP")) return polyline;
    return stretchAlong(polyline, XmlOps::text(line.child("FP")), XmlOps::text(line.child("TP")));
}

// The points of a boundary's lines one after another: whether a writer gives a boundary
// as one line or as several, it draws the same; where a line starts at the point the
// line before it ended at, that point is drawn once.
QString XmlLeaves::linesDrawn(XmlElem lines) const
{
    QStringList drawn;
    for (const XmlElem line : XmlOps::selectNodes(lines, QStringLiteral("Line"))) {
        QStringList points;
        for (const QString& uidp : lineDrawn(line)) points << where(uidp);
        if (!drawn.isEmpty() && !points.isEmpty() && drawn.last() == points.first()) points.removeFirst();
        drawn << points;
    }
    return drawn.join(QString());
}
