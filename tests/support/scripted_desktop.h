#pragma once
// The desktop double of the tests: records every box and dialog request and
// answers from queues, so no test blocks on a modal window.

#include "platform/desktop.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

struct RecordedBox {
    platform::BoxKind kind;
    QString caption;
    QString text;
    bool okCancel;
    bool yesNo;
    std::optional<QPoint> topLeft;
    std::optional<QRect> centreOver;
};

struct RecordedInput {
    QString caption, prompt, value;
};

class ScriptedDesktop final : public platform::Desktop {
  public:
    std::vector<RecordedBox> boxes;
    std::deque<bool> boxAnswers; // empty queue: OK

    std::vector<RecordedInput> inputs;
    std::deque<std::optional<QString>> inputAnswers; // empty queue: cancel

    std::vector<platform::FileRequest> saveRequests, openRequests;
    std::deque<std::optional<QString>> saveAnswers, openAnswers; // empty queue: cancel

    std::vector<platform::FontChoice> fontRequests;
    std::deque<std::optional<platform::FontChoice>> fontAnswers; // empty queue: cancel

    // Each modal window runs the next script (it may click the window's buttons);
    // without one the window is closed with its result as it stands.
    std::vector<QString> modals;
    std::deque<std::function<void(QDialog *)>> modalScripts;

    QString clipboard;
    std::vector<QString> openedDocuments;
    QDate today{2024, 5, 15};
    QTime timeOfDay{10, 30};
    QSize screen{1920, 1080};

    bool MessageBox(const platform::BoxRequest &request) override;
    std::optional<QString> InputQuery(const QString &caption, const QString &prompt,
                                      const QString &value) override;
    std::optional<QString> SaveFileName(const platform::FileRequest &request) override;
    std::optional<QString> OpenFileName(const platform::FileRequest &request) override;
    std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice &initial) override;
    int RunModal(QDialog *dialog) override;
    void SetClipboardText(const QString &text) override { clipboard = text; }
    QString ClipboardText() override { return clipboard; }
    void OpenDocument(const QString &path) override { openedDocuments.push_back(path); }
    QDate Today() override { return today; }
    QDateTime Now() override { return QDateTime(today, timeOfDay, Qt::UTC); }
    QSize ScreenSize() override { return screen; }

    // Texts of the boxes shown so far, and forgets them.
    QStringList TakeBoxTexts();
};
