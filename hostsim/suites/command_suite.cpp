// "AEGP Command Suite" 1: menu commands, their items, and running host commands.
#include <algorithm>

#include "op.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

constexpr const char* kSuite = kCommandSuiteName;
constexpr int32_t kVersion = kCommandSuiteVersion;

std::string Cmd(const char* verb, int32_t command) { return std::string(verb) + " " + std::to_string(command); }

// Looks the number up in the set NewCommand fills and records the violation itself, so callers
// need only return an error.
bool KnownCommand(HostState& host, int32_t command, const Op& op) {
  if (host.commands.count(command)) return true;
  op.Violate(kCheckBadArgument, "command " + std::to_string(command) + " was not handed out by new command");
  return false;
}

HostError NewCommand(int32_t* command) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 0, "new command");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.NotNull(command, "the out command", op.label())) return kHostErrGeneric;
  *command = host.nextCommand;
  // The number is stored before the counter moves on: 5 is handed out and remembered, and the next
  // call gives 6. A counter of 0 is handed out too but neither remembered nor advanced, so
  // KnownCommand rejects that command later.
  if (host.nextCommand != 0) host.commands.insert(host.nextCommand++);
  return kHostNoError;
}

HostError InsertMenuCommand(int32_t command, const char* text, int32_t menu, int32_t position) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 1, "insert menu command", Cmd("insert menu command", command));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.NotNull(text, "the text", op.label()) || !KnownCommand(host, command, op)) return kHostErrGeneric;
  // Inserting a command again adds another item, so one command can own several.
  host.menu.push_back({command, text, menu, position, true, false});
  return kHostNoError;
}

// The shared body of the enable, disable and check calls; place and name identify the caller to
// Op. The change runs on every menu item of the command. A known command without items succeeds
// and changes nothing, so a state set before the item is inserted is not remembered.
template <typename Change>
HostError ChangeItems(int32_t place, const char* name, int32_t command, Change change) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, place, name, Cmd(name, command));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!KnownCommand(host, command, op)) return kHostErrGeneric;
  for (MenuItem& item : host.menu)
    if (item.command == command) change(item);
  return kHostNoError;
}

HostError EnableCommand(int32_t command) {
  return ChangeItems(4, "enable command", command, [](MenuItem& item) { item.enabled = true; });
}

HostError DisableCommand(int32_t command) {
  return ChangeItems(5, "disable command", command, [](MenuItem& item) { item.enabled = false; });
}

HostError CheckCommand(int32_t command, uint8_t checked) {
  // Any nonzero byte counts as checked.
  return ChangeItems(6, "check command", command, [checked](MenuItem& item) { item.checked = checked != 0; });
}

// Command 2080: every selected layer gets a copy directly above it, in layer order, and
// the copies become the selection.
void DuplicateSelection(HostState& host) {
  const Project& project = host.project;
  std::vector<uint64_t> selected = project.selection();
  // The selection may be in another order than the layers, so it is sorted by index, top to
  // bottom.
  std::sort(selected.begin(), selected.end(),
            [&project](uint64_t a, uint64_t b) { return project.IndexOf(a) < project.IndexOf(b); });
  // Nothing selected means no change is recorded and the selection is left alone.
  if (selected.empty()) return;
  std::vector<uint64_t> copies;
  // Works on handles, since each copy shifts the indices below it. With layers A, B, C and A and C
  // selected, the result is A', A, B, C', C.
  for (uint64_t layer : selected) {
    copies.push_back(host.project.Duplicate(layer));
    host.Change("duplicating " + host.LayerLabel(layer) + " (command 2080)");
  }
  host.project.SetSelection(copies);
  host.Change("replacing the selection (command 2080)");
}

HostError DoCommand(int32_t command) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 7, "do command", Cmd("do command", command));
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  bool handled = false;
  HostError result = host.DispatchCommand(command, &handled);
  // A hook comes first: the built-in duplication runs only when no hook reported the command as
  // handled. A command that nobody handles does nothing and still returns no error.
  if (!handled && command == kCommandDuplicateSelection) DuplicateSelection(host);
  (void)result;  // a hook's result is the host's business, not the caller's
  return kHostNoError;
}

}  // namespace

// The two nulls keep places 2 and 3, so that EnableCommand lands at 4 and DoCommand at 7, as their
// Ops say.
const CommandSuite1 kCommandSuiteTable = {
    NewCommand, InsertMenuCommand, nullptr, nullptr, EnableCommand, DisableCommand, CheckCommand, DoCommand,
};

}  // namespace hostsim
