/*
 * Grows a region of B-rep faces from a seed face and hands out its boundary loops and its faces,
 * with queries beside it for fillet and chamfer faces and for edges marked as forced SEdges. The
 * seed's loops become lists of uv-curves; an open entry is settled as boundary, replaced by the
 * loop of the face beyond its edge, or cancelled against the edge's other use. The lists, the
 * faces taken and the edges refused are shared through st_Region during one call. Edges to be kept
 * as boundary have to be marked before the region is defined.
 */
#include "vuq_sbrep/ax_DefineSFace.h"

#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/heal_helper/ax_GetUvcNextInEdgeAndShell.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepEdge.h"

#include <algorithm>
#include <list>
#include <vector>

namespace {

// One step of a boundary. eDir is the direction in which the boundary runs along the edge, which
// is the uv-curve's own direction or its reverse; bProcessed is set once the walk need not judge
// the entry again.
struct BoundaryUvcInfo {
    AX_ELEMENT* pzUvc;
    int eDir;
    bool bProcessed;
};
using BoundaryLoop = std::list<BoundaryUvcInfo>;
using LoopList = std::list<BoundaryLoop>;

// The display-attribute kind that holds a curve's colour id.
enum : int { ST_DISP_ATTR_COLOUR = 5 };
// Model tolerance 3: the angle tolerance in degrees.
enum : int { ST_TOL_INDEX_ANGLE = 3 };

const double st_dDegToRad = 0.017453292519943295;
const double st_dFlatRadiusLimit = 1000.0;
const double st_dFilletRatioLimit = 3.0;

AX_ELEMENT* st_FaceOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(pzUvc, &pzFace));
    return pzFace;
}

// The sense of the uv-curve along its edge; an unset flag is resolved from
// the geometry.
int st_DirOf(AX_ELEMENT* pzUvc)
{
    int eDir = 0;
    AX_SBREP_CALL("ax_GetUvcDirectionFlag", ax_GetUvcDirectionFlag(pzUvc, &eDir));
    if (eDir == 0)
        AX_SBREP_CALL("ax_getdir", ax_getdir(pzUvc, &eDir));
    return eDir;
}

int st_Reversed(int eDir)
{
    return eDir == AX_SBREP_DIR_ALONG ? AX_SBREP_DIR_AGAINST : AX_SBREP_DIR_ALONG;
}

// The next use of the same edge within the shell. st_UpdateBoundaryOfSFaceRegion takes a result
// equal to pzUvc to mean that the edge has no other use there.
AX_ELEMENT* st_NextInEdgeAndShell(AX_ELEMENT* pzUvc, AX_ELEMENT* pzShell)
{
    AX_ELEMENT* pzNext = nullptr;
    AX_SBREP_CALL("ax_GetUvcNextInEdgeAndShell", ax_GetUvcNextInEdgeAndShell(pzUvc, pzShell, &pzNext));
    return pzNext;
}

// Appends the walk of the loop from pzStart (not included) back to it, or
// from the loop's first uv-curve when pzStart is null, before itPos.
void st_AppendLoopWalk(AX_ELEMENT* pzLoop, AX_ELEMENT* pzStart, int eSense, BoundaryLoop& zList,
                       BoundaryLoop::iterator itPos)
{
    AX_ELEMENT* pzFirst = pzStart;
    if (pzFirst == nullptr) {
        AX_SBREP_CALL("ax_GetNonDegenUvcFirstInLoop{Next/Prev}InLoop", ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirst));
        if (pzFirst == nullptr)
            return;
    }
    const bool bForward = eSense != AX_SBREP_DIR_AGAINST;
    AX_ELEMENT* pzUvc = pzFirst;
    // A ring: the walk ends where it started; the bound only guards a
    // broken ring from running for ever.
    const int nBound = 1 << 20;
    for (int i = 0; i < nBound; ++i) {
        // A given start is skipped because its edge is the one being crossed. For a ring a, b, c
        // with start a, the forward walk adds b, c and the reversed walk c, b; without a start the
        // forward walk adds a, b, c.
        if (pzStart == nullptr || i > 0) {
            const int eDir = st_DirOf(pzUvc);
            // itPos stays where it is while entries go in before it, so they end up in walk order.
            // A walk against the loop also turns the direction of each entry.
            zList.insert(itPos, BoundaryUvcInfo{pzUvc, bForward ? eDir : st_Reversed(eDir), false});
        }
        AX_ELEMENT* pzNext = nullptr;
        if (bForward)
            AX_SBREP_CALL("ax_GetNonDegenUvcNextInLoop", ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext));
        else
            AX_SBREP_CALL("ax_GetNonDegenUvcPrevInLoop", ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzNext));
        if (pzNext == nullptr)
            AX_RAISE(bForward ? "ax_GetNonDegenUvcNextInLoop" : "ax_GetNonDegenUvcPrevInLoop");
        if (pzNext == pzFirst)
            return;
        pzUvc = pzNext;
    }
    AX_RAISE("loop walk does not close");
}

void st_CreateUvcListFromLoop(AX_ELEMENT* pzLoop, int eSense, BoundaryLoop& zList)
{
    KXU_CHECK(0 != pzLoop);
    st_AppendLoopWalk(pzLoop, nullptr, eSense, zList, zList.end());
}

// Every other loop of the face becomes a boundary loop of its own.
void st_AppendOtherLoops(AX_ELEMENT* pzFace, AX_ELEMENT* pzSkipLoop, int eSense, LoopList& zLoops)
{
    st_SbrepBlock<AX_ELEMENT*> zLoop;
    AX_SBREP_CALL("ax_GetFaceAllLoop", ax_GetFaceAllLoop(pzFace, zLoop.Count(), zLoop.Out()));
    for (int i = 0; i < zLoop.Size(); ++i) {
        if (zLoop[i] == pzSkipLoop)
            continue;
        // Added at the end, where the loop in ax_DefineSFaceRegion still comes to it. It stays
        // empty if the loop has no non-degenerate uv-curve, and is dropped there.
        zLoops.emplace_back();
        st_CreateUvcListFromLoop(zLoop[i], eSense, zLoops.back());
    }
}

BoundaryLoop::iterator st_FindUvc(BoundaryLoop& zList, AX_ELEMENT* pzUvc)
{
    return std::find_if(zList.begin(), zList.end(), [&](const BoundaryUvcInfo& z) { return z.pzUvc == pzUvc; });
}

void st_SetColour(AX_ELEMENT* pzEdge, int iCode)
{
    AX_ELEMENT* pzCurve = nullptr;
    AX_SBREP_CALL("ax_GetEdgeCurve", ax_GetEdgeCurve(pzEdge, &pzCurve));
    AX_SBREP_CALL("ax_SetCurveDispAttr", ax_SetCurveDispAttr(pzCurve, ST_DISP_ATTR_COLOUR, iCode));
}

// The defaults describe a face without a fillet attribute. A radius of -1 is the mark for it:
// st_IsExpandableBoundary tests the sign of the radius to tell whether a side is a fillet.
struct st_FilletSide {
    double dRadius = -1.0;
    int bCorner = 0;
    int iConvexity = 0;
};

st_FilletSide st_ReadFilletSide(const double adTol[3], AX_ELEMENT* pzFace)
{
    st_FilletSide z;
    AX_ELEMENT* pzAttr = nullptr;
    AX_SBREP_CALL("sp_GetRelatedNonTargetFilletFaceAttr", sp_GetRelatedNonTargetFilletFaceAttr(pzFace, &pzAttr));
    if (pzAttr == nullptr)
        return z;
    AX_SBREP_CALL("sp_CheckFilletFaceIsFilletCorner", sp_CheckFilletFaceIsFilletCorner(adTol, pzAttr, &z.bCorner));
    AX_SBREP_CALL("sp_GetInfoNonTargetFilletFaceAttr",
                  sp_GetInfoNonTargetFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, &z.dRadius, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    &z.iConvexity));
    return z;
}

// Whether the region may grow across the edge, and why (the colour).
int st_IsExpandableBoundary(double dAngleTol, AX_ELEMENT* pzEdge, int* pbIsExpandable)
{
    static const char* const acName = "st_IsExpandableBoundary";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(pzEdge != 0);
        KXU_CHECK(pbIsExpandable != 0);
        double adTol[3] = {0.0, 0.0, 0.0};
        AX_SBREP_CALL("ax_GetTol", ax_GetTol(adTol));
        // From debug level 4 on, the edge is coloured by the reason for its answer; the first
        // colour remains if the judging fails half-way.
        const bool bColour = ax_GetDebugLevel() >= 4;
        if (bColour)
            st_SetColour(pzEdge, AX_SFACE_EDGE_NOT_JUDGED);
        auto fnDecide = [&](bool bCrossable, int iCode) {
            if (bColour)
                st_SetColour(pzEdge, iCode);
            *pbIsExpandable = bCrossable ? 1 : 0;
            return AX_SBREP_RC_OK;
        };

        int bForced = 0;
        // A failed query is cleared and counts as no mark, so the edge goes on to be judged by the
        // rules below.
        if (const int iRc = ax_IsEdgeAsSEdge(pzEdge, &bForced)) {
            ax_ErrorClear(acName, iRc, "ax_IsEdgeAsSEdge", __FILE__, __LINE__);
            bForced = 0;
        }
        if (bForced != 0)
            return fnDecide(false, AX_SFACE_EDGE_FORCED_SEDGE);

        int iConvex = 0;
        int bSmooth = 0;
        // A positive result is a real failure, while a negative one only makes the edge count as
        // not smooth.
        const int iConvexRc = ax_CheckConvexConcave2(adTol, dAngleTol, pzEdge, &iConvex, nullptr, &bSmooth, nullptr);
        if (iConvexRc > 0)
            AX_RAISE("ax_CheckConvexConcave2");
        if (iConvexRc < 0)
            bSmooth = 0;
        if (bSmooth == 0)
            return fnDecide(false, AX_SFACE_EDGE_NOT_TANGENT);

        st_SbrepBlock<AX_ELEMENT*> zFace;
        AX_SBREP_CALL("ax_GetEdgeAllFace", ax_GetEdgeAllFace(pzEdge, zFace.Count(), zFace.Out()));
        const int nFace = zFace.Size();
        KXU_CHECK(nFace == 2);
        const st_FilletSide z0 = st_ReadFilletSide(adTol, zFace[0]);
        const st_FilletSide z1 = st_ReadFilletSide(adTol, zFace[1]);

        if (z0.bCorner != z1.bCorner)
            return fnDecide(false, AX_SFACE_EDGE_CORNER_MISMATCH);
        if (z0.dRadius < 0.0 && z1.dRadius < 0.0) {
            // dAngleTol is in degrees and this check gets radians: 10 degrees become about 0.1745.
            const double adSettings[2] = {adTol[2], dAngleTol * st_dDegToRad};
            double dMaxDiff = 0.0;
            if (ax_CheckG2BetweenFaces3(adTol, adSettings, pzEdge, 0, st_dFlatRadiusLimit, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, &dMaxDiff, nullptr, nullptr) != 0)
                AX_RAISE("ax_CheckG2BetweenFaces");
            // The limit lies just under 2: with adTol[1] = 0.01 a difference above 1.99 stops the
            // growth.
            if (dMaxDiff > 2.0 - adTol[1])
                return fnDecide(false, AX_SFACE_EDGE_NOT_G2);
            return fnDecide(true, AX_SFACE_EDGE_G2);
        }
        // Both radii below zero were handled above, so a negative product means exactly one
        // fillet, for example -1 * 3 = -3.
        if (z0.dRadius * z1.dRadius < 0.0)
            return fnDecide(false, AX_SFACE_EDGE_ONE_FILLET);
        if (z0.iConvexity * z1.iConvexity < 0)
            return fnDecide(false, AX_SFACE_EDGE_OPPOSITE_FILLETS);
        const double dLarge = std::max(z0.dRadius, z1.dRadius);
        const double dSmall = std::min(z0.dRadius, z1.dRadius);
        // Radii 2 and 5 have the ratio 2.5 and join, 2 and 6 reach 3 and do not. The test for
        // dSmall > 0 keeps a zero radius out of the division.
        if (dSmall > 0.0 && dLarge / dSmall < st_dFilletRatioLimit)
            return fnDecide(true, AX_SFACE_EDGE_SIMILAR_FILLETS);
        return fnDecide(false, AX_SFACE_EDGE_DIFFERENT_FILLETS);
    });
}

// State of one region call. The references point at locals of ax_DefineSFaceRegion, so it must not
// outlive that call; setFace and setBlocked only ever grow.
struct st_Region {
    AX_ELEMENT* pzShell;
    LoopList& zLoops;
    st_ElementIdSet& setFace;
    st_ElementIdSet& setBlocked;
};

// The boundary runs around the new face G instead of through the edge.
void st_SpliceUvcOnNeighborLoopToList(BoundaryLoop::iterator itUvc2Splice, AX_ELEMENT* pzUvcNeighbor, int eSense,
                                      BoundaryLoop& zUvcList)
{
    KXU_CHECK(itUvc2Splice != zUvcList.end());
    AX_ELEMENT* pzUvcOrg = itUvc2Splice->pzUvc;
    KXU_CHECK(pzUvcOrg != pzUvcNeighbor);
    AX_ELEMENT* pzLoop = nullptr;
    AX_SBREP_CALL("ax_GetUvcLoop", ax_GetUvcLoop(pzUvcNeighbor, &pzLoop));
    // The neighbour's loop goes in before the entry, which is erased only afterwards because it
    // marks the place. List a, u, b and a neighbour loop n, p, q walked along give a, p, q, b:
    // both uses of the crossed edge are gone.
    st_AppendLoopWalk(pzLoop, pzUvcNeighbor, eSense, zUvcList, itUvc2Splice);
    zUvcList.erase(itUvc2Splice);
}

void st_SpliceUvcOnNeighborFaceToList(BoundaryLoop::iterator itUvc, st_Region& z, BoundaryLoop& zList)
{
    AX_ELEMENT* pzNeighbor = st_NextInEdgeAndShell(itUvc->pzUvc, z.pzShell);
    // Across a shared edge the boundary and the neighbour's loop have to run in opposite
    // directions to join up. Entry 1 and neighbour -1 keep the loop's sense; 1 and 1 turn it
    // round.
    const int eSense = itUvc->eDir == st_DirOf(pzNeighbor) ? AX_SBREP_DIR_AGAINST : AX_SBREP_DIR_ALONG;
    AX_ELEMENT* pzLoop = nullptr;
    AX_SBREP_CALL("ax_GetUvcLoop", ax_GetUvcLoop(pzNeighbor, &pzLoop));
    st_SpliceUvcOnNeighborLoopToList(itUvc, pzNeighbor, eSense, zList);
    st_AppendOtherLoops(st_FaceOf(pzNeighbor), pzLoop, eSense, z.zLoops);
}

// The region meets itself across the edge of the entry.
void st_ModifyBoundaryInfoInternally(BoundaryLoop::iterator itUvc, st_Region& z, BoundaryLoop& zList)
{
    AX_ELEMENT* pzUvc = itUvc->pzUvc;
    KXU_CHECK(pzUvc);
    AX_ELEMENT* pzNeighbor = st_NextInEdgeAndShell(pzUvc, z.pzShell);
    // Looks for whichever use of the edge comes first. If it is the entry itself with the other
    // use further on, the work waits; if it is the other use, the loop is split; if the other use
    // is not in this list, the other loops are searched.
    auto itFirst = std::find_if(zList.begin(), zList.end(), [&](const BoundaryUvcInfo& zInfo) {
        return zInfo.pzUvc == pzUvc || zInfo.pzUvc == pzNeighbor;
    });
    if (itFirst != zList.end() && itFirst->pzUvc == pzUvc) {
        if (std::find_if(std::next(itFirst), zList.end(), [&](const BoundaryUvcInfo& zInfo) {
                return zInfo.pzUvc == pzNeighbor;
            }) != zList.end()) {
            // Resolved when the walk reaches the other use.
            itUvc->bProcessed = true;
            return;
        }
    } else if (itFirst != zList.end()) {
        // The entries between the edge's two uses form a loop of their own.
        z.zLoops.emplace_back();
        BoundaryLoop& zNew = z.zLoops.back();
        // List a, n, b, c, u, d becomes a, d, and the new loop n, b, c, u loses its two ends to
        // leave b, c. With n directly before u nothing is left, and the new loop is dropped again.
        zNew.splice(zNew.end(), zList, itFirst, std::next(itUvc));
        zNew.pop_front();
        zNew.pop_back();
        if (zNew.empty())
            z.zLoops.pop_back();
        return;
    }
    // The other use is on another loop: the two loops become one.
    auto itL = std::find_if(z.zLoops.begin(), z.zLoops.end(), [&](const BoundaryLoop& zL) { return &zL == &zList; });
    KXU_CHECK(itL != z.zLoops.end());
    auto fnHolds = [&](const BoundaryLoop& zL) { return &zL != &zList && st_FindUvc(const_cast<BoundaryLoop&>(zL), pzNeighbor) != zL.end(); };
    // fnHolds leaves out zList itself, so the search goes from the loops after it round to the
    // ones before. The second search yields itL when it finds nothing, which is why itL is tested
    // as well as the end.
    auto itM = std::find_if(itL, z.zLoops.end(), fnHolds);
    if (itM == z.zLoops.end())
        itM = std::find_if(z.zLoops.begin(), itL, fnHolds);
    if (itM == itL || itM == z.zLoops.end()) {
        // Not on any other loop: the entry stays on the boundary.
        itUvc->bProcessed = true;
        return;
    }
    BoundaryLoop& zM = *itM;
    // Each loop consists of this edge only, so both lists are emptied. The empty zList is noticed
    // by the caller, which ends its pass.
    if (zList.size() == 1 && zM.size() == 1) {
        zList.clear();
        zM.clear();
        return;
    }
    // With L = a, u, b and M = p, n, q, M is turned to n, q, p and loses n; q, p goes in before u,
    // and u is erased, which leaves a, q, p, b. List splices move nodes, so itNext in the calling
    // walk stays valid.
    auto itN = st_FindUvc(zM, pzNeighbor);
    // Turn M so that N comes first, then drop N.
    zM.splice(zM.end(), zM, zM.begin(), itN);
    zM.pop_front();
    zList.splice(itUvc, zM);
    zList.erase(itUvc);
    z.zLoops.erase(itM);
}

int st_UpdateBoundaryOfSFaceRegion(BoundaryLoop& zList, st_Region& z)
{
    return AX_SBREP_GUARD("st_UpdateBoundaryOfSFaceRegion", [&] {
        double dAngleTol = 0.0;
        AX_SBREP_CALL("ax_GetTolByIndex", ax_GetTolByIndex(ST_TOL_INDEX_ANGLE, &dAngleTol));
        // One pass over the list. Entries spliced in land before itNext, so this pass steps over
        // them and st_ExpandBoundaryOfSFaceRegion has to call again for them.
        for (auto it = zList.begin(); it != zList.end();) {
            if (it->bProcessed) {
                ++it;
                continue;
            }
            // Taken beforehand, since the entry at it may be erased or moved to another loop
            // below.
            const auto itNext = std::next(it);
            AX_ELEMENT* pzUvc = it->pzUvc;
            AX_ELEMENT* pzFace = st_FaceOf(pzUvc);
            AX_ELEMENT* pzEdge = nullptr;
            AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
            AX_ELEMENT* pzNeighbor = st_NextInEdgeAndShell(pzUvc, z.pzShell);
            auto fnKeep = [&] {
                it->bProcessed = true;
                it = itNext;
            };
            // An edge without another use in the shell has no face to grow into, so the entry
            // stays on the boundary.
            if (pzNeighbor == pzUvc) {
                fnKeep();
                continue;
            }
            AX_ELEMENT* pzOther = st_FaceOf(pzNeighbor);
            // A face of an SFace made earlier stays outside; a failed query
            // counts as none.
            AX_ELEMENT* pzSFace = nullptr;
            if (ax_GetFaceSFace(pzOther, &pzSFace) == 0 && pzSFace != nullptr) {
                fnKeep();
                continue;
            }
            int bFillet = 0;
            AX_SBREP_CALL("ax_IsFilletRelatedFace", ax_IsFilletRelatedFace(pzOther, &bFillet));
            if (bFillet != 0) {
                fnKeep();
                continue;
            }
            // A face that carries an edge already refused is not taken through another edge
            // either, since the refused edge would then have faces of the region on both sides.
            if (pzOther != pzFace) {
                st_SbrepBlock<AX_ELEMENT*> zEdge;
                AX_SBREP_CALL("ax_CollectAllEdgeInFace", ax_CollectAllEdgeInFace(pzOther, zEdge.Count(), zEdge.Out()));
                bool bBlocked = false;
                for (int i = 0; i < zEdge.Size() && !bBlocked; ++i)
                    bBlocked = z.setBlocked.count(zEdge[i]) != 0;
                if (bBlocked) {
                    fnKeep();
                    continue;
                }
            }
            int bExpandable = 0;
            AX_SBREP_CALL("st_IsExpandableBoundary", st_IsExpandableBoundary(dAngleTol, pzEdge, &bExpandable));
            if (bExpandable == 0) {
                z.setBlocked.insert(pzEdge);
                fnKeep();
                continue;
            }
            // A face not yet in the region brings in its loops; one that is already in, the
            // entry's own face across a seam included, makes the boundary meet itself.
            if (z.setFace.count(pzOther) == 0) {
                st_SpliceUvcOnNeighborFaceToList(it, z, zList);
                z.setFace.insert(pzOther);
            } else {
                st_ModifyBoundaryInfoInternally(it, z, zList);
                if (zList.empty())
                    break;
            }
            it = itNext;
        }
        return AX_SBREP_RC_OK;
    });
}

int st_ExpandBoundaryOfSFaceRegion(BoundaryLoop& zList, st_Region& z)
{
    return AX_SBREP_GUARD("st_ExpandBoundaryOfSFaceRegion", [&] {
        auto fnOpen = [](const BoundaryUvcInfo& zInfo) { return !zInfo.bProcessed; };
        // Ends because each open entry is settled or removed, and a face brings in its loops only
        // once, on joining setFace.
        while (std::any_of(zList.begin(), zList.end(), fnOpen))
            AX_SBREP_CALL("st_UpdateBoundaryOfSFaceRegion", st_UpdateBoundaryOfSFaceRegion(zList, z));
        return AX_SBREP_RC_OK;
    });
}

mox::KxmSmartPtr<mox::KxmBrepEdge> st_EdgeObject(AX_ELEMENT* pzEdge)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepEdge>(pzEdge);
}

int st_GetRelatedFilletCornerAttrForSVertex(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSpFilletCorner)
{
    return AX_SBREP_GUARD("st_GetRelatedFilletCornerAttrForSVertex", [&] {
        KXU_CHECK(ppzSpFilletCorner != 0);
        *ppzSpFilletCorner = nullptr;
        AX_ELEMENT* pzCorner = nullptr;
        AX_SBREP_CALL("sp_GetRelatedFilletCornerAttr", sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner));
        // No corner attribute, or one not meant for an SVertex, gives a null result and no
        // failure.
        if (pzCorner == nullptr)
            return AX_SBREP_RC_OK;
        int bForSVertex = 0;
        AX_SBREP_CALL("sp_IsFilletCornerForSVertex", sp_IsFilletCornerForSVertex(pzCorner, &bForSVertex));
        if (bForSVertex != 0)
            *ppzSpFilletCorner = pzCorner;
        return AX_SBREP_RC_OK;
    });
}

} // namespace

int ax_DefineSFaceRegion(AX_ELEMENT* pzSeedFace, int eSense, AX_ELEMENT* pzShell, int* pnLoop, int** panLoopSize,
                         AX_ELEMENT**** papapzUvc, int*** papaeDir, int* pnFace, AX_ELEMENT*** papzFace)
{
    return AX_SBREP_GUARD("ax_DefineSFaceRegion", [&] {
        KXU_CHECK(0 != pzSeedFace);
        KXU_CHECK(ax_IsSbrepDirection(eSense));
        // A seed outside the given shell is no failure: the function returns success without
        // writing an output, so the caller should set the counts beforehand. A null shell skips
        // the test.
        if (pzShell != nullptr) {
            int bIn = 0;
            AX_SBREP_CALL("ax_IsFaceInShell", ax_IsFaceInShell(pzSeedFace, pzShell, &bIn, nullptr));
            if (bIn == 0)
                return AX_SBREP_RC_OK;
        }
        LoopList zLoops;
        st_AppendOtherLoops(pzSeedFace, nullptr, eSense, zLoops);
        st_ElementIdSet setFace{pzSeedFace};
        st_ElementIdSet setBlocked;
        st_Region zRegion{pzShell, zLoops, setFace, setBlocked};
        // Growing one loop can append further loops or remove another one. A std::list keeps the
        // iterator valid through both, and the walk still reaches the appended ones.
        for (auto it = zLoops.begin(); it != zLoops.end();) {
            AX_SBREP_CALL("st_ExpandBoundaryOfSFaceRegion", st_ExpandBoundaryOfSFaceRegion(*it, zRegion));
            if (it->empty())
                it = zLoops.erase(it);
            else
                ++it;
        }

        // The uv-curves and directions come only together with both the loop count and the sizes;
        // without panLoopSize they are left unwritten.
        if (pnLoop != nullptr) {
            *pnLoop = static_cast<int>(zLoops.size());
            if (panLoopSize != nullptr) {
                std::vector<int> vSize;
                for (const BoundaryLoop& zL : zLoops)
                    vSize.push_back(static_cast<int>(zL.size()));
                st_SbrepBlock<int> zSize;
                zSize.Assign(vSize);
                st_SbrepBlock<AX_ELEMENT**> zUvcs;
                st_SbrepBlock<int*> zDirs;
                // The inner arrays go into the outer ones as soon as they
                // exist, so that a failure frees all of them.
                struct Inner {
                    st_SbrepBlock<AX_ELEMENT**>& zU;
                    st_SbrepBlock<int*>& zD;
                    // Declared after the two blocks and so destroyed before them, while they can
                    // still be read. It also runs after success, so it relies on the blocks having
                    // size 0 once Detach has been called.
                    ~Inner()
                    {
                        for (int i = 0; i < zU.Size(); ++i) {
                            void* pv = zU[i];
                            ax_free(&pv);
                        }
                        for (int i = 0; i < zD.Size(); ++i) {
                            void* pv = zD[i];
                            ax_free(&pv);
                        }
                    }
                } zInner{zUvcs, zDirs};
                if (papapzUvc != nullptr)
                    zUvcs.Allocate(zLoops.size());
                if (papaeDir != nullptr)
                    zDirs.Allocate(zLoops.size());
                int iLoop = 0;
                for (const BoundaryLoop& zL : zLoops) {
                    std::vector<AX_ELEMENT*> vUvc;
                    std::vector<int> vDir;
                    for (const BoundaryUvcInfo& zInfo : zL) {
                        vUvc.push_back(zInfo.pzUvc);
                        vDir.push_back(zInfo.eDir);
                    }
                    if (papapzUvc != nullptr) {
                        st_SbrepBlock<AX_ELEMENT*> zOne;
                        zOne.Assign(vUvc);
                        zUvcs[iLoop] = zOne.Detach();
                    }
                    if (papaeDir != nullptr) {
                        st_SbrepBlock<int> zOne;
                        zOne.Assign(vDir);
                        zDirs[iLoop] = zOne.Detach();
                    }
                    ++iLoop;
                }
                *panLoopSize = zSize.Detach();
                if (papapzUvc != nullptr)
                    *papapzUvc = zUvcs.Detach();
                if (papaeDir != nullptr)
                    *papaeDir = zDirs.Detach();
            }
        }
        if (pnFace != nullptr) {
            *pnFace = static_cast<int>(setFace.size());
            if (papzFace != nullptr && !setFace.empty()) {
                st_SbrepBlock<AX_ELEMENT*> zFace;
                zFace.Assign(std::vector<AX_ELEMENT*>(setFace.begin(), setFace.end()));
                *papzFace = zFace.Detach();
            }
        }
        return AX_SBREP_RC_OK;
    });
}

int ax_CheckFaceRelatedToChamferOrFillet(AX_ELEMENT* pzFace, int* piFaceType)
{
    return AX_SBREP_GUARD("ax_CheckFaceRelatedToChamferOrFillet", [&] {
        KXU_CHECK(0 != pzFace);
        KXU_CHECK(0 != piFaceType);
        *piFaceType = 0;
        AX_ELEMENT* pzAttr = nullptr;
        AX_SBREP_CALL("sp_GetRelatedChamferFaceAttr", sp_GetRelatedChamferFaceAttr(pzFace, &pzAttr));
        if (pzAttr != nullptr)
            *piFaceType |= AX_FACE_RELATED_CHAMFER_FACE;
        AX_SBREP_CALL("sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr));
        if (pzAttr != nullptr)
            *piFaceType |= AX_FACE_RELATED_FILLET_FACE;
        // The chamfer and fillet face bits can be set together; the corners are looked at only if
        // neither is set, and a chamfer corner ends the search before the fillet corner.
        if (*piFaceType != 0)
            return AX_SBREP_RC_OK;
        AX_SBREP_CALL("sp_GetRelatedChamferCornerAttr", sp_GetRelatedChamferCornerAttr(pzFace, &pzAttr));
        if (pzAttr != nullptr) {
            *piFaceType |= AX_FACE_RELATED_CHAMFER_CORNER;
            return AX_SBREP_RC_OK;
        }
        AX_SBREP_CALL("st_GetRelatedFilletCornerAttrForSVertex", st_GetRelatedFilletCornerAttrForSVertex(pzFace, &pzAttr));
        if (pzAttr != nullptr)
            *piFaceType |= AX_FACE_RELATED_FILLET_CORNER_SVERTEX;
        return AX_SBREP_RC_OK;
    });
}

// A face counts as related through a fillet face attribute or a fillet corner meant for an
// SVertex. The region growth uses this to keep such faces outside.
int ax_IsFilletRelatedFace(AX_ELEMENT* pzFace, int* pbIsRelated)
{
    return AX_SBREP_GUARD("ax_IsFilletRelatedFace", [&] {
        KXU_CHECK(0 != pzFace);
        KXU_CHECK(0 != pbIsRelated);
        AX_ELEMENT* pzAttr = nullptr;
        AX_SBREP_CALL("sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr));
        if (pzAttr == nullptr)
            AX_SBREP_CALL("st_GetRelatedFilletCornerAttrForSVertex",
                          st_GetRelatedFilletCornerAttrForSVertex(pzFace, &pzAttr));
        *pbIsRelated = pzAttr != nullptr ? 1 : 0;
        return AX_SBREP_RC_OK;
    });
}

int ax_IsEdgeAsSEdge(AX_ELEMENT* pzEdge, int* pbIsSEdge)
{
    return AX_SBREP_GUARD("ax_IsEdgeAsSEdge", [&] {
        KXU_CHECK(0 != pzEdge);
        KXU_CHECK(0 != pbIsSEdge);
        *pbIsSEdge = 0;
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = st_EdgeObject(pzEdge);
        int32_t iMark = 0;
        // Just the value 1 counts as a mark; a null edge object, an absent property or another
        // value leaves the answer at 0.
        if (!pz.IsNull() && pz->GetIntegerProperty(AX_SBREP_KEY_EDGE_AS_FORCED_SEDGE, &iMark) && iMark == 1)
            *pbIsSEdge = 1;
        return AX_SBREP_RC_OK;
    });
}

// Sets the property that ax_IsEdgeAsSEdge reads, which stops region growth at this edge; for a
// null edge object nothing is set and the result is still success.
int ax_MarkEdgeAsSEdge(AX_ELEMENT* pzEdge)
{
    return AX_SBREP_GUARD("ax_MarkEdgeAsSEdge", [&] {
        KXU_CHECK(0 != pzEdge);
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pz = st_EdgeObject(pzEdge);
        if (!pz.IsNull())
            pz->SetIntegerProperty(AX_SBREP_KEY_EDGE_AS_FORCED_SEDGE, 1);
        return AX_SBREP_RC_OK;
    });
}
