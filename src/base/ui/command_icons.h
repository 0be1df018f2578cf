#pragma once
// The program's toolbar, menu and pane-button pictures and its application
// icon. Each picture is a small SVG file compiled into the program under
// ":/icons/<name>.svg"; a table maps command numbers to picture names.

#include <QIcon>
#include <vector>

namespace vanto::base_ui {

// A picture for every toolbar command and pane button; a null icon for others.
QIcon commandIcon(int id);
// The application's icon (a black and a white stone on a board corner).
QIcon applicationIcon();

struct CommandIconName {
    int id;
    const char* name;   // file name under ":/icons" without ".svg"
};
// The table behind commandIcon(); several commands may share a picture.
const std::vector<CommandIconName>& commandIconNames();
// The picture applicationIcon() loads.
inline constexpr const char* kApplicationIconName = "application";
// ":/icons/<name>.svg"
QString iconResourcePath(const char* name);

}  // namespace vanto::base_ui
