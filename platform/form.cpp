#include "platform/form.h"

#include "platform/desktop.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QVariant>
#include <QWindow>

namespace platform {

namespace {

// Dynamic properties of a window: the outer size asked for before its frame was known,
// and the frame's extra size as last seen (a hidden window loses its frame under X11).
constexpr char kWantedOuterSize[] = "tilgoraWantedOuterSize";
constexpr char kFrameExtra[] = "tilgoraFrameExtra";

QSize CurrentFrameExtra(const QWidget *w) {
    return w->frameGeometry().size() - w->geometry().size();
}

QSize KnownFrameExtra(const QWidget *w) {
    const QSize now = CurrentFrameExtra(w);
    if (!now.isNull()) return now;
    const QVariant seen = w->property(kFrameExtra);
    return seen.isValid() ? seen.toSize() : QSize(0, 0);
}

// Before its first showing a window has no frame; one of our windows that has been framed
// already tells what the desktop will add.
QSize FrameOfAnotherWindow(const QWidget *w) {
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != w && other->property(kFrameExtra).isValid())
            return other->property(kFrameExtra).toSize();
    return QSize(0, 0);
}

QSize OuterSize(const QWidget *w) {
    const QVariant wanted = w->property(kWantedOuterSize);
    if (wanted.isValid()) return wanted.toSize();
    return w->geometry().size() + KnownFrameExtra(w);
}

QPointer<QWidget> g_lastActive;

void TrackFocusWindows() {
    static bool tracking = false;
    if (tracking || !qApp) return;
    tracking = true;
    // Windows that are not forms (message boxes, file dialogs) count as changes too. Qt
    // reports the new focus window after the widgets have had their activation events.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] {
        if (QWidget *active = QApplication::activeWindow()) g_lastActive = active;
    });
}

} // namespace

QWidget *LastActiveWindow() {
    TrackFocusWindows();
    return g_lastActive;
}

void SetLastActiveWindow(QWidget *w) {
    TrackFocusWindows();
    g_lastActive = w;
}

void ForgetActiveWindow(QWidget *w) {
    if (g_lastActive == w) g_lastActive = nullptr;
}

void SetMinimumOuterSize(QWidget *w, int minimumWidth, int minimumHeight) {
    // The frame is unknown before the window is shown; a sizeable frame takes about 16 x 39.
    w->setMinimumSize(minimumWidth - 16, minimumHeight - 39);
}

void PolishWhenShown() {
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

bool IsOffscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

int Left(const QWidget *w) {
    return w->frameGeometry().left();
}
int Top(const QWidget *w) {
    return w->frameGeometry().top();
}
int Width(const QWidget *w) {
    return OuterSize(w).width();
}
int Height(const QWidget *w) {
    return OuterSize(w).height();
}

void SetLeftTop(QWidget *w, int left, int top) {
    w->move(left, top);
}

void SetOuterSize(QWidget *w, int width, int height) {
    const QSize outer(width, height);
    const QSize extra = KnownFrameExtra(w);
    if (!extra.isNull()) {
        w->setProperty(kWantedOuterSize, QVariant());
        w->resize(outer - extra);
        return;
    }
    // The stored size is the outer one: until the frame is known the client area takes it
    // all, and NoteFrame takes the frame off again.
    w->setProperty(kWantedOuterSize, outer);
    w->resize(outer);
}

void NoteFrame(QWidget *w) {
    if (!w->isWindow()) return;
    const QSize extra = CurrentFrameExtra(w);
    if (extra.isNull()) return;
    w->setProperty(kFrameExtra, extra);
    const QVariant wanted = w->property(kWantedOuterSize);
    if (wanted.isValid()) {
        w->setProperty(kWantedOuterSize, QVariant());
        w->resize(wanted.toSize() - extra);
    }
}

void PrepareFirstShow(QWidget *w) {
    // Only before the platform window exists: resizing it later would make the stored
    // position place the client area instead of the frame.
    const QVariant wanted = w->property(kWantedOuterSize);
    if (wanted.isValid() && !w->testAttribute(Qt::WA_WState_Created))
        w->resize(wanted.toSize() - FrameOfAnotherWindow(w));
}

void CentreOver(QWidget *w, const QWidget *over) {
    QSize size = OuterSize(w);
    // A window that was never shown has no frame yet; it gets one like the window under it.
    if (!w->testAttribute(Qt::WA_WState_Created) && !w->property(kWantedOuterSize).isValid())
        size += KnownFrameExtra(over);
    SetLeftTop(w, Left(over) + (Width(over) - size.width()) / 2,
               Top(over) + (Height(over) - size.height()) / 2);
}

void CentreOnScreen(QWidget *w) {
    const QSize screen = desktop().ScreenSize();
    SetLeftTop(w, (screen.width() - Width(w)) / 2, (screen.height() - Height(w)) / 2);
}

int MenuBarHeight() {
    // Every item is one line of the menu bar's font: one item tells the height of all.
    QMenuBar bar;
    bar.addMenu(QStringLiteral("Datei"));
    return bar.sizeHint().height();
}

} // namespace platform
