#pragma once

#include <QtGlobal>
#include <memory>
#include <unordered_map>
#include <vector>

class ModelObject;
class mPoint;
class mProj;

// The world-to-bitmap mapping the point positions were made for.
struct BitmapMapping {
    double scaleX = 0;
    double scaleY = 0;
    double offsetX = 0;
    double offsetY = 0;
    int side = 0;

    bool operator==(const BitmapMapping&) const = default;
};

// The bitmap positions (xyPak) of a project's points, made again only when the mapping or
// the project's pool changed (a point joining, leaving or moving) since they were made, and
// the points whose marker or name may reach the bitmap, in the pool's order. A redraw at the
// same view (after a selection, a layer switched, an edit elsewhere) then neither maps nor
// visits the points far from it. A project is told by its control block, which the entry's
// weak link keeps from being reused.
class PointPositions {
public:
    // Brings the positions of the project's points up to the mapping.
    void update(const mProj& project, const BitmapMapping& mapping);
    // The points that may show, as of the last update of the project.
    const std::vector<mPoint*>& nearBitmap(const mProj& project) const;
    // Forgets the projects that are closed.
    void dropClosed();

private:
    struct Entry {
        std::weak_ptr<const ModelObject> project;
        quint64 poolChanges = 0;
        BitmapMapping mapping;
        std::vector<mPoint*> near;
    };
    static void place(const mProj& project, Entry& entry);

    std::unordered_map<const mProj*, Entry> m_entries;
};
