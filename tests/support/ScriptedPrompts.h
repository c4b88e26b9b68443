#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/ui/Prompts.h"

// Answers prompts from a script and records every prompt shown, so commands run headless.
// A prompt with no scripted answer fails the test and gets Cancel (or nothing).
class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Message, YesNoCancel, YesNo, Input, File, Folder, OkCancel, ShowDocument };
    struct Shown {
        Kind kind;
        QString title;
        QString text;
        FileRequest file;  // for file prompts
        Icon icon = Icon::Information;  // for messages
        Answer preset = Answer::Yes;    // for questions: the button a key press gives
    };
    // Scripted answers, taken in order by the prompts that need one.
    struct Reply {
        enum class Type { Answer, Text, File, Cancel } type = Type::Cancel;
        Answer answer = Answer::Cancel;
        QString text;
        FileChoice file;
    };

    void answer(Answer a) { m_replies.push_back({Reply::Type::Answer, a, {}, {}}); }
    void answerText(const QString& text) { m_replies.push_back({Reply::Type::Text, Answer::Cancel, text, {}}); }
    void answerFile(const QString& path, int filterIndex = 1) { answerFiles({path}, filterIndex); }
    void answerFiles(const QStringList& paths, int filterIndex = 1)
    {
        m_replies.push_back({Reply::Type::File, Answer::Cancel, {}, FileChoice{paths, filterIndex}});
    }
    void answerCancel() { m_replies.push_back({}); }

    const std::vector<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    // Every line of every text shown, in order.
    QStringList lines() const;
    bool allAnswersUsed() const { return m_replies.empty(); }
    void clear() { m_shown.clear(); m_replies.clear(); }

    void message(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    Answer askYesNo(const QString& text, const QString& title) override;
    // Recorded as a Yes/No question whose preset answer is No.
    Answer askYesNoDefaultNo(const QString& text, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<FileChoice> chooseFile(const FileRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) override;
    // Takes a scripted Yes (OK) or No/Cancel answer.
    bool askOkCancel(const QString& text, const QString& title) override;
    // Recorded with the path as its text; needs no answer.
    void showDocument(const QString& path) override;
    QStringList shownDocuments() const;
    // The texts of the prompts of that kind shown, in order.
    QStringList textsOf(Kind kind) const;

private:
    Reply next(const char* what);
    std::deque<Reply> m_replies;
    std::vector<Shown> m_shown;
};
