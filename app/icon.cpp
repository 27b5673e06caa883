#include "app/icon.h"

static void InitIconResources() {
    Q_INIT_RESOURCE(tilgora);
}

namespace app {

QIcon ApplicationIcon() {
    InitIconResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/tilgora-48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/icons/tilgora-256.png"), QSize(256, 256));
    return icon;
}

} // namespace app
