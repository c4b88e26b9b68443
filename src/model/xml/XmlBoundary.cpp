#include "model/xml/XmlBoundary.h"

#include "model/ContourMeasure.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "model/xml/XmlPolylines.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlTextChild.h"

namespace XmlBoundary {

namespace {

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

bool segmentMode(const mProj& project)
{
    return project.context().modelSettings().prznOtr;
}

// One "Line" per stored edge found among the segments of this save, in the contour's
// own direction; edges without a segment are passed over.
void appendSegmentLines(mProj& project, XmlElem lines, const QStringList& keys)
{
    XmlDoc& doc = project.mDOMDocument;
    for (int i = 1; i < keys.size(); ++i) {
        const auto segment = project.colSegmentsAll.Item(mSegment::keyOf(keys[i - 1], keys[i]));
        if (!segment) continue;
        XmlElem line = XmlTextChild::append(doc, lines, "Line");
        XmlTextChild::append(doc, line, "ULID", segment->UIDLName_Numb);
        XmlTextChild::append(doc, line, "FP", segment->FP_xml);
        XmlTextChild::append(doc, line, "TP", segment->TP_xml);
    }
}

// A ring's "Boundary": the polyline mode closes every ring itself, the segment mode
// only has the edges the contour stores, so there it is closed only when its ends meet.
void appendRingBoundary(mProj& project, const ContourObject& contour, XmlElem parent)
{
    if (!XmlPolylines::drawn(project, contour.ColMetric)) return;
    XmlDoc& doc = project.mDOMDocument;
    XmlElem boundary = XmlTextChild::append(doc, parent, "Boundary");
    if (!boundary) return;
    XmlElem lines = XmlTextChild::append(doc, boundary, "Lines");
    if (segmentMode(project)) {
        appendSegmentLines(project, lines, contour.ColMetric);
        XmlTextChild::append(doc, boundary, "Closed", XmlPolylines::endsMeet(project, contour.ColMetric) ? kTrue : kFalse);
    } else {
        XmlTextChild::append(doc, XmlTextChild::append(doc, lines, "Line"), "ULID", QString::number(contour.UNIDPol));
        XmlTextChild::append(doc, boundary, "Closed", kTrue);
    }
}

void appendOutlineWithHoles(mProj& project, const ContourObject& outline, const ContourMeasure::InnerContours& inner,
                            XmlElem refParent)
{
    appendRingBoundary(project, outline, refParent);
    if (inner.isEmpty() || !refParent) return;
    XmlElem internals = XmlTextChild::append(project.mDOMDocument, refParent, "Internals");
    for (const auto& contour : inner) appendRingBoundary(project, *contour, internals);
}

// The point an end of the adjacent line names: the first (or last) key with a point,
// as its polyline lists it.
QString endPointNumber(const mProj& project, const QStringList& keys, bool fromEnd)
{
    for (int n = 0; n < keys.size(); ++n) {
        const auto point = project.colPoints.Item_ID(keys[fromEnd ? keys.size() - 1 - n : n]);
        if (point) return QString::number(point->xml_ID);
    }
    return QString();
}

}  // namespace

std::vector<XmlElem> takeFurtherPieces(XmlElem refParent)
{
    std::vector<XmlElem> pieces;
    bool first = true;
    for (XmlElem child = refParent.child("Boundary"); child; child = child.next_sibling("Boundary")) {
        if (!first) pieces.push_back(child);
        first = false;
    }
    for (const XmlElem piece : pieces) XmlOps::detach(piece);
    return pieces;
}

void putBackFurtherPieces(XmlElem refParent, const std::vector<XmlElem>& pieces)
{
    const XmlElem internals = refParent.child("Internals");
    for (const XmlElem piece : pieces) {
        if (internals)
            XmlOps::insertBefore(refParent, piece, internals);
        else
            XmlOps::appendChild(refParent, piece);
    }
}

bool keepsFileMetric(const mProj& project)
{
    return project.keepsFileMetric();
}

bool keepsFileBoundary(const mProj& project, const QStringList& keys, XmlElem boundary)
{
    return project.mDOMDocument.heldByFile(boundary) && !XmlPolylines::drawn(project, keys);
}

void CreateXMLBoundary(mProj& project, const mPolygon& parcel, XmlElem refParent)
{
    appendOutlineWithHoles(project, parcel, parcel.ColVn, refParent);
}

void CreateXMLBoundary(mProj& project, const mUgodie& landUse, XmlElem refParent)
{
    appendOutlineWithHoles(project, landUse, landUse.ColVn, refParent);
}

void CreateXMLBoundary(mProj& project, const mSmejnik& adjacent, XmlElem refParent)
{
    if (!refParent || !XmlPolylines::drawn(project, adjacent.ColMetric)) return;
    XmlDoc& doc = project.mDOMDocument;
    XmlElem lines = XmlTextChild::append(doc, refParent, "Lines");
    if (segmentMode(project)) {
        appendSegmentLines(project, lines, adjacent.ColMetric);
    } else {
        XmlElem line = XmlTextChild::append(doc, lines, "Line");
        XmlTextChild::append(doc, line, "ULID", QString::number(adjacent.UNIDPol));
        XmlTextChild::append(doc, line, "FP", endPointNumber(project, adjacent.ColMetric, false));
        XmlTextChild::append(doc, line, "TP", endPointNumber(project, adjacent.ColMetric, true));
    }
    XmlTextChild::append(doc, refParent, "Closed", kFalse);
}

}  // namespace XmlBoundary
