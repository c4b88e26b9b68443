#pragma once

#include <QString>
#include <functional>
#include <vector>

class QObject;
class QTreeWidget;
class QWidget;
class mProj;

// Where the start procedure and the main window reach subsystems that are built elsewhere.
// Each subsystem sets its hook when it is created; an unset hook is a step that is skipped.
struct ShellHooks {
    // Start procedure, in its order.
    std::function<void()> createApplicationObjects;  // readers and writers, open projects, plan canvas
    std::function<bool()> initLibraries;
    std::function<bool()> checkPathBase;               // whether the base file is usable
    std::function<void(const QString&)> openCommandLine;  // the file named on the command line
    std::function<void()> loadDictionaries;
    std::function<void()> createTransformer;

    // Main window.
    std::function<void(QObject* mainWindow)> mainWindowLoaded;  // bind the tree, the file list, the editors
    // Adds a binding that runs after those chained before it.
    void chainMainWindowLoaded(std::function<void(QObject* mainWindow)> bind)
    {
        mainWindowLoaded = [previous = std::move(mainWindowLoaded), bind = std::move(bind)](QObject* mainWindow) {
            if (previous) previous(mainWindow);
            bind(mainWindow);
        };
    }
    std::function<void(int index)> viewTools;        // 0 links mode, 1 data-input mode
    std::function<void(int index)> viewToolsAdd;     // 0 plan window, 5 metric editor
    std::function<void(int index)> viewArrangeBy;    // 0 by documents
    std::function<int()> quarterEditorHeight;        // twips
    // Asks about every modified project; sets flagExitCancel when the user cancels.
    std::function<void()> saveAll;
    std::function<void()> releaseCurrentProject;
    // Windows other than the main window's own controls that follow the busy state.
    std::vector<std::function<void(bool busy)>> busyWindows;

    // The views that follow the current project. The callers test the visibility flags
    // (flagSemVisible, flagPolyVisible, ...) before calling.
    std::function<void()> writeBackEditor;             // the attribute pane's pending edits into their object
    std::function<void()> refreshTree;                 // the object tree in its arrangement
    std::function<void(const QString& nodeKey)> clickTreeNode;  // select and handle a node; "" the first
    std::function<void()> clearEditors;                // all six attribute editors
    std::function<void()> refreshParcelNavigator;
    std::function<void()> refreshOwnerNavigator;
    std::function<void()> redrawPlan;
    std::function<void()> zoomPlanAll;
    std::function<void()> clearMetricEditor;
    std::function<void()> checkIn4BeforeSave;          // the IN4 check run; its findings do not stop a save
    std::function<void(bool waiting)> waitPointer;     // the hourglass on the main window
    std::function<void()> recentFilesChanged;          // the File menu's list follows app().recentFiles
    // A project left the list of open projects (closed alone or with all the others): what
    // was kept of it elsewhere goes with it.
    std::vector<std::function<void(const mProj& project)>> projectClosed;

    // The outputs the report manager's "Формировать" starts; while one is unset, its tab
    // stores the settings and the dialog stays open.
    // The state act of the object selected in the tree, in the CAD attached just before.
    std::function<void()> makeGAkt;
    // Attaches the workbook that stands for the running Excel and writes the coordinate
    // catalogue from numStrokExcel on; false when no Excel answered (the user has been told
    // "Excel не найден").
    std::function<bool()> makeKatalog;
    // Batch card printing ("Печать карточек"): fills and prints the parcel card of each
    // document position (from 1) in turn, pages 1 to 2 as one job when two-sided; stops with
    // its own message at a position it cannot fill. Set by the card commands.
    std::function<void(const std::vector<int>& positions, bool twoSided)> cardAutomat;
    // The owner navigator's "Загрузить из Excel" and "Выгрузить в Excel": the owner list in
    // the old layout of the exchange table, read into new owners and written from the
    // documents. Set by the Excel commands; unset, the buttons do nothing.
    std::function<void()> readOwnersFromExcel;
    std::function<void()> writeOwnersToExcel;
    // Base of exchange files.
    std::function<void()> showBaseManager;             // the base manager window shown and its list refilled

    // The chooser of the documentation editor's document list ("Список Документов"):
    // shown over the editor without waiting, the codes of the list's rows checked; its
    // "OK" puts the checked entries in place of the rows (code, title; tag and key in the
    // item data), "Отмена" leaves them. Unset, the list's "add" does nothing.
    std::function<void(QTreeWidget& documentList, QWidget* owner)> chooseDocuments;
};
