/*
 * Steps across an STEdge to the neighbouring SFace and, if that one has no faces, walks on until
 * it meets one that has. One step goes from the entry STEdge to the opposite STEdge, through its
 * SEdge to the partner STEdge, and on to that one's SFace. A path that ends early gives 0 with
 * null outputs, whereas failed queries raise. SEdges are appended as they are crossed, so the
 * vector can hold a partial path even when nothing was found.
 */
#include "vuq_simplify/hole_recognition/sp_GetNonDegenNeighborSFaceFromSTEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_utility/KutAxBlock.h"

namespace {

// Degenerate SFaces crossed before the walk gives up (a cycle of them).
constexpr int ST_MAX_DEGEN_STEPS = 100;

// Raises when the query fails instead of answering false, so that an unreadable SFace is not
// walked through as a degenerate one.
bool st_HoldsFaces(AX_ELEMENT* pzSFace)
{
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetSFaceAllFace(pzSFace, &nFace, zFace.Out(), nullptr) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    return zFace.Get() != nullptr && nFace > 0;
}

} // namespace

int sp_GetNonDegenNeighborSFaceFromSTEdge(AX_ELEMENT* pzSTEdge, int bCheckConvexity, double dMaxG2Deviation,
                                          AX_ELEMENT** ppzSTEdge, AX_ELEMENT** ppzSFace,
                                          std::vector<AX_ELEMENT*>* pvpzSEdge)
{
    return KXU_GUARD_RC("sp_GetNonDegenNeighborSFaceFromSTEdge", 99, [&] {
        if (ppzSTEdge != nullptr)
            *ppzSTEdge = nullptr;
        if (ppzSFace != nullptr)
            *ppzSFace = nullptr;
        // Fills whichever outputs were asked for and yields the success code, so the callers below
        // can return it directly.
        auto answer = [&](AX_ELEMENT* pzFoundSTEdge, AX_ELEMENT* pzFoundSFace) {
            if (ppzSTEdge != nullptr)
                *ppzSTEdge = pzFoundSTEdge;
            if (ppzSFace != nullptr)
                *ppzSFace = pzFoundSFace;
            return 0;
        };
        AX_ELEMENT* pzPartner = nullptr;
        AX_ELEMENT* pzSFace = nullptr;
        if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzSFace) != 0)
            AX_RAISE("ax_GetSTEdgeNeighborSFace");
        if (pzSFace == nullptr)
            return 0;
        // A direct neighbour crosses no degenerate SFace, so nothing is added to pvpzSEdge.
        if (st_HoldsFaces(pzSFace))
            return answer(pzPartner, pzSFace);
        int eConvexity = -1;
        if (ax_GetSEdgeConvexityType(sphole::SEdgeOf(pzSTEdge), &eConvexity) != 0)
            AX_RAISE("ax_GetSEdgeConvexityType");
        // The walk needs a convex or concave start even when bCheckConvexity is 0. This convexity
        // is passed on unchanged in every step.
        if (eConvexity != AX_SEDGE_CONVEXITY_CONVEX && eConvexity != AX_SEDGE_CONVEXITY_CONCAVE)
            return 0;
        AX_ELEMENT* pzDegen = pzSFace;
        AX_ELEMENT* pzEntry = pzPartner;
        for (int iStep = 0; iStep < ST_MAX_DEGEN_STEPS; ++iStep) {
            std::vector<AX_ELEMENT*> vOpp;
            if (st_GetOppositeSTEdgeInDegenSFace(pzDegen, pzEntry, bCheckConvexity, dMaxG2Deviation, eConvexity,
                                                 &vOpp) != 0)
                AX_RAISE("st_GetOppositeSTEdgeInDegenSFace");
            if (vOpp.empty())
                return 0;
            // Only the first opposite STEdge is followed; the walk does not branch or come back to
            // try others.
            AX_ELEMENT* const pzSEdge = sphole::SEdgeOf(vOpp[0]);
            int eType = -1;
            if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
                AX_RAISE("ax_GetSEdgeType");
            // A wrong type here counts as inconsistent topology and raises, unlike an empty
            // result, which just ends the walk.
            if (!st_IsFaceBuiltSEdgeType(eType))
                AX_RAISE("Inconnsistent SEdge Type");
            AX_ELEMENT* pzOther = nullptr;
            // Finds the far side of the SEdge: the first STEdge on it that is not the one just
            // reached.
            for (AX_ELEMENT* pz : st_Collect("ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetSEdgeAllSTEdge(pzSEdge, pn, papz);
                 }))
                if (pz != vOpp[0]) {
                    pzOther = pz;
                    break;
                }
            if (pzOther == nullptr)
                return 0;
            AX_ELEMENT* pzNextSFace = nullptr;
            if (ax_GetSTEdgeSFace(pzOther, &pzNextSFace) != 0 || pzNextSFace == nullptr)
                AX_RAISE("ax_GetSTEdgeSFace");
            // Appended before the test below, so the last crossing is included. With two
            // degenerate SFaces in between, the vector gains two SEdges; the starting SEdge is not
            // among them.
            if (pvpzSEdge != nullptr)
                pvpzSEdge->push_back(pzSEdge);
            if (st_HoldsFaces(pzNextSFace))
                return answer(pzOther, pzNextSFace);
            pzDegen = pzNextSFace;
            pzEntry = pzOther;
        }
        return 0;
    });
}
