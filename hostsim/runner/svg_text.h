// SVG text built fast: the picture of 10,000 layers writes about a million numbers, and
// the runtime's printf takes microseconds for each.
#pragma once

#include <string>

namespace hostsim {

class SvgText {
 public:
  // printf-like, for the conversions the pictures use: %.2f (fast), %.0f, %.1f, %.17g,
  // %g, %d, %c, %s, %zu and %%.
  void Add(const char* format, ...) __attribute__((format(gnu_printf, 2, 3)));
  // Text or an attribute value with XML's special characters escaped; control characters,
  // which XML 1.0 cannot hold, are dropped.
  void Escaped(const std::string& raw);
  std::string& str() { return text_; }

 private:
  std::string text_;
};

}  // namespace hostsim
