/*
 * Builds tab-separated text from a grid and puts it on the clipboard, either by a direct call or
 * through an event filter that answers the copy shortcut.
 */
#include "forms/kit/tablecopy.h"

#include "platform/desktop.h"

#include <QKeyEvent>
#include <QTableWidget>

void CopyTable(const files::TableTextWriter &text) {
    platform::desktop().SetClipboardText(text.Text());
    platform::ShowMessage(
        {tilgora::BoxKind::Information, "Der Tabelleninhalt wurde in die Zwischenablage kopiert."});
}

files::TableTextWriter GridText(const QTableWidget *grid) {
    files::TableTextWriter writer('\t');
    for (int col = 0; col < grid->columnCount(); ++col) {
        const QTableWidgetItem *header = grid->horizontalHeaderItem(col);
        // A header or cell without an item still yields an empty field, which keeps the columns
        // aligned.
        writer.Cell(header ? header->text() : QString());
    }
    writer.EndLine();
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int col = 0; col < grid->columnCount(); ++col) {
            const QTableWidgetItem *cell = grid->item(row, col);
            writer.Cell(cell ? cell->text() : QString());
        }
        writer.EndLine();
    }
    return writer;
}

namespace {

class CopyOnCtrlC : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The view would copy its current cell; the shortcut is taken before it gets there.
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
                // The copy happens on the key press only; the ShortcutOverride before it is merely
                // claimed, otherwise one Ctrl+C would copy and show the message twice.
                if (event->type() == QEvent::KeyPress)
                    CopyTable(GridText(static_cast<QTableWidget *>(watched)));
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void CopyWholeGridOnCtrlC(QTableWidget *grid) {
    // The grid is the filter's parent and deletes it; the filter's cast relies on watching a
    // QTableWidget.
    grid->installEventFilter(new CopyOnCtrlC(grid));
}
