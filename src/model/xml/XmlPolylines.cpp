#include "model/xml/XmlPolylines.h"

#include "model/ContourMeasure.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "model/mSegment.h"
#include "model/xml/XmlContourWalk.h"
#include "platform/text/InitText.h"
#include "platform/text/MaskRound.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/Prompts.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlTextChild.h"

namespace XmlPolylines {

namespace {

const QString kTwoDecimals = QStringLiteral("0.00");

struct PolylineParts {
    XmlElem points;
    XmlElem length;
};

// Draws the object's ULID and appends its "PL" with "ULID", "Points" and "Length".
PolylineParts startPolyline(mProj& project, ContourObject& contour, XmlElem parent)
{
    contour.UNIDPol = project.ObjectIDSerial();
    XmlDoc& doc = project.mDOMDocument;
    XmlElem polyline = XmlTextChild::append(doc, parent, "PL");
    if (!polyline) return {};
    XmlTextChild::append(doc, polyline, "ULID", QString::number(contour.UNIDPol));
    PolylineParts parts;
    parts.points = XmlTextChild::append(doc, polyline, "Points");
    parts.length = XmlTextChild::append(doc, polyline, "Length");
    return parts;
}

// One "P" per key that names a point, so no reference points outside the point list.
void appendPointRefs(mProj& project, XmlElem points, const QStringList& keys)
{
    for (const QString& key : keys) {
        if (const auto point = project.colPoints.Item_ID(key))
            XmlTextChild::append(project.mDOMDocument, points, "P", QString::number(point->xml_ID));
    }
}

// A ring: its points, and the first one again when the stored ends differ.
void writeRing(mProj& project, ContourObject& contour, double perimeter, XmlElem parent)
{
    const PolylineParts parts = startPolyline(project, contour, parent);
    if (!parts.points) return;
    XmlOps::setText(parts.length, VbNumber::GeneralNumber(perimeter));
    appendPointRefs(project, parts.points, contour.ColMetric);
    if (!contour.ColMetric.isEmpty() && !endsMeet(project, contour.ColMetric))
        appendPointRefs(project, parts.points, {contour.ColMetric.first()});
}

// The perimeter of a ring when none is stored, rounded as the stored ones are.
void fillMissingPerimeter(const mProj& project, double& perimeter, const QStringList& keys)
{
    if (perimeter != 0) return;
    perimeter = MaskRound::apply(ContourMeasure::measureClosed(project, keys).perimeter, kTwoDecimals);
}

}  // namespace

void CreateXMLPolylines(mProj& project, XmlElem polyline)
{
    CreateXMLPolylineParcels(project, polyline);
    CreateXMLPolylineLandUses(project, polyline);
    CreateXMLPolylineAdjacents(project, polyline);
}

void CreateXMLPolylineParcels(mProj& project, XmlElem polyline)
{
    XmlContourWalk::parcels(project, [&](auto& contour) { CreateXMLPolyline(project, contour, polyline); });
}

void CreateXMLPolylineLandUses(mProj& project, XmlElem polyline)
{
    XmlContourWalk::landUses(project, [&](auto& contour) { CreateXMLPolyline(project, contour, polyline); });
}

void CreateXMLPolylineAdjacents(mProj& project, XmlElem polyline)
{
    XmlContourWalk::adjacents(project, [&](auto& contour) { CreateXMLPolyline(project, contour, polyline); });
}

void CreateXMLPolyline(mProj& project, mPolygon& parcel, XmlElem polyline)
{
    fillMissingPerimeter(project, parcel.PS_PerimetrUch, parcel.ColMetric);
    writeRing(project, parcel, parcel.PS_PerimetrUch, polyline);
}

void CreateXMLPolyline(mProj& project, mUgodie& landUse, XmlElem polyline)
{
    fillMissingPerimeter(project, landUse.PL_PerimetrUg, landUse.ColMetric);
    writeRing(project, landUse, landUse.PL_PerimetrUg, polyline);
}

void CreateXMLPolyline(mProj& project, mVnutrKontur& inner, XmlElem polyline)
{
    if (inner.vnPerimetr == 0) ContourMeasure::ComputeSqObj(&project, inner);
    writeRing(project, inner, inner.vnPerimetr, polyline);
}

void CreateXMLPolyline(mProj& project, mSmejnik& adjacent, XmlElem polyline)
{
    const PolylineParts parts = startPolyline(project, adjacent, polyline);
    if (!parts.points) return;
    XmlOps::setText(parts.length, VbNumber::Format(DlinaSmej(project, adjacent), kTwoDecimals));
    appendPointRefs(project, parts.points, adjacent.ColMetric);
}

double DlinaSmej(const mProj& project, const mSmejnik& adjacent)
{
    double length = 0;
    const QStringList& keys = adjacent.ColMetric;
    for (int i = 1; i < keys.size(); ++i) {
        const auto from = project.colPoints.Item_ID(keys[i - 1]);
        const auto to = project.colPoints.Item_ID(keys[i]);
        if (!from || !to) {
            project.context().message(QStringLiteral("Ошибка вычисления периметра"), Init::AppTitle());
            return 0;
        }
        length += mSegment::roundedDistance(*from, *to);
    }
    return length;
}

bool endsMeet(const mProj& project, const QStringList& keys)
{
    if (keys.isEmpty()) return false;
    if (keys.first() == keys.last()) return true;
    const auto first = project.colPoints.Item_ID(keys.first());
    const auto last = project.colPoints.Item_ID(keys.last());
    return first && last && first->X_Full() == last->X_Full() && first->Y_Full() == last->Y_Full();
}

}  // namespace XmlPolylines
