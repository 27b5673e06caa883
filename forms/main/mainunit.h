#pragma once

#include "core/annuity.h"
#include "core/maininputs.h"
#include "core/mainmode.h"
#include "forms/kit/intakes.h"
#include "forms/kit/mainloan.h"
#include "forms/kit/marker.h"
#include "forms/kit/scheduleproducer.h"
#include "forms/kit/settings.h"
#include "platform/form.h"
#include "ui_mainunit.h"

#include <QMainWindow>
#include <optional>

class TMainForm : public platform::Form<QMainWindow>,
                  public Ui::TMainForm,
                  public ScheduleProducer,
                  public MainLoanSource,
                  public MainLoanIntake {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The mode (RadioGroup1's item index); setting another one runs RadioGroup1Click.
    int Mode() const;
    void SetMode(int index);
    tilgora::MainMode CurrentMode() const override;
    bool Thousands() const { return AppSettings().thousands; }
    bool UnitYears() const { return AppSettings().unitYears; }
    std::size_t QueriedMonths() const;
    bool CalendarLabels() const { return AppSettings().calendarLabels; }
    // The time column of the main schedule, which every schedule of a single loan shares.
    TimeColumn ScheduleTimeColumn() const override;
    // The texts of amount, rate, repayment rate and term, as other windows read them.
    tilgora::MainInputs Inputs() const override;
    const QWidget *MainWindow() const override { return this; }
    bool ScheduleCurrent() const override;
    std::string SummaryText() const override;

    // The working directory at start: folder of the settings file and the readme.
    QString ProgramDirectory() const { return programDirectory_; }

    // The amounts shown, rewritten in the separator format now set; the results stay valid.
    void RewriteAmounts() override;
    void OnInputsChanged(QObject *context, std::function<void()> changed) override;

    void TakeLoan(const QString &amount, const QString &rate, const QString &repayment) override;

    void CalcButtonClick();
    void RadioGroup1Click();
    void TableButtonClick();
    void EditChange();
    void LaufzeitJahreClick();
    void LaufzeitMonateClick();
    void Optionen1Click();
    void Menu1mTbeginnClick();
    void Menu1oTbeginnClick();
    void VordergrundClick();
    void Tilgungsvergleich1Click();
    void Zinsverrechnung1Click();
    void Sondertilgung1Click();
    void Nebenkosten1Click();
    void Laufzeiten1Click();
    void Sondertilgungsplan1Click();
    void Gesamtfinanzierung1Click();
    void Angebotsvergleich1Click();
    void Kaufplan1Click();
    void Uebersicht2Click();
    void Kopieren1Click();
    void Export1Click();
    void Import1Click();
    void Neu1Click();
    void HelpMemoClick();
    void Menu1ReadmeClick();
    void Menu1AboutClick();

    // Items that open a submenu.
    QAction *Einstellungen1, *Trennzeichen1, *Position1, *ilgungsgbeginn1, *Ansicht1, *Extras1,
        *MenuTilbeginn, *Vergleich1, *Hilfe1;

  signals:
    void Closed();
    // Amount, rate, repayment rate, term or mode changed: results of other windows that
    // were computed from them no longer hold.
    void InputsChanged();

  protected:
    void FormActivate() override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void FormCreate();
    void FormDestroy();
    void ReadSettings();
    void MirrorSettings();
    // Pictures of the Extras items and the buttons, decoded when first drawn.
    void SetPictures();
    void ConnectSettingsItems();
    void ConnectHandlers();
    void SetDurationUnit(bool years);
    void SetCalendarLabels(bool calendar);
    // The checks shared by the commands that open the comparison and special repayment
    // windows; false after a message.
    bool CheckForOtherWindow(bool withRepayment);
    bool CheckMainInputs();
    void SwitchDurationUnit(bool years);
    void ClearResults();
    void EnableRepaymentField(bool enabled);
    // The calculation in its three steps: the inputs read and checked, the loan run,
    // the results written.
    struct CalcInputs {
        tilgora::MainMode mode;
        double P = 0, Z = 0, T = 0, R = 0;
        std::int32_t N = 0;
    };
    std::optional<CalcInputs> ReadCalcInputs();
    std::optional<tilgora::LoanRun> ComputeLoan(const CalcInputs &in);
    void WriteCalcResults(const tilgora::LoanRun &run, const CalcInputs &in);
    // Amount, rate and repayment rate as the clipboard and the ".dat" file carry them.
    QString MainInputLine() const;

    bool firstActivation_ = true;
    // Results out of date with the inputs (MLabel1), shown schedule out of date (MLabel2).
    OutOfDateMarker calcMarker_, scheduleMarker_;
    QString programDirectory_;
};
