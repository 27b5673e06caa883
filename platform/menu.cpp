/*
 * Gives the actions of a window's menus findable names and opens a popup menu at the right-clicked
 * point of its areas.
 */
#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace platform {

void NameMenuItems(QWidget *root) {
    for (QMenu *menu : root->findChildren<QMenu *>()) {
        const QString name = menu->objectName();
        // "menuFile" names its action "File"; a bare "menu" would leave an empty name and is
        // passed over.
        if (name.startsWith(QLatin1String("menu")) && name.size() > 4)
            menu->menuAction()->setObjectName(name.mid(4));
    }
}

void AttachPopup(QMenu *menu, std::initializer_list<QWidget *> areas) {
    for (QWidget *area : areas) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(area, &QWidget::customContextMenuRequested, menu,
                         [menu, area](const QPoint &pos) { menu->popup(area->mapToGlobal(pos)); });
    }
}

} // namespace platform
