#include "tableunit.h"

TTableForm::TTableForm(QWidget *parent) : platform::Form<QMainWindow>(parent) {
    setObjectName(QStringLiteral("TTableForm"));
    setWindowTitle(QStringLiteral("Tilgungsverlauf"));
    StringGrid1 = new platform::TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    setCentralWidget(StringGrid1);
    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
}

void TTableForm::BeginFill(int months, const QString &caption, const QString &marker,
                           const QString &timeHeader) {
    StringGrid1->SetRowSelectOptions();
    StringGrid1->SetRowCount(months + 2);
    StringGrid1->ClearCells();
    setWindowTitle(caption);
    Label1->setText(marker);
    StringGrid1->SetCell(0, 0, timeHeader);
    Show();
    StringGrid1->BeginUpdate();
}

void TTableForm::SetRow(int row, const std::array<QString, 8> &cells) {
    for (int col = 0; col < 8; ++col) StringGrid1->SetCell(col, row, cells[std::size_t(col)]);
}

void TTableForm::EndFill() { StringGrid1->EndUpdate(); }
