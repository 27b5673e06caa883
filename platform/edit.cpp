/*
 * Relays Qt's textChanged as Change and emits it directly when clearing an empty field, where Qt
 * stays silent.
 */
#include "platform/edit.h"

namespace platform {

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TEdit::Change);
}

void TEdit::Clear() {
    if (text().isEmpty())
        emit Change();
    else
        clear();
}

} // namespace platform
