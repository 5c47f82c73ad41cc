/*
 * Repairs the errors that checks record on edges, curves and vertices, one record per call. Each
 * repair passes its check number and a lambda to a shared record wrapper; the lambda reads the
 * element out of the record, fetches the tolerances or threshold it needs, and then changes the
 * topology or geometry. A step that the repair depends on ends it through st_StepFail with a site
 * code, while a step it can do without is logged through ax_ErrorClear and the work goes on. The
 * two gap repairs share one body, and no state is kept here between calls.
 */
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairEdgeErrors.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_apx/approximation/ax_ApproximateCurve.h"
#include "vuq_check/framework/ck_RepairErrorRecords.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckRepairFrame.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_Heal1Edge.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_MaintainDirectionFlag.h"
#include "vuq_topology/face_division/ax_BreakHighCurvatureCurve.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_vertex/pt_RecalcVertexCod.h"

#include <algorithm>
#include <vector>

namespace {

// The vertex of a short edge is refitted and its end points moved onto it.
enum : int { CK_SHORT_EDGE_FIT = 1, CK_SHORT_EDGE_END_POINTS = 1 };
// The gap recovery keeps UV curves on surface sides in place.
enum : int { CK_GAP_BOUNDARY_MODE = 1 };

// The gap repairs of checks 105 and 106, which differ in what a failing
// gap recovery does.
int st_RepairEdgeGap(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck, bool bRecoveryMustSucceed)
{
    return st_RepairRecord(acName, pzAttr, iCheck, [&]() -> int {
        AX_ELEMENT* pzEdge = nullptr;
        // The two checks store different records, so the getter must match iCheck; only the edge
        // is wanted, and the measured values are declined with null pointers.
        const int iRecord = iCheck == AX_CHECK_EDGE_SURFACE_GAP
                                ? ck_GetErrorInfoEdgeSurfaceGap(pzAttr, &pzEdge, nullptr, nullptr, nullptr, nullptr,
                                                                nullptr)
                                : ck_GetErrorInfoUvCurveGap(pzAttr, &pzEdge, nullptr, nullptr, nullptr, nullptr,
                                                            nullptr);
        // A getter that returns 0 but yields no edge fails as well; the code passed on as the
        // callee's is then 0.
        if (iRecord != 0 || pzEdge == nullptr)
            return st_StepFail(acName, CK_REPAIR_RECORD, iRecord, "ck_GetErrorInfo");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 31, iRc, "ax_GetTol");
        // Healing comes before the gap query, so the mark read below describes the edge as healing
        // left it.
        if (const int iRc = hl_Heal1Edge(adTol, pzEdge))
            return st_StepFail(acName, 32, iRc, "hl_Heal1Edge");
        int bGap = 0;
        // A failed query is treated as no gap: it is logged and bGap is put back to 0, because the
        // callee may have written to it before failing. The recovery is then skipped, but the edge
        // still counts as modified.
        if (const int iRc = ax_IsEdgeWithGapAttrFromSurface(pzEdge, &bGap)) {
            ax_ErrorClear(acName, iRc, "ax_IsEdgeWithGapAttrFromSurface", __FILE__, __LINE__);
            bGap = 0;
        }
        if (bGap != 0) {
            int iOutcome = 0;
            const int iRc = hl_RecoverGapByExtention(adTol, pzEdge, CK_GAP_BOUNDARY_MODE, &iOutcome);
            // For check 105 a non-zero result, negative ones included, stops here with 41, before
            // the modification count is raised. For check 106 the same result falls through to the
            // count.
            if (bRecoveryMustSucceed && iRc != 0)
                return st_StepFail(acName, 41, iRc, "hl_RecoverGapByExtention");
            // Only positive codes are logged; a negative one from the recovery passes silently
            // when success is not required.
            if (iRc > 0)
                ax_ErrorClear(acName, iRc, "hl_RecoverGapByExtention", __FILE__, __LINE__);
        }
        // This is reached without a gap mark too, since the healing alone may have altered the
        // edge.
        if (const int iRc = ax_IncrementEdgeModification(pzEdge))
            return st_StepFail(acName, 33, iRc, "ax_IncrementEdgeModification");
        return 0;
    });
}

// The ids of the elements, in their order.
std::vector<int32_t> st_IdsOf(int n, AX_ELEMENT* const* apz)
{
    // Null elements and elements whose id cannot be read are left out, so the result may be
    // shorter than n and its positions need not match those of apz. Three elements with a null in
    // the middle give two ids.
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i) {
        int32_t iId = 0;
        if (apz[i] != nullptr && ax_getidx(apz[i], &iId) == 0)
            v.push_back(iId);
    }
    return v;
}

} // namespace

int ck_RepairCurveShort(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairCurveShort";
    // This repair overwrites a model tolerance, so it runs in the guarded wrapper, which also
    // covers an exception thrown halfway.
    return st_GuardedRepairRecord(acName, pzAttr, AX_CHECK_CURVE_SHORT, [&]() -> int {
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ck_GetErrorInfoCurveShort(pzAttr, &pzEdge, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoCurveShort");
        double dThreshold = 0.0;
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_CURVE_SHORT, &dThreshold))
            return iRc;
        // The deletion below is handed no length limit; the threshold reaches it through model
        // tolerance 5, so this has to be set first. Both calls report 31, and the callee's name
        // tells them apart.
        if (const int iRc = ax_SetModelTolerance(ax_GetModel(), 5, dThreshold))
            return st_StepFail(acName, 31, iRc, "ax_SetModelTolerance");
        if (const int iRc = ax_DeleteOneShortEdge(&pzEdge, CK_SHORT_EDGE_FIT, CK_SHORT_EDGE_END_POINTS))
            return st_StepFail(acName, 31, iRc, "ax_DeleteOneShortEdge");
        return 0;
    });
}

int ck_RepairEdgeManyFaces(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairEdgeManyFaces";
    return st_RepairRecord(acName, pzAttr, AX_CHECK_EDGE_MANY_FACES, [&]() -> int {
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ck_GetErrorInfoEdgeManyFaces(pzAttr, &pzEdge, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoEdgeManyFaces");
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        // The list is gathered before the first unstitching, so the loop walks a fixed set while
        // the edge loses its UV curves one by one.
        if (const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()))
            return st_StepFail(acName, 31, iRc, "ax_GetEdgeAllUvc");
        // Each UV curve takes an edge of its own; the UV curves themselves stay.
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzNewEdge = nullptr;
            // The first failure ends the loop. UV curves handled before it are not stitched back
            // here, so a return of 32 can leave the edge partly separated.
            if (const int iRc = ax_UnstitchEdgeTopology(zUvc[static_cast<size_t>(i)], &pzNewEdge))
                return st_StepFail(acName, 32, iRc, "ax_UnstitchEdgeTopology");
        }
        return 0;
    });
}

int ck_RepairEdgeBadDir(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairEdgeBadDir";
    return st_RepairRecord(acName, pzAttr, AX_CHECK_EDGE_BAD_DIR, [&]() -> int {
        AX_ELEMENT* pzLoop = nullptr;
        // The record's loop serves only to find its face; both the clean-up and the direction
        // flags are then handled for that whole face.
        if (const int iRc = ck_GetErrorInfoEdgeBadDir(pzAttr, &pzLoop, nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoEdgeBadDir");
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ax_GetLoopFace(pzLoop, &pzFace); iRc != 0 || pzFace == nullptr)
            return st_StepFail(acName, 31, iRc, "ax_GetLoopFace");
        // The clean-up runs first so that the direction flags are settled on the face without its
        // temporary degenerate edges. If it fails, the flags are still worth correcting, so the
        // error is only logged.
        if (const int iRc = ax_RemoveTemporaryDegenerateEdgeFromFace(pzFace))
            ax_ErrorClear(acName, iRc, "ax_RemoveTemporaryDegenerateEdgeFromFace", __FILE__, __LINE__);
        int bChanged = 0;
        // bChanged is not consulted: a face whose flags were already consistent counts as
        // repaired.
        if (const int iRc = ax_MaintainDirectionFlag(pzFace, &bChanged))
            return st_StepFail(acName, 32, iRc, "ax_MaintainDirectionFlag");
        return 0;
    });
}

int ck_RepairEdgeSurfaceGap(AX_ELEMENT* pzAttr)
{
    return st_RepairEdgeGap("ck_RepairEdgeSurfaceGap", pzAttr, AX_CHECK_EDGE_SURFACE_GAP, true);
}

int ck_RepairUVCurveGap(AX_ELEMENT* pzAttr)
{
    return st_RepairEdgeGap("ck_RepairUVCurveGap", pzAttr, AX_CHECK_UV_CURVE_GAP, false);
}

int ck_RepairEdgeTerminalGap(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairEdgeTerminalGap";
    return st_RepairRecord(acName, pzAttr, AX_CHECK_EDGE_TERMINAL_GAP, [&]() -> int {
        AX_ELEMENT* pzVertex = nullptr;
        if (const int iRc = ck_GetErrorInfoEdgeTerminalGap(pzAttr, &pzVertex, nullptr, nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoEdgeTerminalGap");
        {
            // The inner block confines the face list to the clean-up, so its pointers are out of
            // reach once the vertex and edges start to change.
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            if (const int iRc = ax_GetVertexAllFace(pzVertex, &nFace, zFace.Out()))
                return st_StepFail(acName, 23, iRc, "ax_GetVertexAllFace");
            // Unlike in ck_RepairEdgeBadDir, a failed clean-up ends the repair, before the vertex
            // has been moved.
            for (int i = 0; i < nFace; ++i)
                if (const int iRc = ax_RemoveTemporaryDegenerateEdgeFromFace(zFace[static_cast<size_t>(i)]))
                    return st_StepFail(acName, 24, iRc, "ax_RemoveTemporaryDegenerateEdgeFromFace");
        }
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 31, iRc, "ax_GetTol");
        int iChanged = 0;
        // The vertex is settled before the edges are fitted, because the curve ends are moved to
        // where it lies now; the other order would fit them to the old position.
        if (const int iRc = pt_RecalcVertexCod(adTol, pzVertex, &iChanged))
            return st_StepFail(acName, 32, iRc, "pt_RecalcVertexCod");
        _AX_BODY* pzBody = nullptr;
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (const int iRc = ax_GetVertexAllEdge(pzVertex, &nEdge, zEdge.Out()))
            return st_StepFail(acName, 33, iRc, "ax_GetVertexAllEdge");
        // The body is taken from the first edge while that edge surely exists, as the id lookups
        // below need it. With no edges pzBody stays null, but the id list is then empty and the
        // lookup is not reached.
        if (nEdge > 0 && (ax_GetElementBody(zEdge[0], &pzBody) != 0 || pzBody == nullptr))
            return ax_Fail(acName, 33, "ax_GetElementBody");
        // A fitted edge may collapse and take its vertex or a neighbour with
        // it: each edge is found again by its id before its turn.
        const std::vector<int32_t> vEdgeId = st_IdsOf(nEdge, zEdge.Get());
        // From here on only ids are used; the element pointers are dropped because a fitting may
        // invalidate them.
        zEdge.Reset();
        // One switch feeds two flags: 0 gives 0 and 0, 1 gives 1 and 0, and 3 gives 1 and 1.
        const int bHeal = st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) != 0;
        const int bHealMode3 = st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) == 3;
        const int bAvoidSelfInt = st_RepairSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION);
        const int bUseUv3d = st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING);
        for (const int32_t iId : vEdgeId) {
            AX_ELEMENT* pzEdge = st_FindInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_TYPE_EDGE, iId);
            if (pzEdge == nullptr)
                continue;
            // One edge that cannot be fitted does not hold back the others at this vertex, so the
            // repair still returns 0.
            if (const int iRc =
                    ax_AdjustCurveTerminalToVertex(adTol, bHeal, bHealMode3, bAvoidSelfInt, bUseUv3d, pzEdge))
                ax_ErrorClear(acName, iRc, "ax_AdjustCurveTerminalToVertex", __FILE__, __LINE__);
        }
        return 0;
    });
}

int ck_RepairCurveCusp(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairCurveCusp";
    return st_RepairRecord(acName, pzAttr, AX_CHECK_CURVE_CUSP, [&]() -> int {
        AX_ELEMENT* pzEdge = nullptr;
        int nParam = 0;
        KutAxBlock<double> zParam;
        if (const int iRc = ck_GetErrorInfoCurveCusp(pzAttr, &pzEdge, &nParam, zParam.Out(), nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoCurveCusp");
        double adThreshold[CK_MAX_THRESHOLD_DOUBLES];
        if (const int iRc = st_RepairThresholds(acName, AX_CHECK_CURVE_CUSP, adThreshold))
            return iRc;
        // A record without parameters leaves the edge whole and counts as success.
        if (nParam <= 0 || zParam.Get() == nullptr)
            return 0;
        // The breaking takes its parameters in ascending order.
        std::sort(zParam.Get(), zParam.Get() + nParam);
        int nPiece = 0;
        KutAxBlock<AX_ELEMENT*> zPiece;
        if (const int iRc = ax_brkedg2(&pzEdge, nParam, zParam.Get(), -1.0, &nPiece, zPiece.Out()))
            return st_StepFail(acName, 31, iRc, "ax_brkedg2");
        // Fewer than two pieces means that the edge was not divided, so its curve is left as it is
        // rather than approximated across the cusp.
        if (nPiece < 2 || zPiece.Get() == nullptr)
            return 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 32, iRc, "ax_GetTol");
        // The pieces are independent of each other here, so a failed approximation is logged and
        // the next piece is tried. The breaking is kept either way.
        for (int i = 0; i < nPiece; ++i)
            if (const int iRc = ax_ApproximateCurve(adTol, 0, zPiece[static_cast<size_t>(i)]))
                ax_ErrorClear(acName, iRc, "ax_ApproximateCurve", __FILE__, __LINE__);
        return 0;
    });
}

int ck_RepairCurveMinCurvatureRadius(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "ck_RepairCurveMinCurvatureRadius";
    return st_RepairRecord(acName, pzAttr, AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, [&]() -> int {
        AX_ELEMENT* pzEdge = nullptr;
        if (const int iRc = ck_GetErrorInfoCurveMinCurvatureRadius(pzAttr, &pzEdge, nullptr, nullptr))
            return st_StepFail(acName, CK_REPAIR_RECORD, iRc, "ck_GetErrorInfoCurveMinCurvatureRadius");
        double dThreshold = 0.0;
        // The threshold is read before the model's limit is touched, so a failure here leaves that
        // limit unchanged.
        if (const int iRc = st_RepairThreshold(acName, AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, &dThreshold))
            return iRc;
        // The check's radius holds for this repair only: the model's own
        // limit governs every later step.
        const StModelRealScope zRadius(ax_GetModelMinCurvatureRadiusCrv, ax_SetModelMinCurvatureRadiusCrv, dThreshold);
        // The call gets only the edge, so it relies on the radius that zRadius has put into the
        // model. The scope object must therefore outlive it; its destructor ends the override on
        // both return paths.
        if (const int iRc = ax_BreakHighCurvatureCurve(pzEdge))
            return st_StepFail(acName, 31, iRc, "ax_BreakHighCurvatureCurve");
        return 0;
    });
}
