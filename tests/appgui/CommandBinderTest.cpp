/*
 * Tests CommandBinder, which builds the menu bar and four named toolbars, against what a user
 * sees. It checks menu captions and items in order, toolbar tips, button positions counting hidden
 * buttons, and items disabled until a handler is set. It also checks that array items pass their
 * index and that the editor pane is written back before every command. Helpers flatten menus and
 * toolbars into text lists, so a whole menu compares in one expectation. One fixture binds with no
 * application state; the other runs over a FreshApp whose write-back hook records steps.
 */
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/CommandTable.h"
#include "app/gui/CommandBinder.h"
#include "support/FreshApp.h"

namespace {
// What the user sees: each visible menu with its visible items, "-" for a separator,
// a shortcut after a tab, a submenu's items indented under it.
QStringList visibleTree(const QMenu* menu, const QString& indent = QString())
{
    QStringList lines;
    for (QAction* action : menu->actions()) {
        // Hidden actions are skipped together with any submenu under them.
        if (!action->isVisible()) continue;
        QString line = indent + (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (!action->shortcut().isEmpty()) line += QLatin1Char('\t') + action->shortcut().toString();
        lines << line;
        // Submenu items follow their parent line with two more spaces of indent, as the expected
        // lists write them.
        if (action->menu()) lines << visibleTree(action->menu(), indent + QStringLiteral("  "));
    }
    return lines;
}

// Buttons are compared by tooltip and separators as "|", only for visible actions.
QStringList visibleButtons(const QToolBar* toolbar)
{
    QStringList tips;
    for (QAction* action : toolbar->actions())
        if (action->isVisible()) tips << (action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    return tips;
}

class CommandBinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The names are the keys under which build() gets the toolbars; the expected tables use
        // the same names.
        for (const char* name : {"Toolbar1", "ToolProj", "ToolBase", "ToolTreStyle"})
            toolbars.insert(QString::fromUtf8(name), window.addToolBar(QString::fromUtf8(name)));
        binder.build(window.menuBar(), toolbars);
    }
    // Finds a visible top-level menu by exact caption, ampersand included; returns nullptr when
    // none matches.
    QMenu* topMenu(const QString& caption) const
    {
        for (QAction* action : window.menuBar()->actions())
            if (action->isVisible() && action->text() == caption) return action->menu();
        return nullptr;
    }

    QMainWindow window;
    QHash<QString, QToolBar*> toolbars;
    CommandBinder binder;
};
}  // namespace

TEST_F(CommandBinderTest, MenuBarShowsTheMenusInOrder)
{
    QStringList captions;
    for (QAction* action : window.menuBar()->actions())
        if (action->isVisible()) captions << action->text();
    EXPECT_EQ(captions, QStringList({"&Файл", "&Редактирование", "&Вид", "Данные", "Справочники", "База", "&Помощь"}));
}

TEST_F(CommandBinderTest, MenusShowTheirItemsInOrder)
{
    const std::pair<const char*, QStringList> menus[] = {
        {"&Файл",
         {"&Новый\tCtrl+N", "&Открыть\tCtrl+O", "&Добавить", "-", "&Сохранить\tCtrl+S", "Сохранить &как...", "-",
          "Разбить по участкам (in4)", "Объединить все (in4)", "-", "Обработка данных GNSS приемника", "-",
          "Экспортировать", "  все файлы в XML", "  в AutoCad/nanoCad", "Импортировать",
          "  Импортировать SHP (только координаты)", "  Импортировать SHP", "-", "Опции", "-", "Выход"}},
        {"&Редактирование",
         {"Тиражировать текущую запись", "-", "Коррекция полигонов", "Удалить неиспользуемые точки",
          "Удалить все точки в объектах", "Очистить метрику смежников", "-", "Пересчитать все площади",
          "Автонумерация полигонов", "Автосвязи по умолчанию", "-", "Создать Угодья из координат Участков (для всех)",
          "-", "Удалить всех землевладельцев", "Удалить все участки", "Удалить все угодья", "Удалить все документы"}},
        {"&Вид",
         {"Связи", "Ввод Данных", "-", "План", "Редактор метрики", "-", "Группировать по...", "  по Документам",
          "  по Владельцам", "  по Участкам"}},
        {"Данные",
         {"Выгрузить в шаблон", "-", "Автозамена (MS Word)", "Автозамена (Writer)", "-", "Создать таблицу", "-",
          "Читать данные из Excel", "Читать данные из Excel (режим обновления)", "Записать данные в Excel", "-",
          "Поиск ошибок (in4)", "Поиск ошибок (XML)"}},
        {"Справочники", {"Фирмы"}},
        {"База", {"Создать", "-", "Заполнить базу", "-", "Подключить", "Отключить"}},
        {"&Помощь", {"Обновить", "-", "&О Программе..."}},
    };
    for (const auto& [caption, items] : menus) {
        const QMenu* menu = topMenu(QString::fromUtf8(caption));
        ASSERT_NE(menu, nullptr) << caption;
        EXPECT_EQ(visibleTree(menu), items) << caption;
    }
}

TEST_F(CommandBinderTest, ToolbarsShowTheirButtonsInOrder)
{
    const std::pair<const char*, QStringList> bars[] = {
        {"Toolbar1",
         {"Создать новый", "Открыть", "Сохранить", "Сохранить как...", "|", "Опции", "|",
          "Экспортировать в AutoCad/nanoCad", "|", "Выгрузить в шаблон", "|", "Коррекция полигонов",
          "Пересчитать все площади", "|", "Режим связи", "Режим ввода данных", "|", "Редактор метрики", "План", "|",
          "Поиск ошибок (in4)", "Поиск ошибок (XML)", "Проверка метрики", "|", "Выход"}},
        {"ToolProj",
         {"Загрузить из папки", "Добавить проект", "Удалить", "|", "Очистить всё", "|", "Сохранить", "Сохранить всё",
          "|", "Разбить (in4)", "Объединить все (in4)"}},
        {"ToolBase",
         {"Искать в базе по координатам", "Искать в базе по тексту", "Сохранить в базе", "Удалить из базы"}},
        {"ToolTreStyle",
         {"Группировать по участкам", "Группировать по документам", "Группировать по владельцам", "|",
          "Развернуть дерево", "Свернуть дерево", "|", "Добавить документ", "Добавить смежника", "|", "Удалить", "|",
          "Смежника вверх", "Смежника вниз"}},
    };
    for (const auto& [name, tips] : bars) EXPECT_EQ(visibleButtons(toolbars.value(name)), tips) << name;
}

TEST_F(CommandBinderTest, ButtonsKeepTheirPositionsHiddenOnesCounted)
{
    // Positions count hidden buttons. Toolbar1 position 36 exists yet is hidden, so it is missing
    // from the visible tips list above.
    const std::tuple<const char*, int, const char*> positions[] = {
        {"Toolbar1", 10, "kartk"},  {"Toolbar1", 11, "gosakt"}, {"Toolbar1", 23, "link"},
        {"Toolbar1", 24, "input"},  {"Toolbar1", 27, "metric"}, {"Toolbar1", 28, "plan"},
        {"Toolbar1", 36, "VedUgod"}, {"ToolProj", 11, "split"}, {"ToolTreStyle", 2, "doc"},
    };
    for (const auto& [toolbar, position, key] : positions) {
        ASSERT_NE(binder.buttonAt(toolbar, position), nullptr) << key;
        EXPECT_EQ(binder.buttonAt(toolbar, position), binder.button(toolbar, key)) << key;
    }
    EXPECT_EQ(binder.buttonAt("Toolbar1", 36)->isVisible(), false);
    // Position 2 of ToolTreStyle starts pressed; position 1 does not.
    EXPECT_TRUE(binder.isPressed("ToolTreStyle", 2));
    EXPECT_FALSE(binder.isPressed("ToolTreStyle", 1));
}

TEST_F(CommandBinderTest, ItemsWaitDisabledForTheirHandler)
{
    QAction* option = binder.action("mnuOption");
    ASSERT_NE(option, nullptr);
    // Before setHandler, the option item and its toolbar button are disabled; some items, such as
    // mnuLinkBase and mnuExportAll, are enabled without one.
    EXPECT_FALSE(option->isEnabled());
    EXPECT_FALSE(binder.button("Toolbar1", "option")->isEnabled());
    EXPECT_TRUE(binder.action("mnuLinkBase")->isEnabled());  // chosen, it does nothing
    EXPECT_TRUE(binder.action("mnuExportAll")->isEnabled());

    QList<int> calls;
    // Setting the handler enables every caller of it, here the item and the Toolbar1 button, but
    // not unrelated items.
    binder.setHandler("mnuOption", [&](int index) { calls << index; });
    EXPECT_TRUE(option->isEnabled());
    EXPECT_TRUE(binder.button("Toolbar1", "option")->isEnabled());
    EXPECT_FALSE(binder.action("mnuFileNew")->isEnabled());
    option->trigger();
    binder.button("Toolbar1", "option")->trigger();
    // Callers that are not array items hand over -1.
    EXPECT_EQ(calls, QList<int>({-1, -1}));
}

TEST_F(CommandBinderTest, ArrayItemsHandOverTheirIndexAndLeaveTheCheckMarkToTheCommand)
{
    QList<int> calls;
    binder.setHandler("mnuViewArrangeBy", [&](int index) { calls << index; });
    // Element 4 of the array item; element 1 is hidden.
    QAction* byParcels = binder.action("mnuViewArrangeBy", 4);
    ASSERT_TRUE(byParcels->isCheckable());
    byParcels->trigger();
    EXPECT_EQ(calls, QList<int>({4}));
    // Triggering leaves the check mark unset; setting it is left to the command.
    EXPECT_FALSE(byParcels->isChecked());
    EXPECT_FALSE(binder.action("mnuViewArrangeBy", 1)->isVisible());
}

namespace {

// The binder over the whole table with a fresh application, whose pane's write-back is heard.
class CommandBinderWriteBackTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        for (const char* name : {"Toolbar1", "ToolProj", "ToolBase", "ToolTreStyle"})
            toolbars.insert(QString::fromUtf8(name), window.addToolBar(QString::fromUtf8(name)));
        binder.build(window.menuBar(), toolbars);
        app().flagSemVisible = true;
        // The hook appends to steps, so each trigger shows the order of write-back and command.
        app().hooks.writeBackEditor = [this] { steps << QStringLiteral("write back"); };
    }

    QMainWindow window;
    QHash<QString, QToolBar*> toolbars;
    CommandBinder binder;
    QStringList steps;
};

}  // namespace

// No command of the menus and toolbars has to remember the pane: every item and button that
// calls one writes the pane's edit back before it runs, hidden ones too.
TEST_F(CommandBinderWriteBackTest, EveryItemAndButtonWritesThePaneBackBeforeItsCommand)
{
    const auto command = [this](int) { steps << QStringLiteral("command"); };
    std::vector<std::pair<QString, QAction*>> callers;
    for (const CommandTable::MenuItem& item : CommandTable::menuItems()) {
        // The menus themselves run nothing; an item disabled for good is never chosen.
        if (!*item.menu || CommandTable::isMenu(QString::fromUtf8(item.name)) || item.handler().isEmpty()
            || item.shown == CommandTable::Shown::HiddenDisabled)
            continue;
        binder.setHandler(item.handler(), command);
        // item.index picks the array element; the handler name is kept only to label failures.
        callers.emplace_back(item.handler(), binder.action(QString::fromUtf8(item.name), item.index));
    }
    for (const CommandTable::Button& button : CommandTable::buttons()) {
        // Buttons with an empty handler run nothing and are skipped.
        if (!*button.handler) continue;
        binder.setHandler(QString::fromUtf8(button.handler), command);
        callers.emplace_back(QString::fromUtf8(button.key), binder.button(button.toolbar, button.key));
    }
    ASSERT_FALSE(callers.empty());
    for (const auto& [name, caller] : callers) {
        ASSERT_NE(caller, nullptr) << name.toStdString();
        steps.clear();
        caller->trigger();
        // Write-back must come exactly once, and before the command.
        EXPECT_EQ(steps, QStringList({"write back", "command"})) << name.toStdString();
    }

    steps.clear();
    // run() by item name and index goes through the same write-back before the command.
    binder.run(QStringLiteral("mnuFileHistori"), 3);
    EXPECT_EQ(steps, QStringList({"write back", "command"}));
    steps.clear();
    // An unknown name does nothing, not even the write-back.
    binder.run(QStringLiteral("noSuchCommand"));
    EXPECT_EQ(steps, QStringList());
}
