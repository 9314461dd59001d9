// The host's one table of what it offers: held against the suite tables it hands out and
// against the list in hostsim/README.md.
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host.h"
#include "model.h"
#include "offered_suites.h"

namespace hostsim {
namespace {

TEST(OfferedSuitesTest, EachSuiteListsExactlyThePlacesItsTableImplements) {
  for (const OfferedSuite& suite : OfferedSuites()) {
    SCOPED_TRACE(std::string(suite.name) + " " + std::to_string(suite.version));
    // A suite is a table of function pointers; a place the host leaves out is null.
    const void* const* slots = static_cast<const void* const*>(suite.table);
    std::vector<int32_t> implemented, listed;
    for (size_t place = 0; place < suite.slots; ++place)
      if (slots[place]) implemented.push_back(static_cast<int32_t>(place));
    for (const OfferedOperation& operation : suite.operations) listed.push_back(operation.place);
    EXPECT_EQ(listed, implemented);
  }
}

// Each operation names itself as the table does. Called from a thread other than the
// host's, an operation refuses before it reads any argument and names itself in the
// violation, so every place can be called alike, with null arguments.
TEST(OfferedSuitesTest, EachOperationGoesByTheNameTheTableGivesIt) {
  Host host;
  using AnyOperation = HostError (*)(void*, void*, void*, void*, void*, void*, void*, void*);
  std::vector<std::string> expected;
  std::thread other([&] {
    for (const OfferedSuite& suite : OfferedSuites()) {
      const void* const* slots = static_cast<const void* const*>(suite.table);
      for (const OfferedOperation& operation : suite.operations) {
        expected.push_back(OperationLabel(suite, operation) + " called from thread");
        reinterpret_cast<AnyOperation>(const_cast<void*>(slots[operation.place]))(nullptr, nullptr, nullptr, nullptr,
                                                                                 nullptr, nullptr, nullptr, nullptr);
      }
    }
  });
  other.join();
  const std::vector<Violation>& violations = host.Violations();
  ASSERT_EQ(violations.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(violations[i].check, kCheckWrongThread);
    EXPECT_EQ(violations[i].reason.rfind(expected[i], 0), 0u) << violations[i].reason;
  }
}

TEST(OfferedSuitesTest, SuitesAreFoundByNameAndVersionTheBasicSuiteAtAny) {
  EXPECT_NE(FindOfferedSuite("AEGP Layer Suite", 10), nullptr);
  EXPECT_EQ(FindOfferedSuite("AEGP Layer Suite", 9), nullptr);
  EXPECT_EQ(FindOfferedSuite("AEGP Layr Suite", 10), nullptr);
  ASSERT_NE(FindOfferedSuite(kBasicSuiteLabel, 7), nullptr);
  const OfferedSuite& stream = *FindOfferedSuite("AEGP Stream Suite", 4);
  ASSERT_NE(FindOfferedOperation(stream, 14), nullptr);
  EXPECT_EQ(OperationLabel(stream, *FindOfferedOperation(stream, 14)), "set stream value (AEGP Stream Suite 4, place 14)");
  EXPECT_EQ(FindOfferedOperation(stream, 3), nullptr);
}

// The README's table, row for row, as the host's table gives it; on a difference the
// expected rows are printed, ready to paste.
TEST(OfferedSuitesTest, TheReadmeListsWhatTheHostOffers) {
  std::vector<std::string> expected;
  for (const OfferedSuite& suite : OfferedSuites()) {
    const bool basic = std::string(suite.name) == kBasicSuiteLabel;
    std::string places;
    for (const OfferedOperation& operation : suite.operations)
      places += (places.empty() ? "" : ", ") + std::to_string(operation.place) + " " + operation.name;
    expected.push_back("| \"" + std::string(suite.name) + "\" | " + (basic ? "any" : std::to_string(suite.version)) +
                       " | " + places + " |");
  }
  std::ifstream readme(HOSTSIM_README);
  ASSERT_TRUE(readme) << HOSTSIM_README;
  std::vector<std::string> listed;
  bool inSection = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Suites the host offers";
    else if (inSection && line.rfind("| \"", 0) == 0) listed.push_back(line);
  }
  std::string rows;
  for (const std::string& row : expected) rows += row + "\n";
  EXPECT_EQ(listed, expected) << "the section \"## Suites the host offers\" should list:\n" << rows;
}

}  // namespace
}  // namespace hostsim
