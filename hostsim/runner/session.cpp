/*
 * Plays one Scene as a whole host session: set up the project, load the plug-in, open its dialog
 * by panel or menu command, set the dialog items, click Apply, then close down. BuildProject must
 * run before the load, and what the result needs from the dialog and menu is read into a
 * SessionRecord before the plug-in is told to end. A step that cannot be done becomes a warning on
 * the Host and the session goes on; only a missing window or a failed load stops it.
 */
#include "session.h"

#include <cmath>
#include <ctime>
#include <optional>
#include <unordered_map>

#include "dialog_view.h"
#include "host.h"
#include "hostapi.h"
#include "offered_suites.h"
#include "result_json.h"

namespace hostsim {

namespace {

constexpr int32_t kApplyButton = 3;

// The start of a warning. A number appears as the scene spells it and a string in quotes: "item 12
// not set to 1.50", but "item 12 not set to "abc"".
std::string Label(const DialogStep& step) {
  return "item " + std::to_string(step.id) + " not set to " + (step.isNumber ? step.text : "\"" + step.text + "\"");
}

bool IsFlag(const DialogStep& step) { return step.isNumber && (step.number == 0 || step.number == 1); }

// What a user does to make the item hold the step's value.
void SetItem(Host& host, const DialogStep& step) {
  // Looked up for each step in turn, since setting an earlier item may have changed what the
  // dialog holds.
  ItemInfo item = host.Item(step.id);
  switch (item.kind) {
    case ItemKind::kAbsent:
      host.Warn(Label(step) + ": it is absent");
      return;
    case ItemKind::kCheckBox:
    case ItemKind::kRadioButton:
      if (IsFlag(step)) host.SetChecked(step.id, step.number == 1);
      else host.Warn(Label(step) + ": a " + ItemKindName(item.kind) + " takes 0 or 1");
      return;
    case ItemKind::kTextEdit:
      host.Type(step.id, step.text);
      return;
    case ItemKind::kPopupList:
      // Whole numbers only, so 2.5 is refused. The bound of 1e9 keeps the cast inside int32_t; a
      // value such as 3e9 would not fit.
      if (step.isNumber && step.number == std::floor(step.number) && std::fabs(step.number) < 1e9)
        host.Pick(step.id, static_cast<int32_t>(step.number));
      else
        host.Warn(Label(step) + ": a popup list takes an entry index");
      return;
    case ItemKind::kPushButton:
      if (step.isNumber && step.number == 1) host.Click(step.id);
      else host.Warn(Label(step) + ": a push button takes 1 (one click)");
      return;
    default:
      host.Warn(Label(step) + ": a " + std::string(ItemKindName(item.kind)) + " cannot be set");
  }
}

// The user opens the menu (the host asks the plug-in to update its item) and picks the
// item. A disabled item no user could pick is still run, so that a scene plays the same
// whatever the plug-in makes of its selection; the warning says so.
void PickTheCommand(Host& host) {
  // Must come first: the enabled state tested below is the one this hook leaves.
  host.RunUpdateMenu();
  std::optional<MenuItem> item = host.Menu();
  if (!item || item->enabled) {
    host.PickCommand();
    return;
  }
  host.Warn("the menu item \"" + item->text +
            "\" is disabled after the update-menu hook, so no user could pick it; the runner runs its command all "
            "the same");
  host.RunCommand(item->command);
}

// A fault that never fired tested nothing: the scene's writer is told how often the
// operation was called.
void WarnOfFaultsNeverFired(const Scene& scene, Host& host) {
  // The counts are matched to the scene's faults by index, which holds because BuildProject adds
  // them in the scene's order.
  const std::vector<int64_t> fired = host.FaultsFired();
  for (size_t i = 0; i < scene.faults.size() && i < fired.size(); ++i) {
    if (fired[i] != 0) continue;
    const Fault& fault = scene.faults[i];
    const OfferedSuite* suite = FindOfferedSuite(fault.suite, fault.version);
    const OfferedOperation* operation = suite ? FindOfferedOperation(*suite, fault.place) : nullptr;
    if (!operation) continue;  // the scene reader lets none of these through
    const int64_t calls = host.OperationCalls(fault.suite, fault.version, fault.place);
    // For nth 3 and two calls the warning says "it was for call 3, and the plug-in called it 2
    // times"; with always set, "every call from call 3".
    const std::string nth = "call " + std::to_string(fault.nth);
    host.Warn("the fault on " + OperationLabel(*suite, *operation) + " never fired: it was for " +
              (fault.always ? "every call from " + nth : nth) + ", and the plug-in called it " +
              std::to_string(calls) + (calls == 1 ? " time" : " times"));
  }
}

}  // namespace

void BuildProject(const Scene& scene, Host& host) {
  // A scene without panels hides the panel suite from the plug-in, in keeping with PlayScene,
  // which then opens the dialog through the menu command.
  if (!scene.panels) host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  for (const auto& [name, version] : scene.withhold) host.Withhold(name, version);
  for (const Fault& fault : scene.faults) host.AddFault(fault);
  host.SetComposition(scene.width, scene.height, scene.time);
  host.SetActive(scene.active);
  std::unordered_map<std::string, LayerHandle> by_name;  // a scene's layer names are unique
  for (const LayerSpec& spec : scene.layers) by_name.emplace(spec.name, host.AddLayer(spec));
  std::vector<LayerHandle> selection;
  selection.reserve(scene.selectionOrder.size());
  // at() throws on an unknown name; ParseScene has made sure that each name in the order belongs
  // to a layer.
  for (const std::string& name : scene.selectionOrder) selection.push_back(by_name.at(name));
  host.SetSelection(selection);
}

// A const at namespace scope is local to its file by default; the extern declaration in the header
// is what lets other files link to it.
const char* const kNoDisplayMessage =
    "no display: the host cannot make a window; run inside an X display, e.g. "
    "xvfb-run -a -s \"-screen 0 1920x1040x24\" wine hostsim.exe run ..., as ./run demo does";

bool PlayScene(const Scene& scene, const std::string& plugin_path, nlohmann::ordered_json* result,
               std::string* error, SessionWatch* watch) {
  Host host;
  if (!host.MainWindow()) {
    *error = kNoDisplayMessage;
    return false;
  }
  BuildProject(scene, host);
  if (!host.Load(plugin_path, error)) return false;
  SessionRecord record;
  record.entry = host.RunEntry();
  if (scene.panels) {
    if (!host.TogglePanel()) host.Warn("the plug-in registered no panel to open");
  } else {
    PickTheCommand(host);
  }
  host.RunIdle();
  for (const DialogStep& step : scene.dialog) SetItem(host, step);
  // After the dialog is set and before any click, so the watch sees the project as it was before
  // Apply changed it.
  if (watch) watch->BeforeApplies(host);
  for (int32_t i = 0; i < scene.apply; ++i) {
    host.RunIdle();
    // Whole seconds read on both sides of the click, so the pair brackets the moment at which
    // Apply ran.
    int64_t before = static_cast<int64_t>(std::time(nullptr));
    host.Click(kApplyButton);
    int64_t after = static_cast<int64_t>(std::time(nullptr));
    record.clock.push_back({before, after});
  }
  // Asks for the menu state once more, so that the record below shows it as it stands after the
  // last Apply.
  host.RunUpdateMenu();
  if (watch) watch->AfterSteps(host);
  // These three are read while the plug-in is still loaded and its dialog can exist; after the
  // death hook it may be gone.
  record.dialogVisible = host.DialogVisible();
  record.items = ListItems(host.DialogWindow());
  record.menu = host.Menu();
  host.RunDeath();
  host.Unload();
  // After the death hook, so that calls made there count too, and before MakeResult, which takes
  // the host with its warnings.
  WarnOfFaultsNeverFired(scene, host);
  *result = MakeResult(host, record);
  return true;
}

}  // namespace hostsim
