#include "formats/xml/XmlPointList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/ModelContext.h"
#include "model/mPoint.h"
#include "model/mProj.h"
#include "model/xml/XmlContourPoints.h"
#include "model/xml/XmlContourWalk.h"
#include "platform/text/VbNumber.h"
#include "platform/xml/XmlPrintBuffer.h"
#include "platform/xml/XmlSavedForm.h"
#include "platform/xml/XmlTextChild.h"

namespace {

// The plan accuracy the file claims for a point whose accuracy is not known.
constexpr std::string_view kAccuracy = "0.05";
constexpr int kDefaultControlPoints = 3;
// The schema wants at least this many.
constexpr int kFewestControlPoints = 2;

// Gathers the list: a point keeps the place, and the number, of its first appearance.
class PointCollector {
public:
    PointCollector(const XmlContourPoints& contours, std::vector<const mPoint*>& points, std::vector<qint32>& numbers)
        : m_contours(contours), m_points(points), m_numbers(numbers)
    {
        m_numbers.assign(std::size_t(contours.poolSize()) + 1, 0);
    }

    void merge(const QStringList& contour)
    {
        for (const int position : m_contours.of(contour)) {
            if (position == 0 || m_numbers[std::size_t(position)] != 0) continue;
            m_points.push_back(&m_contours.point(position));
            m_numbers[std::size_t(position)] = qint32(m_points.size());
        }
    }

private:
    const XmlContourPoints& m_contours;
    std::vector<const mPoint*>& m_points;
    std::vector<qint32>& m_numbers;
};

// The parcel's land uses that pass a kind test, in the parcel's order.
template <class KindTest>
void mergeLandUsesOfKind(mProj& project, const mPolygon& parcel, PointCollector& collector, KindTest passes)
{
    for (const QString& key : parcel.ColUgodie) {
        const auto landUse = project.colUgodies.Item(key);
        if (landUse && passes(*landUse)) collector.merge(landUse->ColMetric);
    }
}

// A text of the point's own, which may be anything the user typed.
void printOwnText(XmlPrintBuffer& out, unsigned depth, std::string_view name, const QString& text, std::string& scratch)
{
    XmlSavedForm::printedText(text, scratch);
    out.leaf(depth, name, scratch);
}

// The decimals a coordinate rounding mask ("0.00") keeps.
int decimalsOf(const QString& mask)
{
    const qsizetype point = mask.indexOf(u'.');
    return point < 0 ? 0 : int(mask.size() - point - 1);
}

// A coordinate as written: rounded as the setting asks, or, for a point an exchange file
// gave more decimals, to those (halves away from zero).
double written(double full, double rounded, int fileDecimals, int settingDecimals)
{
    if (fileDecimals <= settingDecimals) return rounded;
    const double scale = std::pow(10.0, fileDecimals);
    return std::round(full * scale) / scale;
}

// Which heights and accuracies a point's entry has. A point an exchange file gave has
// those the file gave and any other that holds a value, as they are: nothing the file
// left out is claimed. Any other point has both accuracies, a zero one unknown and
// claimed as the plan accuracy, and, as in its IN4 line, the height and its accuracy
// when either holds a value.
struct PointMeasures {
    bool fromFile, height, northAccuracy, eastAccuracy, heightAccuracy;

    explicit PointMeasures(const mPoint& point) : fromFile(point.given & mPoint::FromExchangeFile)
    {
        const auto has = [&point](mPoint::Given given, double value) { return (point.given & given) || value != 0; };
        if (fromFile) {
            height = has(mPoint::GivenH, point.H);
            northAccuracy = has(mPoint::GivenMX, point.My);
            eastAccuracy = has(mPoint::GivenMY, point.Mx);
            heightAccuracy = has(mPoint::GivenMH, point.MH);
            return;
        }
        height = heightAccuracy = point.H != 0 || point.MH != 0;
        northAccuracy = eastAccuracy = true;
    }

    std::string_view accuracy(double value, VbNumber::NumberBuffer& buffer) const
    {
        return value == 0 && !fromFile ? kAccuracy : VbNumber::GeneralNumber(value, buffer);
    }
};

void printPoint(XmlPrintBuffer& out, unsigned depth, const mPoint& point, int number, int decimals, std::string& scratch)
{
    out.open(depth, "Point");
    const unsigned inner = depth + 1;
    out.leaf(inner, "UIDP", number);
    if (point.xml_NM.isEmpty())
        out.leaf(inner, "PN", number);
    else
        printOwnText(out, inner, "PN", point.xml_NM, scratch);
    out.open(inner, "DeterminationMethod");
    out.empty(inner + 1, mPoint::methodName(point.method));
    out.close(inner, "DeterminationMethod");
    // The file's "X" is the northing and its "Y" the easting.
    VbNumber::NumberBuffer buffer;
    out.leaf(inner, "X", VbNumber::GeneralNumber(written(point.Y_Full(), point.Y_Short(), point.xmlDecimals, decimals), buffer));
    out.leaf(inner, "Y", VbNumber::GeneralNumber(written(point.X_Full(), point.X_Short(), point.xmlDecimals, decimals), buffer));
    const PointMeasures shown(point);
    if (shown.height) out.leaf(inner, "H", VbNumber::GeneralNumber(point.H, buffer));
    if (shown.northAccuracy) out.leaf(inner, "MX", shown.accuracy(point.My, buffer));
    if (shown.eastAccuracy) out.leaf(inner, "MY", shown.accuracy(point.Mx, buffer));
    if (shown.heightAccuracy) out.leaf(inner, "MH", VbNumber::GeneralNumber(point.MH, buffer));
    // A description says something only with a text; an empty one is none.
    if (!point.xml_Desc.isEmpty()) printOwnText(out, inner, "Description", point.xml_Desc, scratch);
    out.close(depth, "Point");
}

}  // namespace

XmlPointList::XmlPointList(mProj& project, const XmlContourPoints& contours,
                           const std::vector<const QStringList*>& keptLines)
    : m_decimals(decimalsOf(project.context().modelSettings().okrCoord))
{
    PointCollector collector(contours, m_points, m_numbers);
    for (const auto& parcel : project.colPolygons) {
        collector.merge(parcel->ColMetric);
        for (const auto& inner : parcel->ColVn) collector.merge(inner->ColMetric);
        mergeLandUsesOfKind(project, *parcel, collector, [](mUgodie& u) { return u.bLandParcelInfo(); });
        mergeLandUsesOfKind(project, *parcel, collector, [](mUgodie& u) { return u.bRestrictionInfo(); });
    }
    XmlContourWalk::adjacents(project, [&](const auto& contour) { collector.merge(contour.ColMetric); });
    // Leases, subleases, inner contours of land uses and land uses no parcel lists get
    // lines of their own too; their points come last so that the numbers above stay.
    XmlContourWalk::landUses(project, [&](const auto& contour) { collector.merge(contour.ColMetric); });
    for (const QStringList* line : keptLines) collector.merge(*line);
    std::size_t position = 0;
    for (const auto& point : project.colPoints) {
        if (const qint32 number = m_numbers[++position]) point->xml_ID = number;
    }
}

void XmlPointList::print(pugi::xml_writer& out, unsigned depth) const
{
    XmlPrintBuffer buffer(out);
    std::string scratch;
    for (std::size_t k = 0; k < m_points.size(); ++k) printPoint(buffer, depth, *m_points[k], int(k) + 1, m_decimals, scratch);
}

QStringList XmlPointList::lostFields() const
{
    QStringList fields;
    std::string scratch;
    for (const mPoint* point : m_points) {
        if (XmlSavedForm::losesCharacters(point->xml_NM, scratch)) fields << QStringLiteral("Point/PN");
        if (XmlSavedForm::losesCharacters(point->xml_Desc, scratch)) fields << QStringLiteral("Point/Description");
    }
    fields.removeDuplicates();
    return fields;
}

void XmlPointList::writeControlPoints(mProj& project, XmlElem controlPoint) const
{
    if (!controlPoint) return;
    XmlDoc& doc = project.mDOMDocument;
    std::vector<qint32> named = markedControlPoints(project);
    // Without marked control points the first points of the list stand for them; the file
    // names at least two, so fewer marked ones are joined by the first others.
    const int wanted = named.empty() ? kDefaultControlPoints : kFewestControlPoints;
    for (qint32 number = 1; int(named.size()) < wanted && number <= qint32(m_points.size()); ++number)
        if (std::find(named.begin(), named.end(), number) == named.end()) named.push_back(number);
    for (const qint32 number : named) XmlTextChild::append(doc, controlPoint, "P", QString::number(number));
}

// The numbers of the marked control points among those listed.
std::vector<qint32> XmlPointList::markedControlPoints(const mProj& project) const
{
    std::vector<qint32> named;
    std::size_t position = 0;
    for (const auto& point : project.colPoints) {
        ++position;
        if (point->PrznCntrlPoint && position < m_numbers.size() && m_numbers[position] != 0) named.push_back(point->xml_ID);
    }
    return named;
}
