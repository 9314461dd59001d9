// The host suites the deliverable keeps for its whole life. The plug-in entry sets
// gBasicSuite; ADMAcquireHostSuites and ADMReleaseHostSuites manage the other two.
#pragma once

#include "app_suite.h"
#include "basic_suite.h"
#include "workspace_panel_suite.h"

// The basic suite the host passed to the plug-in entry; null before it ran.
extern const BasicSuite* gBasicSuite;
// "AEGP Workspace Panel Suite" 1; null when the host has no panels.
extern const WorkspacePanelSuite1* gPanelSuite;
// "PF AE App Suite" 6; null when the host does not supply it (panels then keep the
// host's own colours).
extern const AppSuite6* gAppSuite;

// Acquires the panel and application suites through gBasicSuite into the globals above.
// A suite the host lacks (or no basic suite at all) leaves its global null.
void ADMAcquireHostSuites();
// Releases each of the two suites that is held, with the name and version it was
// acquired under, and clears its global.
void ADMReleaseHostSuites();
