#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "model/mProj.h"
#include "shell/FileCommands.h"
#include "support/FreshApp.h"

// A fresh application with the readers and writers, an empty list of open projects, a
// folder of copied fixture files (the last folder of the dialogs) and the view hooks
// recording what they were asked to do.
class FileCommandsFixture : public FreshApp {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies tests/data/in4/<fixture> into the folder under the name (the fixture's own
    // name when empty); the copy's path.
    QString copy(const QString& fixture, const QString& name = QString());
    QString path(const QString& name) const { return folder.filePath(name); }

    // File > Open with the dialog answered by the path; the current project afterwards.
    std::shared_ptr<mProj> open(const QString& path);
    // The projects of the list in order.
    std::vector<std::shared_ptr<mProj>> projects() const;
    QStringList fileNames() const;
    QString lastText() const { return prompts.shown().empty() ? QString() : prompts.shown().back().text; }
    // The texts shown but the XML save's word that the file will not pass the schema, which
    // every project of an IN4 file's values draws (IN4 has no place for much the schema
    // asks): each message without that line, those left empty dropped.
    QStringList toldBesideSchemaVerdict() const;
    // The texts of the Yes/No questions shown, in order.
    QStringList yesNoQuestions() const
    {
        QStringList asked;
        for (const auto& shown : prompts.shown())
            if (shown.kind == ScriptedPrompts::Kind::YesNo) asked << shown.text;
        return asked;
    }

    FileCommands commands;
    QTemporaryDir folder;
    // The view hooks called, in order: "tree", "clear editors", "zoom", "node <key>", ...
    QStringList views;
};
