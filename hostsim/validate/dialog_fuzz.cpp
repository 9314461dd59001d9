/*
 * Plays one random pass over the dialog: the item ids are shuffled, a chance is drawn for each,
 * and a usable item that comes up is changed according to its kind. The action is traced before
 * the host carries it out, so the trace already names the step if that call fails. The choices
 * come from the caller's RoundRandom, so adding, dropping or reordering a draw changes what the
 * later steps of a round do.
 */
#include "dialog_fuzz.h"

#include <cstdio>
#include <vector>

#include "common_items.h"
#include "protocol.h"

namespace hostsim {

namespace {

const std::vector<std::string> kSpecialTexts = {
    "",       " ",      "nan",     "NaN",     "-nan",   "inf",       "-inf",     "Infinity", "1e308",
    "-1e308", "1e309",  "-1e309",  "3.4e38",  "1e39",   "-1e39",     "1e-320",   "4.9e-324", "0",
    "-0",     "0.1",    "1e7",     "1e8",     "-1e8",   "10000000",  "10000001", "abc",      "12abc",
    "--5",    "1.2.3",  "0x10",    "+",       "-",      ".",         "e5",       "1e",       "1,5",
    "  42  ", "\t7",    "-1",      "-360",    "720",    "2147483648", "-2147483649"};

// No number here exceeds 2.7, so this list too stays within kMaxFuzzRepeats.
const std::vector<std::string> kRepeatTexts = {"0", "-3", "", "abc", "2.7", "nan", "-inf", "1e-9", "-1e308", " "};

// The range 32 to 126 runs from the space to the tilde; a length of 0 gives an empty text.
std::string RandomPrintable(RoundRandom& random, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(random.Int(32, 126));
  return text;
}

std::string HugeNumber(RoundRandom& random) {
  std::string digits = random.Chance(0.5) ? "-" : "";
  int length = random.Int(40, 400);
  for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + random.Int(0, 9));
  // The halfway point falls after any sign: "-" and 40 digits make 41 characters, and the point
  // goes in at index 20.
  if (random.Chance(0.3)) digits.insert(digits.size() / 2, ".");
  return digits;
}

std::string Number(double value) {
  char text[64];
  // With 17 significant digits the text reads back as the same double.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

void Touch(Host& host, RoundRandom& random, const ItemInfo& item) {
  std::string id = std::to_string(item.id);
  switch (item.kind) {
    case ItemKind::kTextEdit: {
      std::string text = FuzzText(random, item.id == items::kRepeatCount);
      protocol::Trace("type \"" + text + "\" into item " + id);
      host.Type(item.id, text);
      return;
    }
    case ItemKind::kCheckBox:
      protocol::Trace(std::string(item.checked ? "uncheck" : "check") + " item " + id);
      host.SetChecked(item.id, !item.checked);
      return;
    case ItemKind::kRadioButton:
      protocol::Trace("choose radio button " + id);
      host.SetChecked(item.id, true);
      return;
    case ItemKind::kPopupList: {
      // An empty list has no entry to draw: the range would be 0 to -1.
      if (item.entries.empty()) return;
      int entry = random.Int(0, static_cast<int>(item.entries.size()) - 1);
      protocol::Trace("pick entry " + std::to_string(entry) + " of item " + id);
      host.Pick(item.id, entry);
      return;
    }
    default:
      return;
  }
}

}  // namespace

std::string FuzzText(RoundRandom& random, bool repeat_count) {
  if (repeat_count)
    return random.Chance(0.7) ? std::to_string(random.Int(1, kMaxFuzzRepeats)) : random.Pick(kRepeatTexts);
  switch (random.Int(0, 5)) {
    case 0: return random.Pick(kSpecialTexts);
    case 1: return RandomPrintable(random, random.Int(0, 24));
    case 2: return HugeNumber(random);
    case 3: return std::to_string(random.Int(-100, 100));
    case 4: return Number(random.Range(-1e4, 1e4));
    default: return Number(random.Range(-1e8, 1e8));
  }
}

void FuzzDialog(Host& host, RoundRandom& random, double chance) {
  std::vector<int32_t> ids;
  for (const ItemInfo& item : host.Items())
    if (item.id != items::kApply) ids.push_back(item.id);
  random.Shuffle(ids);
  for (int32_t id : ids) {
    // The draw comes before the item is read, so a hidden or disabled item uses one up as well.
    if (!random.Chance(chance)) continue;
    // Read again: each touch may have enabled or disabled the others.
    ItemInfo item = host.Item(id);
    if (item.visible && item.enabled) Touch(host, random, item);
  }
}

}  // namespace hostsim
