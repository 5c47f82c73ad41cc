/*
 * Finds pairs of hole walls by walking from the end of a fillet or chamfer, over the adjacent
 * STEdge, to two further SFaces, and marks their faces. st_DetectHoleWallRelated2Fillet picks the
 * ends worth trying; st_IsWallAroundFillet walks the topology and asks
 * st_IsRelated2FilletWithConvexSEdge whether the second wall touches the fillet again. Results go
 * into the face marks and the caller's child set, which also steers later records of the same
 * loop. st_AvoidTooComplexChild stands apart: it takes marks away by parent and child counts, so
 * the relations must be stored before it runs.
 */
#include "vuq_simplify/hole_recognition/st_HoleWallAroundFillet.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Largest bend, in radians (about 0.262), that still counts as tangent. The comparison is strict,
// so a bend of the full 15 degrees is already a corner.
constexpr double ST_TANGENT_CONTINUITY = 15.0 * M_PI / 180.0;

// The edges of the terminal trimming uv-curves of the SEdges of the face.
std::set<AX_ELEMENT*> st_TerminalTrimEdges(AX_ELEMENT* pzFace)
{
    // A set, because the same edge can be reached through several SEdges or from both terminals,
    // and the caller only asks whether an edge is present.
    std::set<AX_ELEMENT*> setEdge;
    for (AX_ELEMENT* pzSEdge : st_Collect("ax_GetElementAllSEdge", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_GetElementAllSEdge(pzFace, pn, papz);
         })) {
        int nFace = 0, nTerm0 = 0, nTerm1 = 0;
        KutAxBlock<AX_ELEMENT*> zFace, zTerm0, zTerm1;
        if (ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, &nFace, zFace.Out(), nullptr, nullptr, nullptr, nullptr,
                                              nullptr, &nTerm0, zTerm0.Out(), &nTerm1, zTerm1.Out()) != 0)
            AX_RAISE("ax_GetSEdgeAllFace");
        // Both terminal lists go through this one step. A null list or a null uv-curve is passed
        // over, as is a uv-curve without an edge, while a failing lookup raises and ends the whole
        // collection.
        auto add = [&](int n, const KutAxBlock<AX_ELEMENT*>& z) {
            for (int i = 0; i < n && z.Get() != nullptr; ++i) {
                AX_ELEMENT* const pzUvc = z[static_cast<size_t>(i)];
                if (pzUvc == nullptr)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                if (pzEdge != nullptr)
                    setEdge.insert(pzEdge);
            }
        };
        add(nTerm0, zTerm0);
        add(nTerm1, zTerm1);
    }
    return setEdge;
}

const ST_ORIENTED_EDGE* st_FirstEdge(const ST_STEDGE_SHAPE& r)
{
    return r.m_vecOrientedEdge.empty() ? nullptr : &r.m_vecOrientedEdge.front();
}

const ST_ORIENTED_EDGE* st_LastEdge(const ST_STEDGE_SHAPE& r)
{
    return r.m_vecOrientedEdge.empty() ? nullptr : &r.m_vecOrientedEdge.back();
}

} // namespace

// Compares the last chord before the junction with the first chord after it. At the record's end
// these come from this record and the next, at its start from the previous record and this one, so
// the order along the loop stays the same in both cases.
bool st_IsG1ContinuousTerminal(const ST_SLOOP_SHAPE& shape, size_t iRecord, bool bAtEnd)
{
    return KXU_GUARD("st_IsG1ContinuousTerminal", [&] {
        const size_t n = shape.size();
        AX_CHECK(iRecord < n);
        const ST_STEDGE_SHAPE& r = shape[iRecord];
        const ST_ORIENTED_EDGE* pA = nullptr;
        const ST_ORIENTED_EDGE* pB = nullptr;
        if (bAtEnd) {
            pA = st_LastEdge(r);
            pB = st_FirstEdge(shape[(iRecord + 1) % n]);
        } else {
            // n is added before 1 is taken off because size_t cannot go below zero: with n = 3 and
            // iRecord = 0 this gives record 2, the last one of the closed loop.
            pA = st_LastEdge(shape[(iRecord + n - 1) % n]);
            pB = st_FirstEdge(r);
        }
        // Without a chord on both sides there is no direction to compare, and the junction counts
        // as not continuous rather than as a failure.
        if (pA == nullptr || pB == nullptr || pA->m_vecDirVecBetweenSamplePoint.empty() ||
            pB->m_vecDirVecBetweenSamplePoint.empty())
            return false;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dAngle = 0.0;
        // Chords {1,0,0} and {0,1,0} are 90 degrees apart and give false; two chords {1,0,0} give
        // an angle of 0 and true. When no angle can be computed, the answer is false as well.
        if (hxVecRad(adTol[1], pA->m_vecDirVecBetweenSamplePoint.back().data(),
                     pB->m_vecDirVecBetweenSamplePoint.front().data(), &dAngle) != 0)
            return false;
        return dAngle < ST_TANGENT_CONTINUITY;
    });
}

// Finds the STEdge by position in its SLoop's list and steps one place each way, cyclically. In a
// loop of two both entries are the same STEdge; in a loop of one both are pzSTEdge itself, which
// callers must expect. With -1 both entries stay null.
int st_GetSTEdgeNeighborInSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT* apzNeighbours[2])
{
    return KXU_GUARD_RC("st_GetSTEdgeNeighborInSLoop", 99, [&] {
        AX_CHECK(apzNeighbours);
        apzNeighbours[0] = apzNeighbours[1] = nullptr;
        AX_ELEMENT* pzSLoop = nullptr;
        if (ax_GetSTEdgeSLoop(pzSTEdge, &pzSLoop) != 0)
            AX_RAISE("ax_GetSTEdgeSLoop");
        if (pzSLoop == nullptr)
            return -1;
        const std::vector<AX_ELEMENT*> v = st_Collect(
            "ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz); });
        const auto it = std::find(v.begin(), v.end(), pzSTEdge);
        if (it == v.end())
            return -1;
        const size_t i = static_cast<size_t>(it - v.begin()), n = v.size();
        apzNeighbours[0] = v[(i + n - 1) % n];
        apzNeighbours[1] = v[(i + 1) % n];
        return 0;
    });
}

// Every face of the SFace has to agree: the first face for which the STEdge is not at the outer
// loop settles the answer as false. An SFace without faces leaves it true.
int st_IsConnectingAtOuterLoopOfFaceInSFace(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzSFace, bool* pbOnOuterLoop)
{
    return KXU_GUARD_RC("st_IsConnectingAtOuterLoopOfFaceInSFace", 99, [&] {
        AX_CHECK(pbOnOuterLoop);
        *pbOnOuterLoop = true;
        for (AX_ELEMENT* pzFace : sphole::SFaceFaces(pzSFace)) {
            bool bOuter = false;
            if (st_IsConnectingAtOuterLoop(pzSTEdge, pzFace, &bOuter) != 0)
                AX_RAISE("st_IsConnectingAtOuterLoop");
            if (!bOuter) {
                *pbOnOuterLoop = false;
                return 0;
            }
        }
        return 0;
    });
}

// Two faces share a terminal edge when the sets from st_TerminalTrimEdges have an edge in common;
// one hit is enough.
int st_CheckFIlletFacesSharingTerminalEdge(AX_ELEMENT* pzFace, int nFilletFace, AX_ELEMENT* const* apzFilletFace,
                                           bool* pbIsSharing)
{
    return KXU_GUARD_RC("st_CheckFIlletFacesSharingTerminalEdge", 99, [&] {
        AX_CHECK(pbIsSharing);
        *pbIsSharing = false;
        AX_CHECK(nFilletFace >= 0 && (nFilletFace == 0 || apzFilletFace != nullptr));
        // Leaves before apzFilletFace[0] is read, since the array may be null when the count is 0.
        // The answer is then false.
        if (nFilletFace == 0)
            return 0;
        const std::set<AX_ELEMENT*> setFillet = st_TerminalTrimEdges(apzFilletFace[0]);
        for (AX_ELEMENT* pzEdge : st_TerminalTrimEdges(pzFace))
            if (setFillet.count(pzEdge) != 0) {
                *pbIsSharing = true;
                return 0;
            }
        return 0;
    });
}

// Looks at the STEdges before and after pzSTEdge in its loop, crosses each of their edges to the
// face beyond, and accepts when that face belongs to the fillet and the crossed edge is convex.
// One such edge is enough. An STEdge that is not in its SLoop is a failure here (99), not a plain
// no.
int st_IsRelated2FilletWithConvexSEdge(AX_ELEMENT* pzSTEdge, int nFilletFace, AX_ELEMENT* const* apzFilletFace,
                                       bool* pbIsSecondWall)
{
    static const char* const acName = "st_IsRelated2FilletWithConvexSEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsSecondWall);
        *pbIsSecondWall = false;
        AX_CHECK(nFilletFace >= 0 && (nFilletFace == 0 || apzFilletFace != nullptr));
        const std::vector<AX_ELEMENT*> vFillet(apzFilletFace, apzFilletFace + nFilletFace);
        AX_ELEMENT* apzNeighbour[2] = {nullptr, nullptr};
        if (st_GetSTEdgeNeighborInSLoop(pzSTEdge, apzNeighbour) != 0)
            AX_RAISE("st_GetSTEdgeNeighborInSLoop");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        for (AX_ELEMENT* pzNeighbour : apzNeighbour) {
            const int eType = sphole::SEdgeType(sphole::SEdgeOf(pzNeighbour));
            // Only these SEdge types can lead to the fillet; a degenerate one is let through too,
            // so that it does not hide the fillet behind it.
            if (eType != AX_SEDGE_TYPE_FILLET && eType != AX_SEDGE_TYPE_CHAMFER && eType != AX_SEDGE_TYPE_DEGENERATE)
                continue;
            for (AX_ELEMENT* pzUvc : st_Collect("ax_GetSTEdgeAllUVCrvWithDirection", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetSTEdgeAllUVCrvWithDirection(pzNeighbour, pn, papz, nullptr);
                 })) {
                AX_ELEMENT* pzEdge = nullptr;
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                    AX_RAISE("ax_GetUvcEdge");
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
                    AX_RAISE("ax_GetUvcFace");
                AX_ELEMENT* pzOther = nullptr;
                if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzOther) != 0)
                    AX_RAISE("sp_GetFaceNeighborAboutEdge");
                // No face lies across this edge, so it cannot lead to the fillet.
                if (pzOther == nullptr)
                    continue;
                bool bCounts = std::find(vFillet.begin(), vFillet.end(), pzOther) != vFillet.end();
                if (!bCounts) {
                    AX_ELEMENT* pzSFace = nullptr;
                    // The face across is not one of the fillet's own. It still counts if it lies
                    // in no SFace, has SEdges of its own and shares a terminal trimming edge with
                    // the fillet, which makes it a piece joined to the fillet's end.
                    if (ax_GetFaceSFace(pzOther, &pzSFace) < 0 && pzSFace == nullptr) {
                        int nSEdge = 0;
                        AX_ELEMENT** apzSEdge = nullptr;
                        const int iRc = ax_GetElementAllSEdge(pzOther, &nSEdge, &apzSEdge);
                        // Only the count is needed below. The array is handed to st_Take before
                        // iRc is tested, so both outcomes treat it alike.
                        st_Take(nSEdge, apzSEdge);
                        if (iRc == 0 && nSEdge > 0 &&
                            st_CheckFIlletFacesSharingTerminalEdge(pzOther, nFilletFace, apzFilletFace, &bCounts) != 0)
                            AX_RAISE("st_CheckFIlletFacesSharingTerminalEdge");
                    }
                }
                if (!bCounts)
                    continue;
                int iConvex = 0;
                // An edge whose convexity cannot be determined is logged and passed over, so the
                // remaining edges can still prove the contact.
                if (ax_CheckConvexConcave(adTol, pzEdge, &iConvex) != 0) {
                    ax_Warn(acName, 99, "ax_CheckConvexConcave");
                    continue;
                }
                if (iConvex == 1) {
                    *pbIsSecondWall = true;
                    return 0;
                }
            }
        }
        return 0;
    });
}

// Crosses the adjacent SEdge to the first wall W1, looks both ways along W1's loop for a concave
// SEdge, crosses that to W2, and accepts the pair when W2 touches the fillet. apzWalls is written
// only on success, so callers must test *pbIsWall first.
int st_IsWallAroundFillet(AX_ELEMENT* pzFilletSEdge, AX_ELEMENT* pzAdjacentSTEdge, bool* pbIsWall,
                          AX_ELEMENT* apzWalls[2])
{
    static const char* const acName = "st_IsWallAroundFillet";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsWall && apzWalls);
        *pbIsWall = false;
        AX_ELEMENT* const pzAdjacentSEdge = sphole::SEdgeOf(pzAdjacentSTEdge);
        if (sphole::SEdgeType(pzAdjacentSEdge) != AX_SEDGE_TYPE_SHARP ||
            sphole::SEdgeConvexity(pzAdjacentSEdge) != AX_SEDGE_CONVEXITY_CONVEX)
            return 0;
        AX_ELEMENT* pzT1 = nullptr;
        AX_ELEMENT* pzW1 = nullptr;
        // T1 is the STEdge on the far side of the same SEdge and W1 the SFace it bounds. From here
        // on the walk runs in W1's loop, no longer in the loop of the fillet.
        if (ax_GetSTEdgeNeighborSFace(pzAdjacentSTEdge, &pzT1, &pzW1) != 0)
            AX_RAISE("ax_GetSTEdgeNeighborSFace");
        if (pzW1 == nullptr || pzT1 == nullptr)
            return 0;
        bool bOuter = false;
        if (st_IsConnectingAtOuterLoopOfFaceInSFace(pzT1, pzW1, &bOuter) != 0)
            AX_RAISE("st_IsConnectingAtOuterLoopOfFaceInSFace");
        if (!bOuter)
            return 0;
        AX_ELEMENT* apzNeighbour[2] = {nullptr, nullptr};
        if (st_GetSTEdgeNeighborInSLoop(pzT1, apzNeighbour) != 0)
            AX_RAISE("st_GetSTEdgeNeighborInSLoop");
        // A loop of one STEdge returns T1 as its own neighbour, so there is no other SEdge that
        // could lead to a second wall.
        if (apzNeighbour[0] == pzT1 || apzNeighbour[1] == pzT1)
            return 0;
        const std::vector<AX_ELEMENT*> vFillet = sphole::SEdgeFaces(pzFilletSEdge);
        for (int k = 0; k < 2; ++k) {
            AX_ELEMENT* pzSide = apzNeighbour[k];
            int eConvexity = sphole::SEdgeConvexity(sphole::SEdgeOf(pzSide));
            // An SEdge of unknown convexity is stepped over once, in the same direction: k = 0
            // goes on backwards, k = 1 forwards. A second unknown one in a row ends this
            // direction, as it is not concave. In a loop [T1, U] the step past U comes back to T1,
            // whose convex SEdge is turned down in the same way.
            if (eConvexity == AX_SEDGE_CONVEXITY_UNKNOWN) {
                AX_ELEMENT* apzFurther[2] = {nullptr, nullptr};
                if (st_GetSTEdgeNeighborInSLoop(pzSide, apzFurther) != 0)
                    AX_RAISE("st_GetSTEdgeNeighborInSLoop");
                pzSide = apzFurther[k];
                eConvexity = sphole::SEdgeConvexity(sphole::SEdgeOf(pzSide));
            }
            if (eConvexity != AX_SEDGE_CONVEXITY_CONCAVE)
                continue;
            AX_ELEMENT* pzT2 = nullptr;
            AX_ELEMENT* pzW2 = nullptr;
            if (ax_GetSTEdgeNeighborSFace(pzSide, &pzT2, &pzW2) != 0)
                AX_RAISE("ax_GetSTEdgeNeighborSFace");
            // An open far side, or a T2 off the outer loop of W2, ends the whole test with no
            // wall, even when the other direction has not been tried. A convexity that does not
            // fit only moves on to the other direction.
            if (pzW2 == nullptr || pzT2 == nullptr)
                return 0;
            if (st_IsConnectingAtOuterLoopOfFaceInSFace(pzT2, pzW2, &bOuter) != 0)
                AX_RAISE("st_IsConnectingAtOuterLoopOfFaceInSFace");
            if (!bOuter)
                return 0;
            bool bSecond = false;
            // T2 is passed because its neighbours in W2's loop are the places where W2 can meet
            // the fillet again.
            if (st_IsRelated2FilletWithConvexSEdge(pzT2, static_cast<int>(vFillet.size()), vFillet.data(), &bSecond) !=
                0) {
                ax_Warn(acName, 99, "st_IsRelated2FilletWithConvexSEdge");
                continue;
            }
            if (bSecond) {
                *pbIsWall = true;
                apzWalls[0] = pzW1;
                apzWalls[1] = pzW2;
                return 0;
            }
        }
        return 0;
    });
}

// Tries both ends of each fillet or chamfer record and marks the walls found. *pbFound is only
// ever set to true, so the caller has to initialise it and can gather results over several calls.
int st_DetectHoleWallRelated2Fillet(AX_ELEMENT* pzSLoop, const ST_SLOOP_SHAPE& shape, bool* pbFound,
                                    st_ElementIdSet* psetChild)
{
    static const char* const acName = "st_DetectHoleWallRelated2Fillet";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbFound && psetChild);
        (void)pzSLoop;
        const size_t n = shape.size();
        for (size_t i = 0; i < n; ++i) {
            const ST_STEDGE_SHAPE& r = shape[i];
            // The record must have an oriented edge, since front() and back() are taken from the
            // list below.
            if (r.m_vecOrientedEdge.empty() || st_IsSTEdgeRelated2InnerLoop(r))
                continue;
            AX_ELEMENT* const pzSEdge = sphole::SEdgeOf(r.pzSTEdge);
            const int eType = sphole::SEdgeType(pzSEdge);
            if (eType != AX_SEDGE_TYPE_FILLET && eType != AX_SEDGE_TYPE_CHAMFER)
                continue;
            // The SFace across the fillet is already a child, so this fillet needs no search from
            // its ends. The set grows during the loop, so walls found at one record can make a
            // later one skip here.
            if (r.pzNeighbor != nullptr && psetChild->count(r.pzNeighbor) != 0)
                continue;
            for (int iEnd = 0; iEnd < 2; ++iEnd) {
                const bool bAtEnd = iEnd == 1;
                const ST_ORIENTED_EDGE& oe = bAtEnd ? r.m_vecOrientedEdge.back() : r.m_vecOrientedEdge.front();
                if (oe.vSample.empty())
                    continue;
                const ST_LOOP_SAMPLE& s = bAtEnd ? oe.vSample.back() : oe.vSample.front();
                // An end is worth trying if the loop turns convexly there or runs on tangentially.
                // A concave turn with chords at right angles is dropped, while a concave turn with
                // parallel chords goes on.
                if (s.iConvexity != ST_TURN_CONVEX && !st_IsG1ContinuousTerminal(shape, i, bAtEnd))
                    continue;
                // The neighbour is taken on the side of the tried end, cyclically. In a loop of
                // one record it is the fillet itself, which st_IsWallAroundFillet turns down
                // because its SEdge is not sharp.
                const ST_STEDGE_SHAPE& rAdjacent = shape[bAtEnd ? (i + 1) % n : (i + n - 1) % n];
                bool bWall = false;
                AX_ELEMENT* apzWall[2] = {nullptr, nullptr};
                // A failure at one end is logged and costs only that end; the other end and the
                // later records are still examined.
                if (st_IsWallAroundFillet(pzSEdge, rAdjacent.pzSTEdge, &bWall, apzWall) != 0) {
                    ax_Warn(acName, 99, "st_IsWallAroundFillet");
                    continue;
                }
                if (!bWall)
                    continue;
                for (AX_ELEMENT* pzWall : apzWall) {
                    if (pzWall == nullptr)
                        continue;
                    for (AX_ELEMENT* pzFace : sphole::SFaceFaces(pzWall)) {
                        // The non-hole mark is taken off before the wall mark is set, so a face
                        // earlier ruled out ends up as a wall. A failure in either step raises and
                        // returns 99, and marks set before it remain.
                        if (st_RemoveNonHoleProperty(pzFace) != 0)
                            AX_RAISE("st_RemoveNonHoleProperty");
                        if (st_SetGeneralHoleWallProperty(pzFace) != 0)
                            AX_RAISE("st_SetGeneralHoleWallProperty");
                    }
                    psetChild->insert(pzWall);
                    *pbFound = true;
                }
            }
        }
        return 0;
    });
}

// Both conditions must hold before anything is removed: with a parent, 20 children leave the wall
// as it is and 21 do not, while 21 children without a parent change nothing.
int st_AvoidTooComplexChild(AX_ELEMENT* pzSFace)
{
    static const char* const acName = "st_AvoidTooComplexChild";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nParent = 0, nChild = 0;
        if (st_GetSFaceGeneralHoleParent(pzSFace, &nParent, nullptr) != 0)
            AX_RAISE("st_GetSFaceGeneralHoleParent");
        if (st_GetSFaceGeneralHoleChild(pzSFace, &nChild, nullptr) != 0)
            AX_RAISE("st_GetSFaceGeneralHoleChild");
        if (nParent < 1 || nChild <= ST_HOLE_CHILD_LIMIT)
            return 0;
        // Failures from here on are only logged, so that a relation that cannot be removed does
        // not keep the faces from losing their wall marks, nor one face the next.
        if (st_RemoveSFaceGeneralHoleSearchRelation(pzSFace) != 0)
            ax_Warn(acName, 99, "st_RemoveSFaceGeneralHoleSearchRelation");
        for (AX_ELEMENT* pzFace : sphole::SFaceFaces(pzSFace))
            if (st_RemoveGeneralHoleWallProperty(pzFace) != 0)
                ax_Warn(acName, 99, "st_RemoveGeneralHoleWallProperty");
        return 0;
    });
}
