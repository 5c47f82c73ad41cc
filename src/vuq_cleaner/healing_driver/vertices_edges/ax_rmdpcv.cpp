/*
 * Merges edges that run between the same two vertices along duplicate curves, then removes UV
 * curves lying twice in one loop. The body pass clears the visited marks, offers each listed edge
 * once to the merge step, and lists the survivors by id for the loop clean-up before clearing the
 * marks again. The merge step marks its edge, looks for an unmarked partner at the start vertex,
 * and asks the shell and loop check before ax_mrgedg deletes anything. The marks live on the
 * edges, so the merge step relies on its caller having cleared them.
 */
#include "vuq_cleaner/healing_driver/vertices_edges/ax_rmdpcv.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_gtegvx.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/query/curve/ax_CheckDuplicateNbs.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int ST_VISITED = 1;

// An element array from ax_calloc, freed on every exit.
struct st_Array {
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ~st_Array() { ax_free(reinterpret_cast<void**>(&pp)); }
};

// Sets *pbOnSeam to 1 when the surface is closed in a direction and the UV curve's boundary flag
// belongs to that direction. It is 0 from the start, so an early return with code 0 means not on a
// seam.
int st_EdgeIsOnSeam(AX_ELEMENT* pzUvc, int* pbOnSeam)
{
    static const char* const acName = "st_EdgeIsOnSeam";
    if (pbOnSeam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbOnSeam = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcSurfaceGeometryPtr");
    int iU = -1, iV = -1;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfOpnCls");
    // A closure of -1 in either direction is taken as not known: both are set back to -1, derived
    // again with the model tolerances and read once more. If that fails, the curve counts as off
    // the seam with just a warning.
    if (iU == -1 || iV == -1) {
        double adTol[3];
        ac_SetNbfCloseFlag(pzSurface, 0, -1);
        ac_SetNbfCloseFlag(pzSurface, 1, -1);
        if (ax_GetTol(adTol) != 0 || gm_SetNbfCloseFlag(adTol, pzSurface) != 0 ||
            ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 || ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0) {
            ax_Warn(acName, 12, "gm_SetNbfCloseFlag");
            return 0;
        }
    }
    const bool bU = iU == 1 || iU == 2;
    const bool bV = iV == 1 || iV == 2;
    if (!bU && !bV)
        return 0;
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 13, "ax_GetUvcBndFlag");
    // The two sets share no flag, and a flag in neither gives 0. With iU 1 and iV 0, flag 3 gives
    // 1 since bU and bOnU hold, while flag 1 gives 0 because bV is false.
    const bool bOnU = iFlag == 3 || iFlag == 4 || iFlag == 6 || iFlag == 13 || iFlag == 14;
    const bool bOnV = iFlag == 1 || iFlag == 2 || iFlag == 5 || iFlag == 11 || iFlag == 12;
    *pbOnSeam = (bU && bOnU) || (bV && bOnV) ? 1 : 0;
    return 0;
}

// The shell of the first face use of the face of the edge's first UV curve;
// null where any link is missing.
AX_ELEMENT* st_ShellOfEdge(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzUvc = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzTFace = nullptr;
    AX_ELEMENT* pzShell = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0 || pzUvc == nullptr || ax_GetUvcFace(pzUvc, &pzFace) != 0 ||
        pzFace == nullptr || ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr ||
        ax_GetTFaceShell(pzTFace, &pzShell) != 0) {
        erClear();
        return nullptr;
    }
    return pzShell;
}

// Decides whether pzA and pzB may be merged. A refusal is return code 0 with *pbOk still 0; *pbOk
// becomes 1 only after every pair of their UV curves has passed. pbOk itself must not be null.
int stCheckSameShell(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbOk)
{
    static const char* const acName = "stCheckSameShell";
    *pbOk = 0;
    AX_ELEMENT* pzShellA = st_ShellOfEdge(pzA);
    // Without a shell for pzA the shell test is skipped; with one, a pzB that has none is refused
    // as well.
    if (pzShellA != nullptr && st_ShellOfEdge(pzB) != pzShellA)
        return 0;
    st_Array zA, zB;
    if (const int iRc = ax_GetAllElement(pzA, AX_LIST_EDGE_UVC, &zA.n, &zA.pp))
        return ax_Fail(acName, iRc, "ax_GetAllElement");
    if (const int iRc = ax_GetAllElement(pzB, AX_LIST_EDGE_UVC, &zB.n, &zB.pp))
        return ax_Fail(acName, iRc, "ax_GetAllElement");
    for (int i = 0; i < zA.n; ++i) {
        AX_ELEMENT* pzUa = zA.pp[i];
        AX_ELEMENT* pzLoopA = nullptr;
        if (const int iRc = ax_GetUvcLoop(pzUa, &pzLoopA))
            return ax_Fail(acName, iRc, "ax_GetUvcLoop");
        for (int j = 0; j < zB.n; ++j) {
            AX_ELEMENT* pzUb = zB.pp[j];
            AX_ELEMENT* pzLoopB = nullptr;
            if (const int iRc = ax_GetUvcLoop(pzUb, &pzLoopB))
                return ax_Fail(acName, iRc, "ax_GetUvcLoop");
            if (pzLoopA == nullptr || pzLoopA != pzLoopB)
                continue;
            AX_ELEMENT* pzPrev = nullptr;
            AX_ELEMENT* pzNext = nullptr;
            if (const int iRc = ax_GetUvcPrevInLoop(pzUa, &pzPrev))
                return ax_Fail(acName, iRc, "ax_GetUvcPrevInLoop");
            if (const int iRc = ax_GetUvcNextInLoop(pzUa, &pzNext))
                return ax_Fail(acName, iRc, "ax_GetUvcNextInLoop");
            int bSeam = 0;
            if (const int iRc = st_EdgeIsOnSeam(pzUa, &bSeam))
                return ax_Fail(acName, iRc, "st_EdgeIsOnSeam");
            // Neighbours in the loop pass, except on a seam when the loop holds just these two
            // curves. Curves that are not neighbours pass only on a seam: in a loop of four on a
            // closed cylinder, seam curves 1 and 3 have bSeam 1 and pass; the same layout on a
            // plane has bSeam 0 and is refused.
            if (pzUb == pzPrev || pzUb == pzNext) {
                int nUvc = 0;
                if (const int iRc = ax_gnuvlp(pzLoopA, &nUvc))
                    return ax_Fail(acName, iRc, "ax_gnuvlp");
                if (bSeam != 0 && nUvc == 2)
                    return 0;
            } else if (bSeam == 0) {
                return 0;
            }
        }
    }
    *pbOk = 1;
    return 0;
}

// Tries one edge against the edges at its start vertex and stops at the first merge. Code 0 covers
// both a merge and nothing found; the caller tells them apart by whether *ppzEdge changed.
int st_MaintainDuplicatedEdgeBody(AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_MaintainDuplicatedEdge";
    if (ppzEdge == nullptr || *ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer in edgep");
    AX_ELEMENT* pzEdge = *ppzEdge;
    // Marked before the search because the edge is itself among those at its start vertex and
    // would otherwise be met as its own duplicate. Without a merge the mark stays, so a later edge
    // does not test the same pair again.
    if (const int iRc = ax_SetEdgeDummy(pzEdge, ST_VISITED, 1))
        return ax_Fail(acName, iRc, "ax_SetEdgeDummy");
    NW_CURVE* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve))
        return ax_Fail(acName, iRc, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (const int iRc = ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd))
        return ax_Fail(acName, iRc, "ax_GetEdgeVertices");
    if (pzStart == nullptr || pzEnd == nullptr || pzCurve == nullptr)
        return 0;
    st_Array zAround;
    if (const int iRc = ax_gtegvx(pzStart, &zAround.n, &zAround.pp))
        return ax_Fail(acName, iRc, "ax_gtegvx");
    for (int i = 0; i < zAround.n; ++i) {
        AX_ELEMENT* pzOther = zAround.pp[i];
        int iVisited = 0;
        if (const int iRc = ax_GetEdgeDummy(pzOther, ST_VISITED, &iVisited))
            return ax_Fail(acName, iRc, "ax_GetEdgeDummy");
        if (iVisited != 0)
            continue;
        AX_ELEMENT* pzOtherStart = nullptr;
        AX_ELEMENT* pzOtherEnd = nullptr;
        ax_GetEdgeStartVertex(pzOther, &pzOtherStart);
        if (pzOtherStart == nullptr)
            return ax_Fail(acName, 2, "Null Pointer");
        ax_GetEdgeEndVertex(pzOther, &pzOtherEnd);
        if (pzOtherEnd == nullptr)
            return ax_Fail(acName, 3, "Null Pointer");
        // Takes the neighbour's vertex away from pzStart, so its direction does not matter: for an
        // edge A to B, a neighbour B to A starts at B, which makes pzFar B, equal to pzEnd.
        AX_ELEMENT* pzFar = pzOtherStart == pzStart ? pzOtherEnd : pzOtherStart;
        if (pzFar != pzEnd)
            continue;
        NW_CURVE* pzOtherCurve = nullptr;
        if (const int iRc = ax_GetEdgeGeometryPtr(pzOther, &pzOtherCurve))
            return ax_Fail(acName, iRc, "ax_GetEdgeGeometryPtr");
        int bDuplicate = 0;
        if (const int iRc = ax_CheckDuplicateNbs(pzCurve, pzOtherCurve, &bDuplicate))
            return ax_Fail(acName, iRc, "ax_CheckDuplicateNbs");
        if (bDuplicate == 0)
            continue;
        int bOk = 0;
        if (const int iRc = stCheckSameShell(pzEdge, pzOther, &bOk))
            return ax_Fail(acName, iRc, "stCheckSameShell");
        if (bOk == 0)
            continue;
        // The neighbour survives: it is not visited yet and keeps its own
        // slot, so no slot of the caller's array is left on a deleted edge
        // before its turn.
        AX_ELEMENT* pzRemoved = pzEdge;
        if (const int iRc = ax_mrgedg(pzOther, &pzRemoved))
            return ax_Fail(acName, iRc, "ax_mrgedg");
        *ppzEdge = pzOther;
        return 0;
    }
    return 0;
}

// The ids of the body's edges now, in list order.
int st_EdgeIds(AX_ELEMENT* pzBody, std::vector<int32_t>* pv)
{
    st_Array z;
    if (const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &z.n, &z.pp))
        return iRc;
    pv->clear();
    for (int i = 0; i < z.n; ++i) {
        int32_t iId = 0;
        // An edge whose id cannot be read is left out without an error, and so misses the loop
        // clean-up.
        if (ax_getidx(z.pp[i], &iId) == 0)
            pv->push_back(iId);
    }
    return 0;
}

int st_ClearVisited(AX_ELEMENT* pzBody)
{
    st_Array z;
    if (const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &z.n, &z.pp))
        return iRc;
    for (int i = 0; i < z.n; ++i)
        if (const int iRc = ax_SetEdgeDummy(z.pp[i], ST_VISITED, 0))
            return iRc;
    return 0;
}

int st_RemoveDuplicatedCurveInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveDuplicatedCurveInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    st_Array zEdges;
    if (const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &zEdges.n, &zEdges.pp))
        return ax_Fail(acName, iRc, "ax_GetAllElement");
    // A mark left from earlier use would hide an edge from its neighbours' search, so all are
    // cleared first.
    if (const int iRc = st_ClearVisited(pzBody))
        return ax_Fail(acName, iRc, "ax_SetEdgeDummy");
    // Only a slot's own edge is ever deleted, and only in its turn; the
    // other slots stay valid through the pass.
    int iFirst = 0;
    // With three mutual duplicates and no refusals, the first folds into one of the others, the
    // remaining pair folds in turn, and the last finds no unmarked partner: one edge is left. A
    // failing edge is logged and the loop goes on.
    for (int i = 0; i < zEdges.n; ++i)
        if (const int iRc = ax_MaintainDuplicatedEdge(&zEdges.pp[i]))
            ax_Warn(acName, iRc, "ax_MaintainDuplicatedEdge");
    // The survivors looked up by id: spike removal may delete an edge.
    std::vector<int32_t> viIds;
    // If this listing fails, viIds is still empty, so the next loop does nothing, but the marks
    // are still cleared before the code is returned.
    if (const int iRc = st_EdgeIds(pzBody, &viIds))
        iFirst = ax_Fail(acName, iRc, "ax_GetAllElement");
    _AX_BODY* pzAxBody = static_cast<_AX_BODY*>(pzBody);
    for (const int32_t iId : viIds) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_SearchElementByIdInBody(pzAxBody, AX_TYPE_EDGE, iId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        if (const int iRc = ax_RemoveUVCInSameLoop(&pzEdge))
            ax_Warn(acName, iRc, "ax_RemoveUVCInSameLoop");
    }
    // Runs even after an earlier failure, so that marks do not outlast the pass; the earlier
    // failure's code wins over one from here.
    if (const int iRc = st_ClearVisited(pzBody))
        return iFirst != 0 ? iFirst : ax_Fail(acName, iRc, "ax_SetEdgeDummy");
    return iFirst;
}

} // namespace

int ax_MaintainDuplicatedEdge(AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("ax_MaintainDuplicatedEdge", 99, [&] { return st_MaintainDuplicatedEdgeBody(ppzEdge); });
}

int ax_RemoveDuplicatedCurveInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveDuplicatedCurveInBody", 99,
                        [&] { return st_RemoveDuplicatedCurveInBody(pzBody); });
}

int ax_rmdpcv()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveDuplicatedCurveInBody, 0);
}
