// Reading the layout picture back as a test sees it: its views, where each puts a point,
// its layers, label boxes and the volume's outline.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "xml_reader.h"

// page = origin + scale * (across, down), each axis maybe negated, as data-axes says.
struct ViewPlacement {
  double scale = 0;
  double ox = 0;
  double oy = 0;
  int across = 0;
  int down = 1;
  double downSign = 1;

  std::pair<double, double> OnPage(double x, double y, double z) const {
    const double v[3] = {x, y, z};
    return {ox + scale * v[across], oy + scale * downSign * v[down]};
  }
};

inline ViewPlacement PlacementOf(const XmlElement& view) {
  ViewPlacement p;
  p.scale = std::stod(view.Attribute("data-scale"));
  std::istringstream(view.Attribute("data-origin")) >> p.ox >> p.oy;
  std::string across, down;
  std::istringstream(view.Attribute("data-axes")) >> across >> down;
  p.across = across[0] - 'x';
  p.downSign = down[0] == '-' ? -1 : 1;
  p.down = down.back() - 'x';
  return p;
}

inline const XmlElement* ViewNamed(const XmlElement& svg, const std::string& name) {
  for (const XmlElement* view : svg.All("g", "view"))
    if (view->Attribute("data-view") == name) return view;
  return nullptr;
}

inline const XmlElement* LayerIn(const XmlElement& view, const std::string& name) {
  for (const XmlElement* layer : view.All("g", "layer"))
    if (layer->Attribute("data-layer") == name) return layer;
  return nullptr;
}

// The dot at a layer's Position, drawn over the view's layers; null when there is none.
inline const XmlElement* AnchorIn(const XmlElement& view, const std::string& name) {
  for (const XmlElement* dot : view.All("circle", "anchor"))
    if (dot->Attribute("data-layer") == name) return dot;
  return nullptr;
}

inline std::vector<std::pair<double, double>> PointList(const std::string& list) {
  std::vector<std::pair<double, double>> points;
  std::istringstream in(list);
  std::string pair;
  while (in >> pair) {
    double x = 0, y = 0;
    if (std::sscanf(pair.c_str(), "%lf,%lf", &x, &y) == 2) points.push_back({x, y});
  }
  return points;
}

struct Box {
  double x, y, width, height;
};

inline std::vector<Box> LabelBoxesOf(const XmlElement& view) {
  std::vector<Box> boxes;
  for (const XmlElement* rect : view.All("rect", "label-box"))
    boxes.push_back({std::stod(rect->Attribute("x")), std::stod(rect->Attribute("y")),
                     std::stod(rect->Attribute("width")), std::stod(rect->Attribute("height"))});
  return boxes;
}

inline bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// How far a page point lies outside the view's volume outline (0 or less: inside or on
// it), in page pixels: an ellipse, or a convex polygon.
inline double OutsideOutline(const XmlElement& outline, double x, double y) {
  if (outline.name == "ellipse") {
    const double cx = std::stod(outline.Attribute("cx")), cy = std::stod(outline.Attribute("cy"));
    const double rx = std::stod(outline.Attribute("rx")), ry = std::stod(outline.Attribute("ry"));
    const double r = std::hypot((x - cx) / rx, (y - cy) / ry);
    return (r - 1) * std::min(rx, ry);
  }
  const std::vector<std::pair<double, double>> p = PointList(outline.Attribute("points"));
  double area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    area += a.first * b.second - b.first * a.second;
  }
  const double orientation = area >= 0 ? 1 : -1;
  double worst = -INFINITY;
  for (size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    const double length = std::hypot(b.first - a.first, b.second - a.second);
    if (length == 0) continue;
    // Outward distance from the edge's line.
    const double cross = (b.first - a.first) * (y - a.second) - (b.second - a.second) * (x - a.first);
    worst = std::max(worst, -orientation * cross / length);
  }
  if (worst == -INFINITY) return std::hypot(x - p[0].first, y - p[0].second);  // a point
  // A flat outline (a ring seen edge on) bounds a segment: the distance from it.
  if (std::fabs(area) < 1e-9) {
    double best = INFINITY;
    for (size_t i = 0; i < p.size(); ++i) {
      const auto& next = p[(i + 1) % p.size()];
      const double dx = next.first - p[i].first, dy = next.second - p[i].second;
      if (dx == 0 && dy == 0) continue;
      const double t = std::clamp(((x - p[i].first) * dx + (y - p[i].second) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      best = std::min(best, std::hypot(x - p[i].first - t * dx, y - p[i].second - t * dy));
    }
    return best;
  }
  return worst;
}
