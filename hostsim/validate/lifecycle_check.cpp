// lifecycle: the plug-in loaded and unloaded again and again, its floating dialog shown,
// closed and shown again, its panel built and torn down a hundred times, the death hook
// with the dialog up; afterwards no dialog window, GDI object, TLS index or suite is left
// behind.
#include "case_table.h"
#include "dialog_windows.h"
#include "gdi_objects.h"
#include "protocol.h"
#include "standard_project.h"
#include "tls_indexes.h"
#include "validation_session.h"

namespace hostsim {

namespace {

// Enough loads in one process that one TLS index or GDI object kept per load shows many
// times over, well below the process's supply of indexes.
constexpr int kReloads = 20;
constexpr int kReshows = 10;
constexpr int kPanelRebuilds = 100;
// Counts are compared from this cycle on: the first cycles may fill caches of the window
// system that stay for the life of the process.
constexpr int kWarmCycles = 3;

// What the process lends: GDI objects, and TLS indexes, which a DLL that keeps one per load
// uses up (the process aborts once they are gone).
struct Lent {
  int gdiObjects = -1;
  int nextTlsIndex = -1;
};

Lent CountLent() { return {CountGdiObjects(), NextFreeTlsIndex()}; }

// Fails when what the process lends grew over a repeated cycle. A TLS index is taken only
// by code that asks for one, so any growth fails. GDI objects are also made by the window
// system itself: once in the life of the process, at a moment that depends on when the
// display's events arrive, it adds the objects of a few shared icons. A one-off like that
// grows the count in one stretch of cycles; what the plug-in keeps per cycle grows it in
// both halves of the measured cycles, which is what fails.
class LentWatch {
 public:
  LentWatch(std::string cycle, int cycles)
      : cycle_(std::move(cycle)), middle_cycle_(kWarmCycles + (cycles - kWarmCycles) / 2) {}
  void AfterCycle(int cycle) {
    last_ = CountLent();
    if (cycle == kWarmCycles) first_ = last_;
    if (cycle == middle_cycle_) middle_ = last_;
    cycles_ = cycle;
  }
  void Check() const {
    std::string over = " over " + std::to_string(cycles_ - kWarmCycles) + " more " + cycle_;
    if (first_.gdiObjects < 0 || last_.gdiObjects < 0) protocol::Note("GDI objects cannot be counted here");
    else if (middle_.gdiObjects > first_.gdiObjects && last_.gdiObjects > middle_.gdiObjects)
      protocol::Fail("GDI objects grew from " + std::to_string(first_.gdiObjects) + " to " +
                     std::to_string(middle_.gdiObjects) + " to " + std::to_string(last_.gdiObjects) + over);
    if (last_.nextTlsIndex < 0) protocol::Fail("no TLS index was left after " + std::to_string(cycles_) + " " + cycle_);
    else if (last_.nextTlsIndex > first_.nextTlsIndex)
      protocol::Fail("TLS indexes were kept: the next free one went from " + std::to_string(first_.nextTlsIndex) +
                     " to " + std::to_string(last_.nextTlsIndex) + over);
  }

 private:
  std::string cycle_;
  int middle_cycle_;
  Lent first_;
  Lent middle_;
  Lent last_;
  int cycles_ = 0;
};

// One session from load to unload with the dialog used; false when it could not start.
bool LoadUseAndUnload(const ValidationSettings& settings, bool panel) {
  ValidationSession session(settings, panel);
  Host& host = session.host();
  AddStandardLayers(host);
  if (!session.Start()) return false;
  host.RunIdle();
  host.RunUpdateMenu();
  session.OpenDialog();
  session.Apply();
  session.Finish();
  return true;
}

// Counted between sessions, when nothing of the host's windows is left either.
void Reload(const ValidationSettings& settings, bool panel) {
  LentWatch lent("load and unload cycles", kReloads);
  for (int i = 1; i <= kReloads; ++i) {
    if (!LoadUseAndUnload(settings, panel)) return;
    lent.AfterCycle(i);
  }
  lent.Check();
}

void Reshow(const ValidationSettings& settings) {
  ValidationSession session(settings, false);
  Host& host = session.host();
  AddStandardLayers(host);
  if (!session.Start()) return;
  host.RunUpdateMenu();
  session.OpenDialog();
  if (!host.DialogVisible()) protocol::Fail("the floating dialog did not show on the first command");
  LentWatch lent("close and show cycles", kReshows);
  bool hid = true, showed = true;
  for (int i = 1; i <= kReshows; ++i) {
    host.CloseDialog();
    host.RunIdle();
    hid = hid && !host.DialogVisible();
    host.RunUpdateMenu();
    session.OpenDialog();
    showed = showed && host.DialogVisible();
    lent.AfterCycle(i);
  }
  if (!hid) protocol::Fail("closing the floating dialog did not hide it");
  if (!showed) protocol::Fail("the floating dialog did not show again after it was closed");
  lent.Check();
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
  LentWatch lent("panel rebuilds", kPanelRebuilds);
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
    lent.AfterCycle(i);
  }
  if (first_items == 0) protocol::Fail("the panel showed no dialog items");
  if (!same_items) protocol::Fail("a rebuilt panel did not have the " + std::to_string(first_items) + " items of the first");
  if (!fresh_values)
    protocol::Fail("item " + std::to_string(edit.id) + " kept a typed value across panel rebuilds (Init did not run again)");
  if (!torn_down) protocol::Fail("a dialog window outlived the closing of its panel");
  lent.Check();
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
      {"load, dialog and Apply, death and unload twenty times, floating host", [s] { Reload(*s, false); }},
      {"load, dialog and Apply, death and unload twenty times, panel host", [s] { Reload(*s, true); }},
      {"floating dialog shown, closed and shown again ten times", [s] { Reshow(*s); }},
      {"panel opened and closed a hundred times", [s] { PanelRebuilds(*s); }},
      {"death hook with the floating dialog shown", [s] { DeathWithDialog(*s, false); }},
      {"death hook with the panel open", [s] { DeathWithDialog(*s, true); }},
      {"entry and death without a dialog", [s] { EntryOnly(*s); }},
  };
  return std::make_unique<TableCheck>("lifecycle", std::move(cases));
}

}  // namespace hostsim
