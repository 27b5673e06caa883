#pragma once
// Everything a window needs from the desktop: message boxes, the input dialog,
// file and font dialogs, modal windows, the clipboard, opening documents, the
// date and the screen. The program uses the Qt implementation; tests install a
// scripted double so that no test ever blocks on a modal window.

#include "core/messages.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace platform {

using tilgora::BoxKind;

struct BoxRequest {
    BoxKind kind = BoxKind::Information;
    QString caption;
    QString text;
    bool okCancel = false;           // OK and "Abbrechen" instead of OK alone
    bool yesNo = false;              // "Ja" and "Nein" instead of OK alone
    std::optional<QPoint> topLeft;   // placed with this corner
    std::optional<QRect> centreOver; // centred over this frame
    bool whiteBackground = false;
};

struct FileRequest {
    QString title;
    QString filter; // "description (*.ext)"
    QString folder;
};

// A font together with the colour of its text, as the font dialog offers both.
struct FontChoice {
    FontChoice(const QFont &font = QFont(), const QColor &colour = Qt::black)
        : font(font), colour(colour) {}
    QFont font;
    QColor colour;
};

class Desktop {
  public:
    virtual ~Desktop() = default;
    // True when the user answered OK.
    virtual bool MessageBox(const BoxRequest &request) = 0;
    virtual std::optional<QString> InputQuery(const QString &caption, const QString &prompt,
                                              const QString &value) = 0;
    virtual std::optional<QString> SaveFileName(const FileRequest &request) = 0;
    virtual std::optional<QString> OpenFileName(const FileRequest &request) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice &initial) = 0;
    // Shows one of our own windows modally and returns its result code.
    virtual int RunModal(QDialog *dialog) = 0;
    virtual void SetClipboardText(const QString &text) = 0;
    virtual QString ClipboardText() = 0;
    virtual void OpenDocument(const QString &path) = 0;
    virtual QDate Today() = 0;
    // The clock Today() reads, with the time of day.
    virtual QDateTime Now() = 0;
    virtual QSize ScreenSize() = 0;
};

Desktop &desktop();
// Installs another desktop (tests); nullptr returns to the Qt one.
void SetDesktop(Desktop *replacement);

QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// Shows a shared message with the caption of its kind.
void ShowMessage(const tilgora::Message &message);
// Error box for a failure that ended a command.
void ShowError(const QString &text);

// Folder of the program file, where file dialogs start.
QString ProgramFolder();
// Tests place the program elsewhere; an empty folder returns to the real one.
void SetProgramFolder(const QString &folder);

} // namespace platform
