/*
 * Shows the help text from the program's resources in a text field whose font and colour the user
 * can change. Closing by menu or Esc only hides the window, so text and font last until the next
 * opening. SetMemoFont is the one place that changes the look, at creation and after a font
 * choice.
 */
#include "forms/help/memounit.h"

#include "forms/kit/positions.h"
#include "platform/desktop.h"
#include "platform/menu.h"

#include <QFile>
#include <QMenuBar>

namespace {

QString FontStyle(const QFont &font, const QColor &colour) {
    // A font sized in points reports a pixel size of -1, so the unit follows the way the size was
    // set: 12 pixels give "12px", 10.5 points give "10.5pt".
    const QString size = font.pixelSize() > 0 ? QStringLiteral("%1px").arg(font.pixelSize())
                                              : QStringLiteral("%1pt").arg(font.pointSizeF());
    QString decoration = QStringLiteral("none");
    if (font.underline())
        decoration = QStringLiteral("underline");
    else if (font.strikeOut())
        decoration = QStringLiteral("line-through");
    // The numbers decide which argument goes where, so %6 can stand first. One call with all
    // arguments keeps a percent sign in a family name from being taken for a placeholder.
    return QStringLiteral("QPlainTextEdit#Memo1 { background-color: #fffbf0; color: %6; "
                          "font-family: \"%1\"; font-size: %2; font-weight: %3; font-style: %4; "
                          "text-decoration: %5; }")
        .arg(font.family(), size, QString::number(font.weight()),
             font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"), decoration,
             colour.name());
}

} // namespace

TMemoForm::TMemoForm(QWidget *parent)
    : platform::Form<QMainWindow>(parent, Qt::Window | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowMinimizeButtonHint |
                                              Qt::WindowCloseButtonHint) {
    setupUi(this);
    platform::NameMenuItems(this);
    Datei1 = menuDatei1->menuAction();
    N1 = menuDatei1->insertSeparator(Beenden1);
    N1->setObjectName(QStringLiteral("N1"));
    Memo1->installEventFilter(this);
    platform::On(Schrift1, &QAction::triggered, this, [this] { Schrift1Click(); });
    platform::On(Beenden1, &QAction::triggered, this, [this] { Beenden1Click(); });
    FormCreate();
}

TMemoForm::~TMemoForm() {
    SaveWindowPosition(this, places::kHelp);
}

void TMemoForm::FormCreate() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    SetMemoFont(font, Qt::black);
    QFile help(QStringLiteral(":/help/hilfe.txt"));
    // If the resource can't be opened, the field keeps the text it has.
    if (help.open(QIODevice::ReadOnly)) Memo1->setPlainText(QString::fromUtf8(help.readAll()));
    // The menu bar's height is added on top of 407 for the content: a bar of 22 gives 429.
    resize(478, 407 + menuBar()->sizeHint().height());
    RestoreWindowPosition(this, places::kHelp);
}

void TMemoForm::SetMemoFont(const QFont &font, const QColor &colour) {
    Memo1->setFont(font);
    // MemoColour reads the colour back from the palette, so it is set here as well as in the
    // style.
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Text, colour);
    Memo1->setPalette(palette);
    Memo1->setStyleSheet(FontStyle(font, colour));
}

QColor TMemoForm::MemoColour() const {
    return Memo1->palette().color(QPalette::Text);
}

void TMemoForm::Schrift1Click() {
    // Without a choice the font and colour stay as they are.
    if (const auto chosen = platform::desktop().ChooseFont({Memo1->font(), MemoColour()}))
        SetMemoFont(chosen->font, chosen->colour);
}

void TMemoForm::Beenden1Click() {
    hide();
}

bool TMemoForm::CancelKey() {
    hide();
    return true;
}

// The window sees key presses before its text field: Esc hides it.
bool TMemoForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return platform::Form<QMainWindow>::eventFilter(watched, event);
}
