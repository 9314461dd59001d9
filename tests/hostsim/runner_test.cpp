// The runner as a user runs it: hostsim.exe run --plugin DLL SCENE.json, its exit status,
// its result document on standard output and its messages on standard error.
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "hostsim_process.h"

namespace {

using nlohmann::json;

// Runs hostsim on scenes written as JSON in the tests and checks its status, result and messages.
// SceneWith puts a test's own members behind a common project, SceneFile stores the text, and Play
// runs a plug-in on it and removes the file again. The first tests play sessions to their end with
// status 0, where warnings and violations are entries of the result. The later ones cover a crash,
// with status 3, input refused with status 2, and the help texts.
std::string SceneFile(const std::string& name, const std::string& text) {
  std::string path = TempFile(name);
  // Binary mode keeps line ends and NUL bytes as given, which the messages about places in the
  // file depend on. The temporary stream is closed before the path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The scene file is deleted before the return, so a test works only with the captured status and
// output.
RunResult Play(const char* plugin, const std::string& scene) {
  std::string path = SceneFile("scene.json", scene);
  RunResult run = Hostsim("run --plugin \"" + BesideTest(plugin) + "\" \"" + path + "\"");
  DeleteFileA(path.c_str());
  return run;
}

// A single member without the braces around it; SceneWith adds those. A and B do not say whether
// they are selected and the tests rely on both being changed, while Cam is left out. Tests address
// the layers by their place here, from 0 to 2.
const char* kTwoLayers = R"(
  "project": {
    "composition": {"width": 1920, "height": 1080, "time": [0, 1]},
    "layers": [
      {"name": "A", "type": "av", "source": [640, 480], "position": [960, 540, 0]},
      {"name": "B", "type": "text", "position": [100, 200, 50]},
      {"name": "Cam", "type": "camera", "selected": false}
    ]
  })";

// The text in `rest` follows the project directly, so it is either empty or starts with a comma.
std::string SceneWith(const std::string& rest) { return std::string("{\"format\": 1,") + kTwoLayers + rest + "}"; }

TEST(RunnerTest, PlaysAFloatingSessionAndPrintsTheResult) {
  // Each dialog entry is an item and the value it gets. Applying twice must give two undo groups.
  RunResult run = Play("good_plugin.dll", SceneWith(R"(, "dialog": [[210, 12.5], [524, 1], [224, 0]], "apply": 2)"));
  ASSERT_EQ(run.status, 0u) << run.err;
  json result = json::parse(run.out);
  EXPECT_EQ(result["format"], 1);
  EXPECT_EQ(result["entry"], 0);
  EXPECT_EQ(result["menu"], json({{"text", "Goodplug"}, {"enabled", true}, {"checked", true}}));
  // An ASSERT, because the lines below index into the list.
  ASSERT_EQ(result["undo"].size(), 2u);
  EXPECT_EQ(result["undo"][0]["name"], "Goodplug");
  EXPECT_EQ(result["undo"][0]["changes"], 4);
  ASSERT_EQ(result["clock"].size(), 2u);
  // The two numbers of an entry must not run backwards; their values differ from run to run and
  // are not checked.
  EXPECT_LE(result["clock"][0][0].get<int64_t>(), result["clock"][0][1].get<int64_t>());
  const json& a = result["layers"][0];
  EXPECT_EQ(a["name"], "A");
  EXPECT_TRUE(a["duplicateOf"].is_null());
  // 12.5 added in each of the two applies: 960 + 25 = 985.
  EXPECT_EQ(a["position"], json({985, 540, 0, 0}));
  // Both applies happen at the same time of the composition, so there is one key and not two.
  EXPECT_EQ(a["keys"]["position"].size(), 1u);
  EXPECT_EQ(a["keys"]["position"][0]["time"], json({0, 1}));
  EXPECT_EQ(a["rotation"].size(), 3u);
  EXPECT_EQ(result["layers"][2]["position"], json({0, 0, 0, 0}));  // the camera was not selected
  EXPECT_TRUE(result["dialog"]["visible"]);
  // The item is compared as a whole, so a missing or an additional member fails as well.
  EXPECT_EQ(result["dialog"]["items"][0],
            json({{"id", 3}, {"kind", "push button"}, {"text", "Apply"}, {"enabled", true}, {"rect", {10, 10, 80, 24}}}));
  EXPECT_EQ(result["warnings"], json::array());
  EXPECT_EQ(result["violations"], json::array());
}

TEST(RunnerTest, PanelModeBuildsTheDialogInTheContainer) {
  // One suite version is withheld as well, so the plug-in has to finish its work without it.
  RunResult run = Play("good_plugin.dll",
                 SceneWith(R"(, "host": {"panels": true, "withhold": [["AEGP Layer Suite", 10]]},
                            "dialog": [[224, 1], [501, 1], [230, 2]])"));
  ASSERT_EQ(run.status, 0u) << run.err;
  json result = json::parse(run.out);
  EXPECT_EQ(result["menu"]["checked"], false);
  std::vector<std::string> names;
  for (const json& l : result["layers"]) names.push_back(l["name"]);
  // Each copy, made by command 2080, went to the bottom.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "Cam", "A*1", "B*1"}));
  EXPECT_EQ(result["layers"][3]["duplicateOf"], "A");
  // The item is looked up by its id, not by its place in the list. If it is absent, popup stays
  // null and the comparisons below fail instead of throwing.
  json popup;
  for (const json& item : result["dialog"]["items"])
    if (item["id"] == 230) popup = item;
  EXPECT_EQ(popup["selected"], 2);
  // Value 2 gives the text "Three", which fits choices counted from 0.
  EXPECT_EQ(popup["text"], "Three");
  EXPECT_EQ(result["violations"], json::array());
}

TEST(RunnerTest, WhatAUserCannotDoBecomesAWarning) {
  RunResult run = Play("good_plugin.dll",
                 SceneWith(R"(, "dialog": [[526, 1], [999, 1], [500, 0], [224, 2], [230, "x"], [240, 1]])"));
  ASSERT_EQ(run.status, 0u) << run.err;
  json result = json::parse(run.out);
  // Six steps, six warnings: none of them ends the run, and the status stays 0. The warnings come
  // in the order of the steps, so the first is about item 526 and the second about 999.
  ASSERT_EQ(result["warnings"].size(), 6u) << result["warnings"].dump(1);
  EXPECT_NE(result["warnings"][0].get<std::string>().find("disabled"), std::string::npos);
  EXPECT_NE(result["warnings"][1].get<std::string>().find("absent"), std::string::npos);
}

TEST(RunnerTest, FaultsAndWithheldSuitesComeFromTheScene) {
  // The fault makes the first call that sets a stream value return code 7, and the later calls
  // work.
  RunResult run = Play("good_plugin.dll",
                 SceneWith(R"(, "host": {"faults": [{"suite": "AEGP Stream Suite", "version": 4, "place": 14,
                                                      "nth": 1, "code": 7}]},
                            "dialog": [[210, 1]])"));
  ASSERT_EQ(run.status, 0u) << run.err;
  json result = json::parse(run.out);
  EXPECT_EQ(result["layers"][0]["position"], json({960, 540, 0, 0}));  // the first set failed
  // The second call is for B and succeeds, 100 + 1 = 101, so the error on A did not stop the
  // plug-in.
  EXPECT_EQ(result["layers"][1]["position"], json({101, 200, 50, 0}));
}

// A fault that never fires tests nothing: the warning names the operation and how often
// the plug-in called it. One that fired says nothing more.
TEST(RunnerTest, AFaultThatNeverFiredIsAWarning) {
  struct Case {
    const char* fault;
    const char* warning;  // empty: none
  } cases[] = {
      {R"({"suite": "AEGP Stream Suite", "version": 4, "place": 14, "nth": 50})",
       "the fault on set stream value (AEGP Stream Suite 4, place 14) never fired: it was for call 50, and the "
       "plug-in called it 2 times"},
      {R"({"suite": "AEGP Keyframe Suite", "version": 1, "place": 2, "always": true})",
       "the fault on insert keyframe (AEGP Keyframe Suite 1, place 2) never fired: it was for every call from call 1, "
       "and the "
       "plug-in called it 0 times"},
      {R"({"suite": "AEGP Stream Suite", "version": 4, "place": 14, "nth": 2})", ""},
      {R"({"suite": "basic suite", "version": 9, "place": 1, "nth": 1})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Setting item 210 to 1 moves A and B, which makes the 2 calls the first warning counts. A
    // fault on call 50 is therefore never reached, while one on call 2 fires and leaves no
    // warning.
    RunResult run = Play("good_plugin.dll", SceneWith(std::string(R"(, "host": {"faults": [)") + c.fault +
                                                      R"(]}, "dialog": [[210, 1]])"));
    ASSERT_EQ(run.status, 0u) << run.err;
    json warnings = json::parse(run.out)["warnings"];
    // The whole list is compared, so an additional warning fails too.
    if (*c.warning) EXPECT_EQ(warnings, json({c.warning}));
    else EXPECT_EQ(warnings, json::array());
  }
}

// No user can pick a disabled menu item; the runner does, so that a scene plays the same
// whatever the plug-in's menu says, and says so.
TEST(RunnerTest, ADisabledMenuCommandIsRunWithAWarning) {
  // The only layer is not selected, and in this state the plug-in leaves its menu item disabled.
  RunResult run = Play("good_plugin.dll", R"({"format": 1, "project": {"layers": [
      {"name": "A", "source": [64, 48], "selected": false}]}})");
  ASSERT_EQ(run.status, 0u) << run.err;
  json result = json::parse(run.out);
  ASSERT_EQ(result["warnings"].size(), 1u) << result["warnings"].dump(1);
  EXPECT_EQ(result["warnings"][0],
            "the menu item \"Goodplug\" is disabled after the update-menu hook, so no user could pick it; the runner "
            "runs its command all the same");
  EXPECT_TRUE(result["dialog"]["visible"]);  // the command ran
  // The same warning has to appear on standard error too, not only in the result.
  EXPECT_NE(run.err.find("warning: the menu item \"Goodplug\" is disabled"), std::string::npos) << run.err;
}

TEST(RunnerTest, TheMisbehavingPluginIsReportedNotFatal) {
  RunResult run = Play("bad_plugin.dll", SceneWith(""));
  ASSERT_EQ(run.status, 0u) << run.err;
  json result = json::parse(run.out);
  // A lower bound, so more violations than these do not fail the test. They show in the result and
  // not in the status, which stays 0.
  EXPECT_GE(result["violations"].size(), 12u);
  for (const json& v : result["violations"]) {
    EXPECT_TRUE(v["check"].is_string());
    EXPECT_FALSE(v["reason"].get<std::string>().empty());
  }
}

TEST(RunnerTest, ACrashInThePluginEndsTheRunnerAtOnce) {
  // Item 66 is what brings the crash about: without this step the same plug-in ends with status 0,
  // as the test above shows.
  RunResult run = Play("bad_plugin.dll", SceneWith(R"(, "dialog": [[66, 1]])"));
  EXPECT_EQ(run.status, 3u);
  EXPECT_NE(run.err.find("crashed"), std::string::npos) << run.err;
}

TEST(RunnerTest, InputThatCannotBeUsedGivesStatus2AndAReason) {
  std::string good = SceneFile("good.json", SceneWith(""));
  // Valid JSON with a number where the name belongs, so it gets past the parser and is refused by
  // the check of the scene's form.
  std::string broken = SceneFile("broken.json", "{\"format\": 1, \"project\": {\"layers\": [{\"name\": 5}]}}");
  std::string plugin = "\"" + BesideTest("good_plugin.dll") + "\"";
  std::string not_a_dll = SceneFile("text.dll", "not a program");
  // The rows go from a bad command line through a scene that cannot be used to a plug-in that
  // cannot be loaded. user32.dll is a real DLL that loads but has no PluginEntry, which tells a
  // missing export from a failed load.
  struct Case {
    std::string arguments;
    const char* reason;
  } cases[] = {
      {"", "usage"},
      {"walk", "unknown verb"},
      {"run \"" + good + "\"", "give one --plugin"},
      {"run --plugin", "needs a value"},
      {"run --plug x \"" + good + "\"", "unknown option"},
      {"run --plugin " + plugin + " nowhere.json", "cannot read nowhere.json"},
      {"run --plugin " + plugin + " \"" + broken + "\"", "/project/layers/0/name: expected a string"},
      {"run --plugin missing.dll \"" + good + "\"", "cannot load missing.dll: not found (error 126)"},
      {"run --plugin \"" + not_a_dll + "\" \"" + good + "\"", "not a 64-bit Windows DLL (error 193)"},
      {"run --plugin user32.dll \"" + good + "\"", "does not export PluginEntry (error 127)"},
  };
  for (const Case& c : cases) {
    RunResult run = Hostsim(c.arguments);
    // An EXPECT, so a failing row does not keep the others from running or the files from being
    // deleted.
    EXPECT_EQ(run.status, 2u) << c.arguments;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.arguments << "\n  gave: " << run.err;
    // A refused run prints nothing on standard output, so a reader of the result never gets part
    // of one.
    EXPECT_TRUE(run.out.empty()) << c.arguments;
  }
  DeleteFileA(good.c_str());
  DeleteFileA(broken.c_str());
  DeleteFileA(not_a_dll.c_str());
}

// Whatever makes a scene unreadable, the runner stops before the plug-in with status 2 and
// one line that names the file and the place in it.
TEST(RunnerTest, HostileScenesGiveStatus2NamingTheFileAndThePlace) {
  struct Case {
    const char* file;
    std::string scene;
    const char* place;
  } cases[] = {
      {"overflow.json", SceneWith(R"(, "dialog": [[210, 1e309]])"), "/dialog/0/1: the number 1e309"},
      {"misspelt.json", SceneWith(R"(, "aply": 2)"), "/aply: unknown key \"aply\""},
      {"twice.json", SceneWith(R"(, "apply": 1, "apply": 2)"), "/apply: the key \"apply\" is given twice"},
      {"cut.json", SceneWith("").substr(0, 60), ": not valid JSON"},
      {"nul.json", SceneWith("") + std::string("\0\0more", 6), ": a NUL byte after the document, at line 9"},
      {"place.json", SceneWith(R"(, "host": {"faults": [{"suite": "AEGP Stream Suite", "version": 4, "place": 3}]})"),
       "/host/faults/0/place: \"AEGP Stream Suite\" 4 has no operation at place 3 (it has 2 get new layer stream"},
      {"suite.json", SceneWith(R"(, "host": {"withhold": [["AEGP Stream Suit", 4]]})"),
       "/host/withhold/0/0: the host has no suite \"AEGP Stream Suit\" (it offers "},
  };
  std::string plugin = "\"" + BesideTest("good_plugin.dll") + "\"";
  for (const Case& c : cases) {
    std::string path = SceneFile(c.file, c.scene);
    RunResult run = Hostsim("run --plugin " + plugin + " \"" + path + "\"");
    EXPECT_EQ(run.status, 2u) << c.file << "\n" << run.err;
    // The path must be followed directly by a colon and a space, as the place comes after it.
    EXPECT_NE(run.err.find(path + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.place), std::string::npos) << c.file << "\n  gave: " << run.err;
    // Exactly one line end: a second message or a usage text after the first would fail here.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty()) << c.file;
    DeleteFileA(path.c_str());
  }
}

TEST(RunnerTest, EveryVerbAnswersHelpWithItsOwnUsage) {
  for (const char* verb : {"run", "validate", "bench"}) {
    RunResult run = Hostsim(std::string(verb) + " --help");
    EXPECT_EQ(run.status, 0u) << verb << "\n" << run.err;
    EXPECT_NE(run.out.find(std::string("usage: hostsim ") + verb + " --plugin PATH"), std::string::npos) << run.out;
    for (const char* other : {"run", "validate", "bench"}) {
      // One side is a std::string, so the text is compared and not the two pointers.
      if (std::string(other) == verb) continue;
      EXPECT_EQ(run.out.find(std::string("hostsim ") + other + " --plugin"), std::string::npos)
          << "another verb's usage:\n" << run.out;
    }
    // The list of exit statuses belongs to the help of each verb, not only to the general one.
    EXPECT_NE(run.out.find("4  a failure of the harness or the platform"), std::string::npos) << run.out;
  }
  // Without a verb, the help has to name the three verbs and say how to get the help of one.
  RunResult all = Hostsim("--help");
  EXPECT_EQ(all.status, 0u);
  for (const char* verb : {"run", "validate", "bench"})
    EXPECT_NE(all.out.find(std::string("hostsim ") + verb + " "), std::string::npos) << all.out;
  EXPECT_NE(all.out.find("hostsim VERB --help"), std::string::npos) << all.out;
}

}  // namespace
