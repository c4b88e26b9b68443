/*
 * Builds point maps and applies them to a parcel or a whole project. shift, turnAbout and
 * turnProject each return a lambda that takes a world point to its new place. moveParcel uses such
 * a map to rebuild key lists from moved copies of the points, so the keys change. moveProject
 * moves the pool's points in place, so every key stays. alignProject derives a shift and an angle
 * from two point pairs and passes them to mdlGeometry::TransformProj.
 */
#include "plan/ContourTransform.h"

#include <QStringList>

#include "geometry/mdlGeometry.h"
#include "model/cPoints.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"

namespace ContourTransform {

namespace {

// The keys of the moved contour; a key without a point is left out.
QStringList movedKeys(cPoints& pool, const QStringList& keys, const PointMap& map)
{
    QStringList moved;
    // Only an upper bound: keys that name no point are dropped, so the result can be shorter.
    moved.reserve(keys.size());
    for (const QString& key : keys) {
        const auto point = pool.Item_ID(key);
        if (!point) continue;
        const PlanePoint to = map({point->X_Full(), point->Y_Full()});
        // The key stored is the one the pool's Add returns for the mapped position, not the old
        // key.
        moved << pool.Add(to.x, to.y)->p_Id;
    }
    return moved;
}

template <class Holder>
void moveHoles(cPoints& pool, Holder& holder, const PointMap& map)
{
    // Each inner contour's key list is replaced whole by its moved copy.
    for (const auto& hole : holder.ColVn) hole->ColMetric = movedKeys(pool, hole->ColMetric, map);
}

}  // namespace

PointMap shift(double dx, double dy)
{
    // For example, shift(2, -1) takes (10, 5) to (12, 4).
    return [dx, dy](PlanePoint p) { return PlanePoint{p.x + dx, p.y + dy}; };
}

PointMap turnAbout(double angle, PlanePoint centre)
{
    return [angle, centre](PlanePoint p) {
        // RotatePoint works on the lambda's own copy of p, and that copy is returned.
        mdlGeometry::RotatePoint(p.x, p.y, angle, centre.x, centre.y);
        return p;
    };
}

PointMap turnProject(double angle, PlanePoint centre)
{
    return [angle, centre](PlanePoint p) {
        double u = 0;
        double v = 0;
        // Takes the point relative to the centre, turns it by the negated angle narrowed to float,
        // then adds the centre back, so the result can differ slightly from turnAbout's.
        mdlGeometry::VectorSub(p.x, p.y, centre.x, centre.y, u, v);
        mdlGeometry::RotateXY(u, v, float(-angle), u, v);
        mdlGeometry::VectorAdd(u, v, centre.x, centre.y, p.x, p.y);
        return p;
    };
}

void moveParcel(mPolygon& parcel, const PointMap& map)
{
    mProj* project = parcel.linkProj();
    // Without a project there is no pool, so nothing changes, not even flagMod.
    if (!project) return;
    cPoints& pool = project->colPoints;
    parcel.ColMetric = movedKeys(pool, parcel.ColMetric, map);
    moveHoles(pool, parcel, map);
    for (const QString& key : parcel.ColUgodie) {
        const auto landUse = project->colUgodies.Item(key);
        if (!landUse) continue;
        landUse->ColMetric = movedKeys(pool, landUse->ColMetric, map);
        moveHoles(pool, *landUse, map);
        landUse->flagMod = true;
    }
    parcel.flagMod = true;
    // Comes after every list is rebuilt, because the land uses read their old points from the pool
    // after the parcel's list has already stopped naming them.
    pool.Garbej();
    project->setIPrModify(true);
}

void moveProject(mProj& project, const PointMap& map, mPolygon* parcel)
{
    // Every point in the pool is moved, even one no contour uses; Garbej then drops those.
    for (const auto& point : project.colPoints) {
        const PlanePoint to = map({point->X_Full(), point->Y_Full()});
        point->setPosition(to.x, to.y);
    }
    if (parcel) parcel->flagMod = true;
    project.colPoints.Garbej();
    project.setIPrModify(true);
}

void alignProject(mProj& project, PlanePoint s1, PlanePoint s2, PlanePoint t1, PlanePoint t2)
{
    // The shift that brings s1 onto t1, e.g. s1 (0, 0) and t1 (5, 5) give dx = dy = 5.
    const double dx = t1.x - s1.x;
    const double dy = t1.y - s1.y;
    // The angle at t1 between the shifted s2 and t2: with s2 (1, 0) shifted to (6, 5) and t2 (5,
    // 6), the two rays from t1 are a right angle apart.
    const double angle = mdlGeometry::AngleThreePoints(t1.x, t1.y, s2.x + dx, s2.y + dy, t2.x, t2.y);
    // TransformProj takes dy before dx and the negated angle, about t1.
    mdlGeometry::TransformProj(project, dy, dx, -angle, t1.x, t1.y);
}

}  // namespace ContourTransform
