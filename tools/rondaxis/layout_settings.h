// The dialog's options as the layouts use them, read once per Apply. The member defaults
// are the dialog's defaults.
#pragma once

#include <cstdint>

#include "angles.h"

struct LayoutSettings {
  // Bounding Box: X and Z across the cylinder, Y along its axis.
  float boxX = 1000;
  float boxY = 100;
  float boxZ = 1000;
  bool radiusSetByFirst = false;
  int32_t firstLayerCount = 4;  // places per row of the first-layer circle
  // Cylinder Center, in the layout frame (y up, z toward the viewer).
  float centerX = 0;
  float centerY = 0;
  float centerZ = 0;
  bool distributeEvenly = false;
  bool dontIntersect = false;
  bool scaleLayer = false;
  float scaleTarget = 200;
  float heightMin = 50;
  float heightMax = 50;
  float heightIncrement = 0;
  float longitudeMin = 45;  // degrees
  float longitudeMax = 45;
  float longitudeIncrement = 0;
  bool inward = false;
  // Begin Distribution at; Right is the case where none of these is set.
  bool beginFront = true;
  bool beginBack = false;
  bool beginLeft = false;
  // Active Surface; Whole Cylinder is the case where neither is set.
  bool sector = false;
  bool equatorOnly = false;
  // The sides of the Sector.
  bool sideFront = true;
  bool sideRight = false;
  bool sideBack = false;
  bool sideLeft = false;
  bool createRing = false;
  // Repeat Layers, as the core's expansion reads it.
  bool repeatLayers = false;
  int32_t repeatCount = 1;

  // None of Radius Set by First, Distribute Evenly and Equator Only.
  bool IsGeneralMode() const { return !radiusSetByFirst && !distributeEvenly && !equatorOnly; }
  // Sector chosen with no side checked: every place is outside.
  bool IsSectorEmpty() const { return sector && !sideFront && !sideRight && !sideBack && !sideLeft; }
  // The azimuth (radians, from +z toward +x) every row begins at.
  double StartAzimuth() const {
    if (beginFront) return 0;
    if (beginBack) return kPi;
    if (beginLeft) return -kPi / 2;
    return kPi / 2;
  }
};
