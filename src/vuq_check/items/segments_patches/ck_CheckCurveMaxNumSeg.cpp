/*
 * Records edges whose curve has more segments than allowed. The segments are counted on the
 * curve's distinct knots, merged with the model's parameter tolerance, so repeated knots do not
 * add to the count. The body walk reaches the check through a shared step template that unpacks
 * the threshold from its address.
 */
#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/surface_shape/st_SurfaceItemWalk.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The template is given the threshold type, so the walk's integer must be the address of an
// int32_t.
int st_CheckCurveMaxNumSeg(AX_ELEMENT* pzEdge, int64_t lData)
{
    return st_SurfaceItemStep<int32_t, &ck_CheckCurveMaxNumSeg>(
        "st_CheckCurveMaxNumSeg", "ck_CheckCurveMaxNumSeg", pzEdge, lData);
}

} // namespace

int ck_CheckCurveMaxNumSeg(AX_ELEMENT* pzEdge, int32_t iLargest, int* pbFound)
{
    static const char* const NAME = "ck_CheckCurveMaxNumSeg";
    return KXU_GUARD_RC(NAME, 99, [&] {
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_MAX_NUM_SEG, 0, &iMust) != 0)
            return ax_Fail(NAME, 1, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 11, "ax_GetEdgeGeometryPtr");
        CkArray<double> zKnot;
        if (gm_GetNbcKnots(adTol[1], pzCurve, &zKnot.n, &zKnot.p) != 0)
            return ax_Fail(NAME, 12, "gm_GetNbcKnots");
        // The distinct knots bound one segment fewer than their number. Knots 0, 0.5 and 1 give 3
        // - 1 = 2 segments, which passes with iLargest 2 and is recorded with iLargest 1.
        if (zKnot.n - 1 <= iLargest) {
            if (pbFound != nullptr)
                *pbFound = 0;
            return 0;
        }
        if (ck_SetErrorCurveMaxNumSeg(pzEdge, nullptr) != 0)
            return ax_Fail(NAME, 13, "ck_SetErrorCurveMaxNumSeg");
        // Set only once the record is stored, so a failed setter never reports a find.
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

// The step gets the address of this function's own parameter, which is good only until this call
// returns.
int ck_CheckCurveMaxNumSegInBody(AX_ELEMENT* pzBody, int32_t iLargest)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveMaxNumSeg, 0,
                                 reinterpret_cast<int64_t>(&iLargest), 0, 100);
}
