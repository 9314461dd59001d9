/*
 * Builds a drawing's text in one growing string, in the order of the calls. Add walks the
 * printf-like format itself: plain characters and %s are appended directly, %.2f goes through
 * integer arithmetic, and the other conversions go one at a time to snprintf.
 */
#include "svg_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace hostsim {

namespace {

// Two decimals without printf.
void AppendFixed2(std::string& out, double v) {
  // Below 1e13 the hundredths stay under 1e15 and fit a long long; larger, infinite and NaN values
  // are left to snprintf.
  if (!std::isfinite(v) || std::fabs(v) >= 1e13) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    out += buffer;
    return;
  }
  // -3.456 becomes -346 and prints -3.46; -0.001 rounds to 0 and prints 0.00 without a sign.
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

}  // namespace

void SvgText::Add(const char* format, ...) {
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
        // A format that ends inside a conversion leaves f on the terminator; one step back lets
        // the loop's ++f land on it again, not beyond it.
        if (!*f) --f;
    }
    text_ += buffer;
  }
  va_end(args);
}

void SvgText::Escaped(const std::string& raw) {
  for (char c : raw) {
    switch (c) {
      case '&': text_ += "&amp;"; break;
      case '<': text_ += "&lt;"; break;
      case '>': text_ += "&gt;"; break;
      case '"': text_ += "&quot;"; break;
      case '\'': text_ += "&apos;"; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') text_ += c;
    }
  }
}

}  // namespace hostsim
