/*
 * Carries out the Desktop interface with Qt's dialogs, clipboard, clock and screen, and holds the
 * pointer through which callers reach it. desktop() follows g_desktop, which starts at the one
 * static QtDesktop and moves when SetDesktop installs another, so ShowMessage and ShowError go to
 * whichever is installed at that moment. The title and the program folder are separate globals
 * that such a swap leaves alone.
 */
#include "platform/desktop.h"

#include "platform/fontdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace platform {

namespace {

QString g_title = QStringLiteral("Tilgora");
QString g_programFolder;

class QtDesktop final : public Desktop {
  public:
    bool MessageBox(const BoxRequest &request) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(request.caption);
        box.setText(request.text);
        switch (request.kind) {
        case BoxKind::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case BoxKind::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case BoxKind::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case BoxKind::Plain:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        // The affirmative button, Yes or OK, is kept in one pointer because the result is read by
        // comparing the clicked button with it. yesNo is tested before okCancel, so a request with
        // both set gets "Ja" and "Nein".
        QPushButton *ok = box.addButton(request.yesNo ? QMessageBox::Yes : QMessageBox::Ok);
        box.setDefaultButton(ok);
        if (request.yesNo) {
            ok->setText(QStringLiteral("Ja"));
            QPushButton *no = box.addButton(QMessageBox::No);
            no->setText(QStringLiteral("Nein"));
            box.setEscapeButton(no);
        } else if (request.okCancel) {
            QPushButton *cancel = box.addButton(QMessageBox::Cancel);
            cancel->setText(QStringLiteral("Abbrechen"));
            box.setEscapeButton(cancel);
        } else {
            // Esc or closing the box counts as the escape button: with a lone OK that gives true,
            // with the two-button boxes false.
            box.setEscapeButton(ok);
        }
        if (request.whiteBackground)
            box.setStyleSheet(QStringLiteral("QMessageBox { background: white; }"));
        if (request.topLeft || request.centreOver) {
            // The box has not been laid out yet, so its size must be settled before centring can
            // use it.
            box.adjustSize();
            QPoint at = request.topLeft.value_or(QPoint());
            // centreOver wins when topLeft is set as well. A frame with left 100 and width 800
            // puts a box 300 wide at 100 + (800 - 300) / 2 = 350.
            if (request.centreOver) {
                const QRect &r = *request.centreOver;
                at = QPoint(r.left() + (r.width() - box.width()) / 2,
                            r.top() + (r.height() - box.height()) / 2);
            }
            box.move(at);
        }
        box.exec();
        return box.clickedButton() == ok;
    }

    std::optional<QString> InputQuery(const QString &caption, const QString &prompt,
                                      const QString &value) override {
        // The flag tells a cancelled dialog from an accepted empty text, which is returned as an
        // empty string and not as nullopt.
        bool ok = false;
        QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                             QLineEdit::Normal, value, &ok);
        if (!ok) return std::nullopt;
        return text;
    }

    std::optional<QString> SaveFileName(const FileRequest &request) override {
        // Qt does not ask before an existing file is picked here, so the question about
        // overwriting is left to the caller.
        QString name = QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title,
                                                    request.folder, request.filter, nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
        // Qt reports a cancelled file dialog as an empty name.
        if (name.isEmpty()) return std::nullopt;
        return name;
    }

    std::optional<QString> OpenFileName(const FileRequest &request) override {
        QString name = QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title,
                                                    request.folder, request.filter);
        if (name.isEmpty()) return std::nullopt;
        return name;
    }

    std::optional<FontChoice> ChooseFont(const FontChoice &initial) override {
        FontDialog dialog(initial, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Choice();
    }

    int RunModal(QDialog *dialog) override { return dialog->exec(); }

    void SetClipboardText(const QString &text) override {
        QApplication::clipboard()->setText(text);
    }
    QString ClipboardText() override { return QApplication::clipboard()->text(); }

    void OpenDocument(const QString &path) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }

    QDate Today() override { return QDate::currentDate(); }
    QDateTime Now() override { return QDateTime::currentDateTime(); }

    QSize ScreenSize() override {
        QScreen *screen = QGuiApplication::primaryScreen();
        // primaryScreen() is null when no screen is attached; the fixed size keeps callers'
        // centring arithmetic going.
        return screen ? screen->geometry().size() : QSize(1024, 768);
    }
};

QtDesktop g_qtDesktop;
Desktop *g_desktop = &g_qtDesktop;

} // namespace

Desktop &desktop() {
    return *g_desktop;
}
// Only the pointer is stored and ownership stays with the caller, so a replacement must outlive
// its installation.
void SetDesktop(Desktop *replacement) {
    g_desktop = replacement ? replacement : &g_qtDesktop;
}

QString ApplicationTitle() {
    return g_title;
}
void SetApplicationTitle(const QString &title) {
    g_title = title;
    QApplication::setApplicationName(title);
}

// okCancel and yesNo keep their false defaults, so the box has a single OK and its result can be
// dropped.
void ShowMessage(const tilgora::Message &message) {
    BoxRequest request;
    request.kind = message.kind;
    request.caption = message.kind == BoxKind::Plain ? ApplicationTitle()
                                                     : QString::fromUtf8(BoxCaption(message.kind));
    request.text = QString::fromStdString(message.text);
    desktop().MessageBox(request);
}

void ShowError(const QString &text) {
    ShowMessage({BoxKind::Error, text.toStdString()});
}

QString ProgramFolder() {
    // The fallback asks Qt for the executable's folder, which needs an existing application
    // object.
    return g_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolder;
}

void SetProgramFolder(const QString &folder) {
    g_programFolder = folder;
}

} // namespace platform
