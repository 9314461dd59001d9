// Placeholder bodies until each concept has its own file.
#include <cstdlib>

#include "adm.h"

const BasicSuite* gBasicSuite = nullptr;
const WorkspacePanelSuite1* gPanelSuite = nullptr;
const AppSuite6* gAppSuite = nullptr;

void ADMAcquireHostSuites() {}
void ADMReleaseHostSuites() {}
ADMDialogObject* ADMDialogCreateFloating(ADMDialogInitProc, void*) { return nullptr; }
ADMDialogObject* ADMDialogCreateInPanel(ADMDialogInitProc, void*, const WorkspacePanelSuite1*,
                                        PanelHandle, HWND, PanelFunctions*, void**) {
  return nullptr;
}
void ADMDialogDestroy(ADMDialogObject*) {}
void ADMDialogSetNotifyProc(ADMDialogObject*, ADMDialogNotifyProc) {}
void ADMDialogSetDestroyProc(ADMDialogObject*, ADMDialogDestroyProc) {}
void ADMDialogSetDrawProc(ADMDialogObject*, ADMDialogDrawProc) {}
void ADMDialogSetTrackProc(ADMDialogObject*, ADMDialogTrackProc) {}
void ADMDialogSetUserData(ADMDialogObject*, void*) {}
void* ADMDialogGetUserData(ADMDialogObject*) { return nullptr; }
void ADMDialogDefaultNotify(ADMDialogObject*, ADMNotifierObject*) {}
void ADMDialogShow(ADMDialogObject*, int32_t) {}
int32_t ADMDialogIsVisible(ADMDialogObject*) { return 0; }
int32_t ADMDialogIsEnabled(ADMDialogObject*) { return 0; }
void ADMDialogSetBoundsRect(ADMDialogObject*, const ADMRect*) {}
void ADMDialogGetBoundsRect(ADMDialogObject*, ADMRect*) {}
void ADMDialogSetLocalRect(ADMDialogObject*, const ADMRect*) {}
void ADMDialogSetText(ADMDialogObject*, const char*) {}
ADMItemObject* ADMDialogGetItem(ADMDialogObject*, int32_t) { return nullptr; }
ADMItemObject* ADMDialogGetNextItem(ADMDialogObject*, ADMItemObject*) { return nullptr; }
bool ADMGetScreenWorkArea(ADMRect*) { return false; }
HostError ADMPanelSnapSizes(void*, PanelSize*, int32_t*) { return 0; }
void ADMUnsupportedCall(ADMDialogObject*) { std::abort(); }
void ADMUnsupportedDraw(ADMDialogObject*) { std::abort(); }
ADMItemObject* ADMItemCreate(ADMDialogObject*, int32_t, const char*, const ADMRect*) { return nullptr; }
int32_t ADMItemGetID(ADMItemObject*) { return 0; }
void ADMItemSetText(ADMItemObject*, const char*) {}
void ADMItemSetFont(ADMItemObject*, ADMFontStyle) {}
void ADMItemGetBestSizeAndFont(ADMItemObject*, ADMSize*) {}
void ADMItemSetLocalRect(ADMItemObject*, const ADMRect*) {}
void ADMItemEnable(ADMItemObject*, int32_t) {}
int32_t ADMItemIsEnabled(ADMItemObject*) { return 0; }
void ADMItemSetBooleanValue(ADMItemObject*, int32_t) {}
int32_t ADMItemGetBooleanValue(ADMItemObject*) { return 0; }
void ADMItemSetFloatValue(ADMItemObject*, float) {}
void ADMItemSetMinFloatValue(ADMItemObject*, float) {}
void ADMItemSetMaxFloatValue(ADMItemObject*, float) {}
float ADMItemGetFloatValue(ADMItemObject*) { return 0.0f; }
int32_t ADMItemGetIntValue(ADMItemObject*) { return 0; }
ADMListObject* ADMItemGetList(ADMItemObject*) { return nullptr; }
void ADMFormatFloat(float, char* text, size_t size) { if (text && size) text[0] = 0; }
int32_t ADMListNumberOfEntries(ADMListObject*) { return 0; }
ADMListObject* ADMListInsertEntry(ADMListObject*, int32_t) { return nullptr; }
void ADMListRemoveEntry(ADMListObject*, int32_t) {}
ADMListObject* ADMListIndexEntry(ADMListObject*, int32_t) { return nullptr; }
ADMListObject* ADMListGetActiveEntry(ADMListObject*) { return nullptr; }
int32_t ADMEntryGetIndex(ADMListObject*) { return 0; }
void ADMEntrySelect(ADMListObject*, int32_t) {}
void ADMEntrySetText(ADMListObject*, const char*) {}
ADMItemObject* ADMNotifierGetItem(ADMNotifierObject*) { return nullptr; }
int32_t ADMNotifierIsNotifierType(ADMNotifierObject*, const char*) { return 0; }
