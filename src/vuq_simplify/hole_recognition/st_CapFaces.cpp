/*
 * Splits a hole's rim into convex and concave runs, marks the faces between walls and caps, and
 * trims accepted wall groups by the faces that do not belong to one hole. The rim split gives each
 * edge a convexity code, divides the codes into runs and maps the runs back to the rotated edges.
 * The two reductions decide by the boundary loops of the group and erase the wall marks of what
 * they drop, so that array and marks agree. The cap queries work on the rounding-shape records
 * handed in. Functions that call into the body raise inside a guard, which turns a failure into
 * 99.
 */
#include "vuq_simplify/hole_recognition/st_CapFaces.h"

#include "vuq_simplify/hole_recognition/sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck.h"
#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"
#include "vuq_simplify/hole_recognition/st_CalcDist2Plane.h"
#include "vuq_simplify/hole_recognition/st_FringeFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_HoleDepthAndRegions.h"
#include "vuq_simplify/hole_recognition/st_IsSFaceConnected2SFaceSet.h"
#include "vuq_simplify/hole_recognition/st_JudgeHoleWithIncompleteConvexBoundary.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// These values are the codes the strict edge check writes and the split reads, so they must stay
// equal to the 0, 1, 2 named in the header.
enum : int { ST_CONVEXITY_NONE = 0, ST_CONVEXITY_CONVEX = 1, ST_CONVEXITY_CONCAVE = 2 };

// The furthest a terminal point may lie from the other cap's plane, and the
// widest angle between the cap normals (30 degrees).
const double ST_CAP_PLANE_DISTANCE = 0.2;
const double ST_CAP_NORMAL_ANGLE = 0.5235987755982988;
// The size handed to the judgement when it creates no attribute.
const double ST_NO_HOLE_SIZE = -1.0;

// A face group as handed in: a negative count or a missing array is refused.
void st_CheckGroup(int n, const void* apz)
{
    // A failed check is caught by the caller's guard, so this may be used only inside one. A count
    // of 0 with a null array passes: the loops over it do not run.
    KXU_CHECK(n >= 0);
    KXU_CHECK(n == 0 || apz != nullptr);
}

std::vector<AX_ELEMENT*> st_SFaceFaces(AX_ELEMENT* pzSFace)
{
    // Both arrays are dealt with before the return code is looked at. The directions are freed at
    // once and the faces go to st_Take, so the raise below leaves neither behind.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* aeDir = nullptr;
    const int iRc = ax_GetSFaceAllFace(pzSFace, &n, &apz, &aeDir);
    void* pv = aeDir;
    ax_free(&pv);
    std::vector<AX_ELEMENT*> v = st_Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    return v;
}

} // namespace

int st_SplitLoopByConvexity(const std::vector<int>& vCode, ST_CONVEX_RUNS* pzRuns)
{
    *pzRuns = ST_CONVEX_RUNS();
    // The split is worked on plain codes, without any body, and gives positions rather than edges.
    // The caller must rotate its loop by iStart before it uses them.
    const int n = static_cast<int>(vCode.size());
    if (n == 0)
        return -1;
    // The first turn from concave to convex; undetermined codes are passed
    // over. A second sweep finds a turn across the end of the loop.
    int iStart = -1;
    // The first code has no known predecessor yet, so the first sweep starts at 1 and a turn at
    // position 0 is left to the second sweep.
    int iLast = vCode[0];
    for (int iSweep = 0; iSweep < 2 && iStart < 0; ++iSweep) {
        // For {1, 1, 2, 2} the first sweep finds no turn and ends with iLast = 2. The second
        // starts at 0, meets code 1 after that 2 and gives iStart = 0.
        for (int i = iSweep == 0 ? 1 : 0; i < n; ++i) {
            if (vCode[static_cast<size_t>(i)] == ST_CONVEXITY_CONVEX && iLast == ST_CONVEXITY_CONCAVE) {
                iStart = i;
                break;
            }
            // An undetermined code keeps the last known one, so concave, undetermined, convex
            // still counts as a turn.
            if (vCode[static_cast<size_t>(i)] != ST_CONVEXITY_NONE)
                iLast = vCode[static_cast<size_t>(i)];
        }
    }
    // Codes of one kind, with or without undetermined ones, have no turn. A rim that is convex all
    // round ends here.
    if (iStart < 0)
        return -1;
    pzRuns->iStart = iStart;
    // The code at iStart is convex by the search above, so run 0 opens as a convex one.
    int iKind = ST_CONVEXITY_CONVEX;
    // These count the finished runs of each kind, and so are also the index of the run now being
    // filled.
    int nConvex = 0, nConcave = 0;
    for (int k = 0; k < n; ++k) {
        const int iCode = vCode[static_cast<size_t>((iStart + k) % n)];
        // An undetermined code does not end a run; its edge joins the run before it.
        if (iCode != ST_CONVEXITY_NONE && iCode != iKind) {
            if (iKind == ST_CONVEXITY_CONVEX)
                ++nConvex;
            else
                ++nConcave;
            // The kind is switched before the test, so the test looks at the run about to open.
            // For {1, 2, 1, 2, 1, 2} it fires at k = 4, when two convex runs are finished. The
            // lists then hold two runs of each kind, but bTarget stays false and the counts 0.
            // Without it the next line would index past the two lists.
            iKind = iCode;
            // A third run of a kind: the loop is no target.
            if ((iKind == ST_CONVEXITY_CONVEX ? nConvex : nConcave) >= 2)
                return 0;
        }
        if (iKind == ST_CONVEXITY_CONVEX)
            pzRuns->avConvex[nConvex].push_back(k);
        else
            pzRuns->avConcave[nConcave].push_back(k);
    }
    pzRuns->bTarget = true;
    pzRuns->nConvex = nConvex;
    // The last run is concave, because the last known code before iStart, seen around the loop, is
    // concave. No change of kind closes that run, hence the 1.
    pzRuns->nConcave = nConcave + 1;
    return 0;
}

int st_GetConvexEdgeArrays(int nEdge, AX_ELEMENT** apzEdge, int nFace, AX_ELEMENT** apzFace,
                           bool* pbIsTarget4IncompleteConvexBndHole, int* piNumConvexEdges,
                           std::vector<AX_ELEMENT*> avpzConvexEdge[2], int* piNumConcaveEdges,
                           std::vector<AX_ELEMENT*> avpzConcaveEdge[2])
{
    return KXU_GUARD_RC("st_GetConvexEdgeArrays", 99, [&] {
        KXU_CHECK(pbIsTarget4IncompleteConvexBndHole);
        // Both counters must be there before anything is cleared. The outputs are then cleared
        // ahead of the remaining checks, so a call refused for its arrays still leaves false and
        // 0.
        KXU_CHECK(piNumConvexEdges && piNumConcaveEdges);
        *pbIsTarget4IncompleteConvexBndHole = false;
        *piNumConvexEdges = 0;
        *piNumConcaveEdges = 0;
        KXU_CHECK(avpzConvexEdge && avpzConcaveEdge);
        st_CheckGroup(nEdge, apzEdge);
        st_CheckGroup(nFace, apzFace);
        // Code i belongs to edge i of the loop as handed in; the rotation must wait until the
        // codes have been split.
        std::vector<int> vCode(static_cast<size_t>(nEdge), ST_CONVEXITY_NONE);
        for (int i = 0; i < nEdge; ++i)
            if (sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck(apzEdge[i], nFace, apzFace,
                                                                      &vCode[static_cast<size_t>(i)]) != 0)
                AX_RAISE("sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck");
        ST_CONVEX_RUNS zRuns;
        if (st_SplitLoopByConvexity(vCode, &zRuns) != 0)
            return -1;
        // After the rotation position k of a run is simply edge k of the array. The return for a
        // loop without a turn comes earlier, so such a loop keeps its order.
        std::rotate(apzEdge, apzEdge + zRuns.iStart, apzEdge + nEdge);
        for (int k = 0; k < 2; ++k) {
            for (int i : zRuns.avConvex[k])
                avpzConvexEdge[k].push_back(apzEdge[i]);
            for (int i : zRuns.avConcave[k])
                avpzConcaveEdge[k].push_back(apzEdge[i]);
        }
        // A loop with too many runs also returns 0, with the edges rotated and the lists filled
        // but the counts at 0. The caller has to go by the target flag, not by the return code.
        if (!zRuns.bTarget)
            return 0;
        *pbIsTarget4IncompleteConvexBndHole = true;
        *piNumConvexEdges = zRuns.nConvex;
        *piNumConcaveEdges = zRuns.nConcave;
        return 0;
    });
}

int st_SetFringeProperty2FacesAmongWallAndCap(int nFace, AX_ELEMENT* const* apzFace, int /*nConvexRun*/,
                                              const std::vector<AX_ELEMENT*> avpzFacePath[2])
{
    const char* const acName = "st_SetFringeProperty2FacesAmongWallAndCap";
    return KXU_GUARD_RC(acName, 99, [&] {
        // An empty group is settled before the pointers are checked, so it may come with null
        // arrays.
        if (nFace <= 0)
            return 0;
        KXU_CHECK(apzFace);
        KXU_CHECK(avpzFacePath);
        // The paths join the group before the search, because the fringe is looked for between
        // members of this one set. Walls without their caps would not show what lies between the
        // two.
        st_ElementIdSet setFace(apzFace, apzFace + nFace);
        for (int k = 0; k < 2; ++k)
            setFace.insert(avpzFacePath[k].begin(), avpzFacePath[k].end());
        st_ElementIdSet setFringe;
        if (st_AddInternalFringeFaces2FaceSet(&setFace, &setFringe) != 0)
            AX_RAISE("st_AddInternalFringeFaces2FaceSet");
        for (AX_ELEMENT* pzFace : setFringe) {
            int iType = ST_SEARCH_NONE;
            // A mark that cannot be read counts as no mark, so the face is still offered as
            // fringe.
            if (st_GetHoleSearchType(pzFace, &iType) != 0)
                iType = ST_SEARCH_NONE;
            if (iType != ST_SEARCH_NONE && iType != ST_SEARCH_NON_HOLE)
                continue;
            const int iRc = st_SetGeneralHoleFringeProperty(pzFace);
            // One face that refuses the mark is logged and the others still get theirs; the
            // function returns 0 all the same.
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_SetGeneralHoleFringeProperty", __FILE__, __LINE__);
        }
        return 0;
    });
}

int st_SetTooLargeFaceAsCapFace(int, const int*, AX_ELEMENT* const* const*, const double*, double, int,
                                const st_ElementIdSet&, int* piNumFace, AX_ELEMENT** apzFace)
{
    return KXU_GUARD_RC("st_SetTooLargeFaceAsCapFace", 99, [&] {
        KXU_CHECK(piNumFace && apzFace);
        const int nFace = *piNumFace;
        KXU_CHECK(nFace >= 0);
        // A copy, because the array is overwritten at the end while the full group is still needed
        // to tell which faces were dropped.
        const std::vector<AX_ELEMENT*> vGroup(apzFace, apzFace + nFace);
        st_ElementIdSet setSFace;
        for (AX_ELEMENT* pzFace : vGroup) {
            AX_ELEMENT* pzSFace = nullptr;
            // Faces that have no single SFace are left out of the set, but they still count in
            // vGroup and its loops.
            if (ax_GetFaceSFace(pzFace, &pzSFace) == 0 && pzSFace != nullptr)
                setSFace.insert(pzSFace);
        }
        st_ElementIdSet setPure, setTouching;
        for (AX_ELEMENT* pzSFace : setSFace) {
            bool bTouching = false;
            if (st_IsPureSFaceAmongSFaceGroup(pzSFace, setSFace, &bTouching))
                setPure.insert(pzSFace);
            else if (bTouching)
                setTouching.insert(pzSFace);
        }
        // Exactly one SFace, the large face, spoils the group.
        if (setTouching.size() != 1 || setSFace.size() != setPure.size() + 1)
            return 0;
        // The pure part is gathered from whole SFaces and may so hold faces the group did not
        // have.
        st_ElementIdSet setPart;
        for (AX_ELEMENT* pzSFace : setPure)
            for (AX_ELEMENT* pzFace : st_SFaceFaces(pzSFace))
                setPart.insert(pzFace);
        if (sp_GetFringeFacesBetweenSFaces(setPure, &setPart, nullptr) != 0)
            AX_RAISE("sp_GetFringeFacesBetweenSFaces");
        // The part must be smaller than the group, or there is nothing to shrink. This also
        // guarantees that it fits into the caller's array when it is copied back.
        if (setPart.size() >= vGroup.size())
            return 0;
        std::vector<AX_ELEMENT*> vPart(setPart.begin(), setPart.end());
        // The shape looked for has two loops with the large face and one without it; other counts
        // leave the group alone.
        if (sphole::BoundaryLoops(vGroup).size() != 2)
            return 0;
        std::vector<std::vector<AX_ELEMENT*>> vvPartLoop = sphole::BoundaryLoops(vPart);
        if (vvPartLoop.size() != 1)
            return 0;
        bool bHole = false;
        st_ElementIdSet setPathFace;
        const int nPart = static_cast<int>(vPart.size());
        // The part is both the loop's face group and the faces judged. A result other than 0,
        // negative codes included, raises here, before a mark or an entry has been changed.
        if (st_JudgeHoleWithIncompleteConvexBoundary(nPart, vPart.data(), nPart, vPart.data(), ST_NO_HOLE_SIZE,
                                                     static_cast<int>(vvPartLoop[0].size()), vvPartLoop[0].data(),
                                                     false, &bHole, nullptr, &setPathFace) != 0)
            AX_RAISE("st_JudgeHoleWithIncompleteConvexBoundary");
        if (!bHole)
            return 0;
        for (AX_ELEMENT* pzFace : vGroup)
            if (setPart.count(pzFace) == 0 && st_EraseWallRelatedMarkFromFace(pzFace) != 0)
                AX_RAISE("st_EraseWallRelatedMarkFromFace");
        // Entries behind the new count keep their old faces, so the array is valid only up to that
        // count.
        std::copy(vPart.begin(), vPart.end(), apzFace);
        *piNumFace = nPart;
        return 0;
    });
}

int st_StoreRelatedFaceAroundLoop(int nEdge, AX_ELEMENT* const* apzEdge, int nFace, AX_ELEMENT* const* apzFace,
                                  st_ElementIdSet* psetFace)
{
    return KXU_GUARD_RC("st_StoreRelatedFaceAroundLoop", 99, [&] {
        // The set is added to, not cleared, so a caller who wants one loop's faces passes an empty
        // one.
        KXU_CHECK(psetFace);
        st_CheckGroup(nEdge, apzEdge);
        st_CheckGroup(nFace, apzFace);
        for (int i = 0; i < nEdge; ++i)
            for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                     // An edge can also bound faces outside the group; the search below lets only
                     // the group's own through.
                     return ax_GetEdgeAllFace(apzEdge[i], pn, papz);
                 }))
                if (std::find(apzFace, apzFace + nFace, pzFace) != apzFace + nFace)
                    psetFace->insert(pzFace);
        return 0;
    });
}

// The loop chosen is the first whose related faces all lie along other
// loops too (a rim made up of faces the other holes share); the faces taken
// out are those along at least two of the other loops. A group where no
// loop is so covered keeps all its faces.
int st_ExcludeCapFaceUnderMultipleHole(int nFace, AX_ELEMENT** apzFace)
{
    const char* const acName = "st_ExcludeCapFaceUnderMultipleHole";
    return KXU_GUARD_RC(acName, 99, [&] {
        st_CheckGroup(nFace, apzFace);
        std::vector<AX_ELEMENT*> vGroup = sphole::LiveFaces(nFace, apzFace);
        const std::vector<std::vector<AX_ELEMENT*>> vvLoop = sphole::BoundaryLoops(vGroup);
        // With two loops there is just one other loop, so no face could reach the two that
        // exclusion asks for.
        if (vvLoop.size() < 3)
            return 0;
        // Entry i holds the group's faces along loop i, and the steps below compare loops by these
        // sets alone.
        std::vector<st_ElementIdSet> vsetRelated(vvLoop.size());
        for (size_t i = 0; i < vvLoop.size(); ++i)
            if (st_StoreRelatedFaceAroundLoop(static_cast<int>(vvLoop[i].size()), vvLoop[i].data(),
                                              static_cast<int>(vGroup.size()), vGroup.data(), &vsetRelated[i]) != 0)
                AX_RAISE("st_StoreRelatedFaceAroundLoop");
        // The chosen loop does not count itself. For a lone face with three loops this gives 2
        // whichever loop is chosen.
        auto countOthers = [&](size_t iChosen, AX_ELEMENT* pzFace) {
            int n = 0;
            for (size_t j = 0; j < vsetRelated.size(); ++j)
                if (j != iChosen && vsetRelated[j].count(pzFace) != 0)
                    ++n;
            return n;
        };
        for (size_t iChosen = 0; iChosen < vsetRelated.size(); ++iChosen) {
            const st_ElementIdSet& setChosen = vsetRelated[iChosen];
            // An empty set would pass the test for all its faces without having one, and so be
            // chosen wrongly.
            if (setChosen.empty())
                continue;
            const bool bCovered = std::all_of(setChosen.begin(), setChosen.end(),
                                              [&](AX_ELEMENT* pzFace) { return countOthers(iChosen, pzFace) > 0; });
            if (!bCovered)
                continue;
            st_ElementIdSet setExclude;
            for (size_t j = 0; j < vsetRelated.size(); ++j)
                if (j != iChosen)
                    for (AX_ELEMENT* pzFace : vsetRelated[j])
                        if (countOthers(iChosen, pzFace) >= 2)
                            setExclude.insert(pzFace);
            // The caller's array is walked instead of vGroup, so that each face is blanked at its
            // own place; null entries are passed over.
            for (int i = 0; i < nFace; ++i) {
                if (apzFace[i] == nullptr || setExclude.count(apzFace[i]) == 0)
                    continue;
                const int iRc = st_EraseWallRelatedMarkFromFace(apzFace[i]);
                if (iRc != 0) {
                    ax_ErrorClear(acName, iRc, "st_EraseWallRelatedMarkFromFace", __FILE__, __LINE__);
                    // A face whose marks could not be erased stays in the array, so a blanked
                    // entry means the marks are gone.
                    continue;
                }
                apzFace[i] = nullptr;
            }
            // Only the first covered loop is used, even if it leads to no exclusion.
            return 0;
        }
        return 0;
    });
}

int st_GetNormalOfCapFace(const ST_ROUND_SHAPE_CHECK& zData, double adCapNormal[6])
{
    return KXU_GUARD_RC("st_GetNormalOfCapFace", 99, [&] {
        KXU_CHECK(adCapNormal);
        const auto it = std::find_if(zData.m_zEdges.begin(), zData.m_zEdges.end(),
                                     [](const ST_ROUND_SHAPE_CHECK_FOR_EDGE& z) { return z.m_bCapFace; });
        if (it == zData.m_zEdges.end())
            return -1;
        // Only the first cap record is looked at; a later one with two samples does not stand in
        // for it. Both negative answers leave the output as it was.
        if (it->m_zSamples.size() != 2)
            return -2;
        for (int k = 0; k < 3; ++k) {
            // The order is swapped: samples (1, 0, 0) and (0, 1, 0) give 0, 1, 0, 1, 0, 0.
            adCapNormal[k] = it->m_zSamples[1].m_adNormal[k];
            adCapNormal[3 + k] = it->m_zSamples[0].m_adNormal[k];
        }
        return 0;
    });
}

int st_IsCapFaceConnected2Parent(AX_ELEMENT* pzCapFace0, AX_ELEMENT* pzCapFace1, ST_ROUND_SHAPE_CHECK* pzData)
{
    const char* const acName = "st_IsCapFaceConnected2Parent";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzData);
        // Records without a parent add nothing. If none has one, the set is empty and no cap can
        // be connected.
        st_ElementIdSet setParent;
        for (const ST_ROUND_SHAPE_CHECK_FOR_EDGE& z : pzData->m_zEdges)
            if (z.m_pzParentSFace != nullptr)
                setParent.insert(z.m_pzParentSFace);
        for (AX_ELEMENT* pzCap : {pzCapFace0, pzCapFace1}) {
            AX_ELEMENT* pzSFace = nullptr;
            // A face lookup or a connection test that fails counts as not connected, so the other
            // cap decides.
            const int iRc = ax_GetFaceSFace(pzCap, &pzSFace);
            // A face in no SFace or in several is not connected; nothing to
            // report.
            if (iRc < 0 || (iRc == 0 && pzSFace == nullptr))
                continue;
            if (iRc > 0) {
                ax_ErrorClear(acName, iRc, "ax_GetFaceSFace", __FILE__, __LINE__);
                continue;
            }
            bool bConnected = false;
            const int iRcTest = st_IsSFaceConnected2SFaceSet(pzSFace, setParent, &bConnected);
            if (iRcTest != 0) {
                ax_ErrorClear(acName, iRcTest, "st_IsSFaceConnected2SFaceSet", __FILE__, __LINE__);
                continue;
            }
            // One connected cap is enough, and the records are left as they are; flags set earlier
            // are not cleared.
            if (bConnected)
                return 0;
        }
        for (ST_ROUND_SHAPE_CHECK_FOR_EDGE& z : pzData->m_zEdges)
            z.m_bNoDownwardExclusion = true;
        return 0;
    });
}

int st_IsSimilarLocationOfCapFaceTouch(const double adTol[3], const double adTrmCod[6], const double adCapNormal[6],
                                       bool* pbIsSimilarLocationOfCapFaceTouch)
{
    return KXU_GUARD_RC("st_IsSimilarLocationOfCapFaceTouch", 99, [&] {
        KXU_CHECK(pbIsSimilarLocationOfCapFaceTouch);
        *pbIsSimilarLocationOfCapFaceTouch = false;
        KXU_CHECK(adTol && adTrmCod && adCapNormal);
        // Each point is measured against the other's plane, and one distance too large ends it.
        // For points 0.25 apart along x with normals x and y, the first is 0 from its plane but
        // the second 0.25, so the answer is false.
        for (int i = 0; i < 2; ++i) {
            const int j = 1 - i;
            if (std::fabs(st_CalcDist2Plane(adTrmCod + 3 * i, adTrmCod + 3 * j, adCapNormal + 3 * j)) >
                ST_CAP_PLANE_DISTANCE)
                return 0;
        }
        double dAngle = 0;
        // A zero normal passes the distances, since its distance is taken as 0, and is stopped
        // here: the angle fails and the result is 99 with false.
        if (hxVecRad(adTol[1], adCapNormal, adCapNormal + 3, &dAngle) != 0)
            AX_RAISE("hxVecRad");
        *pbIsSimilarLocationOfCapFaceTouch = std::fabs(dAngle) <= ST_CAP_NORMAL_ANGLE;
        return 0;
    });
}
