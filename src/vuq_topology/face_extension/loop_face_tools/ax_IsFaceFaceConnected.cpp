/*
 * Decides whether two faces share edges by comparing edge pointers, never geometry. One function
 * counts equal pairs over the edge lists of both faces, the other stops at the first edge of A
 * that UV curves of B also lie on. Both clear their output before checking arguments, so a refused
 * call still leaves 0 where the output pointer is given. They differ for a face paired with
 * itself: the count is 0, while the yes/no test compares the face's edges with themselves.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_IsFaceFaceConnected.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>
#include <vector>

namespace {

// The edges of the face's UV curves, loop after loop; false when a list or
// a UV curve's edge cannot be read.
bool st_UvcEdges(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv)
{
    int nLoop = 0;
    AX_ELEMENT** ppLoop = nullptr;
    const int iLoops = ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, &ppLoop);
    // The array goes to st_Take before the status is looked at, so it takes the same path whether
    // the list call succeeded or failed.
    const std::vector<AX_ELEMENT*> vLoop = st_Take(nLoop, ppLoop);
    if (iLoops != 0)
        return false;
    for (AX_ELEMENT* pzLoop : vLoop) {
        int nUvc = 0;
        AX_ELEMENT** ppUvc = nullptr;
        const int iUvcs = ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, &ppUvc);
        const std::vector<AX_ELEMENT*> vUvc = st_Take(nUvc, ppUvc);
        if (iUvcs != 0)
            return false;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                return false;
            // A UV curve without an edge is skipped and is no failure. Were null stored, two faces
            // that each have such a curve would seem to share an edge.
            if (pzEdge != nullptr)
                pv->push_back(pzEdge);
        }
    }
    return true;
}

} // namespace

int ax_IsFaceFaceConnected(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, int* pnCount)
{
    static const char* const NAME = "ax_IsFaceFaceConnected";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pnCount != nullptr)
            *pnCount = 0;
        if (pzFaceA == nullptr || pzFaceB == nullptr || pnCount == nullptr)
            return ax_Fail(NAME, 10, "NULL");
        if (pzFaceA == pzFaceB)
            return 0;
        int nA = 0, nB = 0;
        AX_ELEMENT** ppA = nullptr;
        AX_ELEMENT** ppB = nullptr;
        if (ax_CollectAllEdgeInFace(pzFaceA, &nA, &ppA) != 0) {
            st_Take(0, ppA);
            return ax_Fail(NAME, 20, "ax_CollectAllEdgeInFace");
        }
        const std::vector<AX_ELEMENT*> vA = st_Take(nA, ppA);
        if (ax_CollectAllEdgeInFace(pzFaceB, &nB, &ppB) != 0) {
            st_Take(0, ppB);
            return ax_Fail(NAME, 40, "ax_CollectAllEdgeInFace");
        }
        const std::vector<AX_ELEMENT*> vB = st_Take(nB, ppB);
        // Every pair is compared, so repeats multiply: an edge listed twice in A and once in B
        // adds 2, and one listed twice in both adds 4.
        for (AX_ELEMENT* pzA : vA)
            for (AX_ELEMENT* pzB : vB)
                if (pzA == pzB)
                    ++*pnCount;
        return 0;
    });
}

int ax_IsFaceFaceConnected2(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, int* pbConnected)
{
    static const char* const NAME = "ax_IsFaceFaceConnected2";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pbConnected != nullptr)
            *pbConnected = 0;
        if (pzFaceA == nullptr || pzFaceB == nullptr || pbConnected == nullptr)
            return ax_Fail(NAME, 10, "NULL");
        std::vector<AX_ELEMENT*> vA, vB;
        // On false the vector may hold the edges read so far; the call then fails and they are not
        // used.
        if (!st_UvcEdges(pzFaceA, &vA))
            return ax_Fail(NAME, 20, "ax_GetAllElement");
        if (!st_UvcEdges(pzFaceB, &vB))
            return ax_Fail(NAME, 40, "ax_GetAllElement");
        const std::set<AX_ELEMENT*> sB(vB.begin(), vB.end());  // membership only
        for (AX_ELEMENT* pzEdge : vA)
            if (sB.count(pzEdge) != 0) {
                *pbConnected = 1;
                break;
            }
        return 0;
    });
}
