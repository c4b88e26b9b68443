/*
 * Exercises the CAD workspace window as the input of a CAD host. It checks how the canvas and
 * command line answer the host's point, string and angle questions, and how Esc, closing the
 * window or closing the drawing cancel the wait. Zoom, save, open and close are covered too. Each
 * test builds its own host with one drawing, makes the workspace that host's input and records
 * every waitingChanged signal. Questions block inside calls such as GetPoint, so the clicks and
 * keys that answer them are queued with a zero-delay timer before the call and run inside its
 * wait.
 */
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadUtility.h"
#include "platform/drawing/gui/CadCanvas.h"
#include "platform/drawing/gui/CadCommandLine.h"
#include "platform/drawing/gui/CadWorkspace.h"
#include "platform/ui/gui/QtWindowActivation.h"
#include "support/FixedTextMeasurer.h"
#include "support/ScriptedPrompts.h"

namespace {

// A workspace over a host of its own with one drawing: a red square from (0, 0) to (100, 100)
// zoomed to fit a canvas of about 600 by 400 pixels.
class CadWorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host->setTextMeasurer(std::make_shared<FixedTextMeasurer>());
        drawing = host->NewDocument().get();
        drawing->Layers().Add("Полигон")->setColor(1);
        drawing->setActiveLayer(drawing->Layers().Item("Полигон"));
        // Five vertices of three coordinates each, the last equal to the first, close the 100 by
        // 100 square on the active layer.
        drawing->ModelSpace().AddPolyline({0, 0, 0, 100, 0, 0, 100, 100, 0, 0, 100, 0, 0, 0, 0});
        // Zooming to extents before the workspace exists gives a view 100 units wide, the width
        // showAll later returns to.
        host->ZoomExtents();
        workspace = std::make_unique<CadWorkspace>(host, prompts);
        // From here on, the host's questions are answered through this workspace.
        host->setInput(workspace.get());
        workspace->resize(640, 520);
        workspace->show();
        // Every change of the waiting state is appended, so one question that is answered or
        // cancelled leaves {true, false}.
        QObject::connect(workspace.get(), &CadWorkspace::waitingChanged, [this](bool waiting) { this->waiting << waiting; });
    }

    // Runs while the next question waits.
    static void during(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
    // Maps a world point to a canvas pixel through the current viewport, so clicks follow any
    // zoom.
    QPoint pixelOf(double x, double y) const { return workspace->canvas()->viewport().toScreen(x, y).toPoint(); }
    void click(double x, double y) { QTest::mouseClick(workspace->canvas(), Qt::LeftButton, {}, pixelOf(x, y)); }
    void type(const QString& text, Qt::Key end = Qt::Key_Return)
    {
        // QTest's own typing knows only ASCII.
        QLineEdit* field = workspace->commandLine()->field();
        // Each character goes as a key click whose text is the character itself, so Cyrillic
        // reaches the field; a blank gets the Space key code.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        // The end key, Return by default, submits the line; the string test passes Space instead.
        QTest::keyClick(field, end);
    }
    // The questions are asked through the drawing's utility.
    CadUtility& utility() { return *drawing->Utility().get(); }

    // Each test gets a host of its own, created as the fixture is constructed, before SetUp runs.
    std::shared_ptr<CadApplication> host = CadApplication::create();
    std::shared_ptr<CadDocument> drawing;
    ScriptedPrompts prompts;
    std::unique_ptr<CadWorkspace> workspace;
    QList<bool> waiting;
};

TEST_F(CadWorkspaceTest, ShowsTheActiveDrawingUnderTheCadsTitle)
{
    EXPECT_EQ(workspace->windowTitle(), "Сартол CAD - Чертеж1.dxf");
    // The host's name must match a window that activation can find.
    EXPECT_TRUE(QtWindowActivation().activate(host->Name()));
    const QImage shown = workspace->canvas()->grab().toImage();
    // The pixel on the square's left edge must be mostly red, while the centre shows the canvas
    // background.
    const QColor edge = shown.pixelColor(pixelOf(0, 50));
    EXPECT_TRUE(edge.red() > 150 && edge.green() < 80 && edge.blue() < 80) << edge.name().toStdString();
    EXPECT_EQ(shown.pixelColor(pixelOf(50, 50)), CadCanvas::Background);
    EXPECT_EQ(workspace->commandLine()->prompt(), "Команда:");
}

TEST_F(CadWorkspaceTest, AClickAnswersThePointQuestion)
{
    QString prompt;
    during([&] {
        prompt = workspace->commandLine()->prompt();
        click(30, 70);
    });
    // The leading CR LF is dropped from the shown prompt, and the command line goes back to
    // Команда: once answered.
    const CadPoint picked = utility().GetPoint(std::nullopt, "\r\nУкажите точку: ");
    EXPECT_EQ(prompt, "Укажите точку: ");
    EXPECT_NEAR(picked.x, 30, 0.5);
    EXPECT_NEAR(picked.y, 70, 0.5);
    EXPECT_EQ(waiting, (QList<bool>{true, false}));
    EXPECT_EQ(workspace->commandLine()->prompt(), "Команда:");
}

TEST_F(CadWorkspaceTest, OrthoModeBendsAClickButNotTypedCoordinates)
{
    // With ORTHOMODE on and base (10,10), a click at (80,14) lands at (80,10), level with the
    // base; typed coordinates are taken exactly as given.
    drawing->SetVariable("ORTHOMODE", 1);
    during([&] { click(80, 14); });
    const CadPoint bent = utility().GetPoint(CadPoint{10, 10, 0}, "Точка: ");
    EXPECT_NEAR(bent.x, 80, 0.5);
    EXPECT_EQ(bent.y, 10.0);
    during([&] { type("80.5,14.25"); });
    EXPECT_EQ(utility().GetPoint(CadPoint{10, 10, 0}, "Точка: "), (CadPoint{80.5, 14.25, 0}));
}

TEST_F(CadWorkspaceTest, ABadlyTypedPointIsAskedAgain)
{
    during([&] {
        // A word is not a point, so the question stays open and the next line answers it.
        type("десять");
        EXPECT_TRUE(workspace->isWaiting());
        type("1,2");
    });
    EXPECT_EQ(utility().GetPoint(std::nullopt, "Точка: "), (CadPoint{1, 2, 0}));
}

TEST_F(CadWorkspaceTest, TypedTextAnswersTheStringQuestion)
{
    during([&] { type("Лист 1"); });
    // With blanks allowed, Return ends the answer and the blank inside is kept.
    EXPECT_EQ(utility().GetString(true, "Название: "), "Лист 1");
    // Without blanks the first one ends the answer.
    during([&] { type("М1:500", Qt::Key_Space); });
    EXPECT_EQ(utility().GetString(false, "Масштаб: "), "М1:500");
}

TEST_F(CadWorkspaceTest, AnglesAreTypedInDegreesOrShownByPoints)
{
    during([&] { type("90"); });
    // Typed 90 is read as degrees and returned in radians, π/2.
    EXPECT_NEAR(utility().GetAngle(std::nullopt, "Угол: "), M_PI / 2, 1e-12);
    during([&] { click(50, 50); });
    // From base (0,0), a click at (50,50) gives 45 degrees, π/4, within pixel rounding.
    EXPECT_NEAR(utility().GetAngle(CadPoint{0, 0, 0}, "Направление: "), M_PI / 4, 0.02);
    // Without a base, two clicks are asked for: (10,10), then (10,90) straight above it, giving
    // π/2.
    during([&] {
        click(10, 10);
        EXPECT_EQ(workspace->commandLine()->prompt(), "Вторая точка:");
        click(10, 90);
    });
    EXPECT_NEAR(utility().GetAngle(std::nullopt, "Направление: "), M_PI / 2, 0.02);
}

TEST_F(CadWorkspaceTest, EscCancelsTheQuestion)
{
    during([&] { QTest::keyClick(workspace->commandLine()->field(), Qt::Key_Escape); });
    try {
        utility().GetPoint(std::nullopt, "Точка: ");
        FAIL() << "not cancelled";
    } catch (const CadError& error) {
        // Esc raises a CadError of kind Cancelled and ends the wait.
        EXPECT_EQ(error.kind(), CadError::Kind::Cancelled);
    }
    EXPECT_EQ(waiting, (QList<bool>{true, false}));
}

// Closing the window only hides it; closing the drawing asked about ends the wait too.
TEST_F(CadWorkspaceTest, ClosingTheWindowOrTheDrawingCancelsTheWait)
{
    // The close throws in the waiting GetString, yet the window only hides.
    during([&] { workspace->close(); });
    EXPECT_THROW(utility().GetString(true, "Текст: "), CadError);
    EXPECT_FALSE(workspace->isVisible());
    // The drawing survives the window's close.
    EXPECT_EQ(host->documentCount(), 1);
    during([&] { host->CloseDocument(drawing); });
    EXPECT_THROW(utility().GetPoint(std::nullopt, "Точка: "), CadError);
    EXPECT_FALSE(workspace->isWaiting());
    // With no drawing left, the title is the CAD name alone.
    EXPECT_EQ(workspace->windowTitle(), "Сартол CAD");
}

TEST_F(CadWorkspaceTest, ANewDrawingOrAZoomShowsTheHiddenWindow)
{
    workspace->close();
    // Setting the drawing's view shows the hidden window again, and so does a new drawing, which
    // is numbered Чертеж2.
    drawing->setView({50, 50, 10, 10});
    EXPECT_TRUE(workspace->isVisible());
    workspace->close();
    host->NewDocument();
    EXPECT_TRUE(workspace->isVisible());
    EXPECT_EQ(workspace->windowTitle(), "Сартол CAD - Чертеж2.dxf");
}

TEST_F(CadWorkspaceTest, TheWheelZoomsAroundTheCursorAndShowAllGoesBack)
{
    const QPoint cursor = pixelOf(25, 25);
    const CadPoint before = workspace->canvas()->viewport().toWorld(cursor);
    // A wheel delta of 240 is two notches forward, which zooms in, so the view becomes narrower
    // than 100.
    QWheelEvent wheel(cursor, workspace->canvas()->mapToGlobal(cursor), {}, {0, 240}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(workspace->canvas(), &wheel);
    EXPECT_LT(drawing->view().width, 100.0);
    const CadPoint after = workspace->canvas()->viewport().toWorld(cursor);
    // The world point under the cursor stays fixed to within 1e-9 across the zoom.
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    // showAll fits the 100-unit square again.
    workspace->showAll();
    EXPECT_DOUBLE_EQ(drawing->view().width, 100.0);
}

TEST_F(CadWorkspaceTest, SavesTheDrawingAndAsksBeforeClosingAChangedOne)
{
    QTemporaryDir folder;
    // The next file dialog returns this path; saving writes the file and retitles the window.
    prompts.answerFile(folder.filePath("план.dxf"));
    EXPECT_TRUE(workspace->saveDrawing());
    EXPECT_TRUE(QFile::exists(folder.filePath("план.dxf")));
    EXPECT_EQ(workspace->windowTitle(), "Сартол CAD - план.dxf");
    // A line added after saving marks the drawing changed, so closing asks first: Cancel keeps it
    // open, No closes without saving.
    drawing->ModelSpace().AddLine({0, 0, 0}, {5, 5, 0});
    prompts.answer(Prompts::Answer::Cancel);
    workspace->closeDrawing();
    EXPECT_EQ(host->documentCount(), 1);
    EXPECT_EQ(prompts.shown().back().text, "Сохранить изменения в чертеже план.dxf?");
    prompts.answer(Prompts::Answer::No);
    workspace->closeDrawing();
    EXPECT_EQ(host->documentCount(), 0);
    prompts.answerFile(folder.filePath("план.dxf"));
    // Reopening shows that the saved file holds only the square.
    workspace->openDrawing();
    ASSERT_EQ(host->documentCount(), 1);
    EXPECT_EQ(host->ActiveDocument()->ModelSpace().Count(), 1);  // as saved, without the line
    workspace->closeDrawing();  // unchanged: no question
    EXPECT_EQ(host->documentCount(), 0);
    // Every queued answer was consumed, so no unexpected question was asked.
    EXPECT_TRUE(prompts.allAnswersUsed());
}

// A drawing saved under a link picked in the dialog, one that leads nowhere yet, is written
// where the link leads, and so is every later save under its name; the link stays.
TEST_F(CadWorkspaceTest, ADrawingSavedUnderALinkIsWrittenWhereItLeads)
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("план.dxf");
    const QString link = folder.filePath("план.dxf");
    // The link is made before its target exists.
    ASSERT_TRUE(QFile::link(target, link));
    prompts.answerFile(link);
    ASSERT_TRUE(workspace->saveDrawingAs());
    ASSERT_TRUE(QFile::exists(target));
    const qint64 firstSize = QFileInfo(target).size();
    drawing->ModelSpace().AddLine({0, 0, 0}, {5, 5, 0});
    ASSERT_TRUE(workspace->saveDrawing());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_GT(QFileInfo(target).size(), firstSize);
}

TEST_F(CadWorkspaceTest, AFileThatCannotBeReadIsTold)
{
    QTemporaryDir folder;
    QFile bad(folder.filePath("битый.dxf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("не чертеж");
    bad.close();
    prompts.answerFile(bad.fileName());
    // An unreadable file keeps the one drawing; two prompts are recorded, the last titled with the
    // CAD's name.
    workspace->openDrawing();
    EXPECT_EQ(host->documentCount(), 1);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown().back().title, "Сартол CAD");
}

}  // namespace
