#include "forms/registry.h"

#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/compare/filterunit.h"
#include "forms/costs/bfinunit.h"
#include "forms/help/memounit.h"
#include "forms/kit/positions.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/mix/mixunit.h"
#include "forms/offer/offerunit.h"
#include "forms/phases/zbunit.h"
#include "forms/phases/zusunit.h"
#include "forms/purchase/purchaseunit.h"
#include "forms/schedule/overviewunit.h"
#include "forms/schedule/tableunit.h"
#include "forms/special/planunit.h"
#include "forms/special/sotierunit.h"
#include "forms/special/sotiunit.h"
#include "platform/form.h"

#include <QtGlobal>
#include <type_traits>

static bool RegisterResources() {
    Q_INIT_RESOURCE(tilgora);
    return true;
}

void InitResources() {
    static const bool registered = RegisterResources();
    (void)registered;
}

namespace {
// From the start to the beginning of the end: a window asked for is made.
bool g_open = false;
} // namespace

struct FormSlotAccess {
    template <class T> static T *Make(const FormSlot<T> &slot) {
        // The overview connects itself to the table window and hears every schedule from
        // its first on: it is made together with the table window, always after it.
        if constexpr (std::is_same_v<T, TOverviewForm>) {
            Forms().TableForm.get();
            if (slot.window_) return slot.window_;
        }
        slot.making_ = true;
        T *window = new T;
        slot.making_ = false;
        slot.window_ = window;
        if constexpr (std::is_same_v<T, TTableForm>) Forms().OverviewForm.get();
        // The main window empties both comparison markers at its first activation.
        if constexpr (std::is_same_v<T, TCmpForm1> || std::is_same_v<T, TCmpForm2>)
            if (Forms().MainForm) window->SetRecalculate(false);
        return window;
    }
    template <class T> static void Destroy(FormSlot<T> &slot) {
        delete slot.window_;
        slot.window_ = nullptr;
    }
};

template <class T> T *FormSlot<T>::get() const {
    if (!window_ && !making_ && g_open) FormSlotAccess::Make(*this);
    return window_;
}

template class FormSlot<TMainForm>;
template class FormSlot<TTableForm>;
template class FormSlot<TDatForm>;
template class FormSlot<TMemoForm>;
template class FormSlot<TCmpForm1>;
template class FormSlot<TCmpForm2>;
template class FormSlot<TBFinForm>;
template class FormSlot<TFilterForm>;
template class FormSlot<TSotiForm>;
template class FormSlot<TSotiErForm>;
template class FormSlot<TZBForm>;
template class FormSlot<TZusForm>;
template class FormSlot<TOverviewForm>;
template class FormSlot<TPlanForm>;
template class FormSlot<TMixForm>;
template class FormSlot<TOfferForm>;
template class FormSlot<TPurchaseForm>;

FormRegistry &Forms() {
    static FormRegistry registry;
    return registry;
}

MainLoanSource &MainLoan() {
    return *Forms().MainForm;
}

LoanStartSource &LoanStart() {
    return *Forms().DatForm;
}

ScheduleTable &TableWindow() {
    return *Forms().TableForm;
}

HelpWindow &Help() {
    return *Forms().MemoForm;
}

MainLoanIntake &MainIntake() {
    return *Forms().MainForm;
}

MixPartIntake &MixIntake() {
    return *Forms().MixForm;
}

OfferAmountIntake &OfferIntake() {
    return *Forms().OfferForm;
}

std::vector<QWidget *> FormList() {
    const FormRegistry &f = Forms();
    std::vector<QWidget *> list;
    for (QWidget *w : std::initializer_list<QWidget *>{
             f.MainForm, f.TableForm, f.DatForm, f.MemoForm, f.CmpForm1, f.CmpForm2, f.BFinForm,
             f.FilterForm, f.SotiForm, f.SotiErForm, f.ZBForm, f.ZusForm, f.PlanForm,
             f.OverviewForm, f.MixForm, f.OfferForm, f.PurchaseForm})
        if (w) list.push_back(w);
    return list;
}

void CreateForms(const std::function<void(const char *)> &created) {
    InitResources();
    g_open = true;
    FormRegistry &f = Forms();
    f.MainForm.get();
    if (created) created("TMainForm");
    // The settings file, the screen and the main window's place as they are now decide
    // where every other window stands, whenever it is made.
    NoteStartPlacement();
    TDatForm::NoteStartDay();
    // Each window takes on the style when it is shown, not all at once before the main
    // window can appear.
    platform::PolishWhenShown();
}

void DestroyForms() {
    FormList();
    g_open = false;
    FormRegistry &f = Forms();
    // Each window notes its place when it is destroyed; the main window goes last and
    // writes the settings file once.
    FormSlotAccess::Destroy(f.PurchaseForm);
    FormSlotAccess::Destroy(f.OfferForm);
    FormSlotAccess::Destroy(f.MixForm);
    FormSlotAccess::Destroy(f.OverviewForm);
    FormSlotAccess::Destroy(f.PlanForm);
    FormSlotAccess::Destroy(f.ZusForm);
    FormSlotAccess::Destroy(f.ZBForm);
    FormSlotAccess::Destroy(f.SotiErForm);
    FormSlotAccess::Destroy(f.SotiForm);
    FormSlotAccess::Destroy(f.FilterForm);
    FormSlotAccess::Destroy(f.BFinForm);
    FormSlotAccess::Destroy(f.CmpForm2);
    FormSlotAccess::Destroy(f.CmpForm1);
    FormSlotAccess::Destroy(f.MemoForm);
    FormSlotAccess::Destroy(f.DatForm);
    FormSlotAccess::Destroy(f.TableForm);
    FormSlotAccess::Destroy(f.MainForm);
    ForgetStartPlacement();
}
