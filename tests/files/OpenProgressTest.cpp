#include <QFile>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/xml/SavingXML.h"
#include "support/RecordingDesktop.h"
#include "support/SyntheticQuarter.h"

namespace {

// The main window with the file commands, File > Open answered by a path, and a quarter of
// 600 parcels written as IN4 into the folder.
class OpenProgressTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        app().setWaitWindow(&wait);
        SyntheticQuarterSpec spec;
        spec.parcelsPerRow = 30;
        spec.rows = 20;
        write(quarterIn4(), makeSyntheticIn4(spec));
    }
    void TearDown() override
    {
        app().setWaitWindow(nullptr);
        MainWindowFixture::TearDown();
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString quarterIn4() const { return path(QStringLiteral("quarter.in4")); }
    QProgressBar* bar() const { return window->progressBar(); }

    RecordingWaitWindow wait;
};

// The bar shows while the lines are read (a timer due at the start runs then, so the
// windows repaint), and goes with the timer that moves it when the file is read or refused.
TEST_F(OpenProgressTest, AnIn4OpenShowsTheProgressBarWhileItReadsAndHidesItAfterwards)
{
    for (const QString& file : {quarterIn4(), copy(QStringLiteral("bad_ci.in4"))}) {
        SCOPED_TRACE(file.toStdString());
        bool barShown = false;
        int barMaximum = 0;
        QTimer::singleShot(0, [&] {
            barShown = bar()->isVisible();
            barMaximum = bar()->maximum();
        });
        openThroughTheMenu(file);
        EXPECT_TRUE(barShown);
        EXPECT_GT(barMaximum, 0);
        EXPECT_FALSE(bar()->isVisible());
        EXPECT_FALSE(window->progressTimer().isActive());
        EXPECT_TRUE(window->statusPanel(1)->text().isEmpty());
    }
    EXPECT_EQ(app().curProj->colPolygons.Count(), 600);
}

// An exchange XML file of the quarter: the wait window counts the reading's stages up to
// 100% and goes; a file that does not parse shows it and removes it before the message.
TEST_F(OpenProgressTest, AnXmlOpenShowsTheWaitWindowWithItsProgressAndRemovesItAlsoOnFailure)
{
    const QString xml = path(QStringLiteral("quarter.xml"));
    {
        SavingXML writer;
        writer.lProj = LoadingIn4().OpenIn4(quarterIn4(), ReaderOptions::in4()).project;
        ASSERT_TRUE(writer.lProj);
        ASSERT_TRUE(writer.SaveXmlGis6(xml).ok());
        app().curProj.reset();
    }
    openThroughTheMenu(xml);
    ASSERT_TRUE(app().curProj);
    ASSERT_GE(wait.events.size(), 3);
    EXPECT_EQ(wait.events.first(), QStringLiteral("show: Открытие файла | Пожалуйста, подождите..."));
    EXPECT_EQ(wait.events.at(wait.events.size() - 2), QStringLiteral("line2: Выполнено - 100%"));
    EXPECT_EQ(wait.events.last(), QStringLiteral("hide"));

    const QString broken = path(QStringLiteral("broken.xml"));
    write(broken, "<?xml version=\"1.0\" encoding=\"utf-8\"?><UkrainianCadastralExchangeFile><Info>");
    wait.events.clear();
    const auto before = app().curProj;
    openThroughTheMenu(broken);
    EXPECT_EQ(app().curProj, before);
    EXPECT_EQ(wait.events, QStringList({QStringLiteral("show: Открытие файла | Пожалуйста, подождите..."), QStringLiteral("hide")}));
    EXPECT_FALSE(wait.shown);
    EXPECT_TRUE(lastText().startsWith(QStringLiteral("Ошибка открытия файла"))) << lastText().toStdString();
}

}  // namespace
