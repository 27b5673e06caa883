/*
 * Leads every way of closing into one handler that hides the window without destroying it, so its
 * inputs and results survive.
 */
#include "producerdialog.h"

#include "registry.h"
#include "tableunit.h"

#include <QCloseEvent>

void ProducerDialog::CloseButtonClick() {
    hide();
    TTableForm *table = Forms().TableForm;
    if (table->ShownProducer() == this) table->hide();
}

bool ProducerDialog::CancelKey() {
    CloseButtonClick();
    return true;
}

void ProducerDialog::closeEvent(QCloseEvent *event) {
    CloseButtonClick();
    event->accept();
}
