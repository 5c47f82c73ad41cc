#include "vuq_simplify/boss_rib/sp_AxesAreSame.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Distance of p from the line through q along the unit vector d.
double st_DistanceToLine(const double p[3], const double q[3], const double d[3])
{
    const double w[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
    const double t = st_Dot(w, d);
    const double r[3] = {w[0] - t * d[0], w[1] - t * d[1], w[2] - t * d[2]};
    return std::sqrt(st_Dot(r, r));
}

} // namespace

int sp_AxesAreSame(const double adTol[3], double dDistTol, double dAngleTol, const double adPoint1[3],
                   const double adDir1[3], int /*nFace1*/, AX_ELEMENT* const* /*apzFace1*/, const double adPoint2[3],
                   const double adDir2[3], int /*nFace2*/, AX_ELEMENT* const* /*apzFace2*/, int* pbSame)
{
    static const char* const acName = "sp_AxesAreSame";
    if (pbSame == nullptr)
        return ax_Fail(acName, 1, "pbSame != 0");
    *pbSame = 0;
    if (adTol == nullptr || adPoint1 == nullptr || adDir1 == nullptr || adPoint2 == nullptr || adDir2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const double dLen1 = std::sqrt(st_Dot(adDir1, adDir1));
    const double dLen2 = std::sqrt(st_Dot(adDir2, adDir2));
    if (!(dLen1 > adTol[1]) || !(dLen2 > adTol[1]))
        return ax_Fail(acName, 1, "zero direction");
    const double d1[3] = {adDir1[0] / dLen1, adDir1[1] / dLen1, adDir1[2] / dLen1};
    const double d2[3] = {adDir2[0] / dLen2, adDir2[1] / dLen2, adDir2[2] / dLen2};
    const double dCos = std::fabs(st_Dot(d1, d2));
    const double dAngle = std::acos(dCos > 1.0 ? 1.0 : dCos) * 180.0 / M_PI;
    *pbSame = dAngle <= dAngleTol && st_DistanceToLine(adPoint2, adPoint1, d1) <= dDistTol &&
                      st_DistanceToLine(adPoint1, adPoint2, d2) <= dDistTol
                  ? 1
                  : 0;
    return 0;
}
