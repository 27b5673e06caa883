#pragma once
// The font dialog of the help window: face, size and style from Qt's font
// dialog, and the colour of the text from the sixteen colours of the classic
// font dialog (or any other through the colour dialog). One OK confirms both.

#include "platform/desktop.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

namespace platform {

class FontDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit FontDialog(const FontChoice &initial, QWidget *parent = nullptr);

    FontChoice Choice() const;

    QFontDialog *fontPart() const { return font_; }
    QComboBox *colourBox() const { return colour_; }
    // Selects the colour, adding it to the list when it is none of the named ones.
    void SetColour(const QColor &colour);

  private:
    void ColourPicked(int index);

    QFontDialog *font_;
    QComboBox *colour_;
    int previous_ = 0;
};

} // namespace platform
