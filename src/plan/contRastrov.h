#pragma once

#include <QString>
#include <memory>

#include "model/KeyedList.h"

class QPainter;
class memObj;
class mGeoRastr;

// The rasters of the plan: all of them under their keys ("r1", "r2", ... never reused), the
// visible ones in the order they are drawn (a raster made visible again goes to the end),
// and the key of the raster chosen in the raster manager. Rasters belong to the program, not
// to a project: they stay while files are opened and closed and end with the program. The
// program has one (contRastr()).
class contRastrov {
public:
    KeyedList<std::shared_ptr<mGeoRastr>> nabRastr;
    KeyedList<std::shared_ptr<mGeoRastr>> nabROtobr;

    // The visible list: adding a listed key or removing an unlisted one changes nothing.
    void rAdd(const std::shared_ptr<mGeoRastr>& raster);
    void rRemK(const QString& key);
    void rRem(const mGeoRastr& raster);

    // A new blank raster (no image yet) under a new key, listed and visible. The name is
    // the caller's label for it and is not kept.
    std::shared_ptr<mGeoRastr> rastrAddMemory(const QString& nameTxt);
    // A raster opened from a file the user chooses; none (the key number spent) when the
    // open fails. The dialog starts in openFolder().
    std::shared_ptr<mGeoRastr> rastrAdd();
    // Where rasters are looked for: the current project's folder, else the folder the last
    // raster came from, else the file dialogs' last folder, else the home folder.
    QString openFolder() const;
    // Saves the active raster under its own file name; false when there is none or it
    // could not be written (the caller tells the user).
    bool rastrSaveActive();
    // Clears the active (or the given) raster and drops it; false when there is none.
    bool rastrRemActive();
    bool rastrRem(const QString& key);
    std::shared_ptr<mGeoRastr> rastrGet(const QString& key) const;
    // Every raster hidden and without its image; they stay listed.
    void rastrClear();

    std::shared_ptr<mGeoRastr> ActiveRastr() const { return rastrGet(m_activeKey); }
    const QString& ActiveRastrGuid() const { return m_activeKey; }
    void setActiveRastrGuid(const QString& key) { m_activeKey = key; }

    // Paints the visible rasters in their order; one without an image paints nothing.
    void DrawAll(QPainter& painter, const memObj& canvas);
    QString NewKey();

private:
    std::shared_ptr<mGeoRastr> adopt(std::shared_ptr<mGeoRastr> raster);

    QString m_activeKey;
    QString m_lastFolder;
    qint32 m_keyCounter = 0;
};

// The rasters under the plan, made on first use; kept while the application state lives.
contRastrov& contRastr();
