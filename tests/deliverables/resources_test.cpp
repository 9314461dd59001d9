// Reads the version block and the plug-in property list back from each deliverable.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "beside_test.h"
#include "deliverables.h"

namespace {

// One entry of the list. The strings own copies of the bytes, so entries outlive the mapped module
// they were read from.
struct Property {
  std::string key;
  uint32_t id;
  std::string data;  // the bytes the length counts
};

// Copies the bytes instead of casting the pointer, so the address needs no alignment; the value is
// taken in the machine's own byte order.
uint32_t ReadNumber(const unsigned char* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Parses the list; false when it does not fill the resource exactly.
bool ParseProperties(const unsigned char* bytes, size_t size, uint32_t& version, std::vector<Property>& out) {
  if (size < 8) return false;
  version = ReadNumber(bytes);
  const uint32_t count = ReadNumber(bytes + 4);
  size_t at = 8;
  for (uint32_t i = 0; i < count; ++i) {
    // The key, id and length take 12 bytes, which must all lie inside the resource before they are
    // read.
    if (at + 12 > size) return false;
    Property p;
    p.key.assign(reinterpret_cast<const char*>(bytes + at), 4);
    p.id = ReadNumber(bytes + at + 4);
    const uint32_t length = ReadNumber(bytes + at + 8);
    // The data is followed by padding to a multiple of four, which the length leaves out: "General
    // Plugin" with its terminator is 15 bytes and takes 16, while "PluginEntry" with its own is
    // exactly 12.
    const size_t padded = (length + 3) / 4 * 4;
    if (at + 12 + padded > size) return false;
    p.data.assign(reinterpret_cast<const char*>(bytes + at + 12), length);
    for (size_t k = length; k < padded; ++k) {
      if (bytes[at + 12 + k] != 0) return false;
    }
    out.push_back(p);
    at += 12 + padded;
  }
  // Bytes left over after the last entry fail the parse as well.
  return at == size;
}

// Keeps the terminating null, since the lengths in the list count it.
std::string Text(const char* text) { return std::string(text, std::strlen(text) + 1); }

class DeliverableResources : public ::testing::TestWithParam<const char*> {
 protected:
  std::string Path() const { return BesideTest(std::string(GetParam()) + ".dll"); }
};

}  // namespace

TEST_P(DeliverableResources, CarryThePropertyList) {
  // Mapped as a data file, the module runs no entry point and loads no dependencies, so its
  // resources can be read without a host.
  HMODULE module = LoadLibraryExA(Path().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr) << Path();
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(16000), "PiPL");
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
  uint32_t version = 0;
  std::vector<Property> properties;
  ASSERT_TRUE(ParseProperties(bytes, SizeofResource(module, found), version, properties));
  FreeLibrary(module);

  EXPECT_EQ(version, 1u);
  // Stops here on a wrong count, as the loop below indexes five entries.
  ASSERT_EQ(properties.size(), 5u);
  // Compared as raw bytes in memory order: 00 0E 0A 00 on little-endian Windows.
  const uint32_t release = 0x000A0E00;
  const std::string expected[5][2] = {
      {"kind", "AEgx"},
      {"name", Text(GetParam())},
      {"catg", Text("General Plugin")},
      {"vers", std::string(reinterpret_cast<const char*>(&release), 4)},
      {"ep64", Text("PluginEntry")},
  };
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(properties[i].key, expected[i][0]);
    EXPECT_EQ(properties[i].id, 0u);
    EXPECT_EQ(properties[i].data, expected[i][1]) << properties[i].key;
  }
}

TEST_P(DeliverableResources, CarryTheVersionBlock) {
  const std::string path = Path();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
  // Points into the block after the query, so the block has to stay alive and unresized.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  // Each half holds two 16-bit parts, giving 1.4 and then 1.0, in step with the text "1.4.1"
  // below.
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010004u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010004u);
  char* text = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904B0\\ProductName",
                             reinterpret_cast<void**>(&text), &length));
  EXPECT_STREQ(text, GetParam());
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904B0\\FileVersion",
                             reinterpret_cast<void**>(&text), &length));
  EXPECT_STREQ(text, "1.4.1");
}

// The deliverable's name becomes the test's name, so it must be unique and use only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Deliverables, DeliverableResources, ::testing::ValuesIn(kDeliverables),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
