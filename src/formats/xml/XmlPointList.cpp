#include "formats/xml/XmlPointList.h"

#include <QSet>
#include <algorithm>
#include <vector>

#include "model/mPoint.h"
#include "model/mProj.h"
#include "model/xml/XmlContourWalk.h"
#include "platform/text/VbNumber.h"
#include "platform/xml/XmlChars.h"
#include "platform/xml/XmlTextChild.h"

namespace XmlPointList {

namespace {

// The plan accuracy the file claims for a point whose accuracy is not known.
constexpr std::string_view kAccuracy = "0.05";
constexpr int kDefaultControlPoints = 3;

// The ordered key list of one save: a key keeps the place of its first appearance.
class KeyCollector {
public:
    explicit KeyCollector(const cPoints& pool) : m_pool(pool), m_seen(static_cast<std::size_t>(pool.Count()) + 1) {}

    // MergeColl: appends the contour's keys that are new and name a point.
    void MergeColl(const QStringList& contour)
    {
        for (const QString& key : contour) {
            const auto position = static_cast<std::size_t>(m_pool.indexOf(key));
            if (position == 0 || m_seen[position]) continue;
            m_seen[position] = true;
            m_keys.append(key);
        }
    }

    QStringList keys() const { return m_keys; }

private:
    const cPoints& m_pool;
    std::vector<bool> m_seen;  // by position in the pool, from 1
    QStringList m_keys;
};

// The parcel's land uses that pass a kind test, in the parcel's order.
template <class KindTest>
void mergeLandUsesOfKind(mProj& project, const mPolygon& parcel, KeyCollector& collector, KindTest passes)
{
    for (const QString& key : parcel.ColUgodie) {
        const auto landUse = project.colUgodies.Item(key);
        if (landUse && passes(*landUse)) collector.MergeColl(landUse->ColMetric);
    }
}

// The marked control points among those written; false when none was.
bool appendMarkedControlPoints(mProj& project, const QStringList& writtenKeys, XmlElem controlPoint)
{
    const auto marked = [](const cPoints::Point& point) { return point->PrznCntrlPoint; };
    // Most quarters mark none, and need no set of the written keys.
    if (std::none_of(project.colPoints.begin(), project.colPoints.end(), marked)) return false;
    const QSet<QString> written(writtenKeys.cbegin(), writtenKeys.cend());
    bool any = false;
    for (const auto& point : project.colPoints) {
        if (!point->PrznCntrlPoint || !written.contains(point->p_Id)) continue;
        XmlTextChild::append(project.mDOMDocument, controlPoint, "P", QString::number(point->xml_ID));
        any = true;
    }
    return any;
}

}  // namespace

QStringList collectKeys(mProj& project)
{
    KeyCollector collector(project.colPoints);
    for (const auto& parcel : project.colPolygons) {
        collector.MergeColl(parcel->ColMetric);
        for (const auto& inner : parcel->ColVn) collector.MergeColl(inner->ColMetric);
        mergeLandUsesOfKind(project, *parcel, collector, [](mUgodie& u) { return u.bLandParcelInfo(); });
        mergeLandUsesOfKind(project, *parcel, collector, [](mUgodie& u) { return u.bRestrictionInfo(); });
    }
    XmlContourWalk::adjacents(project, [&](const auto& contour) { collector.MergeColl(contour.ColMetric); });
    // Leases, subleases, inner contours of land uses and land uses no parcel lists get
    // lines of their own too; their points come last so that the numbers above stay.
    XmlContourWalk::landUses(project, [&](const auto& contour) { collector.MergeColl(contour.ColMetric); });
    return collector.keys();
}

QStringList CreateXMLPointInfo(mProj& project, XmlElem pointInfo, bool* plainTexts)
{
    const QStringList keys = collectKeys(project);
    XmlChildCursor pointList(pointInfo);
    bool plain = true;
    for (int k = 1; k <= keys.size(); ++k) {
        const auto point = project.colPoints.Item_ID(keys[k - 1]);
        const QString number = QString::number(k);
        if (pointInfo) CreateXMLPoint(pointList, *point, number, number);
        point->xml_ID = k;
        plain = plain && XmlChars::isPlainText(point->xml_NM) && XmlChars::isPlainText(point->xml_Desc);
    }
    if (plainTexts) *plainTexts = plain;
    if (pointInfo) pointList.finish();
    return keys;
}

void CreateXMLPoint(XmlChildCursor& pointList, const mPoint& point, const QString& porNum, const QString& Uidpl)
{
    XmlChildCursor element(pointList.element("Point"));
    element.leaf("UIDP", Uidpl);
    element.leaf("PN", point.xml_NM.isEmpty() ? porNum : point.xml_NM);
    XmlChildCursor method(element.element("DeterminationMethod"));
    method.leaf("Survey", std::string_view());
    method.finish();
    // The file's "X" is the northing and its "Y" the easting.
    VbNumber::NumberBuffer buffer;
    element.leaf("X", VbNumber::GeneralNumber(point.Y_Short(), buffer));
    element.leaf("Y", VbNumber::GeneralNumber(point.X_Short(), buffer));
    // The heights and accuracies the point holds (read from a file that had them); a zero
    // accuracy is an unknown one.
    const auto accuracy = [&buffer](double value) {
        return value == 0 ? kAccuracy : VbNumber::GeneralNumber(value, buffer);
    };
    element.leaf("H", VbNumber::GeneralNumber(point.H, buffer));
    element.leaf("MX", accuracy(point.My));
    element.leaf("MY", accuracy(point.Mx));
    element.leaf("MH", VbNumber::GeneralNumber(point.MH, buffer));
    element.leaf("Description", point.xml_Desc);
    element.finish();
}

void CreateXMLControlPoint(mProj& project, const QStringList& writtenKeys, XmlElem controlPoint)
{
    if (!controlPoint || appendMarkedControlPoints(project, writtenKeys, controlPoint)) return;
    XmlDoc& doc = project.mDOMDocument;
    // Without marked control points the first points of the list stand for them.
    const int count = std::min(kDefaultControlPoints, static_cast<int>(writtenKeys.size()));
    for (int number = 1; number <= count; ++number) XmlTextChild::append(doc, controlPoint, "P", QString::number(number));
}

}  // namespace XmlPointList
