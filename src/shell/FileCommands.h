#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "formats/in4/SavingIn4.h"

class mProj;

// The commands of the File menu and of the file navigator's toolbar: new, open, open a
// folder, add, the recent files, save, save as, close, save all, all files to XML, join
// all and split (the program ends by the main window's close, which runs the save-all
// pass). They work on app().colProjs and app().curProj, ask through app().prompts(), read
// with the IN4 reader and write with the IN4 writer of app().ioFiles (split per document by
// In4Split), and reach the views through the shell hooks. No widget is needed.
class FileCommands {
public:
    void New();
    // A new empty project named after the default file in pathFolder, listed, current
    // and not modified; the views show it. The commands that build a project from
    // another format start with it.
    std::shared_ptr<mProj> makeNewProject();
    // Open with the dialog; the views follow whatever the outcome.
    void Open();
    // Opens a file as a new current project: the dialog when name is empty (where the user
    // may choose several files, each opened in turn; true when any was), else the file
    // named; a file that is not there is refused with "Этот файл не существует". A name
    // ending in "in4" (any case) is read as IN4, any other goes to the XML reader. On any
    // failure nothing is opened, the reader has reported it, and the project that was
    // current stays current. A file open already, by this name or another that leads to
    // it, is not read again: its project becomes current and the user is told.
    bool OpenIn4(const QString& name);
    // The file named on the command line.
    void OpenCommandLine(const QString& path);
    void OpenFileGroup();
    // The objects of an IN4 file added to the current project, which is then modified.
    void AddFileToProj();
    // Entry index of the recent-files list, 0 the newest. The entry keeps its place.
    void OpenRecent(int index);
    void Save();
    void SaveAs();
    // Closes the current project (asking to save it first); the memory it held goes back
    // to the system.
    void CloseCurrentProj();
    // Asks about every modified project in list order. Cancel, or a save that wrote
    // nothing, stops the pass and sets flagExitCancel; only the projects written are marked
    // as not modified: one declined keeps its changes, asked about again at the next close.
    void SaveAll();
    // Closes every open project after the save-all pass; a Cancel there, or a save that
    // wrote nothing, leaves every project open.
    void CloseAllProj();
    // Every open project written as the XML file of its name; only a project whose own
    // file that is counts as saved. The project current before is current again.
    void saveAllFromIn4Toxml();
    // A new project of every open IN4 file as stored, modified until it is saved.
    void UnionProj();
    // One IN4 file per document of the current project, in its folder (In4Split), each
    // then opened as a project of its own, the last one current; the current project keeps
    // its name and modified state. The documents that gave no file, and those whose
    // neighbours could not all be named, are told in one message at the end.
    void SplitProj();
    void releaseCurrentProject();

    // Puts the path on top of the recent-files list.
    static void AddFileHistory(const QString& path);
    // "новый.in4" and "Данные_Базы.in4" (anywhere in the name, case-sensitive): such a
    // file is always saved through Save As.
    static bool isDefaultName(const QString& fullFilename);

private:
    enum class SaveAnswer { Saved, Discarded, Cancelled };

    void closeCurrentProject();

    std::shared_ptr<mProj> readExchangeFile(const QString& path);
    // Reads the file as a new project, listed and current; on failure the project that was
    // current stays current.
    bool openAsNewProject(const QString& path);
    // The files a split wrote, each opened as a project of its own, with the wait window.
    void openSplitFiles(const QStringList& files);
    void showOpenedProject();
    std::optional<QStringList> chooseFilesToOpen();
    bool openEach(const QStringList& paths);
    // Save (or Save As) of the current project, the IN4 check run first when checked and
    // the settings ask for it; true when the file was written.
    bool saveCurrentProject(bool asNewFile, bool checked);
    SaveAnswer askToSave(const mProj& project, bool checked);
    bool WriteIN4();
    bool WriteAsIN4();
    bool writeUnder(QString target);
    SavingIn4::Outcome write(QString& fullFilename);
    void takeWrittenName(const QString& fullFilename);
};
