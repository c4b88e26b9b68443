/*
 * Records every prompt in m_shown before taking its reply, so a failure message can quote the
 * prompt just shown. Replies come from one queue in order; each question checks the reply's type
 * and falls back to Cancel, No, false or nothing when it does not match.
 */
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const Shown& s : m_shown) result << s.text;
    return result;
}

QStringList ScriptedPrompts::lines() const
{
    QStringList result;
    // A text with line breaks gives one entry per line: "a\nb" followed by "c" gives three lines.
    for (const Shown& s : m_shown) result << s.text.split(u'\n');
    return result;
}

ScriptedPrompts::Reply ScriptedPrompts::next(const char* what)
{
    if (m_replies.empty()) {
        ADD_FAILURE() << "unscripted prompt: " << what << " — "
                      << (m_shown.empty() ? std::string() : m_shown.back().text.toStdString());
        // A default Reply has type Cancel, so callers see a cancelled answer.
        return {};
    }
    Reply reply = m_replies.front();
    m_replies.pop_front();
    return reply;
}

void ScriptedPrompts::message(const QString& text, const QString& title, Icon icon)
{
    m_shown.push_back({Kind::Message, title, text, {}, icon});
}

Prompts::Answer ScriptedPrompts::askYesNoCancel(const QString& text, const QString& title)
{
    m_shown.push_back({Kind::YesNoCancel, title, text, {}});
    Reply r = next("Yes/No/Cancel");
    if (r.type == Reply::Type::Answer) return r.answer;
    ADD_FAILURE() << "expected an answer for: " << text.toStdString();
    return Answer::Cancel;
}

Prompts::Answer ScriptedPrompts::askYesNo(const QString& text, const QString& title)
{
    m_shown.push_back({Kind::YesNo, title, text, {}});
    Reply r = next("Yes/No");
    if (r.type == Reply::Type::Answer) return r.answer;
    ADD_FAILURE() << "expected an answer for: " << text.toStdString();
    return Answer::No;
}

Prompts::Answer ScriptedPrompts::askYesNoDefaultNo(const QString& text, const QString& title)
{
    const Answer answer = askYesNo(text, title);
    // Set after askYesNo has pushed its entry, so back() is this question; the recorded kind stays
    // YesNo.
    m_shown.back().preset = Answer::No;
    return answer;
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title, const QString&)
{
    m_shown.push_back({Kind::Input, title, prompt, {}});
    Reply r = next("input");
    // An Answer or File reply here is taken from the queue but gives nothing, without a failure.
    if (r.type == Reply::Type::Text) return r.text;
    return std::nullopt;
}

std::optional<Prompts::FileChoice> ScriptedPrompts::chooseFile(const FileRequest& request)
{
    // The filter stands as the entry's text and the whole request is kept, so tests can check
    // both.
    m_shown.push_back({Kind::File, request.title, request.filter, request});
    Reply r = next("file dialog");
    if (r.type == Reply::Type::File) return r.file;
    return std::nullopt;
}

std::optional<QString> ScriptedPrompts::chooseFolder(const QString& title, const QString&)
{
    m_shown.push_back({Kind::Folder, title, QString(), {}});
    Reply r = next("folder browser");
    if (r.type == Reply::Type::Text) return r.text;
    return std::nullopt;
}

bool ScriptedPrompts::askOkCancel(const QString& text, const QString& title)
{
    m_shown.push_back({Kind::OkCancel, title, text, {}});
    Reply r = next("OK/Cancel question");
    // Only an Answer reply of Yes counts as OK; No, Cancel or any other reply type gives false.
    return r.type == Reply::Type::Answer && r.answer == Answer::Yes;
}

void ScriptedPrompts::showDocument(const QString& path)
{
    m_shown.push_back({Kind::ShowDocument, QString(), path, {}});
}

QStringList ScriptedPrompts::shownDocuments() const
{
    return textsOf(Kind::ShowDocument);
}

QStringList ScriptedPrompts::textsOf(Kind kind) const
{
    QStringList texts;
    for (const Shown& s : m_shown)
        if (s.kind == kind) texts << s.text;
    return texts;
}
