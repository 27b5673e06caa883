/*
 * Registers the shipped font from the compiled-in resources, once per process; a failed attempt is
 * not repeated.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QString>

// Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside.
static void InitFontResources() {
    Q_INIT_RESOURCE(fonts);
}

namespace platform {

void LoadShippedFonts() {
    static const bool loaded = [] {
        InitFontResources();
        return QFontDatabase::addApplicationFont(
                   QStringLiteral(":/fonts/DejaVuSansCondensed.ttf")) >= 0;
    }();
    (void)loaded;
}

} // namespace platform
