#pragma once
// The settings the main window holds in its menu items, for windows that need only them.

// The thousand-separator option.
bool ThousandsOption();
// Terms are counted in years (otherwise in months).
bool DurationInYears();
