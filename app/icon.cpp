#include "app/icon.h"

#include "forms/registry.h"
#include "platform/icons.h"

namespace app {

QIcon ApplicationIcon() {
    InitResources();
    // Decoded only when asked for: offscreen and on Wayland never, on X11 once the first
    // window is shown.
    return platform::ShippedIcon({{QSize(48, 48), QStringLiteral(":/icons/tilgora-48.png")},
                                  {QSize(256, 256), QStringLiteral(":/icons/tilgora-256.png")}});
}

} // namespace app
