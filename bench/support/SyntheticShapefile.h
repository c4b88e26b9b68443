#pragma once

#include <QString>
#include <memory>

#include "platform/ui/Prompts.h"

class AppState;
class mProj;

// Shapefiles made from the synthetic quarter for the shapefile benchmarks.

// Answers every file dialog with one path; any message counts as a failure of the run.
class ChosenFile : public Prompts {
public:
    QString path;
    int messages = 0;

    void message(const QString&, const QString&, Icon) override { ++messages; }
    Answer askYesNoCancel(const QString&, const QString&) override { return Answer::Cancel; }
    Answer askYesNo(const QString&, const QString&) override { return Answer::No; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileChoice> chooseFile(const FileRequest&) override { return FileChoice{{path}, 1}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    bool askOkCancel(const QString&, const QString&) override { return false; }
    void showDocument(const QString&) override {}
};

// A fresh application for a shapefile benchmark, answering its dialogs with prompts.path:
// the readers and the list of open projects made, the former state back at the end.
class ShpBenchApp {
public:
    ShpBenchApp();
    ~ShpBenchApp();
    ShpBenchApp(const ShpBenchApp&) = delete;
    ShpBenchApp& operator=(const ShpBenchApp&) = delete;

    ChosenFile prompts;

private:
    std::unique_ptr<AppState> m_previous;
};

// A synthetic quarter of rows rows of 100 parcels, read with the IN4 reader of app().ioFiles
// from a file written in folder; it is then the current project.
std::shared_ptr<mProj> syntheticQuarter(int rows, const QString& folder);

// The quarter's parcels as "<folder>/parcels.shp" and ".dbf": a polygon and a record per
// parcel, the record with the columns SC, NM, AD and AS of the parcel, and BC, SD, DS and
// DAS of the quarter. Returns the table's path.
QString writeShapefile(mProj& project, const QString& folder);

// The shapefile's files beside tablePath copied into folder, as "parcels" there, where
// nothing was written yet. Returns the copy's ".shp" path.
QString copyShapefile(const QString& tablePath, const QString& folder);
