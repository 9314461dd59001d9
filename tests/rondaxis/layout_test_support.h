// Small helpers shared by the Rondaxis layout tests.
#pragma once

#include <cmath>
#include <list>

#include <gtest/gtest.h>

#include "layer_record.h"
#include "rondaxis/layout_settings.h"
#include "test_math.h"
#include "vector3d.h"

// Compares each component by itself, not the distance. The bound is inclusive, so a tolerance of 0
// asks for equal values, and a NaN component fails because its comparison is false.
inline ::testing::AssertionResult VectorNear(const Vector3D& actual, const Vector3D& expected,
                                             double tolerance) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                       << ") is not within " << tolerance << " of (" << expected.x
                                       << ", " << expected.y << ", " << expected.z << ")";
}

// Drops w, so a test that cares about the fourth value has to check it separately.
inline Vector3D XYZ(const LayerStreamValue& v) { return {v.x, v.y, v.z}; }

// A record as the core reads it: 100 percent scale, its size as scaled size.
inline LayerRecord Record(int32_t width, int32_t height) {
  // Sizes may be negative, as for a mirrored layer, but the scale still starts at 100; a test that
  // wants it negative sets it afterwards. Fields not set here keep the defaults of LayerRecord.
  LayerRecord record;
  record.width = width;
  record.height = height;
  record.scaledWidth = width;
  record.scaledHeight = height;
  record.scale = {nullptr, 100, 100, 100, 0};
  return record;
}

// The records are alike except for layerIndex, which counts from 1 in list order and so tells them
// apart.
inline std::list<LayerRecord> Records(int count, int32_t width, int32_t height) {
  std::list<LayerRecord> records;
  for (int i = 0; i < count; ++i) {
    records.push_back(Record(width, height));
    records.back().layerIndex = i + 1;
  }
  return records;
}

// The default settings with another Bounding Box.
inline LayoutSettings Box(float x, float y, float z) {
  // Only the box changes. The semi-axes of the ellipse are half of x and z, so Box(1000, 100, 400)
  // gives 500 and 200.
  LayoutSettings s;
  s.boxX = x;
  s.boxY = y;
  s.boxZ = z;
  return s;
}
