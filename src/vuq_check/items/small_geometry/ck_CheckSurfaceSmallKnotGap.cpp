#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

int st_CheckSurfaceSmallKnotGap(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_CheckSurfaceSmallKnotGap";
    const double* adGap = reinterpret_cast<const double*>(lData);
    if (adGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckSurfaceSmallKnotGap(pzTSur, adGap, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckSurfaceSmallKnotGap", __FILE__, __LINE__);
        return 1;
    }
    return 0;
}

// The gaps of one direction between L and dLimit, both exclusive.
int st_SmallGaps(double dLower, double dLimit, const NF_SURFACE* pzSurface, int iDir, std::vector<int32_t>* pvIndex,
                 std::vector<double>* pvGap)
{
    int nKnot = 0;
    double* adKnot = nullptr;
    if (gm_GetNbfKnots(dLower, pzSurface, iDir, &nKnot, &adKnot) != 0)
        return 1;
    for (int i = 1; i < nKnot && adKnot != nullptr; ++i) {
        const double d = adKnot[i] - adKnot[i - 1];
        if (dLower < d && d < dLimit) {
            pvIndex->push_back(i);
            pvGap->push_back(d);
        }
    }
    void* pv = adKnot;
    ax_free(&pv);
    return 0;
}

} // namespace

int ck_CheckSurfaceSmallKnotGap(AX_ELEMENT* pzTSur, const double adGap[2], int* pbFound)
{
    static const char* const acName = "ck_CheckSurfaceSmallKnotGap";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFound != nullptr)
            *pbFound = 0;
        if (adGap == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzTSur, AX_CHECK_SURFACE_SMALL_KNOT_GAP, 0, &iMust) != 0)
            return ax_Fail(acName, 1, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        const double dLower = ck_GetKnotGapLowerBound() >= 0.0 ? ck_GetKnotGapLowerBound() : adTol[1];
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
        std::vector<int32_t> avIndex[2];
        std::vector<double> avGap[2];
        for (int iDir = 0; iDir < 2; ++iDir)
            if (st_SmallGaps(dLower, adGap[iDir], pzSurface, iDir, &avIndex[iDir], &avGap[iDir]) != 0)
                return ax_Fail(acName, iDir == 0 ? 21 : 31, "gm_GetNbfKnots");
        if (avIndex[0].empty() && avIndex[1].empty())
            return 0;
        if (ck_SetErrorSurfaceSmallKnotGap(pzTSur, static_cast<int>(avIndex[0].size()), avIndex[0].data(),
                                           avGap[0].data(), static_cast<int>(avIndex[1].size()), avIndex[1].data(),
                                           avGap[1].data(), nullptr) != 0)
            return ax_Fail(acName, 41, "ck_SetErrorSurfaceSmallKnotGap");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceSmallKnotGapInBody(AX_ELEMENT* pzBody, const double* adGap)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceSmallKnotGap, 0,
                                 reinterpret_cast<int64_t>(adGap), 0, 100);
}
