#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "formats/ReadContour.h"
#include "formats/other/clsZvkFile.h"

class ContourObject;
class ZvkShell;
class mPolygon;
class mProj;
class mUgodie;
class mVnutrKontur;

// The coordinate-catalogue loader (the holder of readers and writers, mIOfile): brings catalogue files into a project
// as new parcels and land uses (kind and numbers taken from the file name, ZvkFileName), as a new land use of a parcel,
// or as the new point list of a parcel, land use or inner contour.
//
// The project passed in is the current one (its collections link new objects to it); null
// means there is none. Every file is read whole and its contour judged (ReadContour) before
// anything changes: a missing, unreadable or malformed file, one without points, one whose
// coordinates can only be degrees (a catalogue names no coordinate system), and one whose
// contour is no ring with an area as the exchange files hold it (one that crosses itself, a
// vertex it passes twice included, or that their hundredths put on a line) changes nothing
// and is reported with its reason through the shell ("Открытие файла"). So does a new
// contour of an object that does not fit the object's other contours (ReadContour::Fit): an
// inner contour outside the outline, across it or over another inner contour, an outline
// that leaves an inner contour out.
// Points go through the project's pool (ReadContour), so a point within a
// millimetre of an existing one is shared; the pool only grows.
// None of the operations marks the project modified or refreshes a window: the callers do.
//
// ZagrUchastIzFaila and ZagrUgIzFaila are the transliterated "ЗагрУчастИзФайла" (load a
// parcel from a file) and "ЗагрУгИзФайла" (load a land use from a file).
class LoadingZvk {
public:
    // Group: every "*.zvk" file of a folder chosen in the folder browser, which becomes the
    // last folder (empty when cancelled); otherwise one file chosen in the open dialog
    // "Загрузить участок". False when cancelled, for a blank name, for a missing file
    // ("Этот файл не существует"), for one that cannot be read and for a folder without a
    // catalogue that can be: true only when a catalogue was read into the project. Files of
    // a folder that cannot be read are skipped and named in one message at the end. The
    // land uses stay unlinked: on true the caller links them to their parcels by name
    // (ProjectEdit::linkDefaults) and refreshes the windows.
    bool OpenZvk(bool group, mProj* project, ZvkShell& shell);

    // Reads folder/fileName into the project as one parcel, or as one land use when the name
    // has a land-use part; nothing without a project. The reason when the file was not read.
    clsZvkFile::Result ZagrUchastIzFaila(mProj* project, const QString& folder, const QString& fileName,
                                         bool filled);

    // Asks for a file ("Загрузить Угодье") and adds it as the parcel's next land use
    // "Угодье", numbered by its place in the parcel's list; its area is left to the caller.
    // Nothing without a project or a parcel. True when the land use was added.
    bool ZagrUgIzFaila(mPolygon* parcel, mProj* project, ZvkShell& shell);

    // Asks for a file ("Загрузить Метрику") and replaces the point list of the parcel, or,
    // when there is none, of the land use, then measures it; the point names of the file are
    // not used. The dialog shows whenever there is a project, even with neither object. True
    // when a point list was replaced.
    bool ReloadMetriks(mPolygon* parcel, mUgodie* landUse, mProj* project, ZvkShell& shell);

    // The same for an inner contour of owner (a parcel or a land use), one of its inner
    // contours or a new one still to join them ("Загрузить Метрику"); measured with
    // ComputeSqObj. The contour is judged with owner's outline and other inner contours.
    bool ReloadMetriksNew(mVnutrKontur* contour, const ContourObject& owner, mProj* project, ZvkShell& shell);
    // The same for a given file, without a dialog or a message: the reason is returned
    // (the coordinate editor reads a folder of them and tells the failures at once).
    clsZvkFile::Result ReloadMetriksNewPath(mVnutrKontur* contour, const ContourObject& owner, mProj* project,
                                            const QString& path);

private:
    bool openFolder(mProj* project, ZvkShell& shell);
    bool openOne(mProj* project, ZvkShell& shell);
    // The open dialog; nothing when cancelled or blank.
    static std::optional<QString> chooseFile(ZvkShell& shell, const QString& title);
    // Reads the whole file; a file without points, in degrees, or whose contour is flawed as
    // the points it becomes in the project's pool, counts as not read.
    clsZvkFile::Result read(const QString& path, const mProj& project);
    // The points read last, added to the pool; their keys appended to contour in file order.
    void takePoints(mProj& project, QStringList& contour, bool withNames) const;
    // The points read last, as a contour's vertices.
    ReadContour::Vertices fileVertices() const;
    // Why the points read last cannot be the outline of the object (a parcel or a land use),
    // or the inner contour of owner; "" when they can.
    QString outlineMisfit(const mProj& project, const ContourObject& object) const;
    QString innerMisfit(const mProj& project, const mVnutrKontur& contour, const ContourObject& owner) const;
    // The outline of the parcel, or else of the land use, replaced by the points read last
    // from path, unless they leave one of its inner contours out (told).
    bool replaceOutline(mProj& project, mPolygon* parcel, mUgodie* landUse, const QString& path, ZvkShell& shell);
    void addParcel(mProj& project, const QString& fileName, bool filled);
    void addLandUse(mProj& project, const QString& fileName, bool filled);
    // Reads path with the dialog's reporting; true when the points can be taken.
    bool readReporting(const QString& path, const mProj& project, ZvkShell& shell);

    clsZvkFile m_file;
    // Where the points read last go in the pool they were judged with.
    std::optional<PointPlacement> m_placement;
};
