// Host reads that several operations of the assistant dialog share.
#pragma once

#include <cstdint>
#include <vector>

#include "hostapi.h"
#include "suite_handler.h"

// The project's active item and, when it is a composition, its comp. Both stay null
// when there is none; the first failing host code is returned.
HostError FindActiveComp(SuiteHandler& suites, ItemHandle& item, CompHandle& comp);

// The active composition's layers by index, appended to layers as they are listed,
// through suites of its own. False when there is no active composition, it has no layers
// or a host call fails; what was listed until then stays.
bool ListCompLayers(std::vector<LayerHandle>& layers);

// One property's value at a composition time, into x..w; the stream field is left alone.
// On failure value is unchanged.
HostError ReadStreamValue(SuiteHandler& suites, LayerHandle layer, int32_t streamId,
                          const HostTime& time, LayerStreamValue& value);

// Orientation with X, Y and Z Rotation added component by component. On failure turn is
// unchanged.
HostError ReadLayerTurn(SuiteHandler& suites, LayerHandle layer, const HostTime& time,
                        LayerStreamValue& turn);

// Disposes a collection this code owns and forgets it; the host's answer is not looked at.
void DisposeCollection(SuiteHandler& suites, CollectionHandle& collection);
