#pragma once
// A radio group: a group box holding its radio buttons in item order (top to bottom).
// Setting the index to another item runs the group's click handler, as a click does.

#include "platform/guard.h"

#include <QGroupBox>
#include <QRadioButton>
#include <vector>

namespace platform {

std::vector<QRadioButton *> RadioItems(const QGroupBox *group);
int RadioIndex(const QGroupBox *group);
// -1 clears the selection.
void SetRadioIndex(QGroupBox *group, int index);

template <class F> void OnRadioClick(QGroupBox *group, QObject *context, F handler) {
    for (QRadioButton *item : RadioItems(group))
        QObject::connect(item, &QRadioButton::toggled, context, [handler](bool on) {
            if (on) Guard(handler);
        });
}

} // namespace platform
