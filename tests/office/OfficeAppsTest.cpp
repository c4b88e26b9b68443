/*
 * These tests cover how WordApp and WriterApp get a document. Each call to activeDocument or
 * currentDocument shows a file prompt, and the test scripts that prompt's answer beforehand with
 * answerFile or answerCancel. The app then opens the picked file, creates it, reports it, or gives
 * no document. The Word tests build a minimal package with ZipPackage. The Writer tests check that
 * a bare name becomes a new ".odt", that a saved table is there on reopening, and that a file
 * picked through a dangling symbolic link is written to the link's target.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "office/WordApp.h"
#include "office/WriterApp.h"
#include "platform/wordproc/ZipPackage.h"
#include "support/FreshApp.h"

namespace {

// The least package Word's format allows: the relationship to the main part, and the body.
bool writeSmallDocx(const QString& path)
{
    // Only two parts are stored: the package relationship pointing at word/document.xml, and a
    // body with one run holding fio_fam, the text the test later replaces.
    ZipPackage package;
    package.setData(QStringLiteral("_rels/.rels"),
                    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                    R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument")"
                    R"( Target="word/document.xml"/></Relationships>)");
    package.setData(QStringLiteral("word/document.xml"),
                    R"(<?xml version="1.0"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
                    R"(<w:body><w:p><w:r><w:t>fio_fam</w:t></w:r></w:p></w:body></w:document>)");
    // The save result is returned so the caller can stop the test with ASSERT_TRUE when the
    // package could not be written.
    return package.save(path);
}

using OfficeAppsTest = FreshApp;

TEST_F(OfficeAppsTest, WordDocumentIsTheFileThePickerGives)
{
    const QString path = userFolder.filePath(QStringLiteral("шаблон.docx"));
    ASSERT_TRUE(writeSmallDocx(path));
    prompts.answerFile(path);
    const auto document = WordApp::activeDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->fullName(), path);
    // The count is 1 because the body holds fio_fam exactly once, inside a single run.
    EXPECT_EQ(document->replaceAll(QStringLiteral("fio_fam"), QStringLiteral("Шевченко")), 1);

    prompts.answerCancel();  // no Word
    EXPECT_FALSE(WordApp::activeDocument());
    // The cancelled prompt is expected to propose the file picked on the earlier call, with a
    // filter in "description|pattern" form.
    EXPECT_EQ(prompts.shown().back().file.proposedName, path);
    EXPECT_EQ(prompts.shown().back().file.filter, QStringLiteral("Документ Word (*.docx)|*.docx"));
}

TEST_F(OfficeAppsTest, AnUnreadableDocumentIsReportedAndGivesNone)
{
    const QString path = userFolder.filePath(QStringLiteral("broken.docx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a package");
    file.close();
    prompts.answerFile(path);
    EXPECT_FALSE(WordApp::activeDocument());
    prompts.answerFile(path);
    EXPECT_FALSE(WriterApp::currentDocument());
    // There are four prompts: a picker and then a message for each app, so index 1 is Word's
    // message, which must name the unreadable path.
    ASSERT_EQ(prompts.shown().size(), 4u);
    EXPECT_TRUE(prompts.shown()[1].text.contains(path));
    EXPECT_EQ(prompts.shown()[1].kind, ScriptedPrompts::Kind::Message);
}

TEST_F(OfficeAppsTest, WriterDocumentIsAnExistingFileOrANewOne)
{
    // The name has no extension, so the created document's name gets ".odt" appended.
    const QString path = userFolder.filePath(QStringLiteral("звіт"));
    prompts.answerFile(path);
    auto created = WriterApp::currentDocument();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->fullName(), path + QStringLiteral(".odt"));
    EXPECT_EQ(created->tableCount(), 0);
    created->addTable(1, 1, QStringLiteral("numb0"));
    ASSERT_TRUE(created->saveAs(created->fullName()));
    // The picker for Writer is expected not to ask before overwriting, since the user may name a
    // file that does not exist yet.
    EXPECT_FALSE(prompts.shown().back().file.confirmOverwrite);

    prompts.answerFile(path + QStringLiteral(".odt"));
    const auto opened = WriterApp::currentDocument();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->tableCount(), 1);
    // The path of the opened document is also recorded in the app state.
    EXPECT_EQ(app().writerDocumentPath, path + QStringLiteral(".odt"));

    prompts.answerCancel();  // no Writer
    EXPECT_FALSE(WriterApp::currentDocument());
}

// A Writer document picked under a link that leads nowhere yet is the user's own: it is
// saved where the link leads, the link stays, and the next pick opens what was saved.
TEST_F(OfficeAppsTest, AWriterDocumentPickedUnderALinkIsSavedWhereItLeads)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("новий.odt"));
    const QString link = userFolder.filePath(QStringLiteral("новий.odt"));
    // QFile::link creates a link that points to a target that does not exist yet, so the link
    // leads nowhere.
    ASSERT_TRUE(QFile::link(target, link));
    prompts.answerFile(link);
    const auto created = WriterApp::currentDocument();
    ASSERT_TRUE(created);
    created->addTable(1, 1, QStringLiteral("numb0"));
    // On failure the document's last error is printed with the failed expectation.
    EXPECT_TRUE(created->saveAs(created->fullName())) << created->lastError().toStdString();

    // After the save the link must still be a link, and the target must now be a regular file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(target).isFile());
    prompts.answerFile(link);
    const auto reopened = WriterApp::currentDocument();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->tableCount(), 1);
}

}  // namespace
