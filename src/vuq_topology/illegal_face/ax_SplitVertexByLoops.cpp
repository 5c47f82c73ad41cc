/*
 * Separates loops that share a vertex but are not linked around it, by giving every further group
 * of edge ends its own copy of that vertex. A pass over the UV curves of the edges merges groups
 * of edge ends, either through a given loop or through another loop's step from one edge to the
 * next. The loops to serve then become an ordered list of distinct groups: the first keeps the
 * vertex, and st_SplitVertex moves the others. Grouping and selection finish before the first
 * edit, so an error or warning in them leaves the model as it was.
 */
#include "vuq_topology/illegal_face/ax_SplitVertexByLoops.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_heal/primitives/vertex_terminal/hl_CollectLoopAroundVertex.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_SplitVertexByLoops";

// A UV curve of a vertex-edge use's edge; bArriving when its loop runs into
// the vertex along it.
struct VxeUvc {
    AX_ELEMENT* pzUvc;
    bool bArriving;
};

int st_GetVxeAllUvc(AX_ELEMENT* pzVxe, std::vector<VxeUvc>* pv)
{
    pv->clear();
    AX_ELEMENT* pzEdge = nullptr;
    int iConnection = 0;
    std::vector<AX_ELEMENT*> vUvc;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr || ax_GetVxeConnection(pzVxe, &iConnection) != 0 ||
        !st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return ax_Fail("st_GetVxeAllUvc", 1, "ax_GetEdgeAllUvc");
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return ax_Fail("st_GetVxeAllUvc", 2, "ax_GetUvcDirectionFlag");
        // A curve of direction 1 runs from the edge's start to its end, so it arrives at the use
        // with connection 2; with direction -1 it arrives at connection 1. For an edge that both
        // starts and ends at the vertex, this test makes a curve arrive at one of the two uses and
        // not at both.
        pv->push_back({pzUvc, (iDir == 1 && iConnection == 2) || (iDir == -1 && iConnection == 1)});
    }
    return 0;
}

// The edge end at which the UV curve starts in its loop.
int st_GetUvcVxe(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzVxe)
{
    *ppzVxe = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    int iDir = 0;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail("st_GetUvcVxe", 1, "ax_GetUvcEdge");
    const int iRc = iDir == 1 ? ax_GetEdgeStartVtxEdg(pzEdge, ppzVxe) : ax_GetEdgeEndVtxEdg(pzEdge, ppzVxe);
    if (iRc != 0 || *ppzVxe == nullptr)
        return ax_Fail("st_GetUvcVxe", 2, "ax_GetEdgeStartVtxEdg");
    return 0;
}

// Moves the edge ends of one group onto a copy of the vertex.
int st_SplitVertex(AX_ELEMENT* pzVertex, const std::vector<AX_ELEMENT*>& vVxe, AX_ELEMENT** ppzCopy)
{
    *ppzCopy = nullptr;
    AX_ELEMENT* pzCopy = nullptr;
    if (ax_CopyVertex(pzVertex, 0, nullptr, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail("st_SplitVertex", 1, "ax_CopyVertex");
    for (AX_ELEMENT* pzVxe : vVxe) {
        AX_ELEMENT* pzEdge = nullptr;
        int iConnection = 0;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail("st_SplitVertex", 11, "ax_GetVxeEdge");
        if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
            return ax_Fail("st_SplitVertex", 12, "ax_GetVxeConnection");
        // Edge and connection had to be read before this point, as the use is deleted here and
        // they tell where the copy goes. The call takes the address of a pointer, so it gets a
        // local one and the const list stays as it is.
        AX_ELEMENT* pzGone = pzVxe;
        if (ax_dlvxeg(&pzGone) != 0)
            return ax_Fail("st_SplitVertex", 13, "ax_dlvxeg");
        if (iConnection == 1) {
            if (ax_AttachVertexToEdge(pzEdge, pzCopy, nullptr) != 0)
                return ax_Fail("st_SplitVertex", 14, "ax_AttachVertexToEdge");
        } else if (ax_AttachVertexToEdge(pzEdge, nullptr, pzCopy) != 0) {
            return ax_Fail("st_SplitVertex", 15, "ax_AttachVertexToEdge");
        }
    }
    *ppzCopy = pzCopy;
    return 0;
}

// Renumbers the larger group to the smaller in both tables.
void Join(std::vector<int>* pvVxe, std::vector<int>* pvLoop, int a, int b)
{
    if (a == b)
        return;
    // Group numbers count from 1, so loops still at -1 are never renumbered. a and b come by
    // value, which matters because the caller passes an entry of a table that is rewritten here.
    const int iKeep = std::min(a, b), iFold = std::max(a, b);
    for (int& g : *pvVxe)
        if (g == iFold)
            g = iKeep;
    for (int& g : *pvLoop)
        if (g == iFold)
            g = iKeep;
}

int st_SplitVertexByLoopsBody(AX_ELEMENT* pzVertex, int nLoop, AX_ELEMENT** apzLoop, int nSelected,
                              AX_ELEMENT** apzSelected, int* pnNew, AX_ELEMENT*** ppzNew)
{
    if (pzVertex == nullptr || nLoop < 0 || (nLoop > 0 && apzLoop == nullptr) ||
        (nSelected > 0 && apzSelected == nullptr))
        return ax_Fail(NAME, 1, "invalid input");
    std::vector<AX_ELEMENT*> vVxe;
    if (!st_topo::ListOf(pzVertex, AX_LIST_VERTEX_VXE, &vVxe))
        return ax_Fail(NAME, 5, "ax_GetVertexAllVxe");
    const int m = static_cast<int>(vVxe.size());
    // Each edge end starts alone in group i + 1; a loop has -1 until one of its curves turns up at
    // the vertex.
    std::vector<int> viLoopGroup(static_cast<size_t>(nLoop), -1), viVxeGroup(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
        viVxeGroup[static_cast<size_t>(i)] = i + 1;
    const std::vector<AX_ELEMENT*> vLoop(apzLoop, apzLoop + nLoop);

    std::vector<VxeUvc> vUvc;
    for (int i = 0; i < m; ++i) {
        if (st_GetVxeAllUvc(vVxe[static_cast<size_t>(i)], &vUvc) != 0)
            return ax_Fail(NAME, 11, "st_GetVxeAllUvc");
        for (const VxeUvc& z : vUvc) {
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(z.pzUvc, &pzLoop) != 0)
                return ax_Fail(NAME, 12, "ax_GetUvcLoop");
            const auto it = std::find(vLoop.begin(), vLoop.end(), pzLoop);
            if (pzLoop != nullptr && it != vLoop.end()) {
                // Take four edge ends in groups 1 to 4, with loop A on the first two edges and
                // loop B on the last two. A adopts group 1, then the second end folds 2 into 1; B
                // adopts 3 and folds 4 into it. The ends finish as 1, 1, 3, 3, which makes two
                // groups.
                int& g = viLoopGroup[static_cast<size_t>(it - vLoop.begin())];
                if (g < 0)
                    g = viVxeGroup[static_cast<size_t>(i)];
                else
                    Join(&viVxeGroup, &viLoopGroup, g, viVxeGroup[static_cast<size_t>(i)]);
                continue;
            }
            // A passage is handled once, from the curve that arrives; the next curve in the loop
            // supplies the edge end by which it leaves.
            if (!z.bArriving)
                continue;
            // A loop outside the given ones passes through the vertex here.
            AX_ELEMENT* pzNext = nullptr;
            AX_ELEMENT* pzNextVxe = nullptr;
            if (ax_GetUvcNextInLoop(z.pzUvc, &pzNext) != 0 || pzNext == nullptr)
                return ax_Fail(NAME, 13, "ax_GetUvcNextInLoop");
            if (st_GetUvcVxe(pzNext, &pzNextVxe) != 0)
                return ax_Fail(NAME, 14, "st_GetUvcVxe");
            const auto itVxe = std::find(vVxe.begin(), vVxe.end(), pzNextVxe);
            if (itVxe == vVxe.end()) {
                ax_Warn(NAME, 0, "invalid link (Vxe)");
                return 0;
            }
            Join(&viVxeGroup, &viLoopGroup, viVxeGroup[static_cast<size_t>(i)],
                 viVxeGroup[static_cast<size_t>(itVxe - vVxe.begin())]);
        }
    }
    for (int g : viLoopGroup)
        if (g < 0) {
            ax_Warn(NAME, 0, "invalid topology");
            return 0;
        }

    std::vector<int> viOrder;
    const int nOrder = nSelected > 0 ? nSelected : nLoop;
    for (int i = 0; i < nOrder; ++i) {
        AX_ELEMENT* pzLoop = nSelected > 0 ? apzSelected[i] : apzLoop[i];
        const auto it = std::find(vLoop.begin(), vLoop.end(), pzLoop);
        if (it == vLoop.end())
            return ax_Fail(NAME, 21, "invalid input (the specified loop is bad)");
        const int g = viLoopGroup[static_cast<size_t>(it - vLoop.begin())];
        // Group numbers are final only after the last Join, so they are read here and not earlier.
        // Loops in groups 1, 3, 1 give the order 1, 3 and therefore one copy.
        if (std::find(viOrder.begin(), viOrder.end(), g) == viOrder.end())
            viOrder.push_back(g);
    }

    std::vector<AX_ELEMENT*> vNew;
    // The first group in the order stays on pzVertex, and so do edge ends whose group has no loop
    // in the order. An edge end belongs to one group, so entries of vVxe deleted in one round are
    // not used again in a later one.
    for (size_t k = 1; k < viOrder.size(); ++k) {
        std::vector<AX_ELEMENT*> vMember;
        for (int i = 0; i < m; ++i)
            if (viVxeGroup[static_cast<size_t>(i)] == viOrder[k])
                vMember.push_back(vVxe[static_cast<size_t>(i)]);
        AX_ELEMENT* pzCopy = nullptr;
        if (st_SplitVertex(pzVertex, vMember, &pzCopy) != 0)
            return ax_Fail(NAME, 23, "st_SplitVertex");
        vNew.push_back(pzCopy);
    }
    if (pnNew != nullptr)
        *pnNew = static_cast<int>(vNew.size());
    // Null is written first, so the caller reads null both when nothing was split and when the
    // allocation fails. The splits are already done by then.
    if (ppzNew != nullptr) {
        *ppzNew = nullptr;
        if (!vNew.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vNew.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(NAME, 22, "ax_calloc");
            std::copy(vNew.begin(), vNew.end(), static_cast<AX_ELEMENT**>(pv));
            *ppzNew = static_cast<AX_ELEMENT**>(pv);
        }
    }
    return 0;
}

} // namespace

int ax_SplitVertexByLoops(AX_ELEMENT* pzVertex, int nLoop, AX_ELEMENT** apzLoop, int nSelected,
                          AX_ELEMENT** apzSelected, int* pnNew, AX_ELEMENT*** ppzNew)
{
    return st_SplitVertexByLoopsBody(pzVertex, nLoop, apzLoop, nSelected, apzSelected, pnNew, ppzNew);
}

int ax_SplitVertexByLoopsInVertex(AX_ELEMENT* pzVertex)
{
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (hl_CollectLoopAroundVertex(pzVertex, &nLoop, &apzLoop) != 0)
        return ax_Fail("ax_SplitVertexByLoopsInVertex", 11, "hl_CollectLoopAroundVertex");
    int iRc = 0;
    // A single loop has nothing to be separated from. A failed split is kept in iRc instead of
    // returned at once, so the collected array is freed on both paths.
    if (nLoop >= 2 && ax_SplitVertexByLoops(pzVertex, nLoop, apzLoop, 0, nullptr, nullptr, nullptr) != 0)
        iRc = ax_Fail("ax_SplitVertexByLoopsInVertex", 31, "ax_SplitVertexByLoops");
    void* pv = apzLoop;
    ax_free(&pv);
    return iRc;
}
