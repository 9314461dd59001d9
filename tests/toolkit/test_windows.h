// Windows and dialogs for the toolkit tests: a host window that logs what reaches it, a
// counter of WM_DESTROY deliveries, and a probe that records a dialog's procedure calls.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "adm.h"

// What the host window's own procedure answers to WM_COMMAND, so that a command passed
// on can be told from one the toolkit handled (0).
constexpr LRESULT kHostCommandAnswer = 0x5151;

struct HostMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // At WM_DESTROY: the toolkit's subclass and property were already gone.
  bool unbound;
};

// Windows of the host's own class. The frame is the host's visible main window, made once
// and kept for the process: taking a visible top-level window down costs seconds here.
HWND HostFrame();
// A panel container: a visible child of the frame.
HWND MakeHostWindow(int clientWidth = 800, int clientHeight = 700);
// A hidden top-level window, cheap to destroy: an owner that goes away.
HWND MakeHiddenTopLevel();
WNDPROC HostWindowProc();
const std::vector<HostMessage>& HostMessages();
void ClearHostMessages();
int CountHostMessages(HWND window, UINT message);

// Counts every WM_DESTROY that any window of this thread receives while it lives.
class DestroyCounter {
 public:
  DestroyCounter();
  ~DestroyCounter();
  int Count(HWND window) const;
};

// Records what was asked for each window this thread creates while it lives: the style,
// place and size requested, whatever the platform then makes of them.
struct WindowRequest {
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
  HWND parent;
  HMENU menu;
  HINSTANCE instance;
};
class CreationRecorder {
 public:
  CreationRecorder();
  ~CreationRecorder();
  // The request that made the window; all zero when it was not seen.
  WindowRequest Request(HWND window) const;
};

// The user data of a probed dialog: its init builds the items and its procedures record.
struct DialogProbe {
  std::function<void(ADMDialogObject*)> build;  // runs inside init
  int32_t initResult = 0;
  bool requestDefault = false;    // the notify procedure asks for the default handling
  bool destroyInNotify = false;   // the notify procedure destroys the dialog
  std::function<void(ADMDialogObject*)> onDestroy;  // runs inside the destroy procedure
  int inits = 0;
  int destroys = 0;
  std::vector<ADMItemObject*> notifiedItems;
  std::vector<std::string> notifiedTypes;
};

// The panel handle probed panel dialogs are created with.
PanelHandle TestPanel();

ADMDialogObject* CreateProbedFloating(DialogProbe& probe);
ADMDialogObject* CreateProbedPanel(DialogProbe& probe, HWND container,
                                   PanelFunctions* functions = nullptr, void** refcon = nullptr);

// A rectangle from a corner and a size.
ADMRect At(int32_t x, int32_t y, int32_t width, int32_t height);
// A control's rectangle in its parent's client coordinates.
RECT ChildRect(HWND control);
