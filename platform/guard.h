#pragma once
// Handlers run inside Guard: a failed conversion (or any other failure) ends the
// handler and shows the error box, as the application's general error handler
// would. Exceptions never unwind through Qt's own frames.

#include <QObject>
#include <utility>

namespace platform {

void ReportFailure(const char *what);

template <class F> void Guard(F &&handler) {
    try {
        handler();
    } catch (const std::exception &e) {
        ReportFailure(e.what());
    } catch (...) {
        ReportFailure("Unbekannter Fehler");
    }
}

// Connects a handler to a signal through Guard.
template <class Sender, class Signal, class F>
QMetaObject::Connection On(Sender *sender, Signal signal, QObject *context, F handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)](auto &&...) { Guard(handler); });
}

} // namespace platform
