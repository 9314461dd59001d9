/*
 * One table ties each check's name to the function that makes it, and both the list of names and
 * the lookup by name read that table.
 */
#include "check_group.h"

namespace hostsim {

namespace {

struct Entry {
  const char* name;
  std::unique_ptr<CheckGroup> (*make)(const ValidationSettings&);
};

const Entry kChecks[] = {
    {"lifecycle", MakeLifecycleCheck},
    {"fuzz", MakeFuzzCheck},
    {"faults", MakeFaultCheck},
    {"threading", MakeThreadingCheck},
};

}  // namespace

std::vector<std::string> CheckNames() {
  std::vector<std::string> names;
  for (const Entry& e : kChecks) names.push_back(e.name);
  return names;
}

std::unique_ptr<CheckGroup> MakeCheckGroup(const std::string& name, const ValidationSettings& settings) {
  for (const Entry& e : kChecks)
    if (name == e.name) return e.make(settings);
  // Names must match exactly; the caller has to handle null.
  return nullptr;
}

}  // namespace hostsim
