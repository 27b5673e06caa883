#pragma once
// Builds all windows offscreen in a fresh working directory, with the scripted
// desktop installed; the main window is shown and activated as at start.

#include "scripted_desktop.h"

#include <QAbstractButton>
#include <QAction>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

class QTableWidget;
class TMainForm;

class AppFixture {
  public:
    // `settings`: content of tilgora.ini placed in the working directory before start.
    explicit AppFixture(const QByteArray *settings = nullptr);
    ~AppFixture();
    AppFixture(const AppFixture &) = delete;
    AppFixture &operator=(const AppFixture &) = delete;

    ScriptedDesktop desktop;
    TMainForm *main() const;
    QString workDir() const { return dir_.path(); }
    // Destroys the windows now (writing the settings), as at the program's end; `made`
    // hears each window made for it.
    void Shutdown(const std::function<void(const char *)> &made = {});

  private:
    QTemporaryDir dir_;
    QString previousDir_;
    bool running_ = false;
};

// Replaces the field's text by typing, as a person does (select all, then keys; an empty
// text deletes the selection).
void Type(QWidget *field, const QString &text);
void Click(QAbstractButton *button);
void Trigger(QAction *item);
// A list grid's rows, each its cells joined by "|" (a missing cell is empty).
QStringList GridRows(QTableWidget *grid);
// The multi-phase window with one phase (100.000 €, 5 %, 1 %, 1 year), calculated, and
// its schedule in the table window.
void ShowOnePhaseTable();
// The calendar labels of the schedules, from this start month and year.
void StartDate(const QString &month, const QString &year);
