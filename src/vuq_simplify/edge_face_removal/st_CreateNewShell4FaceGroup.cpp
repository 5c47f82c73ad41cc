/*
 * Cuts a group of faces loose from its body in two steps that are called one after the other. The
 * first moves the group's UV curves from shared border edges to copies of those edges; the second
 * moves the faces' uses into new shells, one per connected group. The second step does not touch
 * edges, so without the first the new shell would still share its border edges with the outside. A
 * failing call raises, which ends the step with 99, and changes made up to then stay in the body.
 */
#include "vuq_simplify/edge_face_removal/st_CreateNewShell4FaceGroup.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/edge_face_removal/st_RemoveFacesArrays.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Faces in element-id order, each once, for the set tests: the copies of
// the border edges are made in an order that does not hang on memory.
bool st_IdLess(const AX_ELEMENT* pzA, const AX_ELEMENT* pzB)
{
    return rmfaces::IdOf(pzA) < rmfaces::IdOf(pzB);
}
std::vector<AX_ELEMENT*> st_Sorted(std::vector<AX_ELEMENT*> v)
{
    // Sorting by id puts repeated entries of a face side by side, which std::unique needs.
    // std::set_intersection in turn needs both of its inputs sorted by this same st_IdLess.
    std::sort(v.begin(), v.end(), st_IdLess);
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace

int st_UnstitchBoundaryOfFaces(int nFace, AX_ELEMENT** apzFace)
{
    static const char* const acName = "st_UnstitchBoundaryOfFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        const std::vector<AX_ELEMENT*> vGroup = st_Sorted(std::vector<AX_ELEMENT*>(apzFace, apzFace + nFace));
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_CollectAllEdgeInFaces");
        for (AX_ELEMENT* pzEdge : rmfaces::TakeArray(nEdge, apzEdge)) {
            int nAround = 0;
            AX_ELEMENT** apzAround = nullptr;
            if (ax_GetEdgeAllFace(pzEdge, &nAround, &apzAround) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            const std::vector<AX_ELEMENT*> vAround = st_Sorted(rmfaces::TakeArray(nAround, apzAround));
            std::vector<AX_ELEMENT*> vInside;
            std::set_intersection(vAround.begin(), vAround.end(), vGroup.begin(), vGroup.end(),
                                  std::back_inserter(vInside), st_IdLess);
            // Only edges with faces on both sides of the cut are split. With the group {12, 13},
            // an edge between 12 and 30 has 1 of its 2 faces inside and gets a copy; an edge
            // between 12 and 13 has 2 of 2, and a free edge of 12 has 1 of 1, so both stay.
            if (vInside.empty() || vInside.size() == vAround.size())
                continue;
            AX_ELEMENT* pzCopy = nullptr;
            if (ax_CopyEdge(pzEdge, 0, nullptr, 1, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
                AX_RAISE("ax_CopyEdge");
            // The copy joins the attributes of the original edge, so the group's side does not
            // lose them through the split.
            if (ax_CopyRelationsOfAttribute(pzEdge, pzCopy) != 0)
                AX_RAISE("ax_CopyRelationsOfAttribute");
            for (AX_ELEMENT* pzFace : vInside) {
                int nUvc = 0;
                AX_ELEMENT** apzUvc = nullptr;
                // The curves are fetched again for each face, because those of the face before
                // have already left this edge.
                if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc) != 0)
                    AX_RAISE("ax_GetEdgeAllUvc");
                for (AX_ELEMENT* pzUvc : rmfaces::TakeArray(nUvc, apzUvc)) {
                    AX_ELEMENT* pzUvcFace = nullptr;
                    if (ax_GetUvcFace(pzUvc, &pzUvcFace) != 0)
                        AX_RAISE("ax_GetUvcFace");
                    // There is no stop after the first match: a face that meets the edge twice, as
                    // at a seam, has both of its curves moved.
                    if (pzUvcFace != pzFace)
                        continue;
                    // The flag needs no handling, since at least one face outside the group keeps
                    // its curves on the original edge.
                    int bEmpty = 0;
                    if (ax_RemoveFromList(pzUvc, AX_LIST_EDGE_UVC, &bEmpty) != 0)
                        AX_RAISE("ax_RemoveFromList");
                    if (ax_PushBack(pzUvc, pzCopy, AX_LIST_EDGE_UVC) != 0)
                        AX_RAISE("ax_PushBack");
                }
            }
        }
        return 0;
    });
}

int st_CreateNewShell4FaceGroup(int nFace, AX_ELEMENT** apzFace)
{
    static const char* const acName = "st_CreateNewShell4FaceGroup";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nGroup = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzGroup = nullptr;
        if (ax_ClassifyFacesIntoConnectedFaces(nFace, apzFace, &nGroup, &anSize, &aapzGroup) != 0)
            AX_RAISE("ax_ClassifyFacesIntoConnectedFaces");
        for (const std::vector<AX_ELEMENT*>& vGroup : rmfaces::TakeGroups(nGroup, anSize, aapzGroup)) {
            if (vGroup.empty())
                continue;
            int nShell = 0;
            AX_ELEMENT** apzShell = nullptr;
            if (ax_GetFaceRelatedShell(vGroup[0], &nShell, &apzShell) != 0)
                AX_RAISE("ax_GetFaceRelatedShell");
            const std::vector<AX_ELEMENT*> vShell = rmfaces::TakeArray(nShell, apzShell);
            // The first face speaks for its whole connected group: if it has no shell the group is
            // left alone, and otherwise the first of its shells gives the volume and the pattern
            // for the new one.
            if (vShell.empty())
                continue;
            AX_ELEMENT* pzVolume = nullptr;
            if (ax_GetShellVolume(vShell[0], &pzVolume) != 0)
                AX_RAISE("ax_GetShellVolume");
            AX_ELEMENT* pzNewShell = nullptr;
            if (ax_CopyShellSkeleton(vShell[0], pzVolume, &pzNewShell) != 0 || pzNewShell == nullptr)
                AX_RAISE("ax_CopyShellSkeleton");
            for (AX_ELEMENT* pzFace : vGroup) {
                AX_ELEMENT* pzFirst = nullptr;
                if (ax_GetFaceFirstTFace(pzFace, &pzFirst) != 0)
                    AX_RAISE("ax_GetFaceFirstTFace");
                if (pzFirst == nullptr)
                    continue;
                // Every use of the ring leaves its shell; the first one alone
                // joins the new shell, the others stay without a shell.
                AX_ELEMENT* pzTFace = pzFirst;
                // Leaving the shell's list does not break the ring around the face, so the next
                // use can still be read afterwards. With two uses A and B, A leaves, B leaves, the
                // ring returns to A and the loop ends; then A joins the new shell. A ring that
                // ends in null stops the loop too.
                do {
                    int bEmpty = 0;
                    if (ax_RemoveFromList(pzTFace, AX_LIST_SHELL_TFACE, &bEmpty) != 0)
                        AX_RAISE("ax_RemoveFromList");
                    AX_ELEMENT* pzNext = nullptr;
                    if (ax_GetTFaceNextInFace(pzTFace, &pzNext) != 0)
                        AX_RAISE("ax_GetTFaceNextInFace");
                    pzTFace = pzNext;
                } while (pzTFace != nullptr && pzTFace != pzFirst);
                if (ax_PushBack(pzFirst, pzNewShell, AX_LIST_SHELL_TFACE) != 0)
                    AX_RAISE("ax_PushBack");
            }
            // The state is set to -1 and then determined afresh, after the last face has joined,
            // because closedness depends on all the faces together. The answer in bClosed is not
            // needed here.
            if (ax_SetShellOpenClose(pzNewShell, -1) != 0)
                AX_RAISE("ax_SetShellOpenClose");
            int bClosed = 0;
            if (ax_IsClosedShell(pzNewShell, &bClosed) != 0)
                AX_RAISE("ax_IsClosedShell");
        }
        return 0;
    });
}
