#include "app/startup.h"
#include "mainunit.h"
#include "platform/desktop.h"
#include "registry.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    app::LoadTranslation(application);
    app::ApplyStyle(application);
    platform::SetApplicationTitle(QStringLiteral("Tilgora"));
    app::CreateForms();
    TMainForm *main = Forms().MainForm;
    QObject::connect(main, &TMainForm::Closed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    main->Show();
    const int result = application.exec();
    app::DestroyForms();
    return result;
}
