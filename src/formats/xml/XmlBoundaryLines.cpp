#include "formats/xml/XmlBoundaryLines.h"

#include <algorithm>

#include "formats/xml/XmlReadContext.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "model/xml/XmlKeptLines.h"
#include "model/xml/XmlStretch.h"
#include "platform/text/MaskRound.h"
#include "platform/xml/XmlOps.h"

namespace {

int childCount(XmlElem element)
{
    int count = 0;
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) ++count;
    return count;
}

QStringList texts(const std::vector<XmlElem>& elements)
{
    QStringList result;
    result.reserve(static_cast<qsizetype>(elements.size()));
    for (const XmlElem& element : elements) result.append(XmlOps::text(element));
    return result;
}

// Appends a line's vertices to the chain so that the line continues from the chain's
// end; false when it meets the end neither way.
bool continueChain(QStringList& chain, QStringList vertices)
{
    if (chain.last() == vertices.last()) std::reverse(vertices.begin(), vertices.end());
    if (chain.last() != vertices.first()) return false;
    chain.append(vertices.mid(1));
    return true;
}

}  // namespace

XmlContour XmlBoundaryLines::readLines(const std::vector<XmlElem>& lines, const QString& what)
{
    // A point the file lacks is told with its line where the line is marked (every line
    // of a file's blocks the file lacks a point of is), else with the contour.
    const bool toldWithTheLine = std::any_of(lines.begin(), lines.end(), [](XmlElem line) {
        return !XmlKeptLines::namedUnplaced(line).isEmpty();
    });
    const Missing missing = toldWithTheLine ? Missing::ToldWithTheLine : Missing::Told;
    std::vector<Taken> taken;
    XmlContour contour = lines.size() == 1 ? readAlone(lines.front(), what, missing, taken)
                                           : readChain(lines, what, missing, taken);
    tellReadAs(lines, taken, contour.keys);
    return contour;
}

XmlContour XmlBoundaryLines::readAlone(XmlElem line, const QString& what, Missing missing, std::vector<Taken>& taken)
{
    XmlContour contour;
    contour.UNIDPol = XmlOps::text(XmlOps::selectSingle(line, QStringLiteral("ULID"))).toInt();
    const XmlElem polyline = polylineOf(line);
    QStringList stretch = namesStretch(line) ? stretchOf(line) : QStringList();
    // FP = TP on an open line names one point, no boundary: like a stretch the line does
    // not hold, the whole line is read (and the open tells why).
    if (stretch.size() < 2) stretch.clear();
    const QStringList points = polyline ? texts(XmlOps::selectNodes(polyline, QStringLiteral(".//P"))) : QStringList();
    if (polyline && (stretch.isEmpty() || stretch == points)) {
        taken.push_back({points, true});
        contour.keys = keysOf(points, what, missing);
        contour.length = perimetrXMLPoly(polyline);
    } else if (!stretch.isEmpty()) {
        // A stretch of a polyline has no length of its own in the file.
        taken.push_back({stretch, false});
        contour.keys = keysOf(stretch, what, missing);
        if (!contour.keys.isEmpty()) contour.length = chainLength(contour.keys);
    } else {
        // The file has no polyline for the line: it gives no point, never its FP and TP.
        taken.push_back({{}, false});
    }
    return contour;
}

XmlContour XmlBoundaryLines::readChain(const std::vector<XmlElem>& lines, const QString& what, Missing missing,
                                       std::vector<Taken>& taken)
{
    XmlContour contour;
    if (lines.empty()) return contour;
    QStringList chain;
    int linesTaken = 0;
    bool broken = false;
    for (const XmlElem& line : lines) {
        taken.push_back({lineVertices(line), false});
        const QStringList& vertices = taken.back().uidps;
        broken = broken || !givesPoint(vertices);
        if (vertices.isEmpty()) continue;
        if (chain.isEmpty()) {
            chain = vertices;
        } else if (!continueChain(chain, vertices)) {
            // Only the first line's direction is open to doubt: it is turned when the
            // second line meets its start.
            std::reverse(chain.begin(), chain.end());
            if (linesTaken != 1 || !continueChain(chain, vertices)) {
                if (linesTaken == 1) std::reverse(chain.begin(), chain.end());
                chain.append(vertices);
            }
        }
        ++linesTaken;
    }
    contour.UNIDPol = m_ctx.project().ObjectIDSerial();
    // A line that gives no point leaves a gap no line of the file closes: the boundary
    // gives no point either, as that line alone would.
    if (broken) return contour;
    contour.keys = keysOf(chain, what, missing);
    if (!contour.keys.isEmpty()) contour.length = chainLength(contour.keys);
    return contour;
}

// A line the file cannot place (XmlKeptLines::markUnplacedOfContour) is told with what was
// read from it, and keeps it beside the contour it is part of, which a save writes.
void XmlBoundaryLines::tellReadAs(const std::vector<XmlElem>& lines, const std::vector<Taken>& taken,
                                  const QStringList& ring)
{
    for (std::size_t k = 0; k < lines.size() && k < taken.size(); ++k) {
        const QString named = XmlKeptLines::namedUnplaced(lines[k]);
        if (named.isEmpty()) continue;
        QString read = readText(lines[k], taken[k]);
        if (ring.isEmpty() && lines.size() > 1)
            read += QStringLiteral("; контур границы не прочитан: одна из её линий не даёт ни одной точки");
        m_ctx.report(QStringLiteral("Файл %1: %2; %3").arg(m_ctx.fileName(), named, read));
        m_ctx.project().keptLines.readAs(lines[k], read, ring);
    }
}

bool XmlBoundaryLines::givesPoint(const QStringList& uidps) const
{
    return std::any_of(uidps.begin(), uidps.end(), [this](const QString& uidp) { return bool(m_ctx.pointByUidp(uidp)); });
}

QString XmlBoundaryLines::readText(XmlElem line, const Taken& taken) const
{
    QStringList read;
    for (const QString& uidp : taken.uidps)
        if (m_ctx.pointByUidp(uidp)) read << uidp;
    if (taken.whole && read.size() == taken.uidps.size())
        return QStringLiteral("прочитана вся полилиния %1").arg(ulidOf(line));
    if (read.isEmpty()) return QStringLiteral("не прочитано ни одной точки");
    return QStringLiteral("прочитаны точки %1").arg(read.join(QStringLiteral(", ")));
}

QString XmlBoundaryLines::unplaced(XmlElem line) const
{
    const QString ulid = ulidOf(line);
    if (ulid.isEmpty()) return QStringLiteral("у линии нет ULID");
    const XmlElem polyline = polylineOf(line);
    if (!polyline) return QStringLiteral("полилинии %1 в файле нет").arg(ulid);
    const QStringList points = texts(XmlOps::selectNodes(polyline, QStringLiteral(".//P")));
    if (points.isEmpty()) return QStringLiteral("в полилинии %1 нет точек").arg(ulid);
    if (!namesStretch(line)) return {};
    const QString from = XmlOps::text(line.first_child().next_sibling());
    const QString to = XmlOps::text(line.last_child());
    for (const auto& [end, point] : {std::pair{"FP", from}, std::pair{"TP", to}}) {
        if (!points.contains(point))
            return QStringLiteral("точка %1 %2 не лежит на полилинии %3").arg(QLatin1String(end), point, ulid);
    }
    const bool throughOthers = std::any_of(points.begin(), points.end(), [&](const QString& p) { return p != from; });
    if (from == to && throughOthers && !XmlStretch::isRing(points))
        return QStringLiteral("FP и TP — одна точка %1 незамкнутой полилинии %2").arg(from, ulid);
    return {};
}

QString XmlBoundaryLines::unplacedOfContour(XmlElem line) const
{
    const QString why = unplaced(line);
    if (!why.isEmpty()) return why;
    const QStringList vertices = lineVertices(line);
    QStringList lacking;
    bool anyPoint = false;
    for (const QString& uidp : vertices) {
        if (m_ctx.pointByUidp(uidp))
            anyPoint = true;
        else if (!lacking.contains(uidp))
            lacking << uidp;
    }
    if (lacking.isEmpty()) return {};
    if (!anyPoint) return QStringLiteral("ни одной её точки в файле нет");
    return (lacking.size() == 1 ? QStringLiteral("точки %1 в файле нет") : QStringLiteral("точек %1 в файле нет"))
        .arg(lacking.join(QStringLiteral(", ")));
}

QStringList XmlBoundaryLines::pointsOfLine(XmlElem line, QString& why) const
{
    QStringList keys;
    for (const QString& uidp : lineVertices(line)) {
        const auto point = m_ctx.pointByUidp(uidp);
        if (!point) {
            why = QStringLiteral("точки %1 в файле нет").arg(uidp);
            return {};
        }
        keys.append(point->p_Id);
    }
    return keys;
}

bool XmlBoundaryLines::namesStretch(XmlElem line)
{
    return childCount(line) == 3;
}

double XmlBoundaryLines::chainLength(const QStringList& keys) const
{
    return MaskRound::apply(ContourMeasure::measureClosed(m_ctx.project(), keys).perimeter, QStringLiteral("0.00"));
}

bool XmlBoundaryLines::DetectAndCorrectSegment(XmlElem source, XmlElem& output) const
{
    const int children = childCount(source);
    if (children == 0) return false;
    if (children == 3) {
        output = source;
        return true;
    }
    const XmlElem polyline = polylineOf(source);
    const std::vector<XmlElem> points = XmlOps::selectNodes(polyline, QStringLiteral(".//P"));
    if (points.empty()) return false;
    XmlDoc& doc = m_ctx.doc();
    XmlElem line = doc.createElement(QStringLiteral("Line"));
    const QString ulid = XmlOps::text(source.first_child());
    for (const auto& [name, value] :
         {std::pair{QStringLiteral("ULID"), ulid},
          std::pair{QStringLiteral("FP"), XmlOps::text(points.front())},
          std::pair{QStringLiteral("TP"), XmlOps::text(points.back())}}) {
        XmlElem child = XmlOps::appendChild(line, doc.createElement(name));
        XmlOps::setText(child, value);
    }
    output = line;
    return true;
}

QStringList XmlBoundaryLines::preobrXMLPoly(XmlElem node, const QString& what)
{
    return keysOf(texts(XmlOps::selectNodes(node, QStringLiteral(".//P"))), what, Missing::Told);
}

double XmlBoundaryLines::perimetrXMLPoly(XmlElem node)
{
    const XmlElem length = node.child("Length");
    if (!length) return 0;
    return MaskRound::apply(XmlReadContext::number(XmlOps::text(length)),
                                       QStringLiteral("0.00"));
}

QStringList XmlBoundaryLines::lineVertices(XmlElem line) const
{
    const int children = childCount(line);
    if (children == 0) return {};
    if (children == 3) {
        if (QStringList along = stretchOf(line); !along.isEmpty()) return along;
    }
    return texts(XmlOps::selectNodes(polylineOf(line), QStringLiteral(".//P")));
}

QStringList XmlBoundaryLines::stretchOf(XmlElem line) const
{
    return XmlStretch::along(texts(XmlOps::selectNodes(polylineOf(line), QStringLiteral(".//P"))),
                             XmlOps::text(line.first_child().next_sibling()), XmlOps::text(line.last_child()));
}

QString XmlBoundaryLines::ulidOf(XmlElem line)
{
    const XmlElem first = line.first_child();
    return first.type() == pugi::node_element ? XmlOps::text(first) : QString();
}

XmlElem XmlBoundaryLines::polylineOf(XmlElem line) const
{
    return m_ctx.colPolylines.Item(ulidOf(line));
}

QStringList XmlBoundaryLines::keysOf(const QStringList& uidps, const QString& what, Missing missing)
{
    QStringList keys;
    keys.reserve(uidps.size());
    for (const QString& uidp : uidps) {
        if (const auto point = m_ctx.pointByUidp(uidp))
            keys.append(point->p_Id);
        else if (missing == Missing::Told)
            m_ctx.report(QStringLiteral("Файл %1: %2 ссылается на точку %3, которой нет в файле")
                             .arg(m_ctx.fileName(), what, uidp));
    }
    return keys;
}
