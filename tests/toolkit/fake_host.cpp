/*
 * Answers the toolkit's host calls from the FakeHost that gFakeHost points to. A caller acquires a
 * table by name from the basic suite and then calls through it; answers come from the fields a
 * test fills in, and requests are logged there. The functions in the tables use gFakeHost
 * unchecked, Release included, so they may be called only between SetUp and TearDown.
 */
#include "fake_host.h"

FakeHost* gFakeHost = nullptr;

namespace {

std::string Key(const char* name, int32_t version) {
  return std::string(name) + "/" + std::to_string(version);
}

const void* TableOf(const std::string& name) {
  if (name == kUtilitySuiteName) return &kFakeUtilitySuite;
  if (name == kWorkspacePanelSuiteName) return &kFakePanelSuite;
  if (name == kAppSuiteName) return &kFakeAppSuite;
  return nullptr;
}

HostError Acquire(const char* name, int32_t version, const void** suite) {
  if (gFakeHost->missingSuites.count(name)) return kHostErrMissingSuite;
  const void* table = TableOf(name);
  if (!table) return kHostErrMissingSuite;
  // Logged after both refusals, so only acquires that succeeded count in Held.
  gFakeHost->suiteLog.push_back("+" + Key(name, version));
  *suite = table;
  return kHostNoError;
}

HostError Release(const char* name, int32_t version) {
  gFakeHost->suiteLog.push_back("-" + Key(name, version));
  return kHostNoError;
}

HostError GetMainWindow(HostWindow* window) {
  *window = gFakeHost->mainWindow;
  return kHostNoError;
}

HostError SetTitle(PanelHandle panel, const char* text) {
  gFakeHost->titles.emplace_back(panel, text);
  return kHostNoError;
}

HostError GetColor(uint16_t id, HostColor* color) {
  gFakeHost->colorRequests.push_back(id);
  auto found = gFakeHost->colors.find(id);
  if (found == gFakeHost->colors.end()) return kHostErrGeneric;
  *color = found->second;
  return kHostNoError;
}

}  // namespace

const BasicSuite kFakeBasicSuite = {Acquire, Release};
// The position of an entry decides which call it answers: GetMainWindow is ninth, after eight
// empty slots.
const UtilitySuite3 kFakeUtilitySuite = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, GetMainWindow};
const WorkspacePanelSuite1 kFakePanelSuite = {nullptr, nullptr, SetTitle, nullptr};
const AppSuite6 kFakeAppSuite = {nullptr, GetColor};

int FakeHost::Held(const std::string& name) const {
  int held = 0;
  for (const std::string& entry : suiteLog) {
    // Skips the sign at position 0 and compares up to the slash, so a name does not match a longer
    // one that starts with it.
    if (entry.compare(1, name.size() + 1, name + "/") == 0) held += entry[0] == '+' ? 1 : -1;
  }
  return held;
}

void ToolkitTest::SetUp() {
  gFakeHost = &host;
  gBasicSuite = &kFakeBasicSuite;
  gPanelSuite = nullptr;
  gAppSuite = nullptr;
}

void ToolkitTest::TearDown() {
  gBasicSuite = nullptr;
  gPanelSuite = nullptr;
  gAppSuite = nullptr;
  gFakeHost = nullptr;
}

void ToolkitTest::UseHostSuites() {
  gPanelSuite = &kFakePanelSuite;
  gAppSuite = &kFakeAppSuite;
}
