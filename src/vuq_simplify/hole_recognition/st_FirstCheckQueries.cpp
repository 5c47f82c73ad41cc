/*
 * Measures and classifies a group of hole wall faces and its boundary loops, and can put a
 * through-slot attribute on such a group. Each function runs inside a guard that is given 99 as
 * its failure code; the queries answer through output pointers, so a caller should read those
 * after a return of 0. The convex loop length feeds the test against the parent loops, and the
 * count of inner S-loops feeds the decision on several parents, while the other functions stand
 * alone. Nothing is remembered between calls.
 */
#include "vuq_simplify/hole_recognition/st_FirstCheckQueries.h"

#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_HoleLocalAxis.h"
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

// The sum grows in a local and is stored last, so a failure on the way leaves the caller's value
// as it was. An edge listed twice counts twice, and an empty list gives 0 with a good return.
int st_CalcLengthOfEdgeLoop(int nEdge, AX_ELEMENT* const* apzEdge, double* pdLoopLength)
{
    return KXU_GUARD_RC("st_CalcLengthOfEdgeLoop", 99, [&] {
        KXU_CHECK(pdLoopLength);
        KXU_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        double dSum = 0.0;
        for (int i = 0; i < nEdge; ++i)
            dSum += sphole::EdgeLength(apzEdge[i]);
        *pdLoopLength = dSum;
        return 0;
    });
}

// Example: one wall of a 3 x 3 x 3 hole has an outline of 12. Its two rim edges are convex and
// count, its two uprights are concave and do not, so the result is 6.
int st_CalcLengthOfEdgeLoop(int nEdge, AX_ELEMENT* const* apzEdge, int nFace, AX_ELEMENT* const* apzFace,
                            double* pdLoopLength)
{
    return KXU_GUARD_RC("st_CalcLengthOfEdgeLoop", 99, [&] {
        KXU_CHECK(pdLoopLength);
        KXU_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        KXU_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        // Null faces are dropped once up front, because the same compact array goes to the
        // convexity query for each edge.
        const std::vector<AX_ELEMENT*> vFace = sphole::LiveFaces(nFace, apzFace);
        double dSum = 0.0;
        for (int i = 0; i < nEdge; ++i) {
            int fConvexity = 0;
            const int iRc = st_CheckConvexityBetweenFacesAtOneEdge(apzEdge[i], static_cast<int>(vFace.size()),
                                                                   vFace.data(), &fConvexity);
            // A failed convexity query does not stop the sum, so the function can return 0 with a
            // length that is too short.
            if (iRc != 0) {
                ax_ErrorPushHere("st_CalcLengthOfEdgeLoop", iRc, "st_CheckConvexityBetweenFacesAtOneEdge");
                continue;
            }
            if (fConvexity == 1)
                dSum += sphole::EdgeLength(apzEdge[i]);
        }
        *pdLoopLength = dSum;
        return 0;
    });
}

// Compares the length shared with the best single parent loop to the convex length of this loop.
// The shared part counts an edge by membership alone, whatever its convexity, while the limit
// comes from the convex edges.
int st_IsRelated2ParentLoopEnough(const ST_PARENT_LOOPS& zParent, int nEdge, AX_ELEMENT* const* apzEdge, int nFace,
                                  AX_ELEMENT* const* apzFace, bool* pbIsRelatedEnough)
{
    return KXU_GUARD_RC("st_IsRelated2ParentLoopEnough", 99, [&] {
        KXU_CHECK(pbIsRelatedEnough);
        *pbIsRelatedEnough = false;
        KXU_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        double dConvex = 0.0;
        if (st_CalcLengthOfEdgeLoop(nEdge, apzEdge, nFace, apzFace, &dConvex) != 0)
            AX_RAISE("st_CalcLengthOfEdgeLoop");
        // With no convex length there is nothing to take a share of, so the answer is given before
        // the parents are looked at and holds even for an empty parent list.
        if (dConvex <= 0.0) {
            *pbIsRelatedEnough = true;
            return 0;
        }
        double dBest = 0.0;
        // The shared length starts again at 0 for each parent loop and just the best one is kept.
        // For a rim of 12 the limit is 1.8: a shared edge of 5 is enough, one of 1 is not, and
        // neither are two parent loops holding 1 each.
        for (const std::vector<AX_ELEMENT*>& vParentEdge : zParent.m_vvEdge) {
            const st_ElementIdSet setParent(vParentEdge.begin(), vParentEdge.end());
            double dShared = 0.0;
            for (int i = 0; i < nEdge; ++i)
                if (setParent.count(apzEdge[i]) != 0)
                    dShared += sphole::EdgeLength(apzEdge[i]);
            dBest = std::max(dBest, dShared);
        }
        *pbIsRelatedEnough = dBest >= 0.15 * dConvex;
        return 0;
    });
}

// Filters first and groups afterwards, since taking faces out can split a group that was connected
// before. Both outputs are reset to 0 and null early and filled at the very end, so a failure
// leaves no half-built array with the caller.
int st_GetReducedFaceSet(int nFace, AX_ELEMENT* const* apzFace, const st_ElementIdSet& setRemove, int* piNumFaceMod,
                         AX_ELEMENT*** papzFaceMod)
{
    return KXU_GUARD_RC("st_GetReducedFaceSet", 99, [&] {
        KXU_CHECK(piNumFaceMod && papzFaceMod);
        *piNumFaceMod = 0;
        *papzFaceMod = nullptr;
        KXU_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        std::vector<AX_ELEMENT*> vKept;
        for (AX_ELEMENT* pzFace : sphole::LiveFaces(nFace, apzFace))
            if (setRemove.count(pzFace) == 0)
                vKept.push_back(pzFace);
        const std::vector<std::vector<AX_ELEMENT*>> vvGroup = sphole::ConnectedGroups(vKept);
        // Points into vvGroup, which must stay unchanged until the copy below is done. The strict
        // comparison keeps the earlier group when sizes are equal, so the result depends on the
        // order of the groups.
        const std::vector<AX_ELEMENT*>* pvLargest = nullptr;
        for (const std::vector<AX_ELEMENT*>& v : vvGroup)
            if (pvLargest == nullptr || v.size() > pvLargest->size())
                pvLargest = &v;
        if (pvLargest == nullptr || pvLargest->empty())
            return 0;
        // The result outlives this call and belongs to the caller, so it comes from ax_calloc to
        // match ax_free.
        void* pv = nullptr;
        if (ax_calloc(pvLargest->size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apzOut = static_cast<AX_ELEMENT**>(pv);
        std::copy(pvLargest->begin(), pvLargest->end(), apzOut);
        *papzFaceMod = apzOut;
        *piNumFaceMod = static_cast<int>(pvLargest->size());
        return 0;
    });
}

// Example: the top and bottom of a block with one through hole have two S-loops each, which gives
// 1 + 1 = 2.
int st_GetNumberOfInternalSLoop(int nFace, AX_ELEMENT* const* apzFace, int* piNumInternalLoop)
{
    return KXU_GUARD_RC("st_GetNumberOfInternalSLoop", 99, [&] {
        KXU_CHECK(piNumInternalLoop);
        *piNumInternalLoop = 0;
        KXU_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        // Several faces can lie on one S-face; the set makes its loops count once.
        st_ElementIdSet setSFace;
        for (AX_ELEMENT* pzFace : sphole::LiveFaces(nFace, apzFace)) {
            AX_ELEMENT* pzSFace = nullptr;
            const int iRc = ax_GetFaceSFace(pzFace, &pzSFace);
            if (iRc > 0)
                AX_RAISE("ax_GetFaceSFace");
            // A negative code or a null S-face means this face is skipped, so the error stack is
            // cleared to keep the skip from looking like a failure. A positive code has already
            // been raised above.
            if (iRc < 0 || pzSFace == nullptr) {
                erClear();
                continue;
            }
            setSFace.insert(pzSFace);
        }
        int nInternal = 0;
        for (AX_ELEMENT* pzSFace : setSFace) {
            const size_t nSLoop = st_Collect("ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) {
                                      return ax_GetSFaceAllSLoop(pzSFace, pn, papz);
                                  }).size();
            // An S-face without any S-loop adds nothing; without this test it would take one off
            // the total.
            if (nSLoop > 0)
                nInternal += static_cast<int>(nSLoop) - 1;
        }
        *piNumInternalLoop = nInternal;
        return 0;
    });
}

// The caller supplies the number of boundary loops. The walls of a through hole have 2 loops and
// no inner S-loop, and 2 > 0 + 1 allows several parents; a top face with one hole has 2 loops and
// 1 inner S-loop, and 2 > 1 + 1 fails.
int st_IsFaceGroup2AllowMultipleParent4RoundingShapeEvaluation(int nFace, AX_ELEMENT* const* apzFace, int nLoop,
                                                               bool* pbAllowMultipleParent)
{
    return KXU_GUARD_RC("st_IsFaceGroup2AllowMultipleParent4RoundingShapeEvaluation", 99, [&] {
        KXU_CHECK(pbAllowMultipleParent);
        *pbAllowMultipleParent = false;
        int nInternal = 0;
        if (st_GetNumberOfInternalSLoop(nFace, apzFace, &nInternal) != 0)
            AX_RAISE("st_GetNumberOfInternalSLoop");
        *pbAllowMultipleParent = nLoop > nInternal + 1;
        return 0;
    });
}

// Walks from the S-face through its S-loops and their ST-edges to the neighbor across each one,
// and stops at the first smooth contact with the array. An empty array answers false without
// touching the S-face.
int st_IsSFaceConnected2SFaceGroupWithG1ContinuousSEdge(AX_ELEMENT* pzSFace, int nSFace,
                                                        AX_ELEMENT* const* apzSFace, bool* pbIsConnectedG1)
{
    return KXU_GUARD_RC("st_IsSFaceConnected2SFaceGroupWithG1ContinuousSEdge", 99, [&] {
        KXU_CHECK(pbIsConnectedG1);
        *pbIsConnectedG1 = false;
        KXU_CHECK(nSFace >= 0 && (nSFace == 0 || apzSFace != nullptr));
        const st_ElementIdSet setSFace(apzSFace, apzSFace + nSFace);
        if (setSFace.empty())
            return 0;
        for (AX_ELEMENT* pzSLoop : st_Collect("ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSFaceAllSLoop(pzSFace, pn, papz);
             })) {
            for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz);
                 })) {
                AX_ELEMENT* pzPartner = nullptr;
                AX_ELEMENT* pzNeighbor = nullptr;
                if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzNeighbor) != 0)
                    AX_RAISE("ax_GetSTEdgeNeighborSFace");
                // Membership is tested before the S-edge is fetched, so convexity is read just for
                // borders with the group.
                if (pzNeighbor == nullptr || setSFace.count(pzNeighbor) == 0)
                    continue;
                AX_ELEMENT* pzSEdge = nullptr;
                if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0)
                    AX_RAISE("ax_GetSTEdgeSEdge");
                if (pzSEdge == nullptr)
                    continue;
                int eType = -1;
                if (ax_GetSEdgeConvexityType(pzSEdge, &eType) != 0)
                    AX_RAISE("ax_GetSEdgeConvexityType");
                // Type 0 is the smooth case; a sharp contact lets the search go on, as another
                // ST-edge may still qualify.
                if (eType == 0) {
                    *pbIsConnectedG1 = true;
                    return 0;
                }
            }
        }
        return 0;
    });
}

// Works in two steps, attribute first and axis second, because the axis is stored on the
// attribute. The outcome is both or a failure code.
int st_CreateSlotAttr(int iNumFace, AX_ELEMENT* const* apzFace, double dLoopExtent, const ST_LOCAL_AXIS& zAxis)
{
    return KXU_GUARD_RC("st_CreateSlotAttr", 99, [&] {
        KXU_CHECK(iNumFace > 0);
        KXU_CHECK(apzFace);
        const std::vector<AX_ELEMENT*> vFace = sphole::LiveFaces(iNumFace, apzFace);
        AX_ELEMENT* pzSlot = nullptr;
        if (sp_CreateGeneralThroughSlotAttr(static_cast<int>(vFace.size()), vFace.data(), 0, nullptr, dLoopExtent,
                                            &pzSlot) != 0 ||
            pzSlot == nullptr)
            AX_RAISE("sp_CreateGeneralThroughSlotAttr");
        // If this fails, the new attribute is deleted again before the error is raised. A failing
        // delete is just logged, so the caller still gets the axis error.
        if (sp_SetHoleLocalAxisProperty(pzSlot, zAxis.m_adOrigin, zAxis.m_adAxisX, zAxis.m_adAxisY,
                                        zAxis.m_adAxisZ) != 0) {
            // A slot without its axis would mislead the removal: take it back.
            if (ax_delatr(&pzSlot) != 0)
                ax_ErrorPushHere("st_CreateSlotAttr", 99, "ax_delatr");
            AX_RAISE("sp_SetHoleLocalAxisProperty");
        }
        return 0;
    });
}

