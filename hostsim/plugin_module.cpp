#include "plugin_module.h"

namespace hostsim {

bool PluginModule::Load(const std::string& path, std::string* error) {
  Free();
  // No "cannot find DLL" box from the system: the caller reports the failure.
  // A path with a folder in it is taken from the current directory, not looked up along
  // the DLL search path; a bare name is looked up as the system does.
  std::string target = path;
  char full[MAX_PATH] = {};
  DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  if (path.find_first_of("/\\") != std::string::npos && length > 0 && length < MAX_PATH) target = full;
  UINT old_mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE module = LoadLibraryA(target.c_str());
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
