/*
 * Finds the edges that bound a group of faces, chains them into closed loops, and can turn each
 * loop into UV curves with direction flags. The edge version collects the boundary edges and hands
 * them to the chaining step. The directed version builds on it, picks for each edge a UV curve
 * lying on a face of the group, and orders the loop by its first curve. The entry points without
 * the 2 suffix forward with no non-manifold output. Local owners hold the arrays until a pointer
 * passes to the caller and is set to null in its owner.
 */
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/wireframe_faces/st_EdgeLoopArrays.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

void st_Free(void* pv) { ax_free(&pv); }

// Loops as the chaining step hands them out, freed unless detached.
struct UvcLoopArrays {
    // Number of inner arrays to free; the destructor counts with it rather than with pnSize, so
    // the sizes can be detached separately.
    int n = 0;
    int* pnSize = nullptr;
    AX_ELEMENT*** ppUvc = nullptr;
    int** ppDir = nullptr;
    ~UvcLoopArrays()
    {
        // The inner arrays go first because their addresses are stored in the outer ones. A
        // detached outer pointer is null, and its inner arrays then belong to the caller and are
        // skipped.
        for (int i = 0; i < n; ++i) {
            if (ppUvc != nullptr)
                st_Free(ppUvc[i]);
            if (ppDir != nullptr)
                st_Free(ppDir[i]);
        }
        st_Free(ppUvc);
        st_Free(ppDir);
        st_Free(pnSize);
    }
};

// Returns null for n = 0 without allocating, so a group with no loops yields null arrays. A failed
// allocation raises instead.
template <class T>
T* st_Calloc(size_t n)
{
    void* pv = nullptr;
    if (n > 0 && (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr))
        AX_RAISE("ax_calloc");
    return static_cast<T*>(pv);
}

} // namespace

int ax_GetBoundayLoopsOfConnectedFaces2(int nFace, AX_ELEMENT** apzFace, int* pnLoop, int** ppnLoopSize,
                                        AX_ELEMENT**** ppapzLoopEdge, int* pbNonManifold)
{
    return KXU_GUARD_RC("ax_GetBoundayLoopsOfConnectedFaces2", 99, [&] {
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_GetBoundaryEdgesOfConnectedFaces2(nFace, apzFace, 1, &nEdge, &apzEdge, pbNonManifold) != 0)
            AX_RAISE("ax_GetBoundaryEdgesOfConnectedFaces2");
        StEdgeLoopArrays z;
        const int iRc = ax_ClassifyEdgesIntoEdgeLoops(nEdge, apzEdge, 1, pnLoop, &z.pnSize, &z.ppEdge);
        // Freed before the result is tested, so that the failure path releases the edge array as
        // well.
        st_Free(apzEdge);
        if (iRc != 0)
            AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
        // The count is read back from the caller's variable, so this version needs a non-null
        // pnLoop.
        z.n = *pnLoop;
        if (ppnLoopSize != nullptr) {
            *ppnLoopSize = z.pnSize;
            z.pnSize = nullptr;
        }
        if (ppapzLoopEdge != nullptr) {
            *ppapzLoopEdge = z.ppEdge;
            z.ppEdge = nullptr;
        }
        return 0;
    });
}

int ax_GetBoundayLoopsOfConnectedFaces(int nFace, AX_ELEMENT** apzFace, int* pnLoop, int** ppnLoopSize,
                                       AX_ELEMENT**** ppapzLoopEdge)
{
    return ax_GetBoundayLoopsOfConnectedFaces2(nFace, apzFace, pnLoop, ppnLoopSize, ppapzLoopEdge, nullptr);
}

int ax_GetBoundaryLoopsOfConnectedFacesWithDirection2(int nFace, AX_ELEMENT** apzFace, const int* aiFaceDirection,
                                                      int* pnLoop, int** ppnLoopSize, AX_ELEMENT**** ppapzLoopUvc,
                                                      int*** ppaiLoopDirection, int* pbNonManifold)
{
    return KXU_GUARD_RC("ax_GetBoundaryLoopsOfConnectedFacesWithDirection2", 99, [&] {
        KXU_ASSERT(nFace == 0 || (apzFace != 0 && aiFaceDirection != 0));
        std::map<AX_ELEMENT*, int> zDirection;
        // A face listed twice takes the direction of its last entry.
        for (int i = 0; i < nFace; ++i)
            zDirection[apzFace[i]] = aiFaceDirection[i];
        int nLoop = 0;
        StEdgeLoopArrays zEdge;
        if (ax_GetBoundayLoopsOfConnectedFaces2(nFace, apzFace, &nLoop, &zEdge.pnSize, &zEdge.ppEdge, pbNonManifold) !=
            0)
            AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
        zEdge.n = nLoop;
        std::vector<std::vector<AX_ELEMENT*>> vvUvc(static_cast<size_t>(nLoop));
        std::vector<std::vector<int>> vviDir(static_cast<size_t>(nLoop));
        for (int l = 0; l < nLoop; ++l) {
            auto& vUvc = vvUvc[static_cast<size_t>(l)];
            auto& viDir = vviDir[static_cast<size_t>(l)];
            const int n = zEdge.pnSize[l];
            for (int e = 0; e < n; ++e) {
                int nUvc = 0;
                AX_ELEMENT** apzUvc = nullptr;
                if (ax_GetEdgeAllUvc(zEdge.ppEdge[l][e], &nUvc, &apzUvc) != 0)
                    AX_RAISE("ax_GetEdgeAllUvc");
                // The copy lets the C array be released at once, so the raises below need not free
                // it.
                const std::vector<AX_ELEMENT*> vAll(apzUvc, apzUvc + nUvc);
                st_Free(apzUvc);
                int k = 0;
                int iFaceDir = 1;
                // Takes the first UV curve whose face is in the group and passes over those on
                // other faces. Running off the end means the edge has no use in the group, which
                // is an error.
                for (; k < nUvc; ++k) {
                    AX_ELEMENT* pzFace = nullptr;
                    if (ax_GetUvcFace(vAll[static_cast<size_t>(k)], &pzFace) != 0)
                        AX_RAISE("ax_GetUvcFace");
                    const auto it = zDirection.find(pzFace);
                    if (it != zDirection.end()) {
                        iFaceDir = it->second;
                        break;
                    }
                }
                if (!(k < nUvc))
                    AX_RAISE("k < nUvcInEdge");
                int iFlag = 0;
                if (ax_GetUvcDirectionFlag(vAll[static_cast<size_t>(k)], &iFlag) != 0)
                    AX_RAISE("ax_GetUvcDirectionFlag");
                // Only a face direction of -1 turns the flag: 1 becomes -1, and other values
                // become 1.
                if (iFaceDir == -1)
                    iFlag = iFlag == 1 ? -1 : 1;
                vUvc.push_back(vAll[static_cast<size_t>(k)]);
                viDir.push_back(iFlag);
            }
            // The chain may run against the flags, so the vertex shared by edges 0 and 1 tells how
            // it walks edge 0. With edge 0 from A to B and edge 1 from B to C the walk goes A to
            // B: flag 1 agrees, flag -1 reverses the loop. One or two edges are left alone, as
            // reversing them gives the same cycle.
            if (n > 2) {
                AX_ELEMENT *pzS0 = nullptr, *pzE0 = nullptr, *pzS1 = nullptr, *pzE1 = nullptr;
                if (ax_GetEdgeVertices(zEdge.ppEdge[l][0], &pzS0, &pzE0) != 0 ||
                    ax_GetEdgeVertices(zEdge.ppEdge[l][1], &pzS1, &pzE1) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                bool bReverse = false;
                // Sharing the start vertex means the chain walks edge 0 from end to start, so here
                // flag 1 is the one that disagrees.
                if (pzS0 == pzS1 || pzS0 == pzE1)
                    bReverse = viDir[0] == 1;
                else if (pzE0 == pzS1 || pzE0 == pzE1)
                    bReverse = viDir[0] == -1;
                else
                    AX_RAISE("false");
                if (bReverse) {
                    // Both lists turn together to stay index-aligned. The flags keep their signs,
                    // since they belong to the curves and not to the loop order: edges 1, 2, 3, 4
                    // with flags -1 become 4, 3, 2, 1, still with -1.
                    std::reverse(vUvc.begin(), vUvc.end());
                    std::reverse(viDir.begin(), viDir.end());
                }
            }
        }
        // Everything read: hand out what was asked for, free the rest.
        UvcLoopArrays zOut;
        zOut.n = nLoop;
        zOut.pnSize = st_Calloc<int>(static_cast<size_t>(nLoop));
        zOut.ppUvc = st_Calloc<AX_ELEMENT**>(static_cast<size_t>(nLoop));
        zOut.ppDir = st_Calloc<int*>(static_cast<size_t>(nLoop));
        for (int l = 0; l < nLoop; ++l) {
            const auto& vUvc = vvUvc[static_cast<size_t>(l)];
            const auto& viDir = vviDir[static_cast<size_t>(l)];
            zOut.pnSize[l] = static_cast<int>(vUvc.size());
            zOut.ppUvc[l] = st_Calloc<AX_ELEMENT*>(vUvc.size());
            zOut.ppDir[l] = st_Calloc<int>(viDir.size());
            std::copy(vUvc.begin(), vUvc.end(), zOut.ppUvc[l]);
            std::copy(viDir.begin(), viDir.end(), zOut.ppDir[l]);
        }
        // Outputs are written only after the last allocation, so a failure leaves them as they
        // were, except *pbNonManifold, which may be set already. pnLoop may be null here because
        // the count is kept in nLoop.
        if (pnLoop != nullptr)
            *pnLoop = nLoop;
        if (ppnLoopSize != nullptr)
            *ppnLoopSize = std::exchange(zOut.pnSize, nullptr);
        if (ppapzLoopUvc != nullptr)
            *ppapzLoopUvc = std::exchange(zOut.ppUvc, nullptr);
        if (ppaiLoopDirection != nullptr)
            *ppaiLoopDirection = std::exchange(zOut.ppDir, nullptr);
        return 0;
    });
}

int ax_GetBoundaryLoopsOfConnectedFacesWithDirection(int nFace, AX_ELEMENT** apzFace, const int* aiFaceDirection,
                                                     int* pnLoop, int** ppnLoopSize, AX_ELEMENT**** ppapzLoopUvc,
                                                     int*** ppaiLoopDirection)
{
    return ax_GetBoundaryLoopsOfConnectedFacesWithDirection2(nFace, apzFace, aiFaceDirection, pnLoop, ppnLoopSize,
                                                             ppapzLoopUvc, ppaiLoopDirection, nullptr);
}
