/*
 * Reads the trim curves of SEdges and uses them to answer questions about the surroundings of a
 * face group: how an edge bends, which edges bound a strip, and what lies across it. Fillet and
 * chamfer SEdges have faces of their own, so st_ReadSEdgeTrims splits their curves into two
 * opposite sides and two terminals, and the queries work on the sides. One query pairs strips that
 * touch inside a degenerate SFace; another walks from strip to strip until it meets a face that
 * belongs to an SFace. Queries run inside a guard with 99 as its failure code, and some failing
 * callees are only logged and read as "no answer".
 */
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"

#include "vuq_simplify/hole_recognition/st_HoleArrays.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Fillet strips passed, or degenerate SFaces crossed, before a walk gives up.
constexpr int ST_MAX_WALK = 100;
// The angle tolerance of the G2 check between the faces at a shared edge.
constexpr double ST_G2_ANGLE_DEGREE = 20.0;

std::vector<AX_ELEMENT*> st_Elements(int n, AX_ELEMENT** apz) { return st_Take(n, apz); }

// The list, or an empty one after logging the failing callee.
template <class F>
std::vector<AX_ELEMENT*> st_CollectOrLog(const char* acName, const char* acCallee, F&& fnCollect)
{
    // The array is taken over before the return code is tested, so what a failing callee handed
    // out goes the same way as a good result and is then dropped. Callers therefore can't tell a
    // failure from an empty list.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = fnCollect(&n, &apz);
    std::vector<AX_ELEMENT*> v = st_Elements(n, apz);
    if (iRc != 0) {
        ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
        v.clear();
    }
    return v;
}

AX_ELEMENT* st_UvcEdge(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

std::vector<AX_ELEMENT*> st_SEdgesOf(AX_ELEMENT* pzElement)
{
    return st_Collect("ax_GetElementAllSEdge",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetElementAllSEdge(pzElement, pn, papz); });
}

} // namespace

// The choice between two ways of finding an SEdge's edges hangs on this test: these two types are
// read through their side trim curves, other types through ax_GetSEdgeAllEdge.
bool st_IsFaceBuiltSEdgeType(int eType) { return eType == AX_SEDGE_TYPE_FILLET || eType == AX_SEDGE_TYPE_CHAMFER; }

// Raises when the trims can't be read, so it must be called inside a guard. The entries of
// vFaceDir match those of vFace by index.
st_SEdgeTrims st_ReadSEdgeTrims(AX_ELEMENT* pzSEdge)
{
    int nFace = 0;
    int anSide[2] = {0, 0};
    int anTerm[2] = {0, 0};
    KutAxBlock<AX_ELEMENT*> zFace, azSide[2], azTerm[2];
    KutAxBlock<int> zDir;
    if (ax_GetSEdgeAllFaceWithTrimmingUvc(pzSEdge, &nFace, zFace.Out(), zDir.Out(), &anSide[0], azSide[0].Out(),
                                          &anSide[1], azSide[1].Out(), &anTerm[0], azTerm[0].Out(), &anTerm[1],
                                          azTerm[1].Out()) != 0)
        AX_RAISE("ax_GetSEdgeAllFaceWithTrimmingUvc");
    // A null array or a count of zero or less gives an empty list. The pointers are copied, so the
    // result doesn't depend on the blocks, which end with this function.
    auto list = [](const KutAxBlock<AX_ELEMENT*>& z, int n) {
        return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + (z.Get() != nullptr && n > 0 ? n : 0));
    };
    st_SEdgeTrims z;
    z.vFace = list(zFace, nFace);
    // Without a direction array each face counts as running along, which keeps both lists equally
    // long.
    for (size_t i = 0; i < z.vFace.size(); ++i)
        z.vFaceDir.push_back(zDir.Get() != nullptr ? zDir[i] : AX_SBREP_DIR_ALONG);
    // The index k is kept from the callee's output: avSide[0] and avSide[1] are opposite sides,
    // and the strip walk relies on this when it crosses from side k to side 1 - k.
    for (int k = 0; k < 2; ++k) {
        z.avSide[k] = list(azSide[k], anSide[k]);
        z.avTerm[k] = list(azTerm[k], anTerm[k]);
    }
    return z;
}

// Values other than convex and concave fold into NONE, so a caller can't tell an unknown convexity
// from a smooth one.
int st_GroupConvexityOfSEdgeType(int eConvexity)
{
    if (eConvexity == AX_SEDGE_CONVEXITY_CONVEX)
        return ST_GROUP_CONVEXITY_CONVEX;
    if (eConvexity == AX_SEDGE_CONVEXITY_CONCAVE)
        return ST_GROUP_CONVEXITY_CONCAVE;
    return ST_GROUP_CONVEXITY_NONE;
}

// A nonzero sign decides alone; the curvature signs count only when it is zero and the faces are
// tangent. With sign 0 and tangent faces, {1, 1} gives convex, {1, -1} concave and {1, 0} none;
// with sign -1 the same {1, 1} gives concave.
int st_GroupConvexityOfMeasure(int iSign, int bTangent, const int aiCurvSign[2])
{
    if (iSign < 0)
        return ST_GROUP_CONVEXITY_CONCAVE;
    if (iSign > 0)
        return ST_GROUP_CONVEXITY_CONVEX;
    if (!bTangent)
        return ST_GROUP_CONVEXITY_NONE;
    if (aiCurvSign[0] == 1 && aiCurvSign[1] == 1)
        return ST_GROUP_CONVEXITY_CONVEX;
    if (aiCurvSign[1] == -1)
        return ST_GROUP_CONVEXITY_CONCAVE;
    return ST_GROUP_CONVEXITY_NONE;
}

// Compares the edge under each side curve with pzEdge. An edge that bounds the strip only at a
// terminal gives false.
int st_IsEdgeAtSideOfSEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzSEdge, bool* pbIsSide)
{
    return KXU_GUARD_RC("st_IsEdgeAtSideOfSEdge", 99, [&] {
        AX_CHECK(pbIsSide);
        *pbIsSide = false;
        // A sharp SEdge has no side trim curves to lie on.
        if (!st_IsFaceBuiltSEdgeType(sphole::SEdgeType(pzSEdge)))
            return 0;
        const st_SEdgeTrims z = st_ReadSEdgeTrims(pzSEdge);
        for (const std::vector<AX_ELEMENT*>& vSide : z.avSide)
            for (AX_ELEMENT* pzUvc : vSide)
                if (pzUvc != nullptr && st_UvcEdge(pzUvc) == pzEdge) {
                    *pbIsSide = true;
                    return 0;
                }
        return 0;
    });
}

// Tries the SEdge on the edge itself first, then the strip beyond the group. A return of 0 with
// NONE also covers the lookups that failed and were logged, so NONE means "not determined" here,
// not "flat".
int st_CheckConvexityBetweenFacesAtOneEdge(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace,
                                           int* pfConvexity)
{
    static const char* const acName = "st_CheckConvexityBetweenFacesAtOneEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pfConvexity);
        *pfConvexity = ST_GROUP_CONVEXITY_NONE;
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        const std::vector<AX_ELEMENT*> vSEdge =
            st_CollectOrLog(acName, "ax_GetElementAllSEdge",
                            [&](int* pn, AX_ELEMENT*** papz) { return ax_GetElementAllSEdge(pzEdge, pn, papz); });
        // Only a single SEdge gives a clear answer; with none or several, the search goes on
        // through the face outside the group.
        if (vSEdge.size() == 1) {
            *pfConvexity = st_GroupConvexityOfSEdgeType(sphole::SEdgeConvexity(vSEdge[0]));
            return 0;
        }
        // The edge may lie along a fillet strip outside the group: the
        // strip's SEdge then holds the convexity.
        const st_ElementIdSet setFace(apzFace, apzFace + nFace);
        AX_ELEMENT* pzUvc = nullptr;
        const int iRc = sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setFace, ST_GROUP_SIDE_OUTSIDE, &pzUvc);
        // A missing curve is logged even when the call returned 0, so the logged code can be 0
        // here.
        if (iRc != 0 || pzUvc == nullptr) {
            ax_ErrorClear(acName, iRc, "sp_GetUvcAtSpecifiedSideOfFaceGroup", __FILE__, __LINE__);
            return 0;
        }
        AX_ELEMENT* pzOutside = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzOutside) != 0)
            AX_RAISE("ax_GetUvcFace");
        if (pzOutside == nullptr)
            return 0;
        const std::vector<AX_ELEMENT*> vFaceSEdge =
            st_CollectOrLog(acName, "ax_GetElementAllSEdge",
                            [&](int* pn, AX_ELEMENT*** papz) { return ax_GetElementAllSEdge(pzOutside, pn, papz); });
        // The outside face must belong to exactly one SEdge, else it is unclear whose convexity
        // would apply.
        if (vFaceSEdge.size() != 1)
            return 0;
        bool bSide = false;
        const int iSideRc = st_IsEdgeAtSideOfSEdge(pzEdge, vFaceSEdge[0], &bSide);
        if (iSideRc != 0) {
            ax_ErrorClear(acName, iSideRc, "st_IsEdgeAtSideOfSEdge", __FILE__, __LINE__);
            return 0;
        }
        // The strip's convexity holds for this edge only along its sides; at a terminal the result
        // stays NONE.
        if (bSide)
            *pfConvexity = st_GroupConvexityOfSEdgeType(sphole::SEdgeConvexity(vFaceSEdge[0]));
        return 0;
    });
}

// Adds to the set without clearing it, so a caller can gather several SEdges in one set and must
// pass an empty one to get a single SEdge's edges. For a strip the terminal edges are left out.
int st_GetSEdgeTrimmingEdges(AX_ELEMENT* pzSEdge, st_ElementIdSet* pspzEdge)
{
    return KXU_GUARD_RC("st_GetSEdgeTrimmingEdges", 99, [&] {
        AX_CHECK(pspzEdge != 0);
        if (st_IsFaceBuiltSEdgeType(sphole::SEdgeType(pzSEdge))) {
            const st_SEdgeTrims z = st_ReadSEdgeTrims(pzSEdge);
            for (const std::vector<AX_ELEMENT*>& vSide : z.avSide)
                for (AX_ELEMENT* pzUvc : vSide)
                    if (pzUvc != nullptr)
                        pspzEdge->insert(st_UvcEdge(pzUvc));
            return 0;
        }
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_GetSEdgeAllEdge(pzSEdge, &nEdge, zEdge.Out(), nullptr, nullptr, nullptr) != 0)
            AX_RAISE("ax_GetSEdgeAllEdge");
        for (int i = 0; i < nEdge && zEdge.Get() != nullptr; ++i)
            pspzEdge->insert(zEdge[static_cast<size_t>(i)]);
        return 0;
    });
}

// Finds the strips that touch the entry SEdge directly: a candidate qualifies when its side edges
// and the trimming edges of the entry have at least one edge in common. The result is ordered by
// total shared length, longest first. iConvexity is compared with the SEdge's own convexity value,
// not with the ST_GROUP_CONVEXITY values.
int st_GetOppositeSTEdgeInDegenSFace(AX_ELEMENT* pzDegenSFace, AX_ELEMENT* pzSTEdge, int bCheckConvexity,
                                     double dMaxG2Deviation, int iConvexity,
                                     std::vector<AX_ELEMENT*>* pvpzOppSTEdge)
{
    static const char* const acName = "st_GetOppositeSTEdgeInDegenSFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvpzOppSTEdge != 0);
        AX_ELEMENT* pzSEdge = nullptr;
        if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0 || pzSEdge == nullptr)
            AX_RAISE("ax_GetSTEdgeSEdge");
        st_ElementIdSet setEntry;
        if (st_GetSEdgeTrimmingEdges(pzSEdge, &setEntry) != 0)
            AX_RAISE("st_GetSEdgeTrimmingEdges");
        const std::vector<AX_ELEMENT*> vSLoop = st_Collect(
            "ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSFaceAllSLoop(pzDegenSFace, pn, papz); });
        if (vSLoop.empty())
            AX_RAISE("No Loop in Degen SFace");
        double adTol[3] = {0, 0, 0};
        // An infinite or NaN limit switches the G2 check off, and the model tolerances are then
        // not fetched.
        const bool bG2 = std::isfinite(dMaxG2Deviation);
        if (bG2 && ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        std::vector<std::pair<AX_ELEMENT*, double>> vKept;
        // Only the first SLoop is searched; further loops of the degenerate SFace give no
        // candidates.
        for (AX_ELEMENT* pzCand : st_Collect("ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSLoopAllSTEdge(vSLoop[0], pn, papz);
             })) {
            if (pzCand == pzSTEdge)
                continue;
            AX_ELEMENT* pzCandSEdge = nullptr;
            if (ax_GetSTEdgeSEdge(pzCand, &pzCandSEdge) != 0 || pzCandSEdge == nullptr)
                AX_RAISE("ax_GetSTEdgeSEdge");
            if (bCheckConvexity && sphole::SEdgeConvexity(pzCandSEdge) != iConvexity)
                continue;
            if (!st_IsFaceBuiltSEdgeType(sphole::SEdgeType(pzCandSEdge)))
                continue;
            st_ElementIdSet setCand;
            if (st_GetSEdgeTrimmingEdges(pzCandSEdge, &setCand) != 0)
                AX_RAISE("st_GetSEdgeTrimmingEdges");
            std::vector<AX_ELEMENT*> vCommon;
            for (AX_ELEMENT* pzEdge : setCand)
                if (setEntry.count(pzEdge) != 0)
                    vCommon.push_back(pzEdge);
            if (vCommon.empty())
                continue;
            // Shared edges are summed: a candidate with edges of 2 and 3 scores 5 and comes before
            // one with a single edge of 4. One edge that fails the G2 check rejects the whole
            // candidate, whatever its length.
            double dLength = 0.0;
            bool bKeep = true;
            for (AX_ELEMENT* pzEdge : vCommon) {
                dLength += sphole::EdgeLength(pzEdge);
                if (!bG2)
                    continue;
                double dMinParam = 0, dMinDiff = 0, dMaxParam = 0, dMaxDiff = 0;
                const int iRc = ax_CheckG2BetweenFaces(adTol, ST_G2_ANGLE_DEGREE, pzEdge, &dMinParam, &dMinDiff,
                                                       &dMaxParam, &dMaxDiff);
                if (iRc != 0)
                    ax_ErrorClear(acName, iRc, "ax_CheckG2BetweenFaces", __FILE__, __LINE__);
                // Written as a negated comparison so that a NaN deviation is rejected as well; a
                // plain "greater than" would let it pass.
                if (iRc != 0 || !(dMaxDiff <= dMaxG2Deviation)) {
                    bKeep = false;
                    break;
                }
            }
            if (bKeep)
                vKept.emplace_back(pzCand, dLength);
        }
        // The stable sort keeps candidates of equal length in loop order, so the result is
        // repeatable.
        std::stable_sort(vKept.begin(), vKept.end(),
                         [](const std::pair<AX_ELEMENT*, double>& a, const std::pair<AX_ELEMENT*, double>& b) {
                             return a.second > b.second;
                         });
        // The caller's list is replaced only here, so it keeps its old content when an earlier
        // step raises.
        pvpzOppSTEdge->clear();
        for (const std::pair<AX_ELEMENT*, double>& z : vKept)
            pvpzOppSTEdge->push_back(z.first);
        return 0;
    });
}

// Each step enters a strip at pzCurEdge, finds the side it lies on and looks across the opposite
// side. A neighbour face with an SFace ends the walk; one without is taken as part of the next
// strip. *ppzSFace and *ppzEdge are written only when an SFace is reached, so preset them to null.
int st_TrackConsequtiveFilletSEdgeSideBySide(AX_ELEMENT* pzEdge, AX_ELEMENT* pzSEdge, int bSetCheck,
                                             const st_ElementIdSet* psetSFace, AX_ELEMENT** ppzSFace,
                                             st_ElementIdSet* psetTracked, AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("st_TrackConsequtiveFilletSEdgeSideBySide", 99, [&] {
        AX_CHECK(!bSetCheck || psetSFace != nullptr);
        st_ElementIdSet setOwnTracked;
        // A caller's set keeps its earlier entries and gains the starting SEdge and each strip
        // entered. The walk doesn't read it back, so a ring of strips is ended by ST_MAX_WALK and
        // not by this set.
        st_ElementIdSet& setTracked = psetTracked != nullptr ? *psetTracked : setOwnTracked;
        AX_ELEMENT* pzCurSEdge = pzSEdge;
        AX_ELEMENT* pzCurEdge = pzEdge;
        for (int iStep = 0; iStep < ST_MAX_WALK; ++iStep) {
            setTracked.insert(pzCurSEdge);
            const st_SEdgeTrims z = st_ReadSEdgeTrims(pzCurSEdge);
            int iSide = -1;
            for (int k = 0; k < 2 && iSide < 0; ++k)
                for (AX_ELEMENT* pzUvc : z.avSide[k])
                    if (pzUvc != nullptr && st_UvcEdge(pzUvc) == pzCurEdge) {
                        iSide = k;
                        break;
                    }
            // The edge is on neither side, for example at a terminal. This returns 0 just as a
            // reached SFace does, and only the unwritten outputs tell the two apart.
            if (iSide < 0)
                return 0;
            AX_ELEMENT* pzNextSEdge = nullptr;
            AX_ELEMENT* pzNextEdge = nullptr;
            for (AX_ELEMENT* pzUvc : z.avSide[1 - iSide]) {
                if (pzUvc == nullptr)
                    continue;
                AX_ELEMENT* pzStripFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzStripFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                AX_ELEMENT* const pzE = st_UvcEdge(pzUvc);
                AX_ELEMENT* pzNeighbor = nullptr;
                if (sp_GetFaceNeighborAboutEdge(pzStripFace, pzE, &pzNeighbor) != 0)
                    AX_RAISE("sp_GetFaceNeighborAboutEdge");
                if (pzNeighbor == nullptr)
                    continue;
                AX_ELEMENT* pzSFace = nullptr;
                // A failing call is treated like a face without an SFace, and the walk then looks
                // for an SEdge on that face.
                if (ax_GetFaceSFace(pzNeighbor, &pzSFace) == 0 && pzSFace != nullptr) {
                    // An SFace outside the given set doesn't end the walk; the next curve on this
                    // side is tried instead.
                    if (bSetCheck && psetSFace->count(pzSFace) == 0)
                        continue;
                    if (ppzSFace != nullptr)
                        *ppzSFace = pzSFace;
                    if (ppzEdge != nullptr)
                        *ppzEdge = pzE;
                    return 0;
                }
                const std::vector<AX_ELEMENT*> vNext = st_SEdgesOf(pzNeighbor);
                if (vNext.empty())
                    continue;
                // The first curve that leads to another strip settles the route. Later curves on
                // this side aren't tried, even if that route comes to a dead end.
                pzNextSEdge = vNext[0];
                pzNextEdge = pzE;
                break;
            }
            // The far side had no curves, or its curves led neither to an accepted SFace nor to
            // another strip.
            if (pzNextSEdge == nullptr)
                return static_cast<int>(ST_TRACK_DEAD_END);
            // The edge just crossed lies on the next strip too and marks its entry side, so SEdge
            // and edge must move on together; with the old edge the side search would look for an
            // edge of the strip left behind.
            pzCurSEdge = pzNextSEdge;
            pzCurEdge = pzNextEdge;
        }
        return static_cast<int>(ST_TRACK_TOO_LONG);
    });
}
