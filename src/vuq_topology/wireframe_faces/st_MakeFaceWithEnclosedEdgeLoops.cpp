// Loop tracing from directed edges and the one face that holds the loops.
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_VertexEdgeUse.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

using vuq::KtpDirectedEdge;

namespace {

const char* const s_acFile = "vuq_topology/st_MakeFaceWithEnclosedEdgeLoops";
// Nested branchings allowed in one trace (depths 0 to 300).
const int s_nTraceLimit = 300;

AX_ELEMENT* st_VertexOfUse(AX_ELEMENT* pzVxe)
{
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0 || pzVertex == nullptr)
        AX_RAISE("ax_GetVxeVertex");
    return pzVertex;
}

// Lookup only: a vertex that st_CollectVertexData did not put in the map raises under that name
// instead of getting an empty sorter, so the map must hold both ends of every edge that is traced.
const KtpVtxEdgeSorter& st_SorterAt(const st_VertexMap& zMap, AX_ELEMENT* pzVertex)
{
    const auto it = zMap.find(pzVertex);
    if (it == zMap.end())
        AX_RAISE("st_CollectVertexData");
    return it->second;
}

// The edge of a use and whether the use is the edge's start.
KtpDirectedEdge st_LeavingEdge(AX_ELEMENT* pzVxe)
{
    return KxuLogRethrow("st_GetVxeData", s_acFile, __LINE__, [&] {
        AX_ELEMENT* pzEdge = nullptr;
        int iConnection = 0;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0)
            AX_RAISE("ax_GetVxeEdge");
        if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
            AX_RAISE("ax_GetVxeConnection");
        // Connection 1 is the use at the edge's start, so leaving the vertex there runs the edge
        // forward; any other value means leaving from its end, which runs it reversed.
        return KtpDirectedEdge(pzEdge, iConnection == 1 ? 1 : -1);
    });
}

bool st_Contains(const std::vector<KtpDirectedEdge>& v, const KtpDirectedEdge& z)
{
    for (const KtpDirectedEdge& e : v)
        if (e == z)
            return true;
    return false;
}

// Whether an edge of the loop before its last one touches the vertex.
bool st_LoopPassesVertex(const std::vector<KtpDirectedEdge>& vLoop, AX_ELEMENT* pzVertex)
{
    // The last edge is left out because it ends at the vertex just reached and would match each
    // time. In a loop A, B, C back at A's start, only A and B are looked at, and A's start vertex
    // gives the match.
    for (size_t i = 0; i + 1 < vLoop.size(); ++i)
        if (vLoop[i].GetStartVertex() == pzVertex || vLoop[i].GetEndVertex() == pzVertex)
            return true;
    return false;
}

// Follows the edges from zCurrent until the next edge is zStart and appends them to vLoop.
// Vertices with two uses are passed within the loop below; with more uses the function calls
// itself for one candidate at a time, and a call that returns 0 has already completed the whole
// loop. On -1 the edges it appended are still in vLoop, and the caller one level up removes them.
// zVisited is shared by all depths of one trace.
int st_TraceEdgesToCreate1Loop(int iDepth, int iLimit, const KtpDirectedEdge& zStart, const KtpDirectedEdge& zCurrent,
                               const st_VertexMap& zMap, std::set<AX_ELEMENT*>& zVisited,
                               std::vector<KtpDirectedEdge>& vLoop)
{
    return KXU_GUARD_RC("st_TraceEdgesToCreate1Loop", 99, [&]() -> int {
        if (iDepth > iLimit)
            AX_RAISE("over limitation of call stack");
        KtpDirectedEdge zCur = zCurrent;
        do {
            // Running onto a directed edge already in the loop that is not the start would circle
            // for ever, so it counts as no loop. The same edge in the other direction is a
            // different entry and may follow.
            if (st_Contains(vLoop, zCur))
                return -1;
            vLoop.push_back(zCur);
            AX_ELEMENT* const pzArrive = zCur.GetEndVtxEdg();
            AX_ELEMENT* const pzVertex = st_VertexOfUse(pzArrive);
            const KtpVtxEdgeSorter& zSorter = st_SorterAt(zMap, pzVertex);
            const size_t nVtxEdg = zSorter.GetVtxEdges().size();
            if (nVtxEdg == 0)
                AX_RAISE("nVtxEdg > 0");
            KtpDirectedEdge zNextEdge(nullptr, 1);
            if (nVtxEdg == 1) {
                if (!zSorter.GetPoleFlag())
                    return -1;
                // At a pole the trace turns back along the same edge.
                zNextEdge = KtpDirectedEdge(zCur.GetEdge(), zCur.IsReversed() ? 1 : -1);
            } else {
                // From the sharpest left turn round to the right.
                AX_ELEMENT* pzCandidate = zSorter.GetNext(pzArrive);
                for (;;) {
                    if (pzCandidate == pzArrive)
                        return -1;
                    // Uses that led to a dead end earlier in this trace are passed over, also when
                    // another branch tried them, which bounds the search.
                    if (zVisited.count(pzCandidate) != 0) {
                        pzCandidate = zSorter.GetNext(pzCandidate);
                        continue;
                    }
                    const KtpDirectedEdge zCandidate = st_LeavingEdge(pzCandidate);
                    // The start edge is tested before the touching test below, since arriving back
                    // at its start vertex is how a loop closes. If another use comes before it in
                    // the turn, the touching test ends the trace instead, once the loop has two
                    // edges or more.
                    if (zCandidate == zStart) {
                        zNextEdge = zCandidate;
                        break;
                    }
                    // Passing a vertex of the loop a second time would
                    // make it touch itself.
                    if (st_LoopPassesVertex(vLoop, pzVertex))
                        return -1;
                    if (nVtxEdg == 2) {
                        zNextEdge = zCandidate;
                        break;
                    }
                    const size_t nBefore = vLoop.size();
                    const int iRc =
                        st_TraceEdgesToCreate1Loop(iDepth + 1, iLimit, zStart, zCandidate, zMap, zVisited, vLoop);
                    if (iRc == 0)
                        return 0;
                    if (iRc > 0)
                        AX_RAISE("st_TraceEdgesToCreate1Loop");
                    // The failed branch is cut off again: with 4 edges before the call and 7 after
                    // it, the last 3 go, and the next use starts from the same loop.
                    vLoop.erase(vLoop.begin() + static_cast<std::ptrdiff_t>(nBefore), vLoop.end());
                    zVisited.insert(pzCandidate);
                    pzCandidate = zSorter.GetNext(pzCandidate);
                }
            }
            if (zNextEdge.GetEdge() == nullptr)
                AX_RAISE("zNextEdge.GetEdge() != 0");
            zCur = zNextEdge;
        } while (zCur != zStart);
        return 0;
    });
}

// A vertex with a single use is a dead end unless it has the pole flag, where the trace may turn
// back.
bool st_CanPass(const st_VertexMap& zMap, AX_ELEMENT* pzVertex)
{
    const KtpVtxEdgeSorter& z = st_SorterAt(zMap, pzVertex);
    return z.GetPoleFlag() || z.GetVtxEdges().size() >= 2;
}

} // namespace

bool st_DirectedEdgeLess::operator()(const KtpDirectedEdge& a, const KtpDirectedEdge& b) const
{
    const int32_t ia = KelCompareIdElementPtr::IdOf(a.GetEdge());
    const int32_t ib = KelCompareIdElementPtr::IdOf(b.GetEdge());
    if (ia != ib)
        return ia < ib;
    return (a.IsReversed() ? -1 : 1) < (b.IsReversed() ? -1 : 1);
}

int st_CollectVertexData(const double adTol[3], double dTol, AX_ELEMENT* pzTSur,
                         const std::vector<KtpDirectedEdge>& vEdge, st_VertexMap& zVertexMap)
{
    return KXU_GUARD_RC("st_CollectVertexData", 99, [&] {
        st_ElementIdSet zSeen;
        for (const KtpDirectedEdge& e : vEdge) {
            // Sorter sizes decide how the trace goes on, so an edge listed in both directions must
            // enter its two uses once.
            if (!zSeen.insert(e.GetEdge()).second)
                continue;
            for (AX_ELEMENT* pzVxe : {e.GetStartVtxEdg(), e.GetEndVtxEdg()})
                zVertexMap[st_VertexOfUse(pzVxe)].Push(pzVxe);
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetTSurGeometryPtr");
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        int iPoleU = 0, iPoleV = 0;
        if (ac_GetNbfPoleFlags(pzSurface, &iPoleU, &iPoleV) != 0)
            AX_RAISE("ac_GetNbfPoleFlags");
        std::vector<std::array<double, 3>> vPole;
        const auto addPole = [&](double u, double v) {
            std::array<double, 3> a{};
            if (ax_sfvect(adTol, 0, u, v, pzSurface, a.data(), nullptr, nullptr) != 0)
                AX_RAISE("ax_sfvect");
            vPole.push_back(a);
        };
        // Flag 1 or 3 in either direction adds the point at the low corner of the parameter range,
        // 2 or 3 the one at the high corner; flags U 0 and V 3 thus add both, and U 1 with V 1 add
        // the low one once.
        if (iPoleU == 1 || iPoleU == 3 || iPoleV == 1 || iPoleV == 3)
            addPole(u0, v0);
        if (iPoleU == 2 || iPoleU == 3 || iPoleV == 2 || iPoleV == 3)
            addPole(u1, v1);
        if (vPole.empty())
            return 0;
        for (auto& z : zVertexMap) {
            double adP[3];
            if (ax_GetVertexGeometry(z.first, adP) != 0)
                AX_RAISE("ax_GetVertexGeometry");
            for (const auto& a : vPole)
                if (std::hypot(adP[0] - a[0], adP[1] - a[1], adP[2] - a[2]) < dTol)
                    z.second.SetPoleFlag(true);
        }
        return 0;
    });
}

// Runs after st_CollectVertexData and before any tracing, which walks the uses in the order set
// here. There is no guard, so a failure goes straight to the caller.
void st_SortVertexData(const double adTol[3], double dTol, NF_SURFACE* pzSurface, st_VertexMap& zVertexMap)
{
    for (auto& z : zVertexMap)
        z.second.Sort(adTol, dTol, pzSurface, z.first);
}

int st_Create1Loop(const KtpDirectedEdge& zStart, const st_VertexMap& zVertexMap, std::vector<KtpDirectedEdge>* pvLoop)
{
    return KXU_GUARD_RC("st_Create1Loop", 99, [&] {
        if (!st_CanPass(zVertexMap, zStart.GetStartVertex()) || !st_CanPass(zVertexMap, zStart.GetEndVertex()))
            return -1;
        std::set<AX_ELEMENT*> zVisited;
        std::vector<KtpDirectedEdge> vLoop;
        const int iRc = st_TraceEdgesToCreate1Loop(0, s_nTraceLimit, zStart, zStart, zVertexMap, zVisited, vLoop);
        if (iRc < 0)
            return -1;
        if (iRc > 0)
            AX_RAISE("st_TraceEdgesToCreate1Loop");
        // The result is handed over only here; on -1 or failure *pvLoop keeps what it held.
        pvLoop->swap(vLoop);
        return 0;
    });
}

int st_MakeFaceWithEnclosedEdgeLoops(const std::vector<KtpDirectedEdge>& vEdge, const st_VertexMap& zVertexMap,
                                     AX_ELEMENT* pzTSur, AX_ELEMENT* pzCopyFrom, AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC("st_MakeFaceWithEnclosedEdgeLoops", 99, [&] {
        int iFaceId = 0;
        if (ax_mxfcid2(&iFaceId) != 0)
            AX_RAISE("ax_mxfcid2");
        // Holds the new face until Release at the end, so on a failure it goes with the loops
        // added so far, and *ppzFace is not written.
        KelAutoTempElement zFace;
        if (ax_addfac2(nullptr, pzTSur, iFaceId + 1, 1, 0, 1, 1, 0, -1, zFace.GetAddress()) != 0)
            AX_RAISE("ax_addfac2");
        if (pzCopyFrom != nullptr && ax_CopyElementProperties(pzCopyFrom, zFace.Get()) != 0)
            AX_RAISE("ax_CopyElementProperties");
        int iLoopId = 0;
        if (ax_mxlpid2(&iLoopId) != 0)
            AX_RAISE("ax_mxlpid2");
        st_DirectedEdgeSet zUsed;
        for (const KtpDirectedEdge& e : vEdge) {
            // Edges are marked by direction, so a loop is made once though each of its edges
            // stands in vEdge, while the other direction of an edge can still start or join a loop
            // of its own.
            if (zUsed.count(e) != 0)
                continue;
            std::vector<KtpDirectedEdge> vLoop;
            const int iRc = st_Create1Loop(e, zVertexMap, &vLoop);
            if (iRc > 0)
                AX_RAISE("st_Create1Loop");
            if (iRc < 0) {
                zUsed.insert(e);
                continue;
            }
            AX_ELEMENT* pzLoop = nullptr;
            // The highest id was read once before the loop, and each new loop takes the next: from
            // 20 they get 21, 22 and so on.
            if (ax_addlop2(zFace.Get(), ++iLoopId, &pzLoop) != 0)
                AX_RAISE("ax_addlop2");
            for (const KtpDirectedEdge& d : vLoop) {
                AX_ELEMENT* pzUvc = nullptr;
                if (ax_adduv2(pzTSur, d.GetEdge(), nullptr, d.IsReversed() ? -1 : 1, -1, 0, 0, 0, nullptr, nullptr,
                              &pzUvc) != 0)
                    AX_RAISE("ax_adduv2");
                if (ax_atlpuv2(pzLoop, pzUvc) != 0)
                    AX_RAISE("ax_atlpuv2");
                zUsed.insert(d);
            }
        }
        *ppzFace = zFace.Release();
        return 0;
    });
}
