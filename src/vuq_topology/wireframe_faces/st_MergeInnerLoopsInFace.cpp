// Inner loops of a face after its division by loops: thin ones against the
// outer loop are deleted, ones that share edges are merged into one.
#include "vuq_topology/wireframe_faces/st_EdgeLoopArrays.h"
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using EdgeSet = std::vector<AX_ELEMENT*>;  // ascending element id, no repeats

// Going through the id set gives the ascending order that st_ShareEdge and st_SymmetricDifference
// need, and an edge that the loop runs twice counts once.
EdgeSet st_EdgeSetOfLoop(AX_ELEMENT* pzLoop)
{
    st_CallocArray<AX_ELEMENT*> z;
    if (ax_GetLoopAllEdge(pzLoop, &z.n, &z.p) != 0)
        AX_RAISE("ax_GetLoopAllEdge");
    st_ElementIdSet zSet(z.begin(), z.end());
    return EdgeSet(zSet.begin(), zSet.end());
}

bool st_ShareEdge(const EdgeSet& a, const EdgeSet& b)
{
    EdgeSet v;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v), KelCompareIdElementPtr());
    return !v.empty();
}

// Edges found in exactly one of the two sets: {1, 2, 3} and {3, 4} give {1, 2, 4}. The result is
// sorted again, so it can be the input of the next call.
EdgeSet st_SymmetricDifference(const EdgeSet& a, const EdgeSet& b)
{
    EdgeSet v;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v),
                                  KelCompareIdElementPtr());
    return v;
}

// The loop goes to the end of the target's list, so the order of the calls becomes the order of
// the loops there.
void st_MoveLoop(AX_ELEMENT* pzLoop, AX_ELEMENT* pzTarget)
{
    int bEmpty = 0;
    if (ax_RemoveFromList(pzLoop, AX_LIST_FACE_LOOP, &bEmpty) != 0)
        AX_RAISE("ax_RemoveFromList");
    if (ax_PushBack(pzLoop, pzTarget, AX_LIST_FACE_LOOP) != 0)
        AX_RAISE("ax_PushBack");
}

// The loops of a failed merge go back to their face in their old order.
class st_LoopRestorer {
public:
    st_LoopRestorer(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*> vLoop) : m_pzFace(pzFace), m_vLoop(std::move(vLoop))
    {
    }
    ~st_LoopRestorer()
    {
        if (m_bDone || m_vLoop.empty())
            return;
        KXU_GUARD_CLEAR("st_MergeInnerLoopsInFace", "loops not restored", [&] {
            // Loops still in the face are moved too, which brings back the old order. With L0
            // already moved away and L1, L2 left, the three moves give L1 L2 L0, then L2 L0 L1,
            // then L0 L1 L2.
            for (AX_ELEMENT* pzLoop : m_vLoop)
                st_MoveLoop(pzLoop, m_pzFace);
        });
    }
    // Must be called before the old face is deleted; any earlier way out runs the destructor with
    // the flag unset and moves the loops back.
    void Done() { m_bDone = true; }

private:
    AX_ELEMENT* m_pzFace;
    std::vector<AX_ELEMENT*> m_vLoop;
    bool m_bDone = false;
};

} // namespace

int st_CleanSliverInnerLoopInFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_CleanSliverInnerLoopInFace", 99, [&] {
        st_CallocArray<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        if (zLoop.n <= 1)
            return 0;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const double dSliver = 2.0 * dTol0;
        AX_ELEMENT* pzOuter = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0)
            AX_RAISE("ax_GetFaceFirstOuterLoop");
        st_CallocArray<AX_ELEMENT*> zOuterEdge;
        if (ax_CollectNonDegenEdgeInOuterLoop(pzFace, &zOuterEdge.n, &zOuterEdge.p) != 0)
            AX_RAISE("ax_CollectNonDegenEdgeInOuterLoop");
        const st_ElementIdSet zOuterSet(zOuterEdge.begin(), zOuterEdge.end());
        for (AX_ELEMENT* pzLoop : zLoop) {
            if (pzLoop == pzOuter)
                continue;
            st_CallocArray<AX_ELEMENT*> zEdge;
            if (ax_CollectAllEdgeInLoop(pzLoop, &zEdge.n, &zEdge.p) != 0)
                AX_RAISE("ax_CollectAllEdgeInLoop");
            // A thin inner loop that does not touch the outer loop along an edge stays, however
            // thin it is.
            if (std::none_of(zEdge.begin(), zEdge.end(), [&](AX_ELEMENT* p) { return zOuterSet.count(p) != 0; }))
                continue;
            int bRemovable = 0;
            if (ax_LoopIsRemovable(dSliver, pzLoop, &bRemovable) != 0)
                AX_RAISE("ax_LoopIsRemovable");
            if (bRemovable != 0)
                ax_dellop(1, pzLoop);
        }
        return 0;
    });
}

// Adds the new loop to pzTarget in three steps: a UV curve on a reference face is found for each
// edge, the chain is turned if needed, and new UV curves with the same direction flags are
// appended in that order. Nothing is undone here on failure, so the caller has to own the target,
// as the merge does with its temporary face.
int st_CreateNewLoopFromEdgeLoop(int nEdge, AX_ELEMENT* const* apzEdge, int nRefFace, AX_ELEMENT* const* apzRefFace,
                                 AX_ELEMENT* pzTarget, AX_ELEMENT** ppzLoop)
{
    return KXU_GUARD_RC("st_CreateNewLoopFromEdgeLoop", 99, [&] {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzTarget, &pzTSur) != 0)
            AX_RAISE("ax_GetFaceTSur");
        const std::vector<AX_ELEMENT*> vRef(apzRefFace, apzRefFace + nRefFace);
        std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
        std::vector<AX_ELEMENT*> vUvc;
        for (AX_ELEMENT* pzEdge : vEdge) {
            st_CallocArray<AX_ELEMENT*> zUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
                AX_RAISE("ax_GetEdgeAllUvc");
            int j = 0;
            for (; j < zUvc.n; ++j) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(zUvc.p[j], &pzFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                // The first UV curve on one of the reference faces decides the direction; an edge
                // with none cannot be oriented and raises below.
                if (std::find(vRef.begin(), vRef.end(), pzFace) != vRef.end())
                    break;
            }
            if (!(j < zUvc.n))
                AX_RAISE("j < nUvc");
            vUvc.push_back(zUvc.p[j]);
        }
        // With one or two edges, the cyclic order is the same read either way. Two edges that
        // close a loop also share both vertices, so the test below could not tell which way the
        // chain runs.
        if (nEdge > 2) {
            // The chain takes the sense of its first edge's UV curve.
            AX_ELEMENT *pzS0 = nullptr, *pzE0 = nullptr, *pzS1 = nullptr, *pzE1 = nullptr;
            if (ax_GetEdgeVertices(vEdge[0], &pzS0, &pzE0) != 0 || ax_GetEdgeVertices(vEdge[1], &pzS1, &pzE1) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            int iFlag = 0;
            if (ax_GetUvcDirectionFlag(vUvc[0], &iFlag) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            bool bReverse = false;
            // If the first edge's start vertex joins the second edge, the chain runs it backwards,
            // which is right for flag -1. Example: edges A-B and B-C meet at the first one's end,
            // so the order is kept for flag 1 and turned for -1.
            if (pzS0 == pzS1 || pzS0 == pzE1)
                bReverse = iFlag == 1;
            else if (pzE0 == pzS1 || pzE0 == pzE1)
                bReverse = iFlag == -1;
            else
                AX_RAISE("false");
            // Edges and UV curves are paired by index and have to be turned together.
            if (bReverse) {
                std::reverse(vEdge.begin(), vEdge.end());
                std::reverse(vUvc.begin(), vUvc.end());
            }
        }
        int iLoopId = 0;
        if (ax_mxlpid2(&iLoopId) != 0)
            AX_RAISE("ax_mxlpid2");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_addlop2(pzTarget, iLoopId + 1, &pzLoop) != 0)
            AX_RAISE("ax_addlop2");
        for (size_t i = 0; i < vEdge.size(); ++i) {
            int iFlag = 0;
            if (ax_GetUvcDirectionFlag(vUvc[i], &iFlag) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_adduv2(pzTSur, vEdge[i], nullptr, iFlag, -1, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0)
                AX_RAISE("ax_adduv2");
            if (ax_atlpuv2(pzLoop, pzUvc) != 0)
                AX_RAISE("ax_atlpuv2");
        }
        if (ppzLoop != nullptr)
            *ppzLoop = pzLoop;
        return 0;
    });
}

int st_MergeInnerLoopsInFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvFace)
{
    return KXU_GUARD_RC("st_MergeInnerLoopsInFace", 99, [&] {
        st_CallocArray<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        if (zLoop.n <= 1) {
            pvFace->assign(1, pzFace);
            return 0;
        }
        const int nInner = zLoop.n - 1;
        std::vector<EdgeSet> vEdgeSet;
        // Loop 0 is taken as the outer one, so set i and group member i stand for zLoop.p[i + 1].
        for (int i = 1; i < zLoop.n; ++i)
            vEdgeSet.push_back(st_EdgeSetOfLoop(zLoop.p[i]));
        KtpDisjointSet zGroups(nInner);
        // Groups are transitive: if loops 1 and 2 share an edge and 2 and 3 share another, all
        // three become one group though 1 and 3 have nothing in common.
        for (int j = 0; j < nInner; ++j)
            for (int k = j + 1; k < nInner; ++k)
                if (!zGroups.IsSameGroup(j, k) && st_ShareEdge(vEdgeSet[static_cast<size_t>(j)],
                                                               vEdgeSet[static_cast<size_t>(k)]))
                    zGroups.Unite(j, k);
        std::vector<std::vector<int>> vvGroup;
        zGroups.GetGroups(vvGroup);
        // As many groups as inner loops means that nothing is shared, and the face comes back
        // before anything has been changed.
        if (static_cast<int>(vvGroup.size()) == nInner) {
            pvFace->assign(1, pzFace);
            return 0;
        }

        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
            AX_RAISE("ax_GetFaceTSur");
        int iFaceId = 0;
        if (ax_mxfcid2(&iFaceId) != 0)
            AX_RAISE("ax_mxfcid2");
        KelAutoTempElement zNewFace;
        if (ax_addfac2(nullptr, pzTSur, iFaceId + 1, 1, 0, 1, 1, 0, -1, zNewFace.GetAddress()) != 0)
            AX_RAISE("ax_addfac2");
        // Ends before the new face's guard: on failure the loops are back
        // in the given face before the face they were moved to goes.
        st_LoopRestorer zRestore(pzFace, std::vector<AX_ELEMENT*>(zLoop.begin(), zLoop.end()));
        if (ax_CopyElementProperties(pzFace, zNewFace.Get()) != 0)
            AX_RAISE("ax_CopyElementProperties");
        // The outer loop goes first to stay first in the new face's list.
        st_MoveLoop(zLoop.p[0], zNewFace.Get());
        for (const std::vector<int>& vGroup : vvGroup) {
            if (vGroup.size() == 1) {
                st_MoveLoop(zLoop.p[vGroup[0] + 1], zNewFace.Get());
                continue;
            }
            // An edge that an even number of the loops share drops out.
            EdgeSet vKeep;
            // Worked through: {1, 2, 3} and {3, 4, 5} give {1, 2, 4, 5}, and a third loop {5, 6}
            // then leaves {1, 2, 4, 6}. An edge in three loops of the group stays.
            for (int i : vGroup)
                vKeep = st_SymmetricDifference(vKeep, vEdgeSet[static_cast<size_t>(i)]);
            StEdgeLoopArrays zChains;
            if (ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vKeep.size()), vKeep.empty() ? nullptr : vKeep.data(),
                                              1, &zChains.n, &zChains.pnSize, &zChains.ppEdge) != 0)
                AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
            // The loops of this group have not been moved, so their UV curves still belong to
            // pzFace and the new loops can take their directions from there. A group may yield
            // several chains, each a loop of its own, or none when its edges all cancel.
            for (int c = 0; c < zChains.n; ++c)
                if (st_CreateNewLoopFromEdgeLoop(zChains.pnSize[c], zChains.ppEdge[c], 1, &pzFace, zNewFace.Get(),
                                                 nullptr) != 0)
                    AX_RAISE("st_CreateNewLoopFromEdgeLoop");
        }
        st_CallocArray<AX_ELEMENT*> zDivided;
        if (ax_DivideFaceByLoops2(zNewFace.Get(), 0, 1, &zDivided.n, &zDivided.p) != 0)
            AX_RAISE("ax_DivideFaceByLoops2");
        // One result that is the new face itself means no division, and Release keeps the guard
        // from deleting the face that is handed out.
        if (zDivided.n == 1 && zDivided.p[0] == zNewFace.Get()) {
            pvFace->assign(1, zNewFace.Release());
        } else {
            pvFace->assign(zDivided.begin(), zDivided.end());
        }
        // From here the loops belong to the result.
        zRestore.Done();
        // Comes last: the merged loops were left in the old face and go with it once their edges
        // are in use by the new ones.
        ax_dlfcal(0, pzFace);
        return 0;
    });
}
