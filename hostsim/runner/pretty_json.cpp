/*
 * Lays a JSON value out recursively at two spaces a level, then ends it with one line break.
 * Objects and arrays holding containers open out over several lines; everything else goes through
 * dump(), which also quotes and escapes the keys.
 */
#include "pretty_json.h"

#include <algorithm>

namespace hostsim {

namespace {

using nlohmann::ordered_json;

// One object or array among the elements is enough to open the whole array out: [1, 2] stays on a
// line, [[1], 2] takes one line per element.
bool Flat(const ordered_json& array) {
  return std::none_of(array.begin(), array.end(), [](const ordered_json& v) { return v.is_structured(); });
}

void Write(const ordered_json& value, int depth, std::string* out) {
  std::string indent(static_cast<size_t>(depth) * 2, ' ');
  std::string inner(static_cast<size_t>(depth + 1) * 2, ' ');
  if (value.is_object() && !value.empty()) {
    *out += "{\n";
    // Counts members written, since the iterator has no index; the last one gets no comma.
    size_t n = 0;
    for (auto it = value.begin(); it != value.end(); ++it) {
      *out += inner + ordered_json(it.key()).dump() + ": ";
      Write(it.value(), depth + 1, out);
      *out += ++n < value.size() ? ",\n" : "\n";
    }
    *out += indent + "}";
  } else if (value.is_array() && !value.empty() && !Flat(value)) {
    *out += "[\n";
    for (size_t i = 0; i < value.size(); ++i) {
      *out += inner;
      Write(value[i], depth + 1, out);
      *out += i + 1 < value.size() ? ",\n" : "\n";
    }
    *out += indent + "]";
  } else if (value.is_array()) {
    *out += "[";
    for (size_t i = 0; i < value.size(); ++i) *out += (i ? ", " : "") + value[i].dump();
    *out += "]";
  } else {
    *out += value.dump();
  }
}

}  // namespace

std::string PrettyJson(const ordered_json& value) {
  std::string out;
  Write(value, 0, &out);
  return out + "\n";
}

}  // namespace hostsim
