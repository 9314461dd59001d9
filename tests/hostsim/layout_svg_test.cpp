// The layout picture: a well-formed SVG with one shape per layer in each of the three
// views, each layer's anchor point drawn at its Position as that view shows it.
#include <cmath>
#include <cstdio>
#include <sstream>

#include <gtest/gtest.h>

#include "layout_svg.h"
#include "xml_reader.h"

namespace {

using hostsim::LayerPose;
using hostsim::LayerType;

LayerPose Pose(const std::string& name, LayerType type, hostsim::Vec4 position, hostsim::Vec4 orientation = {},
               double width = 0, double height = 0) {
  LayerPose pose;
  pose.name = name;
  pose.type = type;
  pose.hasSource = width > 0;
  pose.width = width;
  pose.height = height;
  pose.anchor = {width / 2, height / 2, 0, 0};
  pose.position = position;
  pose.orientation = orientation;
  return pose;
}

struct ViewAxes {
  const char* id;
  int across;
  int down;
};
const ViewAxes kViews[] = {{"top", 0, 2}, {"front", 0, 1}, {"side", 2, 1}};

// page = origin + scale * (across, down), as the view says.
struct ViewPlacement {
  double scale = 0;
  double ox = 0;
  double oy = 0;
};

ViewPlacement Placement(const XmlElement& view) {
  ViewPlacement p;
  p.scale = std::stod(view.Attribute("data-scale"));
  std::istringstream(view.Attribute("data-origin")) >> p.ox >> p.oy;
  return p;
}

std::vector<std::pair<double, double>> Points(const std::string& list) {
  std::vector<std::pair<double, double>> points;
  std::istringstream in(list);
  std::string pair;
  while (in >> pair) {
    double x = 0, y = 0;
    if (std::sscanf(pair.c_str(), "%lf,%lf", &x, &y) == 2) points.push_back({x, y});
  }
  return points;
}

hostsim::LayoutDrawing Drawing() {
  hostsim::LayoutDrawing drawing;
  drawing.width = 1280;
  drawing.height = 720;
  drawing.after = {
      Pose("Turned", LayerType::kAV, {500, 300, 200, 0}, {0, 90, 0, 0}, 100, 50),
      Pose("Card & <Co>", LayerType::kAV, {-400, 900, -700, 0}, {30, 40, 50, 0}, 640, 480),
      Pose("Title", LayerType::kText, {640, 100, 0, 0}),
      Pose("Camera", LayerType::kCamera, {640, 360, -1500, 0}),
      Pose("Lost", LayerType::kAV, {NAN, 0, 0, 0}, {}, 10, 10),
  };
  drawing.before = drawing.after;
  for (LayerPose& pose : drawing.before) pose.position = {0, 0, 0, 0};
  drawing.before.back().position[0] = NAN;
  return drawing;
}

TEST(LayoutSvg, EachViewHoldsOneShapePerLayerWithItsAnchorAtItsPosition) {
  const hostsim::LayoutDrawing drawing = Drawing();
  std::unique_ptr<XmlElement> svg;
  ASSERT_NO_THROW(svg = XmlReader::Parse(hostsim::LayoutSvg(drawing)));
  EXPECT_EQ(svg->name, "svg");
  std::vector<const XmlElement*> views = svg->All("g", "view");
  ASSERT_EQ(views.size(), 3u);
  for (size_t v = 0; v < 3; ++v) {
    const XmlElement& view = *views[v];
    const ViewAxes& axes = kViews[v];
    SCOPED_TRACE(axes.id);
    EXPECT_EQ(view.Attribute("id"), axes.id);
    const ViewPlacement place = Placement(view);
    std::vector<const XmlElement*> layers = view.All("g", "layer");
    ASSERT_EQ(layers.size(), drawing.after.size());
    for (const LayerPose& pose : drawing.after) {
      const XmlElement* shape = nullptr;
      for (const XmlElement* l : layers)
        if (l->Attribute("data-layer") == pose.name) shape = l;
      ASSERT_NE(shape, nullptr) << pose.name;
      std::vector<const XmlElement*> anchors = shape->All("circle", "anchor");
      if (!std::isfinite(pose.position[0])) {
        EXPECT_TRUE(shape->children.empty()) << "a layer that cannot be placed is drawn empty";
        continue;
      }
      ASSERT_EQ(anchors.size(), 1u) << pose.name;
      EXPECT_NEAR(std::stod(anchors[0]->Attribute("cx")), place.ox + place.scale * pose.position[axes.across], 0.006)
          << pose.name;
      EXPECT_NEAR(std::stod(anchors[0]->Attribute("cy")), place.oy + place.scale * pose.position[axes.down], 0.006)
          << pose.name;
    }
  }
}

TEST(LayoutSvg, TheViewsShowTheLayerTurnedByItsOrientation) {
  // Turned 90 degrees about y, the 100-wide layer stands edge on in the top view: a line at
  // x = 500 from z = 150 to z = 250.
  std::unique_ptr<XmlElement> svg = XmlReader::Parse(hostsim::LayoutSvg(Drawing()));
  const XmlElement& top = *svg->All("g", "view")[0];
  const ViewPlacement place = Placement(top);
  const XmlElement* turned = nullptr;
  for (const XmlElement* l : top.All("g", "layer"))
    if (l->Attribute("data-layer") == "Turned") turned = l;
  ASSERT_NE(turned, nullptr);
  std::vector<const XmlElement*> outline = turned->All("polygon");
  ASSERT_EQ(outline.size(), 1u);
  double low = INFINITY, high = -INFINITY;
  for (const auto& [x, y] : Points(outline[0]->Attribute("points"))) {
    EXPECT_NEAR(x, place.ox + place.scale * 500, 0.006);
    low = std::min(low, (y - place.oy) / place.scale);
    high = std::max(high, (y - place.oy) / place.scale);
  }
  EXPECT_NEAR(low, 150, 0.01 / place.scale);
  EXPECT_NEAR(high, 250, 0.01 / place.scale);
}

TEST(LayoutSvg, LayersFarApartStillGiveNumbersOnThePage) {
  hostsim::LayoutDrawing drawing;
  drawing.after = {Pose("Near", LayerType::kAV, {0, 0, 0, 0}, {}, 10, 10),
                   Pose("Far", LayerType::kAV, {1.7e308, -1.7e308, 1.7e308, 0}, {}, 10, 10),
                   Pose("Far too", LayerType::kAV, {-1.7e308, 1.7e308, -1.7e308, 0}, {}, 10, 10)};
  const std::string text = hostsim::LayoutSvg(drawing);
  EXPECT_NO_THROW(XmlReader::Parse(text));
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

TEST(LayoutSvg, NamesAreEscapedAndTheEarlierLayersDrawnBeneath) {
  std::unique_ptr<XmlElement> svg = XmlReader::Parse(hostsim::LayoutSvg(Drawing()));
  const XmlElement& front = *svg->All("g", "view")[1];
  bool found = false;
  for (const XmlElement* l : front.All("g", "layer")) found = found || l->Attribute("data-layer") == "Card & <Co>";
  EXPECT_TRUE(found);
  std::vector<const XmlElement*> before = front.All("g", "before");
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0]->children.size(), 4u) << "every finite layer as it was, the unplaceable one left out";
  // Beneath: the faint group comes before the layers in drawing order.
  size_t before_at = 0, first_layer_at = 0;
  for (size_t i = 0; i < front.children.size(); ++i) {
    if (front.children[i]->Attribute("class") == "before") before_at = i;
    if (front.children[i]->Attribute("class") == "layer" && !first_layer_at) first_layer_at = i;
  }
  EXPECT_LT(before_at, first_layer_at);
}

}  // namespace
