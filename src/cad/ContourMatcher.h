#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <span>
#include <vector>

// Tells which vertices and sides of a land use or restriction lie on its parcel's contour.
// Coordinates are compared as the coordinate format (okrCoord) writes them, so 100.001 and
// 100.004 match under "0.00" and not under "0.000". The answers are those of a scan over the
// parcel vertices in order, but each parcel coordinate is written once, when the matcher is
// made, not once per question.
class ContourMatcher {
public:
    // The parcel contour and the contour being drawn, both taken as open and closed by their
    // last side; the matcher keeps views of the drawn contour, which must outlive it.
    ContourMatcher(std::span<const double> parcelX, std::span<const double> parcelY, std::span<const double> drawnX,
                   std::span<const double> drawnY, const QString& format);

    // Vertex p (from 1) of the drawn contour is a vertex of the parcel. A vertex the drawn
    // contour does not hold is refused (std::out_of_range).
    bool isContourPoint(int p) const;
    // Vertices p and q are the two ends of one side of the parcel, in either direction, the
    // parcel's closing side included. A parcel of fewer than two vertices has no sides.
    bool isContourSide(int p, int q) const;

private:
    // Parcel vertices that write alike share a number; -1 for a vertex like none of them.
    int placeOf(int p) const;
    QString keyOf(double x, double y) const;
    static quint64 sideKey(int from, int to);

    QString m_format;
    std::span<const double> m_drawnX;
    std::span<const double> m_drawnY;
    QHash<QString, int> m_places;
    QSet<quint64> m_sides;
    mutable std::vector<int> m_drawnPlaces;
};
