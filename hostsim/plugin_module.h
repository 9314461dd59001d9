// One loaded plug-in DLL and its PluginEntry export.
#pragma once

#include <windows.h>

#include <string>

#include "hooks.h"

namespace hostsim {

// Owns the loaded library; copying is deleted so that two objects never free the same handle. Load
// first frees the module already held, so a failed load leaves the object empty. The pointer from
// entry() must not be used after Free.
class PluginModule {
 public:
  PluginModule() = default;
  ~PluginModule() { Free(); }
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  bool Load(const std::string& path, std::string* error);
  void Free();
  bool loaded() const { return module_ != nullptr; }
  HMODULE module() const { return module_; }
  PluginEntryFunc entry() const { return entry_; }

 private:
  HMODULE module_ = nullptr;
  PluginEntryFunc entry_ = nullptr;
};

}  // namespace hostsim
