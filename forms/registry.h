#pragma once
// The program's windows, reachable from every other window (they read each
// other's controls directly), created in the start order.

#include <functional>
#include <vector>

class QWidget;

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

struct FormRegistry {
    TMainForm *MainForm = nullptr;
    TTableForm *TableForm = nullptr;
    TDatForm *DatForm = nullptr;
    TMemoForm *MemoForm = nullptr;
    TCmpForm1 *CmpForm1 = nullptr;
    TCmpForm2 *CmpForm2 = nullptr;
    TBFinForm *BFinForm = nullptr;
    TFilterForm *FilterForm = nullptr;
    TSotiForm *SotiForm = nullptr;
    TSotiErForm *SotiErForm = nullptr;
    TZBForm *ZBForm = nullptr;
    TZusForm *ZusForm = nullptr;
    TOverviewForm *OverviewForm = nullptr;
    TPlanForm *PlanForm = nullptr;
    TMixForm *MixForm = nullptr;
    TOfferForm *OfferForm = nullptr;
};

FormRegistry &Forms();
// Every window of the registry that exists, in the start order.
std::vector<QWidget *> FormList();

// Creates every window that lives from start to end, in the start order, each running
// its creation handler; the main window first, as the others consult its settings.
// `created`, if given, hears the class name of each window once it stands (for timing).
void CreateForms(const std::function<void(const char *)> &created = {});
// Destroys them; each writes its settings section, the main window last, and the settings
// file is replaced once at the end.
void DestroyForms();
