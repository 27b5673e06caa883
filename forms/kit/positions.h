#pragma once
// Window positions kept in the settings file: restored at creation when the user asked
// for it, written at the end.

#include "forms/kit/settings.h"

#include <QSize>
#include <QString>

class QWidget;

// Once the main window has read the settings, before any other window is made: whether
// positions are restored, the screen size and the main window's place, which decide
// where a window made later stands, as if it had been made at start. Forgotten at the end.
void NoteStartPlacement();
void ForgetStartPlacement();

// At creation: the Left, Top, Width, Height read at start when the file existed and
// "Fensterpositionen merken" was on at start (back to the fallback placement when the stored
// corner is not usable; the size at most the screen's); otherwise the fallback placement
// and the design size.
void RestoreWindowPosition(QWidget *window, const WindowPlace &place);
// A stored corner a window may be put at: on the screen, or off its left or top edge by
// at most the screen's size.
bool StoredCornerUsable(int left, int top, QSize screen);
// At the end: Left, Top, Width, Height as they are, noted for the settings file, which
// the main window writes last.
void SaveWindowPosition(const QWidget *window, const WindowPlace &place);
// At the end, for a window that was never made: the place it would have noted, had it been
// made with its design outer size and closed unseen.
void SaveUnmadeWindowPosition(const WindowPlace &place, QSize design);
