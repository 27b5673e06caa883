#pragma once

#include "platform/form.h"
#include "platform/grid.h"
#include "ui_tableunit.h"

#include <QMainWindow>
#include <array>

// The one window that shows every schedule. Three producers fill it; it computes nothing.
class TTableForm : public platform::Form<QMainWindow>, public Ui::TTableForm {
    Q_OBJECT
  public:
    explicit TTableForm(QWidget *parent = nullptr);
    ~TTableForm() override;

    // The producers' fill order: grid options, row count months + 2, every cell
    // emptied, caption, marker, column-0 header, then the window is shown (its
    // activation writes the other headers). The rows 1..months are written with
    // SetRow and the fill is closed by EndFill.
    void BeginFill(int months, const QString &caption, const QString &marker,
                   const QString &timeHeader);
    void SetRow(int row, const std::array<QString, 8> &cells);
    void EndFill();

    // The next activation goes back to the first month.
    bool ReturnToTop = true;

    void Gehezu1Click();
    void Oben1Click();
    void Unten1Click();
    void Hilfe1Click();
    void FormCloseClick();
    void Kopieren1Click();
    void Exportieren1Click();
    void Info1Click();

  protected:
    void FormActivate() override;

  private:
    void FormCreate();
    void ConnectHandlers();
    // Whether the window that produced the schedule shown has current results and schedule.
    bool ProducerCurrent() const;
    // The top row at which the end of the table comes into view.
    int EndTopRow() const;
    void SelectRow(int row);
};
