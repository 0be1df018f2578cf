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

// The texts of the table are translated in the context "Menu" when they are
// shown, so that a switch of language only has to build the texts again.
inline constexpr const char* kMenuContext = "Menu";
// A text of the table in the current language ("&Open...\tCtrl+O").
QString translatedMenuText(const char* source);
// The untranslated text without '&', the key part after '\t' and trailing
// blanks or dots ("&Open...\tCtrl+O" -> "Open"): stable names for objects.
QString plainCommandText(const char* menuText);
// The menu text to show, translated: '&' kept, key part removed.
QString menuLabel(const char* menuText);
// The translated text of a command (first menu or extra entry), or "".
QString commandText(int id);

// "cmd_57600"
QString commandObjectName(int id);

}  // namespace vanto::base_ui
