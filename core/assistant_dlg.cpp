// The assistant dialog's life, notification, enabling and its common options.
#include "assistant_dlg.h"

#include <cstdio>

#include "adm.h"
#include "host_queries.h"
#include "host_suites.h"
#include "plugin_version.h"

namespace {

constexpr char kToolVersion[] = PLUGIN_VERSION_TEXT;
constexpr ADMFontStyle kBoldFont = 6;

}  // namespace

AssistantDlg::AssistantDlg(int32_t pluginId) : pluginId(pluginId) {}

AssistantDlg::~AssistantDlg() {
  // Only the death hook deletes the object, with the host still there: give back a
  // selection the window's teardown did not.
  try {
    if (selection) {
      SuiteHandler suites(gBasicSuite);
      DisposeCollection(suites, selection);
    }
  } catch (...) {
  }
}

int32_t AssistantDlg::Init() {
  const int32_t result = BaseADMDialog::Init();
  ADMDialogSetText(dialog, GetToolName().c_str());
  CenterOnScreen();
  return result;
}

void AssistantDlg::Notify(ADMNotifierObject* notifier) {
  // Runs inside the toolkit's window procedure: nothing may leave it, and a failed Apply
  // shows the user nothing.
  try {
    const int32_t id = ADMItemGetID(ADMNotifierGetItem(notifier));
    if (comp && ADMNotifierIsNotifierType(notifier, kADMUserChangedNotifier)) {
      if (id == kItemApply) {
        Apply();
      } else if (id == kItemRepeatLayers) {
        UpdateRepeatControls();
      }
    }
  } catch (...) {
  }
  BaseADMDialog::Notify(notifier);
}

void AssistantDlg::OnDestroy() {
  // Runs inside the toolkit's teardown, which has no handler.
  try {
    BaseDlg::OnDestroy();
    // A rebuilt window brings an empty popup; forgetting the cameras makes the next
    // refresh fill it again.
    cameraLayers.clear();
    SuiteHandler suites(gBasicSuite);
    DisposeCollection(suites, selection);
  } catch (...) {
  }
}

void AssistantDlg::SetEnabled(int32_t enable) {
  BaseDlg::SetEnabled(enable);
  if (enable) UpdateRepeatControls();
  // Cropping text layers needs a host that offers Layer Suite 8.
  bool layer8Offered = false;
  try {
    SuiteHandler probe(gBasicSuite);
    probe.Layer8();
    layer8Offered = true;
  } catch (...) {
  }
  if (HasItem(kItemCropText)) {
    EnableItem(kItemCropText, layer8Offered && largestLayerWidth != 0 && largestLayerHeight != 0);
  }
}

void AssistantDlg::UpdateRepeatControls() {
  if (!HasItem(kItemRepeatLayers)) return;
  const bool repeat = IsItemChecked(kItemRepeatLayers);
  EnableItem(kItemRepeatCount, repeat);
  EnableItem(kItemRepeatSequentially, repeat);
}

ADMItemObject* AssistantDlg::CreateVersionLabel(const ItemPoint& point) {
  char text[64];
  std::snprintf(text, sizeof text, "%s v%s          ", GetToolName().c_str(), kToolVersion);
  ADMItemObject* label = nullptr;
  CreateLabel(&label, point, text, kItemVersionLabel);
  // Sized for its bold text, or the version wraps onto a line the label has no room for.
  // Measuring puts the default font back, so the bold style is set again afterwards.
  ADMItemSetFont(label, kBoldFont);
  ADMSize size = {};
  ADMItemGetBestSizeAndFont(label, &size);
  const ADMRect local = {0, 0, size.x, size.y};
  ADMItemSetLocalRect(label, &local);
  ADMItemSetFont(label, kBoldFont);
  return label;
}

int32_t AssistantDlg::Refresh() { return RefreshCameraList(); }

bool AssistantDlg::IsReverseOrder() { return IsItemChecked(kItemReverseOrder); }
bool AssistantDlg::IsRandomOrder() { return IsItemChecked(kItemRandomOrder); }
bool AssistantDlg::IsScaleToFit() { return IsItemChecked(kItemScaleToFit); }
bool AssistantDlg::IsRepeatSequentially() { return IsItemChecked(kItemRepeatSequentially); }
bool AssistantDlg::IsKeyPosition() { return IsItemChecked(kItemKeyPosition); }
bool AssistantDlg::IsKeyOrientation() { return IsItemChecked(kItemKeyOrientation); }
bool AssistantDlg::IsKeyScale() { return IsItemChecked(kItemKeyScale); }

bool AssistantDlg::ShouldSetOrientation() {
  return !(HasItem(kItemOrientationNone) && IsItemChecked(kItemOrientationNone));
}

bool AssistantDlg::UseCompSizeForText() {
  return !(HasItem(kItemCropText) && IsItemChecked(kItemCropText));
}

bool AssistantDlg::StartValuesInCenter() { return false; }

Vector3D AssistantDlg::GetStartValues() {
  if (StartValuesInCenter()) return {};
  return {ItemFloat(kItemStartX), ItemFloat(kItemStartY), ItemFloat(kItemStartZ)};
}

ADMItemObject* AssistantDlg::Item(int32_t id) const { return ADMDialogGetItem(dialog, id); }
bool AssistantDlg::HasItem(int32_t id) const { return Item(id) != nullptr; }
bool AssistantDlg::IsItemChecked(int32_t id) const { return ADMItemGetBooleanValue(Item(id)) != 0; }
float AssistantDlg::ItemFloat(int32_t id) const { return ADMItemGetFloatValue(Item(id)); }
int32_t AssistantDlg::ItemInt(int32_t id) const { return ADMItemGetIntValue(Item(id)); }
void AssistantDlg::EnableItem(int32_t id, bool enable) const { ADMItemEnable(Item(id), enable ? 1 : 0); }
