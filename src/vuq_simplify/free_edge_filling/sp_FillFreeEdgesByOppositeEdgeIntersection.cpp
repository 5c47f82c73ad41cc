/*
 * Closes free-edge loops by pairing edges that lie opposite each other and handing the pairs, kept
 * as bridge attributes, to the filling. Long edges are broken first, then the search repeats while
 * it still creates edges, and its bridges gather in one set ordered by id. That set is thinned
 * between marked loops before the filling gets it. Until then a BridgeSetHolder owns the bridges
 * and clears them on an early exit. The largest edge and attribute ids and the isolated edges are
 * read before the work starts, because the clean-up at the end uses them to tell old elements from
 * new ones.
 */
#include "vuq_simplify/free_edge_filling/sp_FillFreeEdgesByOppositeEdgeIntersection.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/fillet_removal/sp_FillFreeEdgesWithMinimumCleaning.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

const char* const FILL = "sp_FillFreeEdgesByOppositeEdgeIntersection";

// An edge longer than this share of its loop is broken, so that the search
// finds partners for both halves.
const double LONG_EDGE_SHARE = 0.75;
// Weight of the start parameter, so the break lies at 51 percent of the parameter range, not of
// the length: a range of 0 to 10 is broken at 5.1.
const double BREAK_AT = 0.49;

// Bridges by attribute id: the order in which they reach the filling.
using BridgeSet = std::map<int32_t, AX_ELEMENT*>;

// The bridges found go again with their sides when the search or the
// choice fails, unless they were handed to the filling.
struct BridgeSetHolder {
    BridgeSet zSet;
    // While false, the destructor clears each bridge still in zSet.
    bool bHandedOver = false;
    BridgeSetHolder() = default;
    BridgeSetHolder(const BridgeSetHolder&) = delete;
    BridgeSetHolder& operator=(const BridgeSetHolder&) = delete;
    ~BridgeSetHolder()
    {
        if (bHandedOver)
            return;
        for (auto& z : zSet) {
            AX_ELEMENT* pzBridge = z.second;
            // A failure is cleared and not raised: an exception leaving a destructor would end the
            // program.
            if (sp_ClearBridgeFaceAttr(&pzBridge, 0) != 0)
                ax_ErrorClear(FILL, 0, "sp_ClearBridgeFaceAttr", __FILE__, __LINE__);
        }
    }
};

// Highest index among the body's edges. The search compares two readings of it to learn whether
// edges were created in between.
int32_t st_MaxEdgeIndex(_AX_BODY* pzBody)
{
    int32_t i = 0;
    if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &i) != 0)
        AX_RAISE("ax_GetBodyMaxElementIndex");
    return i;
}

int st_BreakLongOpenEdgeInLoop(AX_ELEMENT* pzLoop)
{
    return KXU_GUARD_RC("st_BreakLongOpenEdgeInLoop", 99, [&] {
        const std::vector<AX_ELEMENT*> vEdge = st_Collect(
            "ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(pzLoop, pn, papz); });
        // A single edge is the whole loop and would always exceed the share, so such a loop is
        // left alone.
        if (vEdge.size() < 2)
            return 0;
        std::vector<double> vLength;
        double dLoop = 0.0;
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            double dLength = 0.0;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                AX_RAISE("ax_GetCurveDegenFlag");
            if (iDegen == 0 && ax_clcvln(pzCurve, &dLength) != 0)
                AX_RAISE("ax_clcvln");
            // A degenerate edge has no length to measure but still gets an entry, which keeps
            // vLength[i] in step with vEdge[i].
            vLength.push_back(iDegen == 0 ? dLength : 0.0);
            dLoop += vLength.back();
        }
        for (size_t i = 0; i < vEdge.size(); ++i) {
            // With lengths 8, 1 and 1 the limit is 7.5 and the first edge is broken; with 6, 2 and
            // 2 none is. If all lengths are 0, 0 > 0 fails and nothing is broken.
            if (!(vLength[i] > LONG_EDGE_SHARE * dLoop))
                continue;
            NW_CURVE* pzCurve = nullptr;
            double t0 = 0.0, t1 = 0.0, dTol0 = 0.0, dTol5 = 0.0;
            if (ax_GetEdgeGeometryPtr(vEdge[i], &pzCurve) != 0 || pzCurve == nullptr ||
                ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
                AX_RAISE("ac_GetNbcParamRange");
            if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(5, &dTol5) != 0)
                AX_RAISE("ax_GetTolByIndex");
            AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
            const int iRc = ax_Break1EdgeTo2_2(vEdge[i], BREAK_AT * t0 + (1.0 - BREAK_AT) * t1,
                                               std::max(dTol0, dTol5), &pzFirst, &pzSecond);
            // Only a positive code counts as a failure; zero and negative codes pass.
            if (iRc > 0)
                AX_RAISE("ax_Break1EdgeTo2_2");
            // No second edge can hold more than three quarters of the same loop, and vEdge is out
            // of date after the break.
            break;
        }
        return 0;
    });
}

// The position in the input of the first input loop that uses the first
// edge of the side; -1 when there is none.
int st_SideLoopIndex(AX_ELEMENT* pzSide, int nLoop, AX_ELEMENT* const* apzLoop)
{
    const std::vector<spbridge::SideEdge> v = spbridge::ReadSideEdges(pzSide);
    if (v.empty())
        return -1;
    for (AX_ELEMENT* pzLoop : st_Collect("ax_GetEdgeAllLoop", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_GetEdgeAllLoop(v.front().pzEdge, pn, papz);
         })) {
        const auto it = std::find(apzLoop, apzLoop + nLoop, pzLoop);
        if (it != apzLoop + nLoop)
            return static_cast<int>(it - apzLoop);
    }
    return -1;
}

// Between a marked loop and any other loop only the nearest bridge stays.
int st_ChooseOneBridgeBetweenLoops(int nLoop, AX_ELEMENT* const* apzLoop, BridgeSet* pzSet)
{
    return KXU_GUARD_RC("st_ChooseOneBridgeBetweenLoops", 99, [&] {
        std::vector<bool> vbMarked(nLoop, false);
        for (int i = 0; i < nLoop; ++i) {
            int b = 0;
            if (sp_IsEdgeLoopNot2DetectOppositeEdgeInside(apzLoop[i], &b) != 0)
                AX_RAISE("sp_IsEdgeLoopNot2DetectOppositeEdgeInside");
            vbMarked[i] = b != 0;
        }
        if (std::none_of(vbMarked.begin(), vbMarked.end(), [](bool b) { return b; }))
            return 0;
        struct Joined {
            int32_t iId;
            AX_ELEMENT* pzBridge;
            double dDist;
        };
        std::map<std::pair<int, int>, std::vector<Joined>> mJoined;
        for (const auto& z : *pzSet) {
            AX_ELEMENT *pzSide0 = nullptr, *pzSide1 = nullptr;
            if (sp_GetInfoBridgeFaceAttr(z.second, &pzSide0, &pzSide1) != 0)
                AX_RAISE("sp_GetInfoBridgeFaceAttr");
            const int k0 = st_SideLoopIndex(pzSide0, nLoop, apzLoop);
            const int k1 = st_SideLoopIndex(pzSide1, nLoop, apzLoop);
            if (k0 < 0 || k1 < 0)
                continue;
            double dDist = 0.0;
            if (const int iRc = sp_GetBridgeFaceDistance(z.second, &dDist)) {
                ax_ErrorClear("st_ChooseOneBridgeBetweenLoops", iRc, "sp_GetBridgeFaceDistance", __FILE__, __LINE__);
                // A bridge without a measured distance cannot be compared, so it joins no group
                // and stays in the set.
                continue;
            }
            // Ordering the positions gives bridges from loop 2 to loop 0 and from 0 to 2 the same
            // key {0, 2}. The test k < l leaves out a bridge with both sides on one loop.
            const int k = std::min(k0, k1), l = std::max(k0, k1);
            if (k < l && (vbMarked[k] || vbMarked[l]))
                mJoined[{k, l}].push_back({z.first, z.second, dDist});
        }
        for (const auto& zPair : mJoined) {
            const std::vector<Joined>& v = zPair.second;
            size_t iBest = 0;
            // The strict comparison lets the first of equal distances win, which is the lowest id
            // because the set is walked in id order: 3.0, 1.5, 1.5 selects index 1.
            for (size_t i = 1; i < v.size(); ++i)
                if (v[i].dDist < v[iBest].dDist)
                    iBest = i;
            for (size_t i = 0; i < v.size(); ++i) {
                // The nearest bridge stays only with a distance above 0. For distances 0 and 2 the
                // first is nearest but fails this test and the second is not nearest, so both go.
                if (i == iBest && v[i].dDist > 0.0)
                    continue;
                AX_ELEMENT* pzBridge = v[i].pzBridge;
                // Erased before it is cleared, so that the holder's destructor does not clear the
                // same bridge again. The groups hold their own copies of id and pointer, so
                // erasing does not disturb this loop.
                pzSet->erase(v[i].iId);
                if (const int iRc = sp_ClearBridgeFaceAttr(&pzBridge, 0))
                    ax_ErrorClear("st_ChooseOneBridgeBetweenLoops", iRc, "sp_ClearBridgeFaceAttr", __FILE__, __LINE__);
            }
        }
        return 0;
    });
}

// Work-edge marks made since iStartAttr whose edges the clean-up of
// temporary curves deleted mark nothing any more: they go, so that the
// filling leaves no empty marks in the body.
void st_DeleteEmptyWorkEdgeMarks(_AX_BODY* pzBody, int iStartAttr)
{
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iRc = sp_GetAllWorkEdgeAttrInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nAttr, &apzAttr);
    const std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
    if (iRc != 0) {
        ax_ErrorClear(FILL, iRc, "sp_GetAllWorkEdgeAttrInBody", __FILE__, __LINE__);
        return;
    }
    for (AX_ELEMENT* pzAttr : vAttr) {
        int32_t iId = -1;
        if (ax_getidx(pzAttr, &iId) != 0) {
            ax_ErrorClear(FILL, 0, "ax_getidx", __FILE__, __LINE__);
            continue;
        }
        // Attributes up to iStartAttr existed before the filling began and stay, even when they
        // are empty.
        if (iId <= iStartAttr)
            continue;
        int nEdge = 0;
        // Only the number of edges is needed, so null is passed for the other two results.
        if (sp_GetInfoFilletWorkEdge(pzAttr, &nEdge, nullptr, nullptr) != 0) {
            ax_ErrorClear(FILL, 0, "sp_GetInfoFilletWorkEdge", __FILE__, __LINE__);
            continue;
        }
        if (nEdge == 0 && ax_delatr(&pzAttr) != 0)
            ax_ErrorClear(FILL, 0, "ax_delatr", __FILE__, __LINE__);
    }
}

} // namespace

// Returns 0 after a filling or when there are no loops, -1 when no bridge is left to fill with,
// and 99 through the guard on a failure. The body is taken from the first loop alone, so all loops
// must belong to that body.
int sp_FillFreeEdgesByOppositeEdgeIntersection(const double adTol[3], int nLoop, AX_ELEMENT* const* apzLoop,
                                               int iOptionA, int iOptionB)
{
    return KXU_GUARD_RC(FILL, 99, [&] {
        if (nLoop <= 0)
            return 0;
        AX_CHECK(adTol && apzLoop && std::all_of(apzLoop, apzLoop + nLoop, [](AX_ELEMENT* p) { return p != nullptr; }));
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzLoop[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // Read before the long edges are broken, so edges made there count as a change too. If the
        // index is 40 here and 42 after a break, a first search that splits nothing still sees 42
        // against 40 and another repetition follows, if nLoop allows it; that one compares 42 with
        // 42 and stops.
        int32_t iMaxEdge = st_MaxEdgeIndex(pzBody);
        int iStartAttr = 0;
        if (ax_MaxAttrIdBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &iStartAttr) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        // Collected before any edge is touched, so that the list given to ax_CleanTemporaryCurves
        // names only edges that were isolated from the start.
        const std::vector<AX_ELEMENT*> vIsolated = st_Collect("ax_CollectIsolateEdgeInBody", [&](int* pn,
                                                                                                AX_ELEMENT*** papz) {
            return ax_CollectIsolateEdgeInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), pn, papz);
        });
        // A loop whose long edge cannot be broken still takes part in the search with its edges as
        // they are.
        for (int i = 0; i < nLoop; ++i)
            if (const int iRc = st_BreakLongOpenEdgeInLoop(apzLoop[i]))
                ax_ErrorClear(FILL, iRc, "st_BreakLongOpenEdgeInLoop", __FILE__, __LINE__);

        // Edges paired in one repetition belong to edge sequences from then
        // on; a repetition that splits no edge ends the search.
        BridgeSetHolder zHolder;
        BridgeSet& zSet = zHolder.zSet;
        // At most one repetition per loop, so a single loop is searched once whatever that search
        // splits.
        for (int iRep = 0; iRep < nLoop; ++iRep) {
            int nBridge = 0;
            AX_ELEMENT** apzBridge = nullptr;
            const int iRc = sp_SearchOppositeSideEdgesInLoops(adTol, nLoop, apzLoop, SP_OPPOSITE_SEARCH_BRIDGE, 0,
                                                              &nBridge, &apzBridge);
            const std::vector<AX_ELEMENT*> vBridge = st_Take(nBridge, apzBridge);
            // Stored before the return code is tested, so that bridges delivered along with a
            // failure are cleared by the holder. A bridge whose id is already in the set is not
            // added twice.
            for (AX_ELEMENT* pzBridge : vBridge)
                zSet.emplace(spbridge::IdOf(pzBridge), pzBridge);
            if (iRc != 0)
                AX_RAISE("sp_SearchOppositeSideEdgesInLoops");
            const int32_t iNow = st_MaxEdgeIndex(pzBody);
            if (iNow == iMaxEdge)
                break;
            iMaxEdge = iNow;
        }
        if (st_ChooseOneBridgeBetweenLoops(nLoop, apzLoop, &zSet) != 0)
            AX_RAISE("st_ChooseOneBridgeBetweenLoops");
        // Without bridges there is nothing to hand over; -1 sets this apart from a completed
        // filling and from a failure.
        if (zSet.empty())
            return -1;
        std::vector<AX_ELEMENT*> vBridge;
        for (const auto& z : zSet)
            vBridge.push_back(z.second);
        // The filling removes the temporary loops it is given and clears
        // their entries: it works on a copy of the array.
        std::vector<AX_ELEMENT*> vLoop(apzLoop, apzLoop + nLoop);
        // Set before the call and not after it: from here on the filling may already have removed
        // bridges, so the holder must not clear them even when the filling fails.
        zHolder.bHandedOver = true;
        if (sp_FillFreeEdgesWithMinimumCleaning(adTol, nLoop, vLoop.data(), static_cast<int>(vBridge.size()),
                                                vBridge.data(), iOptionA, iOptionB) != 0)
            AX_RAISE("sp_FillFreeEdgesWithMinimumCleaning");
        // iMaxEdge is the last reading from the search, so it does not count edges made by the
        // filling. An error here is cleared, since the loops are already filled by now.
        if (const int iRc = ax_CleanTemporaryCurves(reinterpret_cast<AX_ELEMENT*>(pzBody),
                                                    static_cast<int>(vIsolated.size()), vIsolated.data(), iMaxEdge))
            ax_ErrorClear(FILL, iRc, "ax_CleanTemporaryCurves", __FILE__, __LINE__);
        st_DeleteEmptyWorkEdgeMarks(pzBody, iStartAttr);
        return 0;
    });
}
