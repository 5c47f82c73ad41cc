/*
 * Finds the corners of a body sharper than a fixed angle and projects the two edges of each onto
 * their face, so that the edge curves lie on its surface. The body form switches the check on,
 * clears old records, runs the check, lets the scan hand over each record, and clears the records
 * again. The records are shared state: while one corner is handled, those on neighbouring UV
 * curves decide whether it may be touched, so they have to stay in place until the scan ends. All
 * conditions for a corner are tested before its geometry changes.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_ProjectAcutelyConnectedEdgesOntoFacesInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"
#include "vuq_cleaner/healing_driver/self_intersection/st_CheckSwitchOverride.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <cstdint>
#include <map>

namespace {

// The angle, in degrees, under which the run looks for sharp corners.
const double ST_ACUTE_ANGLE = 5.0;

// Edges by id, so that every walk over them goes in element order.
using EdgeSet = std::map<int32_t, AX_ELEMENT*>;

// Returns 1 for a null edge or one whose id cannot be read. An edge whose id is already in the set
// is not added twice, which lets callers add the same edge from both of its ends.
int st_AddEdge(EdgeSet* pzSet, AX_ELEMENT* pzEdge)
{
    int32_t iId = 0;
    if (pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
        return 1;
    pzSet->emplace(iId, pzEdge);
    return 0;
}

// -1 when the UV curve, or the one before it, carries a sharp-corner record
// other than the given one.
int st_DetectOtherAcuteEdgeConErrorOfUvc(AX_ELEMENT* pzUvc, int64_t lAttr)
{
    static const char* const acName = "st_DetectOtherAcuteEdgeConErrorOfUvc";
    // The walk's data value carries the pointer of the record being handled; it is only compared,
    // not read through.
    const AX_ELEMENT* pzThis = reinterpret_cast<const AX_ELEMENT*>(lAttr);
    AX_ELEMENT* pzPrev = nullptr;
    // A corner lies between a recorded UV curve and its next one, so the corner at the start of
    // this curve is found on the previous curve and the one at its end on the curve itself.
    if (ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzPrev) != 0)
        return ax_Fail(acName, 11, "ax_GetNonDegenUvcPrevInLoop");
    for (AX_ELEMENT* pzElement : {pzPrev, pzUvc}) {
        if (pzElement == nullptr)
            continue;
        int bHas = 0;
        int nError = 0;
        AX_ELEMENT** apzError = nullptr;
        const int iRc = ck_GetElementError(pzElement, AX_CHECK_EDGES_ACUTE_CONNECTION, &bHas, &nError, &apzError);
        bool bOther = false;
        // One foreign record is enough: a list holding just the given record leaves this false,
        // while the given one plus another sets it.
        for (int i = 0; iRc == 0 && apzError != nullptr && i < nError; ++i)
            bOther = bOther || apzError[i] != pzThis;
        void* pv = apzError;
        // The list is released ahead of both returns below, so the failure path frees it too.
        ax_free(&pv);
        if (iRc != 0)
            return ax_Fail(acName, 12, "ck_GetElementError");
        if (bOther)
            return -1;
    }
    return 0;
}

// The visitor answers through the sign of the walk's result: positive is a failure, negative means
// another corner was found, 0 means none. Only the positive case is passed on as an error.
int st_IsEdgeWithOtherAcuteEdgeConnectionError(AX_ELEMENT* pzEdge, AX_ELEMENT* pzAttr, int* pbFound)
{
    *pbFound = 0;
    const int iRc = ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_DetectOtherAcuteEdgeConErrorOfUvc, 1,
                                        reinterpret_cast<int64_t>(pzAttr));
    if (iRc > 0)
        return st_StepFail("st_IsEdgeWithOtherAcuteEdgeConnectionError", 11, iRc, "ax_DoForAllWithData");
    *pbFound = iRc < 0 ? 1 : 0;
    return 0;
}

// -1 for a UV curve whose edge is not known to lie on its face.
int st_DetectBadUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_DetectBadUvc";
    // The verdict below rests on the gap mark alone, so the check has to run before the mark is
    // read.
    if (const int iRc = ax_CheckGapOfUvc(pzUvc))
        return st_StepFail(acName, 11, iRc, "ax_CheckGapOfUvc");
    int bMarked = 0;
    int iValue = AX_GAP_NONE;
    if (const int iRc = ax_GapIsMarkedToUvc(pzUvc, &bMarked, &iValue))
        return st_StepFail(acName, 12, iRc, "ax_GapIsMarkedToUvc");
    // Both conditions count: a UV curve without a mark is treated as bad, and so is one marked
    // with another value than AX_GAP_CHECKED.
    return bMarked != 0 && iValue == AX_GAP_CHECKED ? 0 : -1;
}

// An edge passes only if none of its UV curves is bad. An edge shared by two faces is therefore
// refused when it is off just one of them.
int st_IsEdgeOfUvcWithoutGap(AX_ELEMENT* pzEdge, int* pbOk)
{
    *pbOk = 0;
    const int iRc = ax_DoForAll(pzEdge, AX_LIST_EDGE_UVC, st_DetectBadUvc, 1);
    if (iRc > 0)
        return st_StepFail("st_IsEdgeOfUvcWithoutGap", 11, iRc, "ax_DoForAll");
    *pbOk = iRc == 0 ? 1 : 0;
    return 0;
}

// Every edge at the vertex joins the set.
int st_StoreRelatedEdge(AX_ELEMENT* pzVertex, EdgeSet* pzSet)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_GetVertexAllEdge(pzVertex, &nEdge, &apzEdge);
    // Edges already present, such as the two of the corner itself, remain single entries.
    for (int i = 0; iRc == 0 && apzEdge != nullptr && i < nEdge; ++i)
        st_AddEdge(pzSet, apzEdge[i]);
    void* pv = apzEdge;
    ax_free(&pv);
    return iRc == 0 ? 0 : st_StepFail("st_StoreRelatedEdge", 11, iRc, "ax_GetVertexAllEdge");
}

// Owns a curve made by the projection and frees it on every way out of the scope, early returns
// included. It cannot be copied, because two owners would free the same curve twice; a null
// pointer means there is nothing to free.
struct CurveRecord {
    NW_CURVE* p = nullptr;
    CurveRecord() = default;
    CurveRecord(const CurveRecord&) = delete;
    CurveRecord& operator=(const CurveRecord&) = delete;
    ~CurveRecord()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// The UV curve's edge replaced by its projection onto the face's surface,
// its vertices moved onto the projection's ends; *pbMoved 1 when a vertex
// moved. An edge already on the surface is left as it is.
int st_ProjectEdgeOntoFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFace, int* pbMoved)
{
    static const char* const acName = "st_ProjectEdgeOntoFace";
    *pbMoved = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 2, iRc, "ax_GetFaceSurfGeometryPtr");
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge); iRc != 0 || pzEdge == nullptr)
        return st_StepFail(acName, 3, iRc, "ax_GetUvcEdge");
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (const int iRc = ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]);
        iRc != 0 || apzVertex[0] == nullptr || apzVertex[1] == nullptr)
        return st_StepFail(acName, 4, iRc, "ax_GetEdgeVertices");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return st_StepFail(acName, 5, iRc, "ax_GetEdgeCurve");
    NW_CURVE* pzGeometry = nullptr;
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pzGeometry); iRc != 0 || pzGeometry == nullptr)
        return st_StepFail(acName, 6, iRc, "ax_GetCurveGeometryPtr");
    double dGap = 0.0;
    double adUv[2] = {0.0, 0.0};
    // Measures the edge's first vertex against the surface. The surface parameters found here are
    // passed on to both the curve test and the projection.
    if (const int iRc = ax_GetVertexSurfGap2(apzVertex[0], pzFace, &dGap, adUv))
        return st_StepFail(acName, 11, iRc, "ax_GetVertexSurfGap2");
    // An edge whose first vertex is a full point tolerance or more away cannot be on the surface,
    // so the curve test is spared. With a tolerance of 0.01, a gap of 0.02 goes straight to the
    // projection, while a gap of 0.004 leads to the test, made at 0.005.
    if (dGap < adTol[0]) {
        // Already on the surface within half the point tolerance: keep it.
        const double adOnTol[3] = {0.5 * adTol[0], adTol[1], adTol[0]};
        int bOn = 0;
        if (const int iRc = gm_CheckCurveOnSurf3(adOnTol, adOnTol[0], pzGeometry, pzSurface, nullptr, adUv, &bOn,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr))
            return st_StepFail(acName, 12, iRc, "gm_CheckCurveOnSurf3");
        if (bOn != 0)
            return 0;
    }
    CurveRecord zProjected;
    if (const int iRc = gm_ProjectCrvOntoSrf(adTol, pzGeometry, pzSurface, adUv, &zProjected.p);
        iRc != 0 || zProjected.p == nullptr)
        return st_StepFail(acName, 12, iRc, "gm_ProjectCrvOntoSrf");
    // A refusal under the continuity switch is a failure too: the edge is
    // then not on the face.
    if (const int iRc = ax_ReplaceCurveGeometry2(pzCurve, zProjected.p, st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY)))
        return st_StepFail(acName, 22, iRc, "ax_ReplaceCurveGeometry2");
    // The new curve comes from this face's own surface, so the UV curve is marked as checked
    // without another measurement. This must follow the replacement, since the mark would be
    // untrue for the old curve.
    if (const int iRc = ax_SetGapUvc(pzUvc, AX_GAP_CHECKED, nullptr))
        return st_StepFail(acName, 23, iRc, "ax_SetGapUvc");
    double aadEnd[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
    if (const int iRc = gm_GetNbcTerminals(adTol, zProjected.p, 0, aadEnd[0], aadEnd[1], nullptr, nullptr))
        return st_StepFail(acName, 31, iRc, "gm_GetNbcTerminals");
    // Vertex 0 is paired with the start of the projected curve and vertex 1 with its end, which
    // relies on the edge's vertices being in the direction of its curve.
    for (int i = 0; i < 2; ++i) {
        double adPoint[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetVertexGeometry(apzVertex[i], adPoint))
            return st_StepFail(acName, 32, iRc, "ax_GetVertexGeometry");
        // Small shifts are left to the tolerance: at 0.01, an end 0.006 away leaves the vertex
        // alone, and one 0.03 away moves it and sets the flag.
        if (gm_CalcPointDistance(adPoint, aadEnd[i]) <= adTol[0])
            continue;
        // Other edges may end at this vertex as well and are affected by the move; the caller has
        // therefore looked at all edges around it beforehand.
        if (const int iRc = ax_ReplaceVertexGeometry(apzVertex[i], aadEnd[i]))
            return st_StepFail(acName, 33, iRc, "ax_ReplaceVertexGeometry");
        *pbMoved = 1;
    }
    return 0;
}

// One recorded sharp corner: both edges projected onto the face of the
// first UV curve, unless the corner is tangled with another one or lies
// next to an edge off its face.
int st_ProjectAcutelyConnectedEdgeOntoFace(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_ProjectAcutelyConnectedEdgeOntoFace";
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    // The record is asked only for the UV curve before the corner; the one after it is looked up
    // in the loop, past degenerate ones.
    if (const int iRc = ck_GetErrorInfoEdgesAcuteConnection(pzAttr, &apzUvc[0], nullptr))
        return st_StepFail(acName, 11, iRc, "ck_GetErrorInfoEdgesAcuteConnection");
    if (const int iRc = ax_GetNonDegenUvcNextInLoop(apzUvc[0], &apzUvc[1]); iRc != 0 || apzUvc[1] == nullptr)
        return st_StepFail(acName, 12, iRc, "ax_GetNonDegenUvcNextInLoop");
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    EdgeSet zEdges;
    for (int i = 0; i < 2; ++i) {
        if (const int iRc = ax_GetUvcEdge(apzUvc[i], &apzEdge[i]); iRc != 0 || st_AddEdge(&zEdges, apzEdge[i]) != 0)
            return st_StepFail(acName, 13, iRc, "ax_GetUvcEdge");
    }
    // An edge that is sharp at both ends ties two corners together. With corner P between U1 and
    // U2 and corner Q between U2 and U3, P finds Q's record on U2, and Q finds P's record on U1,
    // the curve before U2. Both are then left as they are, with 0 as the result, so that neither
    // projection disturbs the other.
    for (AX_ELEMENT* pzEdge : apzEdge) {
        int bFound = 0;
        if (const int iRc = st_IsEdgeWithOtherAcuteEdgeConnectionError(pzEdge, pzAttr, &bFound))
            return st_StepFail(acName, 21, iRc, "st_IsEdgeWithOtherAcuteEdgeConnectionError");
        if (bFound != 0)
            return 0;
    }
    // The set grows from the corner's two edges to all edges at their end vertices, since those
    // vertices may be moved. In a triangular loop ABC with the corner at A, the edges CA and AB
    // bring in BC through B and C, along with edges of adjoining faces that end at these vertices.
    for (AX_ELEMENT* pzEdge : apzEdge) {
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if (const int iRc = ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]))
            return st_StepFail(acName, 22, iRc, "ax_GetEdgeVertices");
        for (AX_ELEMENT* pzVertex : apzVertex) {
            if (pzVertex == nullptr)
                continue;
            if (const int iRc = st_StoreRelatedEdge(pzVertex, &zEdges))
                return st_StepFail(acName, 23, iRc, "st_StoreRelatedEdge");
        }
    }
    // A single edge off one of its faces makes the whole corner be skipped with 0. This is the
    // last condition, and up to here no curve or vertex has been replaced.
    for (const auto& zEntry : zEdges) {
        int bOk = 0;
        if (const int iRc = st_IsEdgeOfUvcWithoutGap(zEntry.second, &bOk))
            return st_StepFail(acName, 24, iRc, "st_IsEdgeOfUvcWithoutGap");
        if (bOk == 0)
            return 0;
    }
    // Both UV curves belong to the same loop, so the face of the first serves for the second too.
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetUvcLoop(apzUvc[0], &pzLoop); iRc != 0 || pzLoop == nullptr)
        return st_StepFail(acName, 31, iRc, "ax_GetUvcLoop");
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetLoopFace(pzLoop, &pzFace); iRc != 0 || pzFace == nullptr)
        return st_StepFail(acName, 32, iRc, "ax_GetLoopFace");
    // The edges are projected one after the other, and the second one reads the shared vertex
    // where the first may have moved it. If the second fails, the first keeps its new curve.
    for (AX_ELEMENT* pzUvc : apzUvc) {
        int bMoved = 0;
        if (const int iRc = st_ProjectEdgeOntoFace(pzUvc, pzFace, &bMoved))
            return st_StepFail(acName, 33, iRc, "st_ProjectEdgeOntoFace");
    }
    return 0;
}

// The scan does not look at results: a corner that fails is logged here.
int st_ProjectCornerLogged(AX_ELEMENT* pzAttr)
{
    if (const int iRc = st_ProjectAcutelyConnectedEdgeOntoFace(pzAttr))
        ax_ErrorClear("ax_ProjectAcutelyConnectedEdgesOntoFacesInBody", iRc, "st_ProjectAcutelyConnectedEdgeOntoFace",
                      __FILE__, __LINE__);
    return 0;
}

} // namespace

int ax_ProjectAcutelyConnectedEdgesOntoFacesInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ProjectAcutelyConnectedEdgesOntoFacesInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        const int32_t iCheck = AX_CHECK_EDGES_ACUTE_CONNECTION;
        StCheckSwitchOverride zSwitch(iCheck);
        // Saving has to come before the switch is set to 1, because the earlier value can no
        // longer be read afterwards.
        if (const int iRc = zSwitch.Save())
            return st_StepFail(acName, 1, iRc, "ck_GetCheckSwitch");
        if (const int iRc = zSwitch.Set(1))
            return st_StepFail(acName, 2, iRc, "ck_SetCheckSwitch");
        // Records left by an earlier check, perhaps made with another angle, would otherwise be
        // scanned as well and would count as other corners in the test for tangled ones.
        if (const int iRc = ck_RemoveCheckAttrInBody(pzBody, iCheck))
            return st_StepFail(acName, 11, iRc, "ck_RemoveCheckAttrInBody");
        // Only corners under the fixed angle get a record: one of 3 degrees is taken up, one of 8
        // is not.
        if (const int iRc = ck_CheckEdgesAcuteConnectionInBody(pzBody, ST_ACUTE_ANGLE))
            return st_StepFail(acName, 12, iRc, "ck_CheckEdgesAcuteConnectionInBody");
        // A failed scan is logged instead of returned, so that the removal of the records below
        // still takes place.
        if (const int iRc = ax_ScanErrorInBody(pzBody, iCheck, st_ProjectCornerLogged))
            ax_ErrorClear(acName, iRc, "ax_ScanErrorInBody", __FILE__, __LINE__);
        // The records describe corners as they were before the projection, so they are not left on
        // the body.
        if (const int iRc = ck_RemoveCheckAttrInBody(pzBody, iCheck))
            return st_StepFail(acName, 13, iRc, "ck_RemoveCheckAttrInBody");
        return 0;
    });
}

// Each loaded body gets a complete run of its own, from saving the switch to removing the records,
// so nothing is carried from one body to the next here.
int ax_ProjectAcutelyConnectedEdgesOntoFacesAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ProjectAcutelyConnectedEdgesOntoFacesInBody, AX_WALK_GO_ON);
}
