#pragma once
// Menus declared in a window's layout name their QMenu "menuX"; the menu item that
// opens it (its QAction) gets the item's own name X, so every item is found by name.

class QWidget;

namespace platform {

void NameMenuItems(QWidget *root);

} // namespace platform
