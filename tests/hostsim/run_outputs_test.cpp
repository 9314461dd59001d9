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

// Starts hostsim through Hostsim and checks its exit status, its two output streams and the files
// it leaves. PlayArguments builds a command line from a plug-in beside the test and a scene under
// HOSTSIM_SCENES; a test adds its options to that. The expected values mostly come from the run
// itself: the result document is parsed and the summary, the pictures or the warnings are held
// against it. Files made in the temporary folder are read first, then deleted by the test that
// asked for them.
std::string Scene(const char* name) { return std::string(HOSTSIM_SCENES) + "/" + name; }

// Both paths are quoted here, so a folder with a space in its name stays one argument. The options
// are appended as they stand, so a caller quotes the paths in them itself.
std::string PlayArguments(const char* scene, const std::string& options = "") {
  return "run --plugin \"" + BesideTest("good_plugin.dll") + "\" \"" + Scene(scene) + "\" " + options;
}

// The parameter is a copy, so the erase leaves the caller's document alone.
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
    // With --result the document goes to the file alone, so standard output has to stay empty.
    EXPECT_EQ(to_file.out, "");
    std::string written = Slurp(file);
    // The text is already in memory, so the file can go before the comparison and a mismatch
    // leaves nothing behind.
    DeleteFileA(file.c_str());
    // Parsed documents are compared, not text, so spacing and the order of keys do not count.
    EXPECT_EQ(WithoutClock(json::parse(written)), WithoutClock(json::parse(plain.out)));
  }
}

// The value after the change, "x, y, z" from "a, b, c -> x, y, z" or from "x, y, z".
std::vector<double> After(const std::string& values) {
  // For "0, 0, 0 -> 5, 6, 7" the part after the arrow is " 5, 6, 7"; sscanf skips the leading
  // space. Without an arrow the value did not change and the whole text is read.
  size_t arrow = values.find("->");
  std::string after = arrow == std::string::npos ? values : values.substr(arrow + 2);
  double x = 0, y = 0, z = 0;
  // An ASSERT needs a function that returns void, so this is an EXPECT: on unreadable text the
  // test is marked failed and goes on with zeros for the numbers not read.
  EXPECT_EQ(std::sscanf(after.c_str(), "%lf, %lf, %lf", &x, &y, &z), 3) << values;
  return {x, y, z};
}

// Wraps an angle into the range from 0 up to 360. For -90 the floor is -1, which gives -90 + 360 =
// 270; 450 gives 90 and 360 gives 0.
double HostAngle(double degrees) { return degrees - 360 * std::floor(degrees / 360); }

// Each layer of the result is in the summary, in order, with its four values as the result
// has them (angles as the host shows them) to a hundredth.
TEST(RunOutputs, SummaryShowsTheResultsValuesToAHundredth) {
  struct Case {
    const char* scene;
    const char* shown;  // a change or a copy as the summary marks it
  } cases[] = {
      {"good_plugin.floating.json", "    Position (px)             960.00, 540.00, 0.00 -> 972.50, 540.00, 0.00\n"},
      {"good_plugin.panel.json", "  Card*1 (av, copy of Card)\n"}};
  // In the order the summary prints them: the loop below takes one line after the heading for each
  // entry, so a changed order here fails.
  const struct {
    const char* label;
    const char* key;
  } properties[] = {{"Position (px)", "position"},
                    {"Orientation (degrees)", "orientation"},
                    {"X/Y/Z Rotation (degrees)", "rotation"},
                    {"Scale (%)", "scale"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::string file = TempFile("summary.json");
    // One run gives both the summary and the result file, so the two describe the same session.
    RunResult run = Hostsim(PlayArguments(c.scene, "--summary --result \"" + file + "\""));
    ASSERT_EQ(run.status, 0u) << run.err;
    json result = json::parse(Slurp(file));
    DeleteFileA(file.c_str());
    std::vector<std::string> lines;
    std::istringstream text(run.out);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    ASSERT_EQ(lines.at(0), "layers: " + std::to_string(result["layers"].size()));
    // Starts after the line with the count and only moves forward, so a layer listed out of the
    // result's order is not found.
    size_t at = 1;
    for (const json& layer : result["layers"]) {
      // The heading is matched only up to the type, without a closing bracket, because a copy's
      // heading goes on: "  Card*1 (av, copy of Card)".
      std::string name = layer["name"];
      while (at < lines.size() && lines[at].rfind("  " + name + " (" + layer["type"].get<std::string>(), 0) != 0) ++at;
      // Covers two failures: the search ran off the end, or fewer than four lines follow the
      // heading.
      ASSERT_LT(at + 4, lines.size()) << name << " is missing:\n" << run.out;
      for (const auto& p : properties) {
        const std::string& line = lines[++at];
        ASSERT_EQ(line.rfind(std::string("    ") + p.label + "  ", 0), 0u) << line;
        // Cuts off the indent of 4 and the label; the padding that remains is skipped by sscanf.
        std::vector<double> shown = After(line.substr(4 + std::strlen(p.label)));
        for (int k = 0; k < 3; ++k) {
          double value = layer[p.key][k].get<double>();
          // Only the orientation is wrapped in the summary while the result keeps the raw angle;
          // the rotation is compared as it is.
          if (std::string(p.key) == "orientation") value = HostAngle(value);
          // Rounding to two digits moves a value by at most half a hundredth.
          EXPECT_NEAR(shown[k], value, 0.005) << name << " " << p.key;
        }
      }
      // After the loop `at` rests on the scale line, so the position keys, if there are some, come
      // right below it.
      const size_t keys = layer["keys"]["position"].size();
      if (keys > 0) {
        EXPECT_EQ(lines.at(at + 1), "    Position keys: " + std::to_string(keys)) << name;
      }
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
    // The pointer is declared outside because the macro runs its statement in a scope of its own.
    ASSERT_NO_THROW(svg = XmlReader::Parse(Slurp(folder + "\\layout.svg")));
    for (const XmlElement* view : svg->All("g", "view"))
      EXPECT_EQ(view->All("g", "layer").size(), result["layers"].size()) << view->Attribute("id");
    int width = 0, height = 0, channels = 0;
    // layout.png is the SVG as rsvg-convert draws it, at its size.
    const std::string layout_png = folder + "\\layout.png";
    // The last argument asks for three bytes a pixel, whatever the file holds.
    stbi_uc* layout = stbi_load(layout_png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(layout, nullptr) << "layout.png does not decode: " << stbi_failure_reason() << "\n" << run.err;
    EXPECT_EQ(width, std::stoi(svg->Attribute("width")));
    EXPECT_EQ(height, std::stoi(svg->Attribute("height")));
    stbi_image_free(layout);
    DeleteFileA(layout_png.c_str());
    const std::string png = folder + "\\dialog.png";
    // Width and height are overwritten here and mean the dialog's picture from now on.
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "dialog.png does not decode: " << stbi_failure_reason();
    if (c.width) {
      EXPECT_EQ(width, c.width);
      EXPECT_EQ(height, c.height);
    }
    // Counts the pixels that differ from the first one. At 600 by 400 more than 2400 of the 240000
    // must differ, so an empty window does not pass.
    size_t differing = 0;
    for (int i = 0; i < width * height; ++i)
      differing += pixels[3 * i] != pixels[0] || pixels[3 * i + 1] != pixels[1] || pixels[3 * i + 2] != pixels[2];
    EXPECT_GT(differing, static_cast<size_t>(width * height / 100)) << "the picture is one colour";
    stbi_image_free(pixels);
    DeleteFileA(png.c_str());
    DeleteFileA((folder + "\\layout.svg").c_str());
    // RemoveDirectoryA takes only an empty folder, so the three pictures are deleted before it.
    RemoveDirectoryA(folder.c_str());
  }
}

// The lines hostsim printed on standard error that are not warnings.
std::vector<std::string> ErrorLines(const std::string& err) {
  // Warnings may come with a run that fails for another reason; without them a caller can ask for
  // exactly one line.
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("hostsim run: warning: ", 0) != 0) lines.push_back(line);
  return lines;
}

// Each output is written whole or not at all, the others are written all the same, and the
// one that failed is named with the path as given and the system's reason.
TEST(RunOutputs, AnOutputThatCannotBeWrittenGivesStatus2AndAReason) {
  const std::string file = TempFile("taken.txt");
  // The temporary stream closes at the end of the statement, so the file exists before hostsim
  // starts.
  std::ofstream(file) << "a file, not a folder";
  // The folder is never made, so the file in it cannot be created.
  const std::string nowhere = TempFile("no_such_folder") + "\\result.json";
  struct Case {
    std::string options;
    std::string reason;
    bool resultShown;  // the result still reaches standard output
  } cases[] = {
      {"--result \"" + nowhere + "\"", "cannot write the result to " + nowhere + ": ", false},
      {"--result Z:\\dev\\full", "cannot write the result to Z:\\dev\\full: ", false},
      {"--pictures \"" + file + "\"", "cannot make the folder " + file + " for the pictures: ", true},
      {"--result a.json --result b.json", "--result is given twice", false},
      {"--pictures", "needs a value", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    RunResult run = Hostsim(PlayArguments("good_plugin.floating.json", c.options));
    EXPECT_EQ(run.status, 2u);
    std::vector<std::string> lines = ErrorLines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << "gave: " << lines[0];
    // The message must go on after the expected text: a line that ends at "cannot write the result
    // to X: " gives no reason and fails.
    EXPECT_GT(lines[0].size(), lines[0].find(c.reason) + c.reason.size()) << "no reason given: " << lines[0];
    if (c.resultShown) EXPECT_NO_THROW(json::parse(run.out));
    else EXPECT_EQ(run.out, "");
  }
  DeleteFileA(file.c_str());
}

TEST(RunOutputs, StandardOutputThatCannotBeWrittenGivesStatus2) {
  struct Case {
    const char* options;
    const char* reason;
  } cases[] = {{"", "hostsim run: cannot write the result to standard output: "},
               {"--summary", "hostsim run: cannot write the summary to standard output: "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    // The second argument is where standard output goes. Under Wine, Z: is by default the root of
    // the file system, and /dev/full refuses writes for want of space.
    RunResult run = Hostsim(PlayArguments("good_plugin.floating.json", c.options), "Z:\\dev\\full");
    EXPECT_EQ(run.status, 2u);
    std::vector<std::string> lines = ErrorLines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_EQ(lines[0].rfind(c.reason, 0), 0u) << lines[0];
  }
}

TEST(RunOutputs, WarningsAlsoGoToStandardError) {
  RunResult run = Hostsim(PlayArguments("good_plugin.faults.json"));  // item 526 is disabled
  ASSERT_EQ(run.status, 0u) << run.err;
  json result = json::parse(run.out);
  // With an empty list the loop below would check nothing and pass.
  ASSERT_FALSE(result["warnings"].empty());
  for (const json& warning : result["warnings"])
    EXPECT_NE(run.err.find("warning: " + warning.get<std::string>()), std::string::npos) << run.err;
}

}  // namespace
