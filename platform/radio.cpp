/*
 * Maps a group box's radio buttons to indexes by their vertical position, read afresh at each
 * call. The buttons need their final geometry first, or the indexes may not match what the user
 * sees.
 */
#include "platform/radio.h"

#include <algorithm>

namespace platform {

std::vector<QRadioButton *> RadioItems(const QGroupBox *group) {
    auto list = group->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly);
    std::vector<QRadioButton *> items(list.begin(), list.end());
    // Buttons at equal height keep their child order.
    std::stable_sort(items.begin(), items.end(), [](QRadioButton *a, QRadioButton *b) {
        return a->geometry().y() < b->geometry().y();
    });
    return items;
}

int RadioIndex(const QGroupBox *group) {
    auto items = RadioItems(group);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->isChecked()) return int(i);
    return -1;
}

void SetRadioIndex(QGroupBox *group, int index) {
    auto items = RadioItems(group);
    if (index >= 0 && index < int(items.size())) {
        items[std::size_t(index)]->setChecked(true);
        return;
    }
    for (QRadioButton *item : items) {
        // An exclusive button refuses to be unchecked while it is the chosen one, so exclusivity
        // is lifted for the moment of clearing.
        item->setAutoExclusive(false);
        item->setChecked(false);
        item->setAutoExclusive(true);
    }
}

} // namespace platform
