/*
 * Holds the program's menu bar and toolbar layout as two fixed tables and answers lookups over
 * them. Menus gives each entry its parent menu, its own name, an index that tells apart entries
 * sharing one name, a caption, a shortcut, a visibility and whether choosing it runs a command.
 * Buttons gives each toolbar button its toolbar, position, key, tooltip, style, visibility,
 * starting pressed state, handler and index. The menu tree is implicit: a name is a menu when
 * other rows list it as their parent. Every lookup is a linear scan that decodes the stored UTF-8
 * text and returns pointers into tables that live for the whole run.
 */
#include "app/CommandTable.h"

namespace {
using Shown = CommandTable::Shown;
using Style = CommandTable::Style;
// Short aliases keep the Menus and Buttons rows in aligned columns. In Menus the last two columns
// are visibility and the command flag. A row with command false is a submenu heading, a separator,
// or an entry that runs nothing from this table, and its handler() is empty.
constexpr Shown Yes = Shown::Yes;
// Hidden rows still exist in the table and are returned by every lookup below. None of these
// lookups reads the shown column, so whoever builds menus and toolbars from the rows must do the
// hiding.
constexpr Shown Hidden = Shown::Hidden;
// Off marks rows whose Shown value is HiddenDisabled, which is distinct from Hidden. In Menus it
// is used for the printing and clipboard entries, mnuGAmain, mnuViewToolsAdd(4), mnuViewRefresh,
// mnuViewOptions, mnuHelpContents and mnuHelpSearch. Buttons uses only Yes and Hidden.
constexpr Shown Off = Shown::HiddenDisabled;

// clang-format off
const std::vector<CommandTable::MenuItem> Menus = {
    // menu                   name                        idx caption                                              shortcut  shown   command
    {"",                      "mnuconvert",               -1, "конверт",                                           "",       Hidden, true},
    {"",                      "mnuFile",                  -1, "&Файл",                                             "",       Yes,    false},
    {"mnuFile",               "mnuFileNew",               -1, "&Новый",                                            "Ctrl+N", Yes,    true},
    {"mnuFile",               "mnuCreate",                -1, "Создать",                                           "",       Hidden, false},
    {"mnuFile",               "mnuFileOpen",              -1, "&Открыть",                                          "Ctrl+O", Yes,    true},
    {"mnuFile",               "mnuFileTemplate",          -1, "Применить шаблон",                                  "",       Hidden, false},
    {"mnuFile",               "mnuFileAdd",               -1, "&Добавить",                                         "",       Yes,    true},
    {"mnuFile",               "mnuFileClose",             -1, "&Закрыть",                                          "",       Hidden, false},
    {"mnuFile",               "mnuFileBar1",              -1, "-",                                                 "",       Yes,    false},
    {"mnuFile",               "mnuFileSave",              -1, "&Сохранить",                                        "Ctrl+S", Yes,    true},
    {"mnuFile",               "mnuFileSaveAs",            -1, "Сохранить &как...",                                 "",       Yes,    true},
    {"mnuFile",               "mnuFileBar2",              -1, "-",                                                 "",       Yes,    false},
    {"mnuFile",               "mnuSplit",                 -1, "Разбить по участкам (in4)",                         "",       Yes,    true},
    {"mnuFile",               "mnuUnion",                 -1, "Объединить все (in4)",                              "",       Yes,    true},
    {"mnuFile",               "mnuFileBar6",              -1, "-",                                                 "",       Yes,    false},
    {"mnuFile",               "mnuGNSS",                  -1, "Обработка данных GNSS приемника",                   "",       Yes,    true},
    {"mnuFile",               "mnuFileBar8",              -1, "-",                                                 "",       Yes,    false},
    {"mnuFile",               "mnuExportAll",             -1, "Экспортировать",                                    "",       Yes,    false},
    {"mnuExportAll",          "saveAllxml",               -1, "все файлы в XML",                                   "",       Yes,    true},
    {"mnuExportAll",          "mnuAcadexp",               -1, "в AutoCad/nanoCad",                                 "",       Yes,    true},
    {"mnuExportAll",          "mnuAcadexpShp",            -1, "в AutoCad shp",                                     "",       Hidden, true},
    {"mnuExportAll",          "mnuKonvShpin4",            -1, "SHP в IN4",                                         "",       Hidden, true},
    {"mnuFile",               "mnuImportAll",             -1, "Импортировать",                                     "",       Yes,    false},
    {"mnuImportAll",          "mnuImportSHP",             -1, "Импортировать SHP (только координаты)",             "",       Yes,    true},
    {"mnuImportAll",          "mnuImportSHPprojFolder",   -1, "",                                                  "",       Hidden, true},
    {"mnuImportAll",          "mnuImportSHPproj",         -1, "Импортировать SHP",                                 "",       Yes,    true},
    {"mnuImportAll",          "mnuImportSHPprojNew",      -1, "Импортировать SHP (поля GIS)",                      "",       Hidden, true},
    {"mnuFile",               "mnuFileBar3",              -1, "-",                                                 "",       Yes,    false},
    {"mnuFile",               "mnuOption",                -1, "Опции",                                             "",       Yes,    true},
    {"mnuFile",               "mnuFileBar4",              -1, "-",                                                 "",       Hidden, false},
    {"mnuFile",               "mnuFilePrintSetup",        -1, "Параметры печ&ати...",                              "",       Off,    false},
    {"mnuFile",               "mnuFilePrintPreview",      -1, "Пред просм&отр",                                    "",       Off,    false},
    {"mnuFile",               "mnuFilePrint",             -1, "&Печать...",                                        "Ctrl+P", Off,    false},
    {"mnuFile",               "mnuDFUp",                  -1, "-",                                                 "",       Hidden, false},
    {"mnuFile",               "mnuFileHistori",            0, "",                                                  "",       Hidden, true},
    {"mnuFile",               "mnuDFDown",                -1, "-",                                                 "",       Yes,    false},
    {"mnuFile",               "mnuFileExit",              -1, "Выход",                                             "",       Yes,    true},
    {"mnuFile",               "mnuGAmain",                -1, "ГА",                                                "",       Off,    false},
    {"mnuFile",               "mnuLoadAutomat",           -1, "Загрузить все участки",                             "",       Hidden, true},

    {"",                      "mnuEdit",                  -1, "&Редактирование",                                   "",       Yes,    false},
    {"mnuEdit",               "mnuEditCard",              -1, "&Карточка",                                         "Ctrl+K", Hidden, true},
    {"mnuEdit",               "mnuEditCardAuto",          -1, "Карточка (автомат)",                                "",       Hidden, false},
    {"mnuEdit",               "mnuEditBar1",              -1, "-",                                                 "",       Hidden, false},
    {"mnuEdit",               "mnuEditCut",               -1, "Выре&зать",                                         "Ctrl+X", Off,    false},
    {"mnuEdit",               "mnuEditCopy",              -1, "&Копировать",                                       "Ctrl+C", Off,    false},
    {"mnuEdit",               "mnuEditPaste",             -1, "&Вставить",                                         "Ctrl+V", Off,    false},
    {"mnuEdit",               "mnuEditPasteSpecial",      -1, "Специальная вставка...",                            "",       Off,    false},
    {"mnuEdit",               "mnuDublCurRecord",         -1, "Тиражировать текущую запись",                       "",       Yes,    true},
    {"mnuEdit",               "mnuEditBar3",              -1, "-",                                                 "",       Yes,    false},
    {"mnuEdit",               "mnuKor",                   -1, "Коррекция полигонов",                               "",       Yes,    true},
    {"mnuEdit",               "mnuGarbage",               -1, "Удалить неиспользуемые точки",                      "",       Yes,    true},
    {"mnuEdit",               "mnuDelAllPoints",          -1, "Удалить все точки в объектах",                      "",       Yes,    true},
    {"mnuEdit",               "mnuCleareMetricSmejnikov", -1, "Очистить метрику смежников",                        "",       Yes,    true},
    {"mnuEdit",               "mnuEditBar6",              -1, "-",                                                 "",       Yes,    false},
    {"mnuEdit",               "mnuEdtComputSQ",           -1, "Пересчитать все площади",                           "",       Yes,    true},
    {"mnuEdit",               "mnuEdtRenumb",             -1, "Автонумерация полигонов",                           "",       Yes,    true},
    {"mnuEdit",               "mnuEditLinks",             -1, "Автосвязи по умолчанию",                            "",       Yes,    true},
    {"mnuEdit",               "mnuEditBar4",              -1, "-",                                                 "",       Yes,    false},
    {"mnuEdit",               "mnuCreateMetrUgodFromDilForAll", -1, "Создать Угодья из координат Участков (для всех)", "", Yes, true},
    {"mnuEdit",               "mnuEditBar5",              -1, "-",                                                 "",       Yes,    false},
    {"mnuEdit",               "mnuEditDelAllPiple",       -1, "Удалить всех землевладельцев",                      "",       Yes,    true},
    {"mnuEdit",               "mnuEditDelAllPoly",        -1, "Удалить все участки",                               "",       Yes,    true},
    {"mnuEdit",               "mnuEditDelAllUgod",        -1, "Удалить все угодья",                                "",       Yes,    true},
    {"mnuEdit",               "mnuEditDelAllDoc",         -1, "Удалить все документы",                             "",       Yes,    true},
    {"mnuEdit",               "mnuEditBar51",             -1, "-",                                                 "",       Hidden, false},

    {"",                      "mnuView",                  -1, "&Вид",                                              "",       Yes,    false},
    {"mnuView",               "mnuStat",                  -1, "Статистика",                                        "",       Hidden, false},
    {"mnuView",               "mnuViewBar01",             -1, "-",                                                 "",       Hidden, false},
    {"mnuView",               "mnuViewTools",              0, "Связи",                                             "",       Yes,    true},
    {"mnuView",               "mnuViewTools",              1, "Ввод Данных",                                       "",       Yes,    true},
    {"mnuView",               "mnuViewTools",              3, "Отчет",                                             "",       Hidden, false},
    {"mnuView",               "mnuViewTools",              4, "Ввод Данных XML",                                   "",       Hidden, false},
    {"mnuView",               "mnuViewBar10",             -1, "-",                                                 "",       Yes,    false},
    {"mnuView",               "mnuViewToolsAdd",           0, "План",                                              "",       Yes,    true},
    {"mnuView",               "mnuViewToolsAdd",           1, "Семантика",                                         "",       Hidden, false},
    {"mnuView",               "mnuViewToolsAdd",           2, "Полигон",                                           "",       Hidden, false},
    {"mnuView",               "mnuViewToolsAdd",           3, "Владелец",                                          "",       Hidden, false},
    {"mnuView",               "mnuViewToolsAdd",           4, "Угодья",                                            "",       Off,    false},
    {"mnuView",               "mnuViewToolsAdd",           5, "Редактор метрики",                                  "",       Yes,    true},
    {"mnuView",               "mnuViewBar2",              -1, "-",                                                 "",       Yes,    false},
    {"mnuView",               "mnuViewArrangeIcons",      -1, "Группировать по...",                                "",       Yes,    false},
    {"mnuViewArrangeIcons",   "mnuViewArrangeBy",          0, "по Документам",                                     "",       Yes,    true},
    {"mnuViewArrangeIcons",   "mnuViewArrangeBy",          1, "по Типам",                                          "",       Hidden, false},
    {"mnuViewArrangeIcons",   "mnuViewArrangeBy",          2, "по Ошибкам",                                        "",       Hidden, false},
    {"mnuViewArrangeIcons",   "mnuViewArrangeBy",          3, "по Владельцам",                                     "",       Yes,    true},
    {"mnuViewArrangeIcons",   "mnuViewArrangeBy",          4, "по Участкам",                                       "",       Yes,    true},
    {"mnuView",               "mnuViewBar3",              -1, "-",                                                 "",       Hidden, false},
    {"mnuView",               "mnuViewRefresh",           -1, "&Освежить",                                         "",       Off,    false},
    {"mnuView",               "mnuViewOptions",           -1, "&Опции...",                                         "",       Off,    false},

    {"",                      "mnuWindow",                -1, "&Окно",                                             "",       Hidden, false},
    {"mnuWindow",             "",                         -1, "&Каскад",                                           "",       Yes,    false},
    {"mnuWindow",             "",                         -1, "По Горизонтали",                                    "",       Yes,    false},
    {"mnuWindow",             "",                         -1, "По вертикали",                                      "",       Yes,    false},
    {"mnuWindow",             "",                         -1, "-",                                                 "",       Hidden, false},

    {"",                      "mnuData",                  -1, "Данные",                                            "",       Yes,    false},
    {"mnuData",               "mnuGa",                    -1, "Выгрузить в шаблон",                                "",       Yes,    true},
    {"mnuData",               "mnuIns003",                -1, "-",                                                 "",       Yes,    false},
    {"mnuData",               "mnuToWord",                -1, "Автозамена (MS Word)",                              "",       Yes,    true},
    {"mnuData",               "mnuToWriter",              -1, "Автозамена (Writer)",                               "",       Yes,    true},
    {"mnuData",               "mnuIns002",                -1, "-",                                                 "",       Yes,    false},
    {"mnuData",               "mnuCreateTable",           -1, "Создать таблицу",                                   "",       Yes,    true},
    {"mnuData",               "mnuInsData1",              -1, "-",                                                 "",       Yes,    false},
    {"mnuData",               "mnuReadExcel",             -1, "Читать данные из Excel",                            "",       Yes,    true},
    {"mnuData",               "mnuReadExcelUpd",          -1, "Читать данные из Excel (режим обновления)",         "",       Yes,    true},
    {"mnuData",               "mnuWriteExcel",            -1, "Записать данные в Excel",                           "",       Yes,    true},
    {"mnuData",               "mnuEditBar2",              -1, "-",                                                 "",       Yes,    false},
    {"mnuData",               "mnuEditTestSem",           -1, "Поиск ошибок (in4)",                                "",       Yes,    true},
    {"mnuData",               "mnuEditTestSemXML",        -1, "Поиск ошибок (XML)",                                "",       Yes,    true},

    {"",                      "mnuSpravka",               -1, "Справочники",                                       "",       Yes,    false},
    {"mnuSpravka",            "mnuSpravFirm",             -1, "Фирмы",                                             "",       Yes,    true},

    {"",                      "mnuBase",                  -1, "База",                                              "",       Yes,    false},
    {"mnuBase",               "mnuCreateBase",            -1, "Создать",                                           "",       Yes,    true},
    {"mnuBase",               "mnuInsData2",              -1, "-",                                                 "",       Yes,    false},
    {"mnuBase",               "mnuBaseC",                 -1, "Заполнить базу",                                    "",       Yes,    true},
    {"mnuBase",               "mnuInsData3",              -1, "-",                                                 "",       Yes,    false},
    {"mnuBase",               "mnuLinkBase",              -1, "Подключить",                                        "",       Yes,    false},
    {"mnuBase",               "mnuBreakeBase",            -1, "Отключить",                                         "",       Yes,    false},

    {"",                      "mnuHelp",                  -1, "&Помощь",                                           "",       Yes,    false},
    {"mnuHelp",               "mnuHelpContents",          -1, "&Контекст",                                         "",       Off,    false},
    {"mnuHelp",               "mnuHelpSearch",            -1, "&Поиск по...",                                      "",       Off,    false},
    {"mnuHelp",               "mnuUpdate",                -1, "Обновить",                                          "",       Yes,    true},
    {"mnuHelp",               "mnuHelpBar1",              -1, "-",                                                 "",       Yes,    false},
    {"mnuHelp",               "mnuHelpAbout",             -1, "&О Программе...",                                   "",       Yes,    true},

    {"",                      "",                         -1, "Редактировать",                                     "",       Hidden, false},
    {"",                      "",                         -1, "Редактировать ROOT",                                "",       Hidden, false},
};

// Within each toolbar, pos counts up from 1 in table order, and a separator row has an empty key,
// tooltip and handler. A handler names a menu entry the button shares (mnuFileSave serves both
// Toolbar1 and ToolProj), a toolbar action such as Toolbar1.link, or a routine written as
// module.name. An empty handler leaves a button without a command. The three Group buttons of
// ToolTreStyle share one handler, and the index picks the grouping to match the mnuViewArrangeBy
// indexes: uch is 4, doc is 0 and pep is 3. Of these, only doc has pressed set to true.
const std::vector<CommandTable::Button> Buttons = {
    // toolbar       pos key           tooltip                                   style             shown   pressed handler              index
    {"Toolbar1",      1, "new",        "Создать новый",                          Style::Plain,     Yes,    false, "mnuFileNew",         -1},
    {"Toolbar1",      2, "open",       "Открыть",                                Style::Plain,     Yes,    false, "mnuFileOpen",        -1},
    {"Toolbar1",      3, "save",       "Сохранить",                              Style::Plain,     Yes,    false, "mnuFileSave",        -1},
    {"Toolbar1",      4, "saveas",     "Сохранить как...",                       Style::Plain,     Yes,    false, "mnuFileSaveAs",      -1},
    {"Toolbar1",      5, "",           "",                                       Style::Separator, Yes,    false, "",                   -1},
    {"Toolbar1",      6, "option",     "Опции",                                  Style::Plain,     Yes,    false, "mnuOption",          -1},
    {"Toolbar1",      7, "",           "",                                       Style::Separator, Yes,    false, "",                   -1},
    {"Toolbar1",      8, "exporta",    "Экспортировать в AutoCad/nanoCad",       Style::Plain,     Yes,    false, "mnuAcadexp",         -1},
    {"Toolbar1",      9, "",           "",                                       Style::Separator, Yes,    false, "",                   -1},
    {"Toolbar1",     10, "kartk",      "Карточка",                               Style::Plain,     Hidden, false, "mnuEditCard",        -1},
    {"Toolbar1",     11, "gosakt",     "Выгрузить в шаблон",                     Style::Plain,     Yes,    false, "mnuGa",              -1},
    {"Toolbar1",     12, "dodat",      "План",                                   Style::Plain,     Hidden, false, "",                   -1},
    {"Toolbar1",     13, "",           "",                                       Style::Separator, Hidden, false, "",                   -1},
    {"Toolbar1",     14, "quaryb",     "Запрос к базе 12",                       Style::Plain,     Hidden, false, "",                   -1},
    {"Toolbar1",     15, "saveb",      "Сохранить в базу 13",                    Style::Plain,     Hidden, false, "",                   -1},
    {"Toolbar1",     16, "",           "",                                       Style::Separator, Yes,    false, "",                   -1},
    {"Toolbar1",     17, "tiraj",      "Тиражировать текущую запись",            Style::Plain,     Hidden, false, "",                   -1},
    {"Toolbar1",     18, "corr",       "Коррекция полигонов",                    Style::Plain,     Yes,    false, "mnuKor",             -1},
    {"Toolbar1",     19, "area",       "Пересчитать все площади",                Style::Plain,     Yes,    false, "mnuEdtComputSQ",     -1},
    {"Toolbar1",     20, "ugod",       "Копировать угодья из метрики участков",  Style::Plain,     Hidden, false, "",                   -1},
    {"Toolbar1",     21, "autonum",    "Автонумерация",                          Style::Plain,     Hidden, false, "",                   -1},
    {"Toolbar1",     22, "",           "",                                       Style::Separator, Yes,    false, "",                   -1},
    {"Toolbar1",     23, "link",       "Режим связи",                            Style::Check,     Yes,    false, "Toolbar1.link",      -1},
    {"Toolbar1",     24, "input",      "Режим ввода данных",                     Style::Check,     Yes,    false, "Toolbar1.input",     -1},
    {"Toolbar1",     25, "xmla",       "Редактирум xml",                         Style::Plain,     Hidden, false, "",                   -1},
    {"Toolbar1",     26, "",           "",                                       Style::Separator, Yes,    false, "",                   -1},
    {"Toolbar1",     27, "metric",     "Редактор метрики",                       Style::Check,     Yes,    false, "Toolbar1.metric",    -1},
    {"Toolbar1",     28, "plan",       "План",                                   Style::Check,     Yes,    false, "Toolbar1.plan",      -1},
    {"Toolbar1",     29, "",           "",                                       Style::Separator, Yes,    false, "",                   -1},
    {"Toolbar1",     30, "analiz",     "Поиск ошибок (in4)",                     Style::Plain,     Yes,    false, "Toolbar1.analiz",    -1},
    {"Toolbar1",     31, "analizXML",  "Поиск ошибок (XML)",                     Style::Plain,     Yes,    false, "Toolbar1.analizXML", -1},
    {"Toolbar1",     32, "analizPnt",  "Проверка метрики",                       Style::Plain,     Yes,    false, "mdlTestPoint.TestPoints", -1},
    {"Toolbar1",     33, "",           "",                                       Style::Separator, Yes,    false, "",                   -1},
    {"Toolbar1",     34, "allga",      "Создать госакты для всех",               Style::Plain,     Hidden, false, "",                   -1},
    {"Toolbar1",     35, "exit",       "Выход",                                  Style::Plain,     Yes,    false, "mnuFileExit",        -1},
    {"Toolbar1",     36, "VedUgod",    "",                                       Style::Plain,     Hidden, false, "mdlPrintExcel.VedUgod", -1},

    {"ToolProj",      1, "open",       "Загрузить из папки",                     Style::Plain,     Yes,    false, "MDIfrmMain.OpenFileGroup",   -1},
    {"ToolProj",      2, "add",        "Добавить проект",                        Style::Plain,     Yes,    false, "mnuFileOpen",                -1},
    {"ToolProj",      3, "del",        "Удалить",                                Style::Plain,     Yes,    false, "MDIfrmMain.CloseCurrentProj", -1},
    {"ToolProj",      4, "",           "",                                       Style::Separator, Yes,    false, "",                           -1},
    {"ToolProj",      5, "clear",      "Очистить всё",                           Style::Plain,     Yes,    false, "Init.CloseAllProj",          -1},
    {"ToolProj",      6, "",           "",                                       Style::Separator, Yes,    false, "",                           -1},
    {"ToolProj",      7, "save",       "Сохранить",                              Style::Plain,     Yes,    false, "mnuFileSave",                -1},
    {"ToolProj",      8, "save_all",   "Сохранить всё",                          Style::Plain,     Yes,    false, "MDIfrmMain.SaveAll",         -1},
    {"ToolProj",      9, "",           "",                                       Style::Separator, Yes,    false, "",                           -1},
    {"ToolProj",     10, "save_base",  "Загрузить данные из папки",              Style::Plain,     Hidden, false, "",                           -1},
    {"ToolProj",     11, "split",      "Разбить (in4)",                          Style::Plain,     Yes,    false, "MDIfrmMain.SplitProj",       -1},
    {"ToolProj",     12, "union",      "Объединить все (in4)",                   Style::Plain,     Yes,    false, "MDIfrmMain.UnionProj",       -1},

    {"ToolBase",      1, "srckoor",    "Искать в базе по координатам",           Style::Plain,     Yes,    false, "mdlBaseRefr.SearchBaseByExtent", -1},
    {"ToolBase",      2, "showFrm",    "Искать в базе по тексту",                Style::Plain,     Yes,    false, "mdlBaseRefr.ShowBaseManager",    -1},
    {"ToolBase",      3, "savebase",   "Сохранить в базе",                       Style::Plain,     Yes,    false, "mdlBaseRefr.SaveProjToBase",     -1},
    {"ToolBase",      4, "delitbase",  "Удалить из базы",                        Style::Plain,     Yes,    false, "mdlBaseRefr.DelProjFromBase",    -1},

    {"ToolTreStyle",  1, "uch",        "Группировать по участкам",               Style::Group,     Yes,    false, "ToolTreStyle.arrange",  4},
    {"ToolTreStyle",  2, "doc",        "Группировать по документам",             Style::Group,     Yes,    true,  "ToolTreStyle.arrange",  0},
    {"ToolTreStyle",  3, "pep",        "Группировать по владельцам",             Style::Group,     Yes,    false, "ToolTreStyle.arrange",  3},
    {"ToolTreStyle",  4, "",           "",                                       Style::Separator, Yes,    false, "",                      -1},
    {"ToolTreStyle",  5, "expand",     "Развернуть дерево",                      Style::Plain,     Yes,    false, "ToolTreStyle.expand",  -1},
    {"ToolTreStyle",  6, "collaps",    "Свернуть дерево",                        Style::Plain,     Yes,    false, "ToolTreStyle.collaps", -1},
    {"ToolTreStyle",  7, "",           "",                                       Style::Separator, Yes,    false, "",                      -1},
    {"ToolTreStyle",  8, "add_doc",    "Добавить документ",                      Style::Plain,     Yes,    false, "mdlInterfaceBase.AddDoc",      -1},
    {"ToolTreStyle",  9, "add_smej",   "Добавить смежника",                      Style::Plain,     Yes,    false, "mdlInterfaceBase.AddSmej",     -1},
    {"ToolTreStyle", 10, "",           "",                                       Style::Separator, Yes,    false, "",                             -1},
    {"ToolTreStyle", 11, "del_all",    "Удалить",                                Style::Plain,     Yes,    false, "mdlInterfaceBase.DelSelected", -1},
    {"ToolTreStyle", 12, "",           "",                                       Style::Separator, Yes,    false, "",                             -1},
    {"ToolTreStyle", 13, "smj_up",     "Смежника вверх",                         Style::Plain,     Yes,    false, "ToolTreStyle.smj_up",          -1},
    {"ToolTreStyle", 14, "smj_dwn",    "Смежника вниз",                          Style::Plain,     Yes,    false, "ToolTreStyle.smj_dwn",         -1},
};
// clang-format on
}  // namespace

// A menu row is a separator exactly when its caption is the single character "-". The name plays
// no part, so the fourth nameless child of mnuWindow counts as a separator. Its three nameless
// siblings, which have real captions, do not.
bool CommandTable::MenuItem::isSeparator() const
{
    // Comparing as Latin-1 needs no decoding of the UTF-8 caption, because the raw bytes are
    // compared. Since "-" is one ASCII byte, a Cyrillic caption can never match it. An empty
    // caption, such as that of mnuFileHistori, gives false.
    return QLatin1String(caption) == QLatin1String("-");
}

// Only rows with the command flag set have a handler, and it is the bare row name without the
// index. So mnuViewTools(0) and mnuViewTools(1) both give "mnuViewTools", and the caller must keep
// the row's index to tell them apart. Submenu headings, separators and rows such as mnuCreate give
// an empty QString. mnuImportSHPprojFolder has the flag but an empty caption and Hidden
// visibility, and it still yields a handler.
QString CommandTable::MenuItem::handler() const
{
    // The name is decoded on each call, and the QString returned is new text, not a view into the
    // table.
    return command ? QString::fromUtf8(name) : QString();
}

// Returns the whole table in declaration order, including separators, Hidden rows and the two
// nameless rows at the end. The reference stays valid for the program's lifetime, since Menus is a
// namespace-level constant.
const std::vector<CommandTable::MenuItem>& CommandTable::menuItems()
{
    return Menus;
}

// Collects the rows whose parent equals menu, keeping table order, which is the order of the
// entries inside that menu. Nothing is filtered: itemsOf("mnuExportAll") gives four rows
// (saveAllxml, mnuAcadexp, mnuAcadexpShp and mnuKonvShpin4), two of them Hidden, so the caller
// must check shown itself. An empty menu gives the top-level rows, which include the Hidden
// mnuconvert and mnuWindow and the two nameless rows. An unknown name gives an empty vector.
std::vector<const CommandTable::MenuItem*> CommandTable::itemsOf(const QString& menu)
{
    std::vector<const MenuItem*> items;
    // Each row's parent is decoded afresh on every call, costing one QString per row. The pointers
    // pushed refer to the rows of the table itself.
    for (const MenuItem& item : Menus)
        if (QString::fromUtf8(item.menu) == menu) items.push_back(&item);
    return items;
}

// A name is a menu when at least one row lists it as its parent; no row carries a flag for this.
// mnuFile, mnuExportAll and mnuViewArrangeIcons are menus, and mnuFileNew is not. mnuWindow counts
// as a menu even though its own row is Hidden, because four rows name it as their parent.
bool CommandTable::isMenu(const QString& name)
{
    // Without this guard, an empty name would match every top-level row, whose parent is "". The
    // nameless rows under mnuWindow and at the end of the table would then pass for menus.
    if (name.isEmpty()) return false;
    for (const MenuItem& item : Menus)
        if (QString::fromUtf8(item.menu) == name) return true;
    return false;
}

// Matches on both name and index, because array entries repeat one name. For example,
// item("mnuViewTools", 1) finds the row of that name with index 1. item("mnuViewTools", 2) returns
// null because no row has index 2. item("mnuFileNew", 0) is also null, because single entries use
// -1. When several rows share a name and index, the first in table order wins.
const CommandTable::MenuItem* CommandTable::item(const QString& name, int index)
{
    // The integer test comes first, so rows with another index are dropped before their name is
    // decoded.
    for (const MenuItem& item : Menus)
        if (item.index == index && QString::fromUtf8(item.name) == name) return &item;
    // Null means no row has this name and index; callers must test for it before use.
    return nullptr;
}

// Returns every button of every toolbar in table order, including separators and Hidden rows. The
// reference stays valid for the whole run.
const std::vector<CommandTable::Button>& CommandTable::buttons()
{
    return Buttons;
}

// Gathers one toolbar's rows in table order, which here is also ascending pos. The function does
// not sort by pos, so a row added out of place keeps its table position. Separators are included,
// since they take positions too: buttonsOf("ToolBase") gives four rows, and
// buttonsOf("ToolTreStyle") gives fourteen, of which four are separators. An unknown toolbar gives
// an empty vector.
std::vector<const CommandTable::Button*> CommandTable::buttonsOf(const QString& toolbar)
{
    std::vector<const Button*> result;
    for (const Button& button : Buttons)
        if (QString::fromUtf8(button.toolbar) == toolbar) result.push_back(&button);
    return result;
}

// Finds a button by toolbar and key. The toolbar is needed because keys repeat across toolbars, as
// open and save do in Toolbar1 and ToolProj. For example, button("ToolProj", "save") gives the row
// at pos 7, not Toolbar1's row at pos 3. Separators are skipped, so an empty key never lands on a
// separator; it finds no row and gives null.
const CommandTable::Button* CommandTable::button(const QString& toolbar, const QString& key)
{
    for (const Button& button : Buttons)
        if (!button.isSeparator() && QString::fromUtf8(button.toolbar) == toolbar && QString::fromUtf8(button.key) == key)
            return &button;
    return nullptr;
}
