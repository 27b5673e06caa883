#pragma once
// The start sequence: style, title, German translation and the windows in their order.

class QApplication;

namespace app {

void LoadTranslation(QApplication &application);
// Applies the visual style; shows the error box and keeps the default look if it is missing.
void ApplyStyle(QApplication &application, const char *resource = ":/style/amethyst.qss");
void CreateForms();
void DestroyForms();

} // namespace app
