/*
 * Finds the nearest point of a circle by dropping the given point onto the circle's plane and
 * moving that foot along its radius to the rim. Every check comes before the first output is
 * written, so a failure leaves the caller's values as they were.
 */
#include "vuq_geometry/check/gm_PntProjCir.h"

#include "ts_utility/ts_angle.h"

#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <cmath>

int gm_PntProjCir(const double adTol[3], const double adPoint[3], const double adCentre[3], const double adNormal[3],
                  double dRadius, const double adUAxis[3], double adFoot[3], double* pdDist, double* pdAngle)
{
    static const char* const acName = "gm_PntProjCir";
    if (adTol == nullptr || adPoint == nullptr || adCentre == nullptr || adNormal == nullptr || adUAxis == nullptr ||
        adFoot == nullptr || pdDist == nullptr || pdAngle == nullptr) {
        erPush(acName, 1, "NULL Input");
        return 1;
    }
    if (dRadius < adTol[2])
        return -1;
    double adInPlane[3] = {}, dHeight = 0.0;
    if (ax_PntProjPln(adPoint, adCentre, adNormal, adInPlane, &dHeight) != 0) {
        erPush(acName, 2, "ax_PntProjPln");
        return 2;
    }
    const double adRel[3] = {adInPlane[0] - adCentre[0], adInPlane[1] - adCentre[1], adInPlane[2] - adCentre[2]};
    const double dRel = std::sqrt(adRel[0] * adRel[0] + adRel[1] * adRel[1] + adRel[2] * adRel[2]);
    // From the axis all rim points are equally near, and dRel would be a vanishing divisor in the
    // scale below.
    if (dRel < adTol[2]) {
        erPush(acName, -1, "Projected to the Origin");
        return -1;
    }
    const double adVAxis[3] = {adNormal[1] * adUAxis[2] - adNormal[2] * adUAxis[1],
                               adNormal[2] * adUAxis[0] - adNormal[0] * adUAxis[2],
                               adNormal[0] * adUAxis[1] - adNormal[1] * adUAxis[0]};
    double dAngle = 0.0;
    if (hxVecRad2(adTol[1], adRel, adUAxis, adVAxis, &dAngle) != 0) {
        erPush(acName, 3, "hxVecRad2");
        return 3;
    }
    // Stretches the in-plane offset to the radius: radius 2 and offset 4 give 0.5. With a height
    // of 3 the distance joins the radial gap 2 and the height to sqrt(13).
    const double dScale = dRadius / dRel;
    for (int i = 0; i < 3; ++i)
        adFoot[i] = adCentre[i] + dScale * adRel[i];
    *pdDist = std::sqrt((dRadius - dRel) * (dRadius - dRel) + dHeight * dHeight);
    *pdAngle = dAngle;
    return 0;
}
