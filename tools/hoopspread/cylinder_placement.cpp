/*
 * Lays out records in list order with draws from the shared generator, so the number and order of
 * draws shape the result. Both layouts work out a height, an angle and a distance from the axis,
 * then store the point through SetModelPoint. The walk carries angle and height from record to
 * record; the scatter treats each record by itself.
 */
#include "cylinder_placement.h"

#include <cmath>

#include "angle_reduction.h"
#include "angles.h"
#include "random.h"

namespace hoopspread {

namespace {

void SetModelPoint(LayerRecord& record, double x, double height, double depth) {
  record.position.x = x;
  record.position.y = -height;
  record.position.z = -depth;
}

// Distance from the axis to the ellipse with semi-axes a (x) and b (depth) in the
// direction theta, by way of its tangent.
double WalkEllipseRadius(double tangent, double a, double b) {
  // With a = 100 and b = 50, tangent 0 gives 100 and tangent 1 gives sqrt(2 / 0.0005), about 63.2.
  const double t2 = tangent * tangent;
  return std::sqrt((t2 + 1) / (t2 / (b * b) + 1 / (a * a)));
}

double Between(double minimum, double maximum) { return minimum + RandomUnit() * (maximum - minimum); }

}  // namespace

void PlaceStepped(std::list<LayerRecord>& layers, const Vector3D& size, const CylinderSteps& steps) {
  const double a = size.x / 2;
  const double b = size.z / 2;
  const double h = size.y / 2;
  double theta = 0;  // accumulates unreduced; reduced only for the trigonometry
  double height = 0;
  int k = 0;
  for (LayerRecord& record : layers) {
    double distance = 0;
    // The first record takes one draw, the later ones three: angle, height, distance.
    if (k == 0) {
      distance = Between(steps.distanceMin, steps.distanceMax);
      if (distance > a) distance = a;
    } else {
      // The increment grows with k and the steps add up: Min = Max = 10 with Increment 5 puts the
      // records at 0, 15, 35 and 60 degrees.
      const double angleStep = k * steps.angleIncrement + steps.angleMin +
                               RandomUnit() * (steps.angleMax - steps.angleMin);
      theta += angleStep * kRadiansPerDegree;
      height = height + k * steps.heightIncrement + steps.heightMin +
               RandomUnit() * (steps.heightMax - steps.heightMin);
      // The clamped height is the one carried on, so a later step back leaves the cap at once.
      if (height < -h) {
        height = -h;
      } else if (height > h) {
        height = h;
      }
      const double wanted = Between(steps.distanceMin, steps.distanceMax) + k * steps.distanceIncrement;
      const double radius = WalkEllipseRadius(std::tan(ReduceAngle(theta)), a, b);
      // A negative distance lies on the opposite side of the axis, hence a limit at both ends.
      distance = wanted < -radius ? -radius : (wanted > radius ? radius : wanted);
    }
    const double angle = ReduceAngle(theta);
    SetModelPoint(record, std::cos(angle) * distance, height, std::sin(angle) * distance);
    ++k;
  }
}

void PlaceRandomly(std::list<LayerRecord>& layers, const Vector3D& size, int32_t seed) {
  SeedRandom(seed);
  const double x = size.x;
  const double y = size.y;
  const double z = size.z;
  for (LayerRecord& record : layers) {
    const double height = RandomUnit() * (y / 2 - (-y / 2)) + (-y / 2);
    const double theta = RandomUnit() * kTwoPi;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // x and z are full diameters, hence the 0.5: x = 200 at theta 0 gives an edge of 100.
    const double edge = 0.5 / std::sqrt(c * c / x / x + s * s / z / z);
    const double radius = RandomUnit() * edge;
    SetModelPoint(record, radius * c, height, radius * s);
  }
}

}  // namespace hoopspread
