#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "platform/text/Cp1251.h"
#include "platform/ui/CodeListSink.h"
#include "support/FreshApp.h"

// A program folder of its own with dictionary files written by the test: CSV files in
// Windows-1251 below "Base", XML files below "Base/xml".
class DictionaryFolder : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        QDir(folder.path()).mkpath(QStringLiteral("Base/xml"));
        app().programFolder = folder.path();
    }

    // The lines joined with CR LF, a line end after the last one too.
    void csv(const QString& name, const QStringList& lines) { csvBytes(name, Cp1251::encode(lines.join("\r\n") + "\r\n")); }
    void csvBytes(const QString& name, const QByteArray& bytes) { write(QStringLiteral("Base/") + name, bytes); }
    void xml(const QString& name, const QString& text) { write(QStringLiteral("Base/xml/") + name, text.toUtf8()); }

    void write(const QString& relative, const QByteArray& bytes)
    {
        QFile file(QDir(folder.path()).filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

// A list that records what the loader adds.
class RecordingList : public CodeListSink {
public:
    void AddItem(const QString& shown, const QString& code) override { items.emplace_back(shown, code); }
    QStringList shown() const
    {
        QStringList texts;
        for (const auto& item : items) texts << item.first;
        return texts;
    }
    QStringList codes() const
    {
        QStringList texts;
        for (const auto& item : items) texts << item.second;
        return texts;
    }
    std::vector<std::pair<QString, QString>> items;
};
