/*
 * Looks for neighbouring knots of an edge's curve that lie too close together and stores them in
 * one error record per edge. The path runs from the edge to its curve, to the curve's geometry and
 * to its knot array, whose consecutive differences are compared with a lower and an upper bound.
 * The body version hands the upper bound to a callback that runs the same test on each edge of the
 * list.
 */
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <vector>

namespace {

// Adapter for the list walk: lData is the address of the gap limit, carried as an integer. The
// found flag is dropped here because the result lives in the error record. A failing check returns
// 11, and its own code goes to ax_ErrorPush.
int st_CheckEachSmallKnotGap(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const acName = "st_CheckEachSmallKnotGap";
    const double* pdGap = reinterpret_cast<const double*>(lData);
    if (pdGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckCurveSmallKnotGap(pzEdge, *pdGap, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckCurveSmallKnotGap", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckCurveSmallKnotGap(AX_ELEMENT* pzEdge, double dGap, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveSmallKnotGap";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbFound == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbFound = 0;
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_SMALL_KNOT_GAP, 0, &iMust) != 0)
            return ax_Fail(acName, 11, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 12, "ax_GetTol");
        // A lower bound of 0 or more is used as set; a negative one means that the model tolerance
        // adTol[1] takes its place.
        const double dLower = ck_GetKnotGapLowerBound() >= 0.0 ? ck_GetKnotGapLowerBound() : adTol[1];
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 21, "ax_GetEdgeCurve");
        NW_CURVE* pzNbc = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzNbc) != 0 || pzNbc == nullptr)
            return ax_Fail(acName, 22, "ax_GetCurveGeometryPtr");
        int32_t nKnot = 0;
        if (nwGetInt(pzNbc, nullptr, nullptr, &nKnot) != 0 || nKnot < 0)
            return ax_Fail(acName, 23, "nwGetInt");
        // A gap needs two knots, so a shorter array has nothing to report.
        if (nKnot < 2)
            return 0;
        std::vector<double> vKnot(static_cast<size_t>(nKnot));
        if (nwGetDbl(pzNbc, nullptr, vKnot.data()) != 0)
            return ax_Fail(acName, 26, "nwGetDbl");
        // Both bounds count: equal end knots count with a lower bound of 0.
        std::vector<int32_t> vIndex;
        // The index kept is that of the second knot of the pair, counted from 0. With knots 0, 0,
        // 0.001, 1, a lower bound of 0.0001 and dGap 0.01, the gaps are 0, 0.001 and 0.999, so
        // only index 2 is kept; a lower bound of 0 would add index 1.
        for (int32_t j = 1; j < nKnot; ++j) {
            const double d = std::fabs(vKnot[static_cast<size_t>(j)] - vKnot[static_cast<size_t>(j) - 1]);
            if (dLower <= d && d <= dGap)
                vIndex.push_back(j);
        }
        if (vIndex.empty())
            return 0;
        if (ck_SetErrorCurveSmallKnotGap(pzEdge, static_cast<int>(vIndex.size()), vIndex.data(), nullptr) != 0)
            return ax_Fail(acName, 41, "ck_SetErrorCurveSmallKnotGap");
        *pbFound = 1;
        return 0;
    });
}

int ck_CheckCurveSmallKnotGapInBody(AX_ELEMENT* pzBody, double dGap)
{
    // The callback receives the address of this function's own parameter, so it must not be kept
    // beyond this call.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEachSmallKnotGap, 0,
                                 reinterpret_cast<int64_t>(&dGap), 0, 100);
}
