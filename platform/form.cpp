#include "platform/form.h"

#include "platform/desktop.h"

#include <QGuiApplication>

namespace platform {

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
    return w->frameGeometry().width();
}
int Height(const QWidget *w) {
    return w->frameGeometry().height();
}

void SetLeftTop(QWidget *w, int left, int top) {
    w->move(left, top);
}

void SetOuterSize(QWidget *w, int width, int height) {
    const QRect frame = w->frameGeometry(), client = w->geometry();
    const int extraW = frame.width() - client.width(), extraH = frame.height() - client.height();
    w->resize(width - extraW, height - extraH);
}

void CentreOver(QWidget *w, const QWidget *over) {
    SetLeftTop(w, Left(over) + (Width(over) - Width(w)) / 2,
               Top(over) + (Height(over) - Height(w)) / 2);
}

void CentreOnScreen(QWidget *w) {
    const QSize screen = desktop().ScreenSize();
    SetLeftTop(w, (screen.width() - Width(w)) / 2, (screen.height() - Height(w)) / 2);
}

} // namespace platform
