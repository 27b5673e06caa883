#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace platform {

void NameMenuItems(QWidget *root) {
    for (QMenu *menu : root->findChildren<QMenu *>()) {
        const QString name = menu->objectName();
        if (name.startsWith(QLatin1String("menu")) && name.size() > 4)
            menu->menuAction()->setObjectName(name.mid(4));
    }
}

} // namespace platform
