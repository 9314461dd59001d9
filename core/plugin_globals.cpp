/*
 * Holds the state that start-up fills in and the hooks read afterwards.
 */
#include "plugin_globals.h"

int32_t gPluginID = 0;
int32_t gCommand = 0;
std::unique_ptr<AssistantDlg> gMainDlg;
char gPanelMatchName[kPanelMatchNameSize] = {};
bool gPanelHookRegistered = false;
