#include "run_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace hostsim {

namespace {

using nlohmann::ordered_json;

std::string Rounded(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  return s == "-0.00" ? "0.00" : s;
}

std::string Triple(double x, double y, double z) { return Rounded(x) + ", " + Rounded(y) + ", " + Rounded(z); }

std::string Triple(const ordered_json& values) {
  auto at = [&](size_t i) {
    const ordered_json& v = values.at(i);
    return v.is_number() ? v.get<double>() : std::nan("");
  };
  return Triple(at(0), at(1), at(2));
}

std::string Triple(const Vec4& v) { return Triple(v[0], v[1], v[2]); }

std::string Change(const std::string& before, const std::string& after) {
  return before.empty() || before == after ? after : before + " -> " + after;
}

std::string Keys(const ordered_json& keys) {
  std::string text;
  for (const auto& [stream, list] : keys.items()) {
    if (list.empty()) continue;
    if (!text.empty()) text += ", ";
    text += stream + " (" + std::to_string(list.size()) + ")";
  }
  return text.empty() ? "-" : text;
}

using Row = std::vector<std::string>;

std::string Table(const std::vector<Row>& rows) {
  std::vector<size_t> widths;
  for (const Row& row : rows)
    for (size_t i = 0; i < row.size(); ++i) {
      if (widths.size() <= i) widths.push_back(0);
      widths[i] = std::max(widths[i], row[i].size());
    }
  std::string text;
  for (const Row& row : rows) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size()) line += std::string(widths[i] - row[i].size() + 2, ' ');
    }
    text += "  " + line + "\n";
  }
  return text;
}

std::string List(const char* title, const std::vector<std::string>& lines) {
  std::string text = std::string(title) + ": " + (lines.empty() ? "none" : std::to_string(lines.size())) + "\n";
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

}  // namespace

std::string RunSummary(const Scene& scene, const ordered_json& result) {
  std::map<std::string, const LayerSpec*> given;
  for (const LayerSpec& spec : scene.layers) given[spec.name] = &spec;
  std::vector<Row> rows = {{"layer", "type", "position", "orientation", "rotation", "scale", "keys"}};
  for (const ordered_json& layer : result.at("layers")) {
    const std::string name = layer.at("name").get<std::string>();
    const ordered_json& copied = layer.at("duplicateOf");
    auto spec = given.find(name);
    const LayerSpec* before = copied.is_null() && spec != given.end() ? spec->second : nullptr;
    auto was = [&](const Vec4& v) { return before ? Triple(v) : std::string(); };
    rows.push_back({copied.is_null() ? name : name + " (copy of " + copied.get<std::string>() + ")",
                    layer.at("type").get<std::string>(),
                    Change(was(before ? before->position : Vec4{}), Triple(layer.at("position"))),
                    Change(was(before ? before->orientation : Vec4{}), Triple(layer.at("orientation"))),
                    Change(was(before ? before->rotation : Vec4{}), Triple(layer.at("rotation"))),
                    Change(was(before ? before->scale : Vec4{}), Triple(layer.at("scale"))), Keys(layer.at("keys"))});
  }
  std::string text = "layers: " + std::to_string(rows.size() - 1) + "\n" + Table(rows);
  std::vector<std::string> lines;
  for (const ordered_json& group : result.at("undo"))
    lines.push_back("\"" + group.at("name").get<std::string>() + "\", " + std::to_string(group.at("changes").get<int>()) +
                    " changes" + (group.at("ended").get<bool>() ? "" : ", never ended"));
  text += List("undo groups", lines);
  lines.clear();
  for (const ordered_json& warning : result.at("warnings")) lines.push_back(warning.get<std::string>());
  text += List("warnings", lines);
  lines.clear();
  for (const ordered_json& v : result.at("violations"))
    lines.push_back(v.at("check").get<std::string>() + ": " + v.at("reason").get<std::string>());
  text += List("violations", lines);
  return text;
}

}  // namespace hostsim
