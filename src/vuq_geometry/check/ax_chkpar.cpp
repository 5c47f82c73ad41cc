/*
 * Decides whether two directions are parallel or opposite by comparing the cosine between their
 * unit vectors with that of the allowed angle.
 */
#include "vuq_geometry/check/ax_chkpar.h"

#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

int ax_chkpar(const double adTol[3], double dAngleDeg, const double adA[3], const double adB[3], int* piFlag)
{
    if (adTol == nullptr || adA == nullptr || adB == nullptr || piFlag == nullptr)
        return ax_Fail("ax_chkpar", 1, "NULL pointer");
    // For unit vectors the dot product is the cosine; an allowed 60 degrees gives a limit of 0.5.
    double adUa[3], adUb[3];
    if (hxVecUnt(adTol[1], adA, adUa) != 0 || hxVecUnt(adTol[1], adB, adUb) != 0) {
        *piFlag = -1;
        return 0;
    }
    // |cos| against cos of the angle: parallel and anti-parallel alike.
    const double dCos = std::fabs(hxVecDot(adUa, adUb));
    *piFlag = dCos >= std::cos(dAngleDeg * M_PI / 180.0) ? 1 : 0;
    return 0;
}
