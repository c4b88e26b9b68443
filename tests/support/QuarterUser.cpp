/*
 * Drives the quarter's main window as a user would: commands fire by action name, keys and clicks
 * go through QTest, and pending events are processed after each step so its effects show before
 * the test checks. Fixtures are copied into the work folder, and documents are read back as text
 * through LibreOffice.
 */
#include "support/QuarterUser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "app/gui/MainCommands.h"
#include "platform/text/Cp1251.h"
#include "support/EventWait.h"
#include "support/LibreOffice.h"

void QuarterUser::trigger(const char* item)
{
    QAction* action = commands->commands().action(QLatin1String(item));
    ASSERT_NE(action, nullptr) << item;
    // Qt takes a hidden item for a disabled one, yet triggers it.
    ASSERT_TRUE(action->isEnabled() || !action->isVisible()) << item;
    action->trigger();
    // Lets what the command posted to the event loop run before the test looks at the result.
    QCoreApplication::processEvents();
}

void QuarterUser::keys(Qt::Key key)
{
    QWidget* focused = QApplication::focusWidget();
    // With no focused widget the key goes to the main window; Ctrl is held for every key.
    QTest::keyClick(focused ? focused : window.get(), key, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

QString QuarterUser::copied(const QString& fixture, const QString& name) const
{
    const QString target = work.filePath(name);
    // The target's folders are made first, so a name with subfolders works; a failed copy only
    // marks the test failed, and the path is still returned.
    QDir().mkpath(QFileInfo(target).absolutePath());
    EXPECT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/") + fixture, target)) << fixture.toStdString();
    return target;
}

QString QuarterUser::shapefile() const
{
    for (const char* ending : {"shp", "shx", "dbf", "prj", "cpg"})
        copied(QStringLiteral("shp/ogr/parcels.") + QLatin1String(ending), QStringLiteral("parcels.") + QLatin1String(ending));
    return work.filePath(QStringLiteral("parcels.dbf"));
}

QString QuarterUser::templateOf(const char* format)
{
    // One converter and one cache serve the whole test program, so each format is converted once;
    // an empty result is not kept, so a failed conversion is tried again on the next call.
    static LibreOffice converter;
    static std::map<std::string, QString> converted;
    QString& made = converted[format];
    if (made.isEmpty()) made = converter.convert(QStringLiteral(SARTOL_TEST_DATA "/card/template.fodt"), QLatin1String(format));
    return made;
}

QString QuarterUser::documentText(const QString& path)
{
    return LibreOffice().text(path);
}

QString QuarterUser::lastShownDocument() const
{
    const QStringList shown = prompts.shownDocuments();
    return shown.isEmpty() ? QString() : documentText(shown.last());
}

QString QuarterUser::otherIn4Files() const
{
    QString text;
    for (QDirIterator it(work.path(), {QStringLiteral("*.in4")}, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        QFile in(path);
        // The quarter's own file is skipped and unreadable files add nothing; the others are
        // decoded from code page 1251 and joined with no separator.
        if (path != file && in.open(QIODevice::ReadOnly)) text += Cp1251::decode(in.readAll());
    }
    return text;
}

QString QuarterUser::utf8File(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

QString QuarterUser::workbook() const
{
    return work.filePath(QStringLiteral("таблиця.xlsx"));
}

void QuarterUser::tableCreated()
{
    prompts.answerFile(workbook());
    trigger("mnuCreateTable");
}

void QuarterUser::tableWritten()
{
    prompts.answerFile(workbook());
    // Queued in the order the command asks: the workbook's path, then the starting row.
    prompts.answerText(QStringLiteral("2"));
    trigger("mnuWriteExcel");
}

void QuarterUser::expectAsked(const QStringList& beginnings) const
{
    const QStringList asked = prompts.texts();
    ASSERT_EQ(asked.size(), beginnings.size()) << asked.join(u'\n').toStdString();
    for (qsizetype i = 0; i < asked.size(); ++i) EXPECT_TRUE(asked[i].startsWith(beginnings[i])) << asked[i].toStdString();
    EXPECT_TRUE(prompts.allAnswersUsed());
}

void QuarterUser::backToTheMainWindow()
{
    QApplication::setActiveWindow(window.get());
    // setActiveWindow only requests activation; the wait holds until the window is really active.
    ASSERT_TRUE(EventWait::untilActive(window.get()));
}

void QuarterUser::showInNavigator(const QString& fileName)
{
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("lstProj"));
    ASSERT_NE(list, nullptr);
    const QList<QTreeWidgetItem*> rows = list->findItems(fileName, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << fileName.toStdString();
    list->scrollToItem(rows.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.first()).center());
    QCoreApplication::processEvents();
}

bool QuarterUser::isOpen(const mProj& project)
{
    return app().colProjs->contains(project);
}
