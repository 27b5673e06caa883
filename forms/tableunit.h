#pragma once

#include "platform/form.h"
#include "platform/grid.h"

#include <QLabel>
#include <QMainWindow>
#include <array>

class TTableForm : public platform::Form<QMainWindow> {
    Q_OBJECT
  public:
    explicit TTableForm(QWidget *parent = nullptr);

    platform::TStringGrid *StringGrid1 = nullptr;
    QLabel *Label1 = nullptr; // mode marker: "Main", "SoTi", "ZB"

    // The producers' fill order: grid options, row count months + 2, every cell
    // emptied, caption, marker, column-0 header, then the window is shown. The
    // rows 1..months are written with SetRow and the fill is closed by EndFill.
    void BeginFill(int months, const QString &caption, const QString &marker,
                   const QString &timeHeader);
    void SetRow(int row, const std::array<QString, 8> &cells);
    void EndFill();
};
