#pragma once

#include "platform/ui/Prompts.h"

// Counts the messages of the work measured instead of showing them; asks nothing, and a
// file dialog gives the file chosen, when one is.
class CountingPrompts : public Prompts {
public:
    int messages = 0;
    QString chosenFile;
    void message(const QString&, const QString&, Icon) override { ++messages; }
    Answer askYesNoCancel(const QString&, const QString&) override { return Answer::Cancel; }
    Answer askYesNo(const QString&, const QString&) override { return Answer::No; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileChoice> chooseFile(const FileRequest&) override
    {
        if (chosenFile.isEmpty()) return std::nullopt;
        return FileChoice{{chosenFile}, 1};
    }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    bool askOkCancel(const QString&, const QString&) override { return false; }
    void showDocument(const QString&) override {}
};
