// The layout picture of real sessions: every layer the tool placed lies inside (or on) the
// volume drawn in every orthographic view, no label box overlaps another, and the picture
// as rsvg-convert draws it shows every layer where the SVG says. Played from the example
// scenes and from random scenes of each tool.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include "beside_test.h"
#include "deliverables.h"
#include "example_test_name.h"
#include "layout_reading.h"
#include "scene.h"
#include "session.h"
#include "session_pictures.h"
#include "svg_to_png.h"

namespace {

using nlohmann::ordered_json;

// Page pixels: the picture writes every coordinate to a hundredth.
constexpr double kRounding = 0.02;

// These must match the names the views carry in the SVG, since ViewNamed looks them up by this
// text. The camera view is tested apart, having no place here.
const char* const kOrthoViews[] = {"Top", "Front", "Right"};

struct Played {
  ordered_json result;
  std::string svg;
};

// The session reports to pictures while it plays, and the SVG is drawn from what was gathered once
// it has ended. A failed play is reported but does not stop the caller, which still gets a Played.
Played Play(const hostsim::Scene& scene, const std::string& deliverable) {
  Played played;
  hostsim::SessionPictures pictures(scene.width, scene.height);
  std::string error;
  const std::string dll = BesideTest(deliverable + ".dll");
  EXPECT_TRUE(hostsim::PlayScene(scene, dll, &played.result, &error, &pictures)) << error;
  played.svg = hostsim::LayoutSvg(pictures.Drawing());
  return played;
}

// The layers the tool arranged, less those a test scene marks as never reached.
std::vector<const ordered_json*> Placed(const ordered_json& result, double unreached_beyond_x) {
  // The pointers lead into result, so the caller has to keep that JSON alive and unchanged while
  // it uses the list.
  std::vector<const ordered_json*> placed;
  for (const ordered_json& layer : result["layers"]) {
    if (layer["type"] == "camera" || layer["type"] == "light") continue;
    // A layer counts when it was selected or is a duplicate; an unselected layer that is no copy
    // was not the tool's to move.
    if (!layer["selected"].get<bool>() && layer["duplicateOf"].is_null()) continue;
    if (layer["position"][0].get<double>() > unreached_beyond_x) continue;
    placed.push_back(&layer);
  }
  return placed;
}

void ExpectPlacedInsideTheVolume(const XmlElement& svg, const std::vector<const ordered_json*>& placed) {
  for (const char* name : kOrthoViews) {
    SCOPED_TRACE(name);
    // The null check comes first, as everything after it reads from this view. SCOPED_TRACE above
    // names the view in each failure.
    const XmlElement* view = ViewNamed(svg, name);
    ASSERT_NE(view, nullptr);
    std::vector<const XmlElement*> volume = view->All("g", "volume");
    ASSERT_EQ(volume.size(), 1u) << "no volume drawn";
    std::vector<const XmlElement*> outline;
    for (const auto& child : volume[0]->children)
      if (child->Attribute("class") == "outline") outline = {child.get()};
    ASSERT_EQ(outline.size(), 1u);
    for (const ordered_json* layer : placed) {
      const std::string layer_name = (*layer)["name"];
      const XmlElement* dot = AnchorIn(*view, layer_name);
      ASSERT_NE(dot, nullptr) << layer_name;
      // The dot's place is read from the drawing and not worked out from the layer's position, so
      // dot and outline are compared in the same page pixels.
      const double x = std::stod(dot->Attribute("cx")), y = std::stod(dot->Attribute("cy"));
      // Coordinates written to a hundredth can be off by 0.005 each, so a layer exactly on the
      // outline may come out slightly beyond it; the tolerance takes that up.
      EXPECT_LE(OutsideOutline(*outline[0], x, y), kRounding)
          << layer_name << " at " << (*layer)["position"].dump() << " lies outside the volume drawn";
    }
  }
}

void ExpectNoLabelOverAnother(const XmlElement& svg) {
  for (const XmlElement* view : svg.All("g", "view")) {
    // Boxes are compared within one view at a time, each pair once, since labels of different
    // views have separate places on the page.
    const std::vector<Box> boxes = LabelBoxesOf(*view);
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << view->Attribute("data-view") << ": label boxes " << i << " and "
                                                  << j << " overlap";
  }
}

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LayoutPicture : public ::testing::TestWithParam<ExampleScene> {};

TEST_P(LayoutPicture, HoldsEveryPlacedLayerInItsVolumeWithLabelsApart) {
  hostsim::Scene scene;
  std::string error;
  ASSERT_TRUE(hostsim::ParseScene(ReadFile(GetParam().path), &scene, &error)) << error;
  const Played played = Play(scene, GetParam().deliverable);
  // Owns the whole element tree; the views and dots found in it are plain pointers that end with
  // it.
  std::unique_ptr<XmlElement> svg = XmlReader::Parse(played.svg);
  // No position exceeds INFINITY, so nothing is dropped as unreached: in an example scene every
  // arranged layer has to lie in the volume.
  const std::vector<const ordered_json*> placed = Placed(played.result, INFINITY);
  EXPECT_FALSE(placed.empty());
  ExpectPlacedInsideTheVolume(*svg, placed);
  ExpectNoLabelOverAnother(*svg);
}

struct Rendered {
  int width = 0;
  int height = 0;
  std::vector<stbi_uc> rgb;
  // Gives the three bytes of the pixel that holds the point, or null off the page. Rounding with
  // floor sends -0.5 to -1, which is refused, where a plain cast would make it 0. In a page 100
  // wide, pixel (5, 2) starts at byte 3 * (2 * 100 + 5) = 615.
  const stbi_uc* At(double x, double y) const {
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    if (px < 0 || py < 0 || px >= width || py >= height) return nullptr;
    return &rgb[3 * (py * width + px)];
  }
};

Rendered Render(const std::string& svg) {
  Rendered rendered;
  std::string png, error;
  EXPECT_TRUE(hostsim::SvgToPng(svg, &png, &error)) << error;
  int channels = 0;
  // The last argument asks for three channels whatever the PNG holds, which the index in At relies
  // on; channels receives the file's own count and is not used.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                          &rendered.width, &rendered.height, &channels, 3);
  EXPECT_NE(pixels, nullptr) << stbi_failure_reason();
  // On a failed decode rgb stays empty, which the test checks before it reads a pixel.
  if (pixels) rendered.rgb.assign(pixels, pixels + 3 * rendered.width * rendered.height);
  stbi_image_free(pixels);
  return rendered;
}

bool SameColour(const stbi_uc* pixel, const std::string& hex) {
  unsigned r = 0, g = 0, b = 0;
  // A null pixel, from a point off the page, and a colour not written as "#rrggbb" both count as
  // no match.
  if (!pixel || std::sscanf(hex.c_str(), "#%02x%02x%02x", &r, &g, &b) != 3) return false;
  // Each channel may differ by 24, for smoothed edges: "#ff0000" still matches 231, 24, 24. The
  // casts to int keep the subtraction signed; with unsigned values a small negative difference
  // would turn into a huge one.
  return std::abs(pixel[0] - static_cast<int>(r)) <= 24 && std::abs(pixel[1] - static_cast<int>(g)) <= 24 &&
         std::abs(pixel[2] - static_cast<int>(b)) <= 24;
}

// Where the result puts a layer, the rendered view shows its dot: some pixel within 2 px
// of the point has the dot's colour, or that of a dot drawn over it (its disc and white
// rim reach 2.9 px), as where layers crowd.
void ExpectDotAt(const Rendered& page, const XmlElement& view, double x, double y, const std::string& name) {
  std::vector<std::string> colours;
  for (const XmlElement* dot : view.All("circle", "anchor")) {
    const bool own = dot->Attribute("data-layer") == name;
    // The layer's own dot gives its colour wherever it is drawn, so a dot in the wrong place still
    // fails below: its colour is then not found near the point asked for. Other dots count only
    // when near enough to cover that point.
    if (own || std::hypot(std::stod(dot->Attribute("cx")) - x, std::stod(dot->Attribute("cy")) - y) < 2.9) {
      colours.push_back(dot->Attribute("fill"));
      // White is accepted only for the rim of a neighbouring dot. Allowed for the layer's own dot,
      // it would let the empty white page pass.
      if (!own) colours.push_back("#ffffff");
    }
  }
  bool shown = false;
  // Tries the 25 points of a 5 by 5 square around the expected place; one match with any accepted
  // colour is enough.
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      for (const std::string& colour : colours) shown = shown || SameColour(page.At(x + dx, y + dy), colour);
  EXPECT_TRUE(shown) << view.Attribute("data-view") << ": no dot of " << name << " drawn at (" << x << ", " << y << ")";
}

TEST_P(LayoutPicture, RenderedByRsvgConvertShowsEveryLayerAtItsPosition) {
  hostsim::Scene scene;
  std::string error;
  ASSERT_TRUE(hostsim::ParseScene(ReadFile(GetParam().path), &scene, &error)) << error;
  const Played played = Play(scene, GetParam().deliverable);
  std::unique_ptr<XmlElement> svg = XmlReader::Parse(played.svg);
  const Rendered page = Render(played.svg);
  // The page must have the SVG's own size, one pixel to a unit, because SVG coordinates are used
  // below as pixel positions without scaling.
  ASSERT_EQ(page.width, std::stoi(svg->Attribute("width")));
  ASSERT_EQ(page.height, std::stoi(svg->Attribute("height")));
  ASSERT_FALSE(page.rgb.empty());
  // A known spot is tested first: if the background came out in another colour, the dot checks
  // would mean little.
  EXPECT_TRUE(SameColour(page.At(1, 1), "#ffffff")) << "the page is white";
  for (const char* name : kOrthoViews) {
    const XmlElement& view = *ViewNamed(*svg, name);
    const ViewPlacement place = PlacementOf(view);
    // Goes through all layers of the result, cameras, lights and unselected ones too, unlike
    // Placed: each has to have its dot in the orthographic views.
    for (const ordered_json& layer : played.result["layers"]) {
      // The expected point comes from the position in the result, not from the dot's cx and cy, so
      // this also checks that the picture put the dot in the right place.
      const auto [x, y] = place.OnPage(layer["position"][0], layer["position"][1], layer["position"][2]);
      ExpectDotAt(page, view, x, y, layer["name"]);
    }
  }
  // The camera view: each layer it shows, where inside the frame.
  const XmlElement& camera = *ViewNamed(*svg, "Camera");
  const XmlElement& cell = *camera.All("rect", "frame")[0];
  const double left = std::stod(cell.Attribute("x")), top = std::stod(cell.Attribute("y"));
  const double right = left + std::stod(cell.Attribute("width")), bottom = top + std::stod(cell.Attribute("height"));
  size_t seen = 0;
  for (const XmlElement* dot : camera.All("circle", "anchor")) {
    const double x = std::stod(dot->Attribute("cx")), y = std::stod(dot->Attribute("cy"));
    // A dot reaches about 3 pixels from its centre, so one closer to the frame is cut off or gone.
    // In a frame from x 100 to 400, dots from 103 to 397 are looked for.
    if (x < left + 3 || x > right - 3 || y < top + 3 || y > bottom - 3) continue;  // clipped by the frame
    ExpectDotAt(page, camera, x, y, dot->Attribute("data-layer"));
    ++seen;
  }
  // Without this count a camera view whose dots were all skipped, or that had none, would pass
  // unchecked.
  EXPECT_GT(seen, 0u) << "the camera sees no layer";
}

INSTANTIATE_TEST_SUITE_P(Scenes, LayoutPicture, ::testing::ValuesIn(kExampleScenes), ExampleTestName);

// ---------------------------------------------------------------------------------------
// Random scenes.

// Layers start far to the right of any volume, so that one the layout never reached is
// known by where it still is.
constexpr double kUnreachedX = 77777.25;

// Builds scenes from one generator, whose numbers are used in the order of the calls. The same
// seed gives the same scene, but a draw that is added, removed or moved changes all that follows
// it, and with it the scenes of every seed.
class RandomScene {
 public:
  explicit RandomScene(uint32_t seed) : random_(seed) {}

  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // Uses up one number of the generator whatever the answer, though the draws made inside a branch
  // depend on it.
  bool Chance(double p) { return Uniform(0, 1) < p; }

  // The common start of every random scene: an unselected camera, then 1 to 12 selected layers
  // listed in selectionOrder as they are made. The dialog steps are left to the caller, so its
  // list is still empty on return.
  hostsim::Scene Layers() {
    hostsim::Scene scene;
    scene.width = Chance(0.5) ? 1920 : 1280;
    scene.height = scene.width == 1920 ? 1080 : 720;
    const int count = Int(1, 12);
    hostsim::LayerSpec camera;
    camera.name = "Camera";
    camera.type = hostsim::LayerType::kCamera;
    camera.selected = false;
    camera.position = {Uniform(0, 1920), Uniform(0, 1080), Uniform(-3000, -500), 0};
    camera.anchor = {960, 540, 0, 0};
    scene.layers.push_back(camera);
    for (int i = 0; i < count; ++i) {
      hostsim::LayerSpec layer;
      layer.name = "Layer " + std::to_string(i + 1);
      layer.type = Chance(0.15) ? hostsim::LayerType::kText : hostsim::LayerType::kAV;
      // Only AV layers are given a source size; text layers keep the LayerSpec's defaults.
      if (layer.type == hostsim::LayerType::kAV) {
        layer.sourceWidth = Int(20, 600);
        layer.sourceHeight = Int(20, 600);
      }
      layer.anchor = {Uniform(0, 300), Uniform(0, 300), 0, 0};
      // The same far point for each layer. After the play, an x still this large tells that the
      // layout did not reach the layer.
      layer.position = {kUnreachedX, -55555.5, 33333.25, 0};
      const double s = Uniform(30, 200);
      // Half the layers scale evenly, the others get a height of their own, so that both cases are
      // played.
      layer.scale = {s, Chance(0.5) ? s : Uniform(30, 200), 100, 0};
      layer.orientation = {Uniform(0, 360), Uniform(0, 360), Uniform(0, 360), 0};
      scene.layers.push_back(layer);
      scene.selectionOrder.push_back(layer.name);
    }
    scene.apply = Int(1, 2);
    return scene;
  }

  // Appends one step, so the dialog is worked in the order of the Set calls. The value is stored
  // both as a number and as text with up to nine significant digits; the text is also what
  // Described prints.
  void Set(hostsim::Scene* scene, int32_t id, double value) {
    hostsim::DialogStep step;
    step.id = id;
    step.isNumber = true;
    step.number = value;
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    step.text = text;
    scene->dialog.push_back(step);
  }
  void Check(hostsim::Scene* scene, int32_t id) { Set(scene, id, 1); }
  // Has to be the first to add steps: the tools' scenes read the values back by place, dialog[0]
  // for id 210 and dialog[1] for id 211.
  void Box(hostsim::Scene* scene) {
    for (int32_t id : {210, 211, 212}) Set(scene, id, Uniform(100, 3000));
  }
  void Common(hostsim::Scene* scene) {
    // The bool becomes 1 or 0, so the step is always there and may also clear the box, unlike
    // Check, which only ever sets it.
    Set(scene, 522, Chance(0.7));
    if (Chance(0.3)) Check(scene, 520);
    if (Chance(0.3)) {
      Check(scene, 528);
      Set(scene, 529, Int(1, 4));
    }
  }

  // layout: which of the six Rondaxis layouts, so that every one is played.
  hostsim::Scene Rondaxis(int layout) {
    hostsim::Scene scene = Layers();
    Box(&scene);
    // The value Box just gave id 211. It is at least 100, so y / 2 is at least 50 and the ranges
    // from 20 to y / 2 below are never the wrong way round.
    const double y = scene.dialog[1].number;
    for (int32_t id : {220, 221, 222}) Set(&scene, id, Uniform(-500, 500));
    Set(&scene, 232, Uniform(20, y / 2));
    Set(&scene, 233, Uniform(20, y / 2));
    Set(&scene, 236, Uniform(0, 20));
    Set(&scene, 234, Uniform(10, 90));
    Set(&scene, 235, Uniform(10, 90));
    Set(&scene, 237, Uniform(0, 10));
    if (Chance(0.4)) Check(&scene, 224);
    if (Chance(0.3)) Check(&scene, 272);
    // Picks one of the four ids with equal chance; Int includes both of its ends.
    Check(&scene, std::vector<int32_t>{243, 248, 244, 247}[Int(0, 3)]);
    // The layout comes from the caller and not from the generator, so twelve scenes numbered 0 to
    // 11 play each case exactly twice.
    switch (layout % 6) {
      case 0: break;  // the whole cylinder
      case 1:
        Check(&scene, 252);
        // The four sides are drawn independently, so any combination can come up, none and all
        // four among them.
        for (int32_t side : {255, 258, 256, 257}) Set(&scene, side, Chance(0.5));
        break;
      case 2: Check(&scene, 253); break;
      case 3: Check(&scene, 253); Check(&scene, 261); break;
      case 4: Check(&scene, 283); Set(&scene, 282, Int(3, 12)); break;
      case 5: Check(&scene, 223); break;
    }
    if (Chance(0.3)) {
      Check(&scene, 264);
      Set(&scene, 265, Uniform(50, 400));
    }
    Common(&scene);
    return scene;
  }

  // The steps Apexfold and Hoopspread share. It calls Box before anything else, which keeps the
  // box sizes at the head of the dialog for Hoopspread to read.
  void VolumeTool(hostsim::Scene* scene, bool randomly) {
    Box(scene);
    for (int32_t id : {515, 516, 517}) Set(scene, id, Uniform(-500, 500));
    if (randomly) Check(scene, 216);
    if (Chance(0.4)) Check(scene, 527);
    if (Chance(0.3)) {
      Check(scene, 263);
      Set(scene, 264, Uniform(50, 400));
    }
    Common(scene);
  }

  hostsim::Scene Apexfold(bool randomly) {
    hostsim::Scene scene = Layers();
    VolumeTool(&scene, randomly);
    // Each row is three ids in sequence: 220 stands for 220, 221 and 222, the last with the
    // narrower range of -20 to 20.
    for (int32_t row : {220, 226, 232}) {
      Set(&scene, row, Uniform(-300, 300));
      Set(&scene, row + 1, Uniform(-300, 300));
      Set(&scene, row + 2, Uniform(-20, 20));
    }
    Check(&scene, std::vector<int32_t>{504, 503, 505, 500, 501, 502}[Int(0, 5)]);
    return scene;
  }

  // The first layer's distance has no lower bound (the tool leaves it outside the cylinder
  // below -X/2), so the distances start at -X/2.
  hostsim::Scene Hoopspread(bool randomly) {
    hostsim::Scene scene = Layers();
    VolumeTool(&scene, randomly);
    // The value of id 210, set by Box through VolumeTool; read before that call, the dialog would
    // be empty.
    const double x = scene.dialog[0].number;
    Set(&scene, 220, Uniform(-90, 90));
    Set(&scene, 221, Uniform(-90, 90));
    Set(&scene, 222, Uniform(-10, 10));
    Set(&scene, 226, Uniform(-200, 200));
    Set(&scene, 227, Uniform(-200, 200));
    Set(&scene, 228, Uniform(-10, 10));
    // Follows the box drawn for this scene: with x at 1000, the distance lies between -500 and
    // 1000.
    Set(&scene, 232, Uniform(-x / 2, x));
    Set(&scene, 233, Uniform(-x / 2, x));
    Set(&scene, 234, Uniform(-20, 20));
    Check(&scene, Int(500, 509));
    return scene;
  }

 private:
  std::mt19937 random_;
};

std::string Described(const hostsim::Scene& scene) {
  // The camera that Layers puts first is not counted.
  std::string text = std::to_string(scene.layers.size() - 1) + " layers, apply " + std::to_string(scene.apply) +
                     ", dialog";
  for (const hostsim::DialogStep& step : scene.dialog) text += " [" + std::to_string(step.id) + ", " + step.text + "]";
  return text;
}

TEST(LayoutPictureOfRandomScenes, HoldsEveryPlacedLayerInsideTheVolumeOfEachTool) {
  constexpr uint32_t kSeed = 20270102;
  constexpr int kScenesPerTool = 12;
  for (const char* tool : {"Rondaxis", "Apexfold", "Hoopspread"}) {
    for (int i = 0; i < kScenesPerTool; ++i) {
      // The tool's first letter sets its seeds apart: Apexfold adds 0, Hoopspread 7000 and
      // Rondaxis 17000, and i stays below 1000, so no two scenes share a seed. Each scene has its
      // own generator and can be replayed without those before it.
      RandomScene random(kSeed + 1000 * (tool[0] - 'A') + i);
      // Rondaxis takes i as its layout; the other two take i % 2 as a flag, so that odd scenes
      // also check id 216 and even ones do not.
      const hostsim::Scene scene = std::string(tool) == "Rondaxis"   ? random.Rondaxis(i)
                                   : std::string(tool) == "Apexfold" ? random.Apexfold(i % 2)
                                                                     : random.Hoopspread(i % 2);
      // Printed with any failure below: the seed and the dialog steps are enough to play that
      // scene again by itself.
      SCOPED_TRACE(std::string(tool) + " scene " + std::to_string(i) + " (seed " +
                   std::to_string(kSeed + 1000 * (tool[0] - 'A') + i) + "): " + Described(scene));
      const Played played = Play(scene, tool);
      std::unique_ptr<XmlElement> svg = XmlReader::Parse(played.svg);
      // The cut lies at 38888.625, well below the starting x and far above the box sizes of at
      // most 3000, so a layer past it is one still at its start.
      const std::vector<const ordered_json*> placed = Placed(played.result, kUnreachedX / 2);
      if (placed.empty()) continue;  // nothing placed: nothing to hold
      ExpectPlacedInsideTheVolume(*svg, placed);
      ExpectNoLabelOverAnother(*svg);
    }
  }
}

}  // namespace
