/*
 * Turns the first axis of a local pair within its plane and rebuilds the second as a cross product
 * with the normal, once the pointers are checked.
 */
#include "gr_geometry/routines/intersection/gr_RotateLocalAxis.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"

#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry/gr_RotateLocalAxis";

} // namespace

int gr_RotateLocalAxis(double dAngle, const double adU[3], const double adV[3], const double adN[3],
                       double adNewU[3], double adNewV[3])
{
    const char* const acName = "gr_RotateLocalAxis";
    if (adNewU == nullptr || adU == nullptr || adV == nullptr || adN == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer ( adVecU ) ", s_acFile, __LINE__);
        return 1;
    }
    if (adNewV == nullptr) {
        gr_ErrorPush(acName, 2, "NULL pointer ( adVecV ) ", s_acFile, __LINE__);
        return 2;
    }
    const double c = std::cos(dAngle), s = std::sin(dAngle);
    // Both results stay in locals until they are complete: writing U' straight into an output that
    // is also adV or adN would spoil values still to be read.
    const double n[3] = {adN[0], adN[1], adN[2]};
    double u[3];
    for (int k = 0; k < 3; ++k)
        u[k] = c * adU[k] + s * adV[k];
    // Nothing is normalised, so a normal of length 2 doubles V'.
    const double v[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    for (int k = 0; k < 3; ++k) {
        adNewU[k] = u[k];
        adNewV[k] = v[k];
    }
    return 0;
}
