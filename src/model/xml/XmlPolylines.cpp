#include "model/xml/XmlPolylines.h"

#include <algorithm>

#include "model/ContourMeasure.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "model/mSegment.h"
#include "model/xml/XmlContourWalk.h"
#include "platform/text/InitText.h"
#include "platform/text/MaskRound.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/Prompts.h"

namespace XmlPolylines {

namespace {

const QString kTwoDecimals = QStringLiteral("0.00");

// Draws the object's ULID and writes its "PL" with "ULID", "Points" (a "P" per key
// that names a point, so no reference points outside the point list, and the closing
// key when given) and "Length".
void writePolyline(mProj& project, ContourObject& contour, XmlChildCursor& lines, const QString& length,
                   const QString& closingKey = QString())
{
    if (!drawn(project, contour.ColMetric)) return;
    contour.UNIDPol = project.ObjectIDSerial();
    XmlChildCursor polyline(lines.element("PL"));
    polyline.leaf("ULID", QString::number(contour.UNIDPol));
    XmlChildCursor points(polyline.element("Points"));
    const auto reference = [&](const QString& key) {
        if (const auto point = project.colPoints.Item_ID(key)) points.leaf("P", QString::number(point->xml_ID));
    };
    for (const QString& key : contour.ColMetric) reference(key);
    if (!closingKey.isNull()) reference(closingKey);
    points.finish();
    polyline.leaf("Length", length);
    polyline.finish();
}

// A ring: its points, and the first one again when the stored ends differ.
void writeRing(mProj& project, ContourObject& contour, double perimeter, XmlChildCursor& lines)
{
    const bool closes = !contour.ColMetric.isEmpty() && !endsMeet(project, contour.ColMetric);
    writePolyline(project, contour, lines, VbNumber::GeneralNumber(perimeter),
                  closes ? contour.ColMetric.first() : QString());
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
    XmlChildCursor lines(polyline);
    CreateXMLPolylineParcels(project, lines);
    CreateXMLPolylineLandUses(project, lines);
    CreateXMLPolylineAdjacents(project, lines);
    lines.finish();
}

void CreateXMLPolylineParcels(mProj& project, XmlChildCursor& lines)
{
    XmlContourWalk::parcels(project, [&](auto& contour) { CreateXMLPolyline(project, contour, lines); });
}

void CreateXMLPolylineLandUses(mProj& project, XmlChildCursor& lines)
{
    XmlContourWalk::landUses(project, [&](auto& contour) { CreateXMLPolyline(project, contour, lines); });
}

void CreateXMLPolylineAdjacents(mProj& project, XmlChildCursor& lines)
{
    XmlContourWalk::adjacents(project, [&](auto& contour) { CreateXMLPolyline(project, contour, lines); });
}

void CreateXMLPolyline(mProj& project, mPolygon& parcel, XmlChildCursor& lines)
{
    fillMissingPerimeter(project, parcel.PS_PerimetrUch, parcel.ColMetric);
    writeRing(project, parcel, parcel.PS_PerimetrUch, lines);
}

void CreateXMLPolyline(mProj& project, mUgodie& landUse, XmlChildCursor& lines)
{
    fillMissingPerimeter(project, landUse.PL_PerimetrUg, landUse.ColMetric);
    writeRing(project, landUse, landUse.PL_PerimetrUg, lines);
}

void CreateXMLPolyline(mProj& project, mVnutrKontur& inner, XmlChildCursor& lines)
{
    if (inner.vnPerimetr == 0) ContourMeasure::ComputeSqObj(&project, inner);
    writeRing(project, inner, inner.vnPerimetr, lines);
}

void CreateXMLPolyline(mProj& project, mSmejnik& adjacent, XmlChildCursor& lines)
{
    writePolyline(project, adjacent, lines, VbNumber::Format(DlinaSmej(project, adjacent), kTwoDecimals));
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

bool drawn(const mProj& project, const QStringList& keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](const QString& key) { return bool(project.colPoints.Item_ID(key)); });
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
