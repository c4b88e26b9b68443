#pragma once

#include <QtGlobal>
#include <cstdint>
#include <vector>

class mPoint;

// The cells of a point index, each with the head of the list of its points: an open
// addressing table kept flat in one array, so that a search costs one memory access per
// cell where a node-based hash costs several. A cell whose list empties keeps its slot
// until the table grows. Head is what starts a list (a pointer, or a number from 1); its
// value-initialised form is the empty list.
template <class Head>
class PointCellTable {
public:
    // The head of the cell's list; empty when the cell holds no point.
    Head head(qint64 x, qint64 y) const;
    // The head of the cell's list, made empty when the cell is new; valid until the next call.
    Head& headOf(qint64 x, qint64 y);
    // Room for so many cells at once, so that the table need not grow while they come.
    void reserve(std::size_t cells);

private:
    struct Slot {
        qint64 x;
        qint64 y;
        Head head;
    };

    std::size_t slotOf(qint64 x, qint64 y) const;
    void grow();
    // Takes the cells that hold points into a table of size slots.
    void rehash(std::size_t size);

    std::vector<Slot> m_slots;  // a power of two of them, or none
    std::size_t m_used = 0;
};

// The pool's own index, and that of the points a contour's vertices would make
// (PointPlacement), numbered from 1.
extern template class PointCellTable<mPoint*>;
extern template class PointCellTable<std::uint32_t>;
