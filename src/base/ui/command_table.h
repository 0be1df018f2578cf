#pragma once
// The main menu, the accelerators and the six toolbars as tables of
// command numbers.

#include <QString>
#include <vector>

namespace vanto::base_ui {

struct MenuItem {
    int id;             // 0: separator
    const char* text;   // menu text; "\t..." shows the key
};

struct MenuPopup {
    const char* title;
    std::vector<MenuItem> items;
};

struct Accelerator {
    const char* key;    // QKeySequence text
    int id;
};

struct ToolbarDef {
    const char* objectName;
    const char* title;
    std::vector<int> buttons;   // 0: separator
    int visibilityCommand;      // the Option menu item that shows or hides it
};

const std::vector<MenuPopup>& mainMenu();
const std::vector<Accelerator>& accelerators();
const std::vector<ToolbarDef>& toolbarTable();
// Commands reachable only by key or toolbar, with their texts.
const std::vector<MenuItem>& extraCommands();

// The menu text without '&', the key part after '\t' and trailing blanks
// or dots ("&Open...\tCtrl+O" -> "Open").
QString plainCommandText(const char* menuText);
// The menu text to show: '&' kept, key part removed.
QString menuLabel(const char* menuText);
// The text of a command (first menu or extra entry), or "".
QString commandText(int id);

// "cmd_57600"
QString commandObjectName(int id);

}  // namespace vanto::base_ui
