// The Layer Orientation modes, the surface-relative ones on the cylinder included.
#include <cmath>
#include <list>

#include <gtest/gtest.h>

#include "layer_orientation.h"
#include "random.h"

using namespace hoopspread;

namespace {

// Rounding noise of the facing angles' arc cosines near +-1.
constexpr double kAngleTolerance = 1e-5;

// The height component is compared exactly: the cylinder's axis runs along y, so directions on its
// side have no part along it.
void ExpectDirection(const Vector3D& actual, const Vector3D& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12);
  EXPECT_EQ(actual.y, 0);
  EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

// Leaves the stream and w unchecked; a test that cares about them compares them itself.
void ExpectAngles(const LayerStreamValue& o, double x, double y, double z) {
  EXPECT_NEAR(o.x, x, kAngleTolerance);
  EXPECT_NEAR(o.y, y, kAngleTolerance);
  EXPECT_NEAR(o.z, z, kAngleTolerance);
}

// A record at the model point (x, height, depth): Position mirrors height and depth.
LayerRecord At(double x, double height, double depth) {
  // The orientation starts at three distinct non-zero values, so a mode that leaves an angle alone
  // can be told from one that writes zero.
  LayerRecord r;
  r.position.x = x;
  r.position.y = -height;
  r.position.z = -depth;
  r.orientation.x = 11;
  r.orientation.y = 22;
  r.orientation.z = 33;
  return r;
}

// Passes an empty camera value, so the camera mode needs its own call with a real one.
LayerStreamValue OrientOne(LayerOrientation mode, const LayerRecord& record, const Vector3D& size) {
  std::list<LayerRecord> layers = {record};
  OrientLayers(layers, mode, size, {});
  return layers.front().orientation;
}

}  // namespace

// The half-axes are a along x and b along depth. On the axis the gradient is zero and has no
// direction, so the expected result there is the fixed direction +x.
TEST(SurfaceDirections, OutwardNormalOfTheEllipse) {
  const double a = 500, b = 250;
  ExpectDirection(OutwardNormal(500, 0, a, b), {1, 0, 0});
  ExpectDirection(OutwardNormal(-500, 0, a, b), {-1, 0, 0});
  ExpectDirection(OutwardNormal(0, 250, a, b), {0, 0, 1});
  ExpectDirection(OutwardNormal(0, -250, a, b), {0, 0, -1});
  ExpectDirection(OutwardNormal(0, 0, a, b), {1, 0, 0});  // on the axis
  // Elsewhere it is the gradient of x^2 / a^2 + z^2 / b^2, normalised, on either side.
  for (double depth : {150.0, -150.0}) {
    // The common factor 2 of the true gradient is left out, since normalising cancels it.
    Vector3D gradient = {400 / (a * a), 0, depth / (b * b)};
    gradient.Normalize();
    ExpectDirection(OutwardNormal(400, depth, a, b), gradient);
  }
}

// The tangent at (x, depth) points along (depth, -x). On the axis it is the zero vector, unlike
// the normal with its fallback to +x. The azimuth is 0 at +depth and grows towards -x within one
// positive turn, so +x gives three quarters of a turn and not minus one quarter.
TEST(SurfaceDirections, TangentAndAzimuth) {
  ExpectDirection(SurfaceTangent(100, 0), {0, 0, -1});
  ExpectDirection(SurfaceTangent(0, 100), {1, 0, 0});
  ExpectDirection(SurfaceTangent(0, 0), {0, 0, 0});
  EXPECT_NEAR(Azimuth(0, 100), 0, 1e-12);
  EXPECT_NEAR(Azimuth(-100, 0), 3.141592653589793 / 2, 1e-12);
  EXPECT_NEAR(Azimuth(100, 0), 3 * 3.141592653589793 / 2, 1e-12);
  EXPECT_EQ(Azimuth(0, 0), 0);
}

TEST(OrientLayers, FixedPlanesAndKeep) {
  const Vector3D size = {1000, 1000, 1000};
  ExpectAngles(OrientOne(LayerOrientation::kPlaneXY, At(1, 2, 3), size), 0, 0, 0);
  ExpectAngles(OrientOne(LayerOrientation::kPlaneXZ, At(1, 2, 3), size), -90, 0, 0);
  ExpectAngles(OrientOne(LayerOrientation::kPlaneYZ, At(1, 2, 3), size), 0, -90, 0);
  ExpectAngles(OrientOne(LayerOrientation::kKeep, At(1, 2, 3), size), 11, 22, 33);
}

TEST(OrientLayers, TowardsCameraCopiesTheWholeValue) {
  // Only the address of this variable is used, as a recognisable non-null handle to compare after
  // the copy.
  int tag = 0;
  const LayerStreamValue camera = {reinterpret_cast<StreamHandle>(&tag), 10, 20, 30, 40};
  std::list<LayerRecord> layers = {At(1, 2, 3), At(4, 5, 6)};
  OrientLayers(layers, LayerOrientation::kTowardsCamera, {1000, 1000, 1000}, camera);
  for (const LayerRecord& r : layers) {
    EXPECT_EQ(r.orientation.stream, camera.stream);
    ExpectAngles(r.orientation, 10, 20, 30);
    EXPECT_EQ(r.orientation.w, 40);
  }
}

// The exact values pin both the generator and the order of the draws: three for the first record,
// then three for the second. Drawing in another order would change every seeded layout.
TEST(OrientLayers, RandomDrawsXThenYThenZPerRecord) {
  SeedRandom(1);
  std::list<LayerRecord> layers = {At(1, 2, 3), At(4, 5, 6)};
  OrientLayers(layers, LayerOrientation::kRandom, {1000, 1000, 1000}, {});
  EXPECT_EQ(layers.front().orientation.x, 217.4486217275262);
  EXPECT_EQ(layers.front().orientation.y, 2.8672785870730877);
  EXPECT_EQ(layers.front().orientation.z, 239.18276891112328);
  EXPECT_EQ(layers.back().orientation.x, 353.95599821582437);
  EXPECT_EQ(layers.back().orientation.y, 191.57112445682287);
  EXPECT_EQ(layers.back().orientation.z, 148.99623250588775);
}

// Layers on a circle of radius 500 at the four quarters.
TEST(OrientLayers, SurfaceModesOnACircle) {
  // An unturned layer faces +depth, so outward there is all zeros. The inward rows are the outward
  // ones with 180 added to y: 0 becomes 180 and -90 becomes 90. The angles -180, 0, -180 amount to
  // a half turn about y, so that row faces the same way as 0, 180, 0, yet the test expects each
  // mode's own form. The flat rows carry the azimuth in degrees in z.
  const Vector3D size = {1000, 1000, 1000};
  struct Case {
    const char* name;
    LayerOrientation mode;
    double x, depth;
    double ax, ay, az;
  } cases[] = {
      {"outward at +depth", LayerOrientation::kOutward, 0, 500, 0, 0, 0},
      {"inward at +depth", LayerOrientation::kInward, 0, 500, 0, 180, 0},
      {"outward at +x", LayerOrientation::kOutward, 500, 0, 0, -90, 0},
      {"inward at +x", LayerOrientation::kInward, 500, 0, 0, 90, 0},
      {"outward at -x", LayerOrientation::kOutward, -500, 0, 0, 90, 0},
      {"outward at -depth", LayerOrientation::kOutward, 0, -500, -180, 0, -180},
      {"outward on the axis", LayerOrientation::kOutward, 0, 0, 0, -90, 0},
      {"tangent at +depth", LayerOrientation::kTangent, 0, 500, 0, -90, 0},
      {"tangent at +x", LayerOrientation::kTangent, 500, 0, -180, 0, -180},
      {"tangent on the axis", LayerOrientation::kTangent, 0, 0, 0, 0, 0},
      {"flat at +depth", LayerOrientation::kAzimuth, 0, 100, -90, 0, 0},
      {"flat at -x", LayerOrientation::kAzimuth, -100, 0, -90, 0, 90},
      {"flat at +x", LayerOrientation::kAzimuth, 100, 0, -90, 0, 270},
      {"flat on the axis", LayerOrientation::kAzimuth, 0, 0, -90, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The height of 70 is the same for all cases and appears in no expected angle: these modes
    // depend on x and depth alone.
    const LayerStreamValue o = OrientOne(c.mode, At(c.x, 70, c.depth), size);
    ExpectAngles(o, c.ax, c.ay, c.az);
  }
}

// On an ellipse the normal is not the direction from the axis.
TEST(OrientLayers, OutwardOnAnEllipseFacesTheNormal) {
  const Vector3D size = {1000, 100, 500};  // a = 500, b = 250
  // The point (400, 150) lies on the ellipse; its normal is (0.0016, 0, 0.0024) normalised,
  // at an azimuth of atan2(0.0016, 0.0024) from +depth.
  const LayerStreamValue o = OrientOne(LayerOrientation::kOutward, At(400, 0, 150), size);
  // About 33.7 degrees, whereas the direction from the axis to the point would give atan2(400,
  // 150), about 69.4. The expected y is negative because turning towards +x is negative, as in the
  // circle's -90 at +x.
  const double azimuth = std::atan2(0.0016, 0.0024) * 57.29577951308232;
  ExpectAngles(o, 0, -azimuth, 0);
}
