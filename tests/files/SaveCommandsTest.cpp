#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "FileCommandsFixture.h"
#include "app/cProjs.h"
#include "platform/text/Cp1251.h"
#include "support/ControlCharacters.h"
#include "support/FullFilesystem.h"
#include "support/OrdinaryUser.h"

namespace {

using Answer = Prompts::Answer;

class SaveCommandsTest : public FileCommandsFixture {
protected:
    QString overwriteQuestion(const QString& file) const
    {
        return QStringLiteral("Файл ") + file + QStringLiteral("\r\n уже существует, перезаписать?");
    }
    // The questions whether to replace a file, in order.
    QStringList overwriteQuestionsAsked() const
    {
        QStringList asked;
        for (const auto& shown : prompts.shown())
            if (shown.kind != ScriptedPrompts::Kind::Message && shown.text.contains(QStringLiteral("уже существует")))
                asked << shown.text;
        return asked;
    }
};

TEST_F(SaveCommandsTest, SaveWritesInPlaceKeepsTheOldFileAsBakAndListsTheFile)
{
    const QString file = copy("two_documents.in4", "Квартал.in4");
    const QByteArray original = bytesOf(file);
    const auto project = open(file);
    project->setIPrModify(true);
    app().flagModify = true;
    prompts.clear();

    commands.Save();

    EXPECT_TRUE(prompts.shown().empty()) << lastText().toStdString();
    EXPECT_EQ(bytesOf(path("Квартал.bak")), original);
    EXPECT_TRUE(Cp1251::decode(bytesOf(file)).contains(QStringLiteral("Файл создан программой <Сартол 1.2.3>")));
    EXPECT_FALSE(project->iPrModify());
    EXPECT_FALSE(app().flagModify);
    EXPECT_EQ(app().recentFiles.entries(), QStringList({file}));
}

TEST_F(SaveCommandsTest, ANewProjectIsSavedThroughSaveAsEvenWithSave)
{
    commands.New();
    const auto project = app().curProj;
    project->setIPrModify(true);
    prompts.answerFile(path("Перший"), 2);
    commands.Save();

    ASSERT_EQ(prompts.shown().size(), 1u);
    const auto& dialog = prompts.shown().front().file;
    EXPECT_EQ(dialog.title, QStringLiteral("Сохранить обменный файл"));
    EXPECT_EQ(dialog.filter, QStringLiteral("Обменные Файлы XML  (*.xml)|*.xml|Обменные файлы IN4 (*.in4)|*.in4"));
    EXPECT_EQ(dialog.proposedName, QStringLiteral("новый"));
    EXPECT_TRUE(QFileInfo::exists(path("Перший.in4")));
    EXPECT_EQ(project->iFullFileName(), path("Перший.in4"));
    EXPECT_EQ(project->iFileName, QStringLiteral("Перший.in4"));
    EXPECT_EQ(app().settings.FullFilename, path("Перший.in4"));
    EXPECT_FALSE(project->iPrModify());
    EXPECT_EQ(app().recentFiles.entries(), QStringList({path("Перший.in4")}));
}

TEST_F(SaveCommandsTest, DefaultNamesAreRecognisedOnlyAsWritten)
{
    EXPECT_TRUE(FileCommands::isDefaultName(QStringLiteral("/home/u/новый.in4")));
    EXPECT_TRUE(FileCommands::isDefaultName(QStringLiteral("/home/новый.in4/Квартал.in4")));
    EXPECT_TRUE(FileCommands::isDefaultName(QStringLiteral("Данные_Базы.in4")));
    EXPECT_FALSE(FileCommands::isDefaultName(QStringLiteral("/home/u/Новый.in4")));
}

TEST_F(SaveCommandsTest, SaveAsAnotherIn4NameAnsweringTheOverwriteQuestion)
{
    struct Case {
        const char* what;
        std::vector<Answer> answers;  // to the overwrite question of "Зайнятий.in4"
        bool cancelSecondDialog;
        const char* writtenName;      // "" when nothing is written
    };
    const Case cases[] = {
        {"Yes overwrites", {Answer::Yes}, false, "Зайнятий.in4"},
        {"No asks again", {Answer::No}, false, "Інший.in4"},
        {"No, then the dialog is cancelled", {Answer::No}, true, ""},
        {"Cancel writes nothing", {Answer::Cancel}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().colProjs->Clear();
        app().recentFiles.clear();
        const QString file = copy("two_documents.in4", "Квартал.in4");
        const QString taken = copy("co_owner.in4", "Зайнятий.in4");
        QFile::remove(path("Інший.in4"));
        const QByteArray takenBytes = bytesOf(taken);
        const auto project = open(file);
        project->setIPrModify(true);
        prompts.clear();

        prompts.answerFile(path("Зайнятий"), 2);
        for (Answer a : c.answers) prompts.answer(a);
        if (c.answers.front() == Answer::No) {
            if (c.cancelSecondDialog)
                prompts.answerCancel();
            else
                prompts.answerFile(path("Інший"), 2);
        }
        commands.SaveAs();

        EXPECT_TRUE(prompts.allAnswersUsed());
        // The question is the program's, once: the dialog itself is told not to ask.
        EXPECT_FALSE(prompts.shown().at(0).file.confirmOverwrite);
        EXPECT_EQ(overwriteQuestionsAsked(), QStringList{overwriteQuestion(taken)});
        EXPECT_EQ(prompts.shown().at(1).text, overwriteQuestion(taken));
        EXPECT_EQ(prompts.shown().at(1).title, QStringLiteral("Сартол"));
        if (c.answers.front() == Answer::No) {
            EXPECT_EQ(prompts.shown().at(2).file.proposedName, QStringLiteral("Зайнятий"));
        }
        const QString written = QString::fromUtf8(c.writtenName);
        if (written.isEmpty()) {
            EXPECT_EQ(project->iFullFileName(), file);
            EXPECT_TRUE(project->iPrModify());
            EXPECT_TRUE(app().recentFiles.entries().isEmpty());
            EXPECT_EQ(bytesOf(taken), takenBytes);
        } else {
            EXPECT_EQ(project->iFullFileName(), path(written));
            EXPECT_FALSE(project->iPrModify());
            EXPECT_EQ(app().recentFiles.entries(), QStringList({path(written)}));
            EXPECT_TRUE(Cp1251::decode(bytesOf(path(written))).contains(QStringLiteral("Сартол 1.2.3")));
        }
    }
}

// An ending typed in capitals is kept as typed, by Save As and by the Save after it: beside
// a file of the same name in small letters, the typed file is the one written, and asked
// about when it is there already.
TEST_F(SaveCommandsTest, AnEndingInCapitalsIsKeptAsTyped)
{
    const struct {
        const char* typed;
        const char* besideIt;
        bool xml;
    } cases[] = {{"ODD.XML", "ODD.xml", true}, {"Копія.IN4", "Копія.in4", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        app().colProjs->Clear();
        const QString typed = path(QString::fromUtf8(c.typed));
        const QString beside = copy("co_owner.in4", QString::fromUtf8(c.besideIt));
        const QByteArray besideBytes = bytesOf(beside);
        const auto project = open(copy("two_documents.in4", "Квартал.in4"));
        for (int round = 0; round < 2; ++round) {
            prompts.clear();
            prompts.answerFile(typed, c.xml ? 1 : 2);
            if (round == 1) prompts.answer(Answer::Yes);  // to replacing the file written before
            if (c.xml) prompts.answer(Answer::Yes);       // to writing the first of the two parcels
            commands.SaveAs();
            EXPECT_TRUE(prompts.allAnswersUsed());
            EXPECT_EQ(overwriteQuestionsAsked(), round == 1 ? QStringList{overwriteQuestion(typed)} : QStringList());
            EXPECT_EQ(project->iFullFileName(), typed);
            EXPECT_EQ(bytesOf(typed).startsWith("<?xml"), c.xml);
            EXPECT_EQ(bytesOf(beside), besideBytes);
        }
        project->setIPrModify(true);
        prompts.clear();
        if (c.xml) prompts.answer(Answer::Yes);
        commands.Save();
        EXPECT_EQ(project->iFullFileName(), typed);
        EXPECT_EQ(bytesOf(beside), besideBytes);
        QFile::remove(typed);
    }
}

// The ending typed decides the format whatever filter the dialog showed, and the next Save
// As shows the filter of that ending.
TEST_F(SaveCommandsTest, SaveAsWritesTheFormatOfTheTypedEnding)
{
    const struct {
        const char* typed;
        int filterShown;
        bool xml;
        int filterAfter;
    } cases[] = {{"typed4.xml", 2, true, 1}, {"typed1.in4", 1, false, 2}, {"typed2.Xml", 2, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        app().colProjs->Clear();
        const auto project = open(copy("two_documents.in4", "Квартал.in4"));
        prompts.clear();
        prompts.answerFile(path(typed), c.filterShown);
        if (c.xml) prompts.answer(Answer::Yes);  // to writing the first of the two parcels
        commands.SaveAs();
        const QString written = path(typed);
        EXPECT_EQ(project->iFullFileName(), written);
        EXPECT_EQ(bytesOf(written).startsWith("<?xml"), c.xml);
        EXPECT_FALSE(QFileInfo::exists(path(typed) + ".in4"));
        EXPECT_FALSE(QFileInfo::exists(path(typed) + ".xml"));
        EXPECT_EQ(app().dlgFiles.FilterIndex, c.filterAfter);
    }
}

TEST_F(SaveCommandsTest, SaveAsStartsInTheFilesFolderWithItsType)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("проект")));
    app().settings.pathFolder = QDir::homePath();
    const struct {
        const char* name;
        int filterIndex;
    } cases[] = {{"проект/Квартал.in4", 2}, {"проект/Квартал.xml", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto project = open(copy("two_documents.in4", "проект/Квартал.in4"));
        project->setIFullFileName(path(QString::fromUtf8(c.name)));
        app().settings.pathFolder = QDir::homePath();
        prompts.clear();
        prompts.answerCancel();
        commands.SaveAs();
        ASSERT_EQ(prompts.shown().size(), 1u);
        const auto& dialog = prompts.shown().front().file;
        EXPECT_EQ(dialog.initialFolder, path("проект") + u'/');
        EXPECT_EQ(dialog.filterIndex, c.filterIndex);
        EXPECT_EQ(dialog.proposedName, QStringLiteral("Квартал"));
    }
}

// The proposed name with the XML type chosen writes XML beside the IN4 file, never over it.
TEST_F(SaveCommandsTest, SaveAsXmlUnderTheProposedNameLeavesTheIn4File)
{
    const QString source = copy("two_documents.in4", "Квартал.in4");
    const QByteArray before = bytesOf(source);
    const auto project = open(source);
    prompts.clear();
    prompts.answerFile(path("Квартал"), 1);
    prompts.answer(Answer::Yes);  // to writing the first of the two parcels
    commands.SaveAs();
    EXPECT_TRUE(prompts.allAnswersUsed());
    EXPECT_TRUE(prompts.texts().filter(QStringLiteral("уже существует")).isEmpty());
    EXPECT_EQ(project->iFullFileName(), path("Квартал.xml"));
    EXPECT_EQ(bytesOf(source), before);
}

TEST_F(SaveCommandsTest, SaveAsXmlWritesTheExchangeFileWithTheIn4TextBesideIt)
{
    const auto project = open(copy("two_documents.in4", "Квартал.in4"));
    project->setIPrModify(true);
    prompts.clear();
    prompts.answerFile(path("Квартал.xml"), 1);
    prompts.answer(Answer::Yes);  // to writing the first of the two parcels
    commands.SaveAs();
    EXPECT_TRUE(prompts.allAnswersUsed());
    ASSERT_EQ(yesNoQuestions().size(), 1);
    EXPECT_TRUE(yesNoQuestions().front().contains(QStringLiteral("только первый из 2"))) << lastText().toStdString();
    EXPECT_EQ(project->iFullFileName(), path("Квартал.xml"));
    EXPECT_TRUE(QFileInfo::exists(path("Квартал.tmp")));
    EXPECT_TRUE(bytesOf(path("Квартал.xml")).startsWith("<?xml"));
    EXPECT_FALSE(project->iPrModify());
}

// The XML file describes one parcel: before a project of several is saved as XML, the
// user is asked, "No" the answer a key press gives; "No" writes nothing.
TEST_F(SaveCommandsTest, SaveAsXmlOfSeveralParcelsAsksBeforeWriting)
{
    const auto project = open(copy("two_documents.in4", "Квартал.in4"));
    ASSERT_EQ(project->colPolygons.Count(), 2);
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        prompts.clear();
        prompts.answerFile(path("Квартал.xml"), 1);
        prompts.answer(answer);
        commands.SaveAs();
        EXPECT_TRUE(prompts.allAnswersUsed());
        const auto question = std::find_if(prompts.shown().begin(), prompts.shown().end(),
                                           [](const auto& shown) { return shown.kind == ScriptedPrompts::Kind::YesNo; });
        ASSERT_NE(question, prompts.shown().end());
        EXPECT_TRUE(question->text.contains(QStringLiteral("только первый из 2"))) << question->text.toStdString();
        EXPECT_EQ(question->preset, Answer::No);
        EXPECT_EQ(QFileInfo::exists(path("Квартал.xml")), answer == Answer::Yes);
    }
}

// A file of two parcels opens with the first, and says so; Save over it asks first, and
// "No" leaves the file as it was.
TEST_F(SaveCommandsTest, SaveOverAFileOfSeveralParcelsAsksFirst)
{
    QByteArray bytes = bytesOf(QStringLiteral(SARTOL_TEST_DATA "/xmlexchange/surveyed_parcel.xml"));
    const qsizetype start = bytes.indexOf("<ParcelInfo>");
    const qsizetype end = bytes.indexOf("</ParcelInfo>") + qsizetype(qstrlen("</ParcelInfo>"));
    bytes.insert(end, bytes.mid(start, end - start));
    const QString file = path("Два.xml");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const auto project = open(file);
    ASSERT_TRUE(project);
    EXPECT_TRUE(lastText().contains(QStringLiteral("участков в файле: 2, открыт только первый"))) << lastText().toStdString();
    prompts.answer(Answer::No);
    commands.Save();
    EXPECT_TRUE(lastText().contains(QStringLiteral("останется один участок"))) << lastText().toStdString();
    EXPECT_EQ(bytesOf(file), bytes);
    prompts.answer(Answer::Yes);
    commands.Save();
    EXPECT_EQ(bytesOf(file).count("<ParcelInfo>"), 1);
    EXPECT_TRUE(prompts.allAnswersUsed());
}

// A control character typed into a field (or read from an IN4 file) would make the XML
// file unreadable: it leaves the XML with one warning naming the fields, and the IN4
// text beside it holds a visible "?" in its place, never the control byte.
TEST_F(SaveCommandsTest, ControlCharactersLeaveTheXmlFileWithAWarning)
{
    const QString in4 = copy("two_documents.in4", "Квартал.in4");
    {
        QByteArray bytes = bytesOf(in4);
        bytes.replace(Cp1251::encode(QStringLiteral("Лісова,12")), Cp1251::encode(QStringLiteral("Лі\x1A" "сова,12")));
        QFile file(in4);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const auto project = open(in4);
    const auto parcel = project->colPolygons.Item(1);
    ASSERT_TRUE(parcel);
    EXPECT_TRUE(parcel->AD_AdressUch4_PrNazva.contains(QStringLiteral("Лі\x1A" "сова")));
    const auto owner = project->colOwners.Item(1);
    ASSERT_TRUE(owner);
    owner->NM_PibVlasn = QStringLiteral("Бойко\x01 Ганна Петрівна\x1F");
    prompts.clear();
    prompts.answerFile(path("Квартал.xml"), 1);
    prompts.answer(Answer::Yes);  // to writing the first of the two parcels
    commands.SaveAs();
    EXPECT_TRUE(prompts.allAnswersUsed());
    EXPECT_EQ(yesNoQuestions().size(), 1);

    const QString xml = path("Квартал.xml");
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml});
    ASSERT_TRUE(xmllint.waitForFinished(-1)) << "xmllint did not run";
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(bytesOf(xml));
    EXPECT_TRUE(text.contains(QStringLiteral("Лісова</StreetName>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<LastName>Бойко</LastName>")));
    EXPECT_FALSE(text.contains(QStringLiteral("&#")));

    QStringList warnings;
    for (const auto& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Kind::Message) warnings << shown.text;
    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("управляющие символы"))) << warnings.front().toStdString();
    for (const char* field : {"ParcelAddress/StreetName", "FullName/LastName", "FullName/MiddleName"})
        EXPECT_TRUE(warnings.front().contains(QLatin1String(field))) << field << ": " << warnings.front().toStdString();
    const QByteArray tmp = bytesOf(path("Квартал.tmp"));
    EXPECT_TRUE(tmp.contains(Cp1251::encode(QStringLiteral("Лі?сова")))) << Cp1251::decode(tmp).toStdString();
    EXPECT_TRUE(tmp.contains(Cp1251::encode(QStringLiteral("Бойко? Ганна Петрівна?")))) << Cp1251::decode(tmp).toStdString();
    EXPECT_FALSE(ControlCharacters::inFile(tmp));
    EXPECT_FALSE(project->iPrModify());
}

// A save that wrote nothing is reported and leaves the project modified and the
// recent-files list as it was.
TEST_F(SaveCommandsTest, AFailedSaveIsReportedAndLeavesTheProjectModified)
{
    struct Case {
        const char* what;
        QString name;
        const char* reason;
        bool asksAboutParcels;  // an XML target holds one of the two parcels
    };
    const Case cases[] = {
        {"missing folder", path("нема/Квартал.in4"), "нема", false},
        {"XML into a missing folder", path("нема/Квартал.xml"), "нема", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().colProjs->Clear();
        const auto project = open(copy("two_documents.in4", "Квартал.in4"));
        project->setIFullFileName(c.name);
        project->setIPrModify(true);
        prompts.clear();
        if (c.asksAboutParcels) prompts.answer(Answer::Yes);
        commands.Save();
        EXPECT_TRUE(prompts.allAnswersUsed());
        EXPECT_EQ(yesNoQuestions().size(), c.asksAboutParcels ? 1 : 0) << yesNoQuestions().join(u'\n').toStdString();
        EXPECT_TRUE(lastText().startsWith(QStringLiteral("Ошибка сохранения!"))) << lastText().toStdString();
        EXPECT_TRUE(lastText().contains(QString::fromUtf8(c.reason))) << lastText().toStdString();
        EXPECT_TRUE(project->iPrModify());
        EXPECT_EQ(project->iFullFileName(), c.name);
        EXPECT_TRUE(app().recentFiles.entries().isEmpty());
    }
}

// Save on a full or read-only disk: the project file and its "bak" stay byte for byte (no
// empty file, no empty backup), the user is told once which file, and the project stays
// modified.
TEST_F(SaveCommandsTest, ARefusingDiskKeepsTheFileAndItsBackupAndSaysSoOnce)
{
    for (const auto refusal : {FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        FullFilesystem disk(QStringLiteral("256k"));
        SKIP_UNLESS_MOUNTED(disk);
        app().colProjs->Clear();
        const QString file = disk.filePath(QStringLiteral("Квартал.in4"));
        ASSERT_TRUE(QFile::copy(copy("two_documents.in4"), file));
        const auto project = open(file);
        project->setIPrModify(true);
        commands.Save();  // now with a "bak"
        ASSERT_TRUE(QFile::exists(disk.filePath(QStringLiteral("Квартал.bak"))));
        project->setIPrModify(true);
        prompts.clear();
        const FullFilesystem::Files before = disk.files();
        disk.refuse(refusal);

        commands.Save();

        EXPECT_EQ(disk.changesSince(before), "");
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_TRUE(lastText().startsWith(QStringLiteral("Ошибка сохранения!"))) << lastText().toStdString();
        EXPECT_TRUE(lastText().contains(QDir::toNativeSeparators(file))) << lastText().toStdString();
        const QString reason = refusal == FullFilesystem::Refusal::Full ? "No space left on device" : "Read-only file system";
        EXPECT_TRUE(lastText().contains(reason)) << lastText().toStdString();
        EXPECT_TRUE(project->iPrModify());
    }
}

// A project file the user made read-only is not replaced: the save is refused with the
// system's reason, the file keeps its bytes and its rights, and the project stays modified.
TEST_F(SaveCommandsTest, AReadOnlyFileIsNotReplaced)
{
    const QString file = copy("two_documents.in4", "Квартал.in4");
    const QByteArray original = bytesOf(file);
    const auto project = open(file);
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    OrdinaryUser::shareFolder(folder.path());
    project->setIPrModify(true);
    prompts.clear();
    {
        const OrdinaryUser user;
        commands.Save();
    }
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(lastText().startsWith(QStringLiteral("Ошибка сохранения!"))) << lastText().toStdString();
    EXPECT_TRUE(lastText().contains("Permission denied")) << lastText().toStdString();
    EXPECT_EQ(bytesOf(file), original);
    EXPECT_FALSE(QFileInfo(file).permissions() & QFile::WriteOwner);
    EXPECT_FALSE(QFileInfo::exists(path("Квартал.bak")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Квартал.in4"});
    EXPECT_TRUE(project->iPrModify());
}

// A project opened through a link (IN4 or XML) is saved where the link leads: that file
// takes the new text, the link stays a link, and what is written beside the project (the
// backup, the XML file's IN4 text) lies beside the link.
TEST_F(SaveCommandsTest, AProjectOpenedThroughALinkIsSavedWhereTheLinkLeads)
{
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath("Квартал.in4");
    ASSERT_TRUE(QFile::copy(copy("two_documents.in4"), real));
    const QByteArray original = bytesOf(real);
    const QString link = path("Посилання.in4");
    ASSERT_TRUE(QFile::link(real, link));
    const auto project = open(link);
    project->setIPrModify(true);
    prompts.clear();
    commands.Save();
    EXPECT_TRUE(prompts.shown().empty()) << lastText().toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_TRUE(Cp1251::decode(bytesOf(real)).contains(QStringLiteral("Файл создан программой <Сартол 1.2.3>")));
    EXPECT_EQ(bytesOf(path("Посилання.bak")), original);
    EXPECT_EQ(project->iFullFileName(), link);
    EXPECT_FALSE(project->iPrModify());

    const QString realXml = elsewhere.filePath("Квартал.xml");
    prompts.answerFile(realXml, 1);
    prompts.answer(Answer::Yes);  // to writing the first of the two parcels
    commands.SaveAs();
    // Closed first: the file is open already as the project just saved, which an open
    // through the link would only bring forward.
    commands.CloseCurrentProj();
    const QString xmlLink = path("Посилання.xml");
    ASSERT_TRUE(QFile::link(realXml, xmlLink));
    const auto fromXml = open(xmlLink);
    QFile opened(realXml);
    ASSERT_TRUE(opened.open(QIODevice::Append));
    opened.write("<!-- before the save -->");
    opened.close();
    fromXml->setIPrModify(true);
    prompts.clear();
    commands.Save();
    EXPECT_EQ(toldBesideSchemaVerdict().join(u'\n').toStdString(), "");
    EXPECT_EQ(QFileInfo(xmlLink).symLinkTarget(), realXml);
    EXPECT_TRUE(bytesOf(realXml).startsWith("<?xml"));
    EXPECT_FALSE(bytesOf(realXml).contains("before the save"));
    EXPECT_TRUE(QFileInfo::exists(path("Посилання.tmp")));
    EXPECT_FALSE(fromXml->iPrModify());
}

// A name of 250 bytes (123 Cyrillic letters and ".in4") opens and saves, its backup too.
TEST_F(SaveCommandsTest, ANameAtTheFileSystemsLimitSaves)
{
    const QString name = QString(123, QChar(0x0416)) + ".in4";
    ASSERT_EQ(QFile::encodeName(name).size(), 250);
    const QString file = copy("two_documents.in4", name);
    const QByteArray original = bytesOf(file);
    const auto project = open(file);
    project->setIPrModify(true);
    prompts.clear();
    commands.Save();
    EXPECT_TRUE(prompts.shown().empty()) << lastText().toStdString();
    EXPECT_TRUE(Cp1251::decode(bytesOf(file)).contains(QStringLiteral("Файл создан программой <Сартол 1.2.3>")));
    EXPECT_EQ(bytesOf(path(QString(123, QChar(0x0416)) + ".bak")), original);
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(SaveCommandsTest, ASavedFileMovesToTheTopOfAtMostSixRecentFiles)
{
    int changes = 0;
    app().hooks.recentFilesChanged = [&] { ++changes; };
    for (int i = 1; i <= 7; ++i) FileCommands::AddFileHistory(path(QStringLiteral("%1.in4").arg(i)));
    FileCommands::AddFileHistory(path("4.in4"));
    FileCommands::AddFileHistory(QString());
    EXPECT_EQ(app().recentFiles.entries(), QStringList({path("4.in4"), path("7.in4"), path("6.in4"), path("5.in4"),
                                                        path("3.in4"), path("2.in4")}));
    EXPECT_EQ(changes, 8);
}

TEST_F(SaveCommandsTest, SaveWithoutACurrentProjectDoesNothing)
{
    commands.Save();
    commands.SaveAs();
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
