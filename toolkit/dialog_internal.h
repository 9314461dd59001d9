// What the toolkit's own files share and callers never see: the record registry, window
// binding, the teardown, the window procedures, item fonts and the host colours.
#pragma once

#include "adm.h"

// The window class of floating dialogs and the property that ties a window to its dialog.
static constexpr const char* kADMClassName = "ZephADMClass";
static constexpr const char* kADMWindowProperty = "ZephADMWin";

// --- dialog records (dialog_records.cpp) ---
// A new record, every field zero or null and no items; the toolkit owns it until FreeDialog.
ADMDialogObject* NewDialog();
void ADMDialogConstruct(ADMDialogObject* dialog);
void FreeDialog(ADMDialogObject* dialog);
// True for a record that NewDialog made and FreeDialog has not freed.
bool IsLiveDialog(const void* dialog);

// --- window binding (window_binding.cpp) ---
// The window the dialog is bound to: its floating window, else the panel container.
HWND DialogHostWindow(const ADMDialogObject* dialog);
// Subclasses the window with ADMDialogWindowProc and attaches the dialog as its property.
void BindDialogWindow(ADMDialogObject* dialog, HWND window);
// Undoes BindDialogWindow as far as it is still ours: the previous procedure comes back
// only while ours is installed, and the property goes only while it names this dialog.
void UnbindDialogWindow(ADMDialogObject* dialog, HWND window);
// The dialog a window carries; null for none, or for a record that is no longer live.
ADMDialogObject* DialogOfWindow(HWND window);

// --- teardown (teardown.cpp) ---
enum class TeardownCause {
  kCaller,          // ADMDialogDestroy: the floating window is destroyed here
  kWindowGoing,     // WM_DESTROY of the window or container: it is going away already
  kFailedCreation,  // init failed: everything the creation made is undone
};
// Runs the destroy procedure, unbinds the window, destroys what the cause calls for and
// releases items, fonts and the brush. The caller frees the record afterwards.
void ADMDialogTeardown(ADMDialogObject* dialog, TeardownCause cause);

// --- window procedures (window_procs.cpp) ---
LRESULT CALLBACK ADMDialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ADMClassWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// --- item fonts (item_fonts.cpp) ---
// The default item font: "MS Sans Serif", height -9, normal weight.
HFONT MakeDefaultItemFont();
HFONT MakeStyleFont(ADMFontStyle style);
// Gives the item a font it now owns; the one it replaces is released once the control
// has the new one. A null font (one that could not be made) changes nothing.
void ReplaceItemFont(ADMItemObject* item, HFONT font);
// Releases the item's font, detaching it first from a control that is still alive.
void ReleaseItemFont(ADMItemObject* item);

// --- item text (items.cpp) ---
// The control's text, at most 127 characters; empty without a control.
struct ItemText {
  char chars[128];
  int length;
};
ItemText ReadItemText(const ADMItemObject* item);

// --- panel colours (panel_colors.cpp) ---
// A 16-bit host channel as 8 bits: divided by 255, capped at 255.
BYTE HostChannelTo8Bit(uint16_t channel);
COLORREF HostColorToRGB(const HostColor& color);
// True when the host can be asked for colours at all.
bool HostColorsAvailable();
// Handles WM_PAINT of a panel container; false when there are no host colours.
bool PaintPanel(ADMDialogObject* dialog, HWND container);
// Answers WM_CTLCOLORBTN / WM_CTLCOLORSTATIC of a panel container for an item's control;
// false when the control is no item or there are no host colours.
bool AnswerControlColor(ADMDialogObject* dialog, HWND container, UINT message, WPARAM wParam,
                        LPARAM lParam, LRESULT* result);
void ReleaseControlBrush(ADMDialogObject* dialog);

// --- panel item painting (panel_item_paint.cpp) ---
// Run while an item's control asks for its colours, on the context it draws with: fills a
// frame's inside round the other items, and draws a disabled check box's, radio button's or
// frame's text plainly in textColor, leaving the control's own drawing off that text.
void PaintBeforeControl(const ADMDialogObject* dialog, const ADMItemObject* item, HDC dc, HBRUSH brush,
                        COLORREF textColor);
