#include "plan/AdjacentLine.h"

#include <QStringList>
#include <vector>

#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mVnutrKontur.h"

namespace AdjacentLine {

namespace {

// The outline first, then every inner contour of every parcel.
std::vector<const QStringList*> contoursOf(const mProj& project)
{
    std::vector<const QStringList*> contours{&project.ColMetric};
    for (const auto& parcel : project.colPolygons)
        for (const auto& hole : parcel->ColVn) contours.push_back(&hole->ColMetric);
    return contours;
}

bool onAny(const std::vector<const QStringList*>& contours, const QString& key)
{
    for (const QStringList* contour : contours)
        if (contour->contains(key)) return true;
    return false;
}

// The keys from position s to position e (from 0) along the ring, across its closing when
// e comes first; the whole ring, s at both ends, when they are equal.
QStringList stretch(const QStringList& ring, qsizetype s, qsizetype e)
{
    if (s < e) return ring.mid(s, e - s + 1);
    return ring.mid(s) + ring.mid(0, e + 1);
}

// The key of a point of the pool, or none for a point of another pool.
QString ownKey(const mProj& project, const mPoint& point)
{
    return project.colPoints.Item_ID(point.p_Id).get() == &point ? point.p_Id : QString();
}

QString branchKey(mProj& project, PlanePoint at)
{
    return project.colPoints.Add(at.x, at.y)->p_Id;
}

}  // namespace

Outcome build(mSmejnik& adjacent, const mPoint& startPoint, const mPoint& endPoint, PlanePoint startBranch,
              PlanePoint endBranch)
{
    mProj* project = adjacent.linkProj();
    if (!project || project->ColMetric.isEmpty()) return Outcome::Wrong;
    const QString start = ownKey(*project, startPoint);
    const QString end = ownKey(*project, endPoint);
    if (start.isEmpty() || end.isEmpty()) return Outcome::Wrong;
    const auto contours = contoursOf(*project);
    for (const QStringList* contour : contours) {
        if (!contour->contains(start) || !contour->contains(end)) continue;
        QStringList line = stretch(*contour, contour->lastIndexOf(start), contour->lastIndexOf(end));
        line.prepend(branchKey(*project, startBranch));
        line.append(branchKey(*project, endBranch));
        adjacent.ColMetric = line;
        return Outcome::Built;
    }
    return onAny(contours, end) && !onAny(contours, start) ? Outcome::StartMissing : Outcome::Wrong;
}

}  // namespace AdjacentLine
