/*
 * Grows a group of S-faces outward over chosen S-edges. The S-faces at the seed S-edge form the
 * first ring; from each ring the search goes through loops and ST-edges to the S-edges listed in
 * setSEdge, and the S-faces across them form the next ring. setVisited outlives the call, so
 * passing one set to several searches keeps a later one from crossing S-edges an earlier one took.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_SearchSFace2BeAligned.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACElementReads.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

std::vector<AX_ELEMENT*> st_GetSEdgeAllSFace(AX_ELEMENT* pzSEdge)
{
    return KXU_GUARD("st_GetSEdgeAllSFace", [&] {
        const std::vector<AX_ELEMENT*> vSTEdge = kspac::ReadElements(
            "ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetSEdgeAllSTEdge(pzSEdge, pn, pa); });
        std::vector<AX_ELEMENT*> vSFace;
        // One entry per ST-edge, so an S-face can come out more than once; the search below drops
        // repeats through setInGroup.
        for (AX_ELEMENT* pzSTEdge : vSTEdge) {
            AX_ELEMENT* pzSFace = nullptr;
            if (ax_GetSTEdgeSFace(pzSTEdge, &pzSFace) != 0 || pzSFace == nullptr)
                AX_RAISE("ax_GetSTEdgeSFace");
            vSFace.push_back(pzSFace);
        }
        return vSFace;
    });
}

int st_SearchSFace2BeAligned(AX_ELEMENT* pzSEdge, std::vector<AX_ELEMENT*>& vGroup, const ST_ELEMENT_ID_SET& setSEdge,
                             ST_ELEMENT_ID_SET& setVisited)
{
    return KXU_GUARD_RC("st_SearchSFace2BeAligned", 99, [&] {
        AX_CHECK(pzSEdge != nullptr);
        // The seed goes in untested: whether it was visited before is for the caller to check.
        setVisited.insert(pzSEdge);
        // S-faces already in vGroup count as members: they are neither appended again nor searched
        // from.
        ST_ELEMENT_ID_SET setInGroup(vGroup.begin(), vGroup.end());
        std::vector<AX_ELEMENT*> vFrontier;
        for (AX_ELEMENT* pzSFace : st_GetSEdgeAllSFace(pzSEdge))
            if (setInGroup.insert(pzSFace).second) {
                vGroup.push_back(pzSFace);
                vFrontier.push_back(pzSFace);
            }
        // Ends because an S-face enters a frontier only on its first insertion into setInGroup.
        // With a seed between A and B and a listed S-edge from B to C, the frontiers are {A, B},
        // {C} and empty, and vGroup gains A, B, C.
        while (!vFrontier.empty()) {
            std::vector<AX_ELEMENT*> vNext;
            for (AX_ELEMENT* pzSFace : vFrontier) {
                const std::vector<AX_ELEMENT*> vSLoop = kspac::ReadElements(
                    "ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** pa) { return ax_GetSFaceAllSLoop(pzSFace, pn, pa); });
                for (AX_ELEMENT* pzSLoop : vSLoop) {
                    const std::vector<AX_ELEMENT*> vSTEdge =
                        kspac::ReadElements("ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** pa) {
                            return ax_GetSLoopAllSTEdge(pzSLoop, pn, pa);
                        });
                    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
                        AX_ELEMENT* pzNextSEdge = nullptr;
                        if (ax_GetSTEdgeSEdge(pzSTEdge, &pzNextSEdge) != 0 || pzNextSEdge == nullptr)
                            AX_RAISE("ax_GetSTEdgeSEdge");
                        if (setVisited.count(pzNextSEdge) != 0 || setSEdge.count(pzNextSEdge) == 0)
                            continue;
                        // Marked even if no new S-face lies across, so the S-edge is not tried
                        // again from its other side.
                        setVisited.insert(pzNextSEdge);
                        AX_ELEMENT *pzPartner = nullptr, *pzAcross = nullptr;
                        if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzAcross) != 0)
                            AX_RAISE("ax_GetSTEdgeNeighborSFace");
                        if (pzAcross != nullptr && setInGroup.insert(pzAcross).second) {
                            vGroup.push_back(pzAcross);
                            vNext.push_back(pzAcross);
                        }
                    }
                }
            }
            vFrontier.swap(vNext);
        }
        return 0;
    });
}
