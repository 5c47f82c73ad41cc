/*
 * Refines a pair of parameters at which two curves come close, by searching from that pair. A
 * result replaces the pair only if it brings the curves strictly nearer, so the distance does not
 * grow.
 */
#include "vuq_seam/st_ModifyIntersection.h"

#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/itCCbisrch.h"

int st_ModifyIntersection(const double adTol[3], const NW_CURVE* pzC1, const NW_CURVE* pzC2, double* pt1,
                          double* pt2)
{
    static const char* const NAME = "st_ModifyIntersection";
    double adA[3], adB[3];
    if (sm_CurvePoint(adTol, *pt1, pzC1, adA) != 0)
        return ax_Fail(NAME, 176, "nwGtPtVc");
    if (sm_CurvePoint(adTol, *pt2, pzC2, adB) != 0)
        return ax_Fail(NAME, 177, "nwGtPtVc");
    double dBest = sm_Distance(adA, adB);
    const double adStart[2] = {*pt1, *pt2};
    IT_CC_RESULT zHit;
    const ZB_TOL zTol = sm_ZbTol(adTol);
    const int iHit = itCCbisrch(&zTol, pzC1, pzC2, adStart[0], adStart[1], &zHit);
    if (iHit != 0 && iHit != -1)  // -1: the walk's last state, as close as it came
        return ax_Fail(NAME, 179, "itCCbisrch");
    double adResult[3] = {zHit.t1, zHit.t2, zHit.dist};
    // If the search gains nothing, the incoming pair stays and still serves as the start of the
    // finer search.
    if (adResult[2] < dBest) {
        dBest = adResult[2];
        *pt1 = adResult[0];
        *pt2 = adResult[1];
    }
    // A coarse tolerance can end the first search early. With 1e-3 the finer search runs, with
    // exactly 1e-4 it does not.
    if (adTol[0] > 1e-4) {
        const ZB_TOL zFine{1e-4, 1e-12, 5e-5};
        const double adFrom[2] = {*pt1, *pt2};
        const int iFine = itCCbisrch(&zFine, pzC1, pzC2, adFrom[0], adFrom[1], &zHit);
        if (iFine != 0 && iFine != -1) {
            // Only a warning, because the pair from the first step is already a usable result.
            ax_Warn(NAME, 180, "itCCbisrch");
        } else if (zHit.dist < dBest) {
            *pt1 = zHit.t1;
            *pt2 = zHit.t2;
        }
    }
    return 0;
}
