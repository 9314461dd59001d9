// Thread-local-storage indexes of this process, which every DLL takes from one table.
#pragma once

namespace hostsim {

// The index TlsAlloc would hand out next: the lowest free one. It only grows while indexes
// are kept, so a plug-in that keeps one per load moves it by one per load. -1 when the
// table is full.
int NextFreeTlsIndex();

}  // namespace hostsim
