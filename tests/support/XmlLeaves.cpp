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

void XmlLeaves::walk(XmlElem element, const QString& path)
{
    const QString name = XmlOps::name(element);
    const QString here = path + u'/' + name;
    if (name == QLatin1String("Polyline")) return;
    if (name == QLatin1String("Point")) return add(here, pointValues(element));
    if (name == QLatin1String("Line")) return add(here, lineDrawn(element));
    if (name == QLatin1String("P")) return add(here, where(XmlOps::text(element)));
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

QString XmlLeaves::where(const QString& uidp) const
{
    const XmlElem point = m_pointAt.value(uidp);
    return point
               ? u'(' + numeric(XmlOps::text(point.child("X"))) + u' ' + numeric(XmlOps::text(point.child("Y"))) + u')'
               : QStringLiteral("(?)");
}

// The points a line runs through: its polyline's, or its two ends.
QString XmlLeaves::lineDrawn(XmlElem line) const
{
    QStringList uidps;
    if (line.child("FP")) {
        uidps << XmlOps::text(line.child("FP")) << XmlOps::text(line.child("TP"));
    } else {
        for (const XmlElem p :
             XmlOps::selectNodes(m_polylineAt.value(XmlOps::text(line.child("ULID"))), QStringLiteral("Points/P")))
            uidps << XmlOps::text(p);
    }
    QString drawn;
    for (const QString& uidp : uidps) drawn += where(uidp);
    return drawn;
}
