// Small helpers shared by the face approximation: vector arithmetic, the
// calculation tolerances, checked kernel calls and kernel arrays of arrays.
#ifndef ST_FACE_APPROXIMATION_SUPPORT_H
#define ST_FACE_APPROXIMATION_SUPPORT_H

#include "vuq_simplify/step_removal/st_FaceApproximationRecords.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vecmath/hx_vector.h"

#include <array>
#include <cmath>
#include <vector>

namespace apx {

inline ST_VEC3 Sub(const ST_VEC3& a, const ST_VEC3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline ST_VEC3 Add(const ST_VEC3& a, const ST_VEC3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline ST_VEC3 Mul(double s, const ST_VEC3& a) { return {s * a[0], s * a[1], s * a[2]}; }
inline ST_VEC3 Neg(const ST_VEC3& a) { return {-a[0], -a[1], -a[2]}; }
inline double Dot(const ST_VEC3& a, const ST_VEC3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline ST_VEC3 Cross(const ST_VEC3& a, const ST_VEC3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Len(const ST_VEC3& a) { return std::sqrt(Dot(a, a)); }
inline ST_VEC3 Row(const ST_FRAME& f, int i) { return {f[3 * i], f[3 * i + 1], f[3 * i + 2]}; }
inline void SetRow(ST_FRAME* pf, int i, const ST_VEC3& a)
{
    for (int k = 0; k < 3; ++k)
        (*pf)[static_cast<size_t>(3 * i + k)] = a[static_cast<size_t>(k)];
}

// Raises the callee's name when a kernel call did not answer 0.
inline void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// The calculation tolerances; tol1 is the zero length of vectors.
struct Tol {
    double ad[3] = {0, 0, 0};
    Tol() { Must(ax_GetTol(ad), "ax_GetTol"); }
    double Zero() const { return ad[1]; }
};

// A unit vector; false when the vector is too short.
inline bool Unit(double dTol, const ST_VEC3& a, ST_VEC3* pu) { return hxVecUnt(dTol, a.data(), pu->data()) == 0; }
// A unit vector across the unit vector a: the x or y axis, whichever is
// farther from a, with its part along a taken off.
inline bool UnitAcross(double dTol, const ST_VEC3& a, ST_VEC3* pu)
{
    const ST_VEC3 x = std::fabs(a[0]) < 0.9 ? ST_VEC3{1, 0, 0} : ST_VEC3{0, 1, 0};
    const double d = x[0] * a[0] + x[1] * a[1] + x[2] * a[2];
    return Unit(dTol, ST_VEC3{x[0] - d * a[0], x[1] - d * a[1], x[2] - d * a[2]}, pu);
}
// The angle in radians; false when it cannot be measured.
inline bool Angle(double dTol, const ST_VEC3& a, const ST_VEC3& b, double* pd)
{
    return hxVecRad(dTol, a.data(), b.data(), pd) == 0;
}
// Within dBand of 0 or of pi.
inline bool NearParallel(double dAngle, double dBand) { return dAngle < dBand || dAngle > M_PI - dBand; }

// A kernel array of arrays with their sizes, read into vectors and freed.
inline std::vector<std::vector<AX_ELEMENT*>> TakeGroups(int nGroup, int* anSize, AX_ELEMENT*** aapz)
{
    return st_TakeGroups(nGroup, anSize, aapz);
}

inline int32_t IdOf(const AX_ELEMENT* pz)
{
    int32_t iId = 0;
    Must(ax_getidx(pz, &iId), "ax_getidx");
    return iId;
}

} // namespace apx

#endif
