/*
 * Finds small non-wall regions of a shell that belong to a complex hole and takes their non-hole
 * marks away. The non-wall S-faces are split into connected groups, and each group that is small
 * enough is judged by its boundary: first by the convexity of its S-edge loops and the marks
 * beyond them, then, if that fails, by whether a rim loop is a rounding. Marks are changed only
 * after all groups are judged. A failed judgement inside a group is mostly warned about and counts
 * against refining, so the marks stay as they were.
 */
#include "vuq_simplify/hole_recognition/st_RefineComplexHoleInShell.h"

#include "vuq_simplify/hole_recognition/sp_CalcHoleLength.h"
#include "vuq_simplify/hole_recognition/sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck.h"
#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_NonHoleAreas.h"
#include "vuq_simplify/hole_recognition/st_RoundingShape.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

// A group may be refined only when it holds at most this share of all
// non-wall S-faces of the shell: the bulk of the shell stays non-hole.
const double ST_SMALL_GROUP_SHARE = 0.6;
// Rim loops shorter than this share of the longest loop are not judged.
const double ST_LOOP_SIZE_RATIO = 0.8;
// The rim of an island may sit between two parents, and its axis is fitted
// to a plane since the rim need not be level with one parent face.
const bool ST_ALLOW_TWO_PARENTS = true;
const bool ST_ROUND_USE_PLANE = true;

using st_Groups = std::vector<std::vector<AX_ELEMENT*>>;

// Each STEdge is one use of the S-edge by a loop, so the length of the result tells a free
// boundary (fewer than two) from a shared S-edge.
std::vector<AX_ELEMENT*> st_STEdgesOf(AX_ELEMENT* pzSEdge)
{
    return st_Collect("ax_GetSEdgeAllSTEdge",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSEdgeAllSTEdge(pzSEdge, pn, papz); });
}

// Gives null when the STEdge has no S-loop; failing queries raise instead. Callers must expect
// null entries.
AX_ELEMENT* st_SFaceOfSTEdge(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pzSLoop = nullptr;
    if (ax_GetSTEdgeSLoop(pzSTEdge, &pzSLoop) != 0)
        AX_RAISE("ax_GetSTEdgeSLoop");
    AX_ELEMENT* pzSFace = nullptr;
    if (pzSLoop != nullptr && ax_GetSLoopSFace(pzSLoop, &pzSFace) != 0)
        AX_RAISE("ax_GetSLoopSFace");
    return pzSFace;
}

// A null S-face gives an empty list, so the far side of a use without S-face simply has no wall or
// cap faces.
std::vector<AX_ELEMENT*> st_FacesOfSFace(AX_ELEMENT* pzSFace)
{
    if (pzSFace == nullptr)
        return {};
    return st_Collect("ax_GetSFaceAllFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSFaceAllFace(pzSFace, pn, papz, nullptr); });
}

// Callers compare the result with concave only, so an unknown convexity is handled like a convex
// one.
int st_Convexity(AX_ELEMENT* pzSEdge)
{
    int eType = AX_SEDGE_CONVEXITY_UNKNOWN;
    if (ax_GetSEdgeConvexityType(pzSEdge, &eType) != 0)
        AX_RAISE("ax_GetSEdgeConvexityType");
    return eType;
}

// An S-edge with fewer than two uses lies on a free boundary.
bool st_AnyOnFreeBoundary(const std::vector<AX_ELEMENT*>& vSEdge)
{
    return std::any_of(vSEdge.begin(), vSEdge.end(),
                       [](AX_ELEMENT* pzSEdge) { return st_STEdgesOf(pzSEdge).size() < 2; });
}

// Shared argument check: a negative count fails, and so does a null array with a positive count,
// while zero elements with a null array are allowed. Only the pointers are copied.
std::vector<AX_ELEMENT*> st_Elements(int n, AX_ELEMENT* const* apz)
{
    AX_CHECK(n >= 0);
    AX_CHECK(n == 0 || apz != nullptr);
    return std::vector<AX_ELEMENT*>(apz, apz + n);
}

// The S-faces on the far side of the S-edge: those of every use but the
// group's own (the first use whose S-face belongs to the group).
std::vector<AX_ELEMENT*> st_FarSFaces(const std::vector<AX_ELEMENT*>& vGroup, AX_ELEMENT* pzSEdge)
{
    const std::vector<AX_ELEMENT*> vSTEdge = st_STEdgesOf(pzSEdge);
    std::vector<AX_ELEMENT*> vSFace;
    for (AX_ELEMENT* pzSTEdge : vSTEdge)
        vSFace.push_back(st_SFaceOfSTEdge(pzSTEdge));
    const auto itOwn = std::find_if(vSFace.begin(), vSFace.end(), [&](AX_ELEMENT* pzSFace) {
        return pzSFace != nullptr && std::find(vGroup.begin(), vGroup.end(), pzSFace) != vGroup.end();
    });
    // None of the uses belongs to the group, so the S-edge is not on it and there is no far side
    // to speak of.
    if (itOwn == vSFace.end())
        AX_RAISE("Internal inconsistency");
    // Just one use is dropped. With group {A}, uses A and B leave {B}, while an S-edge used twice
    // by A leaves {A}, so the group can be its own far side.
    vSFace.erase(itOwn);
    return vSFace;
}

// The group's faces: those of its S-faces in order, then the fringe faces
// between them, each once.
std::vector<AX_ELEMENT*> st_GroupFaces(const std::vector<AX_ELEMENT*>& vSFace)
{
    std::vector<AX_ELEMENT*> vFace;
    // Keeps the first position of a face that turns up again, so S-face order is kept and a fringe
    // face already listed is not added twice.
    auto add = [&](AX_ELEMENT* pzFace) {
        if (std::find(vFace.begin(), vFace.end(), pzFace) == vFace.end())
            vFace.push_back(pzFace);
    };
    for (AX_ELEMENT* pzSFace : vSFace)
        for (AX_ELEMENT* pzFace : st_FacesOfSFace(pzSFace))
            add(pzFace);
    const st_ElementIdSet setSFace(vSFace.begin(), vSFace.end());
    st_ElementIdSet setFringe;
    if (sp_GetFringeFacesBetweenSFaces(setSFace, &setFringe, nullptr) != 0)
        AX_RAISE("sp_GetFringeFacesBetweenSFaces");
    for (AX_ELEMENT* pzFace : setFringe)
        add(pzFace);
    return vFace;
}

} // namespace

// True when every S-face on the far side has at least one wall face; one wall face is enough for
// its S-face. An S-edge with a single use has no far side and would also give true, so the loop
// test rules out free boundaries before it asks.
int st_IsSEdgeBetweenSFaceGroupAndWall(int nSFace, AX_ELEMENT* const* apzSFace, AX_ELEMENT* pzSEdge,
                                       bool* pbIsSEdgeWithWall)
{
    static const char* const acName = "st_IsSEdgeBetweenSFaceGroupAndWall";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsSEdgeWithWall);
        *pbIsSEdgeWithWall = false;
        const std::vector<AX_ELEMENT*> vGroup = st_Elements(nSFace, apzSFace);
        for (AX_ELEMENT* pzFar : st_FarSFaces(vGroup, pzSEdge)) {
            bool bWall = false;
            for (AX_ELEMENT* pzFace : st_FacesOfSFace(pzFar)) {
                int iType = ST_SEARCH_NONE;
                const int iRc = st_GetHoleSearchType(pzFace, &iType);
                // A face whose mark can't be read is warned about and passed over; another face of
                // the same S-face may still prove it a wall.
                if (iRc != 0)
                    ax_Warn(acName, iRc, "st_GetHoleSearchType");
                else if (iType == ST_SEARCH_WALL) {
                    bWall = true;
                    break;
                }
            }
            // One far S-face without a wall face settles the answer as false. This includes a null
            // S-face, which has no faces at all.
            if (!bWall)
                return 0;
        }
        *pbIsSEdgeWithWall = true;
        return 0;
    });
}

// Looser than the wall test where more than two S-faces meet: a single cap face on any far S-face
// gives true, whereas the wall test needs all of them.
int st_IsSEdgeBetweenSFaceGroupAndCap(int nSFace, AX_ELEMENT* const* apzSFace, AX_ELEMENT* pzSEdge,
                                      bool* pbIsSEdgeWithCap)
{
    static const char* const acName = "st_IsSEdgeBetweenSFaceGroupAndCap";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsSEdgeWithCap);
        *pbIsSEdgeWithCap = false;
        const std::vector<AX_ELEMENT*> vGroup = st_Elements(nSFace, apzSFace);
        for (AX_ELEMENT* pzFar : st_FarSFaces(vGroup, pzSEdge))
            for (AX_ELEMENT* pzFace : st_FacesOfSFace(pzFar)) {
                int iType = ST_SEARCH_NONE;
                KXU_CALL(acName, "st_GetHoleSearchType", st_GetHoleSearchType(pzFace, &iType));
                if (iType == ST_SEARCH_CAP) {
                    *pbIsSEdgeWithCap = true;
                    return 0;
                }
            }
        return 0;
    });
}

// One concave S-edge is enough, but a loop touching a free boundary is false whatever its
// convexities, and so is an empty loop.
int st_IsLoopWithAnyConcaveSEdges(int nSEdge, AX_ELEMENT* const* apzSEdge, bool* pbIsAnyConcaveLoop)
{
    return KXU_GUARD_RC("st_IsLoopWithAnyConcaveSEdges", 99, [&] {
        KXU_CHECK(pbIsAnyConcaveLoop);
        *pbIsAnyConcaveLoop = false;
        const std::vector<AX_ELEMENT*> vLoop = st_Elements(nSEdge, apzSEdge);
        if (st_AnyOnFreeBoundary(vLoop))
            return 0;
        *pbIsAnyConcaveLoop = std::any_of(vLoop.begin(), vLoop.end(), [](AX_ELEMENT* pzSEdge) {
            return st_Convexity(pzSEdge) == AX_SEDGE_CONVEXITY_CONCAVE;
        });
        return 0;
    });
}

// Concave S-edges are not the only ones accepted. Any other S-edge is tolerated if a wall lies
// beyond it, and a concave one against a cap is tolerated but not counted. For example, two
// concave S-edges against unmarked faces, one concave against a cap and one convex against a wall
// give a count of 2 and true; if the convex one met a non-wall instead, the result would be false.
int st_IsLoopWithAllConcaveSEdges(int nSFace, AX_ELEMENT* const* apzSFace, int nSEdge, AX_ELEMENT* const* apzSEdge,
                                  bool* pbIsAllConcaveLoop)
{
    static const char* const acName = "st_IsLoopWithAllConcaveSEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsAllConcaveLoop);
        *pbIsAllConcaveLoop = false;
        const std::vector<AX_ELEMENT*> vGroup = st_Elements(nSFace, apzSFace);
        const std::vector<AX_ELEMENT*> vLoop = st_Elements(nSEdge, apzSEdge);
        if (st_AnyOnFreeBoundary(vLoop))
            return 0;
        int nOpenConcave = 0;
        for (AX_ELEMENT* pzSEdge : vLoop) {
            if (st_Convexity(pzSEdge) == AX_SEDGE_CONVEXITY_CONCAVE) {
                bool bCap = false;
                const int iRc = st_IsSEdgeBetweenSFaceGroupAndCap(nSFace, apzSFace, pzSEdge, &bCap);
                if (iRc != 0)
                    ax_Warn(acName, iRc, "st_IsSEdgeBetweenSFaceGroupAndCap");
                // A failed cap test counts as no cap, so the concave S-edge still speaks for the
                // loop. The wall test below goes the other way: its failure rejects the loop.
                if (iRc != 0 || !bCap)
                    ++nOpenConcave;
                continue;
            }
            bool bWall = false;
            const int iRc = st_IsSEdgeBetweenSFaceGroupAndWall(nSFace, apzSFace, pzSEdge, &bWall);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_IsSEdgeBetweenSFaceGroupAndWall");
            if (iRc != 0 || !bWall)
                return 0;
        }
        *pbIsAllConcaveLoop = nOpenConcave > 0;
        return 0;
    });
}

// Only answers the question; it sets no mark itself, and the caller acts on the flag. A group with
// several boundary loops passes as soon as one loop meets the strict test. A group without any
// loop is false.
int st_MarkParentSFaceBetweenWallFacesAsWall(int nSFace, AX_ELEMENT* const* apzSFace, bool* pbIsWallRegion)
{
    static const char* const acName = "st_MarkParentSFaceBetweenWallFacesAsWall";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsWallRegion);
        *pbIsWallRegion = false;
        const std::vector<AX_ELEMENT*> vGroup = st_Elements(nSFace, apzSFace);
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        const int iRc = ax_GetBoundaySEdgeLoopsOfConnectedSFaces(nSFace, apzSFace, &nLoop, &anSize, &aapzLoop);
        const st_Groups vvLoop =
            sphole::TakeGroups(iRc, "ax_GetBoundaySEdgeLoopsOfConnectedSFaces", nLoop, anSize, aapzLoop);
        // With one loop the group is a patch without inner boundary. Only a lone S-face can pass
        // then, and the weaker test of any concave S-edge is enough for it; walls and caps beyond
        // the loop are not looked at.
        if (vvLoop.size() == 1) {
            if (vGroup.size() != 1)
                return 0;
            bool bAny = false;
            const int iRcAny =
                st_IsLoopWithAnyConcaveSEdges(static_cast<int>(vvLoop[0].size()), vvLoop[0].data(), &bAny);
            if (iRcAny != 0)
                ax_Warn(acName, iRcAny, "st_IsLoopWithAnyConcaveSEdges");
            *pbIsWallRegion = iRcAny == 0 && bAny;
            return 0;
        }
        for (const std::vector<AX_ELEMENT*>& vLoop : vvLoop) {
            bool bAll = false;
            const int iRcAll = st_IsLoopWithAllConcaveSEdges(nSFace, apzSFace, static_cast<int>(vLoop.size()),
                                                             vLoop.data(), &bAll);
            if (iRcAll != 0)
                ax_Warn(acName, iRcAll, "st_IsLoopWithAllConcaveSEdges");
            else if (bAll) {
                *pbIsWallRegion = true;
                return 0;
            }
        }
        return 0;
    });
}

// Stops at the first edge that the strict check does not report as 1, so undecided edges also make
// the loop false. An empty edge list gives true.
int st_IsAllConvexLoop(int nFace, AX_ELEMENT** apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                       bool* pbIsAllConvexLoop)
{
    static const char* const acName = "st_IsAllConvexLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsAllConvexLoop);
        *pbIsAllConvexLoop = false;
        // Called for its argument checks only; the copy is not needed.
        st_Elements(nFace, apzFace);
        for (AX_ELEMENT* pzEdge : st_Elements(nEdge, apzEdge)) {
            int fConvexity = 0;
            KXU_CALL(acName, "sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck",
                     sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(pzEdge, nFace, apzFace, &fConvexity));
            if (fConvexity != 1)
                return 0;
        }
        *pbIsAllConvexLoop = true;
        return 0;
    });
}

// Looks for a boundary loop of the group's faces that is long enough, not longer than dDiameter,
// convex all along and a rounding. The first such loop settles the answer.
int st_IsSFaceGroupWithRoundingBoundary(int nSFace, AX_ELEMENT* const* apzSFace, double dDiameter,
                                        bool* pbIsIncludingRoundingBnd)
{
    static const char* const acName = "st_IsSFaceGroupWithRoundingBoundary";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsIncludingRoundingBnd);
        *pbIsIncludingRoundingBnd = false;
        const std::vector<AX_ELEMENT*> vSFace = st_Elements(nSFace, apzSFace);
        if (vSFace.empty())
            return 0;
        // The fringe faces must be in the list, because the loops are taken from faces and not
        // from S-faces; without them the gaps between neighbouring S-faces could show up as
        // boundaries of their own.
        std::vector<AX_ELEMENT*> vFace = st_GroupFaces(vSFace);
        const int nFace = static_cast<int>(vFace.size());
        int nLoop = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        const int iRc = ax_GetBoundayLoopsOfConnectedFaces(nFace, vFace.data(), &nLoop, &anSize, &aapzLoop);
        const st_Groups vvLoop = sphole::TakeGroups(iRc, "ax_GetBoundayLoopsOfConnectedFaces", nLoop, anSize, aapzLoop);
        // A group with a single rim, or with none, is never taken as a rounding here.
        if (vvLoop.size() < 2)
            return 0;

        // Holds one length per loop at the same index as vvLoop, since the largest must be known
        // before any loop can be compared with it.
        std::vector<double> vdLength;
        for (const std::vector<AX_ELEMENT*>& vLoop : vvLoop) {
            double dLength = 0;
            KXU_CALL(acName, "sp_CalcHoleLength",
                     sp_CalcHoleLength(static_cast<int>(vLoop.size()), vLoop.data(), nullptr, &dLength));
            vdLength.push_back(dLength);
        }
        const double dLargest = *std::max_element(vdLength.begin(), vdLength.end());

        for (size_t i = 0; i < vvLoop.size(); ++i) {
            // With loop lengths 10, 9 and 5 and a dDiameter of 9.5, the lower bound is 0.8 * 10 =
            // 8. The 10 is over the diameter and the 5 is under the bound, so only the 9 is
            // judged. The largest loop sets the bound even when it is itself too long.
            if (vdLength[i] < ST_LOOP_SIZE_RATIO * dLargest || vdLength[i] > dDiameter)
                continue;
            const std::vector<AX_ELEMENT*>& vLoop = vvLoop[i];
            const int nEdge = static_cast<int>(vLoop.size());
            bool bConvex = false;
            const int iRcConvex = st_IsAllConvexLoop(nFace, vFace.data(), nEdge, vLoop.data(), &bConvex);
            // A failure costs only this loop; the remaining ones are still tried.
            if (iRcConvex != 0) {
                ax_Warn(acName, iRcConvex, "st_IsAllConvexLoop");
                continue;
            }
            if (!bConvex)
                continue;
            int fIsRounding = 0;
            st_ElementIdSet setOwn;
            const int iRcRound = st_IsRoundingFaceGroupBoundary(nFace, vFace.data(), nEdge, vLoop.data(),
                                                                ST_ALLOW_TWO_PARENTS, &fIsRounding, nullptr, &setOwn,
                                                                ST_ROUND_USE_PLANE);
            if (iRcRound != 0) {
                ax_Warn(acName, iRcRound, "st_IsRoundingFaceGroupBoundary");
                continue;
            }
            if (fIsRounding == 1) {
                *pbIsIncludingRoundingBnd = true;
                return 0;
            }
        }
        return 0;
    });
}

// Small non-wall regions that a hole of complex shape encloses lose their
// non-hole mark here; the bulk of the shell (any group above the share)
// keeps it, and when every group would pass nothing is changed, since then
// no region of the shell would be left to open the holes.
int st_RefineComplexHoleInShell(AX_ELEMENT* pzShell, int64_t lDiameter)
{
    static const char* const acName = "st_RefineComplexHoleInShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        const double* const pdDiameter = reinterpret_cast<const double*>(lDiameter);
        KXU_CHECK(pdDiameter);
        AX_CHECK(pzShell != nullptr);
        st_ElementIdSet setSFace;
        KXU_CALL(acName, "st_GetNonWallSFacesInShell", st_GetNonWallSFacesInShell(pzShell, &setSFace));
        const std::vector<AX_ELEMENT*> vSFace(setSFace.begin(), setSFace.end());
        int nGroup = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzGroup = nullptr;
        // Without S-faces the classification is skipped and zero groups come out, which the size
        // test below turns into a plain return of 0.
        const int iRc = vSFace.empty() ? 0
                                       : ax_ClassifySFacesIntoConnectedSFaces(static_cast<int>(vSFace.size()),
                                                                              vSFace.data(), &nGroup, &anSize,
                                                                              &aapzGroup);
        const st_Groups vvGroup =
            sphole::TakeGroups(iRc, "ax_ClassifySFacesIntoConnectedSFaces", nGroup, anSize, aapzGroup);
        // A single group is the whole non-wall part of the shell and would always exceed the
        // share, so there is nothing to judge.
        if (vvGroup.size() <= 1)
            return 0;

        size_t nAll = 0;
        for (const std::vector<AX_ELEMENT*>& v : vvGroup)
            nAll += v.size();
        // Rounded down: 12 S-faces give 7.2 and so a limit of 7, which lets a group of 7 be judged
        // but not one of 8. Since the share is above one half, two equal groups are both under the
        // limit.
        const size_t nLimit = static_cast<size_t>(ST_SMALL_GROUP_SHARE * static_cast<double>(nAll));

        // Groups above the limit are never judged and keep false, which also prevents the case
        // below where all pass.
        std::vector<bool> vbPass(vvGroup.size(), false);
        for (size_t i = 0; i < vvGroup.size(); ++i) {
            const std::vector<AX_ELEMENT*>& v = vvGroup[i];
            if (v.size() > nLimit)
                continue;
            const int n = static_cast<int>(v.size());
            bool bBetween = false;
            const int iRcBetween = st_MarkParentSFaceBetweenWallFacesAsWall(n, v.data(), &bBetween);
            if (iRcBetween != 0)
                ax_Warn(acName, iRcBetween, "st_MarkParentSFaceBetweenWallFacesAsWall");
            // The S-edge test comes first, and the rounding test, which needs face loops and their
            // lengths, runs only for groups it did not accept.
            if (iRcBetween == 0 && bBetween) {
                vbPass[i] = true;
                continue;
            }
            bool bRounding = false;
            const int iRcRound = st_IsSFaceGroupWithRoundingBoundary(n, v.data(), *pdDiameter, &bRounding);
            if (iRcRound != 0)
                ax_Warn(acName, iRcRound, "st_IsSFaceGroupWithRoundingBoundary");
            // A failed test leaves the group unpassed, so in doubt its non-hole marks stay.
            vbPass[i] = iRcRound == 0 && bRounding;
        }
        if (std::all_of(vbPass.begin(), vbPass.end(), [](bool b) { return b; }))
            return 0;

        // Removal has to wait for this second pass: whether all groups pass is known only at the
        // end, and the judgements read face marks, which must not change while other groups are
        // still being judged.
        for (size_t i = 0; i < vvGroup.size(); ++i) {
            if (!vbPass[i])
                continue;
            const int iRcRemove =
                st_RemoveNonHolePropertyFromFaces(static_cast<int>(vvGroup[i].size()), vvGroup[i].data());
            // A group whose marks can't be removed does not stop the others, and the shell still
            // returns 0.
            if (iRcRemove != 0)
                ax_Warn(acName, iRcRemove, "st_RemoveNonHolePropertyFromFaces");
        }
        return 0;
    });
}
