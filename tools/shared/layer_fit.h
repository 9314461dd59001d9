// Shrinking layers to fit inside a shape, for the tools that fit layers into a volume: the
// shape tells how much of a layer stays inside, this loop does the rest.
#pragma once

#include <array>
#include <functional>
#include <list>

#include "layer_record.h"
#include "vector3d.h"

// A layer's corners placed by its transform: (-w/2, -h/2), (w/2, h/2), (w/2, -h/2) and
// (-w/2, h/2), so that corners 0 to 1 and 2 to 3 are its diagonals.
typedef std::array<Vector3D, 4> PlacedCorners;
// The share of its size that keeps a record's layer inside the shape.
typedef std::function<double(const LayerRecord& record, const PlacedCorners& corners)> FitShare;

// For each record: its transform from Position and Orientation, then Scale x and y and the
// scaled size shrunk by the share fitShare gives, the longer side to no less than one
// pixel. A record without width or height, or whose share is no finite number, keeps its
// scale.
void ShrinkLayersToFit(std::list<LayerRecord>& layers, const FitShare& fitShare);
