#pragma once

#include <QString>
#include <QStringList>

#include "support/CountingPrompts.h"

// The dialogs of a window benchmark answered as a user answers them: the file named, yes
// to a question. The messages are counted and their texts kept, to be told when one came.
class WindowPrompts : public CountingPrompts {
public:
    QString file;
    QStringList said;

    void message(const QString& text, const QString& title, Icon icon) override
    {
        CountingPrompts::message(text, title, icon);
        said << title + QStringLiteral(": ") + text;
    }
    Answer askYesNo(const QString&, const QString&) override { return Answer::Yes; }
    std::optional<FileChoice> chooseFile(const FileRequest&) override { return FileChoice{{file}, 1}; }
};
