#pragma once

#include <QString>
#include <memory>

class Workbook;
class Worksheet;

// Stands in for the running Excel that the table and catalogue commands attach to: the
// workbook the user names for the command, read afresh from its file (so edits saved by
// another program are seen), with its active sheet. A command that changed the workbook
// saves it and shows it with the desktop's default application.
class ExcelApp {
public:
    // Read: an existing workbook. Write: an existing workbook, or a new one with one empty
    // sheet "Лист1" for a name that does not exist yet.
    enum class Access { Read, Write };

    struct Attached {
        std::shared_ptr<ExcelApp> app;  // null when not attached
        bool cancelled = false;         // the user cancelled the file dialog or the reading
    };

    // Asks for the workbook ("Книга Excel (*.xlsx)", the last one proposed) and reads it;
    // the wait window shows how far the reading got and Esc in it stops the reading. A file
    // that cannot be read is reported to the user, with its reason.
    static Attached attach(Access access);

    struct AttachedSheet {
        std::shared_ptr<ExcelApp> app;  // null when not attached
        Worksheet* sheet = nullptr;     // its active sheet
    };
    // As attach, with the workbook's active sheet. Nothing when there is none: the user
    // cancelled the choice or the reading (nothing is shown), or the active sheet is no worksheet ("Excel не найден"
    // is shown), or the file cannot be read (its reason has been shown).
    static AttachedSheet attachSheet(Access access);

    const QString& path() const { return m_path; }
    Workbook& workbook() const { return *m_workbook; }
    // The active sheet; null when it is not a worksheet (a chart sheet).
    Worksheet* activeSheet() const;

    // Saves into the file and shows it. While another program holds the file open (its
    // lock file stands beside it) nothing is written; that, or a failed save, is reported
    // to the user and gives false.
    bool saveAndShow();

    // The lock file beside the workbook that shows another program has it open (Excel's
    // "~$name", LibreOffice's ".~lock.name#"); empty when there is none.
    static QString lockFile(const QString& path);

    ~ExcelApp();

private:
    ExcelApp(QString path, std::unique_ptr<Workbook> workbook);

    QString m_path;
    std::unique_ptr<Workbook> m_workbook;
};
