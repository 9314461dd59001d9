// Numbers in edit items: formatting, parsing, limits and what the control keeps showing.
#include <cmath>
#include <limits>
#include <string>

#include "fake_host.h"
#include "test_windows.h"

namespace {

std::string Formatted(float value) {
  char text[128];
  ADMFormatFloat(value, text, sizeof text);
  return text;
}

std::string TextOf(const ADMItemObject* item) {
  char text[256] = {};
  GetWindowTextA(item->control, text, sizeof text);
  return text;
}

// A floating dialog with one edit, id 20.
class ItemValuesTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    probe.build = [](ADMDialogObject* d) {
      const ADMRect r = At(10, 10, 100, 24);
      ADMItemCreate(d, 20, kADMTextEditType, &r);
    };
    dialog = CreateProbedFloating(probe);
    ASSERT_NE(dialog, nullptr);
    edit = ADMDialogGetItem(dialog, 20);
    ASSERT_NE(edit->control, nullptr);
  }
  void TearDown() override {
    ADMDialogDestroy(dialog);
    ToolkitTest::TearDown();
  }
  void Limits(float minimum, float maximum) {
    ADMItemSetMinFloatValue(edit, minimum);
    ADMItemSetMaxFloatValue(edit, maximum);
  }
  DialogProbe probe;
  ADMDialogObject* dialog = nullptr;
  ADMItemObject* edit = nullptr;
};

}  // namespace

TEST(FormatFloat, TrailingZerosAndThePointGo) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {12.5f, "12.5"},       {100.0f, "100"},   {0.1f, "0.1"},       {0.0f, "0"},
      {-3.25f, "-3.25"},     {0.000001f, "0.000001"}, {1e-7f, "0"},  {-1e-7f, "-0"},
      {10000.0f, "10000"},   {-0.5f, "-0.5"},   {1e20f, "100000002004087734272"},
      {std::numeric_limits<float>::infinity(), "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(Formatted(c.value), c.text) << c.value;
}

TEST(FormatFloat, RespectsTheBufferSize) {
  char text[4] = {'x', 'x', 'x', 'x'};
  ADMFormatFloat(12.5f, text, sizeof text);
  EXPECT_STREQ(text, "12.");
  ADMFormatFloat(12.5f, text, 0);  // nothing written
  EXPECT_STREQ(text, "12.");
}

TEST_F(ItemValuesTest, TextParsesByTheLongestNumberAndIsClamped) {
  const struct {
    const char* text;
    float minimum, maximum, stored;
    float asFloat;
    int32_t asInt;
  } cases[] = {
      {"42abc", 0, 100, 5, 42, 42},
      {"12.7", 0, 100, 5, 12.7f, 12},
      {"abc", 0, 100, 5, 5, 5},                 // unparsable: the stored value stands
      {"nan", 0, 100, 5, 5, 5},                 // NaN reads as no number
      {"  -3", -10, 10, 0, -3, -3},
      {"1e3", 0, 10000, 0, 1000, 1},
      {"0", 0.1f, 10000, 50, 0.1f, 0},          // below: the limit, truncated for integers
      {"99999", 0.1f, 10000, 50, 10000, 10000},
      {"1e999", 0, 100, 5, 100, 1},             // infinity is clamped like any number
      {"-inf", 0, 100, 5, 0, 5},                // strtol reads nothing from "-inf"
      {"30", 20, 10, 0, 10, 10},                // crossed limits: the maximum is tested first
      {"7", 20, 10, 0, 20, 20},                 // and only then the minimum
  };
  for (const auto& c : cases) {
    Limits(c.minimum, c.maximum);
    ADMItemSetFloatValue(edit, c.stored);
    SetWindowTextA(edit->control, c.text);
    EXPECT_EQ(ADMItemGetFloatValue(edit), c.asFloat) << c.text;
    ADMItemSetFloatValue(edit, c.stored);
    SetWindowTextA(edit->control, c.text);
    EXPECT_EQ(ADMItemGetIntValue(edit), c.asInt) << c.text;
    EXPECT_EQ(TextOf(edit), c.text) << "the text is never rewritten by a read";
  }
}

TEST_F(ItemValuesTest, ReadsStoreTheNumberThatCounts) {
  Limits(0.1f, 10000);
  SetWindowTextA(edit->control, "99999");
  ADMItemGetFloatValue(edit);
  EXPECT_EQ(edit->value, 10000.0f);
  SetWindowTextA(edit->control, "abc");
  EXPECT_EQ(ADMItemGetFloatValue(edit), 10000.0f);
  EXPECT_EQ(edit->value, 10000.0f);
  SetWindowTextA(edit->control, "12.7");
  ADMItemGetIntValue(edit);
  EXPECT_EQ(edit->value, 12.0f);
}

TEST_F(ItemValuesTest, AnEmptyEditReadsItsStoredValue) {
  Limits(0, 100);
  ADMItemSetFloatValue(edit, 7.9f);
  SetWindowTextA(edit->control, "");
  EXPECT_EQ(ADMItemGetIntValue(edit), 7);
  EXPECT_EQ(edit->value, 7.9f);
  EXPECT_EQ(ADMItemGetFloatValue(edit), 7.9f);
}

TEST_F(ItemValuesTest, WritingStoresUnclampedAndShowsTheValue) {
  ADMItemSetFloatValue(edit, 5);
  EXPECT_EQ(TextOf(edit), "5");
  ADMItemSetMinFloatValue(edit, 10);
  EXPECT_EQ(TextOf(edit), "5");
  ADMItemSetMaxFloatValue(edit, 20);
  EXPECT_EQ(TextOf(edit), "5");
  EXPECT_EQ(edit->value, 5.0f);
  EXPECT_EQ(ADMItemGetFloatValue(edit), 10.0f);
  ADMItemSetFloatValue(edit, 12.5f);
  EXPECT_EQ(TextOf(edit), "12.5");
}

TEST_F(ItemValuesTest, IntegerReadsStayDefinedForValuesBeyondInt32) {
  Limits(-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity());
  ADMItemSetFloatValue(edit, std::nanf(""));
  SetWindowTextA(edit->control, "");
  EXPECT_EQ(ADMItemGetIntValue(edit), 0);
  ADMItemSetFloatValue(edit, 1e20f);
  SetWindowTextA(edit->control, "");
  EXPECT_EQ(ADMItemGetIntValue(edit), std::numeric_limits<int32_t>::max());
  SetWindowTextA(edit->control, "99999999999");  // strtol saturates
  EXPECT_EQ(ADMItemGetIntValue(edit), std::numeric_limits<int32_t>::max());
}
