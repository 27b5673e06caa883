#include "app/startup.h"

#include "about.h"
#include "bfinunit.h"
#include "cmpunit1.h"
#include "cmpunit2.h"
#include "datunit.h"
#include "filterunit.h"
#include "mainunit.h"
#include "memounit.h"
#include "planunit.h"
#include "platform/desktop.h"
#include "registry.h"
#include "sotierunit.h"
#include "sotiunit.h"
#include "tableunit.h"
#include "zbunit.h"
#include "zusunit.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

static void InitResources() {
    Q_INIT_RESOURCE(tilgora);
}

FormRegistry &Forms() {
    static FormRegistry registry;
    return registry;
}

namespace app {

void LoadTranslation(QApplication &application) {
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translator);
}

void ApplyStyle(QApplication &application, const char *resource) {
    InitResources();
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile sheet(QString::fromUtf8(resource));
    if (!sheet.open(QIODevice::ReadOnly)) {
        platform::ShowError(QStringLiteral("Der visuelle Stil \"Amethyst Kamri\" konnte nicht "
                                           "geladen werden."));
        return;
    }
    application.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

void CreateForms() {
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
}

void DestroyForms() {
    FormRegistry &f = Forms();
    // Each window writes its own settings section when it is destroyed; the main window
    // goes last, as the others still consult its settings.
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

} // namespace app
