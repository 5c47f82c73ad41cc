/*
 * Intersects two bounded planes, cheap decisions first: plane 1's corners against plane 2, then
 * the angle between the normals. What remains has a common line L + t K, which is clipped against
 * each plane's (u, v) rectangle. Since t means the same in both frames, the two parameter
 * intervals can be compared directly, and their overlap is the resulting segment. The answer is 1
 * for a segment, 0 for none and -1 for coplanar or nearly parallel planes; it is left unwritten
 * when an error code is returned.
 */
#include "vuq_geometry/interface/plane_box/gm_IntPlanePlane.h"

#include "ts_utility/ts_angle.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The line L + t K in the plane's own (u, v) frame; t is kept because U and
// V are unit and orthogonal and K lies in the plane.
int st_ProjectLineOnPlane(const double adTol[3], const double adPoint[3], const double adDir[3],
                          const NF_PLANE* pzPlane, double adPoint2[2], double adDir2[2])
{
    static const char* const acName = "st_ProjectLineOnPlane";
    if (adTol == nullptr || adPoint == nullptr || adDir == nullptr || pzPlane == nullptr || adPoint2 == nullptr ||
        adDir2 == nullptr)
        return ax_Fail(acName, 10, "Illegal input");
    double adO[3], adU[3], adV[3];
    if (ac_GetPlaneAll(pzPlane, adO, adU, adV, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 22, "ac_GetPlaneAll");
    // Taken relative to the plane's origin: with origin (1, 0, 0), U along x and V along y, the
    // point (3, 4, 0) becomes (2, 4). The direction needs no such shift.
    const double adW[3] = {adPoint[0] - adO[0], adPoint[1] - adO[1], adPoint[2] - adO[2]};
    adPoint2[0] = hx::Dot(adW, adU);
    adPoint2[1] = hx::Dot(adW, adV);
    adDir2[0] = hx::Dot(adDir, adU);
    adDir2[1] = hx::Dot(adDir, adV);
    return 0;
}

// Line parameters where p + t d crosses the rectangle's sides within the
// fitting margin, appended in the order u0, u1, v0, v1.
int st_IntLinePlane(const double adTol[3], const double p[2], const double d[2], double u0, double u1, double v0,
                    double v1, std::vector<double>* pvdParam)
{
    static const char* const acName = "st_IntLinePlane";
    if (adTol == nullptr || p == nullptr || d == nullptr || pvdParam == nullptr)
        return ax_Fail(acName, 1, "Illegal input");
    const double T = adTol[2], Z = adTol[1];
    double at[4] = {0, 0, 0, 0};
    bool ab[4] = {false, false, false, false};
    // A line with almost no u part runs beside the sides u0 and u1, and the division would give
    // huge or undefined parameters.
    if (std::fabs(d[0]) >= Z) {
        for (int i = 0; i < 2; ++i) {
            // For the rectangle [0, 2] by [0, 1], p = (-1, 0.5) and d = (1, 0) the parameters are
            // 1 and 3, both at v = 0.5 and so kept.
            at[i] = ((i == 0 ? u0 : u1) - p[0]) / d[0];
            const double v = p[1] + at[i] * d[1];
            ab[i] = v >= v0 - T && v <= v1 + T;
        }
        // Along u the two crossings stand or fall together.
        if (std::fabs(d[1]) < Z && (ab[0] || ab[1]))
            ab[0] = ab[1] = true;
    }
    if (std::fabs(d[1]) >= Z) {
        for (int i = 2; i < 4; ++i) {
            at[i] = ((i == 2 ? v0 : v1) - p[1]) / d[1];
            const double u = p[0] + at[i] * d[0];
            ab[i] = u >= u0 - T && u <= u1 + T;
        }
        // Near the edge of the margin, rounding could pass one crossing and drop the other,
        // leaving a single parameter for a line that spans the rectangle.
        if (std::fabs(d[0]) < Z && (ab[2] || ab[3]))
            ab[2] = ab[3] = true;
    }
    // A diagonal through two corners of [0, 1]^2 gives 0, 1, 0, 1. Repeats do no harm, as the
    // caller uses only the smallest and largest value.
    for (int i = 0; i < 4; ++i)
        if (ab[i])
            pvdParam->push_back(at[i]);
    return 0;
}

} // namespace

int gm_IntPlanePlane2(const double adTol[3], double dAngle, const NF_PLANE* pzPlane1, const NF_PLANE* pzPlane2,
                      NW_LINE** ppzLine, int* piAnswer)
{
    static const char* const acName = "gm_IntPlanePlane2";
    // Cleared before the checks, so the caller finds null after each result other than 1.
    if (ppzLine != nullptr)
        *ppzLine = nullptr;
    if (adTol == nullptr || pzPlane1 == nullptr || pzPlane2 == nullptr || piAnswer == nullptr)
        return ax_Fail(acName, 11, "Illegal input");
    const double T = adTol[2], Z = adTol[1];
    double adO1[3], adU1[3], adV1[3], adN1[3], u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    double adO2[3], adU2[3], adV2[3], adN2[3], s0 = 0, s1 = 0, r0 = 0, r1 = 0;
    if (ac_GetPlaneAll(pzPlane1, adO1, adU1, adV1, adN1, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 22, "ac_GetPlaneAll");
    if (ac_GetPlaneAll(pzPlane2, adO2, adU2, adV2, adN2, &s0, &s1, &r0, &r1) != 0)
        return ax_Fail(acName, 32, "ac_GetPlaneAll");

    // Plane 1's corners against plane 2.
    const double aadUV[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    int nBelow = 0, nAbove = 0, nOn = 0;
    for (const auto& uv : aadUV) {
        double adC[3], adFoot[3], d = 0.0;
        for (int k = 0; k < 3; ++k)
            adC[k] = adO1[k] + uv[0] * adU1[k] + uv[1] * adV1[k];
        ax_PntProjPln(adC, adO2, adN2, adFoot, &d);
        // The limits are strict, so a corner exactly T away counts in none of the three.
        nBelow += d < -T ? 1 : 0;
        nAbove += d > T ? 1 : 0;
        nOn += std::fabs(d) < T ? 1 : 0;
    }
    // A flat rectangle with its four corners beyond T on one side cannot reach plane 2, however
    // far that plane extends.
    if (nBelow == 4 || nAbove == 4) {
        *piAnswer = 0;
        return 0;
    }
    // Coplanar within T, so no single line exists. Plane 2's bounds are not consulted: the answer
    // is -1 even if the rectangles lie apart.
    if (nOn == 4) {
        *piAnswer = -1;
        return 0;
    }
    if (dAngle > 0.0) {
        // Facing either way: planes at theta and at pi - theta are equally
        // near to parallel.
        double dTheta = 0.0;
        if (hxVecRad(Z, adN1, adN2, &dTheta) != 0)
            return ax_Fail(acName, 43, "hxVecRad");
        // The limit is in degrees. Normals 179 degrees apart count as 1 degree from parallel, so a
        // limit of 2 gives -1.
        if (std::min(dTheta, M_PI - dTheta) * 180.0 / M_PI < dAngle) {
            *piAnswer = -1;
            return 0;
        }
    }
    double adCross[3] = {adN1[1] * adN2[2] - adN1[2] * adN2[1], adN1[2] * adN2[0] - adN1[0] * adN2[2],
                         adN1[0] * adN2[1] - adN1[1] * adN2[0]};
    double adK[3];
    const double dLen = std::sqrt(hx::Dot(adCross, adCross));
    // Used when no angle limit is given. For unit normals this length is the sine of their angle,
    // near 0 for parallel planes facing either way.
    if (dAngle <= 0.0 && dLen < Z) {
        *piAnswer = -1;
        return 0;
    }
    if (hxVecNrm(Z, adCross, adK) == 0.0)
        return ax_Fail(acName, 41, "hxVecNrm");
    double adL[3];
    // The third plane goes through plane 1's origin with normal K; it fixes which point of the
    // common line becomes L, and so where t = 0 lies.
    if (ax_PntOn3Pln(adTol, adO1, adO2, adO1, adN1, adN2, adK, adL) != 0)
        return ax_Fail(acName, 42, "ax_PntOn3Pln");

    // One list per plane, both holding parameters of the same line L + t K.
    std::vector<double> avd[2];
    double ap[2], ad[2];
    if (st_ProjectLineOnPlane(adTol, adL, adK, pzPlane1, ap, ad) != 0)
        return ax_Fail(acName, 52, "st_ProjectLineOnPlane");
    if (st_IntLinePlane(adTol, ap, ad, u0, u1, v0, v1, &avd[0]) != 0)
        return ax_Fail(acName, 62, "st_IntLinePlane");
    if (avd[0].empty()) {
        *piAnswer = 0;
        return 0;
    }
    if (st_ProjectLineOnPlane(adTol, adL, adK, pzPlane2, ap, ad) != 0)
        return ax_Fail(acName, 72, "st_ProjectLineOnPlane");
    if (st_IntLinePlane(adTol, ap, ad, s0, s1, r0, r1, &avd[1]) != 0)
        return ax_Fail(acName, 82, "st_IntLinePlane");
    if (avd[1].empty()) {
        *piAnswer = 0;
        return 0;
    }
    // The crossings arrive in side order, not in order along the line, and front and back below
    // have to be the ends of the interval.
    for (auto& v : avd)
        std::sort(v.begin(), v.end());
    const double a1 = avd[0].front(), b1 = avd[0].back(), a2 = avd[1].front(), b2 = avd[1].back();
    // Intervals [1, 5] and [3, 8] share [3, 5], the larger start and the smaller end, while [1, 2]
    // and [3, 4] share nothing. Intervals that only touch go on to the line.
    if (b1 < a2 || a1 > b2) {
        *piAnswer = 0;
        return 0;
    }
    NW_LINE* pzLine = nullptr;
    if (ac_CreateLine(adL, adK, std::max(a1, a2), std::min(b1, b2), &pzLine) != 0 || pzLine == nullptr) {
        if (pzLine != nullptr)
            nwFreGeo(reinterpret_cast<void**>(&pzLine));
        return ax_Fail(acName, 92, "ac_CreateLine");
    }
    // The line passes to the caller, or is freed here when only the answer is wanted.
    if (ppzLine != nullptr)
        *ppzLine = pzLine;
    else
        nwFreGeo(reinterpret_cast<void**>(&pzLine));
    *piAnswer = 1;
    return 0;
}

int gm_IntPlanePlane(const double adTol[3], const NF_PLANE* pzPlane1, const NF_PLANE* pzPlane2, NW_LINE** ppzLine,
                     int* piAnswer)
{
    double dAngle = 0.0;
    // If the tolerance cannot be read, 0 makes gm_IntPlanePlane2 judge parallel planes by the
    // cross product instead of an angle limit.
    if (ax_GetTolByIndex(3, &dAngle) != 0)
        dAngle = 0.0;
    return gm_IntPlanePlane2(adTol, dAngle, pzPlane1, pzPlane2, ppzLine, piAnswer);
}
