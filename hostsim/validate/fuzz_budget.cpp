#include "fuzz_budget.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common_items.h"
#include "dialog_fuzz.h"
#include "protocol.h"

namespace hostsim {

namespace {

constexpr int64_t kMaxRepeatCount = 10000;  // the edit's own limits
constexpr int64_t kMinRepeatCount = 1;

// The copies of each layer the next Apply makes, read as the plug-in reads the edit (a
// whole number, held to the edit's limits). Text that starts with no number leaves the
// count as it was: at most the most the fuzz user ever types.
int64_t RepeatsInDialog(const Host& host) {
  ItemInfo repeat = host.Item(items::kRepeatLayers);
  if (repeat.kind != ItemKind::kCheckBox || !repeat.checked) return 0;
  const std::string text = host.Item(items::kRepeatCount).text;
  char* end = nullptr;
  const long long count = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str()) return kMaxFuzzRepeats;
  return std::clamp<int64_t>(count, kMinRepeatCount, kMaxRepeatCount);
}

// The most of `selected` layers an Apply may take when Repeat Layers makes `repeats` copies
// of each in a composition of `layers` layers.
int64_t SelectionWithinBudget(const ApplyBudget& budget, bool copies_by_command, int64_t selected,
                              int64_t repeats, int64_t layers) {
  auto fits = [&](int64_t s) {
    const int64_t copies = s * repeats;
    if (s + copies > budget.records) return false;
    // Each copy lists the composition as it is then: one more layer per copy.
    return !copies_by_command || copies * (layers + copies) <= budget.recordsTimesLayers;
  };
  int64_t s = selected;
  while (s > 0 && !fits(s)) --s;
  return s;
}

}  // namespace

std::string DescribeBudget(const ApplyBudget& budget, bool copies_by_command) {
  std::string text = "each Apply at most " + std::to_string(budget.records) + " records";
  if (copies_by_command)
    text += " and " + std::to_string(budget.recordsTimesLayers) + " copies x layers by command";
  return text;
}

void KeepApplyWithinBudget(Host& host, const ApplyBudget& budget, bool copies_by_command) {
  std::vector<LayerHandle> selection = host.Selection();
  const int64_t repeats = RepeatsInDialog(host);
  const int64_t layers = static_cast<int64_t>(host.Layers().size());
  const int64_t keep = SelectionWithinBudget(budget, copies_by_command, static_cast<int64_t>(selection.size()),
                                             repeats, layers);
  if (keep == static_cast<int64_t>(selection.size())) return;
  protocol::Trace("keep " + std::to_string(keep) + " of the " + std::to_string(selection.size()) +
                  " selected layers: with " + std::to_string(repeats) + " repeats in " + std::to_string(layers) +
                  " layers they are beyond " + DescribeBudget(budget, copies_by_command));
  selection.resize(static_cast<size_t>(keep));
  host.SetSelection(selection);
  protocol::Tally("Applies kept within the budget");
}

}  // namespace hostsim
