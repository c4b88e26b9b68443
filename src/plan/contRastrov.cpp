/*
 * Keeps the plan's rasters in two keyed lists: every raster under its key, and the visible ones in
 * drawing order. New rasters get a key from a counter that only grows, are added to the full list,
 * parented to this object and made visible by adopt(). Removal and saving go through the active
 * key that the raster manager sets. The folder used for opening is chosen afresh on each open and
 * updated only after a file opens.
 */
#include "plan/contRastrov.h"

#include <QDir>
#include <QFileInfo>

#include "app/AppState.h"
#include "model/mProj.h"
#include "plan/mGeoRastr.h"

contRastrov& contRastr()
{
    return app().feature<contRastrov>([] { return std::make_shared<contRastrov>(); });
}

void contRastrov::rAdd(const std::shared_ptr<mGeoRastr>& raster)
{
    // A null raster is ignored; TryAdd leaves an already listed key where it stands in the order.
    if (raster) nabROtobr.TryAdd(raster->ObjectID(), raster);
}

void contRastrov::rRemK(const QString& key)
{
    nabROtobr.Remove(key);
}

void contRastrov::rRem(const mGeoRastr& raster)
{
    rRemK(raster.ObjectID());
}

QString contRastrov::NewKey()
{
    // The counter is raised before formatting, so the first key is "r1" and a key is never given
    // out twice.
    ++m_keyCounter;
    return QStringLiteral("r%1").arg(m_keyCounter);
}

std::shared_ptr<mGeoRastr> contRastrov::adopt(std::shared_ptr<mGeoRastr> raster)
{
    nabRastr.Add(raster->ObjectID(), raster);
    raster->SetParent(this);
    raster->setVisible(true);
    return raster;
}

std::shared_ptr<mGeoRastr> contRastrov::rastrAddMemory(const QString& nameTxt)
{
    auto raster = std::make_shared<mGeoRastr>();
    raster->SetObjectID(NewKey());
    raster->memoryName = nameTxt;
    return adopt(std::move(raster));
}

std::shared_ptr<mGeoRastr> contRastrov::rastrAdd()
{
    auto raster = std::make_shared<mGeoRastr>();
    raster->SetObjectID(NewKey());
    // The key is already spent here, so a cancelled or failed open leaves a gap in the numbering.
    if (!raster->openRastr(QString(), openFolder())) return nullptr;
    // Remembered only after a successful open, so a failed attempt keeps the previous folder.
    m_lastFolder = QFileInfo(raster->vntFileName).absolutePath();
    return adopt(std::move(raster));
}

QString contRastrov::openFolder() const
{
    const auto existing = [](const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); };
    if (app().curProj) {
        const QFileInfo project(app().curProj->iFullFileName());
        // A project not yet saved has a name that is not absolute, so its folder is skipped.
        if (project.isAbsolute() && existing(project.absolutePath())) return project.absolutePath();
    }
    if (existing(m_lastFolder)) return m_lastFolder;
    if (existing(app().settings.pathFolder)) return app().settings.pathFolder;
    return QDir::homePath();
}

bool contRastrov::rastrSaveActive()
{
    const auto raster = ActiveRastr();
    return raster && raster->SaveRastr(raster->vntFileName);
}

bool contRastrov::rastrRemActive()
{
    return rastrRem(m_activeKey);
}

bool contRastrov::rastrRem(const QString& key)
{
    const auto raster = rastrGet(key);
    if (!raster) return false;
    raster->ClearMe();
    return nabRastr.Remove(key);
}

std::shared_ptr<mGeoRastr> contRastrov::rastrGet(const QString& key) const
{
    return key.isEmpty() ? nullptr : nabRastr.Item(key);
}

void contRastrov::rastrClear()
{
    // ClearMe runs on each raster, but none is taken out of nabRastr.
    for (const auto& raster : nabRastr) raster->ClearMe();
}

void contRastrov::DrawAll(QPainter& painter, const memObj& canvas)
{
    for (const auto& raster : nabROtobr) raster->Draw(painter, canvas);
}
