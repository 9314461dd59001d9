/*
 * Builds the result document from two sources: the host's state after the session and the
 * SessionRecord of what was seen on the way. MakeResult walks the host's reports, undo groups,
 * layers, warnings and violations and hands each layer, dialog item and menu to a helper.
 * ordered_json keeps the order of insertion, so the order of the assignments is the order of the
 * keys in the document.
 */
#include "result_json.h"

#include <cmath>

#include "hostapi.h"

namespace hostsim {

namespace {

using nlohmann::ordered_json;

// Gives the first count components, so count may be at most 4.
ordered_json Vector(const Vec4& v, size_t count) {
  ordered_json out = ordered_json::array();
  for (size_t i = 0; i < count; ++i) out.push_back(Number(v[i]));
  return out;
}

// A time stays a pair of value and scale, undivided, so that nothing is lost to rounding.
ordered_json Time(const HostTime& t) { return ordered_json::array({t.value, t.scale}); }

ordered_json Keys(const StreamState& stream) {
  ordered_json keys = ordered_json::array();
  for (const Key& key : stream.keys) keys.push_back({{"time", Time(key.time)}, {"value", Vector(key.value, 4)}});
  return keys;
}

ordered_json LayerJson(const Host& host, LayerHandle handle) {
  LayerInfo info = host.Layer(handle);
  StreamState position = host.Stream(handle, kStreamPosition);
  StreamState scale = host.Stream(handle, kStreamScale);
  StreamState orientation = host.Stream(handle, kStreamOrientation);
  // Rotation lives in three streams of one number each; they are gathered here, and the padding 0
  // is not written out.
  Vec4 rotation{host.Stream(handle, kStreamRotationX).value[0], host.Stream(handle, kStreamRotationY).value[0],
                host.Stream(handle, kStreamRotationZ).value[0], 0};
  ordered_json layer;
  layer["name"] = info.name;
  // Null marks a layer that is no copy; RunSummary relies on this to tell originals from copies.
  layer["duplicateOf"] = info.duplicateOf ? ordered_json(info.duplicateOfName) : ordered_json(nullptr);
  layer["position"] = Vector(position.value, 4);
  layer["scale"] = Vector(scale.value, 4);
  layer["orientation"] = Vector(orientation.value, 4);
  layer["rotation"] = Vector(rotation, 3);
  layer["keys"] = {{"position", Keys(position)}, {"orientation", Keys(orientation)}, {"scale", Keys(scale)}};
  layer["type"] = LayerTypeName(info.type);
  layer["selected"] = info.selected;
  return layer;
}

ordered_json ItemJson(const ListedItem& listed) {
  const ItemInfo& item = listed.item;
  ordered_json out;
  out["id"] = item.id;
  out["kind"] = ItemKindName(item.kind);
  out["text"] = item.text;
  out["enabled"] = item.enabled;
  // The key is present only for kinds that can be checked, just as "selected" and "entries" are
  // for popup lists.
  if (item.kind == ItemKind::kCheckBox || item.kind == ItemKind::kRadioButton) out["checked"] = item.checked;
  if (item.kind == ItemKind::kPopupList) {
    out["selected"] = item.selected;
    out["entries"] = item.entries;
  }
  out["rect"] = {listed.rect.x, listed.rect.y, listed.rect.width, listed.rect.height};
  return out;
}

// No menu item gives null, which differs from an item that is disabled.
ordered_json MenuJson(const std::optional<MenuItem>& menu) {
  if (!menu) return nullptr;
  return {{"text", menu->text}, {"enabled", menu->enabled}, {"checked", menu->checked}};
}

}  // namespace

ordered_json Number(double value) {
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
  // Up to 2^53 the cast to int64_t is exact: 3.0 is written as 3, while 0.5 stays a double.
  // Negative zero stays one as well, because an integer would lose its sign.
  bool integral = std::isfinite(value) && value == std::trunc(value) && std::fabs(value) <= kExactIntegers &&
                  !(value == 0 && std::signbit(value));
  return integral ? ordered_json(static_cast<int64_t>(value)) : ordered_json(value);
}

ordered_json MakeResult(const Host& host, const SessionRecord& record) {
  ordered_json result;
  result["format"] = 1;
  result["entry"] = record.entry;
  // Lists start as empty arrays, so that a session without entries gives [] and not null.
  result["reports"] = ordered_json::array();
  for (const Report& r : host.Reports()) result["reports"].push_back(r.text);
  result["menu"] = MenuJson(record.menu);
  result["undo"] = ordered_json::array();
  for (const UndoGroup& g : host.UndoGroups())
    result["undo"].push_back({{"name", g.name}, {"changes", g.changes}, {"ended", g.ended}});
  result["clock"] = ordered_json::array();
  // Each Apply click becomes a two-element array, [before, after].
  for (const auto& [before, after] : record.clock) result["clock"].push_back({before, after});
  result["layers"] = ordered_json::array();
  for (LayerHandle layer : host.Layers()) result["layers"].push_back(LayerJson(host, layer));
  ordered_json items = ordered_json::array();
  for (const ListedItem& item : record.items) items.push_back(ItemJson(item));
  result["dialog"] = {{"visible", record.dialogVisible}, {"items", items}};
  result["warnings"] = host.Warnings();
  result["violations"] = ordered_json::array();
  for (const Violation& v : host.Violations()) result["violations"].push_back({{"check", v.check}, {"reason", v.reason}});
  return result;
}

}  // namespace hostsim
