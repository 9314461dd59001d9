// Reading scenes: defaults, exact spellings, and a clear reason for every broken scene.
#include <gtest/gtest.h>

#include "offered_suites.h"
#include "result_json.h"
#include "scene.h"
#include "session.h"

namespace hostsim {
namespace {

// The layer is given a source because a layer without a type is an av layer, and an av layer with
// no source is refused, as the "needs a source" case of BrokenScenesSayWhatAndWhere expects. Name
// and source are thus the least that such a layer can be written with.
TEST(SceneTest, AMinimalSceneTakesTheDefaults) {
  Scene scene;
  std::string error;
  // ASSERT, not EXPECT: after a failed read the scene holds nothing worth comparing, and
  // scene.layers[0] below would index an empty vector. The reader's own reason is printed with the
  // failure.
  ASSERT_TRUE(ParseScene(R"({"format": 1, "project": {"layers": [{"name": "A", "source": [64, 48]}]}})", &scene,
                         &error))
      << error;
  EXPECT_FALSE(scene.panels);
  EXPECT_EQ(scene.active, ActiveItem::kComposition);
  EXPECT_EQ(scene.width, 1920);
  EXPECT_EQ(scene.height, 1080);
  EXPECT_EQ(scene.apply, 1);
  ASSERT_EQ(scene.layers.size(), 1u);
  const LayerSpec& a = scene.layers[0];
  EXPECT_EQ(a.type, LayerType::kAV);
  EXPECT_TRUE(a.threeD);
  EXPECT_TRUE(a.selected);
  EXPECT_EQ(a.sourceWidth, 64);
  // The three axes default to 100 percent while the fourth component stays 0, so a default scale
  // is not the same as four equal values.
  EXPECT_EQ(a.scale, (Vec4{100, 100, 100, 0}));
  EXPECT_EQ(a.position, (Vec4{0, 0, 0, 0}));
  // The text has no selectionOrder. A is in the list because a layer is selected unless it says
  // otherwise, and every selected layer ends up in the order.
  EXPECT_EQ(scene.selectionOrder, (std::vector<std::string>{"A"}));
}

// Gives most keys a value that differs from its default, so that a key read but not stored shows
// up. The dialog deliberately mixes a string value with numbers, and the layers mix given and
// omitted fields.
TEST(SceneTest, TheFullExampleReads) {
  const char* text = R"({
    "format": 1,
    "host": {"panels": true, "withhold": [["AEGP Layer Suite", 10]],
             "faults": [{"suite": "AEGP Stream Suite", "version": 4, "place": 14, "nth": 3, "code": 7, "always": false}]},
    "project": {"active": "footage", "composition": {"width": 1280, "height": 720, "time": [3, 2]},
      "layers": [{"name": "A", "type": "av", "threeD": false, "source": [640, 480], "selected": true,
                  "anchor": [320, 240, 0], "position": [960, 540, 0], "scale": [50, 60, 70],
                  "orientation": [1, 2, 3], "rotation": [4, 5, 6]},
                 {"name": "T", "type": "text"}, {"name": "C", "type": "camera", "selected": false}],
      "selectionOrder": ["T"]},
    "dialog": [[210, "1000"], [224, 1], [524, 1]],
    "apply": 2})";
  Scene scene;
  std::string error;
  ASSERT_TRUE(ParseScene(text, &scene, &error)) << error;
  EXPECT_TRUE(scene.panels);
  // The sizes are asserted before the elements are read, since indexing a vector past its end is
  // undefined rather than a clean test failure.
  ASSERT_EQ(scene.withhold.size(), 1u);
  EXPECT_EQ(scene.withhold[0].second, 10);
  ASSERT_EQ(scene.faults.size(), 1u);
  EXPECT_EQ(scene.faults[0].place, 14);
  EXPECT_EQ(scene.faults[0].nth, 3);
  EXPECT_EQ(scene.faults[0].code, 7);
  EXPECT_EQ(scene.active, ActiveItem::kFootage);
  // A time is written as value, then scale: [3, 2] is 3/2, one and a half. Swapped elements would
  // still be two valid integers, so only a check of both fields tells the order apart.
  EXPECT_EQ(scene.time.value, 3);
  EXPECT_EQ(scene.time.scale, 2u);
  EXPECT_FALSE(scene.layers[0].threeD);
  // The scene gives three elements, and the fourth component of the Vec4 is filled with 0.
  EXPECT_EQ(scene.layers[0].rotation, (Vec4{4, 5, 6, 0}));
  EXPECT_EQ(scene.layers[2].type, LayerType::kCamera);
  // T comes from the list and A is appended because it is selected but not listed. C is missing
  // because it has "selected": false; a text or av layer without that key counts as selected.
  EXPECT_EQ(scene.selectionOrder, (std::vector<std::string>{"T", "A"}));  // the named first
  ASSERT_EQ(scene.dialog.size(), 3u);
  // "1000" is quoted in the scene, so it stays a string although it consists of digits. The JSON
  // type decides, not the look of the value.
  EXPECT_FALSE(scene.dialog[0].isNumber);
  EXPECT_EQ(scene.dialog[1].number, 1);
  EXPECT_EQ(scene.apply, 2);
}

// A dialog value keeps the characters of the scene beside its numeric value. Going through a
// double alone would turn 1e3 into 1000 and 1.50 into 1.5, and the text typed into the dialog
// would no longer be the one the scene asks for.
TEST(SceneTest, NumbersAreTypedAsTheSceneSpellsThem) {
  Scene scene;
  std::string error;
  ASSERT_TRUE(ParseScene(R"({"format": 1, "dialog": [[1, 1e3], [2, 1.50], [3, -7], [4, "x"], [5, 0.1]]})", &scene,
                         &error))
      << error;
  const char* spelt[] = {"1e3", "1.50", "-7", "x", "0.1"};
  // The bound 5 is the length of both the dialog list above and spelt; a new pair needs an entry
  // in each and a new bound.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(scene.dialog[i].text, spelt[i]);
  // The spelling and the value are separate: entry 0 has the text "1e3" and the number 1000.
  EXPECT_EQ(scene.dialog[0].number, 1000);
}

// Each scene must be refused with an error that contains the given reason. Places are written as
// JSON Pointers, so an index counts from 0 and special characters in a key are escaped: the key
// "a/b~" is reported at /a~1b~0, with ~1 for the slash and ~0 for the tilde.
TEST(SceneTest, BrokenScenesSayWhatAndWhere) {
  struct Case {
    // A std::string, not a C string, because two cases hold a NUL byte. As a const char* their
    // text would end there, and the bytes after the document would not reach the reader.
    std::string scene;
    // A fragment of the message, matched anywhere in it. Cases that care about the place include
    // the path; the others pin only the wording that tells the user what is wrong.
    const char* reason;
  } cases[] = {
      {R"({"format": 1,)", "not valid JSON"},
      {R"([1])", "/: expected an object"},
      {R"({})", "no \"format\""},
      {R"({"format": 2})", "/format: only format 1"},
      {R"({"format": 1, "host": {"panels": 1}})", "/host/panels: expected true or false"},
      {R"({"format": 1, "host": {"withhold": [["AEGP Layer Suite"]]}})", "/host/withhold/0: expected 2 elements"},
      {R"({"format": 1, "host": {"faults": [{"suite": "S", "version": 1}]}})", "needs suite, version and place"},
      {R"({"format": 1, "host": {"faults": [{"suite": "S", "version": 1, "place": 2, "nth": 0}]}})",
       "/host/faults/0/nth: expected an integer from 1"},
      {R"({"format": 1, "project": {"active": "comp"}})", "/project/active"},
      {R"({"format": 1, "project": {"composition": {"time": [0, 0]}}})", "/project/composition/time/1"},
      {R"({"format": 1, "project": {"composition": {"width": 19.5}}})", "/project/composition/width: expected an integer"},
      {R"({"format": 1, "project": {"layers": {}}})", "/project/layers: expected an array"},
      {R"({"format": 1, "project": {"layers": [{"type": "av"}]}})", "needs a name"},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "solid"}]}})", "unknown layer type \"solid\""},
      {R"({"format": 1, "project": {"layers": [{"name": "A"}]}})", "needs a source"},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text", "source": [1, 1]}]}})",
       "only av layers have a source"},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text", "threeD": "yes"}]}})",
       "/project/layers/0/threeD"},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text", "position": [1, "2", 3]}]}})",
       "/project/layers/0/position/1: expected a number"},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text", "scale": [1, 2]}]}})",
       "/project/layers/0/scale: expected 3 to 4 elements"},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text"}, {"name": "A", "type": "text"}]}})",
       "two layers are named \"A\""},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text"}], "selectionOrder": ["Z"]}})",
       "/project/selectionOrder/0: no layer is named \"Z\""},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text", "selected": false}],
           "selectionOrder": ["A"]}})",
       "is not selected"},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text"}], "selectionOrder": ["A", "A"]}})",
       "listed twice"},
      {R"({"format": 1, "dialog": [[210]]})", "/dialog/0: expected 2 elements"},
      {R"({"format": 1, "dialog": [["210", 1]]})", "/dialog/0/0: expected an integer"},
      {R"({"format": 1, "dialog": [[210, {"a": 1}]]})", "/dialog/0/1: expected a number or a string"},
      {R"({"format": 1, "apply": -1})", "/apply: expected an integer from 0"},
      {R"({"format": 1, "apply": 1.5})", "/apply: expected an integer"},
      // Where the text stops being JSON.
      {R"({"format": 1, "project": {"layers": [{"name": }]}})", "/project/layers/0/name: not valid JSON"},
      {R"({"format": 1, "dialog": [[1, 2], [3, 4],]})", "/dialog/2: not valid JSON"},
      {"", "/: not valid JSON"},
      // Numbers beyond a double, wherever they stand.
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text", "position": [1e309, 0, 0]}]}})",
       "/project/layers/0/position/0: the number 1e309 is beyond the range of a double"},
      {R"({"format": 1, "dialog": [[210, -1e309]]})", "/dialog/0/1: the number -1e309 is beyond"},
      {R"({"format": 1, "project": {"composition": {"width": 1)" + std::string(310, '0') + "}}}",
       "/project/composition/width: the number 1000"},
      {R"({"format": 1, "host": {"unused": 2e400}})", "/host/unused: the number 2e400"},
      {"1e309", "/: the number 1e309"},
      // Keys the format does not define, at every level.
      {R"({"format": 1, "aply": 2})", "/aply: unknown key \"aply\" (a scene has format, host, project, dialog and apply)"},
      {R"({"format": 1, "dialgo": [[210, 1]]})", "/dialgo: unknown key \"dialgo\""},
      {R"({"format": 1, "project": {"layer": []}})", "/project/layer: unknown key \"layer\""},
      {R"({"format": 1, "host": {"panel": true}})", "/host/panel: unknown key \"panel\""},
      {R"({"format": 1, "host": {"faults": [{"suite": "S", "version": 1, "place": 2, "nht": 3}]}})",
       "/host/faults/0/nht: unknown key \"nht\""},
      {R"({"format": 1, "project": {"composition": {"fps": 25}}})", "/project/composition/fps: unknown key"},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text", "postion": [1, 2, 3]}]}})",
       "/project/layers/0/postion: unknown key \"postion\""},
      {R"({"format": 1, "a/b~": 1})", "/a~1b~0: unknown key \"a/b~\""},
      // A key given twice: neither value may silently win.
      {R"({"format": 1, "apply": 2, "apply": 3})", "/apply: the key \"apply\" is given twice"},
      {R"({"format": 1, "project": {"layers": [{"name": "A", "type": "text", "name": "B"}]}})",
       "/project/layers/0/name: the key \"name\" is given twice"},
      {R"({"format": 1, "host": {"faults": [{"suite": "S", "suite": "T", "version": 1, "place": 2}]}})",
       "/host/faults/0/suite: the key \"suite\" is given twice"},
      // Bytes after the document: the parser alone stops at a NUL and takes the rest for the end.
      {std::string(R"({"format": 1})") + '\0' + "more", "/: not valid JSON: a NUL byte after the document, at line 1, column 14 (byte 14)"},
      {std::string("{\"format\": 1}\n\n") + '\0', "a NUL byte after the document, at line 3, column 1"},
      {R"({"format": 1} {"format": 1})", "/: not valid JSON"},
      {R"({"format": 1} x)", "/: not valid JSON"},
      // Suites, versions and places the host does not have, each with what it has.
      {R"({"format": 1, "host": {"withhold": [["AEGP Layr Suite", 10]]}})",
       "/host/withhold/0/0: the host has no suite \"AEGP Layr Suite\" (it offers \"AEGP Register Suite\" 6, "
       "\"AEGP Command Suite\" 1, "},
      {R"({"format": 1, "host": {"withhold": [["AEGP Layer Suite", 9]]}})",
       "/host/withhold/0/1: the host has no \"AEGP Layer Suite\" 9 (it offers versions 5, 8 and 10)"},
      {R"({"format": 1, "host": {"withhold": [["basic suite", 0]]}})",
       "/host/withhold/0/0: the host has no suite \"basic suite\" to withhold: it hands it over at entry"},
      {R"({"format": 1, "host": {"faults": [{"suite": "S", "version": 1, "place": 2}]}})",
       "/host/faults/0/suite: the host has no suite \"S\" (it offers \"basic suite\" (any version), "},
      {R"({"format": 1, "host": {"faults": [{"suite": "AEGP Stream Suite", "version": 3, "place": 14}]}})",
       "/host/faults/0/version: the host has no \"AEGP Stream Suite\" 3 (it offers version 4)"},
      {R"({"format": 1, "host": {"faults": [{"suite": "AEGP Stream Suite", "version": 4, "place": 3}]}})",
       "/host/faults/0/place: \"AEGP Stream Suite\" 4 has no operation at place 3 (it has 2 get new layer stream, "
       "6 dispose stream, 14 set stream value and 15 get layer stream value)"},
      {R"({"format": 1, "host": {"faults": [{"suite": "basic suite", "version": 0, "place": 2}]}})",
       "/host/faults/0/place: \"basic suite\" has no operation at place 2 (it has 0 acquire suite and 1 release suite)"},
  };
  for (const Case& c : cases) {
    // A new scene and error for each case, so that no reason left by the case before can satisfy
    // the search below.
    Scene scene;
    std::string error;
    // EXPECT lets the loop go on, so one run reports every case that went wrong, each with its
    // scene.
    EXPECT_FALSE(ParseScene(c.scene, &scene, &error)) << c.scene;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.scene << "\n  gave: " << error;
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;  // our words, not the parser's tag
  }
}

// The counterpart of the cases with bytes after the document: space, tab, carriage return and line
// feed are allowed there, while a NUL or a second value is refused.
TEST(SceneTest, WhiteSpaceMayFollowTheDocument) {
  Scene scene;
  std::string error;
  EXPECT_TRUE(ParseScene("{\"format\": 1}\n \t\r\n", &scene, &error)) << error;
}

// Everything the host offers can be withheld or made to fail, the basic suite's
// operations at any version.
TEST(SceneTest, EverySuiteAndPlaceTheHostOffersIsTaken) {
  // The scenes are made from the host's own table, so a suite or operation added to it is tested
  // without a change here.
  for (const OfferedSuite& suite : OfferedSuites()) {
    // The conversion to std::string makes this a comparison of characters; two C strings would be
    // compared by address.
    const bool basic = std::string(suite.name) == kBasicSuiteLabel;
    for (const OfferedOperation& operation : suite.operations) {
      // For place 14 of "AEGP Stream Suite" 4 this gives a fault for that suite, version and
      // place, followed by "withhold": [["AEGP Stream Suite", 4]]. The basic suite gets version 7,
      // a number picked only to show that its version is not checked, and no withhold entry,
      // because withholding it is refused. Suite names go in unescaped, so a name with a quote or
      // a backslash would break the JSON.
      std::string text = std::string(R"({"format": 1, "host": {"faults": [{"suite": ")") + suite.name +
                         R"(", "version": )" + std::to_string(basic ? 7 : suite.version) + R"(, "place": )" +
                         std::to_string(operation.place) + "}]" +
                         (basic ? "" : std::string(R"(, "withhold": [[")") + suite.name + "\", " +
                                           std::to_string(suite.version) + "]]") +
                         "}}";
      Scene scene;
      std::string error;
      EXPECT_TRUE(ParseScene(text, &scene, &error)) << text << "\n  gave: " << error;
    }
  }
}

// Reading, building and looking every layer up are linear in the layers: a scene of this
// size used to take minutes before the plug-in was even loaded.
TEST(SceneTest, AHundredThousandLayersAreReadAndSelectedInOrder) {
  // Nothing here measures time. A step that went through all layers for each layer would take
  // about ten thousand million steps, and the test would visibly drag.
  constexpr int kLayers = 100000;
  std::string layers, order;
  for (int i = 0; i < kLayers; ++i) {
    // Layers 0, 3, 6 and so on are not selected, which leaves 66666 of the 100000.
    bool selected = i % 3 != 0;
    layers += std::string(i ? "," : "") + "{\"name\": \"L" + std::to_string(i) + "\", \"type\": \"text\"" +
              (selected ? "" : ", \"selected\": false") + "}";
  }
  std::vector<int> listed;  // every fourth selected layer, from the bottom up
  // Counting down gives 99992, 99988, 99980 and so on to 8 and 4. The descending order matters: if
  // the reader sorted the named layers by index, the comparison below would notice.
  for (int i = kLayers - 1; i >= 0; --i)
    if (i % 3 != 0 && i % 4 == 0) listed.push_back(i);
  for (int i : listed) order += std::string(order.empty() ? "" : ",") + "\"L" + std::to_string(i) + "\"";
  Scene scene;
  std::string error;
  ASSERT_TRUE(ParseScene(R"({"format": 1, "project": {"layers": [)" + layers + "], \"selectionOrder\": [" + order +
                             "]}}",
                         &scene, &error))
      << error;

  // The named layers in the order given, then the other selected ones in layer order: 1, 2, 5, 7,
  // 10 and so on. Both conditions must stay in step with those used to build the scene above.
  std::vector<int> expected = listed;
  for (int i = 0; i < kLayers; ++i)
    if (i % 3 != 0 && i % 4 != 0) expected.push_back(i);
  std::vector<std::string> names;
  for (int i : expected) names.push_back("L" + std::to_string(i));
  EXPECT_EQ(scene.selectionOrder, names);

  Host host;
  BuildProject(scene, host);
  std::vector<LayerHandle> all = host.Layers();
  // Asserted because all[i] is used with every index up to kLayers below.
  ASSERT_EQ(all.size(), static_cast<size_t>(kLayers));
  std::vector<LayerHandle> selection;
  // The host's selection must follow scene.selectionOrder, not the layer order. Indexing all by i
  // is valid because handle i belongs to layer i, which the loop below confirms through
  // info.index.
  for (int i : expected) selection.push_back(all[i]);
  EXPECT_EQ(host.Selection(), selection);
  // What the result document and the pictures read of each layer, in one pass.
  for (int i = 0; i < kLayers; ++i) {
    LayerInfo info = host.Layer(all[i]);
    // ASSERT stops at the first wrong layer; an EXPECT could print a hundred thousand failures for
    // one fault.
    ASSERT_EQ(info.index, i);
    ASSERT_EQ(info.name, "L" + std::to_string(i));
    ASSERT_EQ(info.selected, i % 3 != 0) << i;
  }
  EXPECT_EQ(host.FindLayer("L77777"), all[77777]);
}

// The text must be short and still lose nothing. Whole values have no fraction (960, not 960.0),
// yet 0.1 + 0.2 needs all 17 digits because it is a different double from 0.3. Negative zero stays
// "-0.0", which keeps its sign.
TEST(ResultNumberTest, NumbersReadBackToTheSameDouble) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{960, "960"}, {-500, "-500"}, {0.1, "0.1"}, {0.1 + 0.2, "0.30000000000000004"}, {-0.0, "-0.0"},
               {1e300, "1e+300"}, {12.5, "12.5"}};
  for (const Case& c : cases) {
    std::string text = Number(c.value).dump();
    EXPECT_EQ(text, c.text);
    // An exact comparison, since reading back must give the same double. It cannot see the sign of
    // zero, because -0.0 == 0.0 holds; for that case the comparison of the text above does the
    // work.
    EXPECT_EQ(nlohmann::json::parse(text).get<double>(), c.value) << text;
  }
}

}  // namespace
}  // namespace hostsim
