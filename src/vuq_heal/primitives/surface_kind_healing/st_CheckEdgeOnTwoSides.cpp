/*
 * Tells for each of two surfaces whether an edge curve leaves the boundary side that its flag
 * names. The side is extracted as a curve, and the edge curve is sampled and projected onto it
 * point by point. One tolerance array serves the whole path: entry 1 goes to the knot query and
 * entry 2 limits the distance.
 */
#include "vuq_heal/primitives/surface_kind_healing/st_CheckEdgeOnTwoSides.h"

#include "vuq_heal/primitives/surface_kind_healing/mcCkPrTp2.h"

#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_project.h"

#include <algorithm>
#include <vector>

// The test runs one way only: P may cover just a part of Q and still coincide, so swapping the
// curves can change the answer.
int CheckCoincident(const double adTol[3], NW_CURVE* pzP, NW_CURVE* pzQ, int* pbCoincident)
{
    const char* const acName = "CheckCoincident";
    if (adTol == nullptr || pzP == nullptr || pzQ == nullptr || pbCoincident == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbCoincident = 0;
    int nKnot = 0;
    double* adKnot = nullptr;
    if (const int iRc = gm_GetNbcKnots(adTol[1], pzP, &nKnot, &adKnot))
        return ax_Fail(acName, iRc * 100 + 10, "gm_GetNbcKnots");
    // The knots are copied and the array freed at once, so the returns below have nothing to
    // release.
    const std::vector<double> vKnot(adKnot, adKnot + std::max(nKnot, 0));
    void* pv = adKnot;
    ax_free(&pv);
    if (vKnot.size() < 2)
        return ax_Fail(acName, 110, "gm_GetNbcKnots");
    std::vector<double> vT;
    const int nStep = 2 * pzP->mord;
    for (size_t i = 0; i + 1 < vKnot.size(); ++i) {
        // The last span stops one step early because its end is added after the loop as the exact
        // last knot. For order 4 and two spans that gives 9 + 8 + 1 = 18 samples, the inner knot
        // twice.
        const int n = i + 2 < vKnot.size() ? nStep : nStep - 1;
        for (int j = 0; j <= n; ++j)
            vT.push_back(vKnot[i] + (vKnot[i + 1] - vKnot[i]) * j / nStep);
    }
    vT.push_back(vKnot.back());
    // The projection starts at the beginning of Q, and each later one at the previous foot, so the
    // samples must stay in order along P.
    double dT = pzQ->knot[pzQ->mord - 1];
    for (double t : vT) {
        double adPoint[3], adFoot[3], dDist = 0.0, dNew = dT;
        int iEnd = 0;
        if (const int iRc = nwCvVect(pzP, t, 0, adPoint, nullptr))
            return ax_Fail(acName, iRc * 100 + 11, "nwCvVect");
        // A negative code counts as not coincident and returns 0; a positive one is a failure, 2
        // becoming 215.
        if (const int iRc = nwCvPrp1(pzQ, adPoint, dT, adFoot, &dNew, &dDist, &iEnd))
            return iRc < 0 ? 0 : ax_Fail(acName, iRc * 100 + 15, "nwCvPrp1");
        if (dDist > adTol[2])
            return 0;
        dT = dNew;
    }
    *pbCoincident = 1;
    return 0;
}

int st_CheckEdgeOnTwoSides(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB,
                           int iFlagA, int iFlagB, int* pbGapA, int* pbGapB)
{
    const char* const acName = "st_CheckEdgeOnTwoSides";
    if (pbGapA == nullptr || pbGapB == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    NF_SURFACE* const apzSurf[2] = {pzSurfA, pzSurfB};
    const int aiFlag[2] = {iFlagA, iFlagB};
    int* const apbGap[2] = {pbGapA, pbGapB};
    for (int i = 0; i < 2; ++i) {
        *apbGap[i] = 0;
        // Tentative flags such as 11 are skipped too: the gap stays 0 and the surface is not used.
        if (aiFlag[i] < 1 || aiFlag[i] > 4)
            continue;
        na::CurveHolder zIso;
        // A failure on surface A returns before *pbGapB is written.
        if (const int iRc = hl_IsoCurveOfBndFlag(adTol, apzSurf[i], aiFlag[i], zIso.Out()))
            return ax_Fail(acName, iRc, "nfNbsUvv");
        int bOn = 0;
        if (const int iRc = CheckCoincident(adTol, pzCurve, zIso.Get(), &bOn))
            return ax_Fail(acName, iRc, "CheckCoincident");
        *apbGap[i] = bOn != 0 ? 0 : 1;
    }
    return 0;
}
