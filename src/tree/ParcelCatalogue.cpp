#include "tree/ParcelCatalogue.h"

#include "app/AppState.h"
#include "formats/other/LoadingZvk.h"
#include "formats/other/SavingZvk.h"
#include "model/ContourMeasure.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "tree/EditRefresh.h"
#include "tree/ProjectEdit.h"
#include "tree/ZvkAppShell.h"

namespace ParcelCatalogue {

namespace {

const QString kRoot = QStringLiteral("Root");

mProj* project()
{
    return app().curProj.get();
}

LoadingZvk& loader()
{
    return app().ioFiles->LoadingZvk();
}

SavingZvk& writer()
{
    return app().ioFiles->SavingZvk();
}

template <class Collection>
auto itemOf(Collection mProj::*collection, const QString& key)
{
    mProj* current = project();
    return current ? (current->*collection).Item(key) : nullptr;
}

// Places of the parcel's land uses for those without a number of their own.
void numberLandUses(const mProj& current, const mPolygon& parcel)
{
    int position = 0;
    for (const QString& key : parcel.ColUgodie.keys()) {
        ++position;
        const auto landUse = current.colUgodies.Item(key);
        if (!landUse) continue;
        if (landUse->CI_IdUg == 0) landUse->CI_IdUg = qint16(position);
        if (landUse->LC_NomBudKv.isEmpty()) landUse->LC_NomBudKv = QString::number(position);
    }
}

// The land use just loaded, the parcel's last, is measured, and the parcel's land uses
// without a number take their places.
void takeLoadedLandUse(mProj& current, const mPolygon& parcel)
{
    numberLandUses(current, parcel);
    if (const auto loaded = current.colUgodies.Item(parcel.ColUgodie.keyAt(parcel.ColUgodie.Count())))
        ContourMeasure::ComputeSq(&current, nullptr, loaded.get());
}

// The project is marked modified only when something changed; the object tree follows.
void refreshAfter(bool changed)
{
    if (changed)
        EditRefresh::changed(EditRefresh::Tree);
    else
        EditRefresh::refresh(EditRefresh::Tree);
}

}  // namespace

// The import and export hold the project for their whole run: they let events through, and
// the project must outlive a close chosen meanwhile.
bool LoadZvk(bool group)
{
    ZvkAppShell shell;
    const std::shared_ptr<mProj> current = app().curProj;
    if (!loader().OpenZvk(group, current.get(), shell)) return false;
    // A catalogue read adds its parcel whether or not the linking finds anything to link.
    ProjectEdit::linkDefaults(*current);
    EditRefresh::changed(EditRefresh::Windows | EditRefresh::PlanZoomAll);
    return true;
}

void WriteCollZvk()
{
    ZvkAppShell shell;
    const std::shared_ptr<mProj> current = app().curProj;
    writer().WriteCollZvk(current.get(), shell);
}

void ReloadMetrPol(const QString& nodeKey)
{
    if (!project() || nodeKey.isEmpty() || nodeKey == kRoot) return;
    ZvkAppShell shell;
    const auto parcel = itemOf(&mProj::colPolygons, nodeKey);
    refreshAfter(loader().ReloadMetriks(parcel.get(), nullptr, project(), shell));
}

void ReloadMetrUg(const QString& nodeKey)
{
    if (!project() || nodeKey.isEmpty() || nodeKey == kRoot) return;
    ZvkAppShell shell;
    const auto landUse = itemOf(&mProj::colUgodies, nodeKey);
    refreshAfter(loader().ReloadMetriks(nullptr, landUse.get(), project(), shell));
}

void WriteMetrPol(const QString& nodeKey)
{
    if (!project() || !nodeKey.contains(QLatin1Char('P'))) return;
    ZvkAppShell shell;
    writer().WriteZvk(itemOf(&mProj::colPolygons, nodeKey).get(), nullptr, project(), shell);
}

void WriteMetrUg(const QString& nodeKey)
{
    if (!project() || !nodeKey.contains(QLatin1Char('U'))) return;
    ZvkAppShell shell;
    writer().WriteZvk(nullptr, itemOf(&mProj::colUgodies, nodeKey).get(), project(), shell);
}

QString LoadUg(const QString& nodeKey, const QString& parentKey)
{
    mProj* current = project();
    if (!current || nodeKey.isEmpty() || nodeKey == kRoot) return {};
    const QString parcelKey = nodeKey.contains(QLatin1Char('P'))   ? nodeKey
                              : nodeKey.contains(QLatin1Char('U')) ? parentKey
                                                                   : QString();
    const auto parcel = current->colPolygons.Item(parcelKey);
    if (!parcel) return {};
    ZvkAppShell shell;
    // A cancel, or a file refused, leaves the parcel's land uses as their file gave them.
    const bool loaded = loader().ZagrUgIzFaila(parcel.get(), current, shell);
    if (loaded) takeLoadedLandUse(*current, *parcel);
    refreshAfter(loaded);
    return parcelKey;
}

}  // namespace ParcelCatalogue
