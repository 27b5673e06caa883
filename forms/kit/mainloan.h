#pragma once
// What other windows read of the main window's loan: the inputs as a value, the mode, the
// time column every schedule of a single loan shares, and the window others are placed by.

#include "core/maininputs.h"
#include "core/mainmode.h"
#include "core/numbers.h"

#include <QString>
#include <cstdint>

class QWidget;

class MainLoanSource { // implemented by TMainForm
  public:
    // How rows are labelled, the counters of the first row and the column's header.
    struct TimeColumn {
        tilgora::LabelKind labels = tilgora::LabelKind::Elapsed;
        std::int32_t startMonth = 1;
        std::int32_t startYear = 0;
        QString header;
    };
    // The texts of amount, rate, repayment rate and term.
    virtual tilgora::MainInputs Inputs() const = 0;
    virtual tilgora::MainMode CurrentMode() const = 0;
    virtual TimeColumn ScheduleTimeColumn() const = 0;
    // The window that windows are centred over.
    virtual const QWidget *MainWindow() const = 0;
    // The amounts shown, rewritten in the separator format now set; the results stay valid.
    virtual void RewriteAmounts() = 0;

  protected:
    ~MainLoanSource() = default;
};
