/*
 * Gathers the loops around a vertex by walking the ring of UV curves of each edge that meets
 * there. A first pass over the vertex's edge uses deletes inner UV curves of degenerate edges, so
 * the call can change the body, and the edges and counts read afterwards belong to the cleaned
 * topology. Each remaining UV curve leads through its loop to a face. A loop met again is appended
 * only if the face's status and the loop's edge ends at the vertex ask for it. The list is handed
 * over as one array.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_CollectLoopAroundVertex.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "hl_CollectLoopAroundVertex";

// The kernel's array copied out and freed.
// A degenerate edge at the vertex loses the UV curves that lie inside
// their surfaces; one left without any goes too.
int st_RemoveUVCForClosure(AX_ELEMENT* pzVxe)
{
    static const char* const acName = "st_RemoveUVCForClosure";
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 1, "ax_GetVxeEdge");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
    if (iDegen != 1)
        return 0;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &n, &apz) != 0)
        return ax_Fail(acName, 13, "ax_GetEdgeAllUvc");
    // Copied before the deletions below, which change the edge's own list of UV curves.
    const std::vector<AX_ELEMENT*> vUvc = st_Take(n, apz);
    std::vector<AX_ELEMENT*> vInside;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iFlag = 0;
        if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcBndFlag");
        // Flags 0 and -1 both count as inside; a curve with another flag, such as 3, stays and
        // thereby keeps the edge.
        if (iFlag == 0 || iFlag == -1)
            vInside.push_back(pzUvc);
    }
    // Loops and faces stay: only the clutter goes.
    for (AX_ELEMENT* pzUvc : vInside)
        if (ax_deluvc(1, pzUvc) != 0)
            return ax_Fail(acName, 22, "ax_deluvc");
    // The edge goes only if it had UV curves and all of them were inside. With flags 0 and 3 one
    // of two is deleted, 1 differs from 2 and the edge stays; an edge that had none from the start
    // stays as well.
    if (!vUvc.empty() && vInside.size() == vUvc.size() && ax_dlegal(pzEdge) != 0)
        return ax_Fail(acName, 31, "ax_dlegal");
    return 0;
}

// How often the vertex is an end of the loop's edges.
int st_CountVertexEnds(AX_ELEMENT* pzLoop, AX_ELEMENT* pzVertex, int* pnEnd)
{
    *pnEnd = 0;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetLoopAllEdge(pzLoop, &n, &apz) != 0)
        return ax_Fail(NAME, 8, "ax_GetLoopAllEdge Error");
    for (AX_ELEMENT* pzEdge : st_Take(n, apz)) {
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        // The two ends are compared separately, so an edge closed on the vertex adds 2. A plain
        // triangle gives 2 at a corner, a figure eight crossing itself at the vertex gives 4.
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return ax_Fail(NAME, 9, "ax_GetEdgeVertices Error");
        *pnEnd += (pzStart == pzVertex ? 1 : 0) + (pzEnd == pzVertex ? 1 : 0);
    }
    return 0;
}

// Whether the loop, already listed, is listed once more for this pass.
int st_IsListedAgain(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex,
                     const std::vector<AX_ELEMENT*>& vLoop, bool* pbAgain)
{
    *pbAgain = false;
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Fail(NAME, 7, "ax_GetFaceCreateStatus Error");
    // Only faces built by seam removal and face merging pass a vertex twice.
    if (iStatus != 3)
        return 0;
    int s = 0;
    if (const int iRc = st_CountVertexEnds(pzLoop, pzVertex, &s))
        return iRc;
    if (s <= 2)
        return 0;
    // One pass uses two edge ends, so s ends allow s / 2 listings. With s = 4 and one listing, 2 <
    // 4 lists the loop again; with two listings 4 < 4 fails and the loop is left as it is.
    const long o = std::count(vLoop.begin(), vLoop.end(), pzLoop);
    *pbAgain = 2 * o < s;
    return 0;
}

} // namespace

int hl_CollectLoopAroundVertex(AX_ELEMENT* pzVertex, int* pnLoop, AX_ELEMENT*** ppzLoops)
{
    if (pzVertex == nullptr || pnLoop == nullptr || ppzLoops == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnLoop = 0;
    // Has to run before the edges are read: it can delete degenerate edges, and pointers taken
    // earlier would be left dangling.
    if (const int iRc = ax_DoForAllByTableCheck(pzVertex, AX_LIST_VERTEX_VXE, st_RemoveUVCForClosure, 0))
        return ax_Fail(NAME, iRc, "st_RemoveUVCForClosure");

    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_GetVertexAllEdge(pzVertex, &nEdge, &apzEdge) != 0)
        return ax_Fail(NAME, 1, "ax_GetVertexAllEdge Error");
    const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
    // The total over all edges, which limits each ring walk and sizes the array. A negative count
    // adds 0 instead of wrapping round in size_t.
    size_t nUvc = 0;
    for (AX_ELEMENT* pzEdge : vEdge) {
        int n = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &n) != 0)
            return ax_Fail(NAME, 2, "ax_GetEdgeNumUvc Error");
        nUvc += static_cast<size_t>(std::max(n, 0));
    }
    if (nUvc == 0)
        return 0;

    std::vector<AX_ELEMENT*> vLoop;
    for (AX_ELEMENT* pzEdge : vEdge) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetEdgeFirstUvc(pzEdge, &pzFirst) != 0)
            return ax_Fail(NAME, 4, "ax_GetEdgeFirstUvc Error");
        // The ring of UV curves around the edge, bounded by the count read.
        AX_ELEMENT* pzUvc = pzFirst;
        // Ends when the ring comes back to its first curve or at a null link; the count stops a
        // ring that never returns to that curve.
        for (size_t nGuard = 0; pzUvc != nullptr && nGuard < nUvc; ++nGuard) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
                return ax_Fail(NAME, 5, "ax_GetUvcLoop Error");
            AX_ELEMENT* pzFace = nullptr;
            if (pzLoop != nullptr && ax_GetLoopFace(pzLoop, &pzFace) != 0)
                return ax_Fail(NAME, 6, "ax_GetLoopFace Error");
            if (pzLoop != nullptr && pzFace != nullptr) {
                // An ordinary loop has two edges at the vertex and so comes up twice; without this
                // search it would be listed for both.
                bool bAppend = std::find(vLoop.begin(), vLoop.end(), pzLoop) == vLoop.end();
                if (!bAppend) {
                    if (const int iRc = st_IsListedAgain(pzLoop, pzFace, pzVertex, vLoop, &bAppend))
                        return iRc;
                }
                if (bAppend)
                    vLoop.push_back(pzLoop);
            }
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
                return ax_Fail(NAME, 8, "ax_GetUvcNextInEdge Error");
            pzUvc = pzNext == pzFirst ? nullptr : pzNext;
        }
    }

    // Room for twice the UV curves, as the callers expect.
    void* pv = nullptr;
    // The outputs are filled only once this has succeeded. After an earlier failure the count is
    // still 0 and the caller's pointer untouched, so there is nothing to free.
    if (ax_calloc(2 * nUvc, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(NAME, 3, "ax_alloc Error");
    AX_ELEMENT** apzLoop = static_cast<AX_ELEMENT**>(pv);
    std::copy(vLoop.begin(), vLoop.end(), apzLoop);
    *ppzLoops = apzLoop;
    *pnLoop = static_cast<int>(vLoop.size());
    return 0;
}
