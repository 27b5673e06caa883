#pragma once
// A window with inputs of its own whose schedule the table window shows (the plan of
// special repayments, the combined financing, the offer comparison).

#include "platform/form.h"
#include "scheduleproducer.h"

#include <QDialog>

class ProducerDialog : public platform::Form<QDialog>, public ScheduleProducer {
  public:
    using platform::Form<QDialog>::Form;

    bool ScheduleCurrent() const override { return resultsCurrent_ && scheduleCurrent_; }

    // "Schließen", Esc and the close box: the window goes, and with it the table window
    // when that shows this window's schedule.
    void CloseButtonClick();

  protected:
    bool CancelKey() override;
    // Never refused: a refusal would hold up the end of the program.
    void closeEvent(QCloseEvent *event) override;

    bool resultsCurrent_ = false;
    bool scheduleCurrent_ = false;
};
