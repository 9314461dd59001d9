#include "plugin_module.h"

namespace hostsim {

bool PluginModule::Load(const std::string& path, std::string* error) {
  Free();
  // No "cannot find DLL" box from the system: the caller reports the failure.
  UINT old_mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE module = LoadLibraryA(path.c_str());
  SetErrorMode(old_mode);
  if (!module) {
    *error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  FARPROC entry = GetProcAddress(module, PLUGIN_ENTRY_NAME);
  if (!entry) {
    FreeLibrary(module);
    *error = path + " does not export " PLUGIN_ENTRY_NAME;
    return false;
  }
  module_ = module;
  entry_ = reinterpret_cast<PluginEntryFunc>(reinterpret_cast<void*>(entry));
  return true;
}

void PluginModule::Free() {
  if (module_) FreeLibrary(module_);
  module_ = nullptr;
  entry_ = nullptr;
}

}  // namespace hostsim
