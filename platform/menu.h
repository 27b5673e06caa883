#pragma once
// Menus declared in a window's layout name their QMenu "menuX"; the menu item that
// opens it (its QAction) gets the item's own name X, so every item is found by name.

#include <initializer_list>

class QMenu;
class QWidget;

namespace platform {

void NameMenuItems(QWidget *root);

// The context menu opens wherever the user right-clicks one of the areas.
void AttachPopup(QMenu *menu, std::initializer_list<QWidget *> areas);

} // namespace platform
