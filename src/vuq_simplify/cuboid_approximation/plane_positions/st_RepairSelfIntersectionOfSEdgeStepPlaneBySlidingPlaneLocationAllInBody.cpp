/*
 * Moves step planes of S-edges along their axis so that planes standing too close together, or
 * crossing, end up evenly spaced. The entry function builds the plane lists, can repair
 * conflicting normals and rebuild them, then runs SlideAxis for the three axes in turn. SlideAxis
 * sorts one list, has PairGroups collect close or crossing planes, merges collections that share a
 * plane, splits the result into chains with st_MakeConnectedSEdgeGroup and lets SpaceGroups write
 * the new positions. These steps pass planes on as indices into the sorted list, so its order must
 * hold until the axis is done.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_RepairConflictingNormalBetween2SidesAllInBody.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACOwnedArray.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsSelfIntersectingAround2Planes.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreatePlanesWithoutFillingHole.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreClosestPlaneInfo.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace vuq;

const char* const ST_NAME = "st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody";

// The plane's position is the coordinate of its point on its own axis, so the difference of two
// such values is the distance between planes of one axis.
double Pos(const ST_PLANE_VALIDATION_DATA* p) { return p->m_adPnt[p->m_eAxis]; }

// Equal positions count as not ascending, so a plane with both neighbours at 3 is treated like a
// descending one.
bool IsAscending(const ST_PLANE_SORT_DATA& z) { return z.m_dPos2 > z.m_dPos1; }

const ST_PLANE_VALIDATION_DATA_SEDGE* AsSEdgeItem(const ST_PLANE_VALIDATION_DATA* p)
{
    // The type tag is checked before the cast. Null and other kinds of plane both give null, which
    // lets callers use the result as a filter.
    return p != nullptr && p->GetType() == ST_PVD_TYPE_SEDGE ? static_cast<const ST_PLANE_VALIDATION_DATA_SEDGE*>(p)
                                                             : nullptr;
}

// Both 2D boxes (u min, v min, u max, v max) overlap within the tolerance.
bool BoxesOverlap(const double adA[4], const double adB[4], double dTol)
{
    // Entry j is the minimum and 2 + j the maximum of one coordinate. Boxes (0, 0, 2, 2) and (1,
    // 1, 3, 3) overlap; with the second moved by 10 in u, 11 > 2 + dTol separates them. Boxes that
    // merely touch still count as overlapping.
    for (int j = 0; j < 2; ++j)
        if (adA[j] > adB[2 + j] + dTol || adB[j] > adA[2 + j] + dTol)
            return false;
    return true;
}

// The line passed on is the one of this function, so acCallee is what tells one failed call from
// another.
void Warn(int iRc, const char* acCallee) { ax_ErrorClear(ST_NAME, iRc, acCallee, __FILE__, __LINE__); }

// The sort data of a step plane; false for a plane that is no step plane
// (its errors dropped) or whose data fail (logged).
bool SortData(const ST_PLANE_VALIDATION_DATA_SEDGE* q, uint64_t nIndex, ST_PLANE_SORT_DATA* pzData, int* peAxis)
{
    const int iRc = st_CalcPlaneSortData4SEdge(q, pzData, peAxis);
    if (iRc < 0) {
        erClear();
        return false;
    }
    if (iRc > 0) {
        Warn(iRc, "st_CalcPlaneSortData4SEdge");
        return false;
    }
    // The index ties the record to its plane in the sorted list; the grouping and spacing steps
    // find the plane again only through it.
    pzData->m_nIndex = nIndex;
    return true;
}

// The first record is the plane that opened the group, and the others share its direction. Groups
// may overlap: one plane can be listed in several of them, which is what SlideAxis uses to join
// them.
struct StPairGroup {
    std::vector<ST_PLANE_SORT_DATA> vData;
    bool bAscending;
};

// The pair groups of one axis: each step plane with the later step planes
// of the same direction and neighbour axis that stand closer than the width
// limit or, with bCheckSelf, cross it.
std::vector<StPairGroup> PairGroups(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                    ST_PLANE_ITEMS& v, bool bCheckSelf, double h)
{
    std::vector<StPairGroup> vGroup;
    for (uint64_t i = 0; i < v.size(); ++i) {
        const ST_PLANE_VALIDATION_DATA_SEDGE* I = AsSEdgeItem(v[i]);
        // Only a plane with m_bPrimaryAxis set can open a group; a partner joins without that
        // test.
        if (I == nullptr || !I->m_bPrimaryAxis)
            continue;
        AX_ELEMENT* apzCore[2] = {nullptr, nullptr};
        if (v[i]->GetCoreSFace(apzCore) != 0)
            continue;
        ST_PLANE_SORT_DATA Ri;
        int eAxisI = -1;
        if (!SortData(I, i, &Ri, &eAxisI))
            continue;
        StPairGroup zPair{{Ri}, IsAscending(Ri)};
        for (const uint64_t k : I->m_setClosestPlane) {
            // Looking only at later indices takes up a pair once, from its lower index, and keeps
            // a plane from being paired with itself. The upper bound protects the access to v[k].
            if (k <= i || k >= v.size())
                continue;
            const ST_PLANE_VALIDATION_DATA_SEDGE* K = AsSEdgeItem(v[k]);
            if (K == nullptr)
                continue;
            ST_PLANE_SORT_DATA Rk;
            int eAxisK = -1;
            if (!SortData(K, k, &Rk, &eAxisK) || IsAscending(Rk) != IsAscending(Ri) || eAxisK != eAxisI)
                continue;
            const double w = std::min({h, 0.4 * st_CalcMinWidthOfNeighborPlane(I, h), st_CalcMinWidthOfNeighborPlane(K, h)});
            // A pair that is too close joins at once, whatever bCheckSelf says; the crossing tests
            // below are only for pairs with enough distance.
            if (Pos(K) - Pos(I) < w) {
                zPair.vData.push_back(Rk);
                continue;
            }
            if (!bCheckSelf)
                continue;
            const bool bShared = (apzCore[0] != nullptr && K->m_setConnectedSFace.count(apzCore[0]) != 0) ||
                                 (apzCore[1] != nullptr && K->m_setConnectedSFace.count(apzCore[1]) != 0);
            if (!bShared && st_Is2SEdgePairWithInconsistency(pzApxBody, pzOpt, I, Ri, K, Rk) &&
                st_IsSelfIntersectingAround2Planes(pzApxBody, pzOpt, v[i], v[k], true))
                zPair.vData.push_back(Rk);
        }
        // A plane without a partner has nothing to be spaced against, so its group is dropped and
        // it causes no move.
        if (zPair.vData.size() >= 2)
            vGroup.push_back(std::move(zPair));
    }
    return vGroup;
}

// Places the S-edge groups of one component equally spaced around the mean
// position of their first planes.
void SpaceGroups(ST_PLANE_ITEMS& v, std::vector<ST_SEDGE_GROUP>& vSGroup, int eAxis, double h, int nDigit)
{
    if (vSGroup.empty())
        return;
    // D starts at the limit h and shrinks to the smallest neighbour width found among the first
    // planes of the groups, so the tightest of them sets the step for all.
    double dSum = 0.0, D = h;
    for (const ST_SEDGE_GROUP& g : vSGroup) {
        const ST_PLANE_VALIDATION_DATA* p = v[g.m_vecData.front().m_nIndex];
        dSum += Pos(p);
        if (const ST_PLANE_VALIDATION_DATA_SEDGE* q = AsSEdgeItem(p))
            D = std::min(D, st_CalcMinWidthOfNeighborPlane(q, h));
    }
    const double N = static_cast<double>(vSGroup.size());
    const double m = dSum / N;
    const double I = st_RoundValue(nDigit, D);
    // The start lies half the total span below the mean, which keeps the row centred. Three groups
    // with first planes at 1.0, 1.1 and 1.5 have the mean 1.2; a step of 0.5 then gives 0.7, 1.2
    // and 1.7, before any effect of rounding.
    double L = st_RoundValue(nDigit, m - (N - 1.0) * I * 0.5);
    for (const ST_SEDGE_GROUP& g : vSGroup) {
        // All planes of a chain get the same position, so connected S-edges stay in one plane. The
        // S-brep data are stored after the point is changed because they have to follow the new
        // position; a failure is logged and the loop goes on.
        for (const ST_PLANE_SORT_DATA& r : g.m_vecData) {
            ST_PLANE_VALIDATION_DATA* p = v[r.m_nIndex];
            p->m_adPnt[eAxis] = L;
            if (const int iRc = p->StorePlaneData4SBrep(nDigit))
                Warn(iRc, "StorePlaneData4SBrep");
        }
        L += I;
    }
}

void SlideAxis(_AX_BODY* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, ST_PLANE_ITEMS& v, int eAxis,
               bool bCheckSelf)
{
    // Sorting must come before the closest planes are stored, since m_setClosestPlane is read as
    // indices into this list. Reordering v later would make those sets and every m_nIndex point to
    // the wrong planes.
    std::stable_sort(v.begin(), v.end(), st_IsLowerPlane);
    if (st_StoreClosestPlaneInfo(pzOpt->m_dTolDeviation, false, v, 0, false, false, false) != 0)
        AX_RAISE("st_StoreClosestPlaneInfo");
    // Half of m_dParamA is the upper limit both for calling two planes too close and for the step
    // at which they are placed again.
    const double h = pzOpt->m_dParamA / 2.0;
    const std::vector<StPairGroup> vGroup = PairGroups(pzApxBody, pzOpt, v, bCheckSelf, h);
    // This is the reverse lookup, from a plane index to all groups that contain it, and it drives
    // the search below.
    std::multimap<uint64_t, size_t> mPlaneGroup;
    for (size_t g = 0; g < vGroup.size(); ++g)
        for (const ST_PLANE_SORT_DATA& r : vGroup[g].vData)
            mPlaneGroup.emplace(r.m_nIndex, g);

    std::vector<char> vVisited(vGroup.size(), 0);
    for (size_t g0 = 0; g0 < vGroup.size(); ++g0) {
        if (vVisited[g0] != 0)
            continue;
        // Collects all groups linked to g0 through shared planes, directly or over other groups.
        // Groups with planes {0, 1} and {1, 2} meet in plane 1 and form one component; {5, 6}
        // stays apart. Insertion into setK succeeds once per group, which ends the search.
        std::set<size_t> setK = {g0};
        std::vector<size_t> vFrontier = {g0};
        while (!vFrontier.empty()) {
            std::vector<size_t> vNext;
            for (const size_t g : vFrontier)
                for (const ST_PLANE_SORT_DATA& r : vGroup[g].vData) {
                    const auto range = mPlaneGroup.equal_range(r.m_nIndex);
                    for (auto it = range.first; it != range.second; ++it)
                        if (setK.insert(it->second).second)
                            vNext.push_back(it->second);
                }
            vFrontier.swap(vNext);
        }
        const bool d = vGroup[*setK.begin()].bAscending;
        std::vector<ST_PLANE_SORT_DATA> vR;
        // A shared plane occurs in several groups but may enter vR only once; groups {0, 1} and
        // {1, 2} give the records 0, 1, 2.
        std::set<uint64_t> setIndex;
        for (const size_t g : setK) {
            if (vGroup[g].bAscending != d)
                continue;
            vVisited[g] = 1;
            for (const ST_PLANE_SORT_DATA& r : vGroup[g].vData)
                if (setIndex.insert(r.m_nIndex).second)
                    vR.push_back(r);
        }
        std::vector<ST_SEDGE_GROUP> vSGroup;
        if (const int iRc = st_MakeConnectedSEdgeGroup(vR, d, v, &vSGroup)) {
            // On failure the planes of this component keep their positions and the next component
            // is tried.
            Warn(iRc, "st_MakeConnectedSEdgeGroup");
            continue;
        }
        // The list order becomes the order along the axis, because SpaceGroups hands out positions
        // from the front by adding the step. The comparator changes with the direction, just as
        // the order test in st_Is2SEdgePairWithInconsistency does.
        std::stable_sort(vSGroup.begin(), vSGroup.end(), d ? st_IsHigherOnMainCoordinate : st_IsLowerOnMainCoordinate);
        SpaceGroups(v, vSGroup, eAxis, h, pzOpt->m_nTrimmedPlaneOption);
    }
}

} // namespace

// Reads the S-vertex at eEnd and goes through all S-edges meeting there. Results are appended, so
// the caller supplies an empty vector if it wants only these. An end without an S-vertex adds
// nothing and is no error.
int st_GetSEdgeConnectingSedge(AX_ELEMENT* pzSEdge, int eEnd, std::vector<ST_SEDGE_END>* pvConnecting)
{
    return KXU_GUARD_RC("st_GetSEdgeConnectingSedge", 99, [&] {
        AX_CHECK(pzSEdge != nullptr && pvConnecting != nullptr);
        AX_ELEMENT* pzSTVertex = nullptr;
        AX_ELEMENT* pzV = nullptr;
        if (ax_GetSEdgeSVertex(pzSEdge, eEnd, &pzSTVertex, &pzV) != 0)
            AX_RAISE("ax_GetSEdgeSVertex");
        if (pzV == nullptr)
            return 0;
        StOwnedArray<AX_ELEMENT*> zSEdge;
        if (ax_GetSVertexAllSEdge(pzV, &zSEdge.n, &zSEdge.ap) != 0)
            AX_RAISE("ax_GetSVertexAllSEdge");
        for (AX_ELEMENT* e : zSEdge) {
            if (e == pzSEdge)
                continue;
            for (const int eEnd2 : {AX_CON_START, AX_CON_END}) {
                AX_ELEMENT* pzSTV2 = nullptr;
                AX_ELEMENT* pzV2 = nullptr;
                if (ax_GetSEdgeSVertex(e, eEnd2, &pzSTV2, &pzV2) != 0)
                    AX_RAISE("ax_GetSEdgeSVertex");
                // The end away from pzV is where a chain search has to go on. An S-edge with both
                // ends at pzV has no such end and is left out; the break keeps the others to one
                // entry each.
                if (pzV2 != nullptr && pzV2 != pzV) {
                    pvConnecting->emplace_back(e, eEnd2);
                    break;
                }
            }
        }
        return 0;
    });
}

// Grows each chain breadth-first from the first unclaimed record, stepping from S-edge to S-edge
// through st_GetSEdgeConnectingSedge. A record whose plane is no S-edge item has a null entry in
// vSEdge and ends up in no group. Groups are appended to pvGroup.
int st_MakeConnectedSEdgeGroup(const std::vector<ST_PLANE_SORT_DATA>& vRecord, bool bAscending,
                               const ST_PLANE_ITEMS& vPlane, std::vector<ST_SEDGE_GROUP>* pvGroup)
{
    return KXU_GUARD_RC("st_MakeConnectedSEdgeGroup", 99, [&] {
        AX_CHECK(pvGroup != nullptr);
        std::vector<AX_ELEMENT*> vSEdge(vRecord.size(), nullptr);
        for (size_t r = 0; r < vRecord.size(); ++r) {
            AX_CHECK(vRecord[r].m_nIndex < vPlane.size());
            if (const ST_PLANE_VALIDATION_DATA_SEDGE* q = AsSEdgeItem(vPlane[vRecord[r].m_nIndex]))
                vSEdge[r] = q->m_pzSEdge;
        }
        std::vector<char> vClaimed(vRecord.size(), 0);
        for (size_t i = 0; i < vRecord.size(); ++i) {
            if (vClaimed[i] != 0 || vSEdge[i] == nullptr)
                continue;
            vClaimed[i] = 1;
            ST_SEDGE_GROUP zGroup;
            zGroup.m_vecData.push_back(vRecord[i]);
            // The first S-edge is followed from both ends. Those found later carry only their far
            // end, as the S-vertex at the near end has just been searched.
            std::vector<ST_SEDGE_END> vFrontier = {{vSEdge[i], AX_CON_START}, {vSEdge[i], AX_CON_END}};
            while (!vFrontier.empty()) {
                std::vector<ST_SEDGE_END> vNext;
                for (const ST_SEDGE_END& z : vFrontier) {
                    std::vector<ST_SEDGE_END> vConn;
                    if (const int iRc = st_GetSEdgeConnectingSedge(z.first, z.second, &vConn)) {
                        ax_ErrorClear("st_MakeConnectedSEdgeGroup", iRc, "st_GetSEdgeConnectingSedge", __FILE__,
                                      __LINE__);
                        continue;
                    }
                    // The search passes only through S-edges that have a record. Two recorded
                    // S-edges joined by an unrecorded one therefore give two groups. Claiming a
                    // record at once keeps it out of other groups and stops the search on closed
                    // chains.
                    for (const ST_SEDGE_END& c : vConn)
                        for (size_t r = 0; r < vRecord.size(); ++r)
                            if (vClaimed[r] == 0 && vSEdge[r] == c.first) {
                                vClaimed[r] = 1;
                                zGroup.m_vecData.push_back(vRecord[r]);
                                vNext.push_back(c);
                                break;
                            }
                }
                vFrontier.swap(vNext);
            }
            // The ranges start from a real record, so no artificial limits are needed. Records
            // with positions (0, 10) and (1, 11) give 0 to 1 for the first neighbour and 10 to 11
            // for the second.
            const ST_PLANE_SORT_DATA& f = zGroup.m_vecData.front();
            zGroup.m_dMinPos1 = zGroup.m_dMaxPos1 = f.m_dPos1;
            zGroup.m_dMinPos2 = zGroup.m_dMaxPos2 = f.m_dPos2;
            for (const ST_PLANE_SORT_DATA& r : zGroup.m_vecData) {
                zGroup.m_dMinPos1 = std::min(zGroup.m_dMinPos1, r.m_dPos1);
                zGroup.m_dMaxPos1 = std::max(zGroup.m_dMaxPos1, r.m_dPos1);
                zGroup.m_dMinPos2 = std::min(zGroup.m_dMinPos2, r.m_dPos2);
                zGroup.m_dMaxPos2 = std::max(zGroup.m_dMaxPos2, r.m_dPos2);
            }
            zGroup.m_bAscending = bAscending;
            pvGroup->push_back(std::move(zGroup));
        }
        return 0;
    });
}

bool st_Is2SEdgePairWithInconsistency(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*,
                                      const ST_PLANE_VALIDATION_DATA* pzA, const ST_PLANE_SORT_DATA& zA,
                                      const ST_PLANE_VALIDATION_DATA* pzB, const ST_PLANE_SORT_DATA& zB)
{
    return KXU_GUARD_RC("st_Is2SEdgePairWithInconsistency", false, [&] {
        AX_CHECK(pzA != nullptr && pzB != nullptr);
        if (pzA->m_eAxis != pzB->m_eAxis)
            return false;
        double dTol1 = 0.0;
        if (ax_GetTolByIndex(1, &dTol1) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const bool bAscending = IsAscending(zA);
        if (bAscending != IsAscending(zB) || !BoxesOverlap(zA.m_adRegion1, zB.m_adRegion1, dTol1) ||
            !BoxesOverlap(zA.m_adRegion2, zB.m_adRegion2, dTol1))
            return false;
        const double dPosA = Pos(pzA);
        const double dPosB = Pos(pzB);
        // One plane is above the other only if both of its neighbours are strictly higher; mixed
        // or equal cases fall through to false. With A at 5 and neighbours 0 and 1, B with
        // neighbours 0.5 and 1.5 is above: at position 6 the ascending pair is inconsistent, at 4
        // it is not. A descending pair is judged the other way round.
        const bool bAbove = zB.m_dPos1 > zA.m_dPos1 && zB.m_dPos2 > zA.m_dPos2;
        const bool bBelow = zA.m_dPos1 > zB.m_dPos1 && zA.m_dPos2 > zB.m_dPos2;
        if (bAbove)
            return bAscending ? dPosB > dPosA : dPosA > dPosB;
        if (bBelow)
            return bAscending ? dPosA > dPosB : dPosB > dPosA;
        return false;
    });
}

int st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody(_AX_BODY* pzBody, _AX_BODY* pzApxBody,
                                                                             const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                                             bool bCheckSelfIntersection,
                                                                             bool bRepairConflictingNormal)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        AX_CHECK(pzBody != nullptr && pzApxBody != nullptr && pzOpt != nullptr);
        StPlaneItems zItem;
        if (st_CreatePlanesWithoutFillingHole(pzBody, pzApxBody, pzOpt, zItem.av) != 0)
            AX_RAISE("st_CreatePlanesWithoutFillingHole");
        // This repair comes before any sliding because a change makes the planes built so far
        // outdated. If it fails, the failure is logged and the existing planes are used.
        if (bRepairConflictingNormal) {
            bool bChanged = false;
            if (const int iRc = st_RepairConflictingNormalBetween2SidesAllInBody(
                    pzBody, pzApxBody, pzOpt, pzOpt->m_dTolDeviation, zItem.av, &bChanged)) {
                Warn(iRc, "st_RepairConflictingNormalBetween2SidesAllInBody");
                bChanged = false;
            }
            if (bChanged) {
                (void)st_ClearAllEntitiesInBody(pzApxBody);
                (void)st_ClearStoredEntityIdInSBrepAll(pzBody);
                // The lists hold raw pointers, so the old planes are deleted and each list emptied
                // before refilling; no list keeps a deleted plane if the rebuild raises.
                for (auto& v : zItem.av) {
                    for (ST_PLANE_VALIDATION_DATA* p : v)
                        delete p;
                    v.clear();
                }
                if (st_CreatePlanesWithoutFillingHole(pzBody, pzApxBody, pzOpt, zItem.av) != 0)
                    AX_RAISE("st_CreatePlanesWithoutFillingHole");
            }
        }
        for (int a = 0; a < 3; ++a)
            SlideAxis(pzApxBody, pzOpt, zItem.av[a], a, bCheckSelfIntersection);
        return 0;
    });
}
