// The operation tables the host hands out, by suite name and version.
#pragma once

#include <string>

#include "hostapi.h"

namespace hostsim {

extern const BasicSuite kBasicSuiteTable;
extern const RegisterSuite6 kRegisterSuiteTable;
extern const CommandSuite1 kCommandSuiteTable;
extern const UtilitySuite3 kUtilitySuiteTable;
extern const WorkspacePanelSuite1 kWorkspacePanelSuiteTable;
extern const AppSuite6 kAppSuiteTable;
extern const ItemSuite3 kItemSuiteTable;
extern const CompSuite4 kCompSuiteTable;
extern const CollectionSuite1 kCollectionSuiteTable;
extern const LayerSuite5 kLayerSuite5Table;
extern const LayerSuite8 kLayerSuite8Table;
extern const LayerSuite10 kLayerSuite10Table;
extern const StreamSuite4 kStreamSuiteTable;
extern const KeyframeSuite1 kKeyframeSuiteTable;

// Null for a suite the host does not have.
const void* FindSuiteTable(const std::string& name, int32_t version);

}  // namespace hostsim
