#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include "FileCommandsFixture.h"
#include "support/RecordingDesktop.h"
#include "support/SyntheticQuarter.h"

namespace {

using Answer = Prompts::Answer;

// A save shows the wait window over its whole length, tells its stages in the second line
// and lets the event loop run between its steps, however it ends.
class SaveWaitWindowTest : public FileCommandsFixture {
protected:
    void SetUp() override
    {
        FileCommandsFixture::SetUp();
        app().setWaitWindow(&wait);
    }
    void TearDown() override
    {
        app().setWaitWindow(nullptr);
        FileCommandsFixture::TearDown();
    }

    // A quarter of 300 parcels, opened from its IN4 file.
    void openQuarter()
    {
        const QString file = path(QStringLiteral("Квартал.in4"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(makeSyntheticIn4({30, 10, 20, 20.0}));
        out.close();
        ASSERT_TRUE(open(file));
        prompts.clear();
    }

    // Save As to the target, a timer due at once recording when the event loop ran it.
    void saveAs(const QString& target)
    {
        const bool xml = target.endsWith(QStringLiteral(".xml"));
        prompts.answerFile(target, xml ? 1 : 2);
        if (xml) prompts.answer(Answer::Yes);  // to writing the first parcel only
        wait.events.clear();
        QTimer::singleShot(0, [this] { wait.events << QStringLiteral("event loop"); });
        commands.SaveAs();
    }

    RecordingWaitWindow wait;
};

TEST_F(SaveWaitWindowTest, SaveAsXmlShowsEveryStageWhileTheWindowRepaints)
{
    openQuarter();
    saveAs(path(QStringLiteral("Квартал.xml")));
    ASSERT_EQ(app().curProj->iFullFileName(), path(QStringLiteral("Квартал.xml")));
    const QStringList& events = wait.events;
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.front(), QStringLiteral("show: Сохранение файла Квартал.xml | Пожалуйста, подождите..."));
    EXPECT_EQ(events.back(), QStringLiteral("hide"));
    EXPECT_FALSE(wait.shown);
    // The IN4 text's share grows, then the stages follow in their order.
    const QStringList stages = {QStringLiteral("line2: Текст IN4: 0%"), QStringLiteral("line2: Текст IN4: 50%"),
                                QStringLiteral("line2: Текст IN4: 99%"), QStringLiteral("line2: Запись файла Квартал.tmp"),
                                QStringLiteral("line2: Точки и полилинии"),
                                QStringLiteral("line2: Участок, владельцы, угодья, смежники"),
                                QStringLiteral("line2: Подготовка файла XML"), QStringLiteral("line2: Запись файла Квартал.xml")};
    qsizetype at = 0;
    for (const QString& stage : stages) {
        const qsizetype found = events.indexOf(stage, at);
        EXPECT_GT(found, at - 1) << stage.toStdString() << " missing or out of order in\n"
                                 << events.join(u'\n').toStdString();
        at = std::max(at, found);
    }
    const qsizetype loop = events.indexOf(QStringLiteral("event loop"));
    EXPECT_GT(loop, 0) << "the event loop did not run during the save";
    EXPECT_LT(loop, events.size() - 1);
}

TEST_F(SaveWaitWindowTest, SaveAsIn4ShowsTheWindowAndAFailedSaveHidesIt)
{
    openQuarter();
    saveAs(path(QStringLiteral("Другий.in4")));
    EXPECT_EQ(wait.events.front(), QStringLiteral("show: Сохранение файла Другий.in4 | Пожалуйста, подождите..."));
    EXPECT_TRUE(wait.events.contains(QStringLiteral("line2: Запись файла Другий.in4")));
    EXPECT_EQ(wait.events.back(), QStringLiteral("hide"));

    // Refused before anything is written: the IN4 text beside it is not begun.
    saveAs(path(QStringLiteral("нема/Квартал.xml")));
    EXPECT_EQ(wait.events.front(), QStringLiteral("show: Сохранение файла Квартал.xml | Пожалуйста, подождите..."));
    EXPECT_FALSE(wait.events.contains(QStringLiteral("line2: Запись файла Квартал.tmp")));
    EXPECT_EQ(wait.events.back(), QStringLiteral("hide"));
    EXPECT_FALSE(wait.shown);
}

}  // namespace
