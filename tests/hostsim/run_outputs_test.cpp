// What `hostsim run` gives besides the result on standard output: --result FILE,
// --summary, --pictures DIR and warnings on standard error. (Without a display: see
// no_display_test.sh.)
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stb/stb_image.h>

#include "hostsim_process.h"
#include "xml_reader.h"

namespace {

using nlohmann::json;

std::string Scene(const char* name) { return std::string(HOSTSIM_SCENES) + "/" + name; }

std::string PlayArguments(const char* scene, const std::string& options = "") {
  return "run --plugin \"" + BesideTest("good_plugin.dll") + "\" \"" + Scene(scene) + "\" " + options;
}

json WithoutClock(json result) {
  result.erase("clock");  // seconds of the wall clock, which differ between two runs
  return result;
}

TEST(RunOutputs, ResultFileHoldsWhatStandardOutputShows) {
  for (const char* scene : {"good_plugin.floating.json", "good_plugin.panel.json"}) {
    SCOPED_TRACE(scene);
    RunResult plain = Hostsim(PlayArguments(scene));
    ASSERT_EQ(plain.status, 0u) << plain.err;
    const std::string file = TempFile("result.json");
    RunResult to_file = Hostsim(PlayArguments(scene, "--result \"" + file + "\""));
    ASSERT_EQ(to_file.status, 0u) << to_file.err;
    EXPECT_EQ(to_file.out, "");
    std::string written = Slurp(file);
    DeleteFileA(file.c_str());
    EXPECT_EQ(WithoutClock(json::parse(written)), WithoutClock(json::parse(plain.out)));
  }
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::regex gap("\\s{2,}");
  for (std::sregex_token_iterator it(line.begin(), line.end(), gap, -1), end; it != end; ++it)
    if (!it->str().empty()) cells.push_back(*it);
  return cells;
}

// The value after the change, "x, y, z" from "a, b, c -> x, y, z" or from "x, y, z".
std::vector<double> After(const std::string& cell) {
  size_t arrow = cell.find("->");
  std::string values = arrow == std::string::npos ? cell : cell.substr(arrow + 2);
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(std::sscanf(values.c_str(), "%lf, %lf, %lf", &x, &y, &z), 3) << cell;
  return {x, y, z};
}

TEST(RunOutputs, SummaryShowsTheResultsValuesToAHundredth) {
  struct Case {
    const char* scene;
    const char* shown;  // a change or a copy as the summary marks it
  } cases[] = {{"good_plugin.floating.json", "960.00, 540.00, 0.00 -> 972.50, 540.00, 0.00"},
               {"good_plugin.panel.json", "Card*1 (copy of Card)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::string file = TempFile("summary.json");
    RunResult run = Hostsim(PlayArguments(c.scene, "--summary --result \"" + file + "\""));
    ASSERT_EQ(run.status, 0u) << run.err;
    json result = json::parse(Slurp(file));
    DeleteFileA(file.c_str());
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("  ", 0) == 0) rows.push_back(Cells(line.substr(2)));
    ASSERT_GE(rows.size(), result["layers"].size() + 1) << run.out;
    ASSERT_EQ(rows[0],
              (std::vector<std::string>{"layer", "type", "position", "orientation", "rotation", "scale", "keys"}));
    for (size_t i = 0; i < result["layers"].size(); ++i) {
      const json& layer = result["layers"][i];
      const std::vector<std::string>& row = rows[i + 1];
      ASSERT_EQ(row.size(), 7u) << run.out;
      std::string name = layer["name"];
      if (!layer["duplicateOf"].is_null()) name += " (copy of " + layer["duplicateOf"].get<std::string>() + ")";
      EXPECT_EQ(row[0], name);
      EXPECT_EQ(row[1], layer["type"]);
      const char* streams[] = {"position", "orientation", "rotation", "scale"};
      for (int s = 0; s < 4; ++s) {
        std::vector<double> shown = After(row[2 + s]);
        for (int k = 0; k < 3; ++k)
          EXPECT_NEAR(shown[k], layer[streams[s]][k].get<double>(), 0.005) << name << " " << streams[s];
      }
      EXPECT_EQ(row[6] != "-", !layer["keys"]["position"].empty()) << name;
    }
    EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("undo groups: 1\n  \"Goodplug\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("violations: none"), std::string::npos) << run.out;
  }
}

TEST(RunOutputs, PicturesShowTheLayoutAndTheDialog) {
  struct Case {
    const char* scene;
    int width;  // the dialog window as the plug-in makes it; 0 for a container sized by the host
    int height;
  } cases[] = {{"good_plugin.floating.json", 600, 400}, {"good_plugin.panel.json", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::string folder = TempFile("pictures");
    RunResult run = Hostsim(PlayArguments(c.scene, "--pictures \"" + folder + "\""));
    ASSERT_EQ(run.status, 0u) << run.err;
    json result = json::parse(run.out);
    std::unique_ptr<XmlElement> svg;
    ASSERT_NO_THROW(svg = XmlReader::Parse(Slurp(folder + "\\layout.svg")));
    for (const XmlElement* view : svg->All("g", "view"))
      EXPECT_EQ(view->All("g", "layer").size(), result["layers"].size()) << view->Attribute("id");
    int width = 0, height = 0, channels = 0;
    // layout.png is the SVG as rsvg-convert draws it, at its size.
    const std::string layout_png = folder + "\\layout.png";
    stbi_uc* layout = stbi_load(layout_png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(layout, nullptr) << "layout.png does not decode: " << stbi_failure_reason() << "\n" << run.err;
    EXPECT_EQ(width, std::stoi(svg->Attribute("width")));
    EXPECT_EQ(height, std::stoi(svg->Attribute("height")));
    stbi_image_free(layout);
    DeleteFileA(layout_png.c_str());
    const std::string png = folder + "\\dialog.png";
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "dialog.png does not decode: " << stbi_failure_reason();
    if (c.width) {
      EXPECT_EQ(width, c.width);
      EXPECT_EQ(height, c.height);
    }
    size_t differing = 0;
    for (int i = 0; i < width * height; ++i)
      differing += pixels[3 * i] != pixels[0] || pixels[3 * i + 1] != pixels[1] || pixels[3 * i + 2] != pixels[2];
    EXPECT_GT(differing, static_cast<size_t>(width * height / 100)) << "the picture is one colour";
    stbi_image_free(pixels);
    DeleteFileA(png.c_str());
    DeleteFileA((folder + "\\layout.svg").c_str());
    RemoveDirectoryA(folder.c_str());
  }
}

TEST(RunOutputs, AnOutputThatCannotBeWrittenGivesStatus2AndAReason) {
  const std::string file = TempFile("taken.txt");
  std::ofstream(file) << "a file, not a folder";
  const std::string nowhere = TempFile("no_such_folder") + "\\result.json";
  struct Case {
    std::string options;
    const char* reason;
  } cases[] = {
      {"--result \"" + nowhere + "\"", "cannot write"},
      {"--pictures \"" + file + "\"", "cannot make the folder"},
      {"--result a.json --result b.json", "--result is given twice"},
      {"--pictures", "needs a value"},
  };
  for (const Case& c : cases) {
    RunResult run = Hostsim(PlayArguments("good_plugin.floating.json", c.options));
    EXPECT_EQ(run.status, 2u) << c.options;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.options << "\n  gave: " << run.err;
    EXPECT_EQ(run.out, "") << c.options;
  }
  DeleteFileA(file.c_str());
}

TEST(RunOutputs, WarningsAlsoGoToStandardError) {
  RunResult run = Hostsim(PlayArguments("good_plugin.faults.json"));  // item 526 is disabled
  ASSERT_EQ(run.status, 0u) << run.err;
  json result = json::parse(run.out);
  ASSERT_FALSE(result["warnings"].empty());
  for (const json& warning : result["warnings"])
    EXPECT_NE(run.err.find("warning: " + warning.get<std::string>()), std::string::npos) << run.err;
}

}  // namespace
