/*
 * Cuts regions off one face along its loops. A region starts from a run of boundary curves that
 * have no neighbour in setRegionFace and stray from their chord by more than dTol; runs separated
 * only by insignificant stretches are merged. The regions of all loops are gathered first, and
 * their number then picks the cutter: one, two or several. The result is 0 when done, -1 when
 * there is no region and 99 on failure, with the new faces copied into an array for the caller.
 */
#include "vuq_simplify/boss_rib/sp_BreakOneFaceByRegionRelated2Attribute.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/boss_rib/removal/st_BossRibRemovalUtil.h"
#include "vuq_simplify/boss_rib/removal/st_CollectSideFace.h"
#include "vuq_simplify/boss_rib/removal/st_ExcludeMultipleRelatedRegionFromPlanarFace.h"
#include "vuq_simplify/boss_rib/removal/st_ExcludeOneRelatedRegionFromPlanarFace.h"
#include "vuq_simplify/boss_rib/removal/st_IsSideOfCurrSpine.h"
#include "vuq_simplify/boss_rib/removal/st_IsUvcRegionFarFromEdgeConnectingVertex.h"
#include "vuq_simplify/boss_rib/removal/st_RibFaceLists.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <utility>

using regioncut::Call;
using regioncut::Elements;

namespace {

const char* const kName = "sp_BreakOneFaceByRegionRelated2Attribute";

Elements RelatedAttributes(AX_ELEMENT* pzFace, int iType)
{
    return st_Collect("ax_GetElmRelatedAttribute",
        [&](int* pn, AX_ELEMENT*** papz) { return ax_GetElmRelatedAttribute(pzFace, iType, pn, papz); });
}

AX_ELEMENT* VertexOf(AX_ELEMENT* pzUvc, bool bStart)
{
    AX_ELEMENT* pzVertex = nullptr;
    Call("ax_GetUvcInfoInLoop",
        ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, bStart ? &pzVertex : nullptr, bStart ? nullptr : &pzVertex,
            nullptr, nullptr));
    return pzVertex;
}

// Whether the chain from the first through the last curve leaves the line
// between its end vertices by more than the distance.
bool IsFarChain(double dDist, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, unsigned char bySide)
{
    Elements vUvc = regioncut::UvcsBetween(pzFirst, pzLast);
    return st_IsUvcRegionFarFromEdgeConnectingVertex(dDist, VertexOf(pzFirst, true), VertexOf(pzLast, false),
        static_cast<int>(vUvc.size()), regioncut::Data(vUvc), bySide);
}

// 1 for a curve whose neighbour across its edge is a related face (or that
// the edge set keeps out), 0 for a curve that may border a region.
int FlagOf(AX_ELEMENT* pzUvc, const st_ElementIdSet& setRelated, const st_ElementIdSet* psetEdge)
{
    // With an edge set given, a curve on an edge outside it gets 1 whatever its neighbour is, and
    // so always ends a run.
    if (psetEdge != nullptr) {
        AX_ELEMENT* pzEdge = nullptr;
        Call("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
        if (psetEdge->count(pzEdge) == 0)
            return 1;
    }
    AX_ELEMENT* pzNext = nullptr;
    Call("ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzNext));
    // A curve that is its own next use lies on a free edge: there is no neighbour, so it may
    // border a region. Otherwise only the next use is looked at, not further ones on an edge
    // shared by more than two faces.
    if (pzNext == pzUvc)
        return 0;
    AX_ELEMENT* pzNeighbor = nullptr;
    Call("ax_GetUvcFace", ax_GetUvcFace(pzNext, &pzNeighbor));
    return setRelated.count(pzNeighbor) == 0 ? 0 : 1;
}

// The regions of one loop (steps of the search: runs of flag 0, those far
// from their chords, bridged over stretches that are neither far from
// their chords nor beside a side face).
std::vector<st_UvcRegion> RegionsOfLoop(double dDist, AX_ELEMENT* pzLoop, const st_ElementIdSet& setRelated,
    const st_ElementIdSet* psetEdge, const st_ElementIdSet& setSide)
{
    Elements vUvc = st_Collect("ax_GetLoopAllUVc",
        [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAllNonDegenUvcInLoop(pzLoop, pn, papz); });
    const size_t n = vUvc.size();
    std::vector<int> viFlag(n, 1);
    for (size_t i = 0; i < n; ++i)
        viFlag[i] = FlagOf(vUvc[i], setRelated, psetEdge);
    // Finds a 0 that follows a 1 around the ring, so that after the rotation no run is split by
    // the list's start. Flags 0 1 1 0 give iFirst 3 and become 0 0 1 1. A loop that is empty, all
    // 0 or all 1 has no such place and yields no region.
    size_t iFirst = n;
    for (size_t i = 0; i < n && iFirst == n; ++i)
        if (viFlag[i] == 0 && viFlag[(i + n - 1) % n] == 1)
            iFirst = i;
    if (iFirst == n)
        return {};
    std::rotate(vUvc.begin(), vUvc.begin() + static_cast<std::ptrdiff_t>(iFirst), vUvc.end());
    std::rotate(viFlag.begin(), viFlag.begin() + static_cast<std::ptrdiff_t>(iFirst), viFlag.end());

    std::vector<st_UvcRegion> vKept;
    for (size_t i = 0; i < n;) {
        if (viFlag[i] != 0) {
            ++i;
            continue;
        }
        // The run is curves i to j. The rotated list begins with a run and ends with a 1, so this
        // scan needs no wrap-around.
        size_t j = i;
        while (j + 1 < n && viFlag[j + 1] == 0)
            ++j;
        if (IsFarChain(dDist, vUvc[i], vUvc[j], 0))
            vKept.emplace_back(vUvc[i], vUvc[j]);
        i = j + 1;
    }

    // Joins kept runs over insignificant gaps. Take runs K0, K1, K2 where only the gap K0-K1 is
    // significant: K0 is joined back to K2, giving (K2.first, K0.second); K1 is added on its own;
    // at K2 the ring closes, the front takes K1.first and the last entry goes, leaving (K1.first,
    // K0.second). If two or more runs have no significant gap at all, the single entry is removed
    // and the loop yields nothing.
    std::vector<st_UvcRegion> vRegion;
    const size_t m = vKept.size();
    for (size_t k = 0; k < m; ++k) {
        const st_UvcRegion& zCand = vKept[k];
        const st_UvcRegion& zPrev = vKept[(k + m - 1) % m];
        // The gap reaches from the previous kept run to this one, so it also covers runs dropped
        // above for being close to their chord. It holds at least one curve with flag 1. For k = 0
        // the previous run is the last one, and with a single run the gap is the rest of the loop.
        AX_ELEMENT* const pzGapFirst = regioncut::NextNonDegen(zPrev.second);
        AX_ELEMENT* const pzGapLast = regioncut::PrevNonDegen(zCand.first);
        bool bSignificant = IsFarChain(dDist, pzGapFirst, pzGapLast, 1);
        if (!bSignificant) {
            Elements vGap = regioncut::UvcsBetween(pzGapFirst, pzGapLast);
            bSignificant = st_IsSideOfCurrSpine(static_cast<int>(vGap.size()), regioncut::Data(vGap), setSide);
        }
        if (bSignificant) {
            // The last run may already be the start of the front region, when k = 0 was bridged
            // backwards; adding it again would cut it twice.
            if (vRegion.empty() || vRegion.front().first != zCand.first)
                vRegion.push_back(zCand);
        } else if (vRegion.empty()) {
            vRegion.emplace_back(zPrev.first, zCand.second);
        } else if (vRegion.front().first == zCand.first) {
            // The stretch closes the ring: the last region joins the first.
            vRegion.front().first = vRegion.back().first;
            vRegion.pop_back();
        } else {
            vRegion.back().second = zCand.second;
        }
    }
    return vRegion;
}

// A region by the edges of its end curves: one-region cuts delete and copy
// curves, so a later cut finds its curves again on the face.
struct RegionEdges {
    AX_ELEMENT* pzFirstEdge = nullptr;
    AX_ELEMENT* pzLastEdge = nullptr;
};

AX_ELEMENT* EdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    Call("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
    return pzEdge;
}

// The use of the edge on the face, null when the face no longer has one.
AX_ELEMENT* UvcOnFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    for (AX_ELEMENT* pzUvc : st_Collect("ax_GetEdgeAllUvc",
             [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); })) {
        AX_ELEMENT* pzOwner = nullptr;
        // A use whose face cannot be read is passed over like one on another face.
        if (ax_GetUvcFace(pzUvc, &pzOwner) == 0 && pzOwner == pzFace)
            return pzUvc;
    }
    return nullptr;
}

void HandOut(const Elements& vNewFace, int* pnNewFace, AX_ELEMENT*** papzNewFace)
{
    // Both outputs are optional: without a count nothing is written, and without an array pointer
    // only the count is. An empty list gives 0 and null.
    if (pnNewFace == nullptr)
        return;
    *pnNewFace = static_cast<int>(vNewFace.size());
    if (papzNewFace == nullptr)
        return;
    *papzNewFace = nullptr;
    if (vNewFace.empty())
        return;
    void* pBlock = nullptr;
    if (ax_calloc(vNewFace.size(), sizeof(AX_ELEMENT*), &pBlock) != 0 || pBlock == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pBlock);
    std::copy(vNewFace.begin(), vNewFace.end(), apz);
    *papzNewFace = apz;
}

} // namespace

int sp_BreakOneFaceByRegionRelated2Attribute(double dTol, const std::vector<AX_ELEMENT*>& vAttr, AX_ELEMENT* pzFace,
                                             st_ElementIdSet& setRegionFace, int* pnNewFace,
                                             AX_ELEMENT*** papzNewFace, const st_ElementIdSet* psetEdge)
{
    return KXU_GUARD_RC(kName, 99, [&]() -> int {
        // Nothing to do is done with no new face: the outputs say so.
        if (vAttr.empty()) {
            HandOut({}, pnNewFace, papzNewFace);
            return 0;
        }
        // The first attribute decides the kind for the whole list. Bosses and ribs are handled
        // together, so for either one the face's attributes of both kinds are collected.
        int iKind = 0;
        Call("ax_GetAttrType", ax_GetAttrType(vAttr.front(), &iKind));
        Elements vRelatedAttr;
        if (iKind == AX_SP_BOSS || iKind == AX_SP_RIB) {
            vRelatedAttr = RelatedAttributes(pzFace, AX_SP_BOSS);
            const Elements vRib = RelatedAttributes(pzFace, AX_SP_RIB);
            vRelatedAttr.insert(vRelatedAttr.end(), vRib.begin(), vRib.end());
        } else {
            vRelatedAttr = RelatedAttributes(pzFace, iKind);
        }
        st_ElementIdSet setSide;
        const int iSideRc = st_CollectSideFace(vAttr, pzFace, &setSide);
        // A failure here is only warned about; the search goes on with the side faces collected so
        // far, which affects only which gaps count as significant.
        if (iSideRc != 0)
            ax_Warn(kName, iSideRc, "st_CollectSideFace");

        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        const int iLoopRc = ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop);
        // The array is taken over before the code is checked, with a count of 0 after a failure,
        // so that the raise does not leave it behind.
        const Elements vLoop = st_Take(iLoopRc == 0 ? nLoop : 0, apzLoop);
        Call("ax_GetFaceAllLoop", iLoopRc);
        std::vector<st_UvcRegion> vRegion;
        for (AX_ELEMENT* pzLoop : vLoop) {
            const std::vector<st_UvcRegion> v = RegionsOfLoop(dTol, pzLoop, setRegionFace, psetEdge, setSide);
            vRegion.insert(vRegion.end(), v.begin(), v.end());
        }
        // The outputs are not written on this path, so a caller must test for -1 before reading
        // them.
        if (vRegion.empty())
            return -1;

        st_ExcludeOneRelatedRegionFromPlanarFace zOne(vAttr, vRelatedAttr, static_cast<int>(vLoop.size()),
            vLoop.data(), dTol, setRegionFace);
        // A cut that failed is the caller's failure too, never "done".
        int iRc = 0;
        if (vRegion.size() == 1) {
            iRc = zOne(vRegion.front());
        } else if (vRegion.size() == 2) {
            iRc = st_ExcludeNewFaceFrom2RelatedRegionFromPlanarFace(zOne, vRegion[0], vRegion[1]);
        } else {
            // The end edges are noted before zMulti runs, because its work may already change the
            // curves that vRegion points to.
            std::vector<RegionEdges> vEdges;
            for (const st_UvcRegion& z : vRegion)
                vEdges.push_back({ EdgeOf(z.first), EdgeOf(z.second) });
            st_ExcludeMultipleRelatedRegionFromPlanarFace zMulti(vAttr, vRelatedAttr, static_cast<int>(vLoop.size()),
                vLoop.data(), dTol, setRegionFace);
            const int iMultiRc = zMulti(vRegion);
            // Any new face from the combined cut makes its result final, and a bad code is then
            // raised after the faces are handed out. Without new faces its code is not looked at
            // and the regions are cut singly instead.
            if (!zMulti.m_vNewFace.empty()) {
                HandOut(zMulti.m_vNewFace, pnNewFace, papzNewFace);
                if (iMultiRc != 0)
                    AX_RAISE("st_ExcludeMultipleRelatedRegionFromPlanarFace");
                return 0;
            }
            // One region after the other on the face that remains; a region
            // whose curves an earlier cut took off the face is gone with them.
            for (const RegionEdges& z : vEdges) {
                // Looked up anew for each region, since the cut before it may have replaced the
                // curves. A failing cut sets the code to 99 but does not stop the remaining
                // regions.
                AX_ELEMENT* const pzFirst = UvcOnFace(z.pzFirstEdge, pzFace);
                AX_ELEMENT* const pzLast = UvcOnFace(z.pzLastEdge, pzFace);
                if (pzFirst != nullptr && pzLast != nullptr && zOne(st_UvcRegion(pzFirst, pzLast)) != 0)
                    iRc = 99;
            }
        }
        // zOne gathers the new faces of all its cuts. They are handed out before the raise, so the
        // caller also learns of faces made before or after a failed cut.
        HandOut(zOne.m_vNewFace, pnNewFace, papzNewFace);
        if (iRc != 0)
            AX_RAISE("st_ExcludeOneRelatedRegionFromPlanarFace");
        return 0;
    });
}
