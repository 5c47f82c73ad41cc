/*
 * Removes knots from a surface in u, in v or in both, leaving the input surface as it is. Each
 * direction loads the surface into a work record, describes its control net as rows along that
 * direction and hands it to the shared net removal. A new surface is built from the work record
 * only if a knot went; otherwise the result stays null. The combined call runs u first and feeds
 * its result, or the input if there is none, into v.
 */
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"

#include "vuq_apx/knot_removal/ax_RemoveKnotsFromNet.h"
#include "vuq_apx/knot_removal/ax_WorkNurbs.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/zb_record.h"

#include <cstring>

namespace {

// Rows of old stride packed down to the new v count.
void st_ResetControl(WORK_NBF* pz, int nOldV)
{
    // Must run after nVCntrl has been lowered. Going from 6 to 4 points per row, row 1 moves from
    // point 6 to point 4; source and target overlap, hence memmove, and ascending rows keep unread
    // ones intact.
    for (int i = 0; i < pz->nUCntrl; ++i)
        std::memmove(pz->adCntrl + 4 * static_cast<size_t>(i) * static_cast<size_t>(pz->nVCntrl),
                     pz->adCntrl + 4 * static_cast<size_t>(i) * static_cast<size_t>(nOldV),
                     4 * static_cast<size_t>(pz->nVCntrl) * sizeof(double));
}

int st_RemoveOneDirection(const char* acName, bool bV, const double adTol[3], const NF_SURFACE* pzSurface,
                          int* pnRemoved, NF_SURFACE** ppzResult)
{
    if (adTol == nullptr || pzSurface == nullptr || pnRemoved == nullptr || ppzResult == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnRemoved = 0;
    if (*ppzResult != nullptr)
        return ax_Fail(acName, 2, "invalid input");
    WORK_NBF zWork;
    if (ax_GetWorkNbf(pzSurface, &zWork) != 0)
        return ax_Fail(acName, 11, "ax_GetWorkNbf");
    AX_KNOT_NET zNet;
    zNet.adCntrl = zWork.adCntrl;
    const int nOldV = zWork.nVCntrl;
    // Point (i, j) lies at i * nVCntrl + j. Along v a row is contiguous, while along u
    // neighbouring points are a full v row apart and the rows start one point apart.
    if (bV) {
        zNet.order = zWork.vOrder;
        zNet.nCntrl = zWork.nVCntrl;
        zNet.adKnot = zWork.adVKnot;
        zNet.nRow = zWork.nUCntrl;
        zNet.nRowStride = static_cast<size_t>(zWork.nVCntrl);
        zNet.nIdxStride = 1;
    } else {
        zNet.order = zWork.uOrder;
        zNet.nCntrl = zWork.nUCntrl;
        zNet.adKnot = zWork.adUKnot;
        zNet.nRow = zWork.nVCntrl;
        zNet.nRowStride = 1;
        zNet.nIdxStride = static_cast<size_t>(zWork.nVCntrl);
    }
    AX_KNOT_RULES zRules;
    zRules.dEps = adTol[1];
    zRules.dDist = adTol[2];
    zRules.dAccum = 15.0 * adTol[2];
    zRules.bCurve = false;
    int nRemoved = 0;
    const char* acWhy = "";
    // The net may be half changed at this point, so the work record is dropped. The caller gets
    // success with a count of 0 and no surface, the same as when no knot could go.
    if (const int iRc = ax_RemoveKnotsFromNet(zRules, &zNet, &nRemoved, &acWhy)) {
        // The surface is kept in this direction.
        ax_Warn(acName, iRc, iRc == 11 ? "Invalid surface data" : acWhy);
        ax_FreeWorkNbf(&zWork);
        return 0;
    }
    int iRc = 0;
    if (nRemoved > 0) {
        // Fewer v points leave gaps between rows, which must be closed before the surface is
        // built. Fewer u points just shorten the array at its end.
        if (bV) {
            zWork.nVCntrl = zNet.nCntrl;
            st_ResetControl(&zWork, nOldV);
        } else {
            zWork.nUCntrl = zNet.nCntrl;
        }
        if (ax_GetNurbsSurfaceFromWork(&zWork, ppzResult) != 0)
            iRc = ax_Fail(acName, 21, "ax_GetNurbsSurfaceFromWork");
        else
            *pnRemoved = nRemoved;
    }
    ax_FreeWorkNbf(&zWork);
    return iRc;
}

} // namespace

int ax_RemoveUKnotsFromSurface(const double adTol[3], const NF_SURFACE* pzSurface, int* pnRemoved,
                               NF_SURFACE** ppzResult)
{
    return st_RemoveOneDirection("ax_RemoveUKnotsFromSurface", false, adTol, pzSurface, pnRemoved, ppzResult);
}

int ax_RemoveVKnotsFromSurface(const double adTol[3], const NF_SURFACE* pzSurface, int* pnRemoved,
                               NF_SURFACE** ppzResult)
{
    return st_RemoveOneDirection("ax_RemoveVKnotsFromSurface", true, adTol, pzSurface, pnRemoved, ppzResult);
}

int ax_RemoveKnotsFromSurface(const double adTol[3], const NF_SURFACE* pzSurface, int* pnURemoved, int* pnVRemoved,
                              NF_SURFACE** ppzResult)
{
    static const char* const NAME = "ax_RemoveKnotsFromSurface";
    if (pnURemoved == nullptr || pnVRemoved == nullptr || ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnURemoved = 0;
    *pnVRemoved = 0;
    *ppzResult = nullptr;
    NF_SURFACE* pzU = nullptr;
    if (ax_RemoveUKnotsFromSurface(adTol, pzSurface, pnURemoved, &pzU) != 0)
        return ax_Fail(NAME, 11, "ax_RemoveUKnotsFromSurface");
    NF_SURFACE* pzV = nullptr;
    // A failure in v also discards the finished u result and its count, so the caller never
    // receives half of the work.
    if (ax_RemoveVKnotsFromSurface(adTol, pzU != nullptr ? pzU : pzSurface, pnVRemoved, &pzV) != 0) {
        nfFreNbf(&pzU);
        *pnURemoved = 0;
        return ax_Fail(NAME, 11, "ax_RemoveVKnotsFromSurface");
    }
    // pzV was computed from pzU where that exists and so already contains the u removals; pzU is
    // then just an intermediate.
    if (pzV != nullptr) {
        nfFreNbf(&pzU);
        *ppzResult = pzV;
    } else {
        *ppzResult = pzU;
    }
    return 0;
}
