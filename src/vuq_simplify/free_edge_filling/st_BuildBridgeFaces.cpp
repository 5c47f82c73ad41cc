// The last step of the opposite-side search: the pair lists are pruned so
// that pairs do not cross and every edge keeps one partner (bridge mode),
// and each remaining pair becomes an attribute of the body.
#include "vuq_simplify/free_edge_filling/st_OppositeEdgeSearchData.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/free_edge_filling/sp_SearchOppositeSideEdgesInLoops.h"
#include "vuq_simplify/free_edge_filling/st_CalcParametersFromTerminalPoints.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <set>

namespace spopp {

namespace {

// Turns the lists of candidate partners, kept per edge of each loop, into bridge or uv-curve-pair
// attributes. A pair is stored twice, once in the list of each of its two edges, so a removal has
// to take both entries. In bridge mode the lists are first pruned in three passes that build on
// each other: crossing pairs, then the shortest pair of marked loops, then one partner per edge.
// In pair mode the lists are used as they come. Attributes are made for all edges first; bridges
// are trimmed, and pairs given their terminal parameters, only after that.
const char* const BUILD = "st_BuildBridgeFaces";

// An attribute made here, with the uv-curves of its two sides.
struct MadeAttr {
    // Null means that the edge gave no attribute. The trimming step writes a replacement bridge
    // back here, so this is read again when the result array is filled.
    AX_ELEMENT* pzAttr = nullptr;
    // Side 0 is the edge whose list was being worked on, side 1 its partner. The salvage step uses
    // these to tell which edges are taken, and the terminal parameters are computed from their
    // edges.
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
};

// Edge indices start again at 0 in each loop, so a partner is identified only by loop and edge
// index together.
bool st_Names(const OppEdgeInfo& z, int iLoop, int iEdge)
{
    return z.iLoop == iLoop && z.iEdge == iEdge;
}

// Removes from the list of the first edge every entry naming the partner.
void st_RemoveOppositeInfo(LoopShapes& vLoop, int iLoopIndex, int iEdgeIndex, int iOppositeLoopId,
                           int iOppositeEdgeId)
{
    // Finding no matching entry is no error, so a pair whose other half has already gone can be
    // removed again. Only indices outside the loops or their edges are refused.
    KXU_GUARD("st_RemoveOppositeInfo", [&] {
        AX_CHECK(iLoopIndex >= 0 && iLoopIndex < static_cast<int>(vLoop.size()));
        AX_CHECK(iEdgeIndex >= 0 && iEdgeIndex < static_cast<int>(vLoop[iLoopIndex].vEdge.size()));
        vLoop[iLoopIndex].vEdge[iEdgeIndex].lPair.remove_if(
            [&](const OppEdgeInfo& z) { return st_Names(z, iOppositeLoopId, iOppositeEdgeId); });
    });
}

// Drops the pair (iEdge, entry) from both lists.
void st_DropPair(LoopShapes& vLoop, int iLoop, int iEdge, std::list<OppEdgeInfo>::iterator it)
{
    // The partner's entry goes first because its position is read from the entry that is erased
    // below. If that removal fails, the error is cleared and this side's entry is still erased.
    try {
        st_RemoveOppositeInfo(vLoop, it->iLoop, it->iEdge, iLoop, iEdge);
    } catch (...) {
        ax_ErrorClear(BUILD, 99, "st_RemoveOppositeInfo", __FILE__, __LINE__);
    }
    // Erasing a list node invalidates only iterators to that node, so a caller that fetched the
    // next iterator beforehand can go on walking.
    vLoop[iLoop].vEdge[iEdge].lPair.erase(it);
}

// A pair inside one loop that another pair of the loop crosses with a
// smaller distance (or between planes at less than ten times it, where it
// is not) goes; otherwise the crossing pairs go.
bool st_ExcludeCrossingEdgePair(LoopShapes& vLoop, int iLoop, int iEdge, const OppEdgeInfo& zPair)
{
    // True asks the caller to drop zPair, and then no list has been touched. False means that
    // zPair stays and that the pairs crossing it have been dropped here.
    return KXU_GUARD("st_ExcludeCrossingEdgePair", [&] {
        // The pair splits the loop's edges into those strictly between a and b and the rest. In a
        // loop of four edges the pair 0-2 gives a = 0, b = 2, leaving edge 1 between them.
        const int a = std::min(iEdge, zPair.iEdge), b = std::max(iEdge, zPair.iEdge);
        const double x = zPair.dDist;
        // Meant for entries of edges between a and b: such a pair crosses when its other end is
        // not strictly between them. Ending on a or b itself counts too. With a = 0 and b = 2, the
        // pair 1-3 crosses because 3 >= 2.
        auto crossing = [&](const OppEdgeInfo& z) { return z.iLoop == iLoop && (z.iEdge <= a || z.iEdge >= b); };
        // This pass only reads, so that a pair which loses has not already thrown out others. For
        // x = 0.2 and a pair not marked planar, a crossing planar pair at 1.5 still wins, since
        // 1.5 < 10 * 0.2; at 2.5 it does not.
        for (int i = a + 1; i < b; ++i)
            for (const OppEdgeInfo& z : vLoop[iLoop].vEdge[i].lPair)
                if (crossing(z) && (z.dDist < x || (z.bBothPlanar && !zPair.bBothPlanar && z.dDist < 10.0 * x)))
                    return true;
        // The pair has won against each crossing pair. Its own entries survive this pass: the
        // entries erased either lie in the list of an edge between a and b or name such an edge,
        // and zPair does neither.
        for (int i = a + 1; i < b; ++i) {
            std::list<OppEdgeInfo>& l = vLoop[iLoop].vEdge[i].lPair;
            for (auto it = l.begin(); it != l.end();) {
                // Taken before the drop, which erases the current node. The mirrored entry lies in
                // the list of an edge outside the range, so the next node here is not affected.
                auto itNext = std::next(it);
                if (crossing(*it))
                    st_DropPair(vLoop, iLoop, i, it);
                it = itNext;
            }
        }
        return false;
    });
}

// The nearest entry of the list (the first of equal distances), optionally
// among those that pass the test.
template <class F>
std::list<OppEdgeInfo>::iterator st_Nearest(std::list<OppEdgeInfo>& l, F&& fnTake)
{
    // The end iterator doubles as "none found", which is the result for an empty list or when no
    // entry passes the test.
    auto itBest = l.end();
    for (auto it = l.begin(); it != l.end(); ++it)
        if (fnTake(*it) && (itBest == l.end() || it->dDist < itBest->dDist))
            itBest = it;
    return itBest;
}

// Flags the closest pair of a marked loop in both of its entries, so that the partner's edge
// prefers it in st_ChooseOneBridge4Edge even over a nearer candidate. Without the flag, the edges
// of other loops could choose elsewhere and take that pair away.
void st_MarkShortestPair4InnerLoop(LoopShapes& vLoop, int iLoop)
{
    EdgeLoopShape& zL = vLoop[iLoop];
    if (!IsMarkedLoop(zL.pzLoop, "st_MarkShortestPair4InnerLoop"))
        return;
    // One edge with bInSequence set is enough to leave the whole loop without a flagged pair.
    if (std::any_of(zL.vEdge.begin(), zL.vEdge.end(), [](const OrientedEdge& e) { return e.bInSequence; }))
        return;
    OppEdgeInfo* pzBest = nullptr;
    int iBestEdge = -1;
    for (int e = 0; e < static_cast<int>(zL.vEdge.size()); ++e)
        for (OppEdgeInfo& z : zL.vEdge[e].lPair)
            if (pzBest == nullptr || z.dDist < pzBest->dDist) {
                pzBest = &z;
                iBestEdge = e;
            }
    if (pzBest == nullptr)
        return;
    pzBest->bShortest = true;
    // The partner's list holds its own copy of the pair, and that copy is the one read when the
    // partner's edge chooses.
    for (OppEdgeInfo& z : vLoop[pzBest->iLoop].vEdge[pzBest->iEdge].lPair)
        if (st_Names(z, iLoop, iBestEdge)) {
            z.bShortest = true;
            break;
        }
}

// Reduces the edge's list to one entry and removes the edge from the lists of the partners it
// gives up. Edges handled later therefore choose from lists already thinned by earlier ones, and
// may find theirs empty.
void st_ChooseOneBridge4Edge(LoopShapes& vLoop, int iLoop, int iEdge)
{
    std::list<OppEdgeInfo>& l = vLoop[iLoop].vEdge[iEdge].lPair;
    if (l.size() < 2)
        return;
    const bool bMarked = IsMarkedLoop(vLoop[iLoop].pzLoop, "st_ChooseOneBridge4Edge");
    auto itChosen = l.end();
    // An edge of an unmarked loop takes a flagged shortest pair first, then its nearest partner in
    // a marked loop. With candidates at 0.1 in an unmarked loop and 0.2 in a marked one, it takes
    // the one at 0.2.
    if (!bMarked) {
        itChosen = std::find_if(l.begin(), l.end(), [](const OppEdgeInfo& z) { return z.bShortest; });
        if (itChosen == l.end())
            itChosen = st_Nearest(l, [&](const OppEdgeInfo& z) {
                return IsMarkedLoop(vLoop[z.iLoop].pzLoop, "st_ChooseOneBridge4Edge");
            });
    }
    // Reached with no choice made for edges of marked loops and for edges with neither a flagged
    // pair nor a partner in a marked loop; plain distance decides then.
    if (itChosen == l.end())
        itChosen = st_Nearest(l, [](const OppEdgeInfo&) { return true; });
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it == itChosen)
            continue;
        try {
            st_RemoveOppositeInfo(vLoop, it->iLoop, it->iEdge, iLoop, iEdge);
        } catch (...) {
            ax_ErrorClear("st_ChooseOneBridge4Edge", 99, "st_RemoveOppositeInfo", __FILE__, __LINE__);
        }
    }
    // Copied out because clearing the list destroys the node that itChosen points to.
    const OppEdgeInfo zKeep = *itChosen;
    l.clear();
    l.push_back(zKeep);
}

// Removes the mirrored entries of the edge's list from the partners' lists
// and empties it.
void st_CleanEdgePairList(LoopShapes& vLoop, int iLoop, int iEdge)
{
    std::list<OppEdgeInfo>& l = vLoop[iLoop].vEdge[iEdge].lPair;
    // The list is emptied only after the walk, since its entries tell where the mirrored ones are.
    // No entry may name the edge itself, as removing it would change the list being walked.
    for (const OppEdgeInfo& z : l) {
        try {
            st_RemoveOppositeInfo(vLoop, z.iLoop, z.iEdge, iLoop, iEdge);
        } catch (...) {
            ax_ErrorClear("st_CleanEdgePairList", 99, "st_RemoveOppositeInfo", __FILE__, __LINE__);
        }
    }
    l.clear();
}

// The attribute calls here take the body as a general element, hence the cast. A missing body
// raises, so callers need no null test.
AX_ELEMENT* st_BodyOf(AX_ELEMENT* pzElement)
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetElementBody");
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// A bridge over two one-edge sides; nothing is left behind on failure.
AX_ELEMENT* st_NewBridge(AX_ELEMENT* pzBody, AX_ELEMENT* apzEdge[2], const int aiDir[2], bool bDistance,
                         double dDist)
{
    // These hold the new attributes until Release. A raise on the way out finds them still held,
    // which is what removes a half-built bridge.
    spbridge::NewAttribute azSide[2] = {spbridge::NewAttribute(BUILD), spbridge::NewAttribute(BUILD)};
    for (int s = 0; s < 2; ++s)
        if (ax_CreateEdgeSequenceAttr(pzBody, 1, &apzEdge[s], &aiDir[s], nullptr, &azSide[s].pzAttr) != 0 ||
            azSide[s].pzAttr == nullptr)
            AX_RAISE("ax_CreateEdgeSequenceAttr");
    spbridge::NewAttribute zBridge(BUILD);
    if (sp_CreateBridgeFaceAttr(pzBody, azSide[0].pzAttr, azSide[1].pzAttr, &zBridge.pzAttr) != 0 ||
        zBridge.pzAttr == nullptr)
        AX_RAISE("sp_CreateBridgeFaceAttr");
    // The distance is stored while the bridge is still held, so a failure here takes back the
    // bridge and both sides. Without bDistance the bridge is left with no distance set.
    if (bDistance && sp_SetBridgeFaceDistance(zBridge.pzAttr, dDist) != 0)
        AX_RAISE("sp_SetBridgeFaceDistance");
    // Nothing after this point can raise for want of an attribute: both sides and the bridge
    // exist, and they now stay on the body.
    azSide[0].Release();
    azSide[1].Release();
    return zBridge.Release();
}

// One opposite-uv-curve pair per entry of the edge's list; on failure the
// pairs made for the edge are deleted again.
void st_BuildBridgeFaceFromOneEdge(LoopShapes& vLoop, int iLoop, int iEdge, std::vector<MadeAttr>* pvAttr)
{
    KXU_GUARD("st_BuildBridgeFaceFromOneEdge", [&] {
        const OrientedEdge& e = vLoop[iLoop].vEdge[iEdge];
        // The holder is added before the create call fills it, so an attribute is held from the
        // moment it exists. All of them are given up together, once the whole list has succeeded.
        std::vector<spbridge::NewAttribute> vNew;
        std::vector<MadeAttr> vMade;
        for (const OppEdgeInfo& z : e.lPair) {
            MadeAttr zMade;
            zMade.apzUvc[0] = e.pzUvc;
            zMade.apzUvc[1] = vLoop[z.iLoop].vEdge[z.iEdge].pzUvc;
            vNew.emplace_back("st_BuildBridgeFaceFromOneEdge");
            if (sp_CreateOppositeUvcPairAttr(zMade.apzUvc[0], zMade.apzUvc[1], &vNew.back().pzAttr) != 0 ||
                vNew.back().pzAttr == nullptr)
                AX_RAISE("sp_CreateOppositeUvcPairAttr");
            zMade.pzAttr = vNew.back().pzAttr;
            vMade.push_back(zMade);
        }
        // Taking this edge out of its partners' lists keeps the same pair from being made a second
        // time when the walk reaches the partner.
        st_CleanEdgePairList(vLoop, iLoop, iEdge);
        for (spbridge::NewAttribute& z : vNew)
            z.Release();
        pvAttr->insert(pvAttr->end(), vMade.begin(), vMade.end());
    });
}

// One attribute for the edge's nearest partner; none for an empty list.
void st_BuildBridgeFaceFromOneEdge(LoopShapes& vLoop, int iLoop, int iEdge, int iMode, MadeAttr* ppzBridge)
{
    KXU_GUARD("st_BuildBridgeFaceFromOneEdge", [&] {
        AX_CHECK(ppzBridge);
        *ppzBridge = MadeAttr();
        OrientedEdge& e = vLoop[iLoop].vEdge[iEdge];
        auto it = st_Nearest(e.lPair, [](const OppEdgeInfo&) { return true; });
        if (it == e.lPair.end())
            return;
        // A copy is needed: cleaning the edge's list below destroys the entry, while its loop and
        // edge index are still used to clean the partner's list.
        const OppEdgeInfo z = *it;
        OrientedEdge& zPartner = vLoop[z.iLoop].vEdge[z.iEdge];
        MadeAttr zMade;
        zMade.apzUvc[0] = e.pzUvc;
        zMade.apzUvc[1] = zPartner.pzUvc;
        if (iMode == SP_OPPOSITE_SEARCH_BRIDGE) {
            AX_ELEMENT* apzEdge[2] = {e.pzEdge, zPartner.pzEdge};
            // The partner's sense is negated unless the entry has bSameDirection set. For a
            // partner with iSense 1 and the flag off, side 1 gets direction -1.
            const int aiDir[2] = {e.iSense, z.bSameDirection ? zPartner.iSense : -zPartner.iSense};
            zMade.pzAttr = st_NewBridge(st_BodyOf(e.pzEdge), apzEdge, aiDir, true, z.dDist);
        } else if (iMode == SP_OPPOSITE_SEARCH_PAIR) {
            if (sp_CreateOppositeUvcPairAttr(zMade.apzUvc[0], zMade.apzUvc[1], &zMade.pzAttr) != 0 ||
                zMade.pzAttr == nullptr)
                AX_RAISE("sp_CreateOppositeUvcPairAttr");
        } else {
            AX_RAISE("Invalid flag");
        }
        *ppzBridge = zMade;
        // Both lists are emptied, so neither edge can enter a second bridge when the walk over the
        // edges goes on.
        st_CleanEdgePairList(vLoop, iLoop, iEdge);
        st_CleanEdgePairList(vLoop, z.iLoop, z.iEdge);
    });
}

// What trimming needs to know of an edge. The curve pointer is the edge's own geometry, so it has
// to be fetched anew for the piece left after a cut.
struct EdgeCurve {
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    double dLength = 0.0;
};

// Needs two lookups, because the length is computed from the curve element while parameters are
// evaluated on the geometry pointer. Failure of either raises.
EdgeCurve st_EdgeCurveOf(AX_ELEMENT* pzEdge)
{
    EdgeCurve z;
    z.pzEdge = pzEdge;
    AX_ELEMENT* pzCurveElem = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &z.pzCurve) != 0 || z.pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElem) != 0 || ax_clcvln(pzCurveElem, &z.dLength) != 0)
        AX_RAISE("ax_clcvln");
    return z;
}

// Replaces the bridge by one whose sides are cut to the sections that face
// each other; unchanged when nothing can be cut.
void st_AdjustStartingTerminalOfBridge(const double adTol[3], AX_ELEMENT** ppzCurrBridge)
{
    KXU_GUARD("st_AdjustStartingTerminalOfBridge", [&] {
        AX_CHECK(ppzCurrBridge && *ppzCurrBridge);
        AX_ELEMENT* apzSide[2] = {nullptr, nullptr};
        const AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(spbridge::ReadBridgeSides(*ppzCurrBridge, apzSide));
        const std::vector<spbridge::SideEdge> av[2] = {spbridge::ReadSideEdges(apzSide[0]),
                                                       spbridge::ReadSideEdges(apzSide[1])};
        if (av[0].empty() || av[1].empty())
            return;
        // Only the first edge of each side is looked at, which covers the whole side because the
        // bridges built here have one edge per side.
        const EdgeCurve az[2] = {st_EdgeCurveOf(av[0].front().pzEdge), st_EdgeCurveOf(av[1].front().pzEdge)};
        double dTol5 = 0.0;
        if (ax_GetTolByIndex(5, &dTol5) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The shortest piece a cut may leave: 2.5% of the shorter edge, but not less than the
        // tolerance. Edges of length 0.6 and 0.2 give 0.025 * 0.2 = 0.005 if the tolerance is
        // smaller.
        const double dMinPiece = std::max(dTol5, 0.025 * std::min(az[0].dLength, az[1].dLength));
        double adParam[4] = {0.0, 0.0, 0.0, 0.0};
        const int iRc = st_CalcParametersFromTerminalPoints(adTol, az[0].pzCurve, az[1].pzCurve, adParam);
        // A negative result means that there are no sections to cut to, and the bridge stays as it
        // is. A positive one is a failure.
        if (iRc < 0)
            return;
        if (iRc != 0)
            AX_RAISE("st_CalcParametersFromTerminalPoints");
        AX_ELEMENT* apzNew[2] = {az[0].pzEdge, az[1].pzEdge};
        bool bCut = false;
        for (int s = 0; s < 2; ++s) {
            // Entries 0 and 1 belong to side 0, entries 2 and 3 to side 1. They can come in
            // falling order, so they are sorted before being used as cut positions.
            double lo = std::min(adParam[2 * s], adParam[2 * s + 1]);
            double hi = std::max(adParam[2 * s], adParam[2 * s + 1]);
            double r0 = 0.0, r1 = 0.0;
            if (ac_GetNbcParamRange(az[s].pzCurve, &r0, &r1) != 0)
                AX_RAISE("ac_GetNbcParamRange");
            AX_ELEMENT* pzWork = az[s].pzEdge;
            bool bSecondCut = true;
            AX_ELEMENT *pzFirst = nullptr, *pzSecond = nullptr;
            // Zero means that the edge was broken, a positive value is a failure, and a negative
            // one is taken as "no cut here", as when lo lies at the edge's end. The whole edge
            // then goes on to the second cut.
            int iBreak = ax_Break1EdgeTo2_2(pzWork, lo, dMinPiece, &pzFirst, &pzSecond);
            if (iBreak > 0)
                AX_RAISE("ax_Break1EdgeTo2_2");
            if (iBreak == 0) {
                bCut = true;
                // The section wanted lies above lo, so work goes on with the second piece.
                pzWork = pzSecond;
                apzNew[s] = pzWork;
                // With next to nothing left above lo there is no second cut to make, and the
                // division below would be by almost zero.
                if (r1 - lo < adTol[1]) {
                    bSecondCut = false;
                } else {
                    NW_CURVE* pzPiece = nullptr;
                    double w0 = 0.0, w1 = 0.0;
                    if (ax_GetEdgeGeometryPtr(pzWork, &pzPiece) != 0 || pzPiece == nullptr ||
                        ac_GetNbcParamRange(pzPiece, &w0, &w1) != 0)
                        AX_RAISE("ac_GetNbcParamRange");
                    // hi was measured on the uncut curve, and the piece may have a parameter range
                    // of its own, so it is mapped linearly. With lo = 0.2, hi = 0.8, r1 = 1 and a
                    // piece over [0, 1] it becomes 0.6 / 0.8 = 0.75; over [0.2, 1] it stays 0.8.
                    hi = (w1 - w0) * (hi - lo) / (r1 - lo) + w0;
                }
            }
            if (!bSecondCut)
                continue;
            pzFirst = pzSecond = nullptr;
            iBreak = ax_Break1EdgeTo2_2(pzWork, hi, dMinPiece, &pzFirst, &pzSecond);
            if (iBreak > 0)
                AX_RAISE("ax_Break1EdgeTo2_2");
            if (iBreak == 0) {
                bCut = true;
                // This cut is at the upper end, so the first piece is the section between lo and
                // hi.
                apzNew[s] = pzFirst;
            }
        }
        if (!bCut)
            return;
        // The new bridge takes over distance and side directions from the old one, whose sides
        // still stand for the edges before the cut. The old one is cleared only once the new one
        // exists; if building fails, the caller still holds the old one and can clear it.
        double dDist = 0.0;
        const bool bDistance = sp_GetBridgeFaceDistance(*ppzCurrBridge, &dDist) == 0;
        const int aiDir[2] = {av[0].front().iDir, av[1].front().iDir};
        AX_ELEMENT* const pzNew = st_NewBridge(const_cast<AX_ELEMENT*>(pzBody), apzNew, aiDir, bDistance, dDist);
        if (sp_ClearBridgeFaceAttr(ppzCurrBridge, 0) != 0)
            ax_ErrorClear("st_AdjustStartingTerminalOfBridge", 99, "sp_ClearBridgeFaceAttr", __FILE__, __LINE__);
        *ppzCurrBridge = pzNew;
    });
}

// A single loop whose all but two edges found partners: those two face
// each other.
void st_SalvageOppositeSideDetectionFailure(const LoopShapes& vLoop, std::vector<MadeAttr>* pvAttr)
{
    KXU_GUARD("st_SalvageOppositeSideDetectionFailure", [&] {
        // With several loops, or with no pair found at all, two leftover edges say nothing about
        // facing each other.
        if (vLoop.size() != 1 || pvAttr->empty())
            return;
        std::set<AX_ELEMENT*> zUsed;
        for (const MadeAttr& z : *pvAttr)
            zUsed.insert({z.apzUvc[0], z.apzUvc[1]});
        std::vector<int> viLeft;
        for (int e = 0; e < static_cast<int>(vLoop[0].vEdge.size()); ++e)
            if (zUsed.count(vLoop[0].vEdge[e].pzUvc) == 0)
                viLeft.push_back(e);
        // In a four-edge loop where 0 and 2 are paired, edges 1 and 3 remain and become a pair.
        // With any other number left it is open which belong together. Neither distance nor angle
        // is tested here.
        if (viLeft.size() != 2)
            return;
        MadeAttr zMade;
        zMade.apzUvc[0] = vLoop[0].vEdge[viLeft[0]].pzUvc;
        zMade.apzUvc[1] = vLoop[0].vEdge[viLeft[1]].pzUvc;
        if (sp_CreateOppositeUvcPairAttr(zMade.apzUvc[0], zMade.apzUvc[1], &zMade.pzAttr) != 0 ||
            zMade.pzAttr == nullptr)
            AX_RAISE("sp_CreateOppositeUvcPairAttr");
        pvAttr->push_back(zMade);
    });
}

// False when the terminal parameters could not be computed; a degenerate
// pair stores none.
void st_AddTerminalParamInfo4OppositeUvcAttr(const MadeAttr& z)
{
    // Nothing is returned: a negative result leaves the pair valid but without parameters, while
    // other failures raise and make the caller delete the pair. Side 0 is stored with the smaller
    // parameter as its start, side 1 in the order computed.
    KXU_GUARD("st_AddTerminalParamInfo4OppositeUvcAttr", [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* apzCurve[2] = {nullptr, nullptr};
        for (int s = 0; s < 2; ++s) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(z.apzUvc[s], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            apzCurve[s] = st_EdgeCurveOf(pzEdge).pzCurve;
        }
        double p[4] = {0.0, 0.0, 0.0, 0.0};
        const int iRc = st_CalcParametersFromTerminalPoints(adTol, apzCurve[0], apzCurve[1], p);
        if (iRc < 0)
            return;
        if (iRc != 0)
            AX_RAISE("st_CalcParametersFromTerminalPoints");
        (void)sp_SetOppositeUvcPairTerminalParam(z.pzAttr, 0, SP_OUP_TERMINAL_START, std::min(p[0], p[1]));
        (void)sp_SetOppositeUvcPairTerminalParam(z.pzAttr, 0, SP_OUP_TERMINAL_END, std::max(p[0], p[1]));
        (void)sp_SetOppositeUvcPairTerminalParam(z.pzAttr, 1, SP_OUP_TERMINAL_START, p[2]);
        (void)sp_SetOppositeUvcPairTerminalParam(z.pzAttr, 1, SP_OUP_TERMINAL_END, p[3]);
    });
}

// Makes the attributes edge by edge, then finishes them and hands them out in an array. The
// outputs are reset first, so count 0 and a null array stand when nothing was made.
void st_BuildBridgeFaceAttrFromRemainingPair(const double adTol[3], LoopShapes& vLoop, int iMode, int* piNumBridge,
                                             AX_ELEMENT*** papzBridge)
{
    KXU_GUARD("st_BuildBridgeFaceAttrFromRemainingPair", [&] {
        AX_CHECK(piNumBridge);
        *piNumBridge = 0;
        *papzBridge = nullptr;
        std::vector<MadeAttr> vAttr;
        for (int l = 0; l < static_cast<int>(vLoop.size()); ++l) {
            for (int e = 0; e < static_cast<int>(vLoop[l].vEdge.size()); ++e) {
                // A failure costs only this edge's attributes; the walk goes on with the next
                // edge.
                try {
                    if (iMode == SP_OPPOSITE_SEARCH_PAIR) {
                        st_BuildBridgeFaceFromOneEdge(vLoop, l, e, &vAttr);
                    } else {
                        MadeAttr z;
                        st_BuildBridgeFaceFromOneEdge(vLoop, l, e, iMode, &z);
                        if (z.pzAttr != nullptr)
                            vAttr.push_back(z);
                    }
                } catch (...) {
                    ax_ErrorClear("st_BuildBridgeFaceAttrFromRemainingPair", 99, "st_BuildBridgeFaceFromOneEdge",
                                  __FILE__, __LINE__);
                }
            }
        }
        // Salvaging makes uv-curve pairs, which have no place in a bridge result.
        if (iMode != SP_OPPOSITE_SEARCH_BRIDGE) {
            try {
                st_SalvageOppositeSideDetectionFailure(vLoop, &vAttr);
            } catch (...) {
                ax_ErrorClear("st_BuildBridgeFaceAttrFromRemainingPair", 99, "st_SalvageOppositeSideDetectionFailure",
                              __FILE__, __LINE__);
            }
        }
        if (vAttr.empty())
            return;
        void* pv = nullptr;
        // Sized for all attributes made. Those dropped below leave unused room at the end, so the
        // count handed out can be smaller than the array, even 0 with an array present.
        if (ax_calloc(vAttr.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** const apzOut = static_cast<AX_ELEMENT**>(pv);
        int n = 0;
        // Runs only after all attributes are made: trimming breaks edges, and the edge pointers in
        // vLoop, from which bridges are built, are not updated for that.
        for (MadeAttr& z : vAttr) {
            if (iMode == SP_OPPOSITE_SEARCH_BRIDGE) {
                try {
                    st_AdjustStartingTerminalOfBridge(adTol, &z.pzAttr);
                } catch (...) {
                    // Not reported, so it goes with its sides.
                    ax_ErrorClear("st_BuildBridgeFaceAttrFromRemainingPair", 99, "st_AdjustStartingTerminalOfBridge",
                                  __FILE__, __LINE__);
                    // If trimming failed before the replacement was stored, this is still the
                    // uncut bridge.
                    if (z.pzAttr != nullptr && sp_ClearBridgeFaceAttr(&z.pzAttr, 0) != 0)
                        ax_ErrorClear("st_BuildBridgeFaceAttrFromRemainingPair", 99, "sp_ClearBridgeFaceAttr",
                                      __FILE__, __LINE__);
                    continue;
                }
            } else {
                try {
                    st_AddTerminalParamInfo4OppositeUvcAttr(z);
                } catch (...) {
                    ax_ErrorClear("st_BuildBridgeFaceAttrFromRemainingPair", 99,
                                  "st_AddTerminalParamInfo4OppositeUvcAttr", __FILE__, __LINE__);
                    if (ax_delatr(&z.pzAttr) != 0)
                        ax_ErrorClear("st_BuildBridgeFaceAttrFromRemainingPair", 99, "ax_delatr", __FILE__, __LINE__);
                    continue;
                }
            }
            apzOut[n++] = z.pzAttr;
        }
        *piNumBridge = n;
        *papzBridge = apzOut;
    });
}

} // namespace

// Pruning happens in bridge mode only. In pair mode an edge may keep several partners, and one
// attribute is made for each.
void st_BuildBridgeFaces(const double adTol[3], LoopShapes* pvLoop, int iMode, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    KXU_GUARD(BUILD, [&] {
        LoopShapes& vLoop = *pvLoop;
        if (iMode == SP_OPPOSITE_SEARCH_BRIDGE) {
            // Numbers each entry so that it can be found again after others around it are erased.
            // The two entries of one pair get different numbers.
            int iSerial = 0;
            for (EdgeLoopShape& zL : vLoop)
                for (OrientedEdge& e : zL.vEdge)
                    for (OppEdgeInfo& z : e.lPair)
                        z.iSerial = iSerial++;
            // Dropping crossing pairs may take entries of the list being
            // walked: walk a copy and skip what has gone.
            for (int l = 0; l < static_cast<int>(vLoop.size()); ++l) {
                for (int e = 0; e < static_cast<int>(vLoop[l].vEdge.size()); ++e) {
                    std::list<OppEdgeInfo>& lPair = vLoop[l].vEdge[e].lPair;
                    const std::vector<OppEdgeInfo> vSnapshot(lPair.begin(), lPair.end());
                    for (const OppEdgeInfo& zOld : vSnapshot) {
                        // Crossing is judged by edge order along one loop, so pairs between
                        // different loops are passed over.
                        if (zOld.iLoop != l)
                            continue;
                        auto it = std::find_if(lPair.begin(), lPair.end(),
                                               [&](const OppEdgeInfo& z) { return z.iSerial == zOld.iSerial; });
                        if (it == lPair.end())
                            continue;
                        bool bRemove = false;
                        try {
                            bRemove = st_ExcludeCrossingEdgePair(vLoop, l, e, *it);
                        } catch (...) {
                            ax_ErrorClear(BUILD, 99, "st_ExcludeCrossingEdgePair", __FILE__, __LINE__);
                        }
                        if (!bRemove)
                            continue;
                        it = std::find_if(lPair.begin(), lPair.end(),
                                          [&](const OppEdgeInfo& z) { return z.iSerial == zOld.iSerial; });
                        if (it != lPair.end())
                            st_DropPair(vLoop, l, e, it);
                    }
                }
            }
            // Comes after the crossing test, so that no flagged pair is dropped there, and before
            // the choice, which reads the flag and shortens the lists.
            for (int l = 0; l < static_cast<int>(vLoop.size()); ++l)
                st_MarkShortestPair4InnerLoop(vLoop, l);
            for (int l = 0; l < static_cast<int>(vLoop.size()); ++l)
                for (int e = 0; e < static_cast<int>(vLoop[l].vEdge.size()); ++e)
                    st_ChooseOneBridge4Edge(vLoop, l, e);
        }
        st_BuildBridgeFaceAttrFromRemainingPair(adTol, vLoop, iMode, pnAttr, papzAttr);
    });
}

} // namespace spopp
