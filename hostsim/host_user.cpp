// The Host's user calls: the dialog as a user finds it and works it.
#include <windows.h>

#include <algorithm>

#include "dialog_view.h"
#include "host.h"
#include "host_state.h"
#include "timed_dialog_procedure.h"

namespace hostsim {

namespace {

// Enough for any burst of paints and notifications; a window that never validates its
// paint region would otherwise keep the pump busy for ever.
constexpr int kMaxPumpedMessages = 500;

std::string ItemLabel(int32_t id) { return "item " + std::to_string(id); }

}  // namespace

// An open panel takes precedence over any separate dialog window. Null means that neither exists.
HWND Host::DialogWindow() const {
  if (state_->panel.container) return state_->panel.container;
  std::vector<HWND> found = FindDialogWindows();
  return found.empty() ? nullptr : found.front();
}

bool Host::DialogVisible() const {
  HWND dialog = DialogWindow();
  return dialog && IsWindowVisible(dialog);
}

ItemInfo Host::Item(int32_t id) const { return ReadItem(DialogWindow(), id); }

std::vector<ItemInfo> Host::Items() const { return ReadItems(DialogWindow()); }

// The item a user can act on with verb: present, on screen, enabled and of one of the
// kinds; otherwise a warning and false.
static bool Usable(HostState& s, HWND dialog, const ItemInfo& item, const char* verb,
                   std::initializer_list<ItemKind> kinds) {
  // The first reason that applies is the one reported, so a hidden, disabled button gives "item 12
  // not clicked: it is not visible".
  std::string why;
  if (!dialog) why = "there is no dialog window";
  else if (item.kind == ItemKind::kAbsent) why = "it is absent";
  else if (!item.visible) why = "it is not visible";
  else if (!item.enabled) why = "it is disabled";
  else if (std::find(kinds.begin(), kinds.end(), item.kind) == kinds.end())
    why = std::string("it is a ") + ItemKindName(item.kind);
  if (why.empty()) return true;
  s.journal.Warn(ItemLabel(item.id) + " not " + verb + ": " + why);
  return false;
}

bool Host::Click(int32_t id) {
  HostState& s = *state_;
  HWND dialog = DialogWindow();
  ItemInfo item = ReadItem(dialog, id);
  if (!Usable(s, dialog, item, "clicked", {ItemKind::kPushButton, ItemKind::kCheckBox, ItemKind::kRadioButton}))
    return false;
  // Declared outside the block so that it also covers the pump below, where messages posted by the
  // click arrive.
  const TimedDialogProcedure timed(s, dialog);
  {
    // BM_CLICK makes the button notify its parent before SendMessageA returns, so the plug-in's
    // handler runs within this call. True from Click means the click was sent, not that it had an
    // effect.
    PluginCall call(s, "a click on " + ItemLabel(id), s.WindowSystemSide());
    SendMessageA(item.control, BM_CLICK, 0, 0);
  }
  PumpMessages();
  return true;
}

bool Host::SetChecked(int32_t id, bool checked) {
  HostState& s = *state_;
  HWND dialog = DialogWindow();
  ItemInfo item = ReadItem(dialog, id);
  if (!Usable(s, dialog, item, "set", {ItemKind::kCheckBox, ItemKind::kRadioButton})) return false;
  // Refused even when the radio button is already off, because this test comes before the
  // comparison with the current state.
  if (item.kind == ItemKind::kRadioButton && !checked) {
    s.journal.Warn(ItemLabel(id) + " not set to 0: a radio button cannot be unchecked by clicking it");
    return false;
  }
  // An item already in the wanted state is left alone, and the plug-in gets no notification.
  // Otherwise the change goes through Click, so the plug-in hears of it as it would from a user.
  if (item.checked == checked) return true;
  return Click(id);
}

// Replaces the whole text of the edit rather than adding to it, and sends no separate keystrokes.
bool Host::Type(int32_t id, const std::string& text) {
  HostState& s = *state_;
  HWND dialog = DialogWindow();
  ItemInfo item = ReadItem(dialog, id);
  if (!Usable(s, dialog, item, "typed into", {ItemKind::kTextEdit})) return false;
  const TimedDialogProcedure timed(s, dialog);
  {
    PluginCall call(s, "typing into " + ItemLabel(id), s.WindowSystemSide());
    SetFocus(item.control);
    // The edit itself tells its parent of the change (EN_UPDATE, EN_CHANGE).
    SendMessageA(item.control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The user moves on: the edit loses the focus (EN_KILLFOCUS), as before any click.
    SetFocus(dialog);
  }
  PumpMessages();
  return true;
}

bool Host::Pick(int32_t id, int32_t index) {
  HostState& s = *state_;
  HWND dialog = DialogWindow();
  ItemInfo item = ReadItem(dialog, id);
  if (!Usable(s, dialog, item, "picked from", {ItemKind::kPopupList})) return false;
  // Entries count from 0, so with three entries 2 is accepted and 3 warned about. The test also
  // keeps out -1, which CB_SETCURSEL would take as a request to clear the selection.
  if (index < 0 || index >= static_cast<int32_t>(item.entries.size())) {
    s.journal.Warn(ItemLabel(id) + " not picked from: it has no entry " + std::to_string(index) + " (" +
                   std::to_string(item.entries.size()) + " entries)");
    return false;
  }
  const TimedDialogProcedure timed(s, dialog);
  {
    PluginCall call(s, "picking entry " + std::to_string(index) + " of " + ItemLabel(id), s.WindowSystemSide());
    SendMessageA(item.control, CB_SETCURSEL, index, 0);
    // A combo box does not notify its parent when a program sets the selection, so the
    // notification a user's pick would cause is sent by hand, after the selection so that a
    // handler reading it finds the new entry.
    SendMessageA(GetParent(item.control), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(item.control));
  }
  PumpMessages();
  return true;
}

bool Host::CloseDialog() {
  HostState& s = *state_;
  // A panel's container belongs to the host and is destroyed outright, whereas a dialog is only
  // asked to close.
  if (s.panel.container) {
    s.ClosePanel("the user closing the panel");
    PumpMessages();
    return true;
  }
  HWND dialog = DialogWindow();
  if (!dialog || !IsWindowVisible(dialog)) {
    s.journal.Warn("the dialog was not closed: no dialog window is shown");
    return false;
  }
  const TimedDialogProcedure timed(s, dialog);
  {
    PluginCall call(s, "the user closing the dialog", s.WindowSystemSide());
    // This is what the title bar's close button sends; default handling turns it into WM_CLOSE,
    // which the dialog may decline. True therefore means that the request was sent, not that the
    // window is gone.
    SendMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  PumpMessages();
  return true;
}

void Host::PumpMessages() {
  HostState& s = *state_;
  // Without separate platform time the whole pump is booked to the plug-in, so no dialog is named.
  // The window is looked up once, before the first message.
  const TimedDialogProcedure timed(s, s.options.separatePlatformTime ? DialogWindow() : nullptr);
  MSG msg;
  // PeekMessageA does not wait, so the loop ends as soon as the queue is empty. Messages beyond
  // the limit stay queued for the next pump.
  for (int n = 0; n < kMaxPumpedMessages && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++n) {
    // One call per message: when no other call is open, the return checks run after each, so a
    // leak is reported right after the message that caused it.
    PluginCall call(s, "window messages", s.WindowSystemSide());
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace hostsim
