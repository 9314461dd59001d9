// Numbers in items: stored as `value` with limits, shown and edited as the control's text.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "dialog_internal.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Trailing zeros of the fraction go, and the point with them when nothing is left after it.
void TrimFraction(char* text) {
  size_t length = std::strlen(text);
  if (length == 0 || text[length - 1] != '0') return;
  size_t end = length;
  while (end > 0 && text[end - 1] == '0') --end;
  if (end > 0 && text[end - 1] == '.') {
    text[end - 1] = '\0';
    return;
  }
  size_t look = end;
  while (look > 0 && IsDigit(text[look - 1])) --look;
  if (look > 0 && text[look - 1] == '.') text[end] = '\0';
}

void ShowValue(ADMItemObject* item) {
  if (!item->control) return;
  char text[128];
  ADMFormatFloat(item->value, text, sizeof text);
  SetWindowTextA(item->control, text);
}

// Truncation toward zero that stays defined for NaN and values beyond int32.
int32_t TruncateToInt32(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

void ADMFormatFloat(float value, char* text, size_t size) {
  if (!text || size == 0) return;
  char printed[128];
  std::snprintf(printed, sizeof printed, "%f", static_cast<double>(value));
  TrimFraction(printed);
  std::snprintf(text, size, "%s", printed);
}

void ADMItemSetFloatValue(ADMItemObject* item, float value) {
  if (!item) return;
  item->value = value;
  ShowValue(item);
}

void ADMItemSetMinFloatValue(ADMItemObject* item, float value) {
  if (!item) return;
  item->minValue = value;
  ShowValue(item);
}

void ADMItemSetMaxFloatValue(ADMItemObject* item, float value) {
  if (!item) return;
  item->maxValue = value;
  ShowValue(item);
}

float ADMItemGetFloatValue(ADMItemObject* item) {
  if (!item) return 0.0f;
  const ItemText text = ReadItemText(item);
  if (text.length == 0) return item->value;
  char* end = nullptr;
  const double parsed = std::strtod(text.chars, &end);
  // NaN would pass both limits; it reads as text that is no number.
  if (end == text.chars || std::isnan(parsed)) return item->value;
  const float x = static_cast<float>(parsed);
  if (x > item->maxValue) {
    item->value = item->maxValue;
  } else if (x < item->minValue) {
    item->value = item->minValue;
  } else {
    item->value = x;
  }
  return item->value;
}

int32_t ADMItemGetIntValue(ADMItemObject* item) {
  if (!item) return 0;
  const int32_t start = TruncateToInt32(item->value);
  const ItemText text = ReadItemText(item);
  if (text.length == 0) return start;
  char* end = nullptr;
  const long parsed = std::strtol(text.chars, &end, 10);
  if (end == text.chars) return start;
  const int32_t n = static_cast<int32_t>(parsed);
  int32_t result = n;
  if (static_cast<float>(n) > item->maxValue) {
    result = TruncateToInt32(item->maxValue);
  } else if (static_cast<float>(n) < item->minValue) {
    result = TruncateToInt32(item->minValue);
  }
  item->value = static_cast<float>(result);
  return result;
}
