#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSettings>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "app/AppState.h"
#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "checks/CheckStore.h"
#include "checks/FindingOpening.h"
#include "checks/gui/frmStatistic.h"
#include "editors/gui/SemForm.h"
#include "model/mProj.h"
#include "plan/memObj.h"
#include "platform/ui/gui/jTComboD.h"
#include "shell/gui/InitMain.h"
#include "support/EventWait.h"
#include "support/StartedProgram.h"
#include "support/TreeNodeClick.h"
#include "tree/mTreManipulate.h"

namespace {

// The program as a user starts it: a project opened, saved as XML and closed from the menus
// leaves nothing behind, and no view shows it any more.
class ClosedProjectTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        commands = window->findChild<MainCommands*>();
    }

    void click(QAction* item)
    {
        ASSERT_NE(item, nullptr);
        item->trigger();
        QCoreApplication::processEvents();
    }
    QAction* menuItem(const char* name) const { return commands->commands().action(QLatin1String(name)); }
    QString fixture(const char* name)
    {
        const QString path = work.filePath(QLatin1String(name));
        QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/in4/") + QLatin1String(name), path);
        return path;
    }
    // The texts the attribute panel's boxes show.
    QStringList panelTexts() const
    {
        QStringList texts;
        for (const QLineEdit* box : window->attributePanel()->findChildren<QLineEdit*>())
            if (!box->text().isEmpty()) texts << box->text();
        return texts;
    }
    // The plan's picture points in another colour than its background.
    static qint64 drawnPixels()
    {
        const QImage& picture = memPlan().backBuffer();
        const QRgb back = app().planColors.back.rgb();
        qint64 drawn = 0;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) drawn += (line[x] | 0xFF000000) != (back | 0xFF000000);
        }
        return drawn;
    }

    MainCommands* commands = nullptr;
    QTemporaryDir work;
};

TEST_F(ClosedProjectTest, AProjectClosedAfterSaveAsXmlIsDestroyedAndNoViewShowsIt)
{
    prompts.answerFile(fixture("example.in4"));
    click(menuItem("mnuFileOpen"));
    std::weak_ptr<mProj> opened = app().curProj;
    ASSERT_FALSE(opened.expired());
    ASSERT_TRUE(app().flagPlanVisible);
    EXPECT_GT(drawnPixels(), 0);
    EXPECT_TRUE(panelTexts().contains(QStringLiteral("005"))) << panelTexts().join(u'|').toStdString();

    prompts.answerFile(work.filePath("example.xml"));
    click(menuItem("mnuFileSaveAs"));
    ASSERT_TRUE(QFile::exists(work.filePath("example.xml")));
    ASSERT_EQ(app().curProj->iFullFileName(), work.filePath("example.xml"));

    // The file navigator's "Удалить".
    click(commands->commands().button(QStringLiteral("ToolProj"), QStringLiteral("del")));
    EXPECT_EQ(app().colProjs->Count(), 0);
    EXPECT_TRUE(opened.expired()) << "something still holds the closed project: " << opened.use_count();
    EXPECT_EQ(drawnPixels(), 0);
    EXPECT_FALSE(panelTexts().contains(QStringLiteral("005"))) << panelTexts().join(u'|').toStdString();
}

// Two quarters open, the IN4 checks run on the second. Its finding about a parcel, opened
// while the first is current, opens the second's parcel, never the first's of the same key.
// Closing the second takes its findings from the store and the window, with their memory;
// the first quarter's editor shows its own values again; and the closed quarter's finding
// then opens nothing.
TEST_F(ClosedProjectTest, FindingsGoWithTheirProjectAndNeverOpenAnotherProjectsObject)
{
    prompts.answerFile(fixture("example.in4"));
    click(menuItem("mnuFileOpen"));
    const auto first = app().curProj;
    prompts.answerFile(fixture("two_documents.in4"));
    click(menuItem("mnuFileOpen"));
    std::weak_ptr<mProj> second = app().curProj;
    ASSERT_NE(first, second.lock());
    EXPECT_TRUE(panelTexts().contains(QStringLiteral("012"))) << panelTexts().join(u'|').toStdString();

    click(menuItem("mnuEditTestSem"));
    const QPointer<frmStatistic> findings = frmStatistic::instance();
    ASSERT_NE(findings, nullptr);
    QString parcelFinding;
    for (const CheckMessage& message : checkStore().messages())
        if (message.msgId == QStringLiteral("P_00001")) parcelFinding = message.msgKey();
    ASSERT_FALSE(parcelFinding.isEmpty()) << "the fixture's parcel has a finding";
    ASSERT_TRUE(first->colPolygons.Item(QStringLiteral("P_00001"))) << "the first quarter has a parcel of that key";

    app().colProjs->lList_ItemClick(first->iList);
    ASSERT_EQ(app().curProj, first);
    FindingOpening::open(parcelFinding);
    EXPECT_EQ(app().curProj, second.lock());
    EXPECT_EQ(treMan().SelectedItem(), QStringLiteral("P_00001"));

    click(commands->commands().button(QStringLiteral("ToolProj"), QStringLiteral("del")));
    ASSERT_EQ(app().colProjs->Count(), 1);
    EXPECT_EQ(app().curProj, first);
    EXPECT_TRUE(second.expired()) << "something still holds the closed project: " << second.use_count();
    EXPECT_EQ(checkStore().msgCount(), 0);
    EXPECT_EQ(checkStore().messages().capacity(), 0u);
    ASSERT_TRUE(findings);
    EXPECT_EQ(findings->list()->model()->rowCount(), 0);
    EXPECT_EQ(findings->panelText(1), QStringLiteral("Всего по фильтру: 0"));
    EXPECT_TRUE(panelTexts().contains(QStringLiteral("005"))) << panelTexts().join(u'|').toStdString();
    EXPECT_FALSE(panelTexts().contains(QStringLiteral("012"))) << panelTexts().join(u'|').toStdString();

    const QString shownBefore = treMan().SelectedItem();
    FindingOpening::open(parcelFinding);
    EXPECT_EQ(app().curProj, first);
    EXPECT_EQ(treMan().SelectedItem(), shownBefore);
}

// A file opened with Ctrl+O typed over the object tree: the file dialog takes the release
// of Ctrl, which the tree never sees. The tree's own clicks (after an open, after a close)
// and the user's are still plain clicks that show their object.
class QuarterLeftAfterCloseTest : public ClosedProjectTest {
protected:
    void SetUp() override
    {
        ClosedProjectTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        tree = window->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(EventWait::untilActive(window.get()));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        ClosedProjectTest::TearDown();
    }

    // The first quarter from the menu, the second from the keyboard.
    void openBoth()
    {
        prompts.answerFile(fixture("example.in4"));
        click(menuItem("mnuFileOpen"));
        prompts.answerFile(fixture("two_documents.in4"));
        QTest::keyPress(tree, Qt::Key_O, Qt::ControlModifier);
        // Released where the dialog had the focus.
        QTest::keyRelease(window->findChild<QWidget*>(QStringLiteral("lstProj")), Qt::Key_O, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ASSERT_EQ(app().colProjs->Count(), 2);
    }
    void clickNode(const QString& key) { ASSERT_TRUE(TreeNodeClick::click(*tree, key)) << key.toStdString(); }

    // The editor on show and its texts: boxes, text areas, and code lists by the text they show.
    std::string shownEditor() const
    {
        const auto* shown = qobject_cast<const SemForm*>(app().curSemForm.data());
        return shown && shown->isVisible() ? shown->objectName().toStdString() : std::string();
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        if (const auto* shown = qobject_cast<const QWidget*>(app().curSemForm.data())) {
            for (const QLineEdit* box : shown->findChildren<QLineEdit*>())
                if (!box->text().isEmpty()) texts << box->text();
            for (const jTComboD* list : shown->findChildren<jTComboD*>())
                if (!list->Text().isEmpty()) texts << list->Text();
            for (const QPlainTextEdit* box : shown->findChildren<QPlainTextEdit*>())
                if (!box->toPlainText().isEmpty()) texts << box->toPlainText();
        }
        return texts;
    }
    // KOATUU in its four boxes, quarter, coordinate system, height system, area.
    std::string quarterShown() const
    {
        QStringList values;
        const QWidget* panel = window->attributePanel();
        for (const char* name : {"DSTCadastrKOATUU(0)", "DSTCadastrKOATUU(1)", "DSTCadastrKOATUU(2)",
                                 "DSTCadastrKOATUU(3)", "BCTCadastrKvartal"})
            values << panel->findChild<QLineEdit*>(QLatin1String(name))->text();
        for (const char* name : {"CS1CsystKoord", "HSCsystvisot"})
            values << panel->findChild<jTComboD*>(QLatin1String(name))->Text();
        values << panel->findChild<QLineEdit*>(QStringLiteral("ABTsqKv"))->text();
        return values.join(u'|').toStdString();
    }

    QTreeWidget* tree = nullptr;
    const std::string firstQuarter = "32|212|864|00|005|СК-42 (6-градусна зона)|Балтійська|0,2500";
    const std::string secondQuarter = "32|218|101|00|012|СК-63|Балтійська|1,0000";
};

TEST_F(QuarterLeftAfterCloseTest, TheQuarterLeftShowsItsValuesInItsEditorAndOnAClickOnItsNode)
{
    openBoth();
    EXPECT_EQ(shownEditor(), "frmKvartal");
    EXPECT_EQ(quarterShown(), secondQuarter);

    click(commands->commands().button(QStringLiteral("ToolProj"), QStringLiteral("del")));
    ASSERT_EQ(app().colProjs->Count(), 1);
    EXPECT_EQ(app().curProj->iFileName, QStringLiteral("example.in4"));
    EXPECT_EQ(shownEditor(), "frmKvartal");
    EXPECT_EQ(quarterShown(), firstQuarter);

    // Every editor shows its object of the quarter left, and the quarter node its quarter.
    const struct {
        const char* node;
        const char* editor;
        const char* value;
    } nodes[] = {
        {"P_00001", "frmZemDil", "0023"},
        {"D_00001", "frmTehDoc", "12.03.2008"},
        {"S_00001", "frmSmejnik", "Коваленко Олег Олегович"},
    };
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.node);
        clickNode(QLatin1String(node.node));
        EXPECT_EQ(shownEditor(), node.editor);
        EXPECT_TRUE(shownTexts().contains(QString::fromUtf8(node.value))) << shownTexts().join(u'|').toStdString();
    }
    clickNode(QStringLiteral("Root"));
    EXPECT_EQ(shownEditor(), "frmKvartal");
    EXPECT_EQ(quarterShown(), firstQuarter);
}

}  // namespace
