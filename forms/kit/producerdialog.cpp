#include "forms/kit/producerdialog.h"

#include "forms/kit/scheduletable.h"
#include "forms/registry.h"
#include "platform/guard.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QTableWidget>

ProducerDialog::~ProducerDialog() {
    for (const QMetaObject::Connection &c : entryCommands_)
        disconnect(c);
}

void ProducerDialog::CloseButtonClick() {
    hide();
    ScheduleTable &table = TableWindow();
    if (table.ShownProducer() == this) table.HideTable();
}

bool ProducerDialog::CancelKey() {
    CloseButtonClick();
    return true;
}

void ProducerDialog::closeEvent(QCloseEvent *event) {
    CloseButtonClick();
    event->accept();
}

int ProducerDialog::SelectedRow(const QTableWidget *list) {
    const QList<QTableWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

void ProducerDialog::KeepEntryCommands(QTableWidget *list, QAbstractButton *change,
                                       QAbstractButton *remove) {
    const auto update = [list, change, remove] {
        const bool selected = list->selectionModel()->hasSelection();
        change->setEnabled(selected);
        remove->setEnabled(selected);
    };
    // The selection model's own signals: the windows refill their lists with the list's
    // signals blocked.
    entryCommands_ = {
        platform::On(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, update),
        platform::On(list->model(), &QAbstractItemModel::rowsRemoved, this, update),
        platform::On(list->model(), &QAbstractItemModel::modelReset, this, update)};
    update();
}
