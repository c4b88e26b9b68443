#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "formats/other/clsZvkFile.h"

class ZvkShell;
class mPolygon;
class mProj;
class mUgodie;
class mVnutrKontur;

// The coordinate-catalogue writer (the holder of readers and writers, mIOfile): the point lists of parcels, land uses and
// inner contours as catalogue files, one contour per file, titled "Каталог координат" with
// the comment "Файл синтезирован системой 'Сартол'" and the pool keys as point names, so a
// contour read back into an empty project gets the same keys. The project passed in is the
// current one (null: there is none); it is only read.
//
// A contour without points, or one naming a point the pool lacks, is not written.
class SavingZvk {
public:
    // Asks for a folder and writes into it every parcel (coordinates rounded as okrCoord
    // prints them) and every land use a parcel lists (coordinates unrounded), under the
    // names ZvkFileName::MakeZvkName builds, made safe for a file name. Existing files are
    // replaced without a question. What was not written, and names written more than once
    // (the later contour stays), are told in one message at the end.
    void WriteCollZvk(mProj* project, ZvkShell& shell);

    // Asks for a file ("Сохранить участок"; an existing file only after Yes to the
    // overwrite question, No shows the dialog again) and writes the parcel, then the land
    // use, into it, unrounded; the navigator passes one of the two. A failure is told.
    void WriteZvk(mPolygon* parcel, mUgodie* landUse, mProj* project, ZvkShell& shell);
    // The same for an inner contour.
    void WriteZvkNew(mVnutrKontur* contour, mProj* project, ZvkShell& shell);

private:
    enum class Rounding { Full, AsPrinted };
    // A chosen file is synced to the disk; a folder export of many files is not (see
    // clsZvkFile::SaveFile).
    enum class Durability { Synced, ManyFiles };
    // One folder export under way.
    struct FolderRun;

    // The full name to write, after the overwrite question; nothing when given up.
    static std::optional<QString> chooseTarget(ZvkShell& shell);
    // The contours into the chosen file, the last one staying; a failure is told.
    void writeChosen(const QList<const QStringList*>& contours, mProj* project, ZvkShell& shell);
    void writeParcelFiles(FolderRun& run, const mPolygon& parcel);
    void writeToFolder(FolderRun& run, const QStringList& contour, Rounding rounding, const QString& name);
    // Writes one contour to path; the reason when it was not written.
    clsZvkFile::Result writeContour(const mProj& project, const QStringList& contour, Rounding rounding,
                                    const QString& path, Durability durability);
    // Hands the contour's points to the component; the reason when one is missing, else empty.
    QString handOver(const mProj& project, const QStringList& contour, Rounding rounding);

    clsZvkFile m_file;
};
