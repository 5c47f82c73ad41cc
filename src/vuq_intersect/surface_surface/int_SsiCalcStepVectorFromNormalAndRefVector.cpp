/*
 * Picks a unit direction along the line in which two tangent planes meet. Both normals are
 * normalised and crossed in the order *piStepDir asks for, and the product is turned to the
 * reference's side. If the normals are nearly parallel, or the reference lies too far off that
 * line, the normalised reference is returned with *pbTangent set. Nearly parallel normals without
 * a usable reference are an error.
 */
#include "vuq_intersect/surface_surface/int_SsiCalcStepVectorFromNormalAndRefVector.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

// Beyond this angle the reference no longer picks a side of the line.
const double COS_60_DEGREES = 0.5;

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

int int_SsiCalcStepVectorFromNormalAndRefVector(const double adTol[3], double dAngle, const double adN0[3],
                                                const double adN1[3], int* piStepDir, const double adRef[3],
                                                int iReserved, double adDir[3], int* pbTangent)
{
    static const char* const acName = "int_SsiCalcStepVectorFromNormalAndRefVector";
    if (adTol == nullptr || adN0 == nullptr || adN1 == nullptr || piStepDir == nullptr || adDir == nullptr ||
        pbTangent == nullptr || iReserved != 0)
        return ax_Fail(acName, 1, "NULL pointer");
    double n0[3], n1[3];
    if (hxVecUnt(adTol[1], adN0, n0) != 0 || hxVecUnt(adTol[1], adN1, n1) != 0)
        return ax_Fail(acName, 11, "hxVecUnt");
    double adRefUnit[3] = {0, 0, 0};
    // A reference too short to normalise counts as none, just like a null pointer.
    const bool bRef = adRef != nullptr && hxVecUnt(adTol[1], adRef, adRefUnit) == 0;

    double adCross[3];
    if (*piStepDir == 1)
        st_Cross(n0, n1, adCross);
    else
        st_Cross(n1, n0, adCross);
    // |N0 x N1| is the sine of the angle: small for parallel and for
    // opposite normals alike.
    const double dSin = std::sqrt(hxVecDot(adCross, adCross));
    // With a dAngle of one degree the limit is 0.01745, so normals half a degree apart (0.00873)
    // count as parallel.
    const bool bParallel = dSin <= std::sin(std::fabs(dAngle));
    double adUnit[3] = {0, 0, 0};
    if (!bParallel && hxVecUnt(adTol[1], adCross, adUnit) == 0) {
        double dDot = bRef ? hxVecDot(adUnit, adRefUnit) : 1.0;
        if (!bRef || std::fabs(dDot) >= COS_60_DEGREES) {
            *piStepDir = dDot < 0 ? -1 : 1;
            for (int k = 0; k < 3; ++k)
                adDir[k] = dDot < 0 ? -adUnit[k] : adUnit[k];
            *pbTangent = 0;
            return 0;
        }
    }
    if (!bRef)
        return ax_Fail(acName, 12, "no direction");
    // *piStepDir keeps its entry value on this path; it is rewritten only when the product is
    // used.
    for (int k = 0; k < 3; ++k)
        adDir[k] = adRefUnit[k];
    *pbTangent = 1;
    return 0;
}
