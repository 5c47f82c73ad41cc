/*
 * Answers three yes-or-no questions about S-brep elements by walking their topology and comparing
 * element pointers. Each public function runs inside the guard frame, checks its arguments before
 * it writes anything, and leaves its answer in an out-value, so a return of 0 means "answered" and
 * not "yes". Lists received from called functions sit in st_SbrepBlock and are freed on early
 * returns and raises alike. The model is read and not changed.
 */
#include "vuq_sbrep/st_ShellSbrepChecks.h"

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"

#include <set>

namespace {

// The first use of the uv-curve's edge, after the uv-curve itself, that
// lies on a region face; null for none. The walk is bounded by the edge's
// use count, so a broken ring raises instead of looping.
AX_ELEMENT* st_PartnerOnRegion(AX_ELEMENT* pzUvc, const st_ElementIdSet& setRegionFace)
{
    // The walk follows the ring of uses of one edge, one step at a time, starting behind pzUvc.
    AX_ELEMENT* pzEdge = nullptr;
    AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
    int nUse = 0;
    AX_SBREP_CALL("ax_GetEdgeNumUvc", ax_GetEdgeNumUvc(pzEdge, &nUse));
    AX_ELEMENT* pzNext = pzUvc;
    // A ring of nUse members is back at pzUvc after nUse steps: with 3 uses the third step returns
    // there. The bound allows nUse + 1 steps, so an intact ring ends inside the loop.
    for (int i = 0; i <= nUse; ++i) {
        AX_SBREP_CALL("ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzNext, &pzNext));
        // Either the chain ends or the ring is closed; both mean that no other use lies on a
        // region face.
        if (pzNext == nullptr || pzNext == pzUvc)
            return nullptr;
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(pzNext, &pzFace));
        if (pzFace != nullptr && setRegionFace.count(pzFace) != 0)
            return pzNext;
    }
    // Reached when the steps ran out without meeting pzUvc again, which a consistent ring cannot
    // do.
    AX_RAISE("ax_GetUvcNextInEdge");
}

} // namespace

int st_IsSameDirAsSeedFace(AX_ELEMENT* pzTempLoop, const st_ElementIdSet& setRegionFace, int nSeed,
                           const int* anSeedUvc, AX_ELEMENT* const* const* aapzSeedUvc,
                           const int* const* aaeSeedDir, bool* pbSame)
{
    return AX_SBREP_GUARD("st_IsSameDirAsSeedFace", [&] {
        KXU_CHECK(0 != pzTempLoop);
        KXU_CHECK(0 != pbSame);
        KXU_CHECK(nSeed >= 0);
        KXU_CHECK(nSeed == 0 || (anSeedUvc && aapzSeedUvc && aaeSeedDir));
        // A seed array may be null as long as its count is 0 or less, because the search below
        // then never reads it.
        for (int k = 0; k < nSeed; ++k)
            KXU_CHECK(anSeedUvc[k] <= 0 || (aapzSeedUvc[k] && aaeSeedDir[k]));
        st_SbrepBlock<AX_ELEMENT*> zUvc;
        AX_SBREP_CALL("ax_GetLoopAllUVc", ax_GetLoopAllUVc(pzTempLoop, zUvc.Count(), zUvc.Out()));
        for (int i = 0; i < zUvc.Size(); ++i) {
            int eDir = 0;
            AX_SBREP_CALL("ax_getdir", ax_getdir(zUvc[i], &eDir));
            // A uv-curve without a partner on the region decides nothing, and the search goes on
            // with the next one of the loop.
            AX_ELEMENT* pzPartner = st_PartnerOnRegion(zUvc[i], setRegionFace);
            if (pzPartner == nullptr)
                continue;
            // The loop's order comes first and the seed arrays' order second: the first uv-curve
            // with a match ends the search, even if a later one would say the opposite.
            for (int k = 0; k < nSeed; ++k)
                for (int j = 0; j < anSeedUvc[k]; ++j)
                    if (aapzSeedUvc[k][j] == pzPartner) {
                        *pbSame = eDir == aaeSeedDir[k][j];
                        return AX_SBREP_RC_OK;
                    }
        }
        *pbSame = true;
        return AX_SBREP_RC_OK;
    });
}

int st_CheckSVertexEntityIdenticalTo(AX_ELEMENT* pzSVertex, int nEdge, AX_ELEMENT* const* apzEdge,
                                     int* pbIdentical)
{
    return AX_SBREP_GUARD("st_CheckSVertexEntityIdenticalTo", [&] {
        KXU_CHECK(0 != pzSVertex);
        KXU_CHECK(0 != pbIdentical);
        KXU_CHECK(nEdge >= 0);
        KXU_CHECK(nEdge == 0 || apzEdge);
        *pbIdentical = 0;
        int eType = AX_SGEOM_TYPE_NONE;
        AX_SBREP_CALL("ax_GetSVertexGeometryType", ax_GetSVertexGeometryType(pzSVertex, &eType));
        // This exit comes before the counts are compared, so an SVertex of another geometry type
        // is not identical even to an empty list of edges.
        if (eType != AX_SGEOM_TYPE_EDGE)
            return AX_SBREP_RC_OK;
        st_SbrepBlock<AX_ELEMENT*> zEdge;
        AX_SBREP_CALL("ax_GetSVertexAllEdge",
                      ax_GetSVertexAllEdge(pzSVertex, zEdge.Count(), zEdge.Out(), nullptr, nullptr, nullptr));
        // With equal counts it is enough to look the SVertex's edges up in one direction. Without
        // this test, a given list with one edge more would pass.
        if (zEdge.Size() != nEdge)
            return AX_SBREP_RC_OK;
        // A set makes the order of the given edges irrelevant.
        const std::set<AX_ELEMENT*> setGiven(apzEdge, apzEdge + nEdge);
        for (int i = 0; i < zEdge.Size(); ++i)
            if (setGiven.count(zEdge[i]) == 0)
                return AX_SBREP_RC_OK;
        *pbIdentical = 1;
        return AX_SBREP_RC_OK;
    });
}

int st_CheckTwoSEdgeParentSameDegeneratedSFace(AX_ELEMENT* pzSEdge0, AX_ELEMENT* pzSEdge1, int* pbIsSameSLoop)
{
    return AX_SBREP_GUARD("st_CheckTwoSEdgeParentSameDegeneratedSFace", [&] {
        KXU_CHECK(0 != pzSEdge0);
        KXU_CHECK(0 != pzSEdge1);
        KXU_CHECK(0 != pbIsSameSLoop);
        *pbIsSameSLoop = 0;
        // Holds the SLoops of the first SEdge; they are still needed after zSTEdge is reused for
        // the second.
        st_ElementIdSet setSLoop;
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        AX_SBREP_CALL("ax_GetSEdgeAllSTEdge", ax_GetSEdgeAllSTEdge(pzSEdge0, zSTEdge.Count(), zSTEdge.Out()));
        for (int i = 0; i < zSTEdge.Size(); ++i) {
            AX_ELEMENT* pzSLoop = nullptr;
            AX_SBREP_CALL("ax_GetSTEdgeSLoop", ax_GetSTEdgeSLoop(zSTEdge[i], &pzSLoop));
            if (pzSLoop != nullptr)
                setSLoop.insert(pzSLoop);
        }
        // Out() frees the first SEdge's list before the second is received, so nothing of the
        // first list may be read from here on.
        AX_SBREP_CALL("ax_GetSEdgeAllSTEdge", ax_GetSEdgeAllSTEdge(pzSEdge1, zSTEdge.Count(), zSTEdge.Out()));
        for (int i = 0; i < zSTEdge.Size(); ++i) {
            AX_ELEMENT* pzSLoop = nullptr;
            AX_SBREP_CALL("ax_GetSTEdgeSLoop", ax_GetSTEdgeSLoop(zSTEdge[i], &pzSLoop));
            // The SLoop itself must be shared. Two SEdges in different SLoops of the same SFace do
            // not count.
            if (pzSLoop == nullptr || setSLoop.count(pzSLoop) == 0)
                continue;
            AX_ELEMENT* pzSFace = nullptr;
            AX_SBREP_CALL("ax_GetSLoopSFace", ax_GetSLoopSFace(pzSLoop, &pzSFace));
            if (pzSFace == nullptr)
                continue;
            st_SbrepBlock<AX_ELEMENT*> zFace;
            AX_SBREP_CALL("ax_GetSFaceAllFace", ax_GetSFaceAllFace(pzSFace, zFace.Count(), zFace.Out(), nullptr));
            // No face at all marks the SFace as degenerate. One such SLoop settles the answer, so
            // the search stops.
            if (zFace.Size() < 1) {
                *pbIsSameSLoop = 1;
                break;
            }
        }
        return AX_SBREP_RC_OK;
    });
}
