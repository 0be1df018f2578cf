#pragma once
// The program's own toolbar and menu pictures, drawn with QPainter.

#include <QIcon>

namespace vanto::base_ui {

// A picture for every toolbar command; a null icon for others.
QIcon commandIcon(int id);
// The application's icon (a black and a white stone on a board corner).
QIcon applicationIcon();

}  // namespace vanto::base_ui
