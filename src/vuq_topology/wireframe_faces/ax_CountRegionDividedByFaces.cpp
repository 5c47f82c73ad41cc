/*
 * Counts groups of connected faces by flood fill, with the loops' edges as walls and the dividing
 * faces as forbidden ground. The loop edges are gathered into one set first, since growth relies
 * on the complete set to know where to stop. Each loop then seeds regions from the faces at its
 * edges, and all loops share one region list so that no region is found twice. With dividing faces
 * present, regions open to a free boundary are folded together, which leaves emptied sets that the
 * final count passes over.
 */
#include "vuq_topology/wireframe_faces/ax_CountRegionDividedByFaces.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

using FaceSet = st_ElementIdSet;

// Raises on failure instead of returning a code, so it has to be called from inside a guarded
// block, as both callers do.
std::vector<AX_ELEMENT*> st_FacesOfEdge(AX_ELEMENT* pzEdge)
{
    st_CallocArray<AX_ELEMENT*> z;
    if (ax_GetEdgeAllFace(pzEdge, &z.n, &z.p) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    return std::vector<AX_ELEMENT*>(z.begin(), z.end());
}

// Puts the edges of all loops into one set, where an edge shared by two loops is held once.
int st_StoreEdgesInBndLoop(int nLoop, AX_ELEMENT** apzLoop, st_ElementIdSet* pzEdges)
{
    return KXU_GUARD_RC("st_StoreEdgesInBndLoop", 11, [&] {
        for (int i = 0; i < nLoop; ++i) {
            st_CallocArray<AX_ELEMENT*> z;
            if (ax_GetLoopAllEdge(apzLoop[i], &z.n, &z.p) != 0)
                AX_RAISE("ax_GetLoopAllEdge");
            pzEdges->insert(z.begin(), z.end());
        }
        return 0;
    });
}

// Breadth-first growth across edges that are not loop edges.
int st_GetAllFacesInRegion(AX_ELEMENT* pzSeed, const FaceSet& zDividing, const st_ElementIdSet& zEdges,
                           FaceSet* pzRegion)
{
    return KXU_GUARD_RC("st_GetAllFacesInRegion", 11, [&] {
        _AX_BODY* pzBody = nullptr;
        int nBodyFace = 0;
        if (ax_GetElementBody(pzSeed, &pzBody) != 0 || ax_GetBodyFaceNum(pzBody, &nBodyFace) != 0)
            AX_RAISE("ax_GetBodyFaceNum");
        pzRegion->insert(pzSeed);
        std::vector<AX_ELEMENT*> vFrontier{pzSeed};
        // Each round that leaves a new frontier has added at least one face, so the body's face
        // count is enough rounds to finish. In a strip of 4 faces seeded at one end, rounds 1 to 3
        // add a face each and round 4 finds none. The limit also ends the loop whatever the
        // topology.
        for (int iRound = 0; !vFrontier.empty() && iRound < nBodyFace; ++iRound) {
            std::vector<AX_ELEMENT*> vNext;
            for (AX_ELEMENT* pzFace : vFrontier) {
                st_CallocArray<AX_ELEMENT*> zEdge;
                if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.p) != 0)
                    AX_RAISE("ax_CollectAllEdgeInFace");
                for (AX_ELEMENT* pzEdge : zEdge) {
                    // A loop edge is a wall: the face behind it can still join, but only if it is
                    // reached across some other edge.
                    if (zEdges.count(pzEdge) != 0)
                        continue;
                    // The insertion doubles as the visited test. A face enters the next frontier
                    // only the first time it is seen, which also drops the current face, listed
                    // among its own edge's faces.
                    for (AX_ELEMENT* pzOther : st_FacesOfEdge(pzEdge))
                        if (zDividing.count(pzOther) == 0 && pzRegion->insert(pzOther).second)
                            vNext.push_back(pzOther);
                }
            }
            vFrontier.swap(vNext);
        }
        return 0;
    });
}

// Tries the faces on every side of each loop edge as seeds. On a closed cube with no dividing face
// and the four edges of the top as the loop, the top is a region by itself and the sides and
// bottom form a second one, so the loop yields 2 regions.
int st_AddRegionRelatedToBndLoop(AX_ELEMENT* pzLoop, const FaceSet& zDividing, const st_ElementIdSet& zEdges,
                                 std::vector<FaceSet>* pvRegion)
{
    return KXU_GUARD_RC("st_AddRegionRelatedToBndLoop", 12, [&] {
        st_CallocArray<AX_ELEMENT*> zEdge;
        if (ax_GetLoopAllEdge(pzLoop, &zEdge.n, &zEdge.p) != 0)
            AX_RAISE("ax_GetLoopAllEdge");
        for (AX_ELEMENT* pzEdge : zEdge)
            for (AX_ELEMENT* pzFace : st_FacesOfEdge(pzEdge)) {
                // A face already in some region, including one found from an earlier loop, would
                // only grow the same region again and be counted twice.
                bool bKnown = zDividing.count(pzFace) != 0;
                for (const FaceSet& z : *pvRegion)
                    bKnown = bKnown || z.count(pzFace) != 0;
                if (bKnown)
                    continue;
                FaceSet zRegion;
                if (st_GetAllFacesInRegion(pzFace, zDividing, zEdges, &zRegion) != 0)
                    AX_RAISE("st_GetAllFacesInRegion");
                pvRegion->push_back(zRegion);
            }
        return 0;
    });
}

// Regions bounded by a loop of free edges of the body are one region
// outside the dividing faces.
int st_MergeRegionWithFreeEdge(std::vector<FaceSet>* pvRegion)
{
    // Marks each region that has at least one boundary loop made up wholly of free edges, then
    // moves the faces of all marked regions into the first of them.
    return KXU_GUARD_RC("st_MergeRegionWithFreeEdge", 99, [&] {
        std::vector<size_t> vMarked;
        for (size_t r = 0; r < pvRegion->size(); ++r) {
            std::vector<AX_ELEMENT*> vFace((*pvRegion)[r].begin(), (*pvRegion)[r].end());
            if (vFace.empty())
                continue;
            int nLoop = 0;
            st_CallocArray<int> zSize;
            AX_ELEMENT*** ppEdge = nullptr;
            if (ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nLoop, &zSize.p,
                                                   &ppEdge) != 0)
                AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
            // The call reports the number of sizes through nLoop, so the holder's own count is set
            // by hand.
            zSize.n = nLoop;
            bool bFree = false;
            // A failure is only noted here and raised after the loops, because every edge array
            // and the outer array must be freed first.
            bool bFailed = false;
            for (int l = 0; l < nLoop; ++l) {
                bool bAllFree = true;
                for (int e = 0; e < zSize.p[l] && bAllFree; ++e) {
                    int nUvc = 0;
                    if (ax_GetEdgeNumUvc(ppEdge[l][e], &nUvc) != 0)
                        bFailed = true;
                    // An edge with a single UV curve is used once and so is free. A seam has two
                    // UV curves and is not free, even though both belong to one face.
                    bAllFree = nUvc == 1;
                }
                bFree = bFree || bAllFree;
                void* pv = ppEdge[l];
                ax_free(&pv);
            }
            void* pv = ppEdge;
            ax_free(&pv);
            if (bFailed)
                AX_RAISE("ax_GetEdgeNumUvc");
            if (bFree)
                vMarked.push_back(r);
        }
        // Emptied sets stay in place because erasing them would shift the indices held in vMarked.
        // With regions 0 to 3 and 0 and 2 marked, region 2 pours into region 0 and 3 nonempty
        // regions are left to count.
        for (size_t i = 1; i < vMarked.size(); ++i) {
            FaceSet& zFrom = (*pvRegion)[vMarked[i]];
            (*pvRegion)[vMarked[0]].insert(zFrom.begin(), zFrom.end());
            zFrom.clear();
        }
        return 0;
    });
}

} // namespace

int ax_CountRegionDividedByFaces(int nDividingFace, AX_ELEMENT** apzDividingFace, int nLoop, AX_ELEMENT** apzLoop,
                                 int* pnRegion)
{
    static const char* const acName = "ax_CountRegionDividedByFaces";
    if (pnRegion == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        // A null array is accepted only together with a count of zero; the ranges and loops below
        // are then empty.
        KXU_ASSERT((nDividingFace == 0 || apzDividingFace != 0) && (nLoop == 0 || apzLoop != 0));
        const FaceSet zDividing(apzDividingFace, apzDividingFace + nDividingFace);
        st_ElementIdSet zEdges;
        if (st_StoreEdgesInBndLoop(nLoop, apzLoop, &zEdges) != 0)
            return ax_Fail(acName, 11, "st_StoreEdgesInBndLoop");
        std::vector<FaceSet> vRegion;
        for (int i = 0; i < nLoop; ++i)
            if (st_AddRegionRelatedToBndLoop(apzLoop[i], zDividing, zEdges, &vRegion) != 0)
                return ax_Fail(acName, 12, "st_AddRegionRelatedToBndLoop");
        // Without dividing faces the regions are counted as they grew, even if several of them
        // reach a free boundary.
        if (nDividingFace > 0 && st_MergeRegionWithFreeEdge(&vRegion) != 0)
            return ax_Fail(acName, 13, "st_MergeRegionWithFreeEdge");
        int n = 0;
        for (const FaceSet& z : vRegion)
            n += z.empty() ? 0 : 1;
        *pnRegion = n;
        return 0;
    });
}
