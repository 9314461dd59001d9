// The whole host interface the plug-ins use, suite by suite.
#pragma once

#include "app_suite.h"
#include "basic_suite.h"
#include "collection_suite.h"
#include "command_suite.h"
#include "comp_suite.h"
#include "hooks.h"
#include "host_types.h"
#include "item_suite.h"
#include "keyframe_suite.h"
#include "layer_suite.h"
#include "register_suite.h"
#include "stream_suite.h"
#include "utility_suite.h"
#include "workspace_panel_suite.h"
