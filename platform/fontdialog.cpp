/*
 * Joins Qt's font dialog, embedded as a plain widget, with a colour list under one pair of
 * buttons. Each colour row carries its QColor as item data, and Choice() reads the result from
 * there and from the font part. The last row carries no data and opens the colour dialog instead;
 * previous_ remembers the colour row to return to when that is cancelled. SetColour and
 * ColourPicked keep previous_ on a colour row.
 */
#include "platform/fontdialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {

// The name is UTF-8. The value needs no alpha byte, because QColor built from a QRgb ignores it
// and is opaque.
struct NamedColour {
    const char *name;
    QRgb rgb;
};

// The colours the classic font dialog lists, in its order.
constexpr NamedColour kColours[] = {
    {"Schwarz", 0x000000},  {"Kastanienbraun", 0x800000}, {"Grün", 0x008000},
    {"Olivgrün", 0x808000}, {"Marineblau", 0x000080},     {"Violett", 0x800080},
    {"Blaugrün", 0x008080}, {"Grau", 0x808080},           {"Silber", 0xc0c0c0},
    {"Rot", 0xff0000},      {"Hellgrün", 0x00ff00},       {"Gelb", 0xffff00},
    {"Blau", 0x0000ff},     {"Fuchsie", 0xff00ff},        {"Aqua", 0x00ffff},
    {"Weiß", 0xffffff},
};

const QString kMore = QStringLiteral("Weitere Farben...");

QIcon Swatch(const QColor &colour) {
    QPixmap pixmap(20, 12);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so 20 x 12 is reduced to 19 x 11 to keep the right and bottom edges inside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

FontDialog::FontDialog(const FontChoice &initial, QWidget *parent)
    : QDialog(parent), font_(new QFontDialog(this)), colour_(new QComboBox(this)) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Schriftart"));
    // Qt's dialog as a part of this one: its own buttons give way to ours.
    font_->setWindowFlags(Qt::Widget);
    // The native dialog is a window of its own and could not be embedded in the layout.
    font_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // The dialog lists the faces the system has and sizes in points: show the face and
    // size the text is drawn with, whatever name and unit it was asked for.
    const QFontInfo drawn(initial.font);
    QFont shown = initial.font;
    shown.setFamily(drawn.family());
    shown.setPointSizeF(drawn.pointSizeF());
    font_->setCurrentFont(shown);
    // Qt's dialog has titled groups, which the program's own windows do not.
    setStyleSheet(QStringLiteral("QGroupBox { margin-top: 16px; padding-top: 4px; } "
                                 "QGroupBox::title { subcontrol-origin: margin; left: 6px; }"));

    colour_->setObjectName(QStringLiteral("ColourBox"));
    for (const NamedColour &named : kColours)
        colour_->addItem(Swatch(QColor(named.rgb)), QString::fromUtf8(named.name),
                         QColor(named.rgb));
    // Added without data, which tells this row apart from a colour; it must stay last, since
    // SetColour inserts before the last row.
    colour_->addItem(kMore);
    SetColour(initial.colour);
    // activated fires only on a user's choice, so the setCurrentIndex calls in this class do not
    // lead back into ColourPicked.
    connect(colour_, &QComboBox::activated, this, &FontDialog::ColourPicked);

    auto *label = new QLabel(QStringLiteral("&Farbe:"), this);
    label->setBuddy(colour_);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(label);
    colourRow->addWidget(colour_, 1);
    colourRow->addStretch(1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(font_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

FontChoice FontDialog::Choice() const {
    return {font_->currentFont(), colour_->currentData().value<QColor>()};
}

void FontDialog::SetColour(const QColor &colour) {
    // An invalid colour is shown as black.
    const QColor wanted = colour.isValid() ? colour : QColor(Qt::black);
    int index = colour_->findData(wanted);
    if (index < 0) {
        // With the sixteen named colours and the extra row, count() is 17: a new colour goes to
        // index 16 and the extra row moves to 17. It is labelled with its hex name, and choosing
        // it again finds the existing row.
        index = colour_->count() - 1; // before "Weitere Farben..."
        colour_->insertItem(index, Swatch(wanted), wanted.name(), wanted);
    }
    colour_->setCurrentIndex(index);
    previous_ = index;
}

void FontDialog::ColourPicked(int index) {
    // Text and missing data together identify the extra row; any other row is a colour and becomes
    // the one to return to.
    if (colour_->itemText(index) != kMore || colour_->itemData(index).isValid()) {
        previous_ = index;
        return;
    }
    // The colour dialog starts from the last colour chosen and returns an invalid colour when
    // cancelled.
    const QColor picked = QColorDialog::getColor(colour_->itemData(previous_).value<QColor>(), this,
                                                 QStringLiteral("Farbe"));
    if (picked.isValid())
        SetColour(picked);
    else
        colour_->setCurrentIndex(previous_);
}

} // namespace platform
