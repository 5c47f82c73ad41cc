/*
 * Finds what lies across an edge from a face group in the S-brep: the SFace on the other side, the
 * face of it that matters and the STEdge that runs along the edge there. The main search first
 * gets from the edge to one SEdge, then from that SEdge to the first STEdge whose SFace is not one
 * of the group's own, walking over strips when that SFace has no faces. The other functions serve
 * it by matching an STEdge to an edge and by picking the nearest face of an SFace; a separate
 * query reads the sense in which a face is used. Searches that come up empty return -1, while a
 * raised failure ends in the guard's 99.
 */
#include "vuq_simplify/hole_recognition/st_SFaceAcrossEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <vector>

namespace {

// Faces of the SFace with their senses.
void st_SFaceFaces(AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*>* pvFace, std::vector<int>* pvDir)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    KutAxBlock<int> zDir;
    if (ax_GetSFaceAllFace(pzSFace, &n, zFace.Out(), zDir.Out()) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    // Both vectors are emptied first, so a caller may reuse them; an SFace without faces leaves
    // them empty, which callers take as the sign of a degenerate SFace.
    pvFace->clear();
    if (pvDir != nullptr)
        pvDir->clear();
    for (int i = 0; i < n && zFace.Get() != nullptr; ++i) {
        pvFace->push_back(zFace[static_cast<size_t>(i)]);
        // A missing sense array gives 0 for each face, so that the two vectors keep the same
        // length and can be read with one index.
        if (pvDir != nullptr)
            pvDir->push_back(zDir.Get() != nullptr ? zDir[static_cast<size_t>(i)] : 0);
    }
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

AX_ELEMENT* st_FaceOfUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        AX_RAISE("ax_GetUvcFace");
    return pzFace;
}

} // namespace

// Goes down from the SFace through its loops and STEdges to their trim curves and compares each
// curve's edge with the given one by pointer. The first match wins. On -1 the output keeps
// whatever the caller had in it, so the return code has to be tested first.
int st_FindSTEdgeRelated2Edge(AX_ELEMENT* pzSFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzSTEdgeOnSFace)
{
    return KXU_GUARD_RC("st_FindSTEdgeRelated2Edge", 99, [&] {
        AX_CHECK(ppzSTEdgeOnSFace);
        for (AX_ELEMENT* pzSLoop : st_Collect("ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSFaceAllSLoop(pzSFace, pn, papz);
             }))
            for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz);
                 }))
                for (AX_ELEMENT* pzUvc : st_Collect("ax_GetSTEdgeAllUVCrvWithDirection", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, pn, papz, nullptr);
                     })) {
                    AX_ELEMENT* pzUvcEdge = nullptr;
                    if (ax_GetUvcEdge(pzUvc, &pzUvcEdge) != 0)
                        AX_RAISE("ax_GetUvcEdge");
                    if (pzUvcEdge == pzEdge) {
                        *ppzSTEdgeOnSFace = pzSTEdge;
                        return 0;
                    }
                }
        return -1;
    });
}

// Measures how near a face's rim comes to a segment's two ends: each sampled rim point gives the
// sum of its distances to both, and the smallest sum is kept. For ends (0,0,0) and (2,0,0) a rim
// point (1,0,0) gives 2, the least possible, and (1,1,0) gives about 2.83. The result stays -1
// with return code 0 when no point was sampled.
int st_GetShortestLengthFromTerminal(const double adTol[3], AX_ELEMENT* pzFace, const double adStart[3],
                                     const double adEnd[3], double* pdDist)
{
    return KXU_GUARD_RC("st_GetShortestLengthFromTerminal", 99, [&] {
        AX_CHECK(pdDist);
        *pdDist = -1.0;
        AX_CHECK(adTol && adStart && adEnd);
        for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_CollectAllEdgeInFace(pzFace, pn, papz);
             })) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            int nParam = 0;
            KutAxBlock<double> zParam;
            if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 1, &nParam, zParam.Out()) != 0)
                AX_RAISE("gm_SamplePointsOnCurve");
            // The loop ends before the last parameter, so five parameters give four measured
            // points and a curve with a single one adds nothing.
            for (int i = 0; i + 1 < nParam && zParam.Get() != nullptr; ++i) {
                double adPoint[3] = {0, 0, 0};
                if (ax_gtptvc(adTol, 0, zParam[static_cast<size_t>(i)], pzCurve, adPoint, nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                const double dSum = st_Distance(adPoint, adStart) + st_Distance(adPoint, adEnd);
                // A sum of distances cannot be negative, so a negative value can only mean that no
                // point has been measured yet.
                if (*pdDist < 0.0 || dSum < *pdDist)
                    *pdDist = dSum;
            }
        }
        return 0;
    });
}

// Ranks the SFace's faces by the distance sum from the edge's two end points to each face's rim
// and hands out the smallest. An SFace without faces gives -1 and a null face.
int st_GetFaceInSFaceNearestFromEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzSFace, AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC("st_GetFaceInSFaceNearestFromEdge", 99, [&] {
        AX_CHECK(ppzFace);
        *ppzFace = nullptr;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double adStart[3] = {0, 0, 0};
        double adEnd[3] = {0, 0, 0};
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        std::vector<AX_ELEMENT*> vFace;
        st_SFaceFaces(pzSFace, &vFace, nullptr);
        if (vFace.empty())
            return -1;
        double dBest = -1.0;
        for (AX_ELEMENT* pzFace : vFace) {
            double dDist = -1.0;
            if (st_GetShortestLengthFromTerminal(adTol, pzFace, adStart, adEnd, &dDist) != 0)
                AX_RAISE("st_GetShortestLengthFromTerminal");
            // A face without samples yields to any later one.
            if (*ppzFace == nullptr || dBest < 0.0 || (dDist >= 0.0 && dDist < dBest)) {
                *ppzFace = pzFace;
                // With distances -1, 4, 4 and 3 the choice moves from the first face to the
                // second, stays there on the tie and ends at the fourth.
                dBest = dDist;
            }
        }
        return 0;
    });
}

// A return of 0 does not mean that an SFace was found: when no single SEdge can be tied to the
// edge, the result is 0 with a null SFace, so callers must test the pointer too. The face and
// STEdge outputs are optional and are not reset here, so they hold a result only where one was
// written. -1 means that the group has no SFace of its own or that nothing lies across.
int st_GetSFaceAtAnotherSide(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT* pzOwnSFace,
                             AX_ELEMENT** ppzSFaceAnotherSide, AX_ELEMENT** ppzFaceAnotherSide,
                             AX_ELEMENT** ppzSTEdgeOnSFace)
{
    static const char* const acName = "st_GetSFaceAtAnotherSide";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(ppzSFaceAnotherSide);
        *ppzSFaceAnotherSide = nullptr;
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        // A given own SFace replaces the SFaces of the whole group, so other SFaces of the group
        // then count as lying across. Without it, faces that have no SFace are passed over.
        st_ElementIdSet setOwn;
        if (pzOwnSFace != nullptr) {
            setOwn.insert(pzOwnSFace);
        } else {
            for (int i = 0; i < nFace; ++i) {
                AX_ELEMENT* pzSFace = nullptr;
                if (ax_GetFaceSFace(apzFace[i], &pzSFace) == 0 && pzSFace != nullptr)
                    setOwn.insert(pzSFace);
            }
        }
        if (setOwn.empty())
            return -1;
        // The faces are needed even when the own SFace is given, because they decide which side of
        // the edge is outside.
        const st_ElementIdSet setFace(apzFace, apzFace + nFace);

        // The SEdge along the edge: its own, or that of a strip on side 2.
        AX_ELEMENT* pzSEdge = nullptr;
        {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            const int iRc = ax_GetElementAllSEdge(pzEdge, &n, &apz);
            const std::vector<AX_ELEMENT*> v = st_Take(n, apz);
            // A failure here is cleared, not raised, since the strip lookup below can still find
            // the SEdge. Several SEdges are ambiguous and take that way as well.
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "ax_GetElementAllSEdge", __FILE__, __LINE__);
            else if (v.size() == 1)
                pzSEdge = v[0];
        }
        // The edge may border a strip face instead of carrying an SEdge itself. The trim curve
        // outside the group leads to that face, and the face to its SEdge, provided there is
        // exactly one.
        if (pzSEdge == nullptr) {
            AX_ELEMENT* pzUvc = nullptr;
            const int iRc = sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setFace, ST_GROUP_SIDE_OUTSIDE, &pzUvc);
            if (iRc != 0 || pzUvc == nullptr) {
                ax_ErrorClear(acName, iRc, "sp_GetUvcAtSpecifiedSideOfFaceGroup", __FILE__, __LINE__);
                return 0;
            }
            AX_ELEMENT* const pzOutside = st_FaceOfUvc(pzUvc);
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            const int iListRc = ax_GetElementAllSEdge(pzOutside, &n, &apz);
            const std::vector<AX_ELEMENT*> v = st_Take(n, apz);
            if (iListRc != 0) {
                ax_ErrorClear(acName, iListRc, "ax_GetElementAllSEdge", __FILE__, __LINE__);
                return 0;
            }
            if (v.size() == 1) {
                // Belonging to the strip is not enough: the SEdge is accepted only if the edge is
                // confirmed to lie at its side.
                bool bSide = false;
                const int iSideRc = st_IsEdgeAtSideOfSEdge(pzEdge, v[0], &bSide);
                if (iSideRc != 0)
                    ax_ErrorClear(acName, iSideRc, "st_IsEdgeAtSideOfSEdge", __FILE__, __LINE__);
                else if (bSide)
                    pzSEdge = v[0];
            }
        }
        if (pzSEdge == nullptr)
            return 0;

        AX_ELEMENT* pzAcross = nullptr;
        AX_ELEMENT* pzAcrossSTEdge = nullptr;
        for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSEdgeAllSTEdge(pzSEdge, pn, papz);
             })) {
            AX_ELEMENT* pzSFace = nullptr;
            if (ax_GetSTEdgeSFace(pzSTEdge, &pzSFace) != 0 || pzSFace == nullptr)
                AX_RAISE("ax_GetSTEdgeSFace");
            // If all STEdges of the SEdge lie on own SFaces, the loop finds nothing and the
            // function returns -1.
            if (setOwn.count(pzSFace) != 0)
                continue;
            std::vector<AX_ELEMENT*> vFace;
            st_SFaceFaces(pzSFace, &vFace, nullptr);
            if (!vFace.empty()) {
                pzAcross = pzSFace;
                pzAcrossSTEdge = pzSTEdge;
                break;
            }
            // A degenerate SFace: follow the strips to the SFace where they
            // end. That SFace lies outside the own set, so the walk may not
            // be held to it.
            AX_ELEMENT* pzReachedEdge = nullptr;
            if (st_TrackConsequtiveFilletSEdgeSideBySide(pzEdge, pzSEdge, 0, &setOwn, &pzAcross, nullptr,
                                                         &pzReachedEdge) != 0)
                AX_RAISE("st_TrackConsequtiveFilletSEdgeSideBySide");
            // The walk may end at another edge than the one it started from, so the STEdge is
            // looked up by the edge reached. A miss is raised as a failure, because the SFace was
            // reached through that edge.
            if (pzAcross != nullptr && ppzSTEdgeOnSFace != nullptr &&
                st_FindSTEdgeRelated2Edge(pzAcross, pzReachedEdge, &pzAcrossSTEdge) != 0)
                AX_RAISE("st_FindSTEdgeRelated2Edge");
            // The first STEdge outside the own set decides, even when the walk from it reached no
            // SFace.
            break;
        }
        if (pzAcross == nullptr)
            return -1;
        *ppzSFaceAnotherSide = pzAcross;
        if (ppzSTEdgeOnSFace != nullptr && pzAcrossSTEdge != nullptr)
            *ppzSTEdgeOnSFace = pzAcrossSTEdge;
        if (ppzFaceAnotherSide != nullptr) {
            std::vector<AX_ELEMENT*> vFace;
            st_SFaceFaces(pzAcross, &vFace, nullptr);
            int eType = -1;
            if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
                AX_RAISE("ax_GetSEdgeType");
            // A single face needs no choice. At a sharp SEdge the face is read from the edge's own
            // trim curve outside the group; for other types the nearest face of the SFace is taken
            // by distance.
            if (vFace.size() == 1) {
                *ppzFaceAnotherSide = vFace[0];
            } else if (eType == AX_SEDGE_TYPE_SHARP) {
                AX_ELEMENT* pzUvc = nullptr;
                if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setFace, ST_GROUP_SIDE_OUTSIDE, &pzUvc) != 0 ||
                    pzUvc == nullptr)
                    AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
                *ppzFaceAnotherSide = st_FaceOfUvc(pzUvc);
            } else if (st_GetFaceInSFaceNearestFromEdge(pzEdge, pzAcross, ppzFaceAnotherSide) != 0) {
                AX_RAISE("st_GetFaceInSFaceNearestFromEdge");
            }
        }
        return 0;
    });
}

// Reads the sense from the SFace when the face belongs to exactly one, otherwise from the SEdges
// built on faces. The sense is 0 on -1 but can also be 0 on success, so only the return code tells
// whether the face was found.
int st_GetFaceDirectionFromSFace(AX_ELEMENT* pzFace, int* peDir)
{
    return KXU_GUARD_RC("st_GetFaceDirectionFromSFace", 99, [&] {
        AX_CHECK(peDir);
        *peDir = 0;
        const std::vector<AX_ELEMENT*> vSFace = st_Collect(
            "ax_GetElementAllSFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetElementAllSFace(pzFace, pn, papz); });
        if (vSFace.size() == 1) {
            std::vector<AX_ELEMENT*> vFace;
            std::vector<int> vDir;
            st_SFaceFaces(vSFace[0], &vFace, &vDir);
            for (size_t i = 0; i < vFace.size(); ++i)
                if (vFace[i] == pzFace) {
                    *peDir = vDir[i];
                    return 0;
                }
            // A face missing from its only SFace's list ends the search; the SEdges are not tried.
            return -1;
        }
        for (AX_ELEMENT* pzSEdge : st_Collect("ax_GetElementAllSEdge", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetElementAllSEdge(pzFace, pn, papz);
             })) {
            int eType = -1;
            if (ax_GetSEdgeType(pzSEdge, &eType) != 0)
                AX_RAISE("ax_GetSEdgeType");
            // Only SEdge types built from faces are read for trims; the rest are skipped. The
            // first SEdge that lists the face supplies the sense.
            if (!st_IsFaceBuiltSEdgeType(eType))
                continue;
            const st_SEdgeTrims z = st_ReadSEdgeTrims(pzSEdge);
            for (size_t i = 0; i < z.vFace.size(); ++i)
                if (z.vFace[i] == pzFace) {
                    *peDir = z.vFaceDir[i];
                    return 0;
                }
        }
        return -1;
    });
}
