/*
 * Finds which side of a surface a curve follows by comparing three points of the curve with each
 * side. gm_SearchBoundary builds the four boundary curves in turn, has ap_CheckApxDist project the
 * points onto each, and frees the boundary before going on. The smallest sum decides, but the
 * distance handed back is the largest single one of the winner. Outputs are written only on
 * success.
 */
#include "vuq_geometry/check/gm_SearchBoundary.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

int ap_CheckApxDist(const double adTol[3], const NW_CURVE* pzCurveA, const NW_CURVE* pzCurveB, double* pdSum,
                    double* pdMax)
{
    static const char* const NAME = "ap_CheckApxDist";
    if (pdSum == nullptr)
        return erPush(NAME, 1, "NULL pointer"), 1;
    if (pdMax == nullptr)
        return erPush(NAME, 2, "NULL pointer"), 2;
    if (adTol == nullptr || pzCurveA == nullptr || pzCurveB == nullptr)
        return erPush(NAME, 1, "NULL pointer"), 1;
    // Puts the thread's tolerances back on every return below. They have to be set because
    // nwCvPrp0 takes no tolerance argument.
    const na::ThreadTolScope zSaved;
    if (na::SetTolerances(adTol) != 0)
        return erPush(NAME, 3, "nfSetTol"), 3;
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurveA, &t0, &t1) != 0)
        return erPush(NAME, 4, "ac_GetNbcParamRange"), 4;
    // Written as a negation so that a NaN end is refused too; a range of zero length passes.
    if (!(t1 >= t0))
        return erPush(NAME, 5, "parameter range"), 5;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dSum = 0.0, dMax = 0.0;
    for (const double t : {t0, 0.5 * (t0 + t1), t1}) {
        double adP[3];
        if (nwGtPtVc(&zTol, 0, t, pzCurveA, adP, nullptr, nullptr) != 0)
            return erPush(NAME, 6, "nwGtPtVc"), 6;
        double adFoot[3], dT = 0.0, dDist = 0.0;
        int iEnd = 0;
        if (nwCvPrp0(pzCurveB, adP, adFoot, &dT, &dDist, &iEnd) != 0)
            return erPush(NAME, 7, "nwCvPrp0"), 7;
        dSum += dDist;
        dMax = std::max(dMax, dDist);
    }
    *pdSum = dSum;
    *pdMax = dMax;
    return 0;
}

int gm_SearchBoundary(const double adTol[3], NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int* piBoundary,
                      double* pdDist)
{
    static const char* const NAME = "gm_SearchBoundary";
    if (pzSurface == nullptr || adTol == nullptr)
        return erPush(NAME, 1, "No input NURBS surface ?"), 1;
    if (pzCurve == nullptr || piBoundary == nullptr || pdDist == nullptr)
        return erPush(NAME, 2, "No input NURBS curve ?"), 2;
    int iBest = -1;
    double dBestSum = 0.0, dBestMax = 0.0;
    for (int iBoundary = 1; iBoundary <= 4; ++iBoundary) {
        NW_CURVE* pzBnd = nullptr;
        int iDegen = 0;
        if (nfEdgeCv(pzSurface, iBoundary, &pzBnd, &iDegen) != 0 || pzBnd == nullptr) {
            // A failed call may still have handed over a curve, which must be freed here.
            if (pzBnd != nullptr)
                nwFreNbs(&pzBnd);
            return erPush(NAME, 2 * iBoundary + 1, "nfEdgeCv"), 2 * iBoundary + 1;
        }
        double dSum = 0.0, dMax = 0.0;
        // A degenerate side is not measured: as a single point it could tie with the edges that
        // meet there.
        const int iRc = iDegen != 0 ? 0 : ap_CheckApxDist(adTol, pzCurve, pzBnd, &dSum, &dMax);
        nwFreNbs(&pzBnd);
        if (iRc != 0)
            return erPush(NAME, 2 * iBoundary + 2, "err in ap_CheckApxDist()."), 2 * iBoundary + 2;
        if (iDegen != 0)
            continue;
        // The strict comparison keeps the lower number on a tie.
        if (iBest < 0 || dSum < dBestSum) {
            iBest = iBoundary;
            dBestSum = dSum;
            dBestMax = dMax;
        }
    }
    if (iBest < 0)
        return erPush(NAME, 11, "Internal error"), 11;
    *piBoundary = iBest;
    *pdDist = dBestMax;
    return 0;
}
