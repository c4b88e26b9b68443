#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class ContourObject;
class mVnutrKontur;

// What the metrics editor hands on to other subsystems. While an outlet is unset, the
// toolbar buttons that need it stay disabled.
struct MetricsOutlets {
    // The points of an inner contour of owner (the parcel or land use shown) replaced from a
    // catalogue file the user chooses, the contour judged with owner's other contours; false
    // when nothing was loaded (cancelled, or a file that could not be read or does not fit,
    // and was told).
    std::function<bool(mVnutrKontur& contour, const ContourObject& owner)> loadContour;
    // The same from a given file without asking; the reason when it was not loaded, else "".
    std::function<QString(mVnutrKontur& contour, const ContourObject& owner, const QString& path)> loadContourFrom;
    // The inner contour (null: none chosen, only the dialog runs) saved to a catalogue file.
    std::function<void(mVnutrKontur* contour)> saveContour;
    // The report manager shown, not waited for, on its tab of the catalogue in Excel.
    std::function<void()> showExcelKatalog;
    // The catalogue of the contour written as a table of the Writer document.
    std::function<void(const QStringList& contour)> writerKatalog;
};
