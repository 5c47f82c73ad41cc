/*
 * Projects the start vertex of one try position onto the intersection curve of its neighbour and
 * records the foot there as a meeting point. The entry function puts the caller's tolerances in
 * force, sees which of the two items has the curve, and leaves the vertex lookup and projection to
 * one shared helper. With curves on both items or on neither, nothing is projected and 0 is
 * returned.
 */
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionBetweenPointAndCurve.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/zb/zb_tolerance.h"

namespace {

const char* const NAME = "ax_CalculateIntersectionBetweenPointAndCurve";
const int FOOT_INSIDE = 0;
const int RANK_PROJECTED = 2;

// The foot of the vertex on the curve: false when it lies at an end.
int st_Project(AX_ELEMENT* pzVertex, const NW_CURVE* pzCurve, int iPointCode, int iProjectCode, bool* pbInside,
               double* pdParam, double* pdDist)
{
    double adPoint[3], adFoot[3];
    if (pzVertex == nullptr || ax_GetVertexGeometry(pzVertex, adPoint) != 0)
        return ax_Fail(NAME, iPointCode, "ax_GetVertexGeometry");
    // Starts at a value other than FOOT_INSIDE, so only a projection that reports an inside foot
    // can count as one.
    int iEnd = -1;
    if (nwCvPrp0(pzCurve, adPoint, adFoot, pdParam, pdDist, &iEnd) != 0)
        return ax_Fail(NAME, iProjectCode, "nwCvPrp0");
    *pbInside = iEnd == FOOT_INSIDE;
    return 0;
}

} // namespace

int ax_CalculateIntersectionBetweenPointAndCurve(const double adTole[3], AX_INT_TRY_POS* pzItem0,
                                                 AX_INT_TRY_POS* pzItem1)
{
    if (adTole == nullptr || pzItem0 == nullptr || pzItem1 == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // Constructed before nfSetTol so that the thread's former tolerances come back on each return
    // below, the failing ones included.
    const NfThreadTolGuard zRestore;
    const double adPair[2] = {adTole[0], adTole[1]};
    if (nfSetTol(adPair, adTole[2]) != 0)
        return ax_Fail(NAME, 11, "nfSetTol");
    bool bInside = false;
    double t = 0, dDist = 0;
    if (pzItem0->pzIntCurve != nullptr && pzItem1->pzIntCurve == nullptr) {
        if (const int iRc = st_Project(pzItem1->pzStartVertex, pzItem0->pzIntCurve, 21, 22, &bInside, &t, &dDist))
            return iRc;
        // A foot at an end of the curve is not an error: the item stays as it was and the result
        // is still 0.
        if (bInside) {
            pzItem0->fEndKnown = 1;
            pzItem0->dEndParam = t;
            pzItem0->dEndGap = dDist;
            pzItem0->iEndRank = RANK_PROJECTED;
        }
    } else if (pzItem1->pzIntCurve != nullptr && pzItem0->pzIntCurve == nullptr) {
        if (const int iRc = st_Project(pzItem0->pzStartVertex, pzItem1->pzIntCurve, 12, 13, &bInside, &t, &dDist))
            return iRc;
        if (bInside) {
            pzItem1->fStartKnown = 1;
            pzItem1->dStartParam = t;
            pzItem1->dStartGap = dDist;
            pzItem1->iStartRank = RANK_PROJECTED;
        }
    }
    return 0;
}
