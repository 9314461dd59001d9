/*
 * Turns the result document into text for a terminal. RunSummary looks each layer up by name in
 * the scene to find its values before the session, and LayerLines prints every property as one
 * value or as before and after, then the keys. Lists of reports, undo groups, warnings and
 * violations follow. Names and list lines pass through Printable while the text is built, and
 * Folded wraps the whole at the very end, so the line breaks it finds are the summary's own.
 */
#include "run_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace hostsim {

namespace {

using nlohmann::ordered_json;
using Triple = std::array<double, 3>;
using Decimals = std::array<int, 3>;  // of each number of a Triple

// Text from the plug-in or the scene with its control characters spelt out, so that a
// name cannot break a line or steer the terminal.
std::string Printable(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;  // U+0080 to U+009F in UTF-8
    char code[8];
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20 || c == 0x7F) std::snprintf(code, sizeof code, "\\x%02x", c), out += code;
    else if (c1) std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(text[++i])), out += code;
    else out += static_cast<char>(c);
  }
  return out;
}

// Fixed decimals in the ordinary range. Large values get 13 + decimals significant digits, so
// asking for more decimals still shows more, up to 17; above 17 decimals the form is %.17g, which
// tells any two different doubles apart.
std::string Number(double v, int decimals) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  char text[64];
  constexpr double kLarge = 1e15;  // from here on decimals say nothing: significant digits do
  if (decimals > 17) std::snprintf(text, sizeof text, "%.17g", v);
  else if (std::fabs(v) >= kLarge) std::snprintf(text, sizeof text, "%.*g", std::min(17, 13 + decimals), v);
  else std::snprintf(text, sizeof text, "%.*f", decimals, v);
  std::string s = text;
  // Drops the sign of a value that rounds to zero: -0.001 at two decimals reads 0.00.
  return s.find_first_not_of("-0.") == std::string::npos && s[0] == '-' ? s.substr(1) : s;
}

// NaN differs from itself under ==, so without the second test a value that stayed NaN would be
// shown as a change.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Two decimals, or as many more as it takes for two different values to read differently.
int DecimalsToTell(double before, double after) {
  // 1.001 and 1.002 both read 1.00 at two decimals and differ at three, so the answer is 3. The
  // loop ends at 18 at the latest, where Number changes to %.17g.
  int decimals = 2;
  while (!Same(before, after) && decimals <= 17 && Number(before, decimals) == Number(after, decimals)) ++decimals;
  return decimals;
}

std::string Text(const Triple& v, const Decimals& decimals) {
  return Number(v[0], decimals[0]) + ", " + Number(v[1], decimals[1]) + ", " + Number(v[2], decimals[2]);
}

// An angle as the host shows it: from 0 up to 360 degrees.
double HostAngle(double degrees) {
  if (!std::isfinite(degrees)) return degrees;
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
  double angle = std::fmod(degrees, 360.0);
  if (angle < 0) angle += 360.0;
  // A tiny negative angle plus 360 rounds to 360 itself and has to read 0; the test for 0 also
  // turns -0 into 0.
  return angle >= 360.0 || angle == 0 ? 0.0 : angle;
}

// One line of a layer's block: json finds the value after the session in the result, given takes
// the one before from the scene. The json names must match the keys LayerJson writes.
struct Property {
  const char* label;
  const char* json;  // the result's key
  bool angles;       // shown as the host shows an angle
  Triple (*given)(const LayerSpec&);
};

Triple First3(const Vec4& v) { return {v[0], v[1], v[2]}; }

// Only orientation is wrapped into a turn; X/Y/Z Rotation keeps whole turns, so 720 reads 720.
const Property kProperties[] = {
    {"Position (px)", "position", false, [](const LayerSpec& s) { return First3(s.position); }},
    {"Orientation (degrees)", "orientation", true, [](const LayerSpec& s) { return First3(s.orientation); }},
    {"X/Y/Z Rotation (degrees)", "rotation", false, [](const LayerSpec& s) { return First3(s.rotation); }},
    {"Scale (%)", "scale", false, [](const LayerSpec& s) { return First3(s.scale); }},
};

// For each stream its key under "keys" in the result, the label and the unit.
const char* const kKeyedStreams[][3] = {
    {"position", "Position", "px"}, {"orientation", "Orientation", "degrees"}, {"scale", "Scale", "%"}};

Triple Shown(const Triple& v, bool angles) {
  return angles ? Triple{HostAngle(v[0]), HostAngle(v[1]), HostAngle(v[2])} : v;
}

// Takes the first three of the values and ignores a fourth; at() throws when there are fewer.
// Anything but a number, such as null, reads as NaN.
Triple FromJson(const ordered_json& values) {
  Triple v;
  for (size_t i = 0; i < 3; ++i) v[i] = values.at(i).is_number() ? values.at(i).get<double>() : std::nan("");
  return v;
}

// At least one space follows, even when the text fills the width.
std::string Padded(const std::string& text, size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 1, ' ');
}

constexpr size_t kLabelWidth = 26;  // "X/Y/Z Rotation (degrees)" and two spaces

// "label  value", or "label  before -> after", the after on a line of its own when both
// would not fit in one.
std::string PropertyLines(const char* label, const Triple* before, const Triple& after) {
  const std::string lead = "    " + Padded(label, kLabelWidth);
  Decimals decimals{2, 2, 2};
  // Compared exactly, not as printed, so the smallest change counts; DecimalsToTell then finds
  // digits that make it visible. Without a before there is nothing to compare and the value stands
  // alone.
  const bool changed = before && !(Same((*before)[0], after[0]) && Same((*before)[1], after[1]) &&
                                   Same((*before)[2], after[2]));
  if (!changed) return lead + Text(after, decimals) + "\n";
  for (size_t i = 0; i < 3; ++i) decimals[i] = DecimalsToTell((*before)[i], after[i]);
  const std::string was = Text(*before, decimals), now = Text(after, decimals);
  // The 4 is the length of " -> ". Sizes in bytes do as widths here, since the labels and numbers
  // are plain ASCII.
  if (lead.size() + was.size() + 4 + now.size() <= kSummaryWidth) return lead + was + " -> " + now + "\n";
  return lead + was + "\n" + std::string(lead.size(), ' ') + "-> " + now + "\n";
}

std::string Seconds(const ordered_json& time) {
  const double value = time.at(0).get<double>(), scale = time.at(1).get<double>();
  char text[64];
  // [50, 24] gives "2.08333 s (50/24)", the fraction being there because the seconds are rounded;
  // [5, 1] gives just "5 s". A scale of 0 gives NaN.
  std::snprintf(text, sizeof text, "%.6g s", scale != 0 ? value / scale : std::nan(""));
  if (scale == 1) return text;
  return std::string(text) + " (" + Number(value, 0) + "/" + Number(scale, 0) + ")";
}

std::string KeyLines(const ordered_json& keys) {
  std::string text;
  for (const auto& [stream, label, unit] : kKeyedStreams) {
    const ordered_json& list = keys.at(stream);
    if (list.empty()) continue;
    text += std::string("    ") + label + " keys: " + std::to_string(list.size()) + "\n";
    for (const ordered_json& key : list) {
      // Orientation keys are wrapped like the Orientation property, so the two can be compared.
      const Triple value = Shown(FromJson(key.at("value")), std::string(stream) == "orientation");
      text += "      at " + Seconds(key.at("time")) + ": " + Text(value, {2, 2, 2}) + " " + unit + "\n";
    }
  }
  return text;
}

// A null given means there is no state before the session: the properties are then printed as
// single values.
std::string LayerLines(const ordered_json& layer, const LayerSpec* given) {
  const ordered_json& copied = layer.at("duplicateOf");
  const std::string copy = copied.is_null() ? "" : ", copy of " + Printable(copied.get<std::string>());
  std::string text = "  " + Printable(layer.at("name").get<std::string>()) + " (" +
                     layer.at("type").get<std::string>() + copy + ")\n";
  for (const Property& p : kProperties) {
    const Triple after = Shown(FromJson(layer.at(p.json)), p.angles);
    const Triple before = given ? Shown(p.given(*given), p.angles) : Triple{};
    text += PropertyLines(p.label, given ? &before : nullptr, after);
  }
  return text + KeyLines(layer.at("keys"));
}

std::string List(const char* title, const std::vector<std::string>& lines) {
  std::string text = std::string(title) + ": " + (lines.empty() ? "none" : std::to_string(lines.size())) + "\n";
  // Escaping keeps each entry on one line of its own, whatever line breaks its text holds.
  for (const std::string& line : lines) text += "  " + Printable(line) + "\n";
  return text;
}

// Counts the characters that start within the first end bytes: UTF-8 continuation bytes, 10xxxxxx,
// are skipped, so a two-byte letter counts once.
size_t Characters(const std::string& line, size_t end) {
  size_t count = 0;
  for (size_t i = 0; i < end && i < line.size(); ++i) count += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
  return count;
}

// Where a line over the width is cut: after the last space that keeps the head within the
// width, else at the width itself (never inside a character).
size_t CutOf(const std::string& line, size_t indent) {
  size_t end = 0;
  while (end < line.size() && Characters(line, end + 1) <= kSummaryWidth) ++end;
  while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  // A space right at the limit still serves, because Folded trims it from the head. One within the
  // indent does not: cutting there would only rebuild the same line, and the loop in Folded would
  // never end.
  size_t space = line.rfind(' ', end);
  return space != std::string::npos && space > indent ? space + 1 : end;
}

// Every line within the width: a longer one goes on in lines indented four more.
std::string Folded(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t stop = text.find('\n', start);
    // Without a further line break stop is npos, and substr stops at the end of the text.
    std::string line = text.substr(start, stop - start);
    start = stop == std::string::npos ? text.size() : stop + 1;
    // A line indented by 4 goes on at 8. The cap of 40 also covers a line without any text, where
    // the search gives npos. The indent thus reaches 44 at most, and kSummaryWidth must stay above
    // that for each cut to shorten the line.
    const size_t indent = std::min<size_t>(line.find_first_not_of(' '), 40) + 4;
    while (Characters(line, line.size()) > kSummaryWidth) {
      const size_t cut = CutOf(line, indent);
      std::string head = line.substr(0, cut);
      while (!head.empty() && head.back() == ' ') head.pop_back();
      out += head + "\n";
      // The indent is worked out once per source line, so later pieces line up instead of drifting
      // right.
      line = std::string(indent, ' ') + line.substr(cut);
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace

std::string RunSummary(const Scene& scene, const ordered_json& result) {
  // Points into scene.layers, which outlives the map; of two specs with one name the later is
  // kept.
  std::map<std::string, const LayerSpec*> given;
  for (const LayerSpec& spec : scene.layers) given[spec.name] = &spec;
  std::string text = "layers: " + std::to_string(result.at("layers").size()) + "\n";
  for (const ordered_json& layer : result.at("layers")) {
    auto spec = given.find(layer.at("name").get<std::string>());
    // A copy is never compared, even when its name matches a layer of the scene; neither is a
    // layer the scene does not name.
    const bool original = layer.at("duplicateOf").is_null() && spec != given.end();
    text += LayerLines(layer, original ? spec->second : nullptr);
  }
  std::vector<std::string> lines;
  for (const ordered_json& report : result.at("reports")) lines.push_back(report.get<std::string>());
  text += List("reported to the user", lines);
  lines.clear();
  for (const ordered_json& group : result.at("undo"))
    lines.push_back("\"" + group.at("name").get<std::string>() + "\", " +
                    std::to_string(group.at("changes").get<int>()) + " changes" +
                    (group.at("ended").get<bool>() ? "" : ", never ended"));
  text += List("undo groups", lines);
  lines.clear();
  for (const ordered_json& warning : result.at("warnings")) lines.push_back(warning.get<std::string>());
  text += List("warnings", lines);
  lines.clear();
  for (const ordered_json& v : result.at("violations"))
    lines.push_back(v.at("check").get<std::string>() + ": " + v.at("reason").get<std::string>());
  text += List("violations", lines);
  // Folding comes last, since only the finished lines show their full width and indent.
  return Folded(text);
}

}  // namespace hostsim
