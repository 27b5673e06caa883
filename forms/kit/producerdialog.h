#pragma once
// A window with inputs of its own whose schedule the table window shows (the plan of
// special repayments, the combined financing, the offer comparison).

#include "forms/kit/scheduleproducer.h"
#include "platform/form.h"

#include <QDialog>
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

  private:
    // Cut before the window's children go: the list's model announces its own end.
    std::vector<QMetaObject::Connection> entryCommands_;
};
