// The run summary from a scene and a result document made here: units, before and after,
// digits enough to show a change, angles as the host shows them, keys, reports, escaped
// names, and no line over the width.
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_summary.h"

namespace {

using nlohmann::ordered_json;

// One layer given in the scene as `before` and left by the session as `after`.
struct Layer {
  // What the scene gave is a typed LayerSpec, what the session left is JSON as in the result
  // document; RunSummary gets the two apart and has to bring them together.
  hostsim::LayerSpec before;
  ordered_json after;
};

// A selected layer that the session left unchanged, without keys. A test alters only the part it
// is about, on one side or on both. The rotation has three values where the other properties have
// four.
Layer Card(const std::string& name) {
  Layer layer;
  layer.before.name = name;
  layer.before.sourceWidth = 100;
  layer.before.sourceHeight = 100;
  layer.after = {{"name", name},
                 {"duplicateOf", nullptr},
                 {"position", {0, 0, 0, 0}},
                 {"scale", {100, 100, 100, 0}},
                 {"orientation", {0, 0, 0, 0}},
                 {"rotation", {0, 0, 0}},
                 {"keys", {{"position", ordered_json::array()},
                           {"orientation", ordered_json::array()},
                           {"scale", ordered_json::array()}}},
                 {"type", "av"},
                 {"selected", true}};
  return layer;
}

// Calls RunSummary directly, without starting a process. The lists of reports, undo groups,
// warnings and violations are empty unless `extra` replaces them.
std::string Summary(const std::vector<Layer>& layers, ordered_json extra = ordered_json::object()) {
  hostsim::Scene scene;
  ordered_json result = {{"reports", ordered_json::array()}, {"undo", ordered_json::array()},
                         {"warnings", ordered_json::array()}, {"violations", ordered_json::array()}};
  result["layers"] = ordered_json::array();
  for (const Layer& layer : layers) {
    // A copy is made during the session, so the scene does not know it: it goes into the result
    // only, and its `before` is not used.
    if (layer.after["duplicateOf"].is_null()) scene.layers.push_back(layer.before);
    result["layers"].push_back(layer.after);
  }
  // Replaces a whole list by its key; nothing is merged.
  for (auto& [key, value] : extra.items()) result[key] = value;
  return hostsim::RunSummary(scene, result);
}

// The newline that ends the text gives no empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts UTF-8 characters, not bytes, by leaving out continuation bytes, which have the form
// 10xxxxxx. An e with an acute accent is C3 A9: C3 counts, A9 does not, so it is 1.
size_t Characters(const std::string& line) {
  size_t count = 0;
  for (unsigned char c : line) count += (c & 0xC0) != 0x80;
  return count;
}

TEST(RunSummaryTest, ShowsEachValueWithItsUnitAndEnoughDigitsToTellAChange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    const char* property;  // the result's key
    hostsim::Vec4 before;
    std::vector<double> after;
    // Digits are added for each number separately: 1.001 and 1.004 would both read 1.00, so that
    // pair gets three digits while its neighbours keep two. A change from 0 to 1e-9 takes nine
    // digits, and numbers near 1e300 change to exponent form. Orientations are wrapped first, so
    // -90 and 270 are no change.
    const char* line;  // the line the summary must hold
  } cases[] = {
      {"unchanged", "position", {960, 540, 0, 0}, {960, 540, 0, 0},
       "    Position (px)             960.00, 540.00, 0.00"},
      {"changed", "position", {0, 0, 0, 0}, {960, 540, -230.7149, 0},
       "    Position (px)             0.00, 0.00, 0.00 -> 960.00, 540.00, -230.71"},
      {"a change below a hundredth", "position", {1.001, 2, 3, 0}, {1.004, 2, 3, 0},
       "    Position (px)             1.001, 2.00, 3.00 -> 1.004, 2.00, 3.00"},
      {"a change in the last bit", "scale", {100, 100, 100, 0}, {std::nextafter(100.0, 200.0), 100, 100, 0},
       "    Scale (%)                 100.00000000000000, 100.00, 100.00 -> 100.00000000000001, 100.00, 100.00"},
      {"a change from zero", "position", {0, 0, 0, 0}, {0, 0, 1e-9, 0},
       "    Position (px)             0.00, 0.00, 0.000000000 -> 0.00, 0.00, 0.000000001"},
      {"a huge change", "position", {1e300, 0, 0, 0}, {std::nextafter(1e300, 2e300), 0, 0, 0},
       "1.0000000000000001e+300, 0.00, 0.00 -> 1.0000000000000002e+300, 0.00, 0.00"},
      {"negative zero", "position", {0, 0, 0, 0}, {-0.0, 0, 0, 0}, "    Position (px)             0.00, 0.00, 0.00"},
      {"not a number", "position", {0, 0, 0, 0}, {nan, 0, 0, 0},
       "    Position (px)             0.00, 0.00, 0.00 -> nan, 0.00, 0.00"},
      {"angles wrapped into 0 to 360", "orientation", {0, 0, 0, 0}, {-90, 450, -720, 0},
       "    Orientation (degrees)     0.00, 0.00, 0.00 -> 270.00, 90.00, 0.00"},
      {"the same angle the host shows alike", "orientation", {-90, 360, 0, 0}, {270, 0, 0, 0},
       "    Orientation (degrees)     270.00, 0.00, 0.00"},
      {"rotation in degrees", "rotation", {0, 0, 0, 0}, {0, 0, 45},
       "    X/Y/Z Rotation (degrees)  0.00, 0.00, 0.00 -> 0.00, 0.00, 45.00"},
      {"scale in percent", "scale", {100, 100, 100, 0}, {50, 50, 100, 0},
       "    Scale (%)                 100.00, 100.00, 100.00 -> 50.00, 50.00, 100.00"},
  };
  for (const Case& c : cases) {
    Layer layer = Card("Card");
    const std::string property = c.property;
    // The last branch takes whatever is not named above it as the scale, so a case with a further
    // property needs a branch of its own.
    hostsim::Vec4* given = property == "position"      ? &layer.before.position
                           : property == "orientation" ? &layer.before.orientation
                           : property == "rotation"    ? &layer.before.rotation
                                                       : &layer.before.scale;
    *given = c.before;
    layer.after[property] = c.after;
    const std::string summary = Summary({layer});
    EXPECT_NE(summary.find(c.line), std::string::npos) << c.what << ":\n" << summary;
  }
}

TEST(RunSummaryTest, ListsCopiesKeysAndWhatThePluginReported) {
  Layer card = Card("Card");
  // A time is a numerator and a denominator: 1001 over 30000 is 0.0333667 seconds, shown with its
  // fraction. A whole number of seconds is shown without one.
  card.after["keys"]["position"] = {{{"time", {0, 1}}, {"value", {10, 20, 30, 0}}},
                                    {{"time", {1001, 30000}}, {"value", {11, 21, 31, 0}}}};
  // Key values are wrapped like the layer's own orientation, so -90 is expected as 270.
  card.after["keys"]["orientation"] = {{{"time", {2, 1}}, {"value", {-90, 0, 0, 0}}}};
  Layer copy = Card("Card*1");
  copy.after["duplicateOf"] = "Card";
  // A copy has no value from the scene to compare with, so one set of values is expected and no
  // arrow.
  copy.after["position"] = {5, 6, 7, 0};
  const std::string summary = Summary(
      {card, copy}, {{"reports", {"Nothing selected", "second"}}, {"warnings", {"item 9 not set"}}});
  // Most of these strings span several lines, so they also fix what follows directly on what.
  for (const char* line : {"  Card (av)\n    Position (px)             0.00, 0.00, 0.00\n",
                           "    Position keys: 2\n      at 0 s: 10.00, 20.00, 30.00 px\n"
                           "      at 0.0333667 s (1001/30000): 11.00, 21.00, 31.00 px\n",
                           "    Orientation keys: 1\n      at 2 s: 270.00, 0.00, 0.00 degrees\n",
                           "  Card*1 (av, copy of Card)\n    Position (px)             5.00, 6.00, 7.00\n",
                           "reported to the user: 2\n  Nothing selected\n  second\n",
                           "warnings: 1\n  item 9 not set\n", "violations: none\n"})
    EXPECT_NE(summary.find(line), std::string::npos) << line << "\nin:\n" << summary;
}

TEST(RunSummaryTest, EscapesControlCharactersOfNamesAndTexts) {
  // The bytes C2 85 are the control character U+0085 and have to be escaped; C3 A9 is a printable
  // letter and has to come through unchanged. The 1b would start a colour sequence on a terminal.
  Layer card = Card("Line\nbreak\tand\x1b[31m red\x7f \xc2\x85 end \xc3\xa9");
  const std::string summary = Summary({card}, {{"reports", {"two\r\nlines"}}});
  EXPECT_NE(summary.find("  Line\\nbreak\\tand\\x1b[31m red\\x7f \\u0085 end \xc3\xa9 (av)\n"), std::string::npos)
      << summary;
  EXPECT_NE(summary.find("  two\\r\\nlines\n"), std::string::npos) << summary;
  // Lines has taken the real line ends out, so a control byte still found here came from a name or
  // a text. Bytes from 0x80 up are not tested.
  for (const std::string& line : Lines(summary))
    for (unsigned char c : line) EXPECT_FALSE(c < 0x20 || c == 0x7f) << line;
}

TEST(RunSummaryTest, NoLineIsWiderThanTheWidth) {
  // The long run of N has no space to fold at, and the accented letters take two bytes but one
  // column each.
  Layer wide = Card(std::string(150, 'N') + " " + std::string(30, 'e') + " \xc3\xa9\xc3\xa9");
  // Differs from the value below only in the third decimal, so three digits are needed. Six
  // numbers of 17 characters make 102 before the label and separators.
  wide.before.position = {-123456789012.345, -123456789012.345, -123456789012.345, 0};
  wide.after["position"] = {-123456789012.346, -123456789012.346, -123456789012.346, 0};
  Layer huge = Card("huge");
  huge.before.scale = {1e300, -1e300, 1e-300, 0};
  huge.after["scale"] = {-1.5e300, 1.5e300, 2e-300, 0};
  Layer copy = Card("copy");
  // A copy's heading names its original too, so that name can also make the line too long.
  copy.after["duplicateOf"] = std::string(200, 'x');
  const std::string summary =
      Summary({wide, huge, copy}, {{"warnings", {std::string(300, 'w'), "a long warning " + std::string(130, '-')}},
                                   {"reports", {std::string(500, 'r')}}});
  for (const std::string& line : Lines(summary))
    EXPECT_LE(Characters(line), hostsim::kSummaryWidth) << line;
  // Folding loses nothing: the long texts are all there, in pieces.
  std::string joined;
  // Takes the indent off and joins the pieces, so a text folded in its middle is whole again. An
  // empty line would make substr throw and so fail the test.
  for (const std::string& line : Lines(summary)) joined += line.substr(line.find_first_not_of(' '));
  EXPECT_NE(joined.find(std::string(500, 'r')), std::string::npos);
  EXPECT_NE(joined.find(std::string(150, 'N')), std::string::npos);
  // Searched in the unjoined text: a fold may not fall inside a number, part it from its comma, or
  // leave the arrow on the line before its value.
  EXPECT_NE(summary.find("-123456789012.345, "), std::string::npos) << summary;
  EXPECT_NE(summary.find("-> -123456789012.346, "), std::string::npos) << summary;
}

}  // namespace
