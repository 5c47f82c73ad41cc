// Small 3D vector arithmetic of the S-brep region checks.
#ifndef ST_SBREP_VEC3_H
#define ST_SBREP_VEC3_H

#include "vecmath/hx_vector.h"

#include <array>
#include <cmath>

using StVec3 = std::array<double, 3>;

namespace sbvec {

// Components are subtracted as a minus b, so the result points from b to a; swapping the arguments
// flips its sign.
inline StVec3 Sub(const StVec3& a, const StVec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline StVec3 Add(const StVec3& a, const StVec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline StVec3 Scale(const StVec3& a, double d) { return {a[0] * d, a[1] * d, a[2] * d}; }
inline double Dot(const StVec3& a, const StVec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline StVec3 Cross(const StVec3& a, const StVec3& b)
{
    // Right-handed: (1,0,0) with (0,1,0) gives (0,0,1), and swapping a and b negates the result.
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// The root of the vector's product with itself, so (3,4,0) gives 5; no tolerance is involved.
inline double Norm(const StVec3& a) { return std::sqrt(Dot(a, a)); }
// False when a is shorter than dTol.
inline bool Unit(double dTol, const StVec3& a, StVec3* pu) { return hxVecUnt(dTol, a.data(), pu->data()) == 0; }
inline double Angle(double dTol, const StVec3& a, const StVec3& b) { return hxVecAng(dTol, a.data(), b.data()); }

} // namespace sbvec

#endif
