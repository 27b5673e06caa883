#include "platform/guard.h"

#include "platform/desktop.h"

namespace platform {

void ReportFailure(const char *what) {
    ShowError(QString::fromUtf8(what));
}

} // namespace platform
