// A stand-in host for the toolkit: a basic suite that hands out small Utility, Workspace
// Panel and App suites, records what is asked of them and can refuse any of them.
#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adm.h"
#include "utility_suite.h"

struct FakeHost {
  HWND mainWindow = nullptr;                   // what the Utility suite reports
  std::set<std::string> missingSuites;         // names the basic suite refuses
  std::map<uint16_t, HostColor> colors;        // what the App suite answers
  std::vector<std::string> suiteLog;           // "+name/version" and "-name/version"
  std::vector<uint16_t> colorRequests;
  std::vector<std::pair<PanelHandle, std::string>> titles;

  // Counts of acquires minus releases per suite name.
  int Held(const std::string& name) const;
};

// The fake the suites below answer from; set by ToolkitTest.
extern FakeHost* gFakeHost;
extern const BasicSuite kFakeBasicSuite;
extern const UtilitySuite3 kFakeUtilitySuite;
extern const WorkspacePanelSuite1 kFakePanelSuite;
extern const AppSuite6 kFakeAppSuite;

// Installs a fresh fake host as gBasicSuite and clears the toolkit's suite globals again
// afterwards.
class ToolkitTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Sets gPanelSuite and gAppSuite as if the suites had been acquired at start-up.
  void UseHostSuites();
  FakeHost host;
};
