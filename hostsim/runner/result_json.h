// The result document (format 1) of one played scene.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialog_view.h"
#include "host.h"

namespace hostsim {

// What the session saw that the host does not keep.
struct SessionRecord {
  HostError entry = kHostNoError;
  std::vector<std::pair<int64_t, int64_t>> clock;  // seconds before and after each Apply click
  bool dialogVisible = false;
  std::vector<ListedItem> items;  // the dialog before the death hook, in creation order
  std::optional<MenuItem> menu;
};

// A double as JSON that reads back to the same double: integral values as integers,
// others in the shortest digits that round-trip (at most 17 significant).
nlohmann::ordered_json Number(double value);

nlohmann::ordered_json MakeResult(const Host& host, const SessionRecord& record);

}  // namespace hostsim
