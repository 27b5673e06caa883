#pragma once
// Reading numbers from edit fields, and the silent refusal of a field's entry.

#include "core/numbers.h"
#include "platform/edit.h"
#include "platform/text.h"

// The field's number as converted (extended precision); a text that is no number throws.
inline tilgora::ext FieldNumber(const QLineEdit *field) {
    return tilgora::ParseNumber(platform::ToStd(field->text()));
}

// The field's number stored as a double.
inline double StoredNumber(const QLineEdit *field) {
    return double(FieldNumber(field));
}

// An amount field read with its dots removed, whatever the separator option says.
inline double StrippedAmount(const QLineEdit *field) {
    return double(tilgora::ParseNumber(tilgora::StripDots(platform::ToStd(field->text()))));
}

// The entry is refused: the field is emptied and gets the focus.
inline void Refuse(platform::TEdit *field) {
    field->Clear();
    field->setFocus();
}
