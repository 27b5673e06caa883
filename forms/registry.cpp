#include "registry.h"

#include "bfinunit.h"
#include "cmpunit1.h"
#include "cmpunit2.h"
#include "datunit.h"
#include "filterunit.h"
#include "mainunit.h"
#include "memounit.h"
#include "overviewunit.h"
#include "planunit.h"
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

void CreateForms() {
    InitResources();
    FormRegistry &f = Forms();
    f.MainForm = new TMainForm;
    f.TableForm = new TTableForm;
    f.DatForm = new TDatForm;
    f.MemoForm = new TMemoForm;
    f.CmpForm1 = new TCmpForm1;
    f.CmpForm2 = new TCmpForm2;
    f.BFinForm = new TBFinForm;
    f.FilterForm = new TFilterForm;
    f.SotiForm = new TSotiForm;
    f.SotiErForm = new TSotiErForm;
    f.ZBForm = new TZBForm;
    f.ZusForm = new TZusForm;
    f.PlanForm = new TPlanForm;
    f.OverviewForm = new TOverviewForm;
}

void DestroyForms() {
    FormRegistry &f = Forms();
    // Each window writes its own settings section when it is destroyed; the main window
    // goes last, as the others still consult its settings.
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
