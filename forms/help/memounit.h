#pragma once

#include "forms/kit/helpwindow.h"
#include "platform/form.h"
#include "ui_memounit.h"

#include <QMainWindow>

class QAction;

// The help window with the program description; hidden, never destroyed, when closed.
class TMemoForm : public platform::Form<QMainWindow>, public Ui::TMemoForm, public HelpWindow {
    Q_OBJECT
  public:
    explicit TMemoForm(QWidget *parent = nullptr);
    ~TMemoForm() override;

    void ShowHelp() override { Show(); }

    void Schrift1Click();
    void Beenden1Click();
    // The text field's font and text colour; kept in its own style so the program's
    // style sheet does not override them.
    void SetMemoFont(const QFont &font, const QColor &colour);
    QColor MemoColour() const;

    QAction *Datei1 = nullptr;
    QAction *N1 = nullptr;

  protected:
    bool CancelKey() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void FormCreate();
};
