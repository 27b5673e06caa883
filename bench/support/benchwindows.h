#pragma once
// What the window benchmarks share: the program's windows offscreen, in a scratch working
// folder so that their settings stay out of the way, and the loan of the longest schedule.

#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

class BenchWindows {
  public:
    BenchWindows(int &argc, char **argv) : application_(Offscreen(argc), argv) {
        QDir::setCurrent(workDir_.path());
        CreateForms();
        Forms().MainForm->Show();
    }
    ~BenchWindows() { DestroyForms(); }
    BenchWindows(const BenchWindows &) = delete;
    BenchWindows &operator=(const BenchWindows &) = delete;

    // 1000 € at 0 % with 0,1 % repayment: 12,500 months.
    static TMainForm *EnterLongestLoan() {
        TMainForm *m = Forms().MainForm;
        m->Edit1->SetText(QStringLiteral("1000"));
        m->Edit2->SetText(QStringLiteral("0"));
        m->Edit3->SetText(QStringLiteral("0,1"));
        return m;
    }
    // That loan calculated and in the table window; false when the table did not fill.
    static bool ShowLongestTable() {
        TMainForm *m = EnterLongestLoan();
        m->CalcButton->click();
        m->TableButton->click();
        QCoreApplication::processEvents();
        return Forms().TableForm->StringGrid1->RowCount() == 12502;
    }

  private:
    static int &Offscreen(int &argc) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication application_;
    QTemporaryDir workDir_;
};
