// A dialog item as a row of a table: a tool lists its items in creation order and
// BaseDlg::CreateItems makes them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base_dlg.h"

struct ItemSpec {
  enum class Kind { kPushButton, kPopupList, kLabel, kFloatEdit, kCheckBox, kRadioButton, kFrame };

  Kind kind;
  int32_t id;
  const char* text;  // null for none
  ItemRect place;    // a label uses only x and y: it takes the size of its text
  float minimum;     // float edits only
  float maximum;
  float value;       // a float edit's value; nonzero for a check box or radio button checked
};

// The rows of each kind, as the tables write them.
constexpr ItemSpec ButtonItem(int32_t id, const char* text, ItemRect place) {
  return {ItemSpec::Kind::kPushButton, id, text, place, 0, 0, 0};
}
constexpr ItemSpec PopupItem(int32_t id, ItemRect place) {
  return {ItemSpec::Kind::kPopupList, id, nullptr, place, 0, 0, 0};
}
constexpr ItemSpec LabelItem(int32_t id, const char* text, int32_t x, int32_t y) {
  return {ItemSpec::Kind::kLabel, id, text, {x, y, 0, 0}, 0, 0, 0};
}
constexpr ItemSpec EditItem(int32_t id, ItemRect place, float minimum, float maximum, float value) {
  return {ItemSpec::Kind::kFloatEdit, id, nullptr, place, minimum, maximum, value};
}
constexpr ItemSpec CheckItem(int32_t id, const char* text, ItemRect place, bool checked) {
  return {ItemSpec::Kind::kCheckBox, id, text, place, 0, 0, checked ? 1.0f : 0.0f};
}
constexpr ItemSpec RadioItem(int32_t id, const char* text, ItemRect place, bool checked) {
  return {ItemSpec::Kind::kRadioButton, id, text, place, 0, 0, checked ? 1.0f : 0.0f};
}
constexpr ItemSpec FrameItem(int32_t id, const char* text, ItemRect place) {
  return {ItemSpec::Kind::kFrame, id, text, place, 0, 0, 0};
}

// A tool's whole dialog: its size, its items in creation order (a lookup by id finds the
// first item with the id, and radio buttons created one after another form a group) and
// where the version label goes. AssistantDlg::BuildDialog makes it.
struct DialogLayout {
  int32_t width;
  int32_t height;
  const ItemSpec* items;
  size_t itemCount;
  ItemPoint versionLabel;
};
