/*
 * Links each plane of a list to the planes near it along the axis and provides the 2D tests this
 * rests on. The main function walks all index pairs i < j, drops a pair at the first test it
 * fails, and records the survivors as indices into the list, so the links hold only while the list
 * keeps its order. The overlap test turns face loops into polygons of axis-parallel segments and
 * checks the points and segments of each against the other. Tolerances are read from the model
 * settings at each call.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_StoreClosestPlaneInfo.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_CalcDistByOrgShape.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <set>

using vuq::ST_PLANE_VALIDATION_DATA;

namespace {

double st_Position(const ST_PLANE_VALIDATION_DATA* p) { return p->m_adPnt[p->m_eAxis]; }

// Takes the first of the two core S-faces, or null when they cannot be read.
AX_ELEMENT* st_CoreSFace(ST_PLANE_VALIDATION_DATA* p)
{
    AX_ELEMENT* apz[2] = {nullptr, nullptr};
    return p->GetCoreSFace(apz) == 0 ? apz[0] : nullptr;
}

// Boxes are u min, v min, u max, v max. Touching counts, and so does a gap up to the tolerance:
// with 0.001, u ranges 0 to 1 and 1.0005 to 2 overlap.
bool st_Overlap2D(const double a[4], const double b[4], double dTol)
{
    return a[0] - dTol <= b[2] && b[0] - dTol <= a[2] && a[1] - dTol <= b[3] && b[1] - dTol <= a[3];
}

// -1, 0 or 1 by the sign of d, 0 within the tolerance.
int st_Side(double d, double dTol) { return std::fabs(d) <= dTol ? 0 : (d > 0.0 ? 1 : -1); }

// One pass of the overlap test: the points and segments of loop a against
// loop b.
bool st_LoopEntersLoop(double dTol, const ST_POLY_LOOP& a, const ST_POLY_LOOP& b, const double adBox[4])
{
    static const char* const acName = "st_IsIntersectingIn2D";
    // Classes are -1 inside, 0 on the boundary and 1 outside. An inside point ends the test at
    // once, so the array holds just 0 and 1.
    std::vector<int> vClass(a.size(), 1);
    int nOn = 0, nOut = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        int iIO = 1;
        const int iRc = st_CheckPolyLoopIncludePnt(dTol, a[k].m_adPnt, b, adBox, &iIO);
        if (iRc > 0)
            ax_ErrorClear(acName, iRc, "st_CheckPolyLoopIncludePnt", __FILE__, __LINE__);
        if (iIO == -1)
            return true;
        vClass[k] = iIO;
        (iIO == 0 ? nOn : nOut)++;
        // The modulo closes the loop: the last point's segment runs back to the first. m_iDir of a
        // point is the axis of the segment that starts there.
        const ST_POLY_LOOP_POINT& zNext = a[(k + 1) % a.size()];
        if (st_Is2dLineCrossingPolyLoop(dTol, a[k].m_adPnt, zNext.m_adPnt, a[k].m_iDir, b))
            return true;
    }
    // With every point on the boundary of b, as for two equal loops, no point is inside and no
    // segment need cross, yet the loops overlap.
    if (nOn > 0 && nOut == 0)
        return true;
    // A segment with both ends on the boundary can still run through b. Across a square from 0 to
    // 2, the segment (0, 1) to (2, 1) is no crossing for the line test, but its midpoint (1, 1) is
    // inside.
    for (size_t k = 0; k < a.size(); ++k) {
        const size_t j = (k + 1) % a.size();
        if (vClass[k] != 0 || vClass[j] != 0)
            continue;
        const double adMid[2] = {(a[k].m_adPnt[0] + a[j].m_adPnt[0]) * 0.5, (a[k].m_adPnt[1] + a[j].m_adPnt[1]) * 0.5};
        int iIO = 1;
        const int iRc = st_CheckPolyLoopIncludePnt(dTol, adMid, b, adBox, &iIO);
        if (iRc > 0)
            ax_ErrorClear(acName, iRc, "st_CheckPolyLoopIncludePnt", __FILE__, __LINE__);
        if (iIO == -1)
            return true;
    }
    return false;
}

} // namespace

int st_StoreClosestPlaneInfo(double dMaxDistance, bool bOppositeOnly, std::vector<ST_PLANE_VALIDATION_DATA*>& vItem,
                             int nNewerThan, bool bSkipGapTest, bool bRequireOverlapIn2D, bool bSkipWallAndMovable)
{
    return KXU_GUARD_RC("st_StoreClosestPlaneInfo", 99, [&] {
        if (vItem.empty())
            return 0;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const uint64_t n = vItem.size();
        // An item's own index means that it has no previous or next plane. Links of all items are
        // reset, so a pair skipped below for having no new face keeps nothing from an earlier
        // call.
        for (uint64_t i = 0; i < n; ++i) {
            AX_CHECK(vItem[i] != nullptr);
            vItem[i]->m_nPrevClosestPlane = i;
            vItem[i]->m_nNextClosestPlane = i;
            vItem[i]->m_setClosestPlane.clear();
        }
        for (uint64_t i = 0; i < n; ++i) {
            ST_PLANE_VALIDATION_DATA* const pzP = vItem[i];
            const bool bNewP = pzP->HasNewOriginalFace(nNewerThan);
            const bool bWallP = bSkipWallAndMovable && IsSFaceOfWallFaceGroup(st_CoreSFace(pzP));
            const int a = pzP->m_eAxis;
            std::set<uint64_t> setCandidate;
            for (uint64_t j = i + 1; j < n; ++j) {
                ST_PLANE_VALIDATION_DATA* const pzQ = vItem[j];
                // One new original face in the pair is enough for it to be examined.
                if (!bNewP && !pzQ->HasNewOriginalFace(nNewerThan))
                    continue;
                if (bOppositeOnly && st_IsPlanePairFromSameFace(pzP, pzQ))
                    continue;
                // A wide gap alone does not drop the pair; the 3D boxes must also be apart on the
                // axis. Ranges 0 to 2 and 5 to 6 are, since max(0, 5) = 5 exceeds min(2, 6) = 2.
                // The difference is signed, so a plane j lying below plane i is not dropped here.
                if (st_Position(pzQ) - st_Position(pzP) > dMaxDistance &&
                    std::max(pzP->m_aadBndBox[0][a], pzQ->m_aadBndBox[0][a]) >
                        std::min(pzP->m_aadBndBox[1][a], pzQ->m_aadBndBox[1][a]))
                    continue;
                if (bSkipWallAndMovable) {
                    AX_ELEMENT* const pzCoreQ = st_CoreSFace(pzQ);
                    if (bWallP && IsSFaceOfWallFaceGroup(pzCoreQ))
                        continue;
                    if (st_IsSFaceOfMovableSEdge(pzCoreQ))
                        continue;
                }
                // The cheap box test comes before the loop test, which has to read the face
                // geometry.
                if (!st_Overlap2D(pzP->m_aad2DBox, pzQ->m_aad2DBox, adTol[1]))
                    continue;
                if (pzP->IsAdjacentPlane(*pzQ))
                    continue;
                if (bRequireOverlapIn2D && !st_IsIntersectingIn2D(pzP, pzQ))
                    continue;
                // List order stands for nearness: j rises, so the first j to get here stays as
                // next. For the previous link i rises, so the last one wins: if 0 and 1 both reach
                // 3, its link goes from 3 to 0 to 1. Both links are set before the sign and gap
                // tests, so they may name a plane that is not in m_setClosestPlane.
                if (pzP->m_nNextClosestPlane == i)
                    pzP->m_nNextClosestPlane = j;
                if (pzQ->m_nPrevClosestPlane == j || pzQ->m_nPrevClosestPlane < i)
                    pzQ->m_nPrevClosestPlane = i;
                if (bOppositeOnly && pzP->m_iSign == pzQ->m_iSign)
                    continue;
                if (bOppositeOnly && !bSkipGapTest) {
                    const double d = st_CalcDistByBasicPlane(pzP, pzQ);
                    const double g = st_CalcDistByOrgShape(*pzP, *pzQ);
                    // A negative distance between the original shapes rules the pair out as a
                    // closest pair.
                    if (g < 0.0)
                        continue;
                    // The pair passes directly when half the original distance exceeds the plane
                    // distance: with d = 1, g = 3 passes and g = 2 does not. Otherwise the planes
                    // must have changed order against the original boxes, as when plane i is now
                    // at 5 and j at 4 while their original lower ends were 3 and 6.
                    if (!(g * 0.5 > d)) {
                        // Close planes whose original shapes are further
                        // apart count only when the planes swapped sides.
                        const bool bReversed = st_Position(pzP) > st_Position(pzQ)
                                                   ? pzQ->m_aadOrgBndBox[0][a] > pzP->m_aadOrgBndBox[0][a]
                                                   : pzP->m_aadOrgBndBox[1][a] > pzQ->m_aadOrgBndBox[1][a];
                        if (!bReversed)
                            continue;
                    }
                }
                setCandidate.insert(j);
            }
            if (setCandidate.empty())
                continue;
            if (bOppositeOnly) {
                // A plane behind a nearer facing plane is no closest plane.
                std::set<uint64_t> setShadowed;
                // Candidates are taken by rising index, and a shadowed one shadows nothing itself.
                // With candidates 3, 5 and 8, where 3 overlaps 5 and 5 overlaps 8 but 3 does not
                // overlap 8, only 5 is dropped.
                for (auto it = setCandidate.begin(); it != setCandidate.end(); ++it) {
                    if (setShadowed.count(*it) != 0)
                        continue;
                    for (auto jt = std::next(it); jt != setCandidate.end(); ++jt)
                        if (st_Overlap2D(vItem[*it]->m_aad2DBox, vItem[*jt]->m_aad2DBox, adTol[2]))
                            setShadowed.insert(*jt);
                }
                for (uint64_t k : setShadowed)
                    setCandidate.erase(k);
            }
            // The relation is stored on both items, so the sets stay symmetric. Shadowing was
            // judged from item i towards higher indices only.
            for (uint64_t j : setCandidate) {
                vItem[j]->m_setClosestPlane.insert(i);
                pzP->m_setClosestPlane.insert(j);
            }
        }
        return 0;
    });
}

bool st_IsPlanePairFromSameFace(const ST_PLANE_VALIDATION_DATA* pzA, const ST_PLANE_VALIDATION_DATA* pzB)
{
    // Zero or less means no usable id, so two planes without one are not taken as pieces of the
    // same face.
    const int iIdA = st_GetOriginalFaceId(pzA);
    if (iIdA <= 0)
        return false;
    const int iIdB = st_GetOriginalFaceId(pzB);
    return iIdB > 0 && iIdB == iIdA;
}

int st_GetOriginalFaceId(const ST_PLANE_VALIDATION_DATA* pzItem)
{
    return KXU_GUARD_RC("st_GetOriginalFaceId", -1, [&] {
        AX_CHECK(pzItem != nullptr);
        if (pzItem->GetType() != vuq::ST_PVD_TYPE_SFACE)
            return -1;
        AX_ELEMENT* const pzSFace = static_cast<const vuq::ST_PLANE_VALIDATION_DATA_SFACE*>(pzItem)->m_pzSFace;
        if (pzSFace == nullptr)
            return -1;
        qfarr::ElementList zFace;
        if (ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), nullptr) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        const int nFace = zFace.Count();
        if (nFace == 0)
            return -1;
        int32_t iFirst = 0;
        // Without a usable stored id, a single face stands for itself by its element id. It then
        // matches pieces whose stored id names that face. Several faces without such an id have no
        // common origin to report.
        if (ax_GetElementStoredId(zFace.a[0], &iFirst) != 0 || iFirst < 1) {
            if (nFace > 1)
                return -1;
            int32_t iIdx = 0;
            if (ax_getidx(zFace.a[0], &iIdx) != 0)
                AX_RAISE("ax_getidx");
            return static_cast<int>(iIdx);
        }
        // All faces must carry the same stored id: 7 and 7 give 7, while 7 and 9 give -1.
        for (int k = 1; k < nFace; ++k) {
            int32_t iId = 0;
            if (ax_GetElementStoredId(zFace.a[k], &iId) != 0 || iId != iFirst)
                return -1;
        }
        return static_cast<int>(iFirst);
    });
}

bool st_IsIntersectingIn2D(const ST_PLANE_VALIDATION_DATA* pzA, const ST_PLANE_VALIDATION_DATA* pzB)
{
    return KXU_GUARD_RC("st_IsIntersectingIn2D", false, [&] {
        AX_CHECK(pzA != nullptr && pzB != nullptr);
        if (pzA->m_pzFace == nullptr || pzB->m_pzFace == nullptr)
            return false;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const double t = dTol0 * 10.0;
        ST_POLY_LOOP vA, vB;
        // Both loops are projected along the axis of pzA, so that their points share one pair of
        // coordinates.
        if (st_GetFaceOuterPolyLoop(pzA->m_pzFace, pzA->m_eAxis, &vA) != 0 ||
            st_GetFaceOuterPolyLoop(pzB->m_pzFace, pzA->m_eAxis, &vB) != 0)
            AX_RAISE("st_GetFaceOuterPolyLoop");
        if (vA.empty() || vB.empty())
            return false;
        // Both directions are needed: when A surrounds B, the points of A are all outside B and no
        // segment crosses, and only the second pass finds the points of B inside A.
        return st_LoopEntersLoop(t, vA, vB, pzB->m_aad2DBox) || st_LoopEntersLoop(t, vB, vA, pzA->m_aad2DBox);
    });
}

int st_GetFaceOuterPolyLoop(AX_ELEMENT* pzFace, int eAxis, ST_POLY_LOOP* pvPoly)
{
    return KXU_GUARD_RC("st_GetFaceOuterPolyLoop", 99, [&] {
        AX_CHECK(pvPoly != nullptr);
        AX_CHECK(eAxis >= 0 && eAxis < 3);
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        qfarr::ElementList zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, zLoop.a.Out()) != 0)
            AX_RAISE("ax_GetFaceAllLoop");
        if (zLoop.Count() == 0)
            return -1;
        // Only the first loop is read, so holes in the face do not reduce the overlap. Points are
        // appended to pvPoly, which the caller must hand over empty.
        qfarr::ElementList zUvc;
        if (ax_GetLoopAllUVc(zLoop.a[0], &zUvc.n, zUvc.a.Out()) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        const int u = vuq::st_PlaneUAxis(eAxis), v = vuq::st_PlaneVAxis(eAxis);
        for (int k = 0; k < zUvc.Count(); ++k) {
            int iDir = 0;
            AX_ELEMENT *pzEdge = nullptr, *pzV0 = nullptr, *pzV1 = nullptr;
            double adStart[3], adEnd[3];
            if (ax_GetUvcInfoInLoop(zUvc.a[k], &iDir, &pzEdge, &pzV0, &pzV1, adStart, adEnd) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop");
            const double s[2] = {adStart[u], adStart[v]}, e[2] = {adEnd[u], adEnd[v]};
            const double du = std::fabs(e[0] - s[0]), dv = std::fabs(e[1] - s[1]);
            // The main axis is the one with the longer extent, v on a tie. Just the end points of
            // an edge are used, so a curved edge counts as the line between them.
            const int eMain = du <= dv ? 1 : 0;
            if (std::min(du, dv) <= dTol0) {
                pvPoly->push_back({{s[0], s[1]}, eMain});
                continue;
            }
            // A slanted segment becomes two axis-parallel ones through a
            // corner that keeps the start's main coordinate.
            ST_POLY_LOOP_POINT zCorner{{0, 0}, eMain};
            // From (0, 0) to (3, 1) the main axis is u and the corner is (0, 1): the path first
            // goes along v, then along u. The end point is not added, since the next edge starts
            // there.
            zCorner.m_adPnt[eMain] = s[eMain];
            zCorner.m_adPnt[1 - eMain] = e[1 - eMain];
            pvPoly->push_back({{s[0], s[1]}, 1 - eMain});
            pvPoly->push_back(zCorner);
        }
        return 0;
    });
}

bool st_Is2dLineCrossingPolyLoop(double dTol, const double adStart[2], const double adEnd[2], int eDir,
                                 const ST_POLY_LOOP& vPoly)
{
    return KXU_GUARD_RC("st_Is2dLineCrossingPolyLoop", false, [&] {
        AX_CHECK(eDir == 0 || eDir == 1);
        const int k = eDir, o = 1 - eDir;
        const double* pLo = adStart[k] <= adEnd[k] ? adStart : adEnd;
        const double* pHi = pLo == adStart ? adEnd : adStart;
        // The segment is taken as axis-parallel, so its one fixed coordinate is read from the
        // start point.
        const double c = adStart[o];
        for (size_t i = 0; i < vPoly.size(); ++i) {
            const ST_POLY_LOOP_POINT& p = vPoly[i];
            const ST_POLY_LOOP_POINT& q = vPoly[(i + 1) % vPoly.size()];
            if (p.m_iDir == k)
                continue;
            // The line must meet the edge more than the tolerance away from both edge ends, so
            // passing through a corner is no crossing.
            const bool bInside = (p.m_adPnt[o] + dTol < c && c < q.m_adPnt[o] - dTol) ||
                                 (q.m_adPnt[o] + dTol < c && c < p.m_adPnt[o] - dTol);
            if (!bInside)
                continue;
            const int iLo = st_Side(pLo[k] - p.m_adPnt[k], dTol);
            const int iHi = st_Side(pHi[k] - p.m_adPnt[k], dTol);
            if (iLo == iHi)
                continue;
            // Ends on opposite sides cross: (1, 1) to (3, 1) against the edge from (2, 0) to (2,
            // 2) has sides -1 and 1.
            if (iLo != 0 && iHi != 0)
                return true;
            int iIO = 1;
            // One end lies on the edge, so the segment enters the loop only if its other end is
            // inside; a failed point test counts as no crossing.
            if (st_CheckPolyLoopIncludePnt(dTol, iLo == 0 ? pHi : pLo, vPoly, nullptr, &iIO) == 0 && iIO == -1)
                return true;
        }
        return false;
    });
}
