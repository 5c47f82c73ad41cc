/*
 * Counts the curve segments around a loop and records the loop when there are more than the limit.
 * A walk over the loop's UV curves adds each curve's segments to one running total, which is then
 * compared with the limit. The body version walks the loops and passes the limit by address,
 * through an adapter that reads it back.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Adds the segments of the UV curve's 3D curve: its distinct knots less one.
int st_CountSegments(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const acName = "st_CountSegments";
    // The data is the address of the caller's total, which must be zeroed before the walk; each
    // call adds to it.
    int& nSegment = *reinterpret_cast<int*>(lData);
    int iDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &iDegen) != 0)
        return ax_Fail(acName, 2, "ax_CheckUvcDegen");
    // A degenerate UV curve adds nothing, and leaving here avoids asking for its 3D curve.
    if (iDegen == 1)
        return 0;
    double dTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol) != 0)
        return ax_Fail(acName, 5, "ax_GetModelTolerance");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvc3DCurveGeometryPtr");
    int nKnot = 0;
    KutAxBlock<double> zKnot;
    if (gm_GetNbcKnots(dTol, pzCurve, &nKnot, zKnot.Out()) != 0)
        return ax_Fail(acName, 12, "gm_GetNbcKnots");
    // Distinct knots 0, 0.5 and 1 bound two segments, so three knots add 2. With one knot or none
    // there is no segment, and the test keeps the total from going down.
    if (nKnot > 1)
        nSegment += nKnot - 1;
    return 0;
}

int st_CheckLoopMaxNumSeg(AX_ELEMENT* pzLoop, int64_t lData)
{
    static const char* const acName = "st_CheckLoopMaxNumSeg";
    const int32_t* piLimit = reinterpret_cast<const int32_t*>(lData);
    if (piLimit == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckLoopMaxNumSeg(pzLoop, *piLimit, &bFound)) {
        // The inner code goes onto the error stack, while the walk gets 11 whatever that code was.
        ax_ErrorPush(acName, iRc, "ck_CheckLoopMaxNumSeg", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckLoopMaxNumSeg(AX_ELEMENT* pzLoop, int iLimit, int* pbFound)
{
    static const char* const acName = "ck_CheckLoopMaxNumSeg";
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzLoop, 0, 0, &iMust) != 0)
        return ax_Fail(acName, 11, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    // The total starts afresh for each loop.
    int nSegment = 0;
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CountSegments, 1, reinterpret_cast<int64_t>(&nSegment)) != 0)
        return ax_Fail(acName, 12, "st_CountSegments");
    if (pbFound != nullptr)
        *pbFound = 0;
    // The limit itself is allowed: four curves of one segment each pass a limit of 4 and are
    // recorded under a limit of 3.
    if (nSegment <= iLimit)
        return 0;
    if (ck_SetErrorLoopMaxNumSeg(pzLoop, nSegment, nullptr) != 0)
        return ax_Fail(acName, 12, "ck_SetErrorLoopMaxNumSeg");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckLoopMaxNumSegInBody(AX_ELEMENT* pzBody, int32_t iLimit)
{
    // iLimit is this function's own copy, so its address holds good until the walk returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_LOOP, st_CheckLoopMaxNumSeg, 0,
                                 reinterpret_cast<int64_t>(&iLimit), 0, 100);
}
