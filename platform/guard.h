#pragma once
// Handlers run inside Guard: a failed conversion (or any other failure) ends the
// handler and shows the error box, as the application's general error handler
// would. Exceptions never unwind through Qt's own frames.

#include "core/numbers.h"

#include <QObject>
#include <new>
#include <string>
#include <utility>

namespace platform {

// The conversion error's own text, whole.
void ReportConversionError(const std::string &message);
// Anything else gets a German text of ours; library texts are English and say nothing
// to the user.
void ReportOutOfMemory();
void ReportInternalError();

template <class F> void Guard(F &&handler) {
    try {
        handler();
    } catch (const tilgora::ConversionError &e) {
        ReportConversionError(e.Message());
    } catch (const std::bad_alloc &) {
        ReportOutOfMemory();
    } catch (...) {
        ReportInternalError();
    }
}

// Connects a handler to a signal through Guard.
template <class Sender, class Signal, class F>
QMetaObject::Connection On(Sender *sender, Signal signal, QObject *context, F handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)](auto &&...) { Guard(handler); });
}

} // namespace platform
