#pragma once

#include <QVarLengthArray>
#include <span>

#include "model/PointPlacement.h"
#include "platform/plane/CoordinateUnits.h"

class cPoints;

// A contour from outside as the quarter will hold it: each vertex the point of the pool it
// becomes (PointPlacement: within a millimetre of a point the pool holds, or of one an
// earlier vertex made, it is that point), as the project keeps that point and as the
// exchange files write it, to the hundredth. The contour runs through these points alone,
// and two vertices that come out at one place of the files are one point there. The
// vertices are read once, a parcel's into room of the ring's own.
class HeldRing {
public:
    // Without a pool the vertices meet only one another.
    HeldRing(std::span<const double> x, std::span<const double> y, const cPoints* pool);

    // Whether every coordinate is a finite number that stays one kept to the hundredth;
    // nothing else here holds for a ring that is not.
    bool finite() const { return m_finite; }
    // Where the vertices lie as read.
    const CoordinateUnits::Extent& extent() const { return m_extent; }
    // The points in order where the project keeps them, the ring closed: the last repeats
    // the first.
    std::span<const double> pointsX() const { return {m_x.data(), std::size_t(m_x.size())}; }
    std::span<const double> pointsY() const { return {m_y.data(), std::size_t(m_y.size())}; }
    // The same as the exchange files write them.
    std::span<const double> writtenX() const { return {m_writtenX.data(), std::size_t(m_writtenX.size())}; }
    std::span<const double> writtenY() const { return {m_writtenY.data(), std::size_t(m_writtenY.size())}; }
    // Whether the files write fewer than three distinct places: no ring at all.
    bool fewerThanThreeWritten() const { return m_distinct < 3; }
    // Where the vertices go in the pool, to add them by once the ring is taken.
    PointPlacement takePlacement() { return std::move(m_placement); }

    // Whether a coordinate stays a finite number kept to the hundredth.
    static bool keeps(double coordinate);

private:
    void take(const PointPlacement::Position& point);
    void close();

    PointPlacement m_placement;
    QVarLengthArray<double, 32> m_x;
    QVarLengthArray<double, 32> m_y;
    QVarLengthArray<double, 32> m_writtenX;
    QVarLengthArray<double, 32> m_writtenY;
    CoordinateUnits::Extent m_extent;
    bool m_finite = true;
    int m_distinct = 0;  // written places, counted up to three
    qsizetype m_second = 0;  // where the second distinct written place comes first
};
