#pragma once

#include <QtGlobal>
#include <vector>

class mPoint;

// The cells of a point index, each with the head of the list of its points: an open
// addressing table kept flat in one array, so that a search costs one memory access per
// cell where a node-based hash costs several. A cell whose list empties keeps its slot
// until the table grows.
class PointCellTable {
public:
    // The head of the cell's list; null when the cell holds no point.
    mPoint* head(qint64 x, qint64 y) const;
    // The head of the cell's list, made empty when the cell is new; valid until the next call.
    mPoint*& headOf(qint64 x, qint64 y);

private:
    struct Slot {
        qint64 x;
        qint64 y;
        mPoint* head;
    };

    std::size_t slotOf(qint64 x, qint64 y) const;
    void grow();

    std::vector<Slot> m_slots;  // a power of two of them, or none
    std::size_t m_used = 0;
};
