#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Every message box, question, input box, file dialog and folder browser goes through
// this seam, so every command can run headless under a scripted implementation.
class Prompts {
public:
    enum class Icon { Information, Warning, Critical, Question };
    enum class Answer { Yes, No, Cancel };

    struct FileRequest {
        bool save = false;
        QString title;
        // Filter in the "Caption|*.ext;*.ext2|Caption2|*.x" form the file commands use.
        QString filter;
        int filterIndex = 1;  // 1-based, as the file commands count
        QString initialFolder;
        QString proposedName;
        bool multiSelect = false;
        // A save dialog asks before an existing file is chosen; off where choosing an
        // existing file means adding to it, or where the caller asks its own question.
        bool confirmOverwrite = true;
    };
    struct FileChoice {
        QStringList paths;    // one path unless multiSelect
        int filterIndex = 1;  // the filter the user left selected
    };

    virtual ~Prompts() = default;

    virtual void message(const QString& text, const QString& title, Icon icon = Icon::Information) = 0;
    virtual Answer askYesNoCancel(const QString& text, const QString& title) = 0;
    // Yes or No only, Yes the button a key press gives.
    virtual Answer askYesNo(const QString& text, const QString& title) = 0;
    // Yes or No only, No the button a key press gives: for a question whose Yes loses
    // data. A seam with no buttons to preset answers it as askYesNo.
    virtual Answer askYesNoDefaultNo(const QString& text, const QString& title) { return askYesNo(text, title); }
    // Empty when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    virtual std::optional<FileChoice> chooseFile(const FileRequest& request) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) = 0;
    // OK or Cancel only; true for OK.
    virtual bool askOkCancel(const QString& text, const QString& title) = 0;
    // A file the program wrote for another program (a workbook, a document, a drawing) is
    // shown with the desktop's default application once it is saved.
    virtual void showDocument(const QString& path) = 0;

    // A message about one object, which a command may have to give about many. While a
    // Gathering of these prompts lives, the text is held with the objects it concerns and
    // shown once, the objects listed under it, when the outermost Gathering ends; without
    // one it is shown at once, the object under it.
    void tellAbout(const QString& text, const QString& object, const QString& title, Icon icon = Icon::Information);

    // The span of one command, for tellAbout.
    class Gathering {
    public:
        explicit Gathering(Prompts& prompts);
        ~Gathering();
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;

    private:
        Prompts& m_prompts;
    };

private:
    struct Held {
        QString text;
        QString title;
        Icon icon;
        QStringList objects;
    };
    void showHeld();

    std::vector<Held> m_held;
    int m_gatherings = 0;
};
