#include "plugin_module.h"

namespace hostsim {

namespace {

// The system's load error in words, for a user who gave the path.
std::string LoadFailure(const std::string& target, DWORD code) {
  const bool exists = GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES;
  switch (code) {
    case ERROR_MOD_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return exists ? "a DLL it needs was not found" : "not found";
    case ERROR_BAD_EXE_FORMAT:
      return "not a 64-bit Windows DLL";
    case ERROR_DLL_INIT_FAILED:
      return "its start-up code failed";
    case ERROR_ACCESS_DENIED:
      return "access denied";
  }
  return exists ? "the system refused to load it" : "not found";
}

}  // namespace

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
    const DWORD code = GetLastError();
    *error = "cannot load " + path + ": " + LoadFailure(target, code) + " (error " + std::to_string(code) + ")";
    return false;
  }
  FARPROC entry = GetProcAddress(module, PLUGIN_ENTRY_NAME);
  if (!entry) {
    const DWORD code = GetLastError();
    FreeLibrary(module);
    *error = "cannot use " + path + ": it does not export " PLUGIN_ENTRY_NAME " (error " + std::to_string(code) + ")";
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
