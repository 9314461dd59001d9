// lifecycle: the plug-in loaded and unloaded again and again, its floating dialog shown,
// closed and shown again, its panel built and torn down a hundred times, the death hook
// with the dialog up; afterwards no dialog window, GDI object or suite is left behind.
#include "case_table.h"
#include "dialog_windows.h"
#include "gdi_objects.h"
#include "protocol.h"
#include "standard_project.h"
#include "validation_session.h"

namespace hostsim {

namespace {

constexpr int kReloads = 5;
constexpr int kReshows = 10;
constexpr int kPanelRebuilds = 100;
// GDI counts are compared from this cycle on: the first cycles may fill caches of the
// window system that stay for the life of the process.
constexpr int kWarmCycles = 3;

// Fails when the count of live GDI objects grew between two moments of a repeated cycle.
class GdiWatch {
 public:
  explicit GdiWatch(std::string cycle) : cycle_(std::move(cycle)) {}
  void AfterCycle(int cycle) {
    if (cycle == kWarmCycles) first_ = CountGdiObjects();
    last_ = CountGdiObjects();
    cycles_ = cycle;
  }
  void Check() const {
    if (first_ < 0 || last_ < 0) {
      protocol::Note("GDI objects cannot be counted here");
      return;
    }
    if (last_ > first_)
      protocol::Fail("GDI objects grew from " + std::to_string(first_) + " to " + std::to_string(last_) + " over " +
                     std::to_string(cycles_ - kWarmCycles) + " more " + cycle_);
  }

 private:
  std::string cycle_;
  int first_ = -1;
  int last_ = -1;
  int cycles_ = 0;
};

void Reload(const ValidationSettings& settings, bool panel) {
  GdiWatch gdi("load and unload cycles");
  for (int i = 1; i <= kReloads; ++i) {
    ValidationSession session(settings, panel);
    AddStandardLayers(session.host());
    if (!session.Start()) return;
    session.host().RunIdle();
    session.host().RunUpdateMenu();
    session.Finish();
    gdi.AfterCycle(i);
  }
  gdi.Check();
}

void Reshow(const ValidationSettings& settings) {
  ValidationSession session(settings, false);
  Host& host = session.host();
  AddStandardLayers(host);
  if (!session.Start()) return;
  host.RunUpdateMenu();
  session.OpenDialog();
  if (!host.DialogVisible()) protocol::Fail("the floating dialog did not show on the first command");
  GdiWatch gdi("close and show cycles");
  bool hid = true, showed = true;
  for (int i = 1; i <= kReshows; ++i) {
    host.CloseDialog();
    host.RunIdle();
    hid = hid && !host.DialogVisible();
    host.RunUpdateMenu();
    session.OpenDialog();
    showed = showed && host.DialogVisible();
    gdi.AfterCycle(i);
  }
  if (!hid) protocol::Fail("closing the floating dialog did not hide it");
  if (!showed) protocol::Fail("the floating dialog did not show again after it was closed");
  gdi.Check();
  session.Apply();
  if (!ToolChangedSomething(host)) protocol::Fail("Apply in the dialog shown again changed no layer");
  session.Finish();
}

// The first text edit of the dialog and what it shows when freshly built.
struct EditProbe {
  int32_t id = 0;
  std::string fresh;
};

EditProbe FirstEdit(const std::vector<ItemInfo>& items) {
  for (const ItemInfo& item : items)
    if (item.kind == ItemKind::kTextEdit && item.enabled && item.visible) return {item.id, item.text};
  return {};
}

void PanelRebuilds(const ValidationSettings& settings) {
  ValidationSession session(settings, true);
  Host& host = session.host();
  AddStandardLayers(host);
  if (!session.Start()) return;
  GdiWatch gdi("panel rebuilds");
  size_t first_items = 0;
  EditProbe edit;
  bool same_items = true, fresh_values = true, torn_down = true;
  for (int i = 1; i <= kPanelRebuilds; ++i) {
    if (!host.TogglePanel()) {
      protocol::Fail("the plug-in registered no panel");
      break;
    }
    host.RunIdle();
    std::vector<ItemInfo> items = host.Items();
    if (i == 1) {
      first_items = items.size();
      edit = FirstEdit(items);
      if (edit.id != 0) host.Type(edit.id, "7");
    } else {
      same_items = same_items && items.size() == first_items;
      if (edit.id != 0) fresh_values = fresh_values && host.Item(edit.id).text == edit.fresh;
    }
    if (i == kPanelRebuilds / 2) session.Apply();
    host.TogglePanel();
    torn_down = torn_down && FindAllDialogWindows().empty();
    gdi.AfterCycle(i);
  }
  if (first_items == 0) protocol::Fail("the panel showed no dialog items");
  if (!same_items) protocol::Fail("a rebuilt panel did not have the " + std::to_string(first_items) + " items of the first");
  if (!fresh_values)
    protocol::Fail("item " + std::to_string(edit.id) + " kept a typed value across panel rebuilds (Init did not run again)");
  if (!torn_down) protocol::Fail("a dialog window outlived the closing of its panel");
  gdi.Check();
  session.Finish();
}

void DeathWithDialog(const ValidationSettings& settings, bool panel) {
  ValidationSession session(settings, panel);
  AddStandardLayers(session.host());
  if (!session.Start()) return;
  session.OpenDialog();
  session.Finish();
}

void EntryOnly(const ValidationSettings& settings) {
  ValidationSession session(settings, false);
  AddStandardLayers(session.host());
  if (!session.Start()) return;
  session.host().RunIdle();
  session.host().RunUpdateMenu();
  session.Finish();
}

}  // namespace

std::unique_ptr<CheckGroup> MakeLifecycleCheck(const ValidationSettings& settings) {
  const ValidationSettings* s = &settings;
  std::vector<TableCase> cases = {
      {"load, entry, death and unload five times, floating host", [s] { Reload(*s, false); }},
      {"load, entry, death and unload five times, panel host", [s] { Reload(*s, true); }},
      {"floating dialog shown, closed and shown again ten times", [s] { Reshow(*s); }},
      {"panel opened and closed a hundred times", [s] { PanelRebuilds(*s); }},
      {"death hook with the floating dialog shown", [s] { DeathWithDialog(*s, false); }},
      {"death hook with the panel open", [s] { DeathWithDialog(*s, true); }},
      {"entry and death without a dialog", [s] { EntryOnly(*s); }},
  };
  return std::make_unique<TableCheck>("lifecycle", std::move(cases));
}

}  // namespace hostsim
