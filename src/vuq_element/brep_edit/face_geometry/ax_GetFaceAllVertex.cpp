/*
 * Gathers the vertices, edges and faces around one face by walking the B-rep links: from the face
 * over its loops to the uv-curves, from each uv-curve to its edge, and from there to vertices or
 * to other faces. The walks collect handles in a vector or an ordered set, and one shared helper
 * copies the result into an array for the caller. Steps that cannot go on raise, and the guard
 * around each entry point turns that into 99. No state is kept between calls.
 */
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_AROUND_FAILED = 99 };

// Keeps each element once in the order first met.
class st_OrderedSet {
public:
    // A null handle is dropped here, so callers may pass the result of a link that is not there
    // without testing it first.
    void Add(AX_ELEMENT* p)
    {
        if (p != nullptr && m_set.insert(p).second)
            m_v.push_back(p);
    }
    const std::vector<AX_ELEMENT*>& Get() const { return m_v; }

private:
    // The set only answers whether a handle was met before; the vector holds the order, because
    // walking the set would give pointer order.
    std::set<AX_ELEMENT*> m_set;
    std::vector<AX_ELEMENT*> m_v;
};

// The uv-curves of the face, loop by loop in ring order.
std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> st_UvcOf(AX_ELEMENT* pzFace)
{
    // A null handle or one of another kind raises here, before any link is followed.
    KxmSmartPtr<mox::KxmBrepFace> pz = vuq::st_BrepOrRaise<mox::KxmBrepFace>(pzFace, "pzFace is not a face");
    std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> v;
    for (KxmSmartPtr<mox::KxmBrepLoop> pzLoop : pz->GetLoopList())
        for (KxmSmartPtr<mox::KxmBrepTEdge> pzUvc : pzLoop->GetTEdgeList())
            v.push_back(pzUvc);
    return v;
}

// The vertices at which the face's uv-curves start.
std::vector<AX_ELEMENT*> st_StartVertices(AX_ELEMENT* pzFace, bool bDistinct)
{
    std::vector<AX_ELEMENT*> v;
    st_OrderedSet zSet;
    for (const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : st_UvcOf(pzFace)) {
        // A uv-curve without edge ends the whole walk instead of being skipped, so no incomplete
        // list is handed out.
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc->GetEdge();
        if (pzEdge.IsNull())
            AX_RAISE("ax_GetUvcEdge");
        // A uv-curve of direction -1 runs against its edge and so starts at the edge's end vertex.
        // Any other value, 0 included, counts as running along it: for an edge from vertex 1 to
        // vertex 2, -1 gives 2, while 1 and 0 give 1.
        AX_ELEMENT* pzVertex = vuq::st_HandleOf(pzUvc->GetDirectionForVuqInternalUse() == -1 ? pzEdge->GetEndVertex()
                                                                                            : pzEdge->GetStartVertex());
        if (bDistinct)
            zSet.Add(pzVertex);
        else if (pzVertex != nullptr)
            v.push_back(pzVertex);
    }
    return bDistinct ? zSet.Get() : v;
}

// The count, and the array when there is something to hand out.
void st_HandOut(const std::vector<AX_ELEMENT*>& v, int* pn, AX_ELEMENT*** ppz)
{
    if (pn == nullptr || ppz == nullptr)
        AX_RAISE("NULL pointer");
    *pn = static_cast<int>(v.size());
    // With nothing to list, the count is 0 and *ppz keeps its old value, so a function that
    // promises null must set it beforehand.
    if (v.empty())
        return;
    void* pv = nullptr;
    if (ax_calloc(static_cast<int>(v.size()), static_cast<int>(sizeof(AX_ELEMENT*)), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    for (size_t i = 0; i < v.size(); ++i)
        apz[i] = v[i];
    *ppz = apz;
}

} // namespace

int ax_GetFaceAllVertex(AX_ELEMENT* pzFace, int bDistinct, int* pnVertex, AX_ELEMENT*** ppzVertex)
{
    return KXU_GUARD_RC("ax_GetFaceAllVertex", static_cast<int>(AX_AROUND_FAILED), [&] {
        if (pnVertex == nullptr || ppzVertex == nullptr)
            AX_RAISE("NULL pointer");
        st_HandOut(st_StartVertices(pzFace, bDistinct != 0), pnVertex, ppzVertex);
        return 0;
    });
}

int ax_GetFaceAllAroundEdge(AX_ELEMENT* pzFace, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return KXU_GUARD_RC("ax_GetFaceAllAroundEdge", static_cast<int>(AX_AROUND_FAILED), [&] {
        if (pnEdge == nullptr || ppzEdge == nullptr)
            AX_RAISE("NULL pointer");
        st_OrderedSet zEdges;
        // Each corner is visited once. On the cube's front face vertex 1 brings edges 1, 4 and 9;
        // vertex 2 then adds only 2 and 10, since edge 1 is already held.
        for (AX_ELEMENT* pzVertex : st_StartVertices(pzFace, true)) {
            KxmSmartPtr<mox::KxmBrepVertex> pzV = vuq::st_BrepOrRaise<mox::KxmBrepVertex>(pzVertex, "ax_GetVertexAllEdge");
            for (KxmSmartPtr<mox::KxmBrepTVertex> pzUse : pzV->GetTVertexList())
                zEdges.Add(vuq::st_HandleOf(pzUse->GetEdge()));
        }
        st_HandOut(zEdges.Get(), pnEdge, ppzEdge);
        return 0;
    });
}

int ax_GetFaceNeighborhood(AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** ppzFace)
{
    return KXU_GUARD_RC("ax_GetFaceNeighborhood", static_cast<int>(AX_AROUND_FAILED), [&] {
        // Tested before the guarded code writes through both pointers below.
        if (pnFace == nullptr || ppzFace == nullptr)
            AX_RAISE("NULL pointer");
        *pnFace = 0;
        *ppzFace = nullptr;
        st_OrderedSet zFaces;
        for (const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : st_UvcOf(pzFace)) {
            KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc->GetEdge();
            if (pzEdge.IsNull())
                AX_RAISE("ax_GetUvcEdge");
            for (KxmSmartPtr<mox::KxmBrepTEdge> pzOther : pzEdge->GetTEdgeList()) {
                KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pzOther->GetLoop();
                AX_ELEMENT* pzNeighbour = pzLoop.IsNull() ? nullptr : vuq::st_HandleOf(pzLoop->GetFace());
                // The face's own uv-curve is also among the uses of the edge, so it is passed over
                // by comparing handles; on a seam this drops both uses. A use without loop gives
                // null, which Add ignores.
                if (pzNeighbour != pzFace)
                    zFaces.Add(pzNeighbour);
            }
        }
        st_HandOut(zFaces.Get(), pnFace, ppzFace);
        return 0;
    });
}
