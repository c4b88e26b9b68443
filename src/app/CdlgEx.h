#pragma once

#include <QString>

// The shared Open and Save file dialog. A caller sets the title, filter, initial folder and
// optionally the filter index and a proposed name, shows the dialog, tests CancelError and
// reads the chosen file. The properties keep their values from one dialog to the next.
class CdlgEx {
public:
    // Set before a dialog.
    QString DialogTitle;
    // Description and pattern pairs separated by "|": "Файлы IN4 (*.in4)|*.in4|...".
    QString Filter;
    // Counted from 1; after a dialog, the filter the user ended with.
    int FilterIndex = 1;
    // Empty means the program folder.
    QString InitDir;
    // Before: the proposed name (only the part after the last folder separator is shown).
    // After: the full path of the chosen file.
    QString FileName;

    // Read after a dialog.
    QString FileTitle;  // the chosen name without its folder
    QString FilePath;   // the chosen file's folder, ending with its separator
    bool FileExist = false;
    bool CancelError = false;

    // A dialog with nothing proposed: the title, the filter (its first one chosen) and the
    // folder it starts in.
    void prepare(const QString& title, const QString& filter, const QString& folder);

    // Who asks before an existing file is replaced: the dialog, or the caller, which then
    // asks its own question and the dialog none, so the user is asked once.
    enum class Overwrite { DialogAsks, CallerAsks };

    void ShowOpen();
    // As ShowOpen. A name typed with the ending of one of the filters keeps it, as typed,
    // and that filter becomes the chosen one (the ending says what the user wants written,
    // whatever the filter showed); any other name gets the chosen filter's extension.
    void ShowSave(Overwrite overwrite = Overwrite::DialogAsks);

    // The extension (".xml") of the pattern at the 1-based index among the "*." patterns.
    static QString filterExtension(const QString& filter, int index);
    // The 1-based filter whose patterns the name's ending matches (compared in lower case),
    // preferring the preferred one; 0 when none does.
    static int filterOfEnding(const QString& filter, const QString& name, int preferred);

private:
    void show(bool save, Overwrite overwrite);
    void settleExtension();
};
