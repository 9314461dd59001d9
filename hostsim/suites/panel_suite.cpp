// "AEGP Workspace Panel Suite" 1: the plug-in's panel.
#include "op.h"
#include "suite_tables.h"

namespace hostsim {

namespace {

constexpr const char* kSuite = kWorkspacePanelSuiteName;
constexpr int32_t kVersion = kWorkspacePanelSuiteVersion;

HostError RegisterCreatePanelHook(int32_t plugin_id, const char* match_name, CreatePanelHookFunc hook, void* refcon,
                                  uint8_t /*takes_refcon*/) {
  const OpTimer timer;
  // A null name goes into the text as an empty one, because building a std::string from a null
  // pointer is undefined; NotNull below still refuses the call.
  Op op(timer, kSuite, kVersion, 0, "register create-panel hook",
        std::string("register create-panel hook for \"") + (match_name ? match_name : "") + "\"");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.OwnId(plugin_id, op.label()) || !host.NotNull(match_name, "the match name", op.label()) ||
      !host.NotNull(reinterpret_cast<void*>(hook), "the hook", op.label()))
    return kHostErrGeneric;
  // No search for an earlier entry of the same name is made here.
  host.panelHooks.push_back({match_name, hook, refcon});
  return kHostNoError;
}

HostError SetTitle(PanelHandle panel, const char* text) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 2, "set panel title", std::string("set panel title \"") + (text ? text : "") + "\"");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  // The title is replaced only after both checks, so a failed call leaves the old one standing.
  if (!host.Live(HandleValue(panel), HandleKind::kPanel, op.label()) || !host.NotNull(text, "the text", op.label()))
    return kHostErrGeneric;
  host.panelTitle = text;
  return kHostNoError;
}

HostError ToggleVisibility(const char* match_name) {
  const OpTimer timer;
  Op op(timer, kSuite, kVersion, 3, "toggle panel",
        std::string("toggle panel \"") + (match_name ? match_name : "") + "\"");
  RETURN_IF_REFUSED(op);
  HostState& host = op.host();
  if (!host.NotNull(match_name, "the match name", op.label())) return kHostErrGeneric;
  // With panel "A" open, toggling "A" closes it here, while "B" goes on to the lookup below.
  if (host.panel.container && host.panel.matchName == match_name) {
    host.ClosePanel("the host closing the panel");
    return kHostNoError;
  }
  // The hook list only tells whether the name is registered: OpenPanelFor gets the name, not the
  // entry, and its result becomes the call's result.
  for (const PanelHookEntry& e : host.panelHooks)
    if (e.matchName == match_name) return host.OpenPanelFor(match_name);
  op.Violate(kCheckBadArgument, std::string("no panel is registered as \"") + match_name + "\"");
  return kHostErrGeneric;
}

}  // namespace

// A function's position here must equal the place it gives to Op: 0, 2 and 3, with a null holding
// place 1.
const WorkspacePanelSuite1 kWorkspacePanelSuiteTable = {RegisterCreatePanelHook, nullptr, SetTitle, ToggleVisibility};

}  // namespace hostsim
