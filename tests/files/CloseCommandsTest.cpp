/*
 * Tests the commands that close, save, export and join open projects, each run through
 * FileCommandsFixture against copies of IN4 files in a work folder. Every test opens fixtures into
 * the app's project collection and queues the answers the scripted prompts will give. It then runs
 * one command and checks the collection, the current project, the modify flags, the file bytes on
 * disk, the questions shown and the views the hooks recorded. Queued answers are taken in the
 * order the questions come, so each case's answer list must match the order in which projects are
 * asked about.
 */
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "FileCommandsFixture.h"
#include "app/cProjs.h"

namespace {

using Answer = Prompts::Answer;
using Kind = ScriptedPrompts::Kind;

class CloseCommandsTest : public FileCommandsFixture {
protected:
    // Three files open, "1.in4" to "3.in4"; the last is current.
    void openThree()
    {
        open(copy("two_documents.in4", "1.in4"));
        open(copy("co_owner.in4", "2.in4"));
        open(copy("combined_sections.in4", "3.in4"));
        // Clearing after the three opens drops the file choices and whatever Open showed, so later
        // checks of prompts.shown() see only what the command under test asks.
        prompts.clear();
    }
    // Positions start at 1: the three files of openThree are project(1) to project(3), in the
    // order they were opened.
    std::shared_ptr<mProj> project(int position) const { return app().colProjs->Item(position); }
    // Only Yes/No/Cancel prompts count as questions, kept in the order shown, so notices and
    // warnings never change the expected lists.
    QStringList questions() const
    {
        QStringList asked;
        for (const auto& shown : prompts.shown())
            if (shown.kind == Kind::YesNoCancel) asked << shown.text;
        return asked;
    }
    // The exact text a close or save pass asks with: the question, then the project's full path on
    // its own line.
    static QString saveQuestion(const mProj& project)
    {
        return QStringLiteral("Сохранить изменения ?\n") + project.iFullFileName();
    }
};

TEST_F(CloseCommandsTest, ClosingMakesTheNextProjectCurrentOrNoneAndTheViewsFollow)
{
    openThree();
    const auto first = project(1);
    const auto second = project(2);
    const auto third = project(3);
    // The middle project is made current so the first close has a row after it to pass to.
    app().colProjs->ActivProj(second);
    // Views are cleared so only the refreshes caused by the closes are recorded.
    views.clear();

    commands.CloseCurrentProj();
    EXPECT_EQ(app().curProj, third);
    EXPECT_TRUE(app().colProjs->isSelected(*third));
    EXPECT_EQ(fileNames(), QStringList({"1.in4", "3.in4"}));
    EXPECT_EQ(app().settings.FullFilename, third->iFullFileName());
    EXPECT_TRUE(views.contains(QStringLiteral("tree")));

    commands.CloseCurrentProj();  // the last row: the one before it follows
    EXPECT_EQ(app().curProj, first);

    // From here only the last close is recorded: with no project left, only the tree is refreshed,
    // with no zoom or redraw.
    views.clear();
    commands.CloseCurrentProj();
    EXPECT_EQ(app().curProj, nullptr);
    EXPECT_EQ(app().colProjs->Count(), 0);
    EXPECT_EQ(views, QStringList({"tree"}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(CloseCommandsTest, ClosingAModifiedProjectAsksAndStopsUnlessSavedOrDiscarded)
{
    struct Case {
        const char* what;
        Answer answer;
        bool savingFails;
        bool closed;
        bool written;
    };
    // Each row gives the answer, whether the save must fail, and whether the project ends closed
    // and its file rewritten.
    const Case cases[] = {
        {"Yes saves and closes", Answer::Yes, false, true, true},
        {"No discards and closes", Answer::No, false, true, false},
        {"Cancel keeps it open", Answer::Cancel, false, false, false},
        {"Yes whose save fails keeps it open", Answer::Yes, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty collection with no current project, so the one file
        // opened is the only one.
        app().colProjs->Clear();
        app().curProj = nullptr;
        const QString file = copy("two_documents.in4", "Квартал.in4");
        const QByteArray before = bytesOf(file);
        const auto project = open(file);
        // A path in a folder that the fixture never creates makes the save that Yes asks for fail.
        if (c.savingFails) project->setIFullFileName(path("нема/Квартал.in4"));
        project->setIPrModify(true);
        prompts.clear();
        prompts.answer(c.answer);

        commands.CloseCurrentProj();

        EXPECT_EQ(questions(), QStringList({saveQuestion(*project)}));
        EXPECT_EQ(app().colProjs->Count(), c.closed ? 0 : 1);
        EXPECT_EQ(app().curProj, c.closed ? nullptr : project);
        // The flag is set exactly when the close stopped, whether by Cancel or by a failed save.
        EXPECT_EQ(app().flagExitCancel, !c.closed);
        // Closed unsaved, it is still in no file: nothing marks it saved.
        EXPECT_EQ(project->iPrModify(), !c.written);
        // Only Yes with a working save changes the file; a failed save targets the other path, so
        // the original bytes stay.
        EXPECT_EQ(bytesOf(file) != before, c.written);
    }
}

// "Очистить всё" asks about each modified project as Close does; only when none is
// cancelled are all of them closed and the views emptied.
TEST_F(CloseCommandsTest, CloseAllAsksAboutEachModifiedProjectThenClosesAll)
{
    struct Case {
        const char* what;
        Answer second;  // the answer about the second project; the first is declined
        bool closed;
    };
    const Case cases[] = {
        {"declined and saved", Answer::Yes, true},
        {"a Cancel keeps all open", Answer::Cancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().colProjs->Clear();
        openThree();
        project(1)->setIPrModify(true);
        project(2)->setIPrModify(true);
        const auto current = app().curProj;
        // Projects 1 and 2 are asked about in collection order; project 3 is unmodified and is
        // never asked about.
        const QStringList asked = {saveQuestion(*project(1)), saveQuestion(*project(2))};
        views.clear();
        // The first queued answer goes to project 1 (No), the second to project 2 (the case's
        // answer).
        prompts.answer(Answer::No);
        prompts.answer(c.second);

        commands.CloseAllProj();

        EXPECT_EQ(questions(), asked);
        EXPECT_EQ(app().colProjs->Count(), c.closed ? 0 : 3);
        // After a Cancel the current project is still the third, the one openThree left current.
        EXPECT_EQ(app().curProj, c.closed ? nullptr : current);
        EXPECT_EQ(views.contains(QStringLiteral("tree")), c.closed);
        prompts.clear();
    }
}

// A cancelled close leaves flagExitCancel set; the second close, with nothing modified, asks
// nothing, closes, and clears the flag.
TEST_F(CloseCommandsTest, AfterACancelledCloseAnUnmodifiedProjectClosesAtOnce)
{
    const auto project = open(copy("two_documents.in4"));
    project->setIPrModify(true);
    prompts.answer(Answer::Cancel);
    commands.CloseCurrentProj();
    project->setIPrModify(false);
    commands.CloseCurrentProj();
    EXPECT_EQ(app().colProjs->Count(), 0);
    EXPECT_FALSE(app().flagExitCancel);
}

// With all three modified, Yes saves the first and Cancel on the second ends the pass, so the
// third is never asked about.
TEST_F(CloseCommandsTest, SaveAllStopsAtACancelAndMarksOnlyWhatWasWrittenOrDeclined)
{
    openThree();
    for (int i = 1; i <= 3; ++i) project(i)->setIPrModify(true);
    const auto current = app().curProj;
    const QByteArray thirdBefore = bytesOf(path("3.in4"));
    prompts.answer(Answer::Yes);
    prompts.answer(Answer::Cancel);

    commands.SaveAll();

    EXPECT_EQ(questions(), QStringList({saveQuestion(*project(1)), saveQuestion(*project(2))}));
    EXPECT_FALSE(project(1)->iPrModify());
    // Saving over an existing file leaves a copy of the old file with the same base name and a
    // .bak extension.
    EXPECT_TRUE(QFileInfo::exists(path("1.bak")));
    EXPECT_TRUE(project(2)->iPrModify());
    EXPECT_TRUE(project(3)->iPrModify());
    EXPECT_EQ(bytesOf(path("3.in4")), thirdBefore);
    EXPECT_TRUE(app().flagExitCancel);
    // The pass does not change the current project, and settings.FullFilename stays the current
    // project's path.
    EXPECT_EQ(app().curProj, current);
    EXPECT_EQ(app().settings.FullFilename, current->iFullFileName());
}

TEST_F(CloseCommandsTest, SaveAllWithNothingModifiedAsksNothing)
{
    openThree();
    // The flag is set beforehand to show that SaveAll clears it even when it asks nothing.
    app().flagExitCancel = true;
    commands.SaveAll();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(app().flagExitCancel);
}

// The pass the program ends with, as the main window's close runs it: Yes saves, No leaves
// the project as changed as it is, Cancel stops the end.
TEST_F(CloseCommandsTest, TheSaveAllPassOfTheEndFollowsTheAnswer)
{
    struct Case {
        const char* what;
        Answer answer;
        bool exits;
        bool written;
    };
    const Case cases[] = {
        {"Yes", Answer::Yes, true, true},
        {"No", Answer::No, true, false},
        {"Cancel", Answer::Cancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().colProjs->Clear();
        const QString file = copy("two_documents.in4", "Квартал.in4");
        const QByteArray before = bytesOf(file);
        // An unmodified project opened first is passed over without a question; the one opened
        // last is current.
        const auto other = open(copy("co_owner.in4"));
        const auto project = open(file);
        project->setIPrModify(true);
        // The app-wide flag is cleared only when the save wrote the file (Yes); No and Cancel
        // leave it set.
        app().flagModify = true;
        prompts.clear();
        prompts.answer(c.answer);

        commands.SaveAll();

        EXPECT_EQ(!app().flagExitCancel, c.exits);
        EXPECT_EQ(questions(), QStringList({saveQuestion(*project)}));
        EXPECT_EQ(bytesOf(file) != before, c.written);
        EXPECT_EQ(project->iPrModify(), !c.written);
        EXPECT_EQ(app().curProj, project);
        EXPECT_EQ(app().flagModify, !c.written);
    }
}

// Yes with a save to a missing folder ends the pass as Cancel would: flag set, project still
// modified and current, and an error text shown.
TEST_F(CloseCommandsTest, TheEndStopsWhenTheSaveFails)
{
    const auto project = open(copy("two_documents.in4"));
    project->setIFullFileName(path("нема/Квартал.in4"));
    project->setIPrModify(true);
    prompts.answer(Answer::Yes);
    commands.SaveAll();
    EXPECT_TRUE(app().flagExitCancel);
    EXPECT_TRUE(project->iPrModify());
    EXPECT_EQ(app().curProj, project);
    EXPECT_TRUE(lastText().startsWith(QStringLiteral("Ошибка сохранения!")));
}

TEST_F(CloseCommandsTest, AllFilesToXmlAsksBeforeOverwritingAnExistingFile)
{
    struct Case {
        const char* what;
        Answer answer;   // to the question about "1.xml"
        int exported;    // projects written as XML
        // "1.xml" would hold one of the two parcels of its project: asked once overwriting
        // is allowed; the one-parcel project is never asked.
        bool asksAboutParcels;
    };
    const Case cases[] = {
        {"Yes", Answer::Yes, 2, true},
        {"No skips that file", Answer::No, 1, false},
        {"Cancel stops", Answer::Cancel, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().colProjs->Clear();
        open(copy("two_documents.in4", "1.in4"));
        // The upper-case extension is kept: the check below shows that exporting never renames the
        // project's own file.
        open(copy("co_owner.in4", "2.IN4"));
        // A 2.xml left by an earlier case is removed, so its existence shows only this case's
        // export.
        QFile::remove(path("2.xml"));
        // 1.xml exists beforehand, so exporting 1.in4 must ask before overwriting it.
        const QString existing = copy("empty.in4", "1.xml");
        const QByteArray existingBytes = bytesOf(existing);
        for (int i = 1; i <= 2; ++i) project(i)->setIPrModify(true);
        const auto current = app().curProj;
        prompts.clear();
        prompts.answer(c.answer);
        // The second Yes answers the parcel question, which comes only once overwriting 1.xml is
        // allowed.
        if (c.asksAboutParcels) prompts.answer(Answer::Yes);

        commands.saveAllFromIn4Toxml();

        EXPECT_TRUE(prompts.allAnswersUsed());
        const QStringList parcelQuestions = yesNoQuestions();
        EXPECT_EQ(parcelQuestions.size(), c.asksAboutParcels ? 1 : 0) << parcelQuestions.join(u'\n').toStdString();
        if (c.asksAboutParcels) {
            EXPECT_TRUE(parcelQuestions.front().contains(QStringLiteral("1.xml"))) << parcelQuestions.front().toStdString();
            EXPECT_TRUE(parcelQuestions.front().contains(QStringLiteral("только первый из 2")))
                << parcelQuestions.front().toStdString();
        }

        ASSERT_GE(prompts.shown().size(), 2u);
        // The warning about all IN4 files is shown first, before any overwrite question.
        EXPECT_TRUE(prompts.shown().front().text.startsWith(QStringLiteral("Внимание!!!! Все ин4")));
        // Only one question is asked, about 1.xml; 2.xml did not exist, so it is written without
        // asking. The text uses "\r\n".
        EXPECT_EQ(questions(), QStringList({QStringLiteral("Файл ") + existing +
                                            QStringLiteral("\r\n уже существует, перезаписать?")}));
        // Only what the user allowed is written; the other file stays as it was.
        EXPECT_EQ(QFile::exists(path("2.xml")), c.exported >= 1);
        EXPECT_EQ(bytesOf(existing) != existingBytes, c.exported == 2);
        EXPECT_EQ(project(2)->iFullFileName(), path("2.IN4"));
        EXPECT_EQ(app().curProj, current);
    }
}

TEST_F(CloseCommandsTest, JoinAllMakesANewProjectOfTheFilesAsStored)
{
    const auto first = open(copy("two_documents.in4", "1.in4"));
    const auto second = open(copy("co_owner.in4", "2.in4"));
    // Counts are taken before the unsaved document is added, so they match the files on disk that
    // the join reads.
    const int documents = first->colDocuments.Count() + second->colDocuments.Count();
    const int parcels = first->colPolygons.Count() + second->colPolygons.Count();
    // Unsaved changes are not part of the result, and the user is told.
    first->colDocuments.Add();
    first->setIPrModify(true);
    // Neither a never-saved project nor an XML project can be read back as IN4.
    commands.New();
    const auto xml = open(copy("co_owner.in4", "3.in4"));
    // The third project, opened from IN4, is pointed at an XML copy, so the join skips it as not
    // IN4.
    xml->setIFullFileName(copy("co_owner.in4", "3.xml"));
    prompts.clear();

    commands.UnionProj();

    // Five projects: the four before the join plus the joined one, which goes last and becomes
    // current.
    ASSERT_EQ(app().colProjs->Count(), 5);
    const auto joined = app().curProj;
    EXPECT_EQ(joined, project(5));
    EXPECT_EQ(joined->iFileName, QStringLiteral("новый.in4"));
    EXPECT_EQ(joined->colDocuments.Count(), documents);
    EXPECT_EQ(joined->colPolygons.Count(), parcels);
    // The joined project is in no file yet: closing asks about it.
    EXPECT_TRUE(joined->iPrModify());
    // The join shows one prompt only: its summary of what was joined, what was taken as stored,
    // and what was skipped and why.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().front().text.toStdString(),
              QStringLiteral("Объединены: 1.in4, 2.in4\n"
                             "Взяты сохранённые версии, несохранённые изменения не вошли: 1.in4\n"
                             "Не объединены:\n"
                             "новый.in4 — файл ещё не сохранён\n"
                             "3.xml — объединяются только файлы IN4")
                  .toStdString());
}

}  // namespace
