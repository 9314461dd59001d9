// The deliverable's long-lived host suites.
#include "host_suites.h"

const BasicSuite* gBasicSuite = nullptr;
const WorkspacePanelSuite1* gPanelSuite = nullptr;
const AppSuite6* gAppSuite = nullptr;

namespace {

template <typename Suite>
void AcquireInto(const Suite*& global, const char* name, int32_t version) {
  const void* table = nullptr;
  if (gBasicSuite->acquire_suite(name, version, &table) == 0 && table) {
    global = static_cast<const Suite*>(table);
  }
}

template <typename Suite>
void ReleaseFrom(const Suite*& global, const char* name, int32_t version) {
  if (!global) return;
  if (gBasicSuite && gBasicSuite->release_suite) gBasicSuite->release_suite(name, version);
  global = nullptr;
}

}  // namespace

void ADMAcquireHostSuites() {
  if (!gBasicSuite || !gBasicSuite->acquire_suite) return;
  AcquireInto(gPanelSuite, kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  AcquireInto(gAppSuite, kAppSuiteName, kAppSuiteVersion);
}

void ADMReleaseHostSuites() {
  ReleaseFrom(gPanelSuite, kWorkspacePanelSuiteName, kWorkspacePanelSuiteVersion);
  ReleaseFrom(gAppSuite, kAppSuiteName, kAppSuiteVersion);
}
