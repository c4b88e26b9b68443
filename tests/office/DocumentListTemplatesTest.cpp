/*
 * Tests the store of named code sets kept in one XML file, and the reader of the document list
 * dictionary. Each test writes raw bytes with writeFile, acts through templates(), and checks the
 * outcome three ways: through names and codesOf, through the file's bytes, and through xmllint
 * against the format's schema. templates() builds a new DocumentListTemplates on each call, so
 * what a check sees after a save has to come from the file. names and codesOf give std::nullopt
 * when the file cannot be read, but an empty list when it holds no sets. save and remove then
 * report NotLoaded and leave the file untouched.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "office/DocumentListDictionary.h"
#include "office/DocumentListTemplates.h"
#include "platform/io/AtomicFile.h"
#include "support/ExternalReader.h"
#include "support/FreshApp.h"
#include "support/FullFilesystem.h"

namespace {

using Write = DocumentListTemplates::Write;

// Two sets named "Межа" around one named "Поділ": a name may stand twice.
const QByteArray kThreeSets =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<template>"
    "<templ><name>Межа</name><Kod>001</Kod><Kod>014</Kod></templ>"
    "<templ><name>Поділ</name><Kod>002</Kod></templ>"
    "<templ><name>Межа</name><Kod>022</Kod></templ>"
    "</template>";

// Fixture on FreshApp, whose userFolder holds the one file these tests work on.
class DocumentListTemplatesTest : public FreshApp {
protected:
    // Nothing creates this file until writeFile or a save does; the second test relies on it being
    // absent at first.
    QString file() const { return userFolder.filePath("DocumentListTmp.xml"); }
    // A new object per call, so no check can lean on state that an earlier object kept.
    DocumentListTemplates templates() const { return DocumentListTemplates(file()); }
    void writeFile(const QByteArray& bytes)
    {
        QFile out(file());
        // A failed ASSERT in a void helper returns only from the helper, and the calling test goes
        // on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile in(file());
        // Gives an empty array when the file is missing or cannot be opened, so the comparison
        // fails instead of the helper erroring.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // The file as xmllint reads it against the format's schema.
    void expectValid() const
    {
        // The schema path joins the SARTOL_TEST_DATA string literal with the relative path when
        // the code is compiled.
        const ExternalReader::Run lint = ExternalReader::xmllint(
            {"--noout", "--schema", QStringLiteral(SARTOL_TEST_DATA "/office/DocumentListTmp.xsd"), file()});
        // On failure the linter's error text is printed next to the result.
        EXPECT_TRUE(lint.ok()) << lint.errors.toStdString();
    }
};

TEST_F(DocumentListTemplatesTest, TheUserStartsFromTheShippedEmptyRoot)
{
    const DocumentListTemplates shipped(DocumentListTemplates::userFile());
    // userFile() lies under the fixture's userFolder, so the test never touches a real user's
    // file.
    EXPECT_TRUE(shipped.path().startsWith(userFolder.path()));
    // An empty list, not nullopt: the shipped root is readable and simply holds no sets.
    EXPECT_EQ(shipped.names(), QStringList());
    EXPECT_EQ(shipped.save(QStringLiteral("Межа"), {"001"}).result, Write::Result::Written);
    EXPECT_EQ(DocumentListTemplates(DocumentListTemplates::userFile()).names(), QStringList{"Межа"});
}

// Without a readable file nothing is listed or recalled, and nothing is ever written.
TEST_F(DocumentListTemplatesTest, AFileThatCannotBeReadIsNeverWritten)
{
    // The file does not exist yet, so both readers give nullopt rather than an empty list.
    EXPECT_EQ(templates().names(), std::nullopt);
    EXPECT_EQ(templates().codesOf(QStringLiteral("Межа")), std::nullopt);
    // Writing onto a file that could not be read reports NotLoaded instead of creating the file,
    // as the next check confirms.
    EXPECT_EQ(templates().save(QStringLiteral("Межа"), {"001"}).result, Write::Result::NotLoaded);
    EXPECT_EQ(templates().remove(QStringLiteral("Межа")).result, Write::Result::NotLoaded);
    EXPECT_FALSE(QFile::exists(file()));

    // The template and templ elements are never closed, so the XML does not parse.
    writeFile("<template><templ><name>Межа</name>");
    EXPECT_EQ(templates().names(), std::nullopt);
    EXPECT_EQ(templates().save(QStringLiteral("Межа"), {"001"}).result, Write::Result::NotLoaded);
    // The bytes are exactly those written, so the refused save left the broken file as it was.
    EXPECT_EQ(bytes(), QByteArray("<template><templ><name>Межа</name>"));
}

// The user's own file that cannot be read is set aside under the date and the user told
// once which file and why; the shipped empty root takes its place and takes sets again.
TEST_F(DocumentListTemplatesTest, TheUsersUnreadableFileIsSetAsideOnce)
{
    const QString user = DocumentListTemplates::userFile();
    {
        QFile out(user);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<template><templ><name>Межа</name>");
    }
    // Unlike the plain path in templates(), userFile() gets its unreadable content moved aside
    // when it is opened.
    const DocumentListTemplates fresh(DocumentListTemplates::userFile());
    EXPECT_EQ(fresh.path(), user);
    // After the move the object reads the shipped empty root, so it gives an empty list and not
    // nullopt.
    EXPECT_EQ(fresh.names(), QStringList());
    // The set-aside copy sits beside the user's file under a dated name ending in ".unreadable".
    QFile aside(user + ".2024-03-05.unreadable");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("<template><templ><name>Межа</name>"));
    EXPECT_EQ(fresh.save(QStringLiteral("Межа"), {"001"}).result, Write::Result::Written);
    EXPECT_EQ(DocumentListTemplates(DocumentListTemplates::userFile()).names(), QStringList{"Межа"});
    ASSERT_EQ(prompts.shown().size(), 1u);
    // toNativeSeparators makes the check hold where the message shows the path with backslashes.
    EXPECT_TRUE(prompts.shown().front().text.contains(QDir::toNativeSeparators(user))) << prompts.shown().front().text.toStdString();
}

TEST_F(DocumentListTemplatesTest, NamesAndCodesAreReadInFileOrder)
{
    writeFile(kThreeSets);
    EXPECT_EQ(templates().names(), (QStringList{"Межа", "Поділ", "Межа"}));
    // The codes of every set with the name are joined in file order: 001 and 014 from the first
    // set, then 022 from the third.
    EXPECT_EQ(templates().codesOf(QStringLiteral("Межа")), (QStringList{"001", "014", "022"}));
    // Names match case-sensitively: the lower-case name finds nothing and gives an empty list, not
    // nullopt.
    EXPECT_EQ(templates().codesOf(QStringLiteral("межа")), QStringList());
    // A set without children has no name; one with only its name has no codes.
    writeFile("<template><templ/><templ><name>Порожній</name></templ></template>");
    // The childless templ adds no entry to names; only the set that has a name element is listed.
    EXPECT_EQ(templates().names(), QStringList{"Порожній"});
    EXPECT_EQ(templates().codesOf(QString()), QStringList());
    EXPECT_EQ(templates().codesOf(QStringLiteral("Порожній")), QStringList());
}

// Storing under a name held twice rewrites both in their places; a new name goes last.
TEST_F(DocumentListTemplatesTest, StoringReplacesSetsOfTheNameInPlaceOrAppends)
{
    writeFile(kThreeSets);
    // Both sets named Межа are rewritten where they stand and Поділ stays between them.
    EXPECT_EQ(templates().save(QStringLiteral("Межа"), {"003", "010"}).result, Write::Result::Written);
    EXPECT_EQ(templates().names(), (QStringList{"Межа", "Поділ", "Межа"}));
    // Each of the two rewritten sets now holds 003 and 010, so four codes come back.
    EXPECT_EQ(templates().codesOf(QStringLiteral("Межа")), (QStringList{"003", "010", "003", "010"}));
    EXPECT_EQ(templates().codesOf(QStringLiteral("Поділ")), QStringList{"002"});

    // The ampersand and angle brackets must be escaped on writing; expectValid below checks that
    // the file still parses and fits the schema.
    EXPECT_EQ(templates().save(QStringLiteral("Оренда & <сервітут>"), {}).result, Write::Result::Written);
    // An empty name is stored and listed as "", unlike the childless templ above, which is
    // skipped.
    EXPECT_EQ(templates().save(QString(), {"073"}).result, Write::Result::Written);
    EXPECT_EQ(templates().names(), (QStringList{"Межа", "Поділ", "Межа", "Оренда & <сервітут>", ""}));
    EXPECT_EQ(templates().codesOf(QString()), QStringList{"073"});
    expectValid();
}

TEST_F(DocumentListTemplatesTest, RemovingTakesEverySetOfTheNameAndRewritesTheRest)
{
    writeFile(kThreeSets);
    // Removing a name that no set carries is still Written, and the sets come back as they were.
    EXPECT_EQ(templates().remove(QStringLiteral("Невідомий")).result, Write::Result::Written);
    EXPECT_EQ(templates().names(), (QStringList{"Межа", "Поділ", "Межа"}));
    EXPECT_EQ(templates().codesOf(QStringLiteral("Межа")), (QStringList{"001", "014", "022"}));
    expectValid();

    // Both sets named Межа go at once, leaving only Поділ.
    EXPECT_EQ(templates().remove(QStringLiteral("Межа")).result, Write::Result::Written);
    EXPECT_EQ(templates().names(), QStringList{"Поділ"});
    expectValid();
}

// On a full or read-only disk a write says why and leaves the old file byte for byte.
TEST_F(DocumentListTemplatesTest, AFailedWriteKeepsTheOldFile)
{
    // Runs once per refusal kind; SCOPED_TRACE tags each failure with the kind's number.
    for (const auto refusal : {FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        FullFilesystem disk;
        // Skips the test where the special filesystem cannot be mounted.
        SKIP_UNLESS_MOUNTED(disk);
        const QString target = disk.filePath(QStringLiteral("DocumentListTmp.xml"));
        // writeWhole returns an empty string on success.
        ASSERT_TRUE(AtomicFile::writeWhole(target, kThreeSets).isEmpty());
        const DocumentListTemplates onDisk(target);
        // Snapshot taken before the disk starts refusing, so changesSince can compare against it.
        const FullFilesystem::Files before = disk.files();
        disk.refuse(refusal);
        const Write written = onDisk.save(QStringLiteral("Нова"), {QString(2000, u'0')});
        EXPECT_EQ(written.result, Write::Result::Failed);
        EXPECT_FALSE(written.error.isEmpty());
        EXPECT_EQ(onDisk.remove(QStringLiteral("Межа")).result, Write::Result::Failed);
        // An empty difference: neither the save nor the remove left any trace on the disk.
        EXPECT_EQ(disk.changesSince(before), "");
    }
}

// The dictionary's rows: Key and Title found by the first item's children, wherever they
// stand; a repeated key gets no row key.
TEST_F(DocumentListTemplatesTest, DictionaryRowsFollowTheFirstItemsLayout)
{
    // The first item puts Title before Key, so the reader has to find both by element name, not by
    // position.
    writeFile("<XmlDictionary><Items>"
              "<XmlDictionaryItem><Title>Пояснювальна записка</Title><Key>001</Key></XmlDictionaryItem>"
              "<XmlDictionaryItem><Title>Технічне завдання</Title><Key>002</Key></XmlDictionaryItem>"
              "<XmlDictionaryItem><Title>Ще одна записка</Title><Key>001</Key></XmlDictionaryItem>"
              "</Items></XmlDictionary>");
    const std::vector<DocumentListDictionary::Entry> rows = DocumentListDictionary::entries(file());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].key, QStringLiteral("001"));
    EXPECT_EQ(rows[0].title, QStringLiteral("Пояснювальна записка"));
    // A row key is the key with "b" before it.
    EXPECT_EQ(rows[0].rowKey, QStringLiteral("b001"));
    EXPECT_EQ(rows[1].rowKey, QStringLiteral("b002"));
    EXPECT_EQ(rows[2].key, QStringLiteral("001"));
    // The third item repeats key 001, so it keeps its key and title but gets an empty row key.
    EXPECT_EQ(rows[2].rowKey, QString());
    // A missing file gives no rows rather than an error.
    EXPECT_TRUE(DocumentListDictionary::entries(userFolder.filePath("missing.xml")).empty());
}

}  // namespace
