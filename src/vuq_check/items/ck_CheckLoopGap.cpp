/*
 * Measures, for each non-degenerate uv-curve of a loop, the 3D distance between the end of its
 * edge and the start of the next curve's edge, and records a gap when that distance exceeds the
 * threshold. The uv-curves give only the order and direction; the points come from the edges
 * through their vertex-edge uses. The body entry walks faces, then loops, handing down the
 * threshold by address, and every loop goes through the same single-loop check. That check first
 * decides whether the loop is selected, then collects its curves and measures them one by one.
 */
#include "vuq_check/items/ck_CheckLoopGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/ax_LoopHasEdgeWithoutUv.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_GetVxeEdgeTerminalCod.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The use of a uv-curve's edge at the curve's end along the loop (bEnd) or
// at its start. 0; 1 direction or edge; 2 a direction other than +-1; 3
// the use.
int st_UseAlongLoop(AX_ELEMENT* pzUvc, bool bEnd, AX_ELEMENT** ppzVxe)
{
    int iDir = 0;
    AX_ELEMENT* pzEdge = nullptr;
    // The null test on the edge comes last because the edge is filled in only by the call before
    // it; the use lookups below rely on a real edge.
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return 1;
    if (iDir != 1 && iDir != -1)
        return 2;
    // The loop end is the edge's end only when the curve runs along the loop. With iDir 1 and bEnd
    // true this gives true, the edge's end; with iDir -1 and bEnd true it gives false, the edge's
    // start; with iDir -1 and bEnd false it gives true again.
    const bool bEdgeEnd = bEnd == (iDir == 1);
    const int iRc = bEdgeEnd ? ax_GetEdgeEndVtxEdg(pzEdge, ppzVxe) : ax_GetEdgeStartVtxEdg(pzEdge, ppzVxe);
    return iRc != 0 || *ppzVxe == nullptr ? 3 : 0;
}

// The use at the uv-curve's loop end and the use at the next
// non-degenerate uv-curve's loop start. 0; 1 the curve's direction or
// edge, 2 its direction unknown; 3 the next curve; 4 its direction or
// edge, 5 its direction unknown.
int st_GetCommonVxe(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzVxe1, AX_ELEMENT** ppzVxe2)
{
    static const char* const acName = "st_GetCommonVxe";
    switch (st_UseAlongLoop(pzUvc, true, ppzVxe1)) {
    case 0: break;
    case 2: return ax_Fail(acName, 2, "UV curve direction unkown");
    // A use that cannot be fetched (3) ends up here too, so code 1 covers it as well as the
    // direction and the edge.
    default: return ax_Fail(acName, 1, "ax_GetUvcDirectionFlag");
    }
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(acName, 3, "ax_GetNonDegenUvcNextInLoop");
    switch (st_UseAlongLoop(pzNext, false, ppzVxe2)) {
    case 0: return 0;
    case 2: return ax_Fail(acName, 5, "UV curve direction unkown");
    // As above, a missing use of the next curve is reported as 4.
    default: return ax_Fail(acName, 4, "ax_GetUvcDirectionFlag");
    }
}

// 0; 1 null input; 11, 22 the curve end of the first or second use; 51 the
// record.
int st_CheckLoopGapOfTwoVxe(AX_ELEMENT* pzLoop, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2, double dThreshold,
                            int* pbFound)
{
    static const char* const acName = "st_CheckLoopGapOfTwoVxe";
    if (pzLoop == nullptr || pzVxe1 == nullptr || pzVxe2 == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    // Both points are taken from the edges' curves, not from the vertex, so two edges sharing one
    // vertex can still show a gap.
    double adP1[3] = {0, 0, 0}, adP2[3] = {0, 0, 0};
    if (ax_GetVxeEdgeTerminalCod(pzVxe1, adP1) != 0)
        return ax_Fail(acName, 11, "ax_GetVxeEdgeTerminalCod");
    if (ax_GetVxeEdgeTerminalCod(pzVxe2, adP2) != 0)
        return ax_Fail(acName, 22, "ax_GetVxeEdgeTerminalCod");
    const double dGap = gm_CalcPointDistance(adP1, adP2);
    // A gap equal to the threshold passes: 0.5 against 0.5 records nothing. Written as a negation,
    // the test also returns here when the distance is NaN.
    if (!(dGap > dThreshold))
        return 0;
    if (st_SetErrorLoopGap2(pzLoop, pzVxe1, pzVxe2, dGap, nullptr) != 0)
        return ax_Fail(acName, 51, "st_SetErrorLoopGap2");
    *pbFound = 1;
    return 0;
}

// 0; 1 null input; 2 the two uses; 11 the measurement.
int st_CheckLoopGapToNextUvCurve(AX_ELEMENT* pzLoop, AX_ELEMENT* pzUvc, double dThreshold, int* pbFound)
{
    static const char* const acName = "st_CheckLoopGapToNextUvCurve";
    if (pzLoop == nullptr || pzUvc == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    AX_ELEMENT* pzVxe1 = nullptr;
    AX_ELEMENT* pzVxe2 = nullptr;
    if (st_GetCommonVxe(pzUvc, &pzVxe1, &pzVxe2) != 0)
        return ax_Fail(acName, 2, "st_GetCommonVxe");
    if (st_CheckLoopGapOfTwoVxe(pzLoop, pzVxe1, pzVxe2, dThreshold, pbFound) != 0)
        return ax_Fail(acName, 11, "st_CheckLoopGapOfTwoVxe");
    return 0;
}

// Every curve is measured; a failing one is logged. 0, or 1 when any failed.
int st_CheckGapAllUvCurves(AX_ELEMENT* pzLoop, int n, AX_ELEMENT* const* apzUvc, double dThreshold, int* pbFound)
{
    int iRc = 0;
    // Each curve is compared only with its successor, so a joint is measured once, from the curve
    // that ends there.
    for (int i = 0; i < n; ++i) {
        // A flag of its own for each curve, since the callee resets it to 0; passing pbFound
        // straight through would let a later curve without a gap erase an earlier find.
        int bFound = 0;
        if (st_CheckLoopGapToNextUvCurve(pzLoop, apzUvc[i], dThreshold, &bFound) != 0) {
            ax_Warn("st_CheckGapAllUvCurves", 1, "st_CheckLoopGapToNextUvCurve");
            iRc = 1;
            continue;
        }
        // Only ever raised here, never cleared, so the caller must set *pbFound to 0 beforehand.
        if (bFound != 0)
            *pbFound = 1;
    }
    return iRc;
}

// The loop is checked in 3D all the same when uv geometry is neither to be
// made nor to be relied on and the loop lacks some.
bool st_CheckWithoutUvAllTheSame(AX_ELEMENT* pzLoop)
{
    // All three options must be on; otherwise the selection test's refusal stands.
    if (ch_GetFlagCheckOnlyElemWithGeomOrigin() == 0 || ch_GetFlagCheckIn3dForFaceWithoutUv() == 0 ||
        ch_GetFlagAvoidCreatingUv() == 0)
        return false;
    int bHas = 0;
    // When the query fails the loop counts as having all its uv geometry and stays unchecked, with
    // only a warning.
    if (ax_LoopHasEdgeWithoutUv(pzLoop, &bHas) != 0) {
        ax_Warn("ck_CheckLoopGap", 0, "ax_LoopHasEdgeWithoutUv");
        return false;
    }
    return bHas != 0;
}

// Walk callback for one loop. The integer argument carries the address of the caller's threshold.
int st_CheckLoopGap(AX_ELEMENT* pzLoop, int64_t lThreshold)
{
    const auto* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail("st_CheckLoopGap", 1, "NULL pointer");
    // The walk has no use for the flag; the result of the check lies in the records.
    int bFound = 0;
    if (const int iRc = ck_CheckLoopGap(pzLoop, *pdThreshold, &bFound)) {
        // The inner code goes on the error stack, because the walk gets 11 whatever the cause.
        ax_ErrorPush("st_CheckLoopGap", iRc, "ck_CheckLoopGap", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// Callback of the outer walk over faces; starts an inner walk over the face's loops and passes the
// threshold address on unchanged.
int st_CheckLoopGapInFace(AX_ELEMENT* pzFace, int64_t lThreshold)
{
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_CheckLoopGap, 0, lThreshold);
}

}  // namespace

int ck_CheckLoopGap(AX_ELEMENT* pzLoop, double dThreshold, int* pbFound)
{
    static const char* const acName = "ck_CheckLoopGap";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int bMust = 0;
    if (ck_ElementMustBeChecked2(pzLoop, AX_CHECK_LOOP_GAP, 0, &bMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    // The exception is looked up only for a loop the selection test has turned down, so it can add
    // loops but never remove one.
    if (bMust == 0 && !st_CheckWithoutUvAllTheSame(pzLoop))
        return 0;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetAllNonDegenUvcInLoop(pzLoop, &n, zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllNonDegenUvcInLoop");
    // A loop with no non-degenerate uv-curve has nothing to measure and counts as success, with
    // *pbFound still 0.
    if (n <= 0 || zUvc.Get() == nullptr)
        return 0;
    // Even with code 12 *pbFound may be 1, as the curves that could be measured have already been
    // handled.
    if (st_CheckGapAllUvCurves(pzLoop, n, zUvc.Get(), dThreshold, pbFound) != 0)
        return ax_Fail(acName, 12, "st_CheckGapAllUvCurves");
    return 0;
}

int ck_CheckLoopGapInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckLoopGapInBody", 1, "NULL pointer");
    // The address of the parameter is passed rather than its value, since a cast to an integer
    // would cut 0.02 down to 0. It is valid only until this function returns, so the callbacks
    // must not keep it.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckLoopGapInFace, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
