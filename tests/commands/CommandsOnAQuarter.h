#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

#include "support/QuarterUser.h"

class mProj;

// The program as the user works it, with a second file open and current: a quarter whose
// stored figures are not what a measurement gives (tests/data/commands/quarter.in4). Parcels
// 0001 (P_00001) and 0002 (P_00002), each 50 by 50 m from the quarter's corner eastwards, and
// their one land use each (U_00001, U_00002), carry 0.2471 ha and 70.38 m, and neither land
// use has a number of its own (CI, LC). Parcel 0001 holds an inner contour of 2 by 2 m, c1,
// and an owner added since is in no document, as the owner navigator's "add" leaves one, so
// that the default linking would put him under parcel 0001's. A measurement, a numbering or
// a linking thus shows in what the quarter's files would hold. The commands' files are made
// in the work folder on demand, in the kinds a command takes, refuses, or reads nothing from;
// the shapefiles by the shp folder's writers, which this folder's program holds too.
class CommandsOnAQuarter : public QuarterUser {
public:
    // How the user answers a command's file or folder dialog.
    enum class Answer {
        Cancel,  // the dialog cancelled
        Refuse,  // a file (or folder) the command refuses
        Empty,   // a file (or folder) that holds nothing for the command
        Take,    // a file (or folder) the command takes
    };
    static const char* nameOf(Answer answer);
    friend void PrintTo(Answer answer, std::ostream* out) { *out << nameOf(answer); }

    // The files to answer with: refused, empty, taken.
    struct Files {
        QString refused;
        QString empty;
        QString taken;
    };
    // The file dialog, and the folder browser, answered.
    void answerFile(Answer answer, const Files& files);
    void answerFolder(Answer answer, const Files& files);

    // The quarter written by the program's own writers as IN4 and as XML, as Save As writes
    // it, into a folder of its own: the project keeps its name and its modified mark.
    struct Saved {
        QByteArray in4;
        QByteArray xml;
    };
    Saved saved();

    // --- The files -------------------------------------------------------------------------
    // Catalogues: one in degrees; a square of 10 m inside parcel 0001 and apart from its inner
    // contour; and, as an outline, a square of 45 m that holds the inner contour.
    Files catalogues();
    Files outlineCatalogues();
    // Folders of catalogues: of the one in degrees, of none, of the square of 10 m.
    Files catalogueFolders();
    // A shapefile of one record (its ".shp", ".dbf" and the folder as ending asks: "shp",
    // "dbf" or ""), which every shapefile command reads: in degrees without a ".prj"; a
    // folder of no shapefile; a square of 20 m in the quarter's plane metres east of it.
    Files shapefiles(const QString& ending);
    // A workbook of the exchange table, with these headers and a row: a file that is no
    // workbook; a workbook with an empty sheet; the table.
    Files workbooks(const QStringList& headers, const QStringList& row);
    // A GNSS receiver's LandXML export: a text that is none; its fixture, with its point list.
    Files gnssFiles();
    // IN4 files to add or open: one the reader refuses; three_parcels.in4. And folders of
    // them: of the one refused, of none, of three_parcels.in4.
    Files in4Files();
    Files in4Folders();

    // --- The windows -------------------------------------------------------------------------
    // The parcel navigator, shown as "Связи" shows it, its node clicked and then the button of
    // its toolbar.
    void pressParcelButton(const char* node, const char* toolbar, const char* key);
    // The owner navigator's button.
    void pressOwnerButton(const char* key);
    // The metrics editor's button, the editor opened from the View menu showing the contour of
    // the object tree's node clicked and, unless empty, its inner contour of that key clicked.
    void pressEditorButton(const char* node, const char* key, const char* innerContour = "");
    // The top-level window of that class (the GNSS window, the shapefile converter), and the
    // one the menu item opens; null when there is none.
    template <class Window>
    static Window* shown()
    {
        for (QWidget* open : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<Window*>(open)) return found;
        return nullptr;
    }
    template <class Window>
    Window* windowOpenedBy(const char* item)
    {
        trigger(item);
        return shown<Window>();
    }

    std::shared_ptr<mProj> quarter;

protected:
    void SetUp() override;
    void TearDown() override;

private:
    void openTheQuarter();
    // Parcel 0001's inner contour c1.
    void addInnerContour();
    QString catalogue(const QString& name, double west, double south, double east, double north);
    QString folderOf(const QString& name, const QStringList& files);
    static QString pick(Answer answer, const Files& files);
};
