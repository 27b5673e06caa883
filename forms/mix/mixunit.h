#pragma once

#include "core/mixfinance.h"
#include "forms/kit/intakes.h"
#include "forms/kit/producerdialog.h"
#include "ui_mixunit.h"

#include <QDialog>
#include <optional>
#include <vector>

// A financing of up to six loans at once: the parts edited with a list, the combined
// monthly payment, each part's debt when its fixed rate ends and what higher follow-on
// rates would mean.
class TMixForm : public ProducerDialog, public Ui::TMixForm, public MixPartIntake {
    Q_OBJECT
  public:
    explicit TMixForm(QWidget *parent = nullptr);
    ~TMixForm() override;

    void KindBoxChange();
    void AddButtonClick();
    void ChangeButtonClick();
    void RemoveButtonClick();
    void PartGridSelect();
    void CalcButtonClick();
    void TableButtonClick();
    void SaveButtonClick();
    void LoadButtonClick();

    std::string SummaryText() const override;
    bool TakeAnnuityPart(const AnnuityPart &part) override;

    // The parts as typed, in the list's order.
    const std::vector<tilgora::PartFields> &Parts() const { return fields_; }

  protected:
    void FormActivate() override;

  private:
    void FormCreate();
    void ConnectHandlers();
    static void FillGrid(QTableWidget *grid, const std::vector<std::vector<std::string>> &rows);
    static void SetUpGrid(QTableWidget *grid, int rows);
    void MarkModified();
    void ShowParts();
    void ShowResults();
    platform::TEdit *FieldEdit(tilgora::PartField field) const;
    // The part in the fields, or nothing after a message.
    std::optional<tilgora::LoanPart> EnteredPart(tilgora::PartFields &fields, std::size_t index);
    // The rate steps, or nothing after a message.
    std::optional<std::vector<double>> EnteredDeltas();
    void SetParts(std::vector<tilgora::PartFields> fields);

    std::vector<tilgora::PartFields> fields_;
    std::vector<tilgora::LoanPart> parts_;

    // What the last calculation used and found, for the grids, the table and the summary.
    struct Calculated {
        std::vector<tilgora::LoanPart> parts;
        std::vector<double> deltas;
        tilgora::MixResult result;
        std::vector<tilgora::Scenario> scenarios;
    };
    std::optional<Calculated> calculated_;
};
