/*
 * Stands in for the user: requests are recorded first, then answered from the front of a queue, so
 * a test must queue its answers before triggering the action. Dialogs run synchronously within
 * RunModal, without an event loop of their own.
 */
#include "scripted_desktop.h"

#include "platform/form.h"

namespace {
// The next answer of a queue; an empty queue gives T's default (cancel, no script).
template <class T> T Next(std::deque<T> &queue) {
    // Value initialisation makes an optional empty and a function uncallable, which callers read
    // as cancel or no script.
    T value{};
    if (!queue.empty()) {
        std::swap(value, queue.front());
        queue.pop_front();
    }
    return value;
}
} // namespace

bool ScriptedDesktop::MessageBox(const platform::BoxRequest &request) {
    boxes.push_back({request.kind, request.caption, request.text, request.okCancel, request.yesNo,
                     request.topLeft, request.centreOver});
    // Next would give false for an empty queue, but an unscripted box counts as confirmed.
    if (boxAnswers.empty()) return true;
    const bool ok = boxAnswers.front();
    boxAnswers.pop_front();
    return ok;
}

std::optional<QString> ScriptedDesktop::InputQuery(const QString &caption, const QString &prompt,
                                                   const QString &value) {
    inputs.push_back({caption, prompt, value});
    return Next(inputAnswers);
}

std::optional<QString> ScriptedDesktop::SaveFileName(const platform::FileRequest &request) {
    saveRequests.push_back(request);
    return Next(saveAnswers);
}

std::optional<QString> ScriptedDesktop::OpenFileName(const platform::FileRequest &request) {
    openRequests.push_back(request);
    return Next(openAnswers);
}

std::optional<platform::FontChoice>
ScriptedDesktop::ChooseFont(const platform::FontChoice &initial) {
    fontRequests.push_back(initial);
    return Next(fontAnswers);
}

int ScriptedDesktop::RunModal(QDialog *dialog) {
    modals.push_back(dialog->objectName());
    // Clears the result of an earlier run, so a script that sets none yields 0, the rejected code.
    dialog->setResult(0);
    dialog->setVisible(true);
    // The dialog becomes the program's active window, as under exec().
    if (auto *form = dynamic_cast<platform::Activatable *>(dialog)) {
        platform::SetLastActiveWindow(dialog);
        form->RunActivate();
    }
    // Taken off the queue before it runs, so a dialog opened by the script gets the following
    // script.
    auto script = Next(modalScripts);
    if (script) script(dialog);
    dialog->setVisible(false);
    return dialog->result();
}

QStringList ScriptedDesktop::TakeBoxTexts() {
    QStringList texts;
    for (const RecordedBox &box : boxes)
        texts << box.text;
    boxes.clear();
    return texts;
}
