#pragma once

#include <QString>
#include <vector>

// Every menu item and toolbar button of the main window as data: where it stands, what it
// shows and which handler it calls. The window builds its menus and toolbars from this
// table; hidden items and buttons are listed too, so that every button keeps its position
// (the layout file names the main toolbar's check buttons by position).
class CommandTable {
public:
    enum class Shown { Yes, Hidden, HiddenDisabled };
    enum class Style { Plain, Check, Group, Separator };

    struct MenuItem {
        const char* menu;     // name of the menu it stands in; "" for the menu bar
        const char* name;     // control name; items of one array share it
        int index;            // index within the array, -1 for a single item
        const char* caption;  // "-" for a separator
        const char* shortcut;
        Shown shown;
        // The item calls the handler named like the item, with its index; items without a
        // command do nothing when chosen.
        bool command;

        bool isSeparator() const;
        bool isHidden() const { return shown != Shown::Yes; }
        QString handler() const;
    };

    struct Button {
        const char* toolbar;  // "Toolbar1", "ToolProj", "ToolBase", "ToolTreStyle"
        int position;         // 1-based, separators counted
        const char* key;
        const char* tooltip;
        Style style;
        Shown shown;
        bool pressed;         // initial pressed state
        // The handler the button calls: a menu item's name when it runs that item's
        // command, otherwise a name of its own; "" for none.
        const char* handler;
        int handlerIndex;     // the index handed to the handler

        bool isSeparator() const { return style == Style::Separator; }
        bool isHidden() const { return shown != Shown::Yes; }
    };

    // Menus and items in their order on screen: the menu bar's menus first-level, each
    // followed by its items; a submenu's items follow the submenu item.
    static const std::vector<MenuItem>& menuItems();
    // The items of one menu, in order ("" for the menu bar).
    static std::vector<const MenuItem*> itemsOf(const QString& menu);
    // Whether items stand in the menu of that name.
    static bool isMenu(const QString& name);
    static const MenuItem* item(const QString& name, int index = -1);

    static const std::vector<Button>& buttons();
    static std::vector<const Button*> buttonsOf(const QString& toolbar);
    static const Button* button(const QString& toolbar, const QString& key);
};
