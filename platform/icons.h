#pragma once
// Pictures compiled into the program, decoded when first drawn rather than when a window
// is made: most menu pictures are never drawn in a session. They are read as PNG by name,
// so Qt does not first load every image plugin to ask which one reads them.

#include <QIcon>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

namespace platform {

// The renders of one picture, by size; a size between them is scaled from the next larger.
QIcon ShippedIcon(std::vector<std::pair<QSize, QString>> renders);

// For a menu item or a button: the desktop theme's icon of that name where the theme has
// one, else the shipped 16-pixel `file` with its "@2x" twin for high-density screens.
QIcon ThemeIcon(const QString &theme, const QString &file);

} // namespace platform
