// Equator Only with Create Ring With Layers: the layers edge to edge, in list order, as a
// closed ring around an ellipse of the Bounding Box's proportions whose size the layers'
// widths set. The last layer is stretched to close the ring exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

#include "layer_record.h"
#include "layout_settings.h"
#include "vector3d.h"

// Where the line p + t d meets the ellipsoid centred at the origin with the given
// semi-axes: 2 with near (smaller t) and far written, or 0 and nothing written.
int32_t IntersectLineEllipsoid(const Vector3D& p, const Vector3D& d, const Vector3D& semiAxes,
                               Vector3D& near, Vector3D& far);

// Places every record or none (fewer than 3, widths that cannot close a ring, a
// degenerate Bounding Box); returns the number placed.
size_t ArrangeRing(const LayoutSettings& settings, std::list<LayerRecord>& layers);
