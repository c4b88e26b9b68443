#pragma once

#include <vector>

#include <QStringList>
#include <QtGlobal>
#include "platform/xml/XmlPrintedChildren.h"

class XmlContourPoints;
class mPoint;
class mProj;

// The point list of the exchange file ("PointInfo") of one save, and the control points
// that refer to it. Every metric reference of a saved file uses the running numbers
// (xml_ID) this list gives, so it is made first in a save; its "Point" elements are
// printed from the points when the file is written.
class XmlPointList : public XmlPrintedChildren {
public:
    // Numbers the points the saved contours use, each once, in the order of first use:
    // parcel outlines with their inner contours and their land uses and restrictions, then
    // the adjacent parcels' lines, then whatever else gets a polyline or segment (leases,
    // subleases, inner contours of land uses, land uses no parcel lists) and last the
    // kept lines of an exchange file the save writes (XmlKeptLines, looked up in
    // contours), so that every point a written line refers to is numbered. Keys without
    // a point in the pool and land-use keys that name no land use are passed over. Each
    // point's xml_ID becomes its number.
    XmlPointList(mProj& project, const XmlContourPoints& contours,
                 const std::vector<const QStringList*>& keptLines = {});

    // The points in the order of their numbers, from 1; the pool holds them for the save.
    const std::vector<const mPoint*>& points() const { return m_points; }
    // Each point's number by its position in the pool (from 1); 0 for a point not listed.
    const std::vector<qint32>& numbers() const { return m_numbers; }

    // One "Point" per point (UIDP, PN, DeterminationMethod, X, Y, H, MX, MY, MH,
    // Description): PN is the point's name, or its number where it has none; X and Y
    // rounded as the setting okrCoord asks, or to the more decimals an exchange file gave
    // the point (mPoint::xmlDecimals); H and MH are the point's; MX and MY the point's, or
    // 0.05 where it holds none.
    std::size_t size() const override { return m_points.size(); }
    void print(pugi::xml_writer& out, unsigned depth) const override;
    QStringList lostFields() const override;

    // Appends to controlPoint one "P" per control point of the pool (pool order) that the
    // list holds; with none, "P" 1, 2, 3 for as many of the first three points as exist;
    // with one, the first other point joins it (the file names at least two). Never names
    // a point the list does not hold.
    void writeControlPoints(mProj& project, XmlElem controlPoint) const;

private:
    std::vector<qint32> markedControlPoints(const mProj& project) const;

    int m_decimals;  // of the coordinates, as the setting okrCoord rounds them
    std::vector<const mPoint*> m_points;
    std::vector<qint32> m_numbers;
};
