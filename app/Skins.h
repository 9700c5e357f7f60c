// The ten themes of the program and their application to every window.
#pragma once

// Applies the theme stored under "Skin"; a value outside 1 … 10 keeps the design-time theme.
void ApplyStoredSkin();
