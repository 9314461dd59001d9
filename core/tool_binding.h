// What each deliverable's tool supplies to the core at link time.
#pragma once

#include <cstdint>
#include <memory>

class AssistantDlg;

// The tool's name: menu item text, dialog title, undo group, panel match name.
extern const char kToolName[];
// The deliverable's one dialog object (its MainDlg). May throw the long 516.
std::unique_ptr<AssistantDlg> NewMainDlg(int32_t pluginId);
