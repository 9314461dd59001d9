/*
 * Allocates an index, notes its number and frees it at once.
 */
#include "tls_indexes.h"

#include <windows.h>

namespace hostsim {

int NextFreeTlsIndex() {
  DWORD index = TlsAlloc();
  if (index == TLS_OUT_OF_INDEXES) return -1;
  TlsFree(index);
  return static_cast<int>(index);
}

}  // namespace hostsim
