#include "registry.h"

#include "bfinunit.h"
#include "cmpunit1.h"
#include "cmpunit2.h"
#include "datunit.h"
#include "filterunit.h"
#include "mainunit.h"
#include "memounit.h"
#include "mixunit.h"
#include "offerunit.h"
#include "overviewunit.h"
#include "planunit.h"
#include "platform/form.h"
#include "positions.h"
#include "sotierunit.h"
#include "sotiunit.h"
#include "tableunit.h"
#include "zbunit.h"
#include "zusunit.h"

#include <QtGlobal>

// The help text and the pictures are compiled in; a static library has to ask for them.
static void InitResources() {
    Q_INIT_RESOURCE(tilgora);
}

FormRegistry &Forms() {
    static FormRegistry registry;
    return registry;
}

std::vector<QWidget *> FormList() {
    const FormRegistry &f = Forms();
    std::vector<QWidget *> list;
    for (QWidget *w : std::initializer_list<QWidget *>{
             f.MainForm, f.TableForm, f.DatForm, f.MemoForm, f.CmpForm1, f.CmpForm2, f.BFinForm,
             f.FilterForm, f.SotiForm, f.SotiErForm, f.ZBForm, f.ZusForm, f.PlanForm,
             f.OverviewForm, f.MixForm, f.OfferForm})
        if (w) list.push_back(w);
    return list;
}

namespace {
template <class T>
void Create(T *&slot, const char *name, const std::function<void(const char *)> &created) {
    slot = new T;
    if (created) created(name);
}
} // namespace

void CreateForms(const std::function<void(const char *)> &created) {
    InitResources();
    FormRegistry &f = Forms();
    Create(f.MainForm, "TMainForm", created);
    Create(f.TableForm, "TTableForm", created);
    Create(f.DatForm, "TDatForm", created);
    Create(f.MemoForm, "TMemoForm", created);
    Create(f.CmpForm1, "TCmpForm1", created);
    Create(f.CmpForm2, "TCmpForm2", created);
    Create(f.BFinForm, "TBFinForm", created);
    Create(f.FilterForm, "TFilterForm", created);
    Create(f.SotiForm, "TSotiForm", created);
    Create(f.SotiErForm, "TSotiErForm", created);
    Create(f.ZBForm, "TZBForm", created);
    Create(f.ZusForm, "TZusForm", created);
    Create(f.PlanForm, "TPlanForm", created);
    Create(f.OverviewForm, "TOverviewForm", created);
    Create(f.MixForm, "TMixForm", created);
    Create(f.OfferForm, "TOfferForm", created);
    // Each window takes on the style when it is shown, not all at once before the main
    // window can appear.
    platform::PolishWhenShown();
}

void DestroyForms() {
    FormRegistry &f = Forms();
    // Some forty keys: one write of the file instead of one each.
    const files::IniBatch settings(SettingsFile().Path());
    // Each window writes its own settings section when it is destroyed; the main window
    // goes last, as the others still consult its settings.
    delete f.OfferForm;
    delete f.MixForm;
    delete f.OverviewForm;
    delete f.PlanForm;
    delete f.ZusForm;
    delete f.ZBForm;
    delete f.SotiErForm;
    delete f.SotiForm;
    delete f.FilterForm;
    delete f.BFinForm;
    delete f.CmpForm2;
    delete f.CmpForm1;
    delete f.MemoForm;
    delete f.DatForm;
    delete f.TableForm;
    delete f.MainForm;
    f = FormRegistry{};
}
