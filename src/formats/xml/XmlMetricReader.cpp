#include "formats/xml/XmlMetricReader.h"

#include <QSet>
#include <algorithm>

#include "formats/xml/XmlBlockPlace.h"
#include "formats/xml/XmlBoundaryLines.h"
#include "formats/xml/XmlReadContext.h"
#include "model/ContourMeasure.h"
#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

namespace XmlMetricReader {

namespace {

// Reads the number of the named child into value; a missing child leaves it.
void readNumber(XmlElem element, const char* child, double& value)
{
    if (const XmlElem found = element.child(child)) value = XmlReadContext::number(XmlOps::text(found));
}

// A height or accuracy the point gives: its value, and that the file gave it.
void readMeasure(XmlElem element, const char* child, double& value, mPoint& point, mPoint::Given given)
{
    const XmlElem found = element.child(child);
    if (!found) return;
    value = XmlReadContext::number(XmlOps::text(found));
    point.given |= given;
}

// The method the point names; one the exchange format does not have counts as a survey.
void readMethod(XmlElem element, mPoint& point)
{
    for (XmlElem method = element.child("DeterminationMethod").first_child(); method; method = method.next_sibling()) {
        if (method.type() != pugi::node_element) continue;
        point.method = mPoint::methodNamed(method.name()).value_or(mPoint::Method::Survey);
        return;
    }
}

// The decimals the named child's number is written with.
int decimalsOf(XmlElem element, const char* child)
{
    const QString text = XmlOps::text(element.child(child)).trimmed();
    const qsizetype separator = std::max(text.indexOf(u'.'), text.indexOf(u','));
    if (separator < 0) return 0;
    qsizetype digits = 0;
    while (separator + 1 + digits < text.size() && text.at(separator + 1 + digits).isDigit()) ++digits;
    return int(digits);
}

void readPoint(XmlReadContext& ctx, XmlElem element)
{
    const XmlElem uidpElement = element.child("UIDP");
    if (!uidpElement) return;
    const QString uidp = XmlOps::text(uidpElement);
    if (uidp.isEmpty()) return;
    const auto point = ctx.project().colPoints.AddXML(uidp);
    point->p_Id = uidp;
    point->xml_ID = uidp.toInt();
    double easting = 0;
    double northing = 0;
    readNumber(element, "Y", easting);
    readNumber(element, "X", northing);
    point->setPosition(easting, northing);
    point->xmlDecimals = std::max(decimalsOf(element, "X"), decimalsOf(element, "Y"));
    point->given = mPoint::FromExchangeFile;
    readMeasure(element, "H", point->H, *point, mPoint::GivenH);
    readMeasure(element, "MY", point->Mx, *point, mPoint::GivenMY);
    readMeasure(element, "MX", point->My, *point, mPoint::GivenMX);
    readMeasure(element, "MH", point->MH, *point, mPoint::GivenMH);
    readMethod(element, *point);
    if (const XmlElem description = element.child("Description")) point->xml_Desc = XmlOps::text(description);
    if (const XmlElem number = element.child("PN")) point->xml_NM = XmlOps::text(number);
}

// Where a line stands in the file and why the file cannot place it.
QString named(XmlElem line, const QString& why)
{
    return XmlBlockPlace::ofLine(line) + QStringLiteral(": ") + why;
}

// A line no contour is read from keeps its points, or is told and marked.
void keepLine(XmlReadContext& ctx, const XmlBoundaryLines& boundaries, XmlElem line)
{
    QString why = boundaries.unplaced(line);
    const QStringList points = why.isEmpty() ? boundaries.pointsOfLine(line, why) : QStringList();
    if (why.isEmpty()) return ctx.project().keptLines.keep(line, points);
    ctx.report(QStringLiteral("Файл %1: %2; при записи файла эта граница не будет записана")
                   .arg(ctx.fileName(), named(line, why)));
    ctx.project().keptLines.markUnplaced(line, named(line, why));
}

// What a contour's line gives the contour is told where the contour is read.
void markContourLine(XmlReadContext& ctx, const XmlBoundaryLines& boundaries, XmlElem line)
{
    const QString why = boundaries.unplacedOfContour(line);
    if (!why.isEmpty()) ctx.project().keptLines.markUnplacedOfContour(line, named(line, why));
}

// Whether an element stands in one of the blocks, or is one.
bool within(XmlElem element, const QSet<const void*>& blocks)
{
    for (XmlElem above = element; above; above = above.parent())
        if (blocks.contains(above.internal_object())) return true;
    return false;
}

// The blocks the reader makes objects of: the parcel's, and every lease, sublease,
// restriction and neighbour of the file outside it (those of a further parcel too), each
// once with what it holds.
std::vector<XmlElem> blocksRead(const XmlReadContext& ctx)
{
    std::vector<XmlElem> blocks;
    QSet<const void*> listed;
    const auto list = [&](XmlElem block) {
        blocks.push_back(block);
        listed.insert(block.internal_object());
    };
    if (const XmlElem parcelInfo = ctx.parcelInfo()) list(parcelInfo);
    for (const XmlElem& block : XmlOps::selectNodes(
             ctx.root(), QStringLiteral("//LeaseInfo | //SubleaseInfo | //RestrictionInfo | //AdjacentUnitInfo")))
        if (!within(block, listed)) list(block);
    return blocks;
}

std::vector<XmlElem> linesOf(XmlElem boundary)
{
    return XmlOps::selectNodes(boundary, QStringLiteral("Lines/Line"));
}

void readInnerContour(XmlReadContext& ctx, XmlBoundaryLines& boundaries, XmlElem boundary)
{
    mPolygon& parcel = *ctx.polygon;
    const XmlContour contour = boundaries.readLines(linesOf(boundary), QStringLiteral("внутренний контур участка"));
    auto inner = std::make_shared<mVnutrKontur>();
    inner->ColMetric = contour.keys;
    inner->setLinkProj(ctx.projectPtr());
    inner->Vn_ID = QLatin1Char('c') + QString::number(inner->UNIDPol);
    if (!parcel.ColVn.TryAdd(inner->Vn_ID, inner)) return;
    ContourMeasure::ComputeSqObj(&ctx.project(), *inner);
}

}  // namespace

void ReadPoints(XmlReadContext& ctx)
{
    for (const XmlElem& element : XmlOps::selectNodes(ctx.root(), QStringLiteral("//Point")))
        readPoint(ctx, element);
}

void MarkControlPoints(XmlReadContext& ctx)
{
    const XmlElem controls = XmlOps::selectSingle(ctx.root(), QStringLiteral("//ControlPoint"));
    for (XmlElem child = controls.first_child(); child; child = child.next_sibling()) {
        if (const auto point = ctx.pointByUidp(XmlOps::text(child))) point->PrznCntrlPoint = true;
    }
}

void IndexPolylines(XmlReadContext& ctx)
{
    for (const XmlElem& polyline : XmlOps::selectNodes(ctx.root(), QStringLiteral("//PL"))) {
        if (const XmlElem ulid = polyline.child("ULID")) ctx.colPolylines.TryAdd(XmlOps::text(ulid), polyline);
    }
}

void KeepLines(XmlReadContext& ctx)
{
    // The zone's and the quarter's outlines are drawn from no object: a save names their
    // lines by their points, as the lines it writes are numbered anew.
    std::vector<XmlElem> lines = XmlOps::selectNodes(
        ctx.root(), QStringLiteral("//CadastralZoneInfo/Externals/descendant::Line | "
                                   "//CadastralZoneInfo/CadastralQuarters/CadastralQuarterInfo/Externals/descendant::Line"));
    QSet<const void*> ofContours;
    for (const XmlElem block : blocksRead(ctx)) {
        // The lines the model's contours are read from, and a save writes from them: each
        // outline's first boundary and its inner boundaries, a neighbour's first boundary.
        for (const XmlElem& line : XmlOps::selectNodes(
                 block, QStringLiteral(".//Externals/Boundary[1]//Line | .//Externals/Internals//Line | "
                                       ".//AdjacentUnitInfo/AdjacentBoundary[1]//Line | AdjacentBoundary[1]//Line")))
            ofContours.insert(line.internal_object());
        for (const XmlElem& line : XmlOps::selectNodes(block, QStringLiteral(".//Line"))) lines.push_back(line);
    }
    const XmlBoundaryLines boundaries(ctx);
    for (const XmlElem& line : lines) {
        if (ofContours.contains(line.internal_object()))
            markContourLine(ctx, boundaries, line);
        else
            keepLine(ctx, boundaries, line);
    }
}

void ReadParcelContours(XmlReadContext& ctx)
{
    if (!ctx.polygon) return;
    mPolygon& parcel = *ctx.polygon;
    const XmlElem externals = XmlOps::selectSingle(ctx.parcelInfo(), QStringLiteral("ParcelMetricInfo/Externals"));
    const std::vector<XmlElem> outer = linesOf(externals.child("Boundary"));
    ctx.flagSegments = outer.size() != 1;
    XmlBoundaryLines boundaries(ctx);
    const XmlContour contour = boundaries.readLines(outer, QStringLiteral("контур участка"));
    if (!outer.empty()) parcel.UNIDPol = contour.UNIDPol;
    parcel.ColMetric = contour.keys;
    parcel.PS_PerimetrUch = contour.length;
    ctx.project().ColMetric = contour.keys;

    for (const XmlElem& boundary : XmlOps::selectNodes(externals, QStringLiteral("Internals/Boundary")))
        readInnerContour(ctx, boundaries, boundary);
}

}  // namespace XmlMetricReader
