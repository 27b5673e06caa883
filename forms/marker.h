#pragma once
// The marker pair of a schedule-producing window: "mod" while its results (first
// marker) or its shown schedule (second marker) are out of date with the inputs.

#include <QLabel>

inline void SetModifiedMarker(QLabel *marker) {
    marker->setText(QStringLiteral("mod"));
}

inline bool IsModifiedMarker(const QLabel *marker) {
    return marker->text() == QLatin1String("mod");
}
