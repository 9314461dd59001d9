// "AEGP Utility Suite" 3: reports, undo groups and the main window.
#include "op.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

constexpr const char* kSuite = kUtilitySuiteName;
constexpr int32_t kVersion = kUtilitySuiteVersion;

HostError ReportInfo(int32_t plugin_id, const char* text) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 0, "report info", std::string("report \"") + (text ? text : "") + "\"");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.OwnId(plugin_id, op.label()) || !host.NotNull(text, "the text", op.label())) return kHostErrGeneric;
  host.journal.AddReport(plugin_id, text);
  return kHostNoError;
}

HostError StartUndoGroup(const char* name) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 5, "start undo group", std::string("start undo group \"") + (name ? name : "") + "\"");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.NotNull(name, "the name", op.label())) return kHostErrGeneric;
  // Reached only when the checks pass, so a failed start opens no group and needs no end.
  host.StartUndo(name);
  return kHostNoError;
}

HostError EndUndoGroup() {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 6, "end undo group");
  // An injected failure still closes the group, so a failed end does not leave it open for what
  // follows; other refusals return here and touch nothing.
  if (!op.ok() && !op.injected()) return op.code();
  HostState& host = op.host();
  // With no group open, this error wins over an injected code.
  if (!host.EndUndo()) {
    host.Violate(kCheckUnbalancedUndo, op.label() + " in " + host.Context() + " with no undo group open");
    return kHostErrGeneric;
  }
  // This is kHostNoError, or the injected code although the group has been closed.
  return op.code();
}

HostError GetMainWindow(HostWindow* window) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 8, "get main window");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.NotNull(window, "the out window", op.label())) return kHostErrGeneric;
  *window = host.windows.main();
  return kHostNoError;
}

}  // namespace

// Places 0, 5, 6 and 8 are filled; the nulls keep each function at the number it gives to Op.
const UtilitySuite3 kUtilitySuiteTable = {
    ReportInfo, nullptr, nullptr, nullptr, nullptr, StartUndoGroup, EndUndoGroup, nullptr, GetMainWindow,
};

}  // namespace hostsim
