/*
 * Decides whether one connected group of faces is a hole, a slot or neither. The boundary loops
 * are measured, compared with the parent loops and checked for roundness, and the extents of the
 * loops that qualify are then weighed against the rest. If that gives no hole, the function calls
 * itself on the group without the faces that broke a loop's rounding. Results come back through
 * pbIsHole and pbSlot, and also through the caller's apzFace, in which faces dropped by a
 * successful retry become null.
 */
#include "vuq_simplify/hole_recognition/st_DetectHoleTypeForOneConnectedFaces.h"

#include "vuq_simplify/hole_recognition/sp_CalcHoleLength.h"
#include "vuq_simplify/hole_recognition/st_IncompleteConvexBoundary.h"
#include "vuq_simplify/hole_recognition/st_CapFaces.h"
#include "vuq_simplify/hole_recognition/st_CheckShapeOfFaceGroupBoundary.h"
#include "vuq_simplify/hole_recognition/st_FirstCheckQueries.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_JudgeHoleWithIncompleteConvexBoundary.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

} // namespace

// A return of 0 means only that the group was evaluated; the answer is in pbIsHole. pbSlot may be
// null and is only ever set to true here, so the caller clears it first. Null entries in apzFace
// are allowed and skipped.
int st_DetectHoleTypeForOneConnectedFaces(int nParentLoop, const int* anParentEdge,
                                          AX_ELEMENT* const* const* aapzParentEdge, const double* adParentLoopLength,
                                          int nFace, AX_ELEMENT** apzFace, double dDiameter, int iPass,
                                          st_ElementIdSet* psetCandidateFace, bool* pbIsHole, bool* pbSlot)
{
    return KXU_GUARD_RC("st_DetectHoleTypeForOneConnectedFaces", 99, [&] {
        KXU_CHECK(pbIsHole);
        *pbIsHole = false;
        KXU_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        KXU_CHECK(nParentLoop >= 0 && (nParentLoop == 0 || (anParentEdge != nullptr && aapzParentEdge != nullptr)));
        ST_PARENT_LOOPS zParent;
        for (int i = 0; i < nParentLoop; ++i) {
            KXU_CHECK(anParentEdge[i] >= 0 && (anParentEdge[i] == 0 || aapzParentEdge[i] != nullptr));
            zParent.m_vvEdge.emplace_back(aapzParentEdge[i], aapzParentEdge[i] + anParentEdge[i]);
            // Missing lengths are stored as 0 so that m_vLength keeps one entry for each loop in
            // m_vvEdge.
            zParent.m_vLength.push_back(adParentLoopLength != nullptr ? adParentLoopLength[i] : 0.0);
        }
        // A copy without the null entries, used for all the geometry; apzFace keeps its positions
        // for the caller. A group without a single wall face, or without faces at all, ends below
        // as no hole.
        std::vector<AX_ELEMENT*> vFace;
        int nWall = 0;
        for (int i = 0; i < nFace; ++i) {
            if (apzFace[i] == nullptr)
                continue;
            vFace.push_back(apzFace[i]);
            int iType = -1;
            if (st_GetHoleSearchType(apzFace[i], &iType) != 0)
                AX_RAISE("st_GetHoleSearchType");
            if (iType == 1)
                ++nWall;
        }
        if (nWall == 0)
            return 0;
        const int nGroup = static_cast<int>(vFace.size());

        const std::vector<std::vector<AX_ELEMENT*>> vvLoop = sphole::BoundaryLoops(vFace);
        const int nLoop = static_cast<int>(vvLoop.size());
        bool bAllowMulti = false;
        if (st_IsFaceGroup2AllowMultipleParent4RoundingShapeEvaluation(nGroup, vFace.data(), nLoop, &bAllowMulti) != 0)
            AX_RAISE("st_IsFaceGroup2AllowMultipleParent4RoundingShapeEvaluation");

        // dLongest covers related and unrelated loops alike. dUnrelatedSum also takes the related
        // loops that fail the shape test, so it is the weight of everything that speaks against a
        // hole. vExtent and vQualified stay parallel, one entry per loop.
        double dLongest = 0.0, dQualifiedSum = 0.0, dUnrelatedSum = 0.0;
        std::vector<double> vExtent;
        std::vector<bool> vQualified;
        std::vector<st_ElementIdSet> vRetry;
        for (const std::vector<AX_ELEMENT*>& vEdge : vvLoop) {
            const int nEdge = static_cast<int>(vEdge.size());
            double dExtent = 0.0;
            if (sp_CalcHoleLength(nEdge, vEdge.data(), nullptr, &dExtent) != 0)
                AX_RAISE("sp_CalcHoleLength");
            vExtent.push_back(dExtent);
            vQualified.push_back(false);
            if (dExtent > dLongest)
                dLongest = dExtent;
            bool bRelated = false;
            const int iRelatedRc =
                st_IsRelated2ParentLoopEnough(zParent, nEdge, vEdge.data(), nGroup, vFace.data(), &bRelated);
            if (iRelatedRc != 0) {
                ax_ErrorPushHere("st_DetectHoleTypeForOneConnectedFaces", iRelatedRc, "st_IsRelated2ParentLoopEnough");
                bRelated = false;
            }
            // An unrelated loop leaves before the size limit: it counts against the hole but
            // cannot rule it out by its width. A dDiameter of 0 or less switches that limit off.
            if (!bRelated) {
                dUnrelatedSum += dExtent;
                continue;
            }
            // An opening wider than the hole size is no hole of this group.
            if (dDiameter > 0.0 && dExtent > dDiameter)
                return 0;
            bool bRound = false, bSlotCandidate = false;
            st_ElementIdSet setBreaking;
            ST_LOCAL_AXIS zAxis = {};
            if (st_CheckShapeOfFaceGroupBoundary(nGroup, vFace.data(), nEdge, vEdge.data(), bAllowMulti, &bRound,
                                                 &bSlotCandidate, &setBreaking, &zAxis) != 0)
                AX_RAISE("st_CheckShapeOfFaceGroupBoundary");
            bool bQualifies = bRound;
            // A single loop that is not round gets a second opinion, and only if that fails can it
            // become a slot. With several loops, the faces that broke the rounding are kept for
            // the retry at the end.
            if (!bRound && nLoop == 1) {
                bool bJudged = false;
                st_ElementIdSet setPath;
                std::vector<AX_ELEMENT*> vLoopEdge = vEdge;
                const int iJudgeRc = st_JudgeHoleWithIncompleteConvexBoundary(
                    nGroup, vFace.data(), nGroup, vFace.data(), -1.0, nEdge, vLoopEdge.data(), false, &bJudged,
                    nullptr, &setPath);
                // Only positive codes are logged, but every nonzero code means that the loop was
                // not judged to be a hole.
                if (iJudgeRc > 0)
                    ax_ErrorPushHere("st_DetectHoleTypeForOneConnectedFaces", iJudgeRc,
                                     "st_JudgeHoleWithIncompleteConvexBoundary");
                if (iJudgeRc != 0)
                    bJudged = false;
                if (bJudged) {
                    bQualifies = true;
                } else if (bSlotCandidate) {
                    if (st_CreateSlotAttr(nGroup, vFace.data(), dExtent, zAxis) != 0)
                        AX_RAISE("st_CreateSlotAttr");
                    if (pbSlot != nullptr)
                        *pbSlot = true;
                    // The slot attribute already exists at this point, and pbIsHole stays false,
                    // so the group is not reported as a hole too.
                    return 0;
                }
            } else if (!bRound && !setBreaking.empty()) {
                vRetry.push_back(setBreaking);
            }
            if (bQualifies) {
                vQualified.back() = true;
                dQualifiedSum += dExtent;
            } else {
                dUnrelatedSum += dExtent;
            }
        }

        int nQualified = 0;
        bool bLongEnough = false;
        for (size_t k = 0; k < vExtent.size(); ++k) {
            if (!vQualified[k])
                continue;
            ++nQualified;
            if (vExtent[k] > 0.8 * dLongest)
                bLongEnough = true;
        }
        // With three or more loops, one that qualifies must exceed 80 percent of the longest. If
        // the longest is 10 and does not qualify, loops of 7 and 7 are not enough, since 8 must be
        // exceeded. This ends the evaluation without a retry.
        if (nLoop > 2 && dLongest > 0.0 && !bLongEnough)
            return 0;
        // The qualifying loops need more than a fifth of the total extent. For two loops, 3
        // against 10 passes, as 3 exceeds 2.6; 2 against 10 fails, as 2 is below 2.4.
        if (nQualified > 0 && dQualifiedSum > 0.2 * (dQualifiedSum + dUnrelatedSum)) {
            *pbIsHole = true;
            // This call and the next get the caller's array and not vFace, so a change they make
            // to it reaches the caller.
            const int iExcludeRc = st_ExcludeCapFaceUnderMultipleHole(nFace, apzFace);
            if (iExcludeRc != 0)
                ax_ErrorPushHere("st_DetectHoleTypeForOneConnectedFaces", iExcludeRc,
                                 "st_ExcludeCapFaceUnderMultipleHole");
            // Skipped in pass 0. The result is dropped on purpose, so a failure here does not undo
            // the hole just found.
            if (iPass > 0)
                (void)st_AdjustRegionByLocalProtrusion(nFace, apzFace, psetCandidateFace);
            return 0;
        }

        // Retry without the faces that broke a loop's rounding.
        for (const st_ElementIdSet& setRemove : vRetry) {
            int nReduced = 0;
            AX_ELEMENT** apzReduced = nullptr;
            if (st_GetReducedFaceSet(nGroup, vFace.data(), setRemove, &nReduced, &apzReduced) != 0)
                continue;
            std::vector<AX_ELEMENT*> vReduced = st_Take(nReduced, apzReduced);
            if (vReduced.empty())
                continue;
            bool bHole = false;
            bool bRetrySlot = false;
            // The nested call works on vReduced and may set entries of it to null. An error or a
            // negative answer just moves on to the next set; the first hole found wins.
            if (st_DetectHoleTypeForOneConnectedFaces(nParentLoop, anParentEdge, aapzParentEdge, adParentLoopLength,
                                                      static_cast<int>(vReduced.size()), vReduced.data(), dDiameter,
                                                      iPass, psetCandidateFace, &bHole, &bRetrySlot) != 0 ||
                !bHole)
                continue;
            *pbIsHole = true;
            // Nulls in vReduced are faces that a deeper retry dropped. For a group A, B, C, D, if
            // D is removed here and C one level down, only A and B are kept, and the loop below
            // clears both C and D.
            st_ElementIdSet setKept;
            for (AX_ELEMENT* pzKept : vReduced)
                if (pzKept != nullptr)
                    setKept.insert(pzKept);
            for (int i = 0; i < nFace; ++i) {
                if (apzFace[i] == nullptr || setKept.count(apzFace[i]) != 0)
                    continue;
                const int iEraseRc = st_EraseWallRelatedMarkFromFace(apzFace[i]);
                if (iEraseRc != 0)
                    ax_ErrorPushHere("st_DetectHoleTypeForOneConnectedFaces", iEraseRc,
                                     "st_EraseWallRelatedMarkFromFace");
                // Done even when erasing the marks failed, so the caller's array always matches
                // the hole that was accepted.
                apzFace[i] = nullptr;
            }
            return 0;
        }
        return 0;
    });
}
