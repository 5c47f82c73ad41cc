/*
 * Moves the ends of the curves that meet at a vertex onto the vertex's point. The entry function
 * fills one FitRecord and walks the vertex's edge uses with it; each edge is tested, refitted and,
 * as the options ask, removed when short or healed when the fit leaves it bad. Removing an edge
 * merges its two vertices and fits the edges of the vanished one by the same per-edge step, so the
 * two steps call each other. If the vertex's point was modified during the walk, the walk is
 * repeated once.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"

#include "vuq_heal/primitives/vertex_terminal/hl_HealEdgeWithGapByFittingToVertex.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/vertex_terminal/hl_IsNeedToFitEdgeTerminalToCoord.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/factory/KelSelfIntLoopAroundVertexRiskMarker.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/check/gm_CalcEdgeTerminalMove.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/range_gap/ax_CheckShortEdge.h"
#include "vuq_uv/range_gap/ax_RepairEdgeBoundary.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

const char* const NAME = "hl_FitEdgeTermsToVertex3";

// What every per-edge step of one call works with.
struct FitRecord {
    double adTol[3];
    // Limit for a terminal's distance from the point, also the move above which the edge's
    // boundary is repaired; 0 in the copy that st_RemoveEdge makes.
    double dTermTol;
    // The point the terminals are fitted to, read anew from the vertex for each pass.
    double adVertex[3];
    int bRemoveShort;
    int bShortUv;
    int bHealGap;
    int bVertexEdgeGap;
    // This and the next three are handed to ax_ftcvvx3 as they came in, in the order iFit1, bFit4,
    // bFit2, bFit3.
    int bFit4;
    int iFit1;
    int bFit2;
    int bFit3;
    // Points to a local of hl_FitEdgeTermsToVertex3; copies of the record share that marker.
    vuq::KelSelfIntLoopAroundVertexRiskMarker* pzRisk;  // null unless switch 234 is set
};

// The risk marker's calls, whose failures are logged and do not stop the fit.
void st_RiskSetup(FitRecord* pz, AX_ELEMENT* pzVertex)
{
    if (pz->pzRisk == nullptr || pzVertex == nullptr)
        return;
    // Caught here because an exception passing through would end the whole fit, not just the
    // marking.
    try {
        pz->pzRisk->SetupOriginalDataForVertex(pzVertex);
    } catch (const KxuException& e) {
        ax_Warn(NAME, 0, e.GetMessage());
    } catch (const std::exception& e) {
        ax_Warn(NAME, 0, e.what());
    }
}

// Belongs after the change, on a vertex that st_RiskSetup was given before it.
void st_RiskCheck(FitRecord* pz, AX_ELEMENT* pzVertex)
{
    if (pz->pzRisk == nullptr || pzVertex == nullptr)
        return;
    try {
        pz->pzRisk->CheckRisk(pzVertex);
    } catch (const KxuException& e) {
        ax_Warn(NAME, 0, e.GetMessage());
    } catch (const std::exception& e) {
        ax_Warn(NAME, 0, e.what());
    }
}

// The number is compared before and after a pass to see whether the vertex's point was modified
// meanwhile.
int st_GetPointModifyNum(AX_ELEMENT* pzVertex, int* piNum)
{
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
        return ax_Fail("st_GetPointModifyNum", 1, "ax_GetVertexPoint");
    if (ax_GetPointModifyNum(pzPoint, piNum) != 0)
        return ax_Fail("st_GetPointModifyNum", 2, "ax_GetPointModifyNum");
    return 0;
}

// The verdict goes to *pbBad; the return value is 0 when the test ran, 7 when the tolerance could
// not be read and 31 when the test itself failed.
int st_IsBad(const FitRecord& z, AX_ELEMENT* pzEdge, int* pbBad)
{
    double t0 = 0.0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        return 7;
    int iUv3d = 0;
    ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, &iUv3d);
    return hl_IsBadEdge4(z.adTol, t0, iUv3d != 0 ? 1 : 0, 0, pzEdge, pbBad) != 0 ? 31 : 0;
}

// Declared ahead because st_RemoveEdge calls it and is itself called from it.
int st_FitEdgeTerminal(AX_ELEMENT* pzVxe, int64_t lData);

// Removes the short edge, merges its removed vertex into the kept one
// (the fitted end's), refines the kept vertex and fits the removed
// vertex's other edges to it. -1 when the edge closed on one vertex.
int st_RemoveEdge(FitRecord* pz, AX_ELEMENT** ppzEdge, int iConnection)
{
    static const char* const acName = "st_RemoveEdge";
    if (ppzEdge == nullptr || *ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(*ppzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    if (iConnection != 1 && iConnection != 2)
        return ax_Fail(acName, 12, "illegal value for eCon");
    // With iConnection 1 the start was fitted, so the start is kept and the end goes; with 2 it is
    // the other way round.
    AX_ELEMENT* pzKeep = iConnection == 1 ? pzStart : pzEnd;
    AX_ELEMENT* pzGone = iConnection == 1 ? pzEnd : pzStart;
    // Ids are taken while both vertices surely exist. After the deletion the old pointers may be
    // stale, so everything is looked up again by id.
    int32_t iKeepId = 0, iGoneId = 0;
    if (ax_getidx(pzKeep, &iKeepId) != 0 || ax_getidx(pzGone, &iGoneId) != 0)
        return ax_Fail(acName, 23, "ax_getidx");
    double adKeep[3];
    if (ax_GetVertexGeometry(pzKeep, adKeep) != 0)
        return ax_Fail(acName, 13, "ax_GetVertexGeometry");
    // What the removal leaves is found again in the edge's body, which need
    // not be the current one.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(*ppzEdge, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 24, "ax_GetElementBody");
    // The caller's pointer is cleared after this, which tells st_FitEdgeTerminal that there is no
    // edge left to test or heal.
    if (ax_dlegal(*ppzEdge) != 0)
        return ax_Fail(acName, 14, "ax_dlegal");
    *ppzEdge = nullptr;
    // Equal ids mean the edge was closed on one vertex: there is no second vertex to merge and no
    // other edges to bring over.
    if (iKeepId == iGoneId)
        return -1;

    struct EdgeEnd {
        int32_t iId;
        int iConnection;
    };
    // Edges are remembered by id and end, since the merge and the nested fits below can delete
    // some of them.
    std::vector<EdgeEnd> vEnd;
    // Gathered before the merge, because afterwards the vanished vertex no longer leads to its
    // edges. If it went together with the edge, the list stays empty.
    if (AX_ELEMENT* pzGoneNow = st_FindInBody(pzBody, AX_TYPE_VERTEX, iGoneId)) {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        int* aiConnection = nullptr;
        if (ax_GetVertexAllEdge2(pzGoneNow, &nEdge, &apzEdge, &aiConnection) != 0)
            return ax_Fail(acName, 21, "ax_GetVertexAllEdge2");
        int iRc = 0;
        // An error only ends the loop, so that both arrays are freed before the function returns.
        for (int i = 0; i < nEdge && apzEdge != nullptr && aiConnection != nullptr && iRc == 0; ++i) {
            int32_t iId = 0;
            if (ax_getidx(apzEdge[i], &iId) != 0)
                iRc = ax_Fail(acName, 23, "ax_getidx");
            vEnd.push_back({iId, aiConnection[i]});
        }
        void* pv = apzEdge;
        ax_free(&pv);
        pv = aiConnection;
        ax_free(&pv);
        if (iRc != 0)
            return iRc;
    }
    if (AX_ELEMENT* pzKeepNow = st_FindInBody(pzBody, AX_TYPE_VERTEX, iKeepId)) {
        AX_ELEMENT* pzGoneNow = st_FindInBody(pzBody, AX_TYPE_VERTEX, iGoneId);
        if (pzGoneNow != nullptr && ax_mrrkdx(pzKeepNow, &pzGoneNow) != 0)
            return ax_Fail(acName, 16, "ax_mrrkdx");
        if (hl_RefineVertexCod(pz->adTol, pzKeepNow) != 0)
            return ax_Fail(acName, 17, "hl_RefineVertexCod");
    }
    // A copy, so that the caller's walk goes on with its own point and tolerance. With dTermTol 0
    // any move greater than 0 leads to a boundary repair. The other options carry over, so a
    // nested fit may remove further short edges.
    FitRecord zNew = *pz;
    zNew.dTermTol = 0.0;
    for (int k = 0; k < 3; ++k)
        zNew.adVertex[k] = adKeep[k];
    for (const EdgeEnd& e : vEnd) {
        // Null when a nested fit has already removed this edge.
        AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, e.iId);
        if (pzEdge == nullptr)
            continue;
        AX_ELEMENT* pzVxe = nullptr;
        if ((e.iConnection == 1 ? ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) : ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe)) != 0 ||
            pzVxe == nullptr)
            return ax_Fail(acName, 21, e.iConnection == 1 ? "ax_GetEdgeStartVtxEdg" : "ax_GetEdgeEndVtxEdg");
        // A failure here is logged and the remaining edges still get their turn; a negative result
        // is passed over without a message.
        if (const int iRc = st_FitEdgeTerminal(pzVxe, reinterpret_cast<int64_t>(&zNew)); iRc > 0)
            ax_Warn(acName, iRc, "st_FitEdgeTerminal");
    }
    return 0;
}

void st_ShowNewTerminal(AX_ELEMENT* pzEdge, int iConnection, const double adPoint[3])
{
    if (ax_GetDebugLevel() <= 5)
        return;
    int32_t iId = 0;
    ax_getidx(pzEdge, &iId);
    char ac[256];
    std::snprintf(ac, sizeof ac, "  /%s/", "st_FitEdgeTerminal");
    ax_ShowMessageString(1, 6, ac);
    std::snprintf(ac, sizeof ac, "     edge ID=[%" PRId32 "]", iId);
    ax_ShowMessageString(1, 6, ac);
    if (iConnection == 1)
        std::snprintf(ac, sizeof ac, "     New start terminal = ( %lf, %lf, %lf )", adPoint[0], adPoint[1], adPoint[2]);
    else
        std::snprintf(ac, sizeof ac, "     New end terminal   = ( %lf, %lf, %lf )", adPoint[0], adPoint[1], adPoint[2]);
    ax_ShowMessageString(1, 6, ac);
}

// One edge at the vertex: its terminal there fitted to the record's point
// when the decision asks for it. -2 when an edge removal closed on itself.
int st_FitEdgeTerminal(AX_ELEMENT* pzVxe, int64_t lData)
{
    static const char* const acName = "st_FitEdgeTerminal";
    // The walk passes its data as an integer, here the address of a FitRecord that must outlive
    // the walk.
    FitRecord* pz = reinterpret_cast<FitRecord*>(lData);
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 2, "ax_GetVxeEdge");
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 3, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 4, "ax_GetCurveDegenFlag");
    // A degenerate edge has no extent to fit and counts as done.
    if (iDegen == 1)
        return 0;
    // The model's own tolerances, used only for the gap healing at the end; the other steps take
    // those of the record.
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    int bForbid = 0, iForbidType = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid, &iForbidType) != 0)
        return ax_Fail(acName, 6, "ax_EdgeIsForbidChange");
    // Forbid type 1 leaves the edge wholly alone. With another type it is still fitted, but the
    // state before the fit is not tested and so no gap is healed.
    if (bForbid && iForbidType == 1)
        return 0;
    // -1 stands for not tested and switches off the healing below. A test that fails is logged and
    // counts as not tested, so the fit itself still goes ahead.
    int iBadBefore = -1;
    if (pz->bHealGap && !bForbid) {
        const int iRc = st_IsBad(*pz, pzEdge, &iBadBefore);
        if (iRc != 0 || iBadBefore < 0) {
            if (iRc != 0)
                ax_Warn(acName, iRc, "hl_IsBadEdge4");
            iBadBefore = -1;
        }
    }
    int iConnection = 0;
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        return ax_Fail(acName, 11, "ax_GetVxeConnection");
    if (iConnection != 1 && iConnection != 2)
        return ax_Fail(acName, 17, "Illegal value for eCon");
    // Exactly one of the two targets is set; the null one marks the end that is not being fitted.
    const bool bStart = iConnection == 1;
    const double* adStart = bStart ? pz->adVertex : nullptr;
    const double* adEnd = bStart ? nullptr : pz->adVertex;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
    int bNeed = 0;
    if (hl_IsNeedToFitEdgeTerminalToCoord(pz->adTol, pz->dTermTol, pzEdge, adStart, adEnd, pz->bVertexEdgeGap,
                                          &bNeed) != 0)
        return ax_Fail(acName, bStart ? 13 : 15, "hl_IsNeedToFitEdgeTerminalToCoord");
    if (!bNeed)
        return 0;
    NW_CURVE* pzNew = nullptr;
    // From here pzNew belongs to this function, and each way out below has to free it.
    if (ax_ftcvvx3(pz->adTol, pzGeometry, adStart, adEnd, pz->iFit1, pz->bFit4, pz->bFit2, pz->bFit3, &pzNew) != 0 ||
        pzNew == nullptr) {
        if (pzNew != nullptr)
            nwFreNbs(&pzNew);
        return ax_Fail(acName, bStart ? 14 : 16, "ax_ftcvvx3");
    }
    // Measured while the curve still holds its old geometry; once it is replaced, the old
    // terminals are gone.
    double dMoveStart = 0.0, dMoveEnd = 0.0;
    if (gm_CalcEdgeTerminalMove(pzEdge, pzCurve, &dMoveStart, &dMoveEnd) != 0) {
        nwFreNbs(&pzNew);
        return ax_Fail(acName, 18, "gm_CalcEdgeTerminalMove");
    }
    const int iReplace = ax_ReplaceCurveGeometry(pzCurve, pzNew);
    nwFreNbs(&pzNew);
    if (iReplace != 0)
        return ax_Fail(acName, 19, "ax_ReplaceCurveGeometry");
    st_ShowNewTerminal(pzEdge, iConnection, pz->adVertex);
    // The larger move decides. With dTermTol 0.01, moves of 0.002 and 0.03 give 0.03 and the
    // boundary is repaired; a move of exactly 0.01 is not enough.
    if (std::max(dMoveStart, dMoveEnd) > pz->dTermTol && ax_RepairEdgeBoundary(pz->adTol, pzEdge) != 0)
        return ax_Fail(acName, 20, "ax_RepairEdgeBoundary");

    if (pz->bRemoveShort == 1) {
        double t5 = 0.0;
        if (ax_GetTolByIndex(5, &t5) != 0)
            return ax_Fail(acName, 21, "ax_GetTolByIndex");
        int bShort = 0;
        // Tested after the refit, since moving a terminal can be what makes the edge short.
        if (ax_CheckShortEdge(t5, pzEdge, 1, pz->bShortUv, &bShort) != 0)
            return ax_Fail(acName, 22, "ax_CheckShortEdge");
        if (bShort) {
            // Passing iConnection keeps the vertex that is being walked around and drops the one
            // at the far end.
            const int iRc = st_RemoveEdge(pz, &pzEdge, iConnection);
            if (iRc < 0)
                return -2;
            if (iRc > 0)
                return ax_Fail(acName, 23, "st_RemoveEdge");
        }
    }
    // Stops here when the state before was not tested or the edge has just been removed.
    if (iBadBefore < 0 || pzEdge == nullptr)
        return 0;
    int iBadAfter = 0;
    if (const int iRc = st_IsBad(*pz, pzEdge, &iBadAfter))
        return ax_Fail(acName, 31, "hl_IsBadEdge4");
    if (iBadAfter != 1)
        return 0;
    AX_ELEMENT* pzV1 = nullptr;
    AX_ELEMENT* pzV2 = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzV1, &pzV2) != 0 || pzV1 == nullptr || pzV2 == nullptr)
        return ax_Fail(acName, 32, "no vertex");
    // Both ends are recorded again, because the healing can affect the far vertex too, not only
    // the one being fitted.
    st_RiskSetup(pz, pzV1);
    st_RiskSetup(pz, pzV2);
    // The flag is 1 when the edge was good before and the fit made it bad, and 0 when it was bad
    // already.
    const int iHeal = hl_HealEdgeWithGapByFittingToVertex(adTol, iBadBefore == 0 ? 1 : 0, pzEdge);
    // No outcome fails the fit: a positive code is logged, a negative one has its entries cleared
    // from the error stack, and only 0 leads to the risk checks.
    if (iHeal > 0)
        ax_Warn(acName, iHeal, "hl_HealEdgeWithGapByFittingToVertex");
    else if (iHeal < 0)
        erClear();
    else {
        st_RiskCheck(pz, pzV1);
        st_RiskCheck(pz, pzV2);
    }
    return 0;
}

} // namespace

// Returns 0 on success, 1 for a null argument or an unreadable modify number at the start, 11 for
// the vertex's position, 12 for the tolerance, 21 for a failed walk, 22 for the modify number
// after a pass and 99 for an exception stopped by the guard.
int hl_FitEdgeTermsToVertex3(const double adTol[3], AX_ELEMENT* pzVertex, int bRemoveShort, int bShortUv, int iFit1,
                             int bFit2, int bFit3, int bHealGap, int bVertexEdgeGap, int bFit4)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (adTol == nullptr || pzVertex == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        int iAvoid = 0;
        ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, &iAvoid);
        vuq::KelSelfIntLoopAroundVertexRiskMarker zRisk;
        FitRecord z{};
        z.pzRisk = iAvoid != 0 ? &zRisk : nullptr;
        // Has to come before the first edge is touched, as the marker needs the vertex in its
        // original state.
        st_RiskSetup(&z, pzVertex);

        int iModify = 0;
        if (st_GetPointModifyNum(pzVertex, &iModify) != 0)
            return ax_Fail(NAME, 1, "st_GetPointModifyNum");
        for (int k = 0; k < 3; ++k)
            z.adTol[k] = adTol[k];
        double t9 = 0.0;
        if (ax_GetTolByIndex(9, &t9) != 0)
            return ax_Fail(NAME, 12, "ax_GetTolByIndex");
        // adTol[1] is only compared; the value taken is adTol[0] or t9. With adTol[0] 0.01,
        // adTol[1] 0.001 and t9 0.0005 the result is 0.01; with t9 0.002 it is 0.002.
        z.dTermTol = adTol[1] > t9 ? adTol[0] : t9;
        z.bRemoveShort = bRemoveShort;
        z.bShortUv = bShortUv;
        z.bHealGap = bHealGap;
        z.bVertexEdgeGap = bVertexEdgeGap;
        z.bFit4 = bFit4;
        z.iFit1 = iFit1;
        z.bFit2 = bFit2;
        z.bFit3 = bFit3;

        // Removing a short edge can shift the vertex, and edges fitted earlier in the pass then
        // end at the old point. A second pass brings them along; there is no third, even if the
        // point changes again.
        for (int iPass = 0; iPass < 2; ++iPass) {
            if (ax_GetVertexGeometry(pzVertex, z.adVertex) != 0)
                return ax_Fail(NAME, 11, "ax_GetVertexGeometry");
            const int iWalk = ax_DoForAllWithDataByTableCheck(pzVertex, AX_LIST_VERTEX_VXE, st_FitEdgeTerminal,
                                                              bRemoveShort != 0 ? 2 : 0, reinterpret_cast<int64_t>(&z));
            // The removed edge was closed on one vertex. The call ends as a success without
            // looking at pzVertex again, neither for another pass nor for the risk check.
            if (bRemoveShort != 0 && iWalk < 0)
                return 0;
            if (iWalk != 0)
                return ax_Fail(NAME, 21, "ax_DoForAllWithDataByTableCheck");
            int iNow = 0;
            if (st_GetPointModifyNum(pzVertex, &iNow) != 0)
                return ax_Fail(NAME, 22, "st_GetPointModifyNum");
            // An unchanged number means that the point used in this pass still holds, so all its
            // fits stand.
            if (iNow == iModify)
                break;
            iModify = iNow;
        }
        st_RiskCheck(&z, pzVertex);
        return 0;
    });
}
