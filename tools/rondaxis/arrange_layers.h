// The Rondaxis arrange step after Scale Layer to: Repeat Layers, the reseed that makes
// every layout reproducible, and the one layout the settings choose.
#pragma once

#include <functional>
#include <list>

#include "layer_record.h"
#include "layout_settings.h"
#include "occupied_region.h"

enum class LayoutKind { kByFirstLayer, kRing, kEquator, kEvenly, kSurface };

// The layout the settings choose; the first matching rule wins.
LayoutKind ChooseLayout(const LayoutSettings& settings);

// Expands the list for Repeat Layers (through expandRepeats for the ring, for the surface
// layout only as far as places fit, and for the others one copy at a time as the layout
// reaches it), lays it out, and drops the records the layout did not place, so that
// nothing unplaced is written back.
void LayOutLayers(const LayoutSettings& settings, std::list<LayerRecord>& layers,
                  OccupiedRegions& occupiedRegions, const std::function<void()>& expandRepeats);

// Repeat Layers cut to limit records: the records first, then copies of them in the same
// order, flagged duplicate, for at most repeats rounds.
void ExpandRepeatsUpTo(std::list<LayerRecord>& layers, int32_t repeats, size_t limit);
