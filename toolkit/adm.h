// The dialog toolkit: a small dialog manager on plain Win32 controls, reached through
// flat calls over plain records.
//
// Conventions that hold for every call below:
// - The object comes first. A null object does nothing and gives 0, 0.0 or null.
// - A dialog without a floating window (panel mode, or a window that could not be made)
//   keeps its geometry in `bounds`; an item without a control is still a valid item.
//   Steps that would act on a missing window do nothing: text reads empty, check and
//   enabled states read 0, popups have no entries, numbers work from the stored value.
// - Only the host's user-interface thread may call in.
// - Item, list and entry pointers stay valid until their dialog is torn down; after the
//   teardown every pointer to the dialog and to anything inside it is invalid.
#pragma once

#include <windows.h>

#include <cstdint>

#include "hooks.h"
#include "host_suites.h"
#include "workspace_panel_suite.h"

// ---------------------------------------------------------------------------------------
// Plain records

// A rectangle: the platform's RECT layout.
struct ADMRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// A point or a size.
struct ADMPoint {
  int32_t x;
  int32_t y;
};
typedef ADMPoint ADMSize;

// What an item is; set from its type string by ADMItemCreate.
enum ADMItemKind : int32_t {
  kADMPictureStatic = 0,
  kADMTextStatic = 1,
  kADMTextEdit = 2,
  kADMCheckBox = 3,
  kADMRadioButton = 4,
  kADMPopupList = 5,
  kADMPushButton = 6,
  kADMFrame = 7,
};

// The type strings ADMItemCreate accepts (exact, byte for byte).
static constexpr const char* kADMPictureStaticType = "ADM Picture Static Type";
static constexpr const char* kADMTextStaticType = "ADM Text Static Type";
static constexpr const char* kADMTextEditType = "ADM Text Edit Type";
static constexpr const char* kADMCheckBoxType = "ADM Text Check Box Type";
static constexpr const char* kADMRadioButtonType = "ADM Text Radio Button Type";
static constexpr const char* kADMPopupListType = "ADM Popup List Type";
static constexpr const char* kADMPopupMenuType = "ADM Popup Menu Type";
static constexpr const char* kADMPushButtonType = "ADM Text Push Button Type";
static constexpr const char* kADMFrameType = "ADM Frame Type";

// The notifier types.
static constexpr const char* kADMUserChangedNotifier = "ADM User Changed Notifier";
static constexpr const char* kADMCloseHitNotifier = "ADM Close Hit Notifier";

// A font style of ADMItemSetFont: 0-2 plain, 3-4 italic, 5-6 bold, 7-8 bold italic
// (all "MS Sans Serif"); 9 to 12 the same four in "Courier"; any other value plain.
typedef int32_t ADMFontStyle;

// A dialog holds at most this many items.
static constexpr int32_t kADMMaxItems = 100;

struct ADMDialogObject;
struct ADMItemObject;
struct ADMListObject;
struct ADMNotifierObject;

// Called once during creation, after the window or container binding; the caller sets its
// procedures and creates its items here. Nonzero fails the creation.
typedef int32_t (*ADMDialogInitProc)(ADMDialogObject* dialog);
// Receives every notifier of the dialog.
typedef void (*ADMDialogNotifyProc)(ADMDialogObject* dialog, ADMNotifierObject* notifier);
// The first step of the teardown; the dialog and its items are still whole.
typedef void (*ADMDialogDestroyProc)(ADMDialogObject* dialog);
// Kept for the caller and never called by the toolkit.
typedef void (*ADMDialogDrawProc)(ADMDialogObject* dialog, void* drawer);
typedef int32_t (*ADMDialogTrackProc)(ADMDialogObject* dialog, void* tracker);

// A popup's list, which is at once its one entry: the list calls set `index` and hand the
// object itself out as the entry, so every entry handle of a list sees the last index set.
struct ADMListObject {
  int32_t index;        // the entry's position; -1 after reading a popup with no selection
  ADMListObject* list;  // the object itself once a list call handed it out; null before
  HWND control;         // the popup's control, copied from the item by ADMItemGetList
};

// One item; lives inside its dialog's `items` and never moves.
struct ADMItemObject {
  ADMDialogObject* dialog;
  HWND control;     // null when the control could not be made
  HFONT font;       // owned by the item
  ADMItemKind kind;
  uint8_t disabled;  // 1 after the item was last disabled
  int32_t id;        // also the control's window id
  float value;
  float minValue;
  float maxValue;
  ADMListObject list;
};

// One dialog. Made and owned by the toolkit: the creation calls allocate it and the
// teardown frees it.
struct ADMDialogObject {
  HINSTANCE moduleInstance;  // the module that holds the toolkit; owns every window made
  HWND window;               // the floating window; null in panel mode
  PanelHandle panel;         // panel mode only
  HWND panelContainer;       // panel mode only: the host's container window
  const WorkspacePanelSuite1* panelSuite;
  ADMDialogDrawProc drawProc;
  ADMDialogTrackProc trackProc;
  ADMDialogNotifyProc notifyProc;
  ADMDialogDestroyProc destroyProc;
  void* userData;
  ADMRect bounds;  // the dialog's rectangle while it has no window
  uint8_t beingDestroyed;
  WNDPROC previousWindowProc;  // what the toolkit's subclass replaced
  int32_t itemCount;
  ADMItemObject items[kADMMaxItems];  // in creation order
  // The brush answered to the container's control-colour messages, and its colour.
  HBRUSH controlBrush;
  COLORREF controlBrushColor;
};

// Made by the toolkit for one notification; valid only during the notify call.
struct ADMNotifierObject {
  ADMItemObject* item;  // null when the notification is about the dialog
  const char* type;     // kADMUserChangedNotifier or kADMCloseHitNotifier
  uint8_t defaultRequested;
};

// ---------------------------------------------------------------------------------------
// Dialogs

// Creates a dialog in a hidden floating window ("ZephADMClass", 600 x 400, caption and
// close box) owned by the host's main window, calls initProc, and returns the dialog, or
// null when the class cannot be registered or initProc fails. When the window itself cannot
// be made the dialog comes back without a window.
ADMDialogObject* ADMDialogCreateFloating(ADMDialogInitProc initProc, void* userData);

// Creates a dialog inside the host's panel container: subclasses the container, calls
// initProc, and only when that succeeds fills the host's panel function table
// (ADMPanelSnapSizes, null, null) and gives the dialog back as the panel refcon. On failure
// both out arguments are nulled, the container is left as it was and null is returned;
// a container that already carries a dialog is refused the same way.
ADMDialogObject* ADMDialogCreateInPanel(ADMDialogInitProc initProc, void* userData,
                                        const WorkspacePanelSuite1* panelSuite,
                                        PanelHandle panel, HWND panelContainer,
                                        PanelFunctions* panelFunctionsOut, void** refconOut);

// Tears the dialog down and frees it: the destroy procedure first, then the floating
// window with its controls, the items, their fonts and the dialog's brush. Nothing while the
// teardown of that dialog is already running.
void ADMDialogDestroy(ADMDialogObject* dialog);

// Store the caller's procedures and data.
void ADMDialogSetNotifyProc(ADMDialogObject* dialog, ADMDialogNotifyProc proc);
void ADMDialogSetDestroyProc(ADMDialogObject* dialog, ADMDialogDestroyProc proc);
void ADMDialogSetDrawProc(ADMDialogObject* dialog, ADMDialogDrawProc proc);
void ADMDialogSetTrackProc(ADMDialogObject* dialog, ADMDialogTrackProc proc);
void ADMDialogSetUserData(ADMDialogObject* dialog, void* userData);
void* ADMDialogGetUserData(ADMDialogObject* dialog);

// Asks the toolkit to pass the notified message on to the window's previous procedure
// as well. Acts on the notifier alone: a null notifier does nothing, a null dialog is fine.
void ADMDialogDefaultNotify(ADMDialogObject* dialog, ADMNotifierObject* notifier);

// Floating only: nonzero shows the window in its normal state, 0 hides it.
void ADMDialogShow(ADMDialogObject* dialog, int32_t show);
// 1 when the dialog has a floating window and it is visible (always 0 in panel mode).
int32_t ADMDialogIsVisible(ADMDialogObject* dialog);
// 1 when the dialog has a floating window and it is enabled.
int32_t ADMDialogIsEnabled(ADMDialogObject* dialog);

// Floating: moves the window's outer top-left corner to (left, top) and gives its client
// area the rectangle's size. Without a window: `bounds` = *rect.
void ADMDialogSetBoundsRect(ADMDialogObject* dialog, const ADMRect* rect);
// Floating: the client area in screen coordinates. Without a window: `bounds`.
void ADMDialogGetBoundsRect(ADMDialogObject* dialog, ADMRect* rect);
// Relative to the dialog itself: moves it by (left, top) and gives its client area the
// rectangle's size, so {0, 0, w, h} resizes it in place. Without a window `bounds` is
// offset the same way.
void ADMDialogSetLocalRect(ADMDialogObject* dialog, const ADMRect* rect);

// Floating: the window title. Panel mode: the panel's title through the host.
void ADMDialogSetText(ADMDialogObject* dialog, const char* text);

// The first item created with this id; null when there is none.
ADMItemObject* ADMDialogGetItem(ADMDialogObject* dialog, int32_t id);
// The item created after the given one (null after the last); a null item gives the first.
ADMItemObject* ADMDialogGetNextItem(ADMDialogObject* dialog, ADMItemObject* item);

// The primary screen's work area, or the whole screen when the system cannot tell.
// True unless rect is null.
bool ADMGetScreenWorkArea(ADMRect* rect);

// The host's panel size callback (the first entry of the panel function table): writes
// one size, the dialog's `bounds` extent, and sets *count to 1. A refcon that is no live
// dialog writes nothing. Always 0.
HostError ADMPanelSnapSizes(void* refcon, PanelSize* sizes, int32_t* count);

// Modal dialogs, tracking and drawing for the caller are not offered: both end the
// process at once.
[[noreturn]] void ADMUnsupportedCall(ADMDialogObject* dialog);
[[noreturn]] void ADMUnsupportedDraw(ADMDialogObject* dialog);

// ---------------------------------------------------------------------------------------
// Items

// Appends an item of the type string (one of the kADM...Type strings; any other ends the
// process) and makes its control at bounds, a child of the dialog's window or container
// with the id as window id (popup lists are always 80 high: their dropped-down extent).
// Radio buttons made one after another form one group. Null for the 101st item.
ADMItemObject* ADMItemCreate(ADMDialogObject* dialog, int32_t id, const char* typeString,
                             const ADMRect* bounds);
int32_t ADMItemGetID(ADMItemObject* item);
void ADMItemSetText(ADMItemObject* item, const char* text);
// Makes a font of the style (height -9) and gives it to the control; the one it replaces
// is released.
void ADMItemSetFont(ADMItemObject* item, ADMFontStyle style);
// Writes the item's preferred size in its current font (width 80 and no height for a
// picture static or an item without a control), then gives it the default font anew.
void ADMItemGetBestSizeAndFont(ADMItemObject* item, ADMSize* size);
// Relative to where the control is: moves it by (left, top) and sizes it to the
// rectangle's extent, so {0, 0, w, h} resizes it in place.
void ADMItemSetLocalRect(ADMItemObject* item, const ADMRect* rect);
// Records `disabled` and enables or disables the control. A text static in panel mode
// keeps its control enabled and is repainted in the disabled colour instead.
void ADMItemEnable(ADMItemObject* item, int32_t enable);
// The control's own enabled state.
int32_t ADMItemIsEnabled(ADMItemObject* item);
// Checks (nonzero) or unchecks a check box or radio button; the reading is 0 or 1.
void ADMItemSetBooleanValue(ADMItemObject* item, int32_t value);
int32_t ADMItemGetBooleanValue(ADMItemObject* item);
// Store the value or a limit, unclamped, then show `value` as text (ADMFormatFloat).
void ADMItemSetFloatValue(ADMItemObject* item, float value);
void ADMItemSetMinFloatValue(ADMItemObject* item, float value);
void ADMItemSetMaxFloatValue(ADMItemObject* item, float value);
// Parses the control's text (strtod rules, the longest number prefix), clamps it
// (the maximum first) and stores and returns it. Empty or unparsable text, NaN included,
// gives the stored value. The text is not rewritten.
float ADMItemGetFloatValue(ADMItemObject* item);
// As ADMItemGetFloatValue with base-10 integer parsing (12.7 reads 12); limits and the
// stored value count truncated toward zero.
int32_t ADMItemGetIntValue(ADMItemObject* item);
// The item's list, its control refreshed from the item.
ADMListObject* ADMItemGetList(ADMItemObject* item);

// The text a number is shown as: "%f" without trailing zeros (12.5, 100, 0.1, 1e-7 as 0,
// -1e-7 as -0). Writes at most size - 1 characters and a terminator.
void ADMFormatFloat(float value, char* text, size_t size);

// ---------------------------------------------------------------------------------------
// Popup lists and their entry

int32_t ADMListNumberOfEntries(ADMListObject* list);
// Inserts an empty entry at index; the entry's index is index.
ADMListObject* ADMListInsertEntry(ADMListObject* list, int32_t index);
void ADMListRemoveEntry(ADMListObject* list, int32_t index);
// The entry at index, the popup not consulted.
ADMListObject* ADMListIndexEntry(ADMListObject* list, int32_t index);
// The selected entry (index -1 when none is selected); null when the popup is empty.
ADMListObject* ADMListGetActiveEntry(ADMListObject* list);
// Entry calls act on an entry that a list call handed out; an index outside the popup
// selects and replaces nothing.
int32_t ADMEntryGetIndex(ADMListObject* entry);
// Nonzero makes the entry the popup's selection; 0 leaves the selection alone.
void ADMEntrySelect(ADMListObject* entry, int32_t select);
void ADMEntrySetText(ADMListObject* entry, const char* text);

// ---------------------------------------------------------------------------------------
// Notifiers

ADMItemObject* ADMNotifierGetItem(ADMNotifierObject* notifier);
// 1 when the notifier's type equals type byte for byte.
int32_t ADMNotifierIsNotifierType(ADMNotifierObject* notifier, const char* type);
