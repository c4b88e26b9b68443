#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GnssFixtures.h"
#include "app/cProjs.h"
#include "app/gui/CommandBinder.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "formats/other/gnss/gui/frmGNSS.h"
#include "shell/gui/InitMain.h"
#include "support/RecordingDesktop.h"
#include "support/StartedProgram.h"

namespace {

// The program started as a user starts it; the GNSS window opened from the File menu.
class GNSSWindowTest : public StartedProgram {
protected:
    void TearDown() override
    {
        for (QWidget* open : QApplication::topLevelWidgets())
            if (qobject_cast<frmGNSS*>(open)) delete open;
        StartedProgram::TearDown();
    }
    frmGNSS* openFromMenu()
    {
        QAction* item = window->findChild<MainCommands*>()->commands().action("mnuGNSS");
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        for (QWidget* open : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmGNSS*>(open)) return found;
        return nullptr;
    }
    QStringList listed(const frmGNSS& form) const
    {
        QStringList lines;
        for (int i = 0; i < form.lstGNSS_XML->count(); ++i) lines << form.lstGNSS_XML->item(i)->text();
        return lines;
    }
    QString copy(const char* name)
    {
        const QString path = work.filePath(QLatin1String(name));
        EXPECT_TRUE(QFile::copy(GnssFixtures::path(name), path));
        return path;
    }
    QTemporaryDir work;
};

TEST_F(GNSSWindowTest, TheMenuItemOpensOneWindowWithTheReportDisabled)
{
    frmGNSS* form = openFromMenu();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), u"Обработка данных GNSS-приемника");
    EXPECT_EQ(form->cmdReadGNSS_XML->text(), u"Читать XML");
    EXPECT_FALSE(form->cmdGNSSToWord->isEnabled());
    EXPECT_EQ(openFromMenu(), form);
}

TEST_F(GNSSWindowTest, ReadingListsTheSummaryAndTheReportIsWrittenAndShown)
{
    frmGNSS* form = openFromMenu();
    const QString xml = copy("job.xml");
    copy("job.txt");
    prompts.answerFile(xml);
    form->cmdReadGNSS_XML->click();
    EXPECT_EQ(prompts.shown().at(0).file.filter, u"GNSS xml файл (*.xml)|*.xml|");
    EXPECT_EQ(listed(*form).mid(0, 2), (QStringList{QStringLiteral("Чтение файла:"), xml}));
    EXPECT_EQ(listed(*form).size(), 6);
    ASSERT_TRUE(form->cmdGNSSToWord->isEnabled());
    RecordingWaitWindow wait;
    WaitWindow* shown = &app().waitWindow();
    app().setWaitWindow(&wait);
    form->cmdGNSSToWord->click();
    app().setWaitWindow(shown);
    EXPECT_EQ(wait.events, (QStringList{QStringLiteral("show: Формирование отчета | "), QStringLiteral("line2: Выполнено 0%"),
                                        QStringLiteral("line2: Выполнено 100%"), QStringLiteral("hide")}));
    EXPECT_EQ(prompts.shownDocuments(), QStringList{work.filePath(QStringLiteral("job.docx"))});
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("job.docx"))));
}

TEST_F(GNSSWindowTest, AnUnparsableFileIsToldAndACancelChangesNothing)
{
    frmGNSS* form = openFromMenu();
    prompts.answerFile(copy("job.xml"));
    form->cmdReadGNSS_XML->click();
    const QString broken = work.filePath(QStringLiteral("broken.xml"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><Other/>");
    file.close();
    prompts.answerFile(broken);
    form->cmdReadGNSS_XML->click();
    EXPECT_EQ(listed(*form), (QStringList{QStringLiteral("Ошибка чтения файла:"), broken}));
    EXPECT_FALSE(form->cmdGNSSToWord->isEnabled());
    prompts.answerCancel();
    form->cmdReadGNSS_XML->click();
    EXPECT_EQ(listed(*form).size(), 2);
}

}  // namespace
