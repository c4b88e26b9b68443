#pragma once

#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

class ModelObject;
class mPoint;
class mProj;

// A contour's points as found by their keys, and the world box they span.
struct ResolvedContour {
    std::vector<mPoint*> points;  // null where a key names no point
    bool complete = true;         // every key names a point
    double minX = 0;
    double minY = 0;
    double maxX = -1;  // less than minX: no point at all
    double maxY = -1;

    bool empty() const { return maxX < minX; }
};

// The points of contours found by their keys once and remembered, with their box, while
// neither the key list nor the project's pool changes (a point joining, leaving or moving),
// so that a redraw reaches every vertex without a lookup by key and passes over a contour
// far from the view without reading its points. A contour is told by its key list's shared
// data, which the remembered copy holds on to: no other list can take its place while the
// entry lives, and any change to the contour's list detaches it from the copy. A project is
// told by its control block, which the entry's weak link keeps from being reused.
class ContourPoints {
public:
    const ResolvedContour& of(const QStringList& keys, const mProj& project);
    // A redraw begins: contours asked for in the order of the last one find their entries
    // by their rank, without a lookup.
    void rewind();
    // Starts bringing into the cache the entry that the contour `ahead` places after the next
    // one asked for had in the last redraw.
    void prefetch(std::size_t ahead) const;

private:
    struct Entry {
        QStringList keys;
        std::weak_ptr<const ModelObject> project;
        quint64 poolChanges = 0;
        ResolvedContour contour;
    };
    Entry& entryOf(const QStringList& keys);
    void resolve(Entry& entry, const QStringList& keys, const mProj& project);
    const std::weak_ptr<const ModelObject>& ownerOf(const mProj& project);
    // Forgets the key lists that no contour holds any more, once there are many of them.
    void pruneWhenGrown();

    std::unordered_map<const QString*, Entry> m_entries;
    std::size_t m_sizeAfterPrune = 0;
    // The entries in the order the contours were asked for since the last rewind.
    std::vector<Entry*> m_sequence;
    std::size_t m_next = 0;
    // The project asked for last and its link, taken once rather than for every contour.
    const mProj* m_lastProject = nullptr;
    std::weak_ptr<const ModelObject> m_lastOwner;
};
