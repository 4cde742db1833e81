#pragma once
// The pictures of the windows: the program's icon, and the tool-button pictures, taken from the
// desktop's icon theme where it has them and drawn here where it does not.

#include <QIcon>

namespace vellora {

enum class TToolPicture { Prev, Next, Home, Refresh, Open, Print, Edit, Exit, ConfigDirBar };

QIcon ToolPicture(TToolPicture Picture);
// A page with the program's mark; also the splash window's 64 x 64 picture.
QIcon ProgramIcon();

}  // namespace vellora
