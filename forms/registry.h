#pragma once
// The program's windows, reachable from every other window. The main window and the
// start-date dialog are made at start; every other window when it is first needed, placed
// as it would have been at start, so that nobody can tell the difference.

#include <cstddef>
#include <functional>
#include <vector>

class QWidget;
class HelpWindow;
class ScheduleTable;
class MainLoanSource;
class LoanStartSource;
class MainLoanIntake;
class MixPartIntake;
class OfferAmountIntake;
struct FormSlotAccess;

class TMainForm;
class TTableForm;
class TDatForm;
class TMemoForm;
class TCmpForm1;
class TCmpForm2;
class TBFinForm;
class TFilterForm;
class TSotiForm;
class TSotiErForm;
class TZBForm;
class TZusForm;
class TOverviewForm;
class TPlanForm;
class TMixForm;
class TOfferForm;
class TPurchaseForm;

// One window of the registry. Using it as a pointer makes the window when it does not
// exist yet (between the start and the end); asking whether it exists does not.
template <class T> class FormSlot {
  public:
    T *get() const;
    T *operator->() const { return get(); }
    operator T *() const { return get(); }
    explicit operator bool() const { return window_ != nullptr; }
    friend bool operator==(const FormSlot &slot, std::nullptr_t) { return !slot.window_; }

  private:
    friend struct FormSlotAccess;
    mutable T *window_ = nullptr;
    mutable bool making_ = false; // its constructor runs: it does not exist yet
};

struct FormRegistry {
    FormSlot<TMainForm> MainForm;
    FormSlot<TTableForm> TableForm;
    FormSlot<TDatForm> DatForm;
    FormSlot<TMemoForm> MemoForm;
    FormSlot<TCmpForm1> CmpForm1;
    FormSlot<TCmpForm2> CmpForm2;
    FormSlot<TBFinForm> BFinForm;
    FormSlot<TFilterForm> FilterForm;
    FormSlot<TSotiForm> SotiForm;
    FormSlot<TSotiErForm> SotiErForm;
    FormSlot<TZBForm> ZBForm;
    FormSlot<TZusForm> ZusForm;
    FormSlot<TOverviewForm> OverviewForm;
    FormSlot<TPlanForm> PlanForm;
    FormSlot<TMixForm> MixForm;
    FormSlot<TOfferForm> OfferForm;
    FormSlot<TPurchaseForm> PurchaseForm;
};

FormRegistry &Forms();
// The main window's loan, for the windows that build on it.
MainLoanSource &MainLoan();
// The start date of calendar labels, from the start-date dialog.
LoanStartSource &LoanStart();
// The table window, for the windows whose schedules it shows.
ScheduleTable &TableWindow();
// The help window, for the windows with a help command of their own.
HelpWindow &Help();
// The intakes of the windows that take values from others, each window made when first used.
MainLoanIntake &MainIntake();
MixPartIntake &MixIntake();
OfferAmountIntake &OfferIntake();
// Every window of the registry, in the start order; those not yet made are made now.
std::vector<QWidget *> FormList();

// Registers the compiled-in help text, pictures, icons and style sheet (a static library
// has to ask for them). Only the first call does it; the start, the icon and the windows
// each call it before they need them.
void InitResources();

// Makes the one window that must exist from the start, the main window, which reads the
// settings file that the others consult, and notes the day for the start-date dialog.
// Every other window is made when first needed. `created`, if given, hears the class name
// of each window made here once it stands (for timing).
void CreateForms(const std::function<void(const char *)> &created = {});
// Destroys every window in the reverse start order; each writes its settings section, the
// main window last, and the settings file is replaced once at the end. A window that was
// never needed writes the section it would have written had it been made at start; only
// the offer window is made for it. `made`, if given, hears the class name of each window
// made here (for tests and timing).
void DestroyForms(const std::function<void(const char *)> &made = {});
