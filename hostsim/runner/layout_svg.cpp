#include "layout_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

namespace hostsim {

namespace {

constexpr double kCellWidth = 640;
constexpr double kCellHeight = 480;
constexpr double kTitleBand = 30;   // above the plot: the view's name
constexpr double kAxisBand = 24;    // left of the plot: the down axis
constexpr double kScaleBand = 34;   // below the plot: the across axis and the scale bar
constexpr double kInset = 12;       // plot area to the drawing inside it
constexpr double kPageMargin = 10;

const char* const kCameraColour = "#d62728";
const char* const kLightColour = "#ff7f0e";
// Layer colours; red and orange are kept for cameras and lights.
const char* const kPalette[] = {"#1f77b4", "#2ca02c", "#9467bd", "#17becf", "#8c564b", "#e377c2", "#bcbd22", "#7f7f7f"};

struct View {
  const char* id;
  const char* title;
  int across;  // axis index shown left to right
  int down;    // axis index shown top to bottom
  int column;  // cell on the page
  int row;
};

// Top above front and side beside front, so that x lines up down the page and y across it.
const View kViews[] = {
    {"top", "Top", 0, 2, 0, 0},
    {"front", "Front", 0, 1, 0, 1},
    {"side", "Side", 2, 1, 1, 1},
};
const char kAxisNames[] = {'x', 'y', 'z'};

double Axis(const Point3& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }

bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The world points of one layer: its outline (a rectangle, or for a camera its position and
// the end of its facing line, for a light its position) and its Position.
struct Shape {
  enum Kind { kRectangle, kCamera, kLight } kind = kRectangle;
  Point3 outline[4];
  Point3 anchor;
  Point3 label;
  bool finite = false;
};

Shape ShapeOf(const LayerPose& pose, const LayoutDrawing& drawing, double facing_length) {
  Shape shape;
  LayerTransform transform(pose);
  shape.anchor = transform.Map({pose.anchor[0], pose.anchor[1], pose.anchor[2]});
  shape.label = shape.anchor;
  bool finite = Finite(shape.anchor);
  if (pose.type == LayerType::kCamera || pose.type == LayerType::kLight) {
    shape.kind = pose.type == LayerType::kCamera ? Shape::kCamera : Shape::kLight;
    Point3 facing = transform.Turn({0, 0, 1});
    shape.outline[0] = shape.anchor;
    shape.outline[1] = {shape.anchor.x + facing.x * facing_length, shape.anchor.y + facing.y * facing_length,
                        shape.anchor.z + facing.z * facing_length};
    finite = finite && Finite(shape.outline[1]);
  } else {
    // A layer without a source has no size the host knows: it is shown at the
    // composition's size, as the tools read it when no other size is given.
    const double w = pose.hasSource ? pose.width : drawing.width;
    const double h = pose.hasSource ? pose.height : drawing.height;
    const Point3 corners[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
    for (int i = 0; i < 4; ++i) {
      shape.outline[i] = transform.Map(corners[i]);
      finite = finite && Finite(shape.outline[i]);
    }
    shape.label = transform.Map({w / 2, h / 2, 0});
    finite = finite && Finite(shape.label);
  }
  shape.finite = finite;
  return shape;
}

int OutlinePoints(const Shape& shape) { return shape.kind == Shape::kRectangle ? 4 : 2; }

struct Extent {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void Add(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

// Where one view draws: page = origin + scale * (across, down).
struct Placement {
  double scale = 1;
  double ox = 0;
  double oy = 0;
  double left = 0, top = 0, right = 0, bottom = 0;  // the plot area on the page
};

Placement Place(const View& view, const std::vector<const Shape*>& shapes, const Point3* frame, int frame_points) {
  Extent across;
  Extent down;
  auto add = [&](const Point3& p) {
    across.Add(Axis(p, view.across));
    down.Add(Axis(p, view.down));
  };
  for (int i = 0; i < frame_points; ++i) add(frame[i]);
  for (const Shape* shape : shapes) {
    if (!shape->finite) continue;
    for (int i = 0; i < OutlinePoints(*shape); ++i) add(shape->outline[i]);
    add(shape->anchor);
  }
  Placement p;
  const double cell_x = kPageMargin + view.column * kCellWidth;
  const double cell_y = kPageMargin + view.row * kCellHeight;
  p.left = cell_x + kAxisBand;
  p.top = cell_y + kTitleBand;
  p.right = cell_x + kCellWidth - kInset;
  p.bottom = cell_y + kCellHeight - kScaleBand;
  const double room_across = p.right - p.left - 2 * kInset;
  const double room_down = p.bottom - p.top - 2 * kInset;
  // At least a pixel, and finite even when the difference of two huge values overflows.
  const double span_across = std::clamp(across.high - across.low, 1.0, 1e300);
  const double span_down = std::clamp(down.high - down.low, 1.0, 1e300);
  p.scale = std::min(room_across / span_across, room_down / span_down);
  // Centre the drawing in the plot area.
  p.ox = p.left + kInset + (room_across - span_across * p.scale) / 2 - across.low * p.scale;
  p.oy = p.top + kInset + (room_down - span_down * p.scale) / 2 - down.low * p.scale;
  return p;
}

// Two decimals without printf: the picture of 10,000 layers writes about a million numbers,
// and the runtime's printf takes microseconds for each.
void AppendFixed2(std::string& out, double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 1e13) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    out += buffer;
    return;
  }
  long long hundredths = std::llround(v * 100);
  if (hundredths < 0) {
    out += '-';
    hundredths = -hundredths;
  }
  out += std::to_string(hundredths / 100);
  out += '.';
  out += static_cast<char>('0' + hundredths % 100 / 10);
  out += static_cast<char>('0' + hundredths % 10);
}

class SvgText {
 public:
  // printf-like, for the conversions this file uses: %.2f (fast), %.0f, %.17g, %g, %d, %c,
  // %s, %zu and %%.
  void Add(const char* format, ...) __attribute__((format(gnu_printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    for (const char* f = format; *f; ++f) {
      if (*f != '%') {
        text_ += *f;
        continue;
      }
      const char* spec = f++;
      while (*f && std::strchr("0123456789.-+ #lz", *f)) ++f;
      const std::string conversion(spec, f + 1);
      char buffer[64] = "";
      switch (*f) {
        case '%': text_ += '%'; break;
        case 'f':
        case 'g': {
          const double v = va_arg(args, double);
          if (conversion == "%.2f") AppendFixed2(text_, v);
          else std::snprintf(buffer, sizeof buffer, conversion.c_str(), v);
          break;
        }
        case 'd':
        case 'c': std::snprintf(buffer, sizeof buffer, conversion.c_str(), va_arg(args, int)); break;
        case 'u': std::snprintf(buffer, sizeof buffer, conversion.c_str(), va_arg(args, size_t)); break;
        case 's': text_ += va_arg(args, const char*); break;
        default:  // an unknown conversion is dropped
          if (!*f) --f;
      }
      text_ += buffer;
    }
    va_end(args);
  }
  void Escaped(const std::string& raw) {
    for (char c : raw) {
      switch (c) {
        case '&': text_ += "&amp;"; break;
        case '<': text_ += "&lt;"; break;
        case '>': text_ += "&gt;"; break;
        case '"': text_ += "&quot;"; break;
        case '\'': text_ += "&apos;"; break;
        default:
          // Control characters cannot appear in XML 1.0 text.
          if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') text_ += c;
      }
    }
  }
  std::string& str() { return text_; }

 private:
  std::string text_;
};

struct PagePoint {
  double x;
  double y;
};

PagePoint OnPage(const Placement& p, const View& view, const Point3& world) {
  return {p.ox + p.scale * Axis(world, view.across), p.oy + p.scale * Axis(world, view.down)};
}

// The largest 1, 2 or 5 times a power of ten that is at most limit.
double RoundLength(double limit) {
  const double power = std::pow(10.0, std::floor(std::log10(limit)));
  for (double step : {5.0, 2.0, 1.0})
    if (step * power <= limit) return step * power;
  return power;
}

void DrawFrame(SvgText& svg, const Placement& p, const View& view, const LayoutDrawing& drawing) {
  const double w = drawing.width;
  const double h = drawing.height;
  const Point3 corners[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
  svg.Add("<polygon class=\"frame\" points=\"");
  for (const Point3& c : corners) {
    PagePoint q = OnPage(p, view, c);
    svg.Add("%.2f,%.2f ", q.x, q.y);
  }
  svg.Add("\" fill=\"none\" stroke=\"#555\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"/>\n");
  PagePoint centre = OnPage(p, view, {w / 2, h / 2, 0});
  svg.Add("<path class=\"centre\" d=\"M%.2f %.2fh12M%.2f %.2fv12\" stroke=\"#555\" stroke-width=\"1.5\"/>\n",
          centre.x - 6, centre.y, centre.x, centre.y - 6);
}

void DrawShape(SvgText& svg, const Placement& p, const View& view, const Shape& shape, const char* colour) {
  if (shape.kind == Shape::kRectangle) {
    svg.Add("<polygon points=\"");
    for (const Point3& c : shape.outline) {
      PagePoint q = OnPage(p, view, c);
      svg.Add("%.2f,%.2f ", q.x, q.y);
    }
    svg.Add("\" fill=\"%s\" fill-opacity=\"0.18\" stroke=\"%s\" stroke-width=\"1.2\"/>", colour, colour);
  } else {
    PagePoint from = OnPage(p, view, shape.outline[0]);
    if (shape.kind == Shape::kCamera) {
      PagePoint to = OnPage(p, view, shape.outline[1]);
      svg.Add("<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\" stroke-width=\"1.2\"/>", from.x,
              from.y, to.x, to.y, colour);
      svg.Add("<rect x=\"%.2f\" y=\"%.2f\" width=\"10\" height=\"10\" fill=\"%s\"/>", from.x - 5, from.y - 5, colour);
    } else {
      svg.Add("<path d=\"M%.2f %.2fl6 6l-6 6l-6 -6z\" fill=\"%s\"/>", from.x, from.y - 6, colour);
    }
  }
}

void DrawLabel(SvgText& svg, const Placement& p, const View& view, const Shape& shape, const std::string& name) {
  PagePoint at = OnPage(p, view, shape.label);
  svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"11\" text-anchor=\"middle\" fill=\"#111\">", at.x,
          at.y + (shape.kind == Shape::kRectangle ? 4 : -9));
  svg.Escaped(name);
  svg.Add("</text>");
}

void DrawAxes(SvgText& svg, const Placement& p, const View& view) {
  svg.Add("<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" fill=\"none\" stroke=\"#ccc\"/>\n", p.left,
          p.top, p.right - p.left, p.bottom - p.top);
  svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"15\" font-weight=\"bold\">%s</text>\n", p.left, p.top - 10,
          view.title);
  svg.Add("<text class=\"axis\" x=\"%.2f\" y=\"%.2f\" font-size=\"13\" text-anchor=\"middle\">%c &#8594;</text>\n",
          (p.left + p.right) / 2, p.bottom + 18, kAxisNames[view.across]);
  const double mid = (p.top + p.bottom) / 2;
  svg.Add("<text class=\"axis\" x=\"%.2f\" y=\"%.2f\" font-size=\"13\" text-anchor=\"middle\" "
          "transform=\"rotate(90 %.2f %.2f)\">%c &#8594;</text>\n",
          p.left - 12, mid, p.left - 12, mid, kAxisNames[view.down]);
  // A bar of a round length in composition pixels.
  const double length = RoundLength(120 / p.scale);
  const double bar = length * p.scale;
  const double y = p.bottom + 16;
  svg.Add("<path class=\"scale\" d=\"M%.2f %.2fv6h%.2fv-6\" fill=\"none\" stroke=\"#111\" stroke-width=\"1.5\"/>",
          p.right - bar, y - 6, bar);
  svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"12\" text-anchor=\"end\">%g px</text>\n", p.right - bar - 6,
          y + 2, length);
}

void DrawView(SvgText& svg, const View& view, const LayoutDrawing& drawing, const std::vector<Shape>& before,
              const std::vector<Shape>& after) {
  std::vector<const Shape*> all;
  all.reserve(before.size() + after.size());
  for (const Shape& s : before) all.push_back(&s);
  for (const Shape& s : after) all.push_back(&s);
  const double w = drawing.width;
  const double h = drawing.height;
  const Point3 frame[4] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
  const Placement p = Place(view, all, frame, 4);
  svg.Add("<g class=\"view\" id=\"%s\" data-scale=\"%.17g\" data-origin=\"%.17g %.17g\">\n", view.id, p.scale, p.ox,
          p.oy);
  DrawAxes(svg, p, view);
  DrawFrame(svg, p, view, drawing);
  svg.Add("<g class=\"before\" opacity=\"0.35\" stroke-dasharray=\"4 3\">\n");
  for (const Shape& shape : before)
    if (shape.finite) {
      svg.Add("<g>");
      DrawShape(svg, p, view, shape, "#888");
      svg.Add("</g>\n");
    }
  svg.Add("</g>\n");
  // Bottom layer first, so that the top layer is drawn over the others.
  for (size_t i = after.size(); i-- > 0;) {
    const Shape& shape = after[i];
    svg.Add("<g class=\"layer\" data-layer=\"");
    svg.Escaped(drawing.after[i].name);
    svg.Add("\">");
    if (shape.finite) {
      const char* colour = shape.kind == Shape::kCamera  ? kCameraColour
                           : shape.kind == Shape::kLight ? kLightColour
                                                         : kPalette[i % (sizeof kPalette / sizeof kPalette[0])];
      DrawShape(svg, p, view, shape, colour);
      PagePoint a = OnPage(p, view, shape.anchor);
      svg.Add("<circle class=\"anchor\" cx=\"%.2f\" cy=\"%.2f\" r=\"2.5\" fill=\"%s\"/>", a.x, a.y, colour);
      DrawLabel(svg, p, view, shape, drawing.after[i].name);
    }
    svg.Add("</g>\n");
  }
  svg.Add("</g>\n");
}

void DrawLegend(SvgText& svg, const LayoutDrawing& drawing, size_t unplaced) {
  const double x = kPageMargin + kCellWidth + kAxisBand;
  double y = kPageMargin + kTitleBand + 10;
  svg.Add("<g class=\"legend\" font-size=\"13\">\n");
  svg.Add("<text x=\"%.2f\" y=\"%.2f\" font-size=\"16\" font-weight=\"bold\">Layers after the session</text>\n", x, y);
  y += 26;
  svg.Add("<text x=\"%.2f\" y=\"%.2f\">Composition %d x %d, %zu layers</text>\n", x, y, drawing.width,
          drawing.height, drawing.after.size());
  const struct {
    const char* sample;
    const char* text;
  } rows[] = {
      {"<rect x=\"0\" y=\"-10\" width=\"24\" height=\"12\" fill=\"#1f77b4\" fill-opacity=\"0.18\" stroke=\"#1f77b4\"/>"
       "<circle cx=\"12\" cy=\"-4\" r=\"2.5\" fill=\"#1f77b4\"/>",
       "a layer, its dot at Position (its Anchor Point)"},
      {"<rect x=\"0\" y=\"-10\" width=\"24\" height=\"12\" fill=\"#888\" fill-opacity=\"0.18\" stroke=\"#888\" "
       "opacity=\"0.35\" stroke-dasharray=\"4 3\"/>",
       "the layers before the first Apply"},
      {"<rect x=\"7\" y=\"-9\" width=\"10\" height=\"10\" fill=\"#d62728\"/><path d=\"M12 -4h14\" stroke=\"#d62728\"/>",
       "a camera and the way it faces"},
      {"<path d=\"M12 -10l6 6l-6 6l-6 -6z\" fill=\"#ff7f0e\"/>", "a light"},
      {"<path d=\"M0 -4h24\" stroke=\"#555\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\"/>",
       "the composition's frame at z = 0, and its centre"},
  };
  y += 12;
  for (const auto& row : rows) {
    y += 24;
    svg.Add("<g transform=\"translate(%.2f %.2f)\">%s</g>", x, y, row.sample);
    svg.Add("<text x=\"%.2f\" y=\"%.2f\">%s</text>\n", x + 34, y, row.text);
  }
  y += 36;
  svg.Add("<text x=\"%.2f\" y=\"%.2f\">Text and shape layers have no source: drawn at the composition's size.</text>\n",
          x, y);
  if (unplaced) {
    y += 22;
    svg.Add("<text x=\"%.2f\" y=\"%.2f\" fill=\"#d62728\">%zu layer(s) with values that are not finite: not drawn."
            "</text>\n",
            x, y, unplaced);
  }
  svg.Add("</g>\n");
}

std::vector<Shape> Shapes(const std::vector<LayerPose>& poses, const LayoutDrawing& drawing, double facing_length) {
  std::vector<Shape> shapes;
  shapes.reserve(poses.size());
  for (const LayerPose& pose : poses) shapes.push_back(ShapeOf(pose, drawing, facing_length));
  return shapes;
}

}  // namespace

std::string LayoutSvg(const LayoutDrawing& drawing) {
  const double facing_length = std::max(drawing.width, drawing.height) / 4.0;
  const std::vector<Shape> before = Shapes(drawing.before, drawing, facing_length);
  const std::vector<Shape> after = Shapes(drawing.after, drawing, facing_length);
  const double page_width = 2 * kPageMargin + 2 * kCellWidth;
  const double page_height = 2 * kPageMargin + 2 * kCellHeight;
  SvgText svg;
  svg.str().reserve(4096 + 600 * 3 * (before.size() + after.size()));
  svg.Add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  svg.Add("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" viewBox=\"0 0 %.0f %.0f\" "
          "font-family=\"DejaVu Sans, Arial, sans-serif\">\n",
          page_width, page_height, page_width, page_height);
  svg.Add("<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
  for (const View& view : kViews) DrawView(svg, view, drawing, before, after);
  size_t unplaced = std::count_if(after.begin(), after.end(), [](const Shape& s) { return !s.finite; });
  DrawLegend(svg, drawing, unplaced);
  svg.Add("</svg>\n");
  return std::move(svg.str());
}

}  // namespace hostsim
