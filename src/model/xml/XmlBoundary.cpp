#include "model/xml/XmlBoundary.h"

#include "model/ContourMeasure.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "model/xml/XmlBoundaryKept.h"
#include "model/xml/XmlKeptLines.h"
#include "model/xml/XmlPolylines.h"
#include "platform/xml/XmlElementHelpers.h"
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
// kept, where the save writes the ring anew, marks its lines.
void appendRingBoundary(mProj& project, const ContourObject& contour, XmlElem parent, const XmlBoundaryKept* kept)
{
    if (!XmlPolylines::drawn(project, contour.ColMetric)) return;
    XmlDoc& doc = project.mDOMDocument;
    XmlElem boundary = XmlTextChild::append(doc, parent, "Boundary");
    if (!boundary) return;
    XmlElem lines = XmlTextChild::append(doc, boundary, "Lines");
    if (kept) kept->markWritten(lines, contour.ColMetric);
    if (segmentMode(project)) {
        appendSegmentLines(project, lines, contour.ColMetric);
        XmlTextChild::append(doc, boundary, "Closed", XmlPolylines::endsMeet(project, contour.ColMetric) ? kTrue : kFalse);
    } else {
        XmlTextChild::append(doc, XmlTextChild::append(doc, lines, "Line"), "ULID", QString::number(contour.UNIDPol));
        XmlTextChild::append(doc, boundary, "Closed", kTrue);
    }
}

void appendOutlineWithHoles(mProj& project, const ContourObject& outline, const ContourMeasure::InnerContours& inner,
                            XmlElem refParent, const XmlBoundaryKept* kept = nullptr)
{
    appendRingBoundary(project, outline, refParent, kept);
    if (inner.isEmpty() || !refParent) return;
    XmlElem internals = XmlTextChild::append(project.mDOMDocument, refParent, "Internals");
    for (const auto& contour : inner) appendRingBoundary(project, *contour, internals, kept);
}

// A boundary the file the project was read from holds (XmlDoc::heldByFile) stays as it is
// where the contour has no point to write one from because the reader read none from it:
// it names no line, or a line of it the file cannot place gave none, and the save judges
// that line with the others. A contour the user emptied since has no boundary: the lines
// the file drew it with are no longer written, and their numbers would name others.
bool keepsFileBoundary(const mProj& project, const ContourObject& contour, XmlElem boundary)
{
    if (!boundary || !project.mDOMDocument.heldByFile(boundary) || XmlPolylines::drawn(project, contour.ColMetric))
        return false;
    return !XmlOps::selectSingle(boundary, QStringLiteral(".//Line")) || project.keptLines.readAsNothing(boundary);
}

void replaceRings(mProj& project, const ContourObject& outline, const ContourMeasure::InnerContours& inner,
                  XmlElem refParent)
{
    if (!refParent || project.keepsFileMetric()) return;
    // The file's outline stays where no point of the ring is left to write one from.
    const bool keepsOutline = keepsFileBoundary(project, outline, refParent.child("Boundary"));
    const XmlBoundaryKept kept(project.keptLines, refParent, keepsOutline);
    XmlElementHelpers::clearXMLchild(refParent);
    appendOutlineWithHoles(project, outline, inner, refParent, &kept);
    kept.putBack(refParent);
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

void ReplaceBoundary(mProj& project, const mPolygon& parcel, XmlElem refParent)
{
    replaceRings(project, parcel, parcel.ColVn, refParent);
}

void ReplaceBoundary(mProj& project, const mUgodie& landUse, XmlElem refParent)
{
    replaceRings(project, landUse, landUse.ColVn, refParent);
}

void ReplaceBoundary(mProj& project, const mSmejnik& adjacent, XmlElem refParent)
{
    if (!refParent || project.keepsFileMetric()) return;
    // Without a point to write a line from, the file's line stays.
    if (keepsFileBoundary(project, adjacent, refParent)) return;
    const XmlBoundaryKept kept(project.keptLines, refParent, false);
    XmlElementHelpers::clearXMLchild(refParent);
    CreateXMLBoundary(project, adjacent, refParent);
    kept.markWritten(refParent.child("Lines"), adjacent.ColMetric);
}

}  // namespace XmlBoundary
