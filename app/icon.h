#pragma once
// The program's icon for its windows, from the PNG renders compiled into the program
// (no SVG support needed at run time).

#include <QIcon>

namespace app {

QIcon ApplicationIcon();

} // namespace app
