/*
 * Decides whether a curve in a surface's parameter plane maps onto the seam line at parameter 0 of
 * one direction. Poles are collected first, then the curve's control points become test points,
 * and each is compared in space with the seam point that shares its other parameter. One point too
 * far away ends the check with 0. A curve whose test points sit at the collected poles is also
 * rejected, because there the distances are small whatever the parameter. A callee's error code is
 * recorded and returned unchanged.
 */
#include "gr_geometry/routines/intersection/ax_CheckDistancePointAndSurface2.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetSurfaceDegenPoints2.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

const char* const NAME = "ax_CheckDistancePointAndSurface";

// Records the failure and hands the same code back, so a caller can report and return in one
// statement. The line number comes from the call site; taking it here would give the same line for
// each failure.
int st_Fail(int iCode, const char* acCallee, int iLine)
{
    gr_ErrorPush(NAME, iCode, acCallee, __FILE__, iLine);
    return iCode;
}

// Both 0 and -1 count as no pole, so the degenerate points are only requested for other flag
// values.
bool st_HasPole(int iFlag)
{
    return iFlag != 0 && iFlag != -1;
}

} // namespace

int ax_CheckDistancePointAndSurface2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0,
                                     double dTol3, double dTol, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve,
                                     int32_t iDir, int32_t* piOnSeam)
{
    if (piOnSeam == nullptr || adTol == nullptr)
        return st_Fail(1, "NULL pointer", __LINE__);
    *piOnSeam = 0;
    int iUPole = 0, iVPole = 0;
    if (int iRc = ac_GetNbfPoleFlag(pzSurface, 0, &iUPole))
        return st_Fail(iRc, "ac_GetNbfPoleFlag", __LINE__);
    // The counts stay 0 when a direction has no pole, and the pole arrays are then left unfilled;
    // the loop over nPole depends on this.
    int32_t nU = 0, nV = 0, aiFlag[4];
    double aadU[4][3], aadV[4][3];
    if (st_HasPole(iUPole))
        if (int iRc = gr_GetSurfaceDegenPoints2(pzCtx, adTol, dTol0, dTol3, pzSurface, iUPole, 0, 0, &nU, aiFlag,
                                                aadU))
            return st_Fail(iRc, "gr_GetSurfaceDegenPoints", __LINE__);
    if (int iRc = ac_GetNbfPoleFlag(pzSurface, 1, &iVPole))
        return st_Fail(iRc, "ac_GetNbfPoleFlag", __LINE__);
    if (st_HasPole(iVPole))
        if (int iRc = gr_GetSurfaceDegenPoints2(pzCtx, adTol, dTol0, dTol3, pzSurface, 0, iVPole, 0, &nV, aiFlag,
                                                aadV))
            return st_Fail(iRc, "gr_GetSurfaceDegenPoints", __LINE__);

    int nCpt = 0;
    if (int iRc = ac_GetNbcNumCpt(pzUvCurve, &nCpt))
        return st_Fail(iRc, "ac_GetNbcNumCpt", __LINE__);
    // The parameter range is needed for clamping the test points before evaluation.
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (int iRc = ac_GetNbfStartParam(pzSurface, 0, &u0))
        return st_Fail(iRc, "ac_GetNbfStartParam", __LINE__);
    if (int iRc = ac_GetNbfStartParam(pzSurface, 1, &v0))
        return st_Fail(iRc, "ac_GetNbfStartParam", __LINE__);
    if (int iRc = ac_GetNbfEndParam(pzSurface, 0, &u1))
        return st_Fail(iRc, "ac_GetNbfStartParam", __LINE__);
    if (int iRc = ac_GetNbfEndParam(pzSurface, 1, &v1))
        return st_Fail(iRc, "ac_GetNbfStartParam", __LINE__);

    std::vector<std::array<double, 2>> vTest;
    for (int i = 0; i < nCpt; ++i) {
        double a[3];
        if (int iRc = ac_GetNbcCptOrd(adTol[1], pzUvCurve, i, a))
            return st_Fail(iRc, "ac_GetNbcCptOrd", __LINE__);
        vTest.push_back({a[0], a[1]});
    }
    // A straight two-point curve may still leave the seam between its ends.
    if (nCpt == 2)
        vTest.insert(vTest.begin() + 1,
                     {0.5 * (vTest[0][0] + vTest[1][0]), 0.5 * (vTest[0][1] + vTest[1][1])});

    // The poles of the other direction: a curve wholly at them is a pole curve.
    const int nPole = iDir == 0 ? nV : nU;
    // iDir 1 tests the line v = 0, along which u varies, so the poles that matter are those
    // collected for u; iDir 0 takes those of v.
    const double (*aadPole)[3] = iDir == 0 ? aadV : aadU;
    // Starts true only if that direction has a pole, and can only be cleared afterwards.
    bool bPoleTest = iDir == 0 ? st_HasPole(iVPole) : st_HasPole(iUPole);
    for (const auto& t : vTest) {
        // Control points need not lie on the curve and may fall outside the surface's range, so
        // they are pulled back to its limits.
        const double u = std::clamp(t[0], u0, u1), v = std::clamp(t[1], v0, v1);
        double P[3], Q[3];
        if (int iRc = gr_sfvect(0, u, v, pzSurface, P, nullptr, nullptr))
            return st_Fail(iRc, "gr_sfvect", __LINE__);
        // Q keeps the other parameter of P and puts the tested one at 0. For iDir 1 and (0.3, 0.5)
        // this compares the images of (0.3, 0.5) and (0.3, 0).
        if (int iRc = gr_sfvect(0, iDir == 0 ? 0.0 : u, iDir == 0 ? v : 0.0, pzSurface, Q, nullptr, nullptr))
            return st_Fail(iRc, "gr_sfvect", __LINE__);
        if (gm_CalcPointDistance(P, Q) > dTol)
            return 0;
        // A single test point farther than dTol from a pole settles that this is no pole curve,
        // and later points skip the loop.
        for (int k = 0; bPoleTest && k < nPole; ++k)
            if (gm_CalcPointDistance(P, aadPole[k]) > dTol)
                bPoleTest = false;
    }
    // Reached only when no test point was too far from the seam, so the pole test alone decides
    // here.
    if (!bPoleTest)
        *piOnSeam = 1;
    return 0;
}
