#include "forms/registry.h"

#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/compare/filterunit.h"
#include "forms/costs/bfinunit.h"
#include "forms/extra/planunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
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
#include "platform/form.h"

#include <QSize>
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
// At the end: who hears of each window made then.
const std::function<void(const char *)> *g_madeAtEnd = nullptr;

// What a window that keeps its place would have noted at the end had it been made: its
// place and the outer size its constructor gives it (unshown, a window has no frame).
struct UnmadePlace {
    const WindowPlace &place;
    QSize (*design)();
};
const UnmadePlace kPurchase{places::kPurchase, [] { return QSize(1240, 680); }};
const UnmadePlace kMix{places::kMix, [] { return QSize(1100, 660); }};
const UnmadePlace kOverview{places::kOverview, [] { return QSize(800, 640); }};
// The plan's message band is folded away while there is no message.
const UnmadePlace kPlan{places::kPlan, [] { return QSize(560, 460); }};
const UnmadePlace kZB{places::kPhases, [] { return QSize(605, 416); }};
const UnmadePlace kSotiEr{places::kSpecial, [] { return QSize(406, 204); }};
const UnmadePlace kCmp2{places::kSettlement, [] { return QSize(791, 125); }};
const UnmadePlace kCmp1{places::kComparison, [] { return QSize(480, 245); }};
const UnmadePlace kMemo{places::kHelp, [] { return QSize(478, 407 + platform::MenuBarHeight()); }};
const UnmadePlace kTable{places::kTable,
                         [] { return QSize(684, 347 + platform::MenuBarHeight()); }};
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
        if (g_madeAtEnd && *g_madeAtEnd) (*g_madeAtEnd)(T::staticMetaObject.className());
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
    // A window never made notes the place it would have noted when destroyed.
    template <class T> static void Close(FormSlot<T> &slot, const UnmadePlace &unmade) {
        if (slot.window_)
            Destroy(slot);
        else
            SaveUnmadeWindowPosition(unmade.place, unmade.design());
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

void DestroyForms(const std::function<void(const char *)> &made) {
    FormRegistry &f = Forms();
    // The offer window's size is its layout's minimum, known only once its grids are
    // filled: it is made to tell it.
    g_madeAtEnd = &made;
    f.OfferForm.get();
    g_open = false;
    // Each window notes its place when it is destroyed, one never made the place it would
    // have had; the main window goes last and writes the settings file once.
    FormSlotAccess::Close(f.PurchaseForm, kPurchase);
    FormSlotAccess::Destroy(f.OfferForm);
    FormSlotAccess::Close(f.MixForm, kMix);
    FormSlotAccess::Close(f.OverviewForm, kOverview);
    FormSlotAccess::Close(f.PlanForm, kPlan);
    FormSlotAccess::Destroy(f.ZusForm);
    FormSlotAccess::Close(f.ZBForm, kZB);
    FormSlotAccess::Close(f.SotiErForm, kSotiEr);
    FormSlotAccess::Destroy(f.SotiForm);
    FormSlotAccess::Destroy(f.FilterForm);
    FormSlotAccess::Destroy(f.BFinForm);
    FormSlotAccess::Close(f.CmpForm2, kCmp2);
    FormSlotAccess::Close(f.CmpForm1, kCmp1);
    FormSlotAccess::Close(f.MemoForm, kMemo);
    FormSlotAccess::Destroy(f.DatForm);
    FormSlotAccess::Close(f.TableForm, kTable);
    FormSlotAccess::Destroy(f.MainForm);
    g_madeAtEnd = nullptr;
    ForgetStartPlacement();
}
