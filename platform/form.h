#pragma once
// Window behaviour the forms rely on: an activation handler that runs whenever
// the window becomes the active one within the program (also at once when the program
// shows it), but not when the user merely returns from another program;
// Left/Top/Width/Height as outer frame values, centring and a cancel key.

#include "platform/guard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

// Places `w` centred over `over` (frames), whole-number division as the windows expect.
void CentreOver(QWidget *w, const QWidget *over);
// A window with system menu and minimise box, no maximise box. Given to the constructor:
// setting flags later re-creates the style of every child.
inline constexpr Qt::WindowFlags kWindowNoMaximize =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
    Qt::WindowCloseButtonHint;
// A dialog of fixed size with system menu and close box, with or without minimise box.
inline constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags kFixedDialogWithMinimize =
    kFixedDialog | Qt::WindowMinimizeButtonHint;
// The window cannot be made smaller than the given outer size.
void SetMinimumOuterSize(QWidget *w, int minimumWidth, int minimumHeight);
// Qt polishes (styles) each new widget in the next event-loop pass, or when it is first
// shown or measured if that comes sooner. For windows that stay hidden at start the early
// pass is wasted, and it runs before the main window's first paint: this drops the
// pending early polish of every widget, leaving the one on show.
void PolishWhenShown();
// Tests run on the offscreen platform, which has no stacking order.
bool IsOffscreen();
void CentreOnScreen(QWidget *w);
// The height a window's menu bar of text menus takes in this style, without the window.
int MenuBarHeight();

int Left(const QWidget *w);
int Top(const QWidget *w);
int Width(const QWidget *w);
int Height(const QWidget *w);
void SetLeftTop(QWidget *w, int left, int top);
// Outer size; the client area is what remains inside the frame. Before the desktop has
// framed the window the size is kept and applied once the frame is known.
void SetOuterSize(QWidget *w, int width, int height);
// Keeps track of a window's frame; every form calls it on its show, move, resize and
// activation events.
void NoteFrame(QWidget *w);
// Before a window is shown for the first time: a stored outer size gives the client area
// that the frame of our other windows leaves, so the window hardly changes when framed.
void PrepareFirstShow(QWidget *w);

// The window of this program that was active last; it stays while another program is
// active, so that coming back is told apart from a change between our own windows.
QWidget *LastActiveWindow();
void SetLastActiveWindow(QWidget *w);
// The program hides a window: whatever is activated next is a change of window.
void ForgetActiveWindow(QWidget *w);

// What a modal runner needs of any window: its activation handler.
class Activatable {
  public:
    virtual ~Activatable() = default;
    virtual void RunActivate() = 0;
};

template <class Base> class Form : public Base, public Activatable {
  public:
    using Base::Base;

    // Shows the window non-modally, brings it to the front and activates it. The handler
    // runs at once; the platform's activation that follows is not repeated.
    void Show() {
        const bool wasActive = this->isVisible() && this->isActiveWindow();
        PrepareFirstShow(this);
        this->show();
        if (!IsOffscreen()) this->raise();
        this->activateWindow();
        if (!wasActive) {
            activatedByShow_ = true;
            SetLastActiveWindow(this);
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
        SetLastActiveWindow(this);
        RunActivate();
    }

  protected:
    virtual void FormActivate() {}
    // Esc: what the window's cancel button does; none by default.
    virtual bool CancelKey() { return false; }

    bool event(QEvent *e) override {
        switch (e->type()) {
        case QEvent::WindowActivate:
            NoteFrame(this);
            // The platform's activation that follows Show() has run already. Returning
            // from another program finds this window still the last active one.
            if (activatedByShow_) {
                activatedByShow_ = false;
                SetLastActiveWindow(this);
            } else if (LastActiveWindow() != this) {
                SetLastActiveWindow(this);
                RunActivate();
            }
            break;
        case QEvent::WindowDeactivate:
            activatedByShow_ = false;
            break;
        case QEvent::Hide:
            if (!e->spontaneous()) ForgetActiveWindow(this);
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            NoteFrame(this);
            break;
        default:
            break;
        }
        if (e->type() == QEvent::KeyPress) {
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
