#pragma once
// A window with inputs of its own whose schedule the table window shows (the plan of
// special repayments, the combined financing, the offer comparison).

#include "files/recordfile.h"
#include "forms/kit/scheduleproducer.h"
#include "platform/form.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QTableWidget;

class ProducerDialog : public platform::Form<QDialog>, public ScheduleProducer {
  public:
    using platform::Form<QDialog>::Form;
    ~ProducerDialog() override;

    bool ScheduleCurrent() const override { return resultsCurrent_ && scheduleCurrent_; }

    // "Schließen", Esc and the close box: the window goes, and with it the table window
    // when that shows this window's schedule.
    void CloseButtonClick();

  protected:
    bool CancelKey() override;
    // Never refused: a refusal would hold up the end of the program.
    void closeEvent(QCloseEvent *event) override;
    // The first selected row of a list, or -1.
    static int SelectedRow(const QTableWidget *list);
    // The list of entries and its "Ändern" and "Entfernen": both act on the selected entry,
    // so they are enabled only while one is selected.
    void KeepEntryCommands(QTableWidget *list, QAbstractButton *change, QAbstractButton *remove);

    bool resultsCurrent_ = false;
    bool scheduleCurrent_ = false;

    // An information box, for a refused input.
    static void TellUser(const std::string &text);

    // Grids: the vertical header hidden, rows `rowHeight` tall, the last column stretched.
    static void SetUpListGrid(QTableWidget *grid, int rowHeight);
    // Rows of texts into a grid, from column `firstNumber` on right-aligned; the grid's
    // signals are held meanwhile.
    static void FillTextGrid(QTableWidget *grid, const std::vector<std::vector<std::string>> &rows,
                             int firstNumber = 1);
    // A refill of `grid` that keeps its selected row, without announcing the selection again.
    static void KeepSelection(QTableWidget *grid, const std::function<void()> &refill);

    // The list of entries with KeepEntryCommands, and what a change of its entries means:
    // `modified` marks the results out of date, `show` refills the list.
    void SetUpEntryList(QTableWidget *list, QAbstractButton *change, QAbstractButton *remove,
                        std::function<void()> modified, std::function<void()> show);
    int SelectedEntry() const { return SelectedRow(entryList_); }
    // An entry added, or all of them replaced: none selected, modified, the list refilled.
    void EntriesReplaced();
    // The selected entry changed in place.
    void EntryChanged();
    // The selected entry removed from each of `lists`, and the one after it selected.
    template <class... Lists> void RemoveSelectedEntry(Lists &...lists) {
        const int row = SelectedEntry();
        if (row < 0) return;
        (lists.erase(lists.begin() + row), ...);
        EntriesReplaced();
        SelectEntry(row);
    }

    // Results and a shown schedule no longer belong to the inputs.
    void ResultsOutdated();
    // Results computed from the present inputs; a shown schedule is not theirs yet.
    void ResultsCurrent();
    // For the table: `calculate` first unless the results are current; whether they are.
    bool CurrentForTable(const std::function<void()> &calculate);
    // This window's schedule into the table window, in the present separator option.
    void ShowInTable(ScheduleView view);

    // The open dialog in the program's folder, then the file read by `read`; no value
    // after a cancel, or after "Kein Dateizugriff" or the reason a file was refused.
    template <class Read>
    static std::optional<Read> LoadFile(const QString &title, const QString &filter,
                                        Read (*read)(const QString &)) {
        const std::optional<QString> path = AskOpenPath(title, filter);
        if (!path) return std::nullopt;
        Read file = read(*path);
        if (!Readable(file)) return std::nullopt;
        return file;
    }

  private:
    static std::optional<QString> AskOpenPath(const QString &title, const QString &filter);
    // False after the message of a file that was not read.
    static bool Readable(const files::RecordFileStatus &status);
    void SelectEntry(int row);

    QTableWidget *entryList_ = nullptr;
    std::function<void()> modified_, showEntries_;
    // Cut before the window's children go: the list's model announces its own end.
    std::vector<QMetaObject::Connection> entryCommands_;
};
