/*
 * Evaluates both first derivatives at the corners of the parameter rectangle and records the
 * corners where they run nearly the same or opposite ways, or where one vanishes. Corners on a
 * collapsed side are left out of that pass. A second pass, run on request, compares the cross
 * derivatives at the two ends of such a side instead. The pole flags steer both passes, the closed
 * flags only the second, and both append to the caller's arrays through one lambda.
 */
#include "vuq_geometry/check/surface_shape/gm_CheckNbfUvParallel.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

const char* const NAME = "gm_CheckNbfUvParallel";
const double RAD_TO_DEG = 57.29577951308232;

bool st_Parallel(double dDeg, double dTol)
{
    return dDeg < dTol || std::fabs(180.0 - dDeg) < dTol;
}

} // namespace

int gm_CheckNbfUvParallel(double dAngleTol, NF_SURFACE* pz, int bCheckPoles, int* pnCount, double* adParams,
                          double* adAngles)
{
    if (pnCount == nullptr || adParams == nullptr || pz == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnCount = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    double u0, u1, v0, v1;
    if (gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME, 11, "gm_GetSurfParamRange");
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(adTol, pz, &iUPole, &iVPole) != 0)
        return ax_Fail(NAME, 12, "gm_CheckNbfPole");
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(NAME, 13, "ax_GetTolByIndex");
    int iUCls = 0, iVCls = 0;
    if (gm_CheckNbfOpnClsKeepPeriodic(adTol, dTol0, pz, &iUCls, &iVCls) != 0)
        return ax_Fail(NAME, 14, "gm_CheckNbfOpnClsKeepPeriodic");
    // Pole code 1 marks the lower side, 2 the upper side and 3 both.
    const bool bUMin = iUPole == 1 || iUPole == 3, bUMax = iUPole == 2 || iUPole == 3;
    const bool bVMin = iVPole == 1 || iVPole == 3, bVMax = iVPole == 2 || iVPole == 3;
    // A fifth entry would overrun the caller's arrays. The passes stay within four because each
    // collapsed side takes its two corners out of the first pass: one pole leaves at most 2
    // corners plus 1 side.
    auto Report = [&](double u, double v, double dDeg) {
        if (*pnCount >= 4)
            return false;
        adParams[2 * *pnCount] = u;
        adParams[2 * *pnCount + 1] = v;
        if (adAngles != nullptr)
            adAngles[*pnCount] = dDeg;
        ++*pnCount;
        return true;
    };
    const struct {
        double u, v;
        bool bDegenerate, bRevU, bRevV;
    } azCorner[4] = {{u0, v0, bUMin || bVMin, false, false},
                     {u1, v0, bUMax || bVMin, true, false},
                     {u0, v1, bUMin || bVMax, false, true},
                     {u1, v1, bUMax || bVMax, true, true}};
    for (const auto& z : azCorner) {
        if (z.bDegenerate)
            continue;
        double p[3], su[3], sv[3], nu[3], nv[3];
        if (ax_sfvect(adTol, 1, z.u, z.v, pz, p, su, sv) != 0)
            return ax_Fail(NAME, 12, "ax_sfvect");
        // At an upper end the derivative points out of the surface, so it is turned round to make
        // both directions run inward. Where just one is turned, 10 degrees becomes 170; whether
        // they count as parallel does not change.
        for (int k = 0; k < 3; ++k) {
            su[k] = z.bRevU ? -su[k] : su[k];
            sv[k] = z.bRevV ? -sv[k] : sv[k];
        }
        double dDeg = 0.0;
        // A vanished derivative has no direction, so the corner is recorded with angle 0 and
        // hxVecAng is not called.
        const bool bZero = hxVecNrm(adTol[0], su, nu) < adTol[0] || hxVecNrm(adTol[0], sv, nv) < adTol[0];
        if (!bZero)
            dDeg = hxVecAng(adTol[0], nu, nv) * RAD_TO_DEG;
        if ((bZero || st_Parallel(dDeg, dAngleTol)) && !Report(z.u, z.v, dDeg))
            return ax_Fail(NAME, 31, "Internal error");
    }
    if (!bCheckPoles)
        return 0;
    // Sides umin, umax, vmin, vmax: the two ends and the derivative across.
    const struct {
        bool bDegenerate, bOpenOther;
        double aadEnd[2][2];
        int iDeriv;  // 0 Su, 1 Sv
    } azSide[4] = {{bUMin, iVCls == 0, {{u0, v0}, {u0, v1}}, 0},
                   {bUMax, iVCls == 0, {{u1, v0}, {u1, v1}}, 0},
                   {bVMin, iUCls == 0, {{u0, v0}, {u1, v0}}, 1},
                   {bVMax, iUCls == 0, {{u0, v1}, {u1, v1}}, 1}};
    for (const auto& z : azSide) {
        // With the other direction closed, both ends of the side lie on the same seam, and nearly
        // equal derivatives there would say nothing about the fan.
        if (!z.bDegenerate || !z.bOpenOther)
            continue;
        double aadDir[2][3];
        bool bShort = false;
        for (int e = 0; e < 2; ++e) {
            double p[3], su[3], sv[3];
            if (ax_sfvect(adTol, 1, z.aadEnd[e][0], z.aadEnd[e][1], pz, p, su, sv) != 0)
                return ax_Fail(NAME, 22, "ax_sfvect");
            if (hxVecNrm(adTol[1], z.iDeriv == 0 ? su : sv, aadDir[e]) < adTol[1])
                bShort = true;
        }
        // Unlike at a corner, a vanished derivative here drops the side instead of recording it.
        if (bShort)
            continue;
        const double dDeg = hxVecAng(adTol[1], aadDir[0], aadDir[1]) * RAD_TO_DEG;
        // Directions (1, 0) and (1, 0.01) are 0.573 degrees apart and pass a limit of 1; the entry
        // holds the side's first end.
        if (st_Parallel(dDeg, dAngleTol) && !Report(z.aadEnd[0][0], z.aadEnd[0][1], dDeg))
            return ax_Fail(NAME, 31, "Internal error");
    }
    return 0;
}
