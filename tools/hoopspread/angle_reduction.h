// Brings an angle of any size into [-pi, pi] without losing its accuracy, so that the
// runtime's sin, cos and tan, whose own reduction fails for large arguments, only ever
// see small ones.
#pragma once

namespace hoopspread {

// The angle in [-pi, pi] that differs from radians by a whole number of turns, to within
// about 1e-16; NaN and infinities come back unchanged.
double ReduceAngle(double radians);

}  // namespace hoopspread
