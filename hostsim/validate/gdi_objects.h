// Counting the process's live GDI objects (fonts, brushes, device contexts...).
#pragma once

namespace hostsim {

// GetGuiResources where it counts. Wine answers 0 there; it then counts the entries of the
// process's GDI handle table, which wine looks up by index alone. -1 when neither works.
int CountGdiObjects();

}  // namespace hostsim
