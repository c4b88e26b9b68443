#include "plan/ObjectExtents.h"

#include "app/AppState.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "platform/text/InitText.h"

namespace PlanExtents {

namespace {

const QString kFailure = QStringLiteral("Ошибка модуля нахождения минимальных и максимальных значений в ");

// The box of the points of the keys; nothing when a key names no point.
std::optional<BoundingBox> extremes(const QStringList& keys, const cPoints& pool)
{
    std::optional<BoundingBox> box;
    for (const QString& key : keys) {
        const auto point = pool.Item_ID(key);
        if (!point) return std::nullopt;
        const double x = point->X_Full();
        const double y = point->Y_Full();
        if (!box) box = BoundingBox{x, y, x, y};
        BoundingBox& b = *box;
        if (x < b[0]) b[0] = x;
        if (x > b[2]) b[2] = x;
        if (y < b[3]) b[3] = y;
        if (y > b[1]) b[1] = y;
    }
    return box;
}

// The object as the user knows it: its number, else its key.
QString nameOf(const QString& number, const QString& key)
{
    return number.trimmed().isEmpty() ? key : number.trimmed();
}

// Recomputes box from the keys; a failure keeps it and tells the user what and which object
// (an empty place tells nobody). One command may meet the failure many times, for one object
// and for many: it is told once, with the objects listed.
void recompute(BoundingBox& box, const QStringList& keys, const mProj* project, const QString& place,
               const QString& object)
{
    if (keys.isEmpty()) return;
    const std::optional<BoundingBox> found = project ? extremes(keys, project->colPoints) : std::nullopt;
    if (!found) {
        if (!place.isEmpty())
            app().prompts().tellAbout(kFailure + place, object, Init::AppTitle(), Prompts::Icon::Critical);
        return;
    }
    box = *found;
    AppState& state = app();
    state.extMinX = box[0];
    state.extMaxY = box[1];
    state.extMaxX = box[2];
    state.extMinY = box[3];
}

template <typename Holder>
BoundingBox recomputed(Holder& holder)
{
    CalcBoundingBox(holder);
    return holder.mBox;
}

template <typename Contour>
void centreOf(Contour& contour, double& x, double& y)
{
    CalcBoundingBox(contour);
    const BoundingBox& box = contour.mBox;
    x = box[0] + (box[2] - box[0]) / 2;
    y = box[3] + (box[1] - box[3]) / 2;
    contour.flagMod = false;
}

}  // namespace

void CalcBoundingBox(mPolygon& parcel)
{
    recompute(parcel.mBox, parcel.ColMetric, parcel.linkProj(), QStringLiteral("полигоне"),
              nameOf(parcel.SC_NomUch, parcel.Pol_ID));
}

void CalcBoundingBox(mUgodie& landUse)
{
    recompute(landUse.mBox, landUse.ColMetric, landUse.linkProj(), QStringLiteral("Угодье"),
              nameOf(landUse.LC_NomBudKv, landUse.Ug_ID));
}

void CalcBoundingBox(mVnutrKontur& contour)
{
    recompute(contour.mBox, contour.ColMetric, contour.linkProj(), QString(), QString());
}

void CalcBoundingBox(mProj& project)
{
    recompute(project.mBox, project.ColMetric, &project, QStringLiteral("проекте"), project.iFileName);
}

BoundingBox GetBoundingBox(mPolygon& parcel)
{
    return recomputed(parcel);
}

BoundingBox GetBoundingBox(mUgodie& landUse)
{
    return recomputed(landUse);
}

BoundingBox GetBoundingBox(mVnutrKontur& contour)
{
    return recomputed(contour);
}

BoundingBox GetBoundingBox(mProj& project)
{
    return recomputed(project);
}

std::optional<BoundingBox> boxOf(ContourObject& figure)
{
    if (auto* parcel = dynamic_cast<mPolygon*>(&figure)) return GetBoundingBox(*parcel);
    if (auto* landUse = dynamic_cast<mUgodie*>(&figure)) return GetBoundingBox(*landUse);
    if (auto* contour = dynamic_cast<mVnutrKontur*>(&figure)) return GetBoundingBox(*contour);
    return std::nullopt;
}

void getCenterKoord(mPolygon& parcel, double& x, double& y)
{
    centreOf(parcel, x, y);
}

void getCenterKoord(mUgodie& landUse, double& x, double& y)
{
    centreOf(landUse, x, y);
}

}  // namespace PlanExtents
