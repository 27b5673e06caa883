#pragma once
// The typeface that ships with the program: a condensed sans serif that the grids use
// and that every window falls back to when the system lacks the metric-compatible
// families the style sheet names first. With it, the texts fit the fixed sizes of the
// windows whatever fonts the system has.

namespace platform {

// Registers the shipped typeface once; later calls do nothing.
void LoadShippedFonts();

} // namespace platform
