#pragma once
// Window behaviour the forms rely on: an activation handler that runs whenever
// the window becomes the active one (also at once when the program shows it),
// Left/Top/Width/Height as outer frame values, centring and a cancel key.

#include "platform/guard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

// Places `w` centred over `over` (frames), whole-number division as the windows expect.
void CentreOver(QWidget *w, const QWidget *over);
// A sizeable window with system menu and minimise box, no maximise box, that cannot be
// made smaller than the given outer size.
void MakeSizeableWindow(QWidget *w, int minimumWidth, int minimumHeight);
// Tests run on the offscreen platform, which has no stacking order.
bool IsOffscreen();
void CentreOnScreen(QWidget *w);

int Left(const QWidget *w);
int Top(const QWidget *w);
int Width(const QWidget *w);
int Height(const QWidget *w);
void SetLeftTop(QWidget *w, int left, int top);
// Outer size; the client area is what remains inside the frame.
void SetOuterSize(QWidget *w, int width, int height);

// What a modal runner needs of any window: its activation handler.
class Activatable {
  public:
    virtual ~Activatable() = default;
    virtual void RunActivate() = 0;
};

template <class Base> class Form : public Base, public Activatable {
  public:
    using Base::Base;

    // Shows the window non-modally, brings it to the front and activates it.
    void Show() {
        const bool wasActive = this->isVisible() && this->isActiveWindow();
        this->show();
        if (!IsOffscreen()) this->raise();
        this->activateWindow();
        if (!wasActive) {
            activatedByShow_ = true;
            RunActivate();
        }
    }

    // Runs the activation handler now, as when the window became active.
    void RunActivate() override {
        Guard([this] { FormActivate(); });
    }

    // A modal window opened from this one has closed: this window is active again at
    // once, before the caller goes on; the platform's later activation is not repeated.
    void ReturnFromModal() {
        activatedByShow_ = !this->isActiveWindow();
        RunActivate();
    }

  protected:
    virtual void FormActivate() {}
    // Esc: what the window's cancel button does; none by default.
    virtual bool CancelKey() { return false; }

    bool event(QEvent *e) override {
        if (e->type() == QEvent::WindowActivate) {
            if (activatedByShow_)
                activatedByShow_ = false;
            else
                RunActivate();
        } else if (e->type() == QEvent::WindowDeactivate) {
            activatedByShow_ = false;
        } else if (e->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(e);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && CancelKey())
                return true;
        }
        return Base::event(e);
    }

  private:
    bool activatedByShow_ = false;
};

} // namespace platform
