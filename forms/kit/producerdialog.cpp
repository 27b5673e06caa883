/*
 * Keeps the state of a window that computes a schedule and hands it to the table window. An
 * outdated input clears both flags, a finished calculation sets the first, and filling the table
 * sets the second; the schedule counts as current only while both hold. Edits of the entry list
 * run through two callbacks stored by SetUpEntryList, so that call has to come before the methods
 * that change or select entries.
 */
#include "forms/kit/producerdialog.h"

#include "core/messages.h"
#include "forms/kit/scheduletable.h"
#include "forms/kit/settings.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/guard.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidget>

ProducerDialog::~ProducerDialog() {
    // The base class deletes the child widgets after this body, and the connected lambda holds
    // plain pointers to the list and both buttons.
    for (const QMetaObject::Connection &c : entryCommands_)
        disconnect(c);
}

void ProducerDialog::CloseButtonClick() {
    CloseWithTable(*this, *this);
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
    // Only cells that hold an item are returned, so a selected row without items gives -1.
    const QList<QTableWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

void ProducerDialog::KeepEntryCommands(QTableWidget *list, QAbstractButton *change,
                                       QAbstractButton *remove) {
    // A model reset drops the selection without selectionChanged, hence the extra connections to
    // the model itself.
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

void ProducerDialog::TellUser(const std::string &text) {
    platform::ShowMessage({tilgora::BoxKind::Information, text});
}

void ProducerDialog::SetUpListGrid(QTableWidget *grid, int rowHeight) {
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setStretchLastSection(true);
}

void ProducerDialog::FillTextGrid(QTableWidget *grid,
                                  const std::vector<std::vector<std::string>> &rows,
                                  int firstNumber) {
    const QSignalBlocker block(grid);
    grid->setRowCount(int(rows.size()));
    // The shorter side ends a row: five texts in a grid of three columns fill three cells.
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < grid->columnCount() && c < int(rows[std::size_t(r)].size()); ++c) {
            auto *cell = new QTableWidgetItem(platform::ToQ(rows[std::size_t(r)][std::size_t(c)]));
            if (c >= firstNumber) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The grid takes ownership of the cell and deletes the item it replaces.
            grid->setItem(r, c, cell);
        }
}

void ProducerDialog::KeepSelection(QTableWidget *grid, const std::function<void()> &refill) {
    // Read before the refill, which may drop the selection. If row 4 of five was selected and four
    // rows remain, nothing is selected again.
    const int selected = SelectedRow(grid);
    refill();
    if (selected >= 0 && selected < grid->rowCount()) {
        const QSignalBlocker block(grid);
        grid->selectRow(selected);
    }
}

void ProducerDialog::SetUpEntryList(QTableWidget *list, QAbstractButton *change,
                                    QAbstractButton *remove, std::function<void()> modified,
                                    std::function<void()> show) {
    entryList_ = list;
    modified_ = std::move(modified);
    showEntries_ = std::move(show);
    KeepEntryCommands(list, change, remove);
}

void ProducerDialog::EntriesReplaced() {
    // Cleared first, so that a `show` callback built on KeepSelection finds no old row to put
    // back.
    entryList_->clearSelection();
    modified_();
    showEntries_();
}

void ProducerDialog::EntryChanged() {
    modified_();
    showEntries_();
}

void ProducerDialog::SelectEntry(int row) {
    // After a removal the same index means the next entry: with row 1 of three removed, the former
    // row 2 is selected; with row 2 removed, none is.
    if (row < entryList_->rowCount()) entryList_->selectRow(row);
}

void ProducerDialog::ResultsOutdated() {
    resultsCurrent_ = false;
    scheduleCurrent_ = false;
}

void ProducerDialog::ResultsCurrent() {
    resultsCurrent_ = true;
    scheduleCurrent_ = false;
}

bool ProducerDialog::CurrentForTable(const std::function<void()> &calculate) {
    // `calculate` reports success only by calling ResultsCurrent; if it returns without doing so,
    // the answer here is false.
    if (!resultsCurrent_) calculate();
    return resultsCurrent_;
}

void ProducerDialog::ShowInTable(ScheduleView view) {
    view.producer = this;
    view.thousands = AppSettings().thousands;
    // Set before Fill, so that a query of ScheduleCurrent during the filling already counts this
    // schedule as shown.
    scheduleCurrent_ = true;
    TableWindow().Fill(std::move(view));
}

std::optional<QString> ProducerDialog::AskOpenPath(const QString &title, const QString &filter) {
    return platform::desktop().OpenFileName({title, filter, platform::ProgramFolder()});
}

bool ProducerDialog::Readable(const files::RecordFileStatus &status) {
    switch (status.outcome) {
    case files::RecordFileOutcome::Read:
        return true;
    case files::RecordFileOutcome::NoAccess:
        platform::ShowMessage(tilgora::MsgNoFileAccess());
        return false;
    // Every outcome other than the two above is reported as an incompatible file.
    default:
        platform::ShowMessage({tilgora::BoxKind::Error, files::IncompatibleText(status.error)});
        return false;
    }
}
