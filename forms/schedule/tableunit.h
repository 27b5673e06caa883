#pragma once

#include "core/schedulerow.h"
#include "files/tabletext.h"
#include "forms/kit/scheduleproducer.h"
#include "forms/kit/scheduletable.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "ui_tableunit.h"

#include <QMainWindow>

// The one window that shows every schedule. Its producers fill it; it computes nothing.
class TTableForm : public platform::Form<QMainWindow>, public Ui::TTableForm, public ScheduleTable {
    Q_OBJECT
  public:
    explicit TTableForm(QWidget *parent = nullptr);
    ~TTableForm() override;

    // The one way a schedule gets here, in the producers' fill order: grid options, row
    // count months + 2, every cell emptied, caption, marker, column-0 header, then the
    // window is shown (its activation writes the other headers), then the rows. The
    // window keeps the view, asks its producer whether it is still current and for the
    // summary, and passes the same view on with Filled.
    void Fill(ScheduleView view) override;
    const ScheduleView &Shown() const { return view_; }
    const tilgora::Schedule &ShownSchedule() const { return *view_.schedule; }
    const ScheduleProducer *ShownProducer() const override { return view_.producer; }
    void HideTable() override { hide(); }
    void CloseTable() override { close(); }
    void OnOverviewCommand(QObject *context, std::function<void()> open) override;
    void OnFilled(QObject *context, std::function<void(const ScheduleView &)> filled) override;
    // The time column's header and the separator option the schedule is shown with.
    const QString &ShownTimeHeader() const { return view_.timeHeader; }
    bool ShownThousands() const { return view_.thousands; }
    // The text of the schedule shown, for the clipboard (tabs) and the CSV file (";").
    files::TableTextWriter ShownText(char separator) const;

    // The next activation goes back to the first month.
    bool ReturnToTop = true;

    void Gehezu1Click();
    void Oben1Click();
    void Unten1Click();
    void Hilfe1Click();
    void FormCloseClick();
    void Kopieren1Click();
    void Exportieren1Click();
    void XlsxExport1Click();
    void Info1Click();

  signals:
    void Filled(const ScheduleView &view);

  protected:
    void FormActivate() override;

  private:
    void FormCreate();
    void ConnectHandlers();
    // Whether the window that produced the schedule shown has current results and schedule.
    bool ProducerCurrent() const;
    // The top row at which the end of the table comes into view.
    int EndTopRow() const;
    void SelectRow(int row);

    ScheduleView view_;
};
