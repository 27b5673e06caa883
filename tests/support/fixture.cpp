/*
 * Gives each test a running program: the constructor moves into a temporary directory, installs
 * the scripted desktop and builds the windows, and the destructor undoes this in reverse. The free
 * functions then drive the windows through Qt's simulated keys, clicks and actions, finding them
 * through the form registry. They therefore need a live fixture.
 */
#include "fixture.h"

#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/registry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

AppFixture::AppFixture(const QByteArray *settings) {
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    if (settings) {
        // The file is closed on leaving this block, so its content is on disk before CreateForms
        // runs.
        QFile file(dir_.filePath(QStringLiteral("tilgora.ini")));
        if (file.open(QIODevice::WriteOnly)) file.write(*settings);
    }
    // Installed before the windows exist, so desktop requests made while they are being built
    // already reach the double.
    platform::SetDesktop(&desktop);
    platform::SetApplicationTitle(QStringLiteral("Tilgora"));
    CreateForms();
    running_ = true;
    Forms().MainForm->Show();
}

AppFixture::~AppFixture() {
    // The windows go first, while the temporary directory is still current and the desktop still
    // installed; dir_ is deleted after this body.
    Shutdown();
    platform::SetDesktop(nullptr);
    QDir::setCurrent(previousDir_);
}

void AppFixture::Shutdown(const std::function<void(const char *)> &made) {
    if (!running_) return;
    // Cleared before the windows are destroyed, so the destructor does nothing after an explicit
    // Shutdown.
    running_ = false;
    DestroyForms(made);
}

TMainForm *AppFixture::main() const {
    return Forms().MainForm;
}

void Type(QWidget *field, const QString &text) {
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        // With everything selected, the first key typed replaces the old text.
        edit->selectAll();
        // Nothing to type: the selection is deleted, as a person empties a field.
        if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Backspace);
    }
    for (QChar ch : text) {
        // Characters beyond ASCII, such as "€" (U+20AC), are sent as text with an unknown key.
        if (ch.unicode() < 0x80)
            QTest::keyClick(field, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void Click(QAbstractButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void Trigger(QAction *item) {
    if (item->isEnabled()) item->trigger();
}

QStringList GridRows(QTableWidget *grid) {
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void StartDate(const QString &month, const QString &year) {
    TMainForm *m = Forms().MainForm;
    m->Menu1mTbeginn->setChecked(true);
    m->Menu1oTbeginn->setChecked(false);
    Forms().DatForm->ComboBox1->setEditText(month);
    Forms().DatForm->ComboBox2->setEditText(year);
}

void ShowOnePhaseTable() {
    Trigger(Forms().MainForm->Laufzeiten1);
    TZBForm *zb = Forms().ZBForm;
    Type(zb->Edit1, "100000");
    Type(zb->RateField(0), "5");
    Type(zb->RepaymentField(0), "1");
    Type(zb->TermField(0), "1");
    Click(zb->CalcButton);
    Click(zb->TableButton);
}
