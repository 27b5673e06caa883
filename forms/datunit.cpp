/*
 * Creates the two editable combo boxes in code and presets them with today's month and year from
 * the desktop. The values go in as edit text, since the boxes get no list items here.
 */
#include "datunit.h"

#include "core/numbers.h"
#include "platform/desktop.h"
#include "platform/text.h"

TDatForm::TDatForm(QWidget *parent) : platform::Form<QDialog>(parent) {
    setObjectName(QStringLiteral("TDatForm"));
    setWindowTitle(QStringLiteral("Tilgungsbeginn"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    const QDate today = platform::desktop().Today();
    ComboBox1->setEditText(platform::ToQ(tilgora::TwoDigits(today.month())));
    ComboBox2->setEditText(QString::number(today.year()));
}
