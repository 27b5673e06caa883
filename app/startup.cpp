#include "app/startup.h"

#include "forms/main/mainunit.h"
#include "forms/registry.h"
#include "platform/desktop.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace app {

void LoadTranslation(QApplication &application) {
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translator);
}

void ApplyStyle(QApplication &application, const char *resource) {
    InitResources();
    platform::LoadShippedFonts(); // before any window resolves the style sheet's fonts
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile sheet(QString::fromUtf8(resource));
    if (!sheet.open(QIODevice::ReadOnly)) {
        platform::ShowError(QStringLiteral("Der visuelle Stil \"Amethyst Kamri\" konnte nicht "
                                           "geladen werden."));
        return;
    }
    application.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

int RunWindows(QApplication &application) {
    CreateForms();
    TMainForm *main = Forms().MainForm;
    // exit(), not quit(): quit() may first ask every open window to close and give up when
    // one declines, leaving the program running without its main window.
    QObject::connect(
        main, &TMainForm::Closed, &application, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    main->Show();
    const int result = application.exec();
    DestroyForms();
    return result;
}

} // namespace app
