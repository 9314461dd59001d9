// floating_on_screen TOOL: opens the deliverable's floating dialog over the host's main
// window and holds it open for a capture of the X screen, which only the shell can take.
// Writes "items" (one line per thing to see: a name, then x y width height on the
// screen: the window with its frame and title, then each visible control), then "ready";
// closes the session once "captured" appears, or after a minute. Files are in the
// current folder. Exit 0 when the session ends clean, 1 when it cannot be set up.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "beside_test.h"
#include "dialog_view.h"
#include "host.h"
#include "hostapi.h"
#include "started_marker.h"

namespace {

bool Exists(const char* file) { return GetFileAttributesA(file) != INVALID_FILE_ATTRIBUTES; }

void Write(std::FILE* out, const std::string& name, HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  std::fprintf(out, "%s %ld %ld %ld %ld\n", name.c_str(), r.left, r.top, r.right - r.left, r.bottom - r.top);
}

bool WriteItems(HWND dialog) {
  std::FILE* out = std::fopen("items", "wb");
  if (!out) return false;
  Write(out, "window", dialog);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    std::string kind = hostsim::ItemKindName(hostsim::KindOfControl(child));
    for (char& c : kind) c = c == ' ' ? '_' : c;
    Write(out, "item_" + std::to_string(GetDlgCtrlID(child)) + "_" + kind, child);
  }
  return std::fclose(out) == 0;
}

// Messages pumped for a while: the last paints reach the display.
void PumpFor(hostsim::Host& host, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) {
    host.PumpMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "floating_on_screen: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  TellTheLauncherWeStarted();
  if (argc != 2) return Fail("usage: floating_on_screen TOOL");
  hostsim::Host host;
  host.SetComposition(1920, 1080, {0, 1});
  hostsim::LayerSpec layer;
  layer.name = "A";
  layer.sourceWidth = 640;
  layer.sourceHeight = 480;
  host.SetSelection({host.AddLayer(layer)});
  host.Withhold(kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  std::string error;
  if (!host.Load(BesideTest(std::string(argv[1]) + ".dll"), &error)) return Fail(error);
  host.RunEntry();
  bool picked = false;
  host.PickCommand(&picked);
  host.RunIdle();
  const HWND dialog = host.DialogWindow();
  if (!picked || !dialog || !IsWindowVisible(dialog)) return Fail("no floating dialog came up");
  RECT placed{}, main{}, overlap{};
  GetWindowRect(dialog, &placed);
  GetWindowRect(host.MainWindow(), &main);
  if (!IntersectRect(&overlap, &placed, &main)) return Fail("the dialog does not open over the main window");

  PumpFor(host, 1000);
  if (!WriteItems(dialog)) return Fail("cannot write items");
  if (std::FILE* ready = std::fopen("ready", "w")) std::fclose(ready);
  const DWORD start = GetTickCount();
  while (!Exists("captured") && GetTickCount() - start < 60000) PumpFor(host, 100);

  host.RunDeath();
  host.Unload();
  for (const hostsim::Violation& v : host.Violations()) std::fprintf(stderr, "violation: %s\n", v.check.c_str());
  return host.Violations().empty() ? 0 : 1;
}
