/*
 * Draws the layers before and after a session as one SVG page: three orthographic views at a
 * common scale, a camera view, a legend and, when names do not fit, a numbered key. LayoutSvg
 * turns the poses into shapes in composition space, lets Arrange fit the views around them, and
 * has each view project the same shapes onto the page. Whether labels are names or numbers is
 * settled for all views before the first is drawn. The views count the labels they could not
 * place, so the key comes after them, and the page header is written last because the key may
 * widen the page.
 */
#include "layout_svg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "label_boxes.h"
#include "svg_text.h"
#include "view_camera.h"

namespace hostsim {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kMargin = 16;
constexpr double kTitleBand = 28;   // above a view: its name
constexpr double kAxisBand = 22;    // left of a view: the down axis
constexpr double kGap = 56;         // between views: the across axis, the scale bar, the next title
constexpr double kOrthoWidth = 1060;   // what the orthographic views take at most, across
constexpr double kOrthoHeight = 880;   // and down
constexpr double kLeastCell = 90;      // a view never gets narrower or lower than this
constexpr double kCameraWidth = 480;   // the camera view at least
constexpr double kLegendWidth = 470;
// This and the camera line are page lengths; the views divide by their scale to get the length in
// composition pixels.
constexpr double kTick = 16;           // page pixels of the facing tick
constexpr double kCameraLine = 40;     // page pixels of a camera's facing line
constexpr size_t kMostLabelled = 400;  // beyond that many layers no labels and no key

const char* const kCameraColour = "#d62728";
const char* const kLightColour = "#ff7f0e";
const char* const kVolumeColour = "#6a3d9a";
// Layer colours; red, orange and purple are kept for cameras, lights and the volume.
const char* const kPalette[] = {"#1f77b4", "#2ca02c", "#17becf", "#8c564b", "#e377c2", "#bcbd22", "#0b6e4f",
                                "#393b79"};

double Axis(const Point3& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }

// ---------------------------------------------------------------------------------------
// The layers as shapes in the composition's space.

struct Shape {
  // The values also index the legend's table of kinds, so a new kind needs that table to grow.
  enum Kind { kCard, kUnsized, kCamera, kLight } kind = kCard;  // unsized: text and shape layers
  // Corners in order round the layer, from its top left; filled for cards and unsized layers only.
  Point3 outline[4];
  Point3 anchor;  // at its Position
  Point3 centre;  // where the label and the tick start
  Point3 facing;  // unit: local +z turned as the layer is, for a camera the way it looks
  // A shape that is not finite is left out of the page's extent and of every view, and the legend
  // counts it.
  bool finite = false;
};

// Builds the shape from the layer's transform, then replaces what cameras and lights do
// differently. Finiteness is gathered from every point the views will use, so one bad corner rules
// the whole layer out.
Shape ShapeOf(const LayerPose& pose, const LayoutDrawing& drawing) {
  Shape shape;
  const LayerTransform transform(pose);
  shape.anchor = transform.Map({pose.anchor[0], pose.anchor[1], pose.anchor[2]});
  shape.centre = shape.anchor;
  shape.facing = Unit(transform.Turn({0, 0, 1}));
  bool finite = Finite(shape.anchor) && Finite(shape.facing);
  if (pose.type == LayerType::kCamera || pose.type == LayerType::kLight) {
    shape.kind = pose.type == LayerType::kCamera ? Shape::kCamera : Shape::kLight;
    // Cameras and lights have no outline and sit at their Position directly. Finiteness is worked
    // out anew for them below, so an odd anchor or scale cannot keep them off the page.
    shape.anchor = shape.centre = {pose.position[0], pose.position[1], pose.threeD ? pose.position[2] : 0};
    if (shape.kind == Shape::kCamera) {
      // A camera's facing comes from CameraAxes, the third axis being the one that
      // CameraProjection measures depth along, so the drawn line and the camera view agree.
      Point3 axes[3];
      CameraAxes(pose, axes);
      shape.facing = axes[2];
    }
    finite = Finite(shape.anchor) && Finite(shape.facing);
  } else {
    // A layer without a source has no size the host knows: it is shown at the
    // composition's size, as the tools read it when no other size is given.
    shape.kind = pose.hasSource ? Shape::kCard : Shape::kUnsized;
    const double w = pose.hasSource ? pose.width : drawing.width;
    const double h = pose.hasSource ? pose.height : drawing.height;
    const Point3 corners[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
    for (int i = 0; i < 4; ++i) {
      shape.outline[i] = transform.Map(corners[i]);
      finite = finite && Finite(shape.outline[i]);
    }
    // The centre is mapped separately because the anchor need not be the middle: with the anchor
    // at the top left corner, the dot sits there and the label and tick start at the centre.
    shape.centre = transform.Map({w / 2, h / 2, 0});
    finite = finite && Finite(shape.centre);
  }
  shape.finite = finite;
  return shape;
}

std::vector<Shape> Shapes(const std::vector<LayerPose>& poses, const LayoutDrawing& drawing) {
  std::vector<Shape> shapes;
  shapes.reserve(poses.size());
  for (const LayerPose& pose : poses) shapes.push_back(ShapeOf(pose, drawing));
  return shapes;
}

// The points that bound the volume: the corners of its box.
std::vector<Point3> VolumeCorners(const Volume& v) {
  // No volume gives no points, so it does not influence the extent.
  if (v.kind == Volume::kNone) return {};
  std::vector<Point3> corners;
  // The bits of i choose the sides: i = 5 sets bits 1 and 4, giving +a, -halfHeight and +b.
  for (int i = 0; i < 8; ++i)
    corners.push_back({v.centre.x + (i & 1 ? v.a : -v.a), v.centre.y + (i & 2 ? v.halfHeight : -v.halfHeight),
                       v.centre.z + (i & 4 ? v.b : -v.b)});
  // An ellipse is flat, so its corners all move to the centre's height; otherwise halfHeight would
  // reserve space for nothing.
  if (v.kind == Volume::kEllipse)
    for (Point3& p : corners) p.y = v.centre.y;
  return corners;
}

// ---------------------------------------------------------------------------------------
// Where the views go on the page.

struct Extent {
  // Starts empty, with low above high, so the first finite value sets both ends.
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void Add(double v) {
    // One infinite or NaN coordinate would otherwise spoil the scale of every view.
    if (!std::isfinite(v)) return;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // At least a pixel, and finite even when the difference of two huge values overflows.
  double Span() const { return low > high ? 1 : std::clamp(high - low, 1.0, 1e300); }
};

// Describes an orthographic view as a choice of two axes, 0 to 2 for x, y and z. The drawing code
// reads these numbers rather than the title: down = 2 stands for the cross-section from above, and
// across = 0 tells Front from Right.
struct OrthoView {
  const char* id;
  const char* title;
  int across;        // axis shown left to right
  int down;          // axis shown top to bottom
  double downSign;   // -1 when the axis grows up the page
  const char* axes;  // as data-axes says it
};

// Top as seen from above (+z up the page), Front as the host shows the composition, Right
// as seen from +x (z to the right).
const OrthoView kTop = {"top", "Top", 0, 2, -1, "x -z"};
const OrthoView kFront = {"front", "Front", 0, 1, 1, "x y"};
const OrthoView kRight = {"right", "Right", 2, 1, 1, "z y"};

struct Cell {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// One view's place on the page. ox and oy are where the composition's origin falls on the page,
// which may lie outside the cell.
struct Placement {
  const OrthoView* view = nullptr;
  Cell cell;
  double scale = 1;
  double ox = 0;
  double oy = 0;
};

struct PagePoint {
  double x;
  double y;
};

// Scale, then shift, with the third axis dropped. In Top with scale 0.5 and oy 400, a point at z =
// 200 lands at page y 400 - 100 = 300, as z grows up the page.
PagePoint OnPage(const Placement& p, const Point3& world) {
  return {p.ox + p.scale * Axis(world, p.view->across),
          p.oy + p.scale * p.view->downSign * Axis(world, p.view->down)};
}

struct PageLayout {
  Placement top, front, right;
  Cell camera;
  double legendLeft = 0;
  double width = 0;
  double height = 0;
};

// Fits all shapes, the volume and the composition's frame into a grid of two columns and two rows:
// Top above Front on the left, the camera view above Right on the right. Top and Front share the x
// axis and Front and Right share y, so with one scale a layer lines up between neighbouring views.
PageLayout Arrange(const std::vector<const Shape*>& shapes, const LayoutDrawing& drawing) {
  Extent extent[3];
  auto add = [&](const Point3& p) {
    extent[0].Add(p.x);
    extent[1].Add(p.y);
    extent[2].Add(p.z);
  };
  // The origin and the frame are added first, so the extents are never empty, even without layers.
  add({0, 0, 0});
  add({static_cast<double>(drawing.width), static_cast<double>(drawing.height), 0});
  for (const Point3& p : VolumeCorners(drawing.volume)) add(p);
  for (const Shape* shape : shapes) {
    // Left out whole, since even its finite corners would stretch the page for a layer no view
    // draws.
    if (!shape->finite) continue;
    add(shape->anchor);
    if (shape->kind == Shape::kCard || shape->kind == Shape::kUnsized)
      for (const Point3& p : shape->outline) add(p);
  }
  double span[3];
  for (int a = 0; a < 3; ++a) {
    // The margin is 4 percent of the widest axis, not of each axis itself, so layers lying flat in
    // z = 0 still get some room in depth.
    const double pad = 0.04 * std::max({extent[0].Span(), extent[1].Span(), extent[2].Span()});
    extent[a].low -= pad;
    extent[a].high += pad;
    span[a] = extent[a].Span();
  }
  // The columns take the x and z spans and the rows the z and y spans. With spans x 2000, y 1200
  // and z 120 the width allows 1060 / 2120 = 0.5 and the height 880 / 1320 = 0.67, so the scale is
  // 0.5.
  const double scale = std::min(kOrthoWidth / (span[0] + span[2]), kOrthoHeight / (span[2] + span[1]));
  PageLayout page;
  const double w1 = std::max(span[0] * scale, kLeastCell);
  // The right column is at least as wide as the camera view wants, however thin the layers are in
  // depth.
  const double w2 = std::max(span[2] * scale, kCameraWidth);
  // Keeps the composition's proportions: 480 wide at 1920 x 1080 gives 270. A width of 0 is taken
  // as 1 against dividing by zero.
  const double camera_height = w2 * drawing.height / std::max(drawing.width, 1);
  // The upper row must hold both Top and the camera view, but a very tall composition may claim no
  // more than twice the column's width.
  const double h1 = std::max({span[2] * scale, kLeastCell, std::min(camera_height, 2 * w2)});
  const double h2 = std::max(span[1] * scale, kLeastCell);
  const double left1 = kMargin + kAxisBand;
  const double left2 = left1 + w1 + kGap;
  const double top1 = kMargin + kTitleBand;
  const double top2 = top1 + h1 + kGap;
  // Centres the extent in its cell, which may be larger than the drawing because of the least
  // sizes, and solves OnPage for the origin. With left 38, no spare width, scale 0.5 and low =
  // -40, ox is 38 + 20 = 58, and x = -40 lands on 38.
  auto place = [&](Placement& p, const OrthoView& view, Cell cell) {
    p.view = &view;
    p.cell = cell;
    p.scale = scale;
    const Extent& across = extent[view.across];
    const Extent& down = extent[view.down];
    p.ox = cell.left + (cell.width - span[view.across] * scale) / 2 - across.low * scale;
    // With the axis growing down the page its low end belongs at the top; with Top's reversed axis
    // the high end does, hence the other sign.
    p.oy = view.downSign > 0 ? cell.top + (cell.height - span[view.down] * scale) / 2 - down.low * scale
                             : cell.top + (cell.height - span[view.down] * scale) / 2 + down.high * scale;
  };
  place(page.top, kTop, {left1, top1, w1, h1});
  place(page.front, kFront, {left1, top2, w1, h2});
  place(page.right, kRight, {left2, top2, w2, h2});
  // Cut to the row's height when the composition is taller than the row allows; the camera view's
  // clip path then hides the rest.
  page.camera = {left2, top1, w2, std::min(camera_height, h1)};
  page.legendLeft = left2 + w2 + 40;
  page.width = page.legendLeft + kLegendWidth;
  // The gap below the lower row leaves room for its axis names and scale bars.
  page.height = top2 + h2 + kGap;
  return page;
}

// ---------------------------------------------------------------------------------------
// The camera view.

struct CameraProjection {
  // Must be the camera chosen from the layers after the session, at the frame size given here, or
  // the projection and the legend's text would disagree.
  ViewCamera camera;
  Cell cell;
  double factor = 1;  // page pixels per frame pixel
  int32_t width = 0;
  int32_t height = 0;
  // False for a point the camera cannot show (at or behind it) or one far off the page.
  bool Project(const Point3& world, PagePoint* page) const {
    double u = 0, v = 0;
    // u and v are in frame pixels with the origin at the frame's top left; factor takes them to
    // the page. With 480 page pixels for a frame 1920 wide, factor is 0.25 and u = 960 lies 240
    // from the cell's left edge.
    if (!ProjectToFrame(camera, width, height, world, &u, &v)) return false;
    *page = {cell.left + factor * u, cell.top + factor * v};
    // The limit keeps a point almost beside the camera, whose projection runs off to huge values,
    // from reaching the SVG.
    return std::isfinite(page->x) && std::isfinite(page->y) && std::fabs(page->x) < 1e7 && std::fabs(page->y) < 1e7;
  }
  // Distance along the viewing direction, not from the camera's position, so points in a plane
  // parallel to the frame share a depth; it is negative behind the camera.
  double Depth(const Point3& world) const { return Dot(Minus(world, camera.position), camera.axes[2]); }
};

// ---------------------------------------------------------------------------------------
// Drawing.

const char* ColourOf(const Shape& shape, size_t index) {
  // The colour follows the layer's place in the stack, so it is the same in every view; after the
  // eight palette colours it starts again, and layer 9 looks like layer 1.
  return shape.kind == Shape::kCamera  ? kCameraColour
         : shape.kind == Shape::kLight ? kLightColour
                                       : kPalette[index % (sizeof kPalette / sizeof kPalette[0])];
}

// A layer's dot at its Position. The dots of a view are drawn over all its layers, so that
// no layer hides where another is.
struct AnchorDot {
  // Index into the poses after the session, which DrawDots uses to look up the name.
  size_t layer;
  PagePoint at;
  const char* colour;
};

void DrawDots(SvgText& svg, const std::vector<AnchorDot>& dots, const std::vector<LayerPose>& poses) {
  svg.Add("<g class=\"anchors\">\n");
  for (const AnchorDot& dot : dots) {
    svg.Add("<circle class=\"anchor\" data-layer=\"");
    // Names are free text, so they go through Escaped and never into the format string.
    svg.Escaped(poses[dot.layer].name);
    svg.Add("\" cx=\"%.2f\" cy=\"%.2f\" r=\"2.5\" fill=\"%s\" stroke=\"#fff\" stroke-width=\"0.8\"/>\n", dot.at.x,
            dot.at.y, dot.colour);
  }
  svg.Add("</g>\n");
}

// How a view projects a point: false when it cannot show it. The layer's dot goes to dots.
template <typename Project>
void DrawShape(SvgText& svg, const Shape& shape, size_t index, double facing_world, Project project,
               std::vector<AnchorDot>* dots) {
  const char* colour = ColourOf(shape, index);
  PagePoint at{};
  // A layer whose Position the view cannot show is skipped whole, without outline, tick or dot.
  if (!project(shape.anchor, &at)) return;
  dots->push_back({index, at, colour});
  if (shape.kind == Shape::kCard || shape.kind == Shape::kUnsized) {
    PagePoint corners[4];
    bool shown = true;
    // The outline is not clipped: one corner behind the camera drops the polygon, while dot and
    // tick may still be drawn. The && stops at the first failure, so corners is complete only when
    // shown is true.
    for (int i = 0; i < 4; ++i) shown = shown && project(shape.outline[i], &corners[i]);
    if (shown) {
      svg.Add("<polygon class=\"outline\" points=\"");
      for (const PagePoint& q : corners) svg.Add("%.2f,%.2f ", q.x, q.y);
      if (shape.kind == Shape::kCard)
        svg.Add("\" fill=\"%s\" fill-opacity=\"0.18\" stroke=\"%s\" stroke-width=\"1.2\"/>", colour, colour);
      else
        svg.Add("\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.3\" stroke-dasharray=\"7 4\"/>", colour);
    }
  } else if (shape.kind == Shape::kCamera) {
    svg.Add("<rect x=\"%.2f\" y=\"%.2f\" width=\"10\" height=\"10\" fill=\"%s\"/>", at.x - 5, at.y - 5, colour);
  } else {
    svg.Add("<path d=\"M%.2f %.2fl6 6l-6 6l-6 -6z\" fill=\"%s\"/>", at.x, at.y - 6, colour);
  }
  PagePoint from{}, to{};
  // A camera's line is 40 / 16 = 2.5 times as long as a layer's tick.
  const double length = shape.kind == Shape::kCamera ? facing_world * kCameraLine / kTick : facing_world;
  // When a layer faces straight along an orthographic view's line of sight both ends coincide, and
  // the round cap still leaves a dot.
  if (project(shape.centre, &from) && project(Plus(shape.centre, shape.facing, length), &to))
    svg.Add("<path class=\"facing\" d=\"M%.2f %.2fL%.2f %.2f\" stroke=\"%s\" stroke-width=\"2\" "
            "stroke-linecap=\"round\"/>",
            from.x, from.y, to.x, to.y, shape.kind == Shape::kCamera ? colour : "#111");
}

void DrawLabel(SvgText& svg, const LabelBox& box, const std::string& text) {
  // The text starts 2 pixels in, half of the margin that LabelWidth adds, and its baseline lies 3
  // pixels above the box's lower edge.
  svg.Add("<g class=\"label\"><rect class=\"label-box\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" "
          "fill=\"#fff\" fill-opacity=\"0.8\"/><text x=\"%.2f\" y=\"%.2f\" font-size=\"11\" fill=\"#111\">",
          box.x, box.y, box.width, box.height, box.x + 2, box.y + box.height - 3);
  svg.Escaped(text);
  svg.Add("</text></g>\n");
}

// The labels of one view. By name, centred on each layer, while no two overlap; else by
// number beside the layer, the numbers of layers that meet on the page in one label.
struct Labelled {
  // One choice for all views: LayoutSvg sets it before drawing, as a number in one view would mean
  // little beside names in another.
  bool numbered = false;
  size_t unlabelled = 0;  // layers whose label found no free place in some view
};

struct LabelPoint {
  size_t layer;
  PagePoint at;      // the layer's centre
  PagePoint anchor;  // its dot, which no label covers
};

// The boxes of a view with every anchor dot taken, so that no label hides one.
LabelBoxes WithAnchors(const std::vector<LabelPoint>& points) {
  LabelBoxes boxes;
  // A 7 pixel square round the dot, whose radius is 2.5 plus half its 0.8 stroke.
  for (const LabelPoint& p : points) boxes.Add({p.anchor.x - 3.5, p.anchor.y - 3.5, 7, 7});
  return boxes;
}

// A name goes just below its layer's centre.
LabelBox NameBox(const LabelPoint& p, const std::string& name) {
  const double w = LabelWidth(name);
  // The 6 pixels clear the layer's own dot when its anchor is at its centre: the dot's box ends
  // 3.5 below, and with the gap of 1 the label may start from 4.5.
  return {p.at.x - w / 2, p.at.y + 6, w, kLabelHeight};
}

// Tries every name in the very box DrawLabels will use and stops at the first clash with a dot or
// an earlier name. Two layers with the same centre always clash, so stacked layers lead to
// numbers. No points at all count as fitting.
bool NamesFit(const std::vector<LabelPoint>& points, const std::vector<LayerPose>& poses) {
  LabelBoxes boxes = WithAnchors(points);
  for (const LabelPoint& p : points) {
    const LabelBox box = NameBox(p, poses[p.layer].name);
    if (boxes.Overlaps(box)) return false;
    boxes.Add(box);
  }
  return true;
}

void DrawLabels(SvgText& svg, const std::vector<LabelPoint>& points, const std::vector<LayerPose>& poses,
                Labelled* labelled) {
  svg.Add("<g class=\"labels\">\n");
  if (!labelled->numbered) {
    // Needs no test for overlaps, because LayoutSvg chose names only after NamesFit held for the
    // same points.
    for (const LabelPoint& p : points) DrawLabel(svg, NameBox(p, poses[p.layer].name), poses[p.layer].name);
    svg.Add("</g>\n");
    return;
  }
  // Layers within a few pixels of each other share one label.
  std::unordered_map<int64_t, size_t> cluster_of;
  std::vector<std::vector<const LabelPoint*>> clusters;
  for (const LabelPoint& p : points) {
    // Points fall into squares of 4 pixels and column and row are packed into one key: (101, 50)
    // and (103, 51) both give column 25 and row 12, so they share a label.
    const int64_t key = static_cast<int64_t>(std::floor(p.at.x / 4)) * 1000003 + static_cast<int64_t>(std::floor(p.at.y / 4));
    // The value offered is the index the next cluster will get; emplace keeps the old one when the
    // square is known, and only a fresh square adds a cluster. Clusters thus stay in the order of
    // their first layer.
    auto [it, fresh] = cluster_of.emplace(key, clusters.size());
    if (fresh) clusters.emplace_back();
    clusters[it->second].push_back(&p);
  }
  // The dots are taken before any label is placed, and those of layers in other clusters count as
  // well.
  LabelBoxes boxes = WithAnchors(points);
  for (const auto& cluster : clusters) {
    std::string text;
    // Up to three numbers, then how many more there are: layers 0, 3, 4, 7 and 9 read "1,4,5,+2".
    for (size_t i = 0; i < cluster.size() && i < 3; ++i) text += (i ? "," : "") + std::to_string(cluster[i]->layer + 1);
    if (cluster.size() > 3) text += ",+" + std::to_string(cluster.size() - 3);
    LabelBox box;
    // The cluster's first point stands for all of it. When no place is free, each of its layers is
    // added to the total that all views share and the key reports.
    if (boxes.PlaceNear(cluster[0]->at.x, cluster[0]->at.y, LabelWidth(text), &box)) DrawLabel(svg, box, text);
    else labelled->unlabelled += cluster.size();
  }
  svg.Add("</g>\n");
}

// The largest of 1, 2 or 5 times a power of ten that is not above the limit, which must be
// positive: 240 has power 100, and 500 is too long, so 200. The last return catches a power that
// rounding put just above the limit.
double RoundLength(double limit) {
  const double power = std::pow(10.0, std::floor(std::log10(limit)));
  for (double step : {5.0, 2.0, 1.0})
    if (step * power <= limit) return step * power;
  return power;
}

void DrawOrthoFrame(SvgText& svg, const Placement& p, const LayoutDrawing& drawing) {
  const Cell& c = p.cell;
  const OrthoView& view = *p.view;
  const char names[] = {'x', 'y', 'z'};
  svg.Add("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"#fbfbfb\" stroke=\"#bbb\"/>\n", c.left,
          c.top, c.width, c.height);
  svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"15\" font-weight=\"bold\">%s</text>\n", c.left, c.top - 9,
          view.title);
  svg.Add("<text class=\"axis\" x=\"%.2f\" y=\"%.2f\" font-size=\"13\" text-anchor=\"middle\">%c &#8594;</text>\n",
          c.left + c.width / 2, c.bottom() + 17, names[view.across]);
  const double mid = c.top + c.height / 2;
  // The text and its arrow are turned together about their own position: by 90 degrees the arrow
  // points down, by -90 up, the way the axis grows.
  svg.Add("<text class=\"axis\" x=\"%.2f\" y=\"%.2f\" font-size=\"13\" text-anchor=\"middle\" "
          "transform=\"rotate(%d %.2f %.2f)\">%c &#8594;</text>\n",
          c.left - 9, mid, view.downSign > 0 ? 90 : -90, c.left - 9, mid, names[view.down]);
  // A bar of a round length in composition pixels, the same in every view.
  const double length = RoundLength(120 / p.scale);
  // At scale 0.5 the limit is 120 / 0.5 = 240 composition pixels, so the bar stands for 200 and is
  // 100 page pixels long; it never exceeds about 120 on the page.
  const double bar = length * p.scale;
  const double y = c.bottom() + 16;
  svg.Add("<path class=\"scale\" d=\"M%.2f %.2fv6h%.2fv-6\" fill=\"none\" stroke=\"#111\" stroke-width=\"1.5\"/>",
          c.right() - bar, y - 6, bar);
  svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"12\" text-anchor=\"end\">%g px</text>\n", c.right() - bar - 6,
          y + 2, length);
  // The composition's frame at z = 0 and its centre.
  const double w = drawing.width;
  const double h = drawing.height;
  // Lying in z = 0, the frame is a rectangle in Front and shrinks to a line in Top and Right.
  const Point3 corners[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
  svg.Add("<polygon class=\"frame\" points=\"");
  for (const Point3& corner : corners) {
    PagePoint q = OnPage(p, corner);
    svg.Add("%.2f,%.2f ", q.x, q.y);
  }
  svg.Add("\" fill=\"none\" stroke=\"#555\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"/>\n");
  PagePoint centre = OnPage(p, {w / 2, h / 2, 0});
  svg.Add("<path class=\"centre\" d=\"M%.2f %.2fh12M%.2f %.2fv12\" stroke=\"#555\" stroke-width=\"1.5\"/>\n",
          centre.x - 6, centre.y, centre.x, centre.y - 6);
}

const char* const kVolumeStyle = "fill=\"#6a3d9a\" fill-opacity=\"0.06\" stroke=\"#6a3d9a\" stroke-width=\"1.6\"";

void Polygon(SvgText& svg, const char* cls, const std::vector<PagePoint>& points, const char* style) {
  svg.Add("<polygon class=\"%s\" points=\"", cls);
  for (const PagePoint& q : points) svg.Add("%.2f,%.2f ", q.x, q.y);
  svg.Add("\" %s/>\n", style);
}

void DrawOrthoVolume(SvgText& svg, const Placement& p, const Volume& v) {
  if (v.kind == Volume::kNone) return;
  const Point3& c = v.centre;
  // Without height the ellipse's low and high y are equal, so the side views below draw it as a
  // line.
  const double lowY = v.kind == Volume::kEllipse ? c.y : c.y - v.halfHeight;
  const double highY = v.kind == Volume::kEllipse ? c.y : c.y + v.halfHeight;
  svg.Add("<g class=\"volume\" data-volume=\"%s\">\n",
          v.kind == Volume::kCylinder ? "cylinder" : (v.kind == Volume::kEllipse ? "ring" : "pyramid"));
  auto at = [&](double x, double y, double z) { return OnPage(p, {x, y, z}); };
  if (p.view->down == 2) {  // Top: the cross-section
    const PagePoint m = at(c.x, c.y, c.z);
    if (v.kind == Volume::kPyramid) {
      // The corners must go round the rectangle, as the polygon joins them in this order.
      Polygon(svg, "outline",
              {at(c.x - v.a, c.y, c.z - v.b), at(c.x + v.a, c.y, c.z - v.b), at(c.x + v.a, c.y, c.z + v.b),
               at(c.x - v.a, c.y, c.z + v.b)},
              kVolumeStyle);
      // The two diagonals are the pyramid's four slanting edges seen from above, meeting at the
      // apex over the centre.
      svg.Add("<path class=\"edge\" d=\"M%.2f %.2fL%.2f %.2fM%.2f %.2fL%.2f %.2f\" stroke=\"%s\" "
              "stroke-width=\"1\"/>\n",
              m.x - v.a * p.scale, m.y - v.b * p.scale, m.x + v.a * p.scale, m.y + v.b * p.scale,
              m.x + v.a * p.scale, m.y - v.b * p.scale, m.x - v.a * p.scale, m.y + v.b * p.scale, kVolumeColour);
    } else {
      svg.Add("<ellipse class=\"outline\" cx=\"%.2f\" cy=\"%.2f\" rx=\"%.2f\" ry=\"%.2f\" %s/>\n", m.x, m.y,
              v.a * p.scale, v.b * p.scale, kVolumeStyle);
    }
  } else {  // Front or Right: the side
    const bool front = p.view->across == 0;
    // a is the half extent along x, which Front shows, and b the one along z, which Right shows.
    const double half = front ? v.a : v.b;
    auto side = [&](double across, double y) {
      return front ? at(c.x + across, y, c.z) : at(c.x, y, c.z + across);
    };
    // The base lies at the low y and the apex at the high one, which is further down the page
    // since y grows downwards. DrawCameraVolume builds the same pyramid, and the two must stay
    // alike.
    if (v.kind == Volume::kPyramid)
      Polygon(svg, "outline", {side(-half, lowY), side(half, lowY), side(0, highY)}, kVolumeStyle);
    else
      Polygon(svg, "outline", {side(-half, lowY), side(half, lowY), side(half, highY), side(-half, highY)},
              kVolumeStyle);
  }
  svg.Add("</g>\n");
}

// The volume's edges as the camera sees them, each segment drawn when both ends are in
// front of the camera.
void DrawCameraVolume(SvgText& svg, const CameraProjection& camera, const Volume& v) {
  if (v.kind == Volume::kNone) return;
  // Everything is gathered as straight segments first, so one loop at the end projects and tests
  // them all.
  std::vector<std::pair<Point3, Point3>> edges;
  const Point3& c = v.centre;
  if (v.kind == Volume::kPyramid) {
    const Point3 apex{c.x, c.y + v.halfHeight, c.z};
    Point3 base[4];
    // Corners 1 and 2 get +a, 2 and 3 get +b, so consecutive corners are neighbours and each i
    // adds one base edge and one slanting edge.
    for (int i = 0; i < 4; ++i)
      base[i] = {c.x + (i == 1 || i == 2 ? v.a : -v.a), c.y - v.halfHeight, c.z + (i >= 2 ? v.b : -v.b)};
    for (int i = 0; i < 4; ++i) {
      edges.push_back({base[i], base[(i + 1) % 4]});
      edges.push_back({base[i], apex});
    }
  } else {
    // Short segments keep the curve smooth and mean that a rim partly behind the camera loses only
    // the segments there.
    const int kSteps = 64;
    const bool ring = v.kind == Volume::kEllipse;
    // The flat ring has a single rim at the centre's height; the cylinder has one at each end.
    for (double y : ring ? std::vector<double>{c.y} : std::vector<double>{c.y - v.halfHeight, c.y + v.halfHeight})
      for (int i = 0; i < kSteps; ++i) {
        const double t0 = 2 * kPi * i / kSteps;
        const double t1 = 2 * kPi * (i + 1) / kSteps;
        edges.push_back({{c.x + v.a * std::sin(t0), y, c.z + v.b * std::cos(t0)},
                         {c.x + v.a * std::sin(t1), y, c.z + v.b * std::cos(t1)}});
      }
    if (!ring)
      for (int i = 0; i < 4; ++i) {
        // Four upright lines at quarter turns join the rims, for the cylinder only.
        const double t = kPi / 2 * i;
        edges.push_back({{c.x + v.a * std::sin(t), c.y - v.halfHeight, c.z + v.b * std::cos(t)},
                         {c.x + v.a * std::sin(t), c.y + v.halfHeight, c.z + v.b * std::cos(t)}});
      }
  }
  svg.Add("<g class=\"volume\"><path class=\"edge\" d=\"");
  for (const auto& [from, to] : edges) {
    PagePoint a{}, b{};
    // A segment with one end out of view is dropped, not shortened. The path may stay empty, which
    // draws nothing.
    if (camera.Project(from, &a) && camera.Project(to, &b)) svg.Add("M%.2f %.2fL%.2f %.2f", a.x, a.y, b.x, b.y);
  }
  svg.Add("\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.4\"/></g>\n", kVolumeColour);
}

// What all views draw from. before and after match the poses in drawing index by index, and being
// references they must outlive this struct; labelled is the one part the views change.
struct DrawnLayers {
  const LayoutDrawing& drawing;
  const std::vector<Shape>& before;
  const std::vector<Shape>& after;
  Labelled labelled;
};

// Opens a group the caller must close. The number is the index plus one, the same as in the labels
// and the key.
void OpenLayer(SvgText& svg, const LayerPose& pose, size_t index) {
  svg.Add("<g class=\"layer\" data-layer=\"");
  svg.Escaped(pose.name);
  svg.Add("\" data-number=\"%zu\">", index + 1);
}

void DrawOrthoView(SvgText& svg, const Placement& p, DrawnLayers& layers) {
  const OrthoView& view = *p.view;
  // 17 significant digits give back the exact doubles, so a reader of the file can turn page
  // positions into composition ones: (page - origin) / scale, with the sign that data-axes shows.
  svg.Add("<g class=\"view\" id=\"%s\" data-view=\"%s\" data-scale=\"%.17g\" data-origin=\"%.17g %.17g\" "
          "data-axes=\"%s\">\n",
          view.id, view.title, p.scale, p.ox, p.oy, view.axes);
  DrawOrthoFrame(svg, p, layers.drawing);
  DrawOrthoVolume(svg, p, layers.drawing.volume);
  auto project = [&](const Point3& world, PagePoint* page) {
    *page = OnPage(p, world);
    return std::isfinite(page->x) && std::isfinite(page->y);
  };
  // Dividing by the scale makes the tick 16 page pixels long for a layer facing across the page,
  // and shorter the more it faces the viewer.
  const double tick = kTick / p.scale;
  svg.Add("<g class=\"before\" opacity=\"0.35\" stroke-dasharray=\"4 3\">\n");
  // Drawn before the current layers and so beneath them, without dots or labels. Cameras and
  // lights are left out because they have no outline.
  for (const Shape& shape : layers.before)
    if (shape.finite && (shape.kind == Shape::kCard || shape.kind == Shape::kUnsized)) {
      svg.Add("<g>");
      Polygon(svg, "outline", {OnPage(p, shape.outline[0]), OnPage(p, shape.outline[1]), OnPage(p, shape.outline[2]),
                               OnPage(p, shape.outline[3])},
              "fill=\"#888\" fill-opacity=\"0.18\" stroke=\"#888\"");
      svg.Add("</g>\n");
    }
  svg.Add("</g>\n");
  // Bottom layer first, so that the top layer is drawn over the others.
  std::vector<LabelPoint> labels;
  std::vector<AnchorDot> dots;
  // The unsigned index is tested before it is decremented, so the loop ends after layer 0 and is
  // skipped when there are no layers.
  for (size_t i = layers.after.size(); i-- > 0;) {
    const Shape& shape = layers.after[i];
    // Opened for every layer, even one that cannot be drawn, so that each layer has its group in
    // the view, if an empty one.
    OpenLayer(svg, layers.drawing.after[i], i);
    if (shape.finite) {
      DrawShape(svg, shape, i, tick, project, &dots);
      labels.push_back({i, OnPage(p, shape.centre), OnPage(p, shape.anchor)});
    }
    svg.Add("</g>\n");
  }
  DrawDots(svg, dots, layers.drawing.after);
  // Labels and dots come after all layers, so that no outline covers them.
  if (layers.after.size() <= kMostLabelled) DrawLabels(svg, labels, layers.drawing.after, &layers.labelled);
  svg.Add("</g>\n");
}

// tick_world is a length in composition pixels taken from the orthographic scale, so ticks here
// shrink with distance as the layers do.
void DrawCameraView(SvgText& svg, const CameraProjection& camera, const double tick_world, DrawnLayers& layers) {
  const Cell& c = camera.cell;
  svg.Add("<g class=\"view\" id=\"camera\" data-view=\"Camera\" data-scale=\"%.17g\" data-zoom=\"%.17g\">\n",
          camera.factor, camera.camera.zoom);
  svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"15\" font-weight=\"bold\">Camera: ", c.left, c.top - 9);
  // An empty name means that there was no camera layer and the host's default camera is used.
  svg.Escaped(camera.camera.name.empty() ? "the default camera" : camera.camera.name);
  svg.Add("</text>\n");
  svg.Add("<clipPath id=\"camera-frame\"><rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\"/></clipPath>\n",
          c.left, c.top, c.width, c.height);
  svg.Add("<rect class=\"frame\" x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"#f4f4f4\" "
          "stroke=\"#555\" stroke-width=\"1.5\"/>\n",
          c.left, c.top, c.width, c.height);
  // Layers and labels may reach past the frame, as Project accepts points well outside it; the
  // clip path cuts them at the cell.
  svg.Add("<g clip-path=\"url(#camera-frame)\">\n");
  const double w = layers.drawing.width;
  const double h = layers.drawing.height;
  const Point3 corners[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
  std::vector<PagePoint> frame(4);
  bool frame_shown = true;
  // Stops at the first corner the camera cannot show, and then the frame is not drawn at all.
  for (int i = 0; i < 4; ++i) frame_shown = frame_shown && camera.Project(corners[i], &frame[i]);
  if (frame_shown)
    Polygon(svg, "frame", frame, "fill=\"none\" stroke=\"#555\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"");
  DrawCameraVolume(svg, camera, layers.drawing.volume);
  // Far layers first, so that near ones cover them.
  std::vector<size_t> order;
  // Indices are sorted instead of the shapes, because the index also gives a layer its number, its
  // colour and its pose.
  for (size_t i = 0; i < layers.after.size(); ++i) order.push_back(i);
  std::vector<double> depth(layers.after.size());
  for (size_t i = 0; i < layers.after.size(); ++i) {
    const double d = layers.after[i].finite ? camera.Depth(layers.after[i].centre) : 0;
    // A NaN would break the strict ordering that std::stable_sort requires, so depths that are not
    // finite count as 0.
    depth[i] = std::isfinite(d) ? d : 0;
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth[a] > depth[b]; });
  auto project = [&](const Point3& world, PagePoint* page) { return camera.Project(world, page); };
  std::vector<LabelPoint> labels;
  std::vector<AnchorDot> dots;
  for (size_t i : order) {
    const Shape& shape = layers.after[i];
    const LayerPose& pose = layers.drawing.after[i];
    OpenLayer(svg, pose, i);
    // The camera this view looks through lies at depth 0 in its own view and cannot be shown, so
    // its group stays empty. LayoutSvg applies the same test when it checks whether the names fit.
    const bool the_camera = shape.kind == Shape::kCamera && pose.name == camera.camera.name;
    PagePoint at{}, anchor{};
    if (shape.finite && !the_camera) {
      DrawShape(svg, shape, i, tick_world, project, &dots);
      // Only layers whose centre and dot both project get a label, as a label needs one for its
      // place and must keep clear of the other.
      if (project(shape.centre, &at) && project(shape.anchor, &anchor)) labels.push_back({i, at, anchor});
    }
    svg.Add("</g>\n");
  }
  DrawDots(svg, dots, layers.drawing.after);
  if (layers.after.size() <= kMostLabelled) DrawLabels(svg, labels, layers.drawing.after, &layers.labelled);
  // Closes the clipped group and then the view.
  svg.Add("</g>\n</g>\n");
}

// ---------------------------------------------------------------------------------------
// The legend and the key.

struct LegendRow {
  // SVG drawn round a local origin on the text's baseline, within the 34 pixels left of the text.
  const char* sample;
  const char* text;
};

// Writes the legend downwards from (x, y) and returns the y of its last line, where the key
// continues.
double DrawLegend(SvgText& svg, const LayoutDrawing& drawing, const std::vector<Shape>& after,
                  const CameraProjection& camera, double x, double y) {
  // Which kinds appear among the drawn layers; the rows below explain only those, so the legend
  // fits the picture.
  bool has[4] = {};
  size_t unplaced = 0;
  for (const Shape& s : after) {
    if (s.finite) has[s.kind] = true;
    else ++unplaced;
  }
  svg.Add("<g class=\"legend\" font-size=\"13\">\n");
  svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"16\" font-weight=\"bold\">Layers after the session</text>\n", x, y);
  y += 24;
  svg.Add("<text x=\"%.2f\" y=\"%.2f\">Composition %d x %d, %zu layers</text>\n", x, y, drawing.width,
          drawing.height, drawing.after.size());
  std::vector<LegendRow> rows;
  if (has[Shape::kCard])
    rows.push_back({"<rect x=\"0\" y=\"-10\" width=\"24\" height=\"12\" fill=\"#1f77b4\" fill-opacity=\"0.18\" "
                    "stroke=\"#1f77b4\"/><circle cx=\"12\" cy=\"-4\" r=\"2.5\" fill=\"#1f77b4\"/>",
                    "a layer, its dot at Position"});
  if (has[Shape::kUnsized])
    rows.push_back({"<rect x=\"0\" y=\"-10\" width=\"24\" height=\"12\" fill=\"none\" stroke=\"#2ca02c\" "
                    "stroke-dasharray=\"7 4\"/>",
                    "a text or shape layer, at the composition's size"});
  if (has[Shape::kCard] || has[Shape::kUnsized])
    rows.push_back({"<path d=\"M6 -4h16\" stroke=\"#111\" stroke-width=\"2\" stroke-linecap=\"round\"/>"
                    "<circle cx=\"6\" cy=\"-4\" r=\"2\"/>",
                    "the way it faces: its +z from its centre"});
  if (has[Shape::kCamera])
    rows.push_back({"<rect x=\"1\" y=\"-9\" width=\"10\" height=\"10\" fill=\"#d62728\"/><path d=\"M6 -4h20\" "
                    "stroke=\"#d62728\" stroke-width=\"2\"/>",
                    "a camera and the way it looks"});
  if (has[Shape::kLight]) rows.push_back({"<path d=\"M12 -10l6 6l-6 6l-6 -6z\" fill=\"#ff7f0e\"/>", "a light"});
  if (!drawing.before.empty())
    rows.push_back({"<rect x=\"0\" y=\"-10\" width=\"24\" height=\"12\" fill=\"#888\" fill-opacity=\"0.18\" "
                    "stroke=\"#888\" opacity=\"0.35\" stroke-dasharray=\"4 3\"/>",
                    "the layers before the first Apply"});
  // Added without a condition, since every orthographic view draws the frame.
  rows.push_back({"<path d=\"M0 -4h24\" stroke=\"#555\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"/>",
                  "the composition's frame at z = 0, and its centre"});
  if (drawing.volume.kind != Volume::kNone)
    rows.push_back({"<rect x=\"0\" y=\"-10\" width=\"24\" height=\"12\" fill=\"#6a3d9a\" fill-opacity=\"0.06\" "
                    "stroke=\"#6a3d9a\" stroke-width=\"1.6\"/>",
                    "the volume the tool filled"});
  y += 8;
  for (const LegendRow& row : rows) {
    y += 22;
    svg.Add("<g transform=\"translate(%.2f %.2f)\">%s</g>", x, y, row.sample);
    svg.Add("<text x=\"%.2f\" y=\"%.2f\">%s</text>\n", x + 34, y, row.text);
  }
  // A line of text, broken at blanks to stay within the legend's width.
  auto line = [&](const std::string& text, const char* fill = "#111") {
    constexpr size_t kWidest = 62;
    for (size_t from = 0; from < text.size();) {
      size_t to = text.size();
      // Breaks at the last blank that keeps the line within 62 bytes. With 100 bytes and that
      // blank at 58, the first line takes bytes 0 to 57 and the next starts at 59.
      if (to - from > kWidest) {
        to = text.rfind(' ', from + kWidest);
        // A word longer than the line has no usable blank and is cut at the limit; without this,
        // to might not pass from and the loop would not advance.
        if (to == std::string::npos || to <= from) to = from + kWidest;
      }
      y += 18;
      // Continuation lines are set in by 12 pixels, to show that they belong to the line above.
      svg.Add("<text x=\"%.2f\" y=\"%.2f\" fill=\"%s\">", from ? x + 12 : x, y, fill);
      svg.Escaped(text.substr(from, to - from));
      svg.Add("</text>\n");
      from = to < text.size() && text[to] == ' ' ? to + 1 : to;
    }
  };
  y += 10;
  if (drawing.volume.kind != Volume::kNone) line(drawing.volume.description);
  char text[256];
  const ViewCamera& cam = camera.camera;
  if (cam.name.empty())
    std::snprintf(text, sizeof text, "Camera view: no camera layer, so the host's default camera at (%.1f, %.1f, %.1f)",
                  cam.position.x, cam.position.y, cam.position.z);
  else
    std::snprintf(text, sizeof text, "Camera view: the topmost camera layer at (%.1f, %.1f, %.1f)", cam.position.x,
                  cam.position.y, cam.position.z);
  // Copied out because the buffer is used again for the second half of the sentence.
  std::string camera_line = text;
  std::snprintf(text, sizeof text, ", zoom %.1f px (%s)", cam.zoom,
                cam.name.empty() ? "a 50 mm lens on a 36 mm film width"
                                 : "the host keeps no zoom: the default, a 50 mm lens on a 36 mm film width");
  line(camera_line + text);
  line("Top: from above, +z up the page; Right: from +x, z to the right");
  if (unplaced) line(std::to_string(unplaced) + " layer(s) with values that are not finite: not drawn.", kCameraColour);
  svg.Add("</g>\n");
  return y;
}

// Number and name of every layer, in columns.
double DrawKey(SvgText& svg, const LayoutDrawing& drawing, double x, double y, double bottom, size_t unlabelled) {
  svg.Add("<g class=\"key\" font-size=\"12\">\n");
  y += 34;
  svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"14\" font-weight=\"bold\">Key</text>\n", x, y);
  if (unlabelled) {
    y += 18;
    svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"11\">%zu label(s) found no free place and are left out</text>\n",
            x, y, unlabelled);
  }
  const double top = y + 6;
  // As many rows of 15 pixels as fit above bottom, but at least 8 when the legend leaves little
  // room.
  const double rows = std::max(8.0, std::floor((bottom - top) / 15));
  double right = x;
  for (size_t i = 0; i < drawing.after.size(); ++i) {
    // With 20 rows, layer index 25 goes to column 1 and is the sixth entry there: 25 - 20 + 1 = 6
    // rows below top.
    const double column = std::floor(i / rows);
    const double cx = x + column * 150;
    const double cy = top + 15 * (i - column * rows + 1);
    svg.Add("<text x=\"%.2f\" y=\"%.2f\"><tspan font-weight=\"bold\">%zu</tspan><tspan dx=\"5\">", cx, cy, i + 1);
    svg.Escaped(drawing.after[i].name.substr(0, 18));
    svg.Add("</tspan></text>\n");
    right = std::max(right, cx + 150);
    y = std::max(y, cy);
  }
  svg.Add("</g>\n");
  return right;
}

}  // namespace

// Returns the whole document as text. The steps depend on each other: the layout needs all shapes,
// the label choice needs the layout, the key needs the views' count of left-out labels, and the
// header needs the final width.
std::string LayoutSvg(const LayoutDrawing& drawing) {
  const std::vector<Shape> before = Shapes(drawing.before, drawing);
  const std::vector<Shape> after = Shapes(drawing.after, drawing);
  // The layers from before take part in the layout, so both states fit on the page at the same
  // scale.
  std::vector<const Shape*> all;
  all.reserve(before.size() + after.size());
  for (const Shape& s : before) all.push_back(&s);
  for (const Shape& s : after) all.push_back(&s);
  const PageLayout page = Arrange(all, drawing);

  CameraProjection camera;
  // Taken from the layers after the session, so the camera view shows the result through the
  // camera as it ended up.
  camera.camera = CameraOf(drawing.after, drawing.width, drawing.height);
  camera.cell = page.camera;
  // At least 1, so that the factor below is not a division by zero for an empty composition.
  camera.width = std::max(drawing.width, 1);
  camera.height = std::max(drawing.height, 1);
  camera.factor = page.camera.width / camera.width;

  DrawnLayers layers{drawing, before, after, {}};
  // Names while they fit in every view, else numbers and a key.
  if (after.size() > kMostLabelled) {
    layers.labelled.numbered = true;
  } else {
    for (const Placement* p : {&page.top, &page.front, &page.right}) {
      std::vector<LabelPoint> points;
      for (size_t i = 0; i < after.size(); ++i)
        if (after[i].finite) points.push_back({i, OnPage(*p, after[i].centre), OnPage(*p, after[i].anchor)});
      // A single view in which the names clash switches them all to numbers.
      layers.labelled.numbered = layers.labelled.numbered || !NamesFit(points, drawing.after);
    }
    std::vector<LabelPoint> points;
    for (size_t i = 0; i < after.size(); ++i) {
      PagePoint at{}, anchor{};
      const bool the_camera = after[i].kind == Shape::kCamera && drawing.after[i].name == camera.camera.name;
      // Has to pick the layers that DrawCameraView labels, or names could be chosen that overlap
      // there. The order may differ, since whether boxes clash does not depend on it.
      if (after[i].finite && !the_camera && camera.Project(after[i].centre, &at) &&
          camera.Project(after[i].anchor, &anchor))
        points.push_back({i, at, anchor});
    }
    layers.labelled.numbered = layers.labelled.numbered || !NamesFit(points, drawing.after);
  }

  SvgText body;
  // A rough size for four views of every layer; it only saves regrowing the string and sets no
  // limit.
  body.str().reserve(4096 + 800 * 4 * (before.size() + after.size()));
  for (const Placement* p : {&page.top, &page.front, &page.right}) DrawOrthoView(body, *p, layers);
  // All orthographic views share one scale, so Top's serves to convert the tick.
  DrawCameraView(body, camera, kTick / page.top.scale, layers);
  double legend_bottom = DrawLegend(body, drawing, after, camera, page.legendLeft, kMargin + 16);
  double width = page.width;
  // Names on the layers need no key, and above the limit there are no numbers for it to explain.
  if (layers.labelled.numbered && after.size() <= kMostLabelled)
    width = std::max(width, DrawKey(body, drawing, page.legendLeft, legend_bottom, page.height - kMargin,
                                    layers.labelled.unlabelled) + kMargin);

  SvgText svg;
  svg.Add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  svg.Add("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
          "font-family=\"DejaVu Sans, Arial, sans-serif\">\n",
          std::ceil(width), std::ceil(page.height), std::ceil(width), std::ceil(page.height));
  // Add takes a printf format, so a literal percent sign is doubled.
  svg.Add("<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
  svg.str() += body.str();
  svg.Add("</svg>\n");
  // str() gives a reference, so without std::move the whole text would be copied; svg is not used
  // after this.
  return std::move(svg.str());
}

}  // namespace hostsim
