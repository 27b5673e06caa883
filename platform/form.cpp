#include "platform/form.h"

#include "platform/desktop.h"

#include <QGuiApplication>

namespace platform {

void MakeSizeableWindow(QWidget *w, int minimumWidth, int minimumHeight) {
    w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The frame is unknown before the window is shown; a sizeable frame takes about 16 x 39.
    w->setMinimumSize(minimumWidth - 16, minimumHeight - 39);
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
    QSize size = w->frameGeometry().size();
    // A window that was never shown has no frame yet; it gets one like the window under it.
    if (!w->testAttribute(Qt::WA_WState_Created))
        size += over->frameGeometry().size() - over->geometry().size();
    SetLeftTop(w, Left(over) + (Width(over) - size.width()) / 2,
               Top(over) + (Height(over) - size.height()) / 2);
}

void CentreOnScreen(QWidget *w) {
    const QSize screen = desktop().ScreenSize();
    SetLeftTop(w, (screen.width() - Width(w)) / 2, (screen.height() - Height(w)) / 2);
}

} // namespace platform
