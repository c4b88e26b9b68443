/*
 * Drives the main window as a user would: SetUp opens a copy of the fixture from the File menu,
 * and the helpers find the trees and the description box by object name. They click nodes and
 * toolbar buttons with QTest, and read back the program's state or the file the program saved as
 * CP1251 text.
 */
#include "support/ThreeParcelsWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "editors/gui/SemForm.h"
#include "platform/text/Cp1251.h"
#include "support/EventWait.h"
#include "support/TreeNodeClick.h"
#include "tree/mTreManipulate.h"

const QString ThreeParcelsWindow::kHomestead = QStringLiteral("Присадибна ділянка");
const QString ThreeParcelsWindow::kGarden = QStringLiteral("Город");

void ThreeParcelsWindow::SetUp()
{
    StartedProgram::SetUp();
    commands = window->findChild<MainCommands*>();
    // Clicks and key presses need the window active; a failed assert ends SetUp here.
    ASSERT_TRUE(EventWait::untilActive(window.get()));
    // Saving writes to this copy in the temporary folder, never to the test data.
    file = work.filePath("three_parcels.in4");
    ASSERT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/in4/three_parcels.in4"), file));
    prompts.answerFile(file);
    commands->commands().action(QStringLiteral("mnuFileOpen"))->trigger();
    QCoreApplication::processEvents();
}

QTreeWidget* ThreeParcelsWindow::tree() const
{
    return window->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
}

QTreeWidget* ThreeParcelsWindow::navigator() const
{
    return window->findChild<QTreeWidget*>(QStringLiteral("trePolygons"));
}

void ThreeParcelsWindow::clickNode(QTreeWidget* view, const QString& key, Qt::KeyboardModifiers held,
                                   Qt::MouseButton button)
{
    // Shift is pressed when held has it, otherwise Control; with both held only Shift goes down as
    // a key, though the click itself carries both modifiers.
    const Qt::Key modifier = held & Qt::ShiftModifier ? Qt::Key_Shift : Qt::Key_Control;
    if (held) QTest::keyPress(QApplication::focusWidget(), modifier, held);
    ASSERT_TRUE(TreeNodeClick::click(*view, key, held, button)) << key.toStdString();
    if (held) QTest::keyRelease(QApplication::focusWidget(), modifier, Qt::NoModifier);
}

void ThreeParcelsWindow::pressButton(const char* toolbar, const char* key)
{
    QAction* action = commands->commands().button(QLatin1String(toolbar), QLatin1String(key));
    ASSERT_NE(action, nullptr) << key;
    QWidget* button = nullptr;
    // widgetForAction is null on bars without the action, so the first bar that shows it gives the
    // button.
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (!button) button = bar->widgetForAction(action);
    ASSERT_NE(button, nullptr) << key;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

QLineEdit* ThreeParcelsWindow::description() const
{
    return window->attributePanel()->findChild<QLineEdit*>(QStringLiteral("TXTDopOpis"));
}

std::string ThreeParcelsWindow::shownEditor() const
{
    const auto* shown = qobject_cast<const SemForm*>(app().curSemForm.data());
    return shown && shown->isVisible() ? shown->objectName().toStdString() : std::string();
}

void ThreeParcelsWindow::typeDescription(const QString& text, bool tab)
{
    QLineEdit* box = description();
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    // Ctrl+A selects all of the text, so the typed text replaces it instead of being added to it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    if (tab) QTest::keyClick(box, Qt::Key_Tab);
}

QStringList ThreeParcelsWindow::members() const
{
    QStringList keys;
    for (const QString& key : treMan().colSelNodes().keys()) keys << key;
    return keys;
}

QMap<QString, QString> ThreeParcelsWindow::savedDescriptions() const
{
    QFile saved(file);
    if (!saved.open(QIODevice::ReadOnly)) return {};
    QMap<QString, QString> descriptions;
    QString number;
    // Each SC line sets the current parcel number and each TX line stores its text under that
    // number: SC="12" then TX="Город" gives 12 → Город. A TX before any SC goes under an empty
    // number, and a later TX for the same number replaces the earlier one.
    for (const QString& line : Cp1251::decode(saved.readAll()).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("SC=\""))) number = line.section(u'"', 1, 1);
        if (line.startsWith(QLatin1String("TX=\""))) descriptions[number] = line.section(u'"', 1, 1);
    }
    return descriptions;
}

QMap<QString, QString> ThreeParcelsWindow::saveAndReadDescriptions()
{
    commands->commands().action(QStringLiteral("mnuFileSave"))->trigger();
    QCoreApplication::processEvents();
    return savedDescriptions();
}
