#include "vuq_geometry/check/gm_IntPlnPln.h"

#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

bool st_Unit(double dTol, const double adIn[3], double adOut[3])
{
    const double d = std::sqrt(adIn[0] * adIn[0] + adIn[1] * adIn[1] + adIn[2] * adIn[2]);
    if (!(d >= dTol) || d == 0.0)
        return false;
    for (int i = 0; i < 3; ++i)
        adOut[i] = adIn[i] / d;
    return true;
}

// From a point of plane A towards the line: its foot on plane B projected
// back onto A gives the direction; scaled by b^2 / |e|^2 it reaches the line.
// false when the point already lies on plane B.
bool st_TowardsLine(double dUnderflow, const double adA[3], const double adNA[3], const double adB[3],
                    const double adNB[3], double adOut[3])
{
    double adOnB[3] = {}, adBack[3] = {}, b = 0.0;
    gm_CalPlanePoint(adA, adB, adNB, adOnB, &b);
    gm_CalPlanePoint(adOnB, adA, adNA, adBack, nullptr);
    const double e[3] = {adBack[0] - adA[0], adBack[1] - adA[1], adBack[2] - adA[2]};
    const double e2 = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
    if (e2 <= dUnderflow)
        return false;
    for (int i = 0; i < 3; ++i)
        adOut[i] = adA[i] + (b * b / e2) * e[i];
    return true;
}

} // namespace

int gm_IntPlnPln(const double adTol[3], const double adPoint1[3], const double adNormal1[3],
                 const double adPoint2[3], const double adNormal2[3], double adPoint[3], double adDir[3])
{
    if (adTol == nullptr || adPoint1 == nullptr || adNormal1 == nullptr || adPoint2 == nullptr ||
        adNormal2 == nullptr)
        return ax_Fail("gm_IntPlnPln", 11, "Invalid input");
    double adN1[3] = {}, adN2[3] = {}, adD[3] = {};
    if (!st_Unit(adTol[0], adNormal1, adN1) || !st_Unit(adTol[0], adNormal2, adN2))
        return -1;
    const double adCross[3] = {adN1[1] * adN2[2] - adN1[2] * adN2[1], adN1[2] * adN2[0] - adN1[0] * adN2[2],
                               adN1[0] * adN2[1] - adN1[1] * adN2[0]};
    if (!st_Unit(adTol[0], adCross, adD))
        return -1;
    if (adPoint != nullptr) {
        double adOn[3] = {};
        if (!st_TowardsLine(adTol[1], adPoint1, adN1, adPoint2, adN2, adOn) &&
            !st_TowardsLine(adTol[1], adPoint2, adN2, adPoint1, adN1, adOn)) {
            // point1 lies on both planes.
            for (int i = 0; i < 3; ++i)
                adOn[i] = adPoint1[i];
        }
        for (int i = 0; i < 3; ++i)
            adPoint[i] = adOn[i];
    }
    if (adDir != nullptr)
        for (int i = 0; i < 3; ++i)
            adDir[i] = adD[i];
    return 0;
}
