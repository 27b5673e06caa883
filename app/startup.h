#pragma once
// The start sequence: style, title and German translation; the windows themselves are
// created by the forms' registry.

class QApplication;

namespace app {

void LoadTranslation(QApplication &application);
// Applies the visual style; shows the error box and keeps the default look if it is missing.
void ApplyStyle(QApplication &application, const char *resource = ":/style/amethyst.qss");
// Creates the windows, shows the main window and runs until it is closed, whatever other
// windows are open; then destroys the windows, which writes the settings file.
int RunWindows(QApplication &application);

} // namespace app
