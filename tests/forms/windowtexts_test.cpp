// Every caption of the windows' labels, buttons and choices fits its fixed size at the
// program's own style, in each of the variants the windows switch between.

#include "app/startup.h"
#include "fixture.h"
#include "forms/compare/cmpunit1.h"
#include "forms/compare/cmpunit2.h"
#include "forms/compare/filterunit.h"
#include "forms/costs/bfinunit.h"
#include "forms/extra/planunit.h"
#include "forms/extra/sotierunit.h"
#include "forms/extra/sotiunit.h"
#include "forms/help/memounit.h"
#include "forms/main/datunit.h"
#include "forms/main/mainunit.h"
#include "forms/phases/zbunit.h"
#include "forms/phases/zusunit.h"
#include "forms/registry.h"
#include "forms/schedule/tableunit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QtTest>

namespace {

// The pixels the text's ink takes from where it starts.
int InkWidth(const QWidget *w, const QString &text) {
    return QFontMetrics(w->font()).boundingRect(text).right() + 1;
}

// Caption and the room for it, or an empty caption when the widget has none to check.
std::pair<QString, int> CaptionAndRoom(QWidget *w) {
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText) return {};
        return {label->text(), label->contentsRect().width() - 2 * label->margin()};
    }
    if (auto *box = qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return {box->text(),
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width()};
    }
    if (auto *radio = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return {
            radio->text(),
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width()};
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
        return {button->text(), room};
    }
    return {};
}

void CheckWindows(const char *variant) {
    const FormRegistry &f = Forms();
    const QList<QWidget *> windows = {f.MainForm, f.TableForm,  f.DatForm,  f.MemoForm,
                                      f.CmpForm1, f.CmpForm2,   f.BFinForm, f.FilterForm,
                                      f.SotiForm, f.SotiErForm, f.ZBForm,   f.ZusForm};
    for (QWidget *window : windows) {
        window->ensurePolished();
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window) && !w->isVisible()) continue;
            w->ensurePolished();
            auto [caption, room] = CaptionAndRoom(w);
            caption.remove(QLatin1Char('&'));
            if (caption.isEmpty()) continue;
            const int ink = InkWidth(w, caption);
            QVERIFY2(ink <= room,
                     qPrintable(QStringLiteral("%1: %2.%3 \"%4\" needs %5 px, has %6")
                                    .arg(QString::fromLatin1(variant), window->objectName(),
                                         w->objectName(), caption)
                                    .arg(ink)
                                    .arg(room)));
        }
    }
}

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { app::ApplyStyle(*qApp); }

    // Each mode of the main window with terms in years and in months, and the multi-phase
    // window in both units (their labels change with them).
    void captionsFit_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("months");
        for (int mode = 0; mode < 4; ++mode)
            for (bool months : {false, true})
                QTest::newRow(qPrintable(
                    QStringLiteral("mode %1, %2").arg(mode).arg(months ? "months" : "years")))
                    << mode << months;
    }
    void captionsFit() {
        QFETCH(int, mode);
        QFETCH(bool, months);
        AppFixture app;
        TMainForm *m = app.main();
        if (months) {
            Trigger(m->LaufzeitMonate);
            Forms().ZBForm->Monate1Click();
        }
        m->SetMode(mode);
        CheckWindows(QTest::currentDataTag());
    }

    // The plan window's terms, up to the longest a loan can run, show in full.
    void planTermsFit() {
        AppFixture app;
        TPlanForm *p = Forms().PlanForm;
        p->ensurePolished();
        const QString longest = QStringLiteral("99 Jahre, 11 Monate");
        for (QLineEdit *field : {p->Edit2, p->Edit12, p->Edit21}) {
            field->ensurePolished();
            QStyleOptionFrame option;
            option.initFrom(field);
            option.lineWidth =
                field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
            const QMargins margins = field->textMargins();
            // The line edit keeps two pixels free on either side of its text.
            const int room = field->style()
                                 ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                 .width() -
                             margins.left() - margins.right() - 4;
            QVERIFY2(InkWidth(field, longest) <= room,
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                    .arg(field->objectName())
                                    .arg(InkWidth(field, longest))
                                    .arg(room)));
        }
    }
};

QTEST_MAIN(WindowTextsTest)
#include "windowtexts_test.moc"
