#pragma once
// The pictures of the windows: the program's icon, and the tool-button pictures, taken from the
// desktop's icon theme where it has them and drawn here where it does not.

#include <QIcon>

namespace vellora {

enum class TToolPicture { Prev, Next, Home, Refresh, Open, Print, Edit, Exit, ConfigDirBar };

QIcon ToolPicture(TToolPicture Picture);
// The extension button of a menu or tool bar too short for its window, pointing Towards (right,
// left or down) where the rest is.
QIcon ExtensionPicture(Qt::ArrowType Towards);
// A page with the program's mark; also the splash window's 64 x 64 picture.
QIcon ProgramIcon();
// The same at the sizes a window's frame and the task bar show, given to every window: each
// size is sent to the display for each window, and the larger ones are the icon theme's files.
QIcon WindowIcon();

}  // namespace vellora
