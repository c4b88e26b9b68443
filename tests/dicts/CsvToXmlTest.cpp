/*
 * Tests for CsvToXmlConversion. It reads a semicolon-separated file named after a dictionary and
 * appends the file's rows as items to the XML dictionary at targetPath, then saves it through
 * SavingXML, whose post-processor runs a first and a second pass. The fixture installs a
 * RecordingPostProcess so each test can read off which files were saved. SetUp writes a
 * Raions2.csv whose blank fourth line ends the rows.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DictionaryFolder.h"
#include "app/CommandTable.h"
#include "editors/CsvToXmlConversion.h"
#include "editors/gui/frmCSVToXML.h"
#include "formats/mIOfile.h"
#include "formats/xml/SavingXML.h"
#include "formats/xml/clsXmlPostProcess.h"
#include "platform/xml/XmlDictionaryFile.h"
#include "platform/xml/XmlOps.h"
#include "support/ExternalReader.h"

namespace {

// An empty dictionary used as a starting target. Tests compare a file's bytes against it to show
// the file was left untouched.
const QString kEmptyDictionary =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XmlDictionary>\n\t<Items />\n</XmlDictionary>\n");

class RecordingPostProcess : public clsXmlPostProcess {
public:
    explicit RecordingPostProcess(QStringList& calls) : m_calls(calls) {}
    // Logs each pass with its path and returns 0, so a test can tell whether a save happened and
    // on which file.
    qint32 firstPass(const QString& path) override
    {
        m_calls << "first " + path;
        return 0;
    }
    qint32 secondPass(const QString& path) override
    {
        m_calls << "second " + path;
        return 0;
    }

private:
    // A reference to the fixture's passes list; the fixture member outlives every processor made
    // in a test.
    QStringList& m_calls;
};

class CsvToXmlTest : public DictionaryFolder {
protected:
    void SetUp() override
    {
        DictionaryFolder::SetUp();
        app().ioFiles = std::make_unique<mIOfile>();
        // Each save calls this factory and gets a new processor that logs into passes.
        app().ioFiles->SavingXML().makePostProcessor = [this] { return std::make_unique<RecordingPostProcess>(passes); };
        QDir(app().userDataFolder()).mkpath("Template");
        // A header row, then the rows. The blanks around " Барський " are trimmed on import, and
        // the empty line stops reading, so Вінницький never arrives.
        csv("Raions2.csv", {"Name;TER_CODE_Koatu", " Барський ;05202", "Бершадський;05204", "", "Вінницький;05206"});
    }

    QString target(const QString& name = "Raions2") const { return CsvToXmlConversion::targetPath(name); }
    void writeTarget(const QString& text, const QString& name = "Raions2") const
    {
        QFile file(target(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QByteArray targetBytes(const QString& name = "Raions2") const
    {
        QFile file(target(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    std::vector<std::pair<QString, QString>> items() const
    {
        XmlDictionaryFile file;
        EXPECT_TRUE(file.load(target()));
        std::vector<std::pair<QString, QString>> read;
        // The first two children of each item are read as its key and its title.
        for (const XmlElem item : file.items())
            read.emplace_back(XmlDictionaryFile::childText(item, 0), XmlDictionaryFile::childText(item, 1));
        return read;
    }

    QStringList passes;
    CsvToXmlConversion conversion;
};

TEST_F(CsvToXmlTest, EachRunAppendsTheRowsKeyBeforeTitle)
{
    writeTarget(kEmptyDictionary);
    // Two runs append rather than replace, so the two rows appear twice. The TER_CODE_Koatu column
    // becomes the key, and the key is the first child of each item. Each run saves once, giving a
    // first and a second pass on the target, and the resulting file must pass xmllint.
    conversion.Convert("Raions2");
    conversion.Convert("Raions2");
    using Item = std::pair<QString, QString>;
    const std::vector<Item> once = {{"05202", "Барський"}, {"05204", "Бершадський"}};
    std::vector<Item> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(items(), twice) << "the blank line ends the rows";
    XmlDictionaryFile file;
    ASSERT_TRUE(file.load(target()));
    EXPECT_EQ(XmlOps::name(file.items().front().first_child()), "Key");
    EXPECT_EQ(passes, QStringList({"first " + target(), "second " + target(), "first " + target(), "second " + target()}));
    const ExternalReader::Run lint = ExternalReader::xmllint({"--noout", target()});
    EXPECT_TRUE(lint.ok()) << lint.errors.toStdString();
}

TEST_F(CsvToXmlTest, NothingIsWrittenWithoutASourceOrAReadableTarget)
{
    // Nothing is written and no pass runs in three cases: a target with no source, a source with
    // no target, and a target that does not parse.
    writeTarget(kEmptyDictionary, "Absent");
    conversion.Convert("Absent");
    EXPECT_EQ(targetBytes("Absent"), kEmptyDictionary.toUtf8()) << "no source";

    conversion.Convert("Raions2");
    EXPECT_EQ(targetBytes(), "<missing>") << "no target";

    writeTarget("<XmlDictionary><Items>");
    conversion.Convert("Raions2");
    EXPECT_EQ(targetBytes(), "<XmlDictionary><Items>") << "a broken target";
    EXPECT_TRUE(passes.isEmpty());
}

TEST_F(CsvToXmlTest, OnlyABareNameIsConverted)
{
    // A file beside the user's Template folder that a path in the name would reach.
    csv("Outside.csv", {"Name;TER_CODE_Koatu", "Барський;05202"});
    QFile outside(QDir(app().userDataFolder()).filePath("Outside.xml"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(kEmptyDictionary.toUtf8());
    outside.close();
    // Names with either kind of path separator, an empty name, and a parent-folder name are all
    // refused before any pass runs. Outside.xml therefore keeps its bytes.
    for (const char* name : {"../Outside", "..\\Outside", "sub/Raions2", "", ".."}) {
        conversion.Convert(name);
        EXPECT_TRUE(passes.isEmpty()) << name;
    }
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), kEmptyDictionary.toUtf8());
}

TEST_F(CsvToXmlTest, OddTargetsAndHeaders)
{
    // A target that parses but has no XmlDictionary/Items is still saved and post-processed, yet
    // it gets no item.
    writeTarget("<Other><Items/></Other>");
    conversion.Convert("Raions2");
    EXPECT_TRUE(items().empty()) << "a target without XmlDictionary/Items gets no item";
    EXPECT_EQ(passes.size(), 2) << "but is saved and post-processed";

    csv("Raions2.csv", {"Name;Code", "Барський;05202"});
    writeTarget(kEmptyDictionary);
    conversion.Convert("Raions2");
    EXPECT_EQ(items(), (std::vector<std::pair<QString, QString>>{{"Барський", "Барський"}}))
        << "a header without TER_CODE_Koatu takes the first column as the key";
}

TEST_F(CsvToXmlTest, TheWindowConvertsTheTypedNameAndTheHiddenItemOpensIt)
{
    // mnuconvert is a hidden menu item. showTheOne returns the same window when called again.
    // Clicking Command1 converts the name typed into txtNameSpr, which starts as Text1, and adds
    // the two rows.
    const CommandTable::MenuItem* item = CommandTable::item("mnuconvert");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isHidden());
    EXPECT_EQ(item->handler(), "mnuconvert");

    writeTarget(kEmptyDictionary);
    frmCSVToXML* form = frmCSVToXML::showTheOne();
    EXPECT_EQ(frmCSVToXML::showTheOne(), form);
    EXPECT_EQ(form->windowTitle(), "CSVToXML");
    EXPECT_EQ(form->txtNameSpr->text(), "Text1");
    form->txtNameSpr->setText("Raions2");
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    EXPECT_EQ(items().size(), 2u);
    form->close();
}

}  // namespace
