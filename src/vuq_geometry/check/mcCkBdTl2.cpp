/*
 * Decides whether a 3D curve follows a side of a surface by measuring samples of the curve against
 * that side's boundary curve. Both gm_ entry and flag search go through Coverage, which first
 * tests distance and only then compares ends to tell part from whole. Its negative codes become
 * results 2 and 3, and the output is written only on success.
 */
#include "vuq_geometry/check/mcCkBdTl2.h"

#include "vuq_geometry/check/st_CurveFoot.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

#include <algorithm>

namespace {

// Largest distance of the curve's samples from the boundary curve, with
// early exit at dTol (then *pbOn false). False on an evaluation failure.
bool OnBoundary(const ZB_TOL& zTol, double dTol, const NW_CURVE* pzCurve, const NW_CURVE* pzBnd, bool* pbOn,
                double* pdMax)
{
    vuq::st_CurveFoot zFoot;
    if (!zFoot.Init(zTol, pzBnd))
        return false;
    *pbOn = false;
    *pdMax = 0.0;
    for (double t : vuq::st_SpanSamples(pzCurve)) {
        double p[3], tFoot = 0.0, d = 0.0;
        if (nwGtPtVc(&zTol, 0, t, pzCurve, p, nullptr, nullptr) != 0 || !zFoot.Foot(p, &tFoot, &d))
            return false;
        // A sample at exactly dTol counts as off. True is returned because the evaluation worked;
        // *pdMax then covers only the earlier samples and means nothing.
        if (d >= dTol)
            return true;
        *pdMax = std::max(*pdMax, d);
    }
    *pbOn = true;
    return true;
}

// The parameter range ends at knot[mord - 1] and knot[ncpnt], not at the outermost knots: order 4
// with 7 control points gives knot[3] and knot[7].
bool Ends(const ZB_TOL& zTol, const NW_CURVE* pz, double a[3], double b[3])
{
    return nwGtPtVc(&zTol, 0, pz->knot[pz->mord - 1], pz, a, nullptr, nullptr) == 0 &&
           nwGtPtVc(&zTol, 0, pz->knot[pz->ncpnt], pz, b, nullptr, nullptr) == 0;
}

// 0 not on, 1 part, 2 whole; -1 evaluation failure, -2 boundary failure.
int Coverage(const double adTol[3], double dTol, const NW_CURVE* pzCurve, NF_SURFACE* pzSurface, int iBoundary,
             double* pdMax)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzBnd = nullptr;
    int iDegen = 0;
    if (ac_GetNbfBndCrv(pzSurface, iBoundary, &pzBnd, &iDegen) != 0 || pzBnd == nullptr)
        return -2;
    if (iDegen != 0)
        return 0;
    bool bOn = false;
    if (!OnBoundary(zTol, dTol, pzCurve, pzBnd, &bOn, pdMax))
        return -1;
    if (!bOn)
        return 0;
    double c0[3], c1[3], b0[3], b1[3];
    if (!Ends(zTol, pzCurve, c0, c1) || !Ends(zTol, pzBnd, b0, b1))
        return -1;
    using vuq::st_CurveFoot;
    // Both ends must match within one pairing, so a curve running against the boundary curve still
    // counts as whole.
    const bool bSame = st_CurveFoot::Dist(c0, b0) < dTol && st_CurveFoot::Dist(c1, b1) < dTol;
    const bool bReversed = st_CurveFoot::Dist(c0, b1) < dTol && st_CurveFoot::Dist(c1, b0) < dTol;
    return bSame || bReversed ? 2 : 1;
}

} // namespace

int mc_BoundaryFlagOfSide(int iBoundary, int iCoverage)
{
    // Sides count u first but flags count v first, hence the swap; slot 0 only fills the index.
    // Side 2 in part gives 4 + 10 = 14.
    static const int aiWhole[5] = {-1, 3, 4, 1, 2};
    if (iBoundary < 1 || iBoundary > 4 || (iCoverage != 1 && iCoverage != 2))
        return -1;
    return aiWhole[iBoundary] + (iCoverage == 1 ? 10 : 0);
}

int gm_CrvIsOnSrfBoundary2(const double adTol[3], double dTol, double dLimit, const NW_CURVE* pzCurve,
                           NF_SURFACE* pzSurface, int iMode, int iBoundary, int* piOn)
{
    static const char* const NAME = "gm_CrvIsOnSrfBoundary2";
    (void)dLimit;
    (void)iMode;
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || piOn == nullptr || iBoundary < 1 ||
        iBoundary > 4)
        return ax_Fail(NAME, 1, "NULL pointer");
    double dMax = 0.0;
    const int i = Coverage(adTol, dTol, pzCurve, pzSurface, iBoundary, &dMax);
    if (i == -2)
        return ax_Fail(NAME, 2, "ac_GetNbfBndCrv");
    if (i == -1)
        return ax_Fail(NAME, 3, "nwGtPtVc");
    *piOn = i;
    return 0;
}

int mcCkBdTl2_opt(const double adTol[3], double dTol, double dLimit, NF_SURFACE* pzSurface, const NW_CURVE* pzCurve,
                  int iMode, int* piFlag)
{
    static const char* const NAME = "mcCkBdTl2";
    (void)dLimit;
    (void)iMode;
    if (adTol == nullptr || pzCurve == nullptr || pzSurface == nullptr || piFlag == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iFlag = 0;
    // Distances are not negative, so -1 marks that no side has matched yet.
    double dBest = -1.0;
    for (int iBoundary = 1; iBoundary <= 4; ++iBoundary) {
        double dMax = 0.0;
        const int i = Coverage(adTol, dTol, pzCurve, pzSurface, iBoundary, &dMax);
        // A failure on one side ends the search, even if an earlier side matched.
        if (i == -2)
            return ax_Fail(NAME, 2, "ac_GetNbfBndCrv");
        if (i == -1)
            return ax_Fail(NAME, 3, "nwGtPtVc");
        // Distance alone decides: side 1 in part at 0.0002 beats side 3 whole at 0.0005, giving
        // 13.
        if (i > 0 && (dBest < 0.0 || dMax < dBest)) {
            dBest = dMax;
            iFlag = mc_BoundaryFlagOfSide(iBoundary, i);
        }
    }
    *piFlag = iFlag;
    return 0;
}
