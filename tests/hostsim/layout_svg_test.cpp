// The layout picture: a well-formed SVG whose orthographic views line up at one scale as a
// 3D package's do, whose camera view sees what the composition's camera sees, and whose
// labels never overprint.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "layout_reading.h"
#include "layout_svg.h"

namespace {

using hostsim::LayerPose;
using hostsim::LayerType;

// Builds one layer with its anchor at the centre of its size, so Position is where the centre
// lands: 640 x 480 gives the anchor (320, 240). With the default size the anchor is (0, 0), which
// is also what a camera gets until a test sets it.
LayerPose Pose(const std::string& name, LayerType type, hostsim::Vec4 position, hostsim::Vec4 orientation = {},
               double width = 0, double height = 0) {
  LayerPose pose;
  pose.name = name;
  pose.type = type;
  // Width alone decides this, so a layer made without a size, such as "Title", counts as having no
  // source. Text, shape, light and camera layers here are made that way.
  pose.hasSource = width > 0;
  pose.width = width;
  pose.height = height;
  pose.anchor = {width / 2, height / 2, 0, 0};
  pose.position = position;
  pose.orientation = orientation;
  return pose;
}

// The drawing several tests share: a turned layer, one whose name needs escaping, a text layer
// without a size, and one whose NaN x means it cannot be placed. Tests look layers up by name and
// count them, so a change here reaches their expectations.
hostsim::LayoutDrawing Drawing() {
  hostsim::LayoutDrawing drawing;
  drawing.width = 1280;
  drawing.height = 720;
  drawing.after = {
      Pose("Turned", LayerType::kAV, {500, 300, 200, 0}, {0, 90, 0, 0}, 100, 50),
      Pose("Card & <Co>", LayerType::kAV, {-400, 900, -700, 0}, {30, 40, 50, 0}, 640, 480),
      Pose("Title", LayerType::kText, {640, 100, 0, 0}),
      Pose("Lost", LayerType::kAV, {NAN, 0, 0, 0}, {}, 10, 10),
  };
  // The order of these steps matters. The copy takes the names and sizes, the loop then moves
  // every layer to the origin, which also wipes the NaN of "Lost", and the last step puts that NaN
  // back. It relies on "Lost" being the last layer in the list.
  drawing.before = drawing.after;
  for (LayerPose& pose : drawing.before) pose.position = {0, 0, 0, 0};
  drawing.before.back().position[0] = NAN;
  return drawing;
}

// Draws and parses in one step, so a picture that is not well formed throws here. The returned
// pointer owns the tree; keep it alive while using elements found in it.
std::unique_ptr<XmlElement> Svg(const hostsim::LayoutDrawing& drawing) {
  return XmlReader::Parse(hostsim::LayoutSvg(drawing));
}

// The Camera view is left out because it is in perspective: no single scale and origin, as
// ViewPlacement holds, could place points at different depths.
const char* const kOrthoViews[] = {"Top", "Front", "Right"};

TEST(LayoutSvg, EachOrthographicViewHoldsEveryLayerWithItsAnchorAtItsPosition) {
  const hostsim::LayoutDrawing drawing = Drawing();
  std::unique_ptr<XmlElement> svg;
  // The pointer is declared outside the macro so that the tree outlives the statement and the rest
  // of the test can read it.
  ASSERT_NO_THROW(svg = Svg(drawing));
  EXPECT_EQ(svg->name, "svg");
  // The three orthographic views and the Camera view.
  ASSERT_EQ(svg->All("g", "view").size(), 4u);
  for (const char* name : kOrthoViews) {
    SCOPED_TRACE(name);
    const XmlElement* view = ViewNamed(*svg, name);
    ASSERT_NE(view, nullptr);
    const ViewPlacement place = PlacementOf(*view);
    // The count includes "Lost": a layer that cannot be placed still has its group, only with
    // nothing in it.
    ASSERT_EQ(view->All("g", "layer").size(), drawing.after.size());
    for (const LayerPose& pose : drawing.after) {
      const XmlElement* layer = LayerIn(*view, pose.name);
      ASSERT_NE(layer, nullptr) << pose.name;
      const XmlElement* anchor = AnchorIn(*view, pose.name);
      // Checking x is enough for this drawing, as "Lost" has its NaN there and the other positions
      // are finite. Going on to OnPage with a NaN would make both comparisons below fail.
      if (!std::isfinite(pose.position[0])) {
        EXPECT_TRUE(layer->children.empty()) << "a layer that cannot be placed is drawn empty";
        EXPECT_EQ(anchor, nullptr);
        continue;
      }
      ASSERT_NE(anchor, nullptr) << pose.name;
      const auto [x, y] = place.OnPage(pose.position[0], pose.position[1], pose.position[2]);
      // A tolerance of 0.006 admits a coordinate rounded to two decimals, which is off by at most
      // 0.005.
      EXPECT_NEAR(std::stod(anchor->Attribute("cx")), x, 0.006) << pose.name;
      EXPECT_NEAR(std::stod(anchor->Attribute("cy")), y, 0.006) << pose.name;
    }
  }
}

TEST(LayoutSvg, TopAboveFrontSharesXAndRightBesideFrontSharesYAtOneScale) {
  std::unique_ptr<XmlElement> svg = Svg(Drawing());
  const ViewPlacement top = PlacementOf(*ViewNamed(*svg, "Top"));
  const ViewPlacement front = PlacementOf(*ViewNamed(*svg, "Front"));
  const ViewPlacement right = PlacementOf(*ViewNamed(*svg, "Right"));
  EXPECT_EQ(top.scale, front.scale);
  EXPECT_EQ(right.scale, front.scale);
  // A point's x is one page column in Top and Front; its y one page row in Front and Right.
  for (double x : {-400.0, 0.0, 640.0}) EXPECT_NEAR(top.OnPage(x, 0, 0).first, front.OnPage(x, 0, 0).first, 1e-9);
  for (double y : {-100.0, 360.0, 900.0})
    EXPECT_NEAR(right.OnPage(0, y, 0).second, front.OnPage(0, y, 0).second, 1e-9);
  // These are the nearest edges of the two views. Up the page is +z in Top, so the smallest z in
  // the drawing, -700, is its lowest point, while in Front a small y such as -100 is near the top.
  EXPECT_LT(top.OnPage(0, 0, -700).second, front.OnPage(0, -100, 0).second) << "Top lies above Front";
  EXPECT_GT(right.OnPage(0, 0, -700).first, front.OnPage(1280, 0, 0).first) << "Right lies beside Front";
}

TEST(LayoutSvg, TopIsSeenFromAboveAndRightFromPlusX) {
  hostsim::LayoutDrawing drawing;
  drawing.after = {Pose("Back", LayerType::kAV, {960, 540, 800, 0}, {}, 100, 100),
                   Pose("Front", LayerType::kAV, {960, 540, -200, 0}, {}, 100, 100),
                   Pose("Camera", LayerType::kCamera, {960, 540, -1500, 0})};
  // For a camera the anchor is its point of interest. This one lies straight ahead at the camera's
  // own x and y, so the camera looks along +z at the layers.
  drawing.after[2].anchor = {960, 540, 0, 0};
  std::unique_ptr<XmlElement> svg = Svg(drawing);
  // Gives a layer's dot in page pixels. Page y grows downwards, so a smaller second value means
  // higher on the page.
  auto anchor = [&](const char* view, const char* layer) {
    const XmlElement* a = AnchorIn(*ViewNamed(*svg, view), layer);
    return std::make_pair(std::stod(a->Attribute("cx")), std::stod(a->Attribute("cy")));
  };
  // From above, +z runs up the page: the far layer is higher and the camera before the
  // composition lowest.
  EXPECT_LT(anchor("Top", "Back").second, anchor("Top", "Front").second);
  EXPECT_GT(anchor("Top", "Camera").second, anchor("Top", "Front").second);
  // From +x, z runs to the right.
  EXPECT_GT(anchor("Right", "Back").first, anchor("Right", "Front").first);
  EXPECT_LT(anchor("Right", "Camera").first, anchor("Right", "Front").first);
}

// The tick's end less its start, in page pixels.
std::pair<double, double> Tick(const XmlElement& view, const char* layer) {
  const XmlElement* path = LayerIn(view, layer)->All("path", "facing")[0];
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // EXPECT is used because an ASSERT returns without a value and cannot stand in a function that
  // returns one. The path must be a single line segment: "M10 20L10 5" gives (0, -15), a tick
  // pointing up the page.
  EXPECT_EQ(std::sscanf(path->Attribute("d").c_str(), "M%lf %lfL%lf %lf", &x0, &y0, &x1, &y1), 4);
  return {x1 - x0, y1 - y0};
}

TEST(LayoutSvg, EachLayerHasATickAlongItsTurnedLocalZ) {
  hostsim::LayoutDrawing drawing;
  drawing.after = {Pose("Plain", LayerType::kAV, {0, 0, 0, 0}, {}, 100, 100),
                   Pose("Turned", LayerType::kAV, {300, 0, 0, 0}, {0, 90, 0, 0}, 100, 100),
                   Pose("Tipped", LayerType::kAV, {600, 0, 0, 0}, {-90, 0, 0, 0}, 100, 100)};
  std::unique_ptr<XmlElement> svg = Svg(drawing);
  const XmlElement& top = *ViewNamed(*svg, "Top");
  const XmlElement& front = *ViewNamed(*svg, "Front");
  const XmlElement& right = *ViewNamed(*svg, "Right");
  struct Case {
    const XmlElement* view;
    const char* layer;
    // Signs only, since the tick's length is not under test. For dy, -1 is up the page; 0 and 0
    // together mean the tick is seen end on, though its path must still be there for Tick to read.
    int dx;  // the sign of the tick on the page
    int dy;
  } cases[] = {
      {&top, "Plain", 0, -1},     {&right, "Plain", 1, 0},   {&front, "Plain", 0, 0},  // +z
      {&top, "Turned", 1, 0},     {&front, "Turned", 1, 0},  {&right, "Turned", 0, 0},  // +x
      {&front, "Tipped", 0, 1},   {&right, "Tipped", 0, 1},  {&top, "Tipped", 0, 0},  // +y (X -90)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view->Attribute("data-view")) + " " + c.layer);
    const auto [dx, dy] = Tick(*c.view, c.layer);
    // Yields 1, 0 or -1. The dead band of 1e-6 makes the tiny remainder left by the sine or cosine
    // of a right angle count as 0.
    EXPECT_EQ((dx > 1e-6) - (dx < -1e-6), c.dx);
    EXPECT_EQ((dy > 1e-6) - (dy < -1e-6), c.dy);
  }
}

TEST(LayoutSvg, LabelsThatWouldOverlapBecomeNumbersListedInAKey) {
  hostsim::LayoutDrawing drawing;
  for (int i = 0; i < 40; ++i)  // a stack: one point in the top view
    drawing.after.push_back(Pose("Layer " + std::to_string(i), LayerType::kAV, {960, 300 + 10.0 * i, 0, 0},
                                 {0, 9.0 * i, 0, 0}, 200, 100));
  std::unique_ptr<XmlElement> svg = Svg(drawing);
  std::vector<const XmlElement*> keys = svg->All("g", "key");
  ASSERT_EQ(keys.size(), 1u);
  // Bars mark where each key row starts and ends, giving "|1 Layer 0|2 Layer 1|". Without them a
  // search for "2 Layer 1" would also be met by the row "12 Layer 11".
  std::string key = "|";
  for (const XmlElement* text : keys[0]->All("text")) {
    // A row's pieces are its child elements, joined by spaces; the last piece is followed by the
    // bar that closes the row and opens the next.
    for (const auto& child : text->children) key += child->text + (child == text->children.back() ? "|" : " ");
  }
  // Numbers count from 1 in the order of the layer list, so "Layer 0" is number 1 and "Layer 39"
  // number 40.
  for (int i = 0; i < 40; ++i)
    EXPECT_NE(key.find("|" + std::to_string(i + 1) + " Layer " + std::to_string(i) + "|"), std::string::npos) << key;
  for (const XmlElement* view : svg->All("g", "view")) {
    SCOPED_TRACE(view->Attribute("data-view"));
    const std::vector<Box> boxes = LabelBoxesOf(*view);
    // Without any boxes the overlap checks below would pass without testing anything.
    EXPECT_FALSE(boxes.empty());
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << i << " " << j;
    for (const XmlElement* dot : view->All("circle", "anchor")) {
      // A 2 x 2 pixel box about the dot's centre, so a label may come close to an anchor but not
      // cover its middle. Boxes that merely share an edge do not count as overlapping.
      const Box at{std::stod(dot->Attribute("cx")) - 1, std::stod(dot->Attribute("cy")) - 1, 2, 2};
      for (const Box& box : boxes) EXPECT_FALSE(Overlap(at, box)) << "a label covers an anchor";
    }
  }
}

TEST(LayoutSvg, LabelsThatFitShowNamesAndNoKey) {
  hostsim::LayoutDrawing drawing;
  drawing.after = {Pose("One", LayerType::kAV, {0, 0, 0, 0}, {}, 100, 100),
                   Pose("Two & <more>", LayerType::kAV, {1000, 500, 800, 0}, {}, 100, 100),
                   Pose("Three", LayerType::kAV, {2000, 1000, 1600, 0}, {}, 100, 100)};
  std::unique_ptr<XmlElement> svg = Svg(drawing);
  EXPECT_TRUE(svg->All("g", "key").empty());
  for (const XmlElement* view : svg->All("g", "view")) {
    // A set, as the order in which a view places its labels does not matter. The names are
    // compared as the parser gives them back, with "&" and "<" unescaped.
    std::set<std::string> shown;
    for (const XmlElement* label : view->All("g", "label")) shown.insert(label->All("text")[0]->text);
    EXPECT_EQ(shown, (std::set<std::string>{"One", "Two & <more>", "Three"})) << view->Attribute("data-view");
  }
}

// Joins the legend's text elements with spaces so that a test can search for a phrase without
// knowing which line holds it.
std::string LegendText(const XmlElement& svg) {
  std::string text;
  for (const XmlElement* t : svg.All("g", "legend")[0]->All("text")) text += t->text + " ";
  return text;
}

// Checked both ways: a drawing with one plain layer must leave the other kinds out of the legend,
// and a mixed one must name them. The first has no earlier layers either, so the entry for them
// must be missing too.
TEST(LayoutSvg, TextAndShapeLayersAreDashedOutlinesAndTheLegendListsOnlyTheKindsPresent) {
  hostsim::LayoutDrawing cards;
  cards.after = {Pose("Card", LayerType::kAV, {0, 0, 0, 0}, {}, 100, 100)};
  std::unique_ptr<XmlElement> plain = Svg(cards);
  const std::string plain_legend = LegendText(*plain);
  for (const char* absent : {"camera and", "light", "text or shape", "before the first Apply", "volume"})
    EXPECT_EQ(plain_legend.find(absent), std::string::npos) << absent << " in\n" << plain_legend;

  hostsim::LayoutDrawing mixed = Drawing();
  mixed.after.push_back(Pose("Shape", LayerType::kShape, {0, 0, 0, 0}));
  mixed.after.push_back(Pose("Lamp", LayerType::kLight, {0, 0, -300, 0}));
  mixed.after.push_back(Pose("Camera", LayerType::kCamera, {640, 360, -2000, 0}));
  std::unique_ptr<XmlElement> svg = Svg(mixed);
  const std::string legend = LegendText(*svg);
  for (const char* present : {"camera and", "light", "text or shape", "before the first Apply"})
    EXPECT_NE(legend.find(present), std::string::npos) << present << " missing in\n" << legend;
  for (const char* name : {"Title", "Shape"}) {
    const XmlElement* outline = LayerIn(*ViewNamed(*svg, "Front"), name)->All("polygon", "outline")[0];
    EXPECT_EQ(outline->Attribute("fill"), "none") << name;
    EXPECT_FALSE(outline->Attribute("stroke-dasharray").empty()) << name;
  }
  const XmlElement* card = LayerIn(*ViewNamed(*svg, "Front"), "Turned")->All("polygon", "outline")[0];
  // The counterpart of the loop above: a layer with a source has a solid outline, so the dash
  // attribute is empty.
  EXPECT_TRUE(card->Attribute("stroke-dasharray").empty());
}

TEST(LayoutSvg, WithoutACameraTheDefaultCameraFillsTheViewWithTheFrame) {
  hostsim::LayoutDrawing drawing = Drawing();
  std::unique_ptr<XmlElement> svg = Svg(drawing);
  const XmlElement* view = ViewNamed(*svg, "Camera");
  ASSERT_NE(view, nullptr);
  const double zoom = std::stod(view->Attribute("data-zoom"));
  // 1280 * 50 / 36 is 1777.8, which is also the camera's distance from z = 0 in the legend text
  // below. At that distance one unit is one composition pixel, so the 1280 x 720 frame fills the
  // view exactly.
  EXPECT_NEAR(zoom, 1280 * 50.0 / 36.0, 1e-9);
  const XmlElement* cell = nullptr;
  for (const XmlElement* rect : view->All("rect", "frame")) cell = rect;
  ASSERT_NE(cell, nullptr);
  const double left = std::stod(cell->Attribute("x")), top = std::stod(cell->Attribute("y"));
  const double width = std::stod(cell->Attribute("width")), height = std::stod(cell->Attribute("height"));
  EXPECT_NEAR(width / height, 1280.0 / 720.0, 1e-9);
  // The frame at z = 0 as the camera sees it covers the view exactly.
  const auto frame = PointList(view->All("polygon", "frame")[0]->Attribute("points"));
  ASSERT_EQ(frame.size(), 4u);
  // Clockwise on the page from the top left; the frame polygon must list its points in this same
  // order.
  const std::pair<double, double> corners[] = {{left, top}, {left + width, top}, {left + width, top + height},
                                               {left, top + height}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(frame[i].first, corners[i].first, 0.006);
    EXPECT_NEAR(frame[i].second, corners[i].second, 0.006);
  }
  const std::string legend = LegendText(*svg);
  EXPECT_NE(legend.find("default camera at (640.0, 360.0, -1777.8)"), std::string::npos) << legend;
  EXPECT_NE(legend.find("zoom 1777.8 px"), std::string::npos) << legend;
}

TEST(LayoutSvg, TheTopmostCameraLooksAtItsPointOfInterestAndNearLayersCoverFarOnes) {
  hostsim::LayoutDrawing drawing;
  drawing.width = 1000;
  drawing.height = 500;
  // The camera stands right of the layers, looking along -x at them.
  LayerPose camera = Pose("Shot", LayerType::kCamera, {3000, 250, 0, 0});
  // The point of interest shares y and z with the camera at (3000, 250, 0), so the line of sight
  // runs along -x through the centres of both "Near" and "Far".
  camera.anchor = {0, 250, 0, 0};
  LayerPose other = Pose("Spare", LayerType::kCamera, {0, 0, -900, 0});
  // The first camera in the list is the topmost one, so "Shot" is used and "Spare" is not. "Near"
  // is listed before "Far" on purpose: the picture has to reverse them by depth, 2000 against 4000
  // from the camera.
  drawing.after = {camera, other, Pose("Near", LayerType::kAV, {1000, 250, 0, 0}, {}, 100, 100),
                   Pose("Far", LayerType::kAV, {-1000, 250, 0, 0}, {}, 100, 100)};
  std::unique_ptr<XmlElement> svg = Svg(drawing);
  const XmlElement& view = *ViewNamed(*svg, "Camera");
  EXPECT_NE(LegendText(*svg).find("topmost camera layer at (3000.0, 250.0, 0.0)"), std::string::npos);
  EXPECT_TRUE(LayerIn(view, "Shot")->children.empty()) << "the camera does not see itself";
  const XmlElement* cell = view.All("rect", "frame")[0];
  // A point on the line of sight projects to the middle of the frame whatever its depth, so both
  // dots are expected there.
  const double cx = std::stod(cell->Attribute("x")) + std::stod(cell->Attribute("width")) / 2;
  const double cy = std::stod(cell->Attribute("y")) + std::stod(cell->Attribute("height")) / 2;
  for (const char* name : {"Near", "Far"}) {
    const XmlElement* dot = AnchorIn(view, name);
    EXPECT_NEAR(std::stod(dot->Attribute("cx")), cx, 0.006) << name << " lies on the line of sight";
    EXPECT_NEAR(std::stod(dot->Attribute("cy")), cy, 0.006) << name;
  }
  // SVG paints elements in document order, later ones over earlier ones, so the order of the
  // groups tells which layer covers which.
  std::vector<std::string> order;
  for (const XmlElement* layer : view.All("g", "layer")) order.push_back(layer->Attribute("data-layer"));
  const auto far_at = std::find(order.begin(), order.end(), "Far");
  const auto near_at = std::find(order.begin(), order.end(), "Near");
  EXPECT_LT(far_at, near_at) << "the far layer is drawn first";
}

TEST(LayoutSvg, ThePyramidsApexPointsDownThePageAsPositionYGrows) {
  hostsim::LayoutDrawing drawing;
  drawing.after = {Pose("Card", LayerType::kAV, {960, 540, 0, 0}, {}, 100, 100)};
  drawing.volume.kind = hostsim::Volume::kPyramid;
  drawing.volume.centre = {960, 540, 0};
  drawing.volume.a = drawing.volume.b = 500;
  drawing.volume.halfHeight = 400;
  std::unique_ptr<XmlElement> svg = Svg(drawing);
  const XmlElement& front = *ViewNamed(*svg, "Front");
  const ViewPlacement place = PlacementOf(front);
  const auto outline = PointList(front.All("g", "volume")[0]->All("polygon", "outline")[0]->Attribute("points"));
  ASSERT_EQ(outline.size(), 3u);
  // The apex is at the centre's y plus the half height, 540 + 400 = 940, and the base at 540 - 400
  // = 140. Seen from the front the outline is a triangle whose third point is the apex.
  const auto apex = place.OnPage(960, 940, 0);
  EXPECT_NEAR(outline[2].first, apex.first, 0.006);
  EXPECT_NEAR(outline[2].second, apex.second, 0.006);
  EXPECT_GT(outline[2].second, outline[0].second) << "the apex lies below the base";
}

TEST(LayoutSvg, LayersFarApartStillGiveNumbersOnThePage) {
  hostsim::LayoutDrawing drawing;
  // Each coordinate fits a double, whose largest value is about 1.8e308, but the span between the
  // two far layers, 3.4e308, does not. A plain subtraction would give infinity, and further
  // arithmetic on it could give NaN.
  drawing.after = {Pose("Near", LayerType::kAV, {0, 0, 0, 0}, {}, 10, 10),
                   Pose("Far", LayerType::kAV, {1.7e308, -1.7e308, 1.7e308, 0}, {}, 10, 10),
                   Pose("Far too", LayerType::kAV, {-1.7e308, 1.7e308, -1.7e308, 0}, {}, 10, 10)};
  const std::string text = hostsim::LayoutSvg(drawing);
  EXPECT_NO_THROW(XmlReader::Parse(text));
  // The search covers the whole text, names included, so the layer names in this test must not
  // contain "nan" or "inf".
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

TEST(LayoutSvg, NamesAreEscapedAndTheEarlierLayersDrawnBeneath) {
  std::unique_ptr<XmlElement> svg = Svg(Drawing());
  const XmlElement& front = *ViewNamed(*svg, "Front");
  EXPECT_NE(LayerIn(front, "Card & <Co>"), nullptr);
  std::vector<const XmlElement*> before = front.All("g", "before");
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0]->children.size(), 3u) << "every finite layer as it was, the unplaceable one left out";
  // Zero also stands for "not found yet". If no layer group turns up, first_layer_at stays 0 and
  // the strict comparison at the end fails.
  size_t before_at = 0, first_layer_at = 0;
  for (size_t i = 0; i < front.children.size(); ++i) {
    if (front.children[i]->Attribute("class") == "before") before_at = i;
    if (front.children[i]->Attribute("class") == "layer" && !first_layer_at) first_layer_at = i;
  }
  EXPECT_LT(before_at, first_layer_at);
}

}  // namespace
