/*
 * Sorts the faces of a general hole into walls and others, measures them along the hole axis, and
 * decides whether a region holds a nested hole or is itself a round one. Faces are mapped to their
 * SFaces; the parent and child relations stored there, together with the convexity of the SEdges
 * between SFaces, settle what counts as a wall. The wall faces then feed the height comparison
 * against the parent. The region test grows outward from a loop, and the last functions erase or
 * replace hole attributes. Functions that fill sets add to what the caller passes in and do not
 * clear it first.
 */
#include "vuq_simplify/hole_recognition/st_HoleDepthAndRegions.h"

#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetFringeFacesBetweenSFaces.h"
#include "vuq_simplify/hole_recognition/sp_GetRelatedHoleAttr.h"
#include "vuq_simplify/hole_recognition/st_FaceGroupQueries.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_HoleTypeProperty.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// st_GetHoleTypeProperty's answer for a hole without a stored type.
const int ST_HOLE_TYPE_NONE_STORED = -2;

// A face group as handed in: a negative count or a missing array is refused.
std::vector<AX_ELEMENT*> st_Faces(int nFace, AX_ELEMENT* const* apzFace)
{
    AX_CHECK(nFace >= 0);
    AX_CHECK(nFace == 0 || apzFace != nullptr);
    // With a count of zero a null array is accepted and gives an empty vector, so callers can loop
    // over the result without testing for it.
    return std::vector<AX_ELEMENT*>(apzFace, apzFace + nFace);
}

// Signed height of the point above the axis origin, as the dot product of the offset with the Z
// axis. It is a true length only if that axis is a unit vector. With origin (0,0,10) and axis
// (0,0,1), the point (3,4,7) gives -3; the sideways offset drops out.
double st_Height(const ST_LOCAL_AXIS& zAxis, const double adPoint[3])
{
    double d = 0;
    for (int k = 0; k < 3; ++k)
        d += (adPoint[k] - zAxis.m_adOrigin[k]) * zAxis.m_adAxisZ[k];
    return d;
}

// The one SFace of the face; null for a face in none or several (a fillet
// face or corner patch), which the callers skip.
AX_ELEMENT* st_SFaceOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzSFace = nullptr;
    // A positive return code raises. For zero or a negative code the pointer is returned as the
    // look-up left it, which is null if it was not set.
    if (ax_GetFaceSFace(pzFace, &pzSFace) > 0)
        AX_RAISE("ax_GetFaceSFace");
    return pzSFace;
}

// The general-hole relations of the SFace under the reader; raises on failure.
std::vector<AX_ELEMENT*> st_Related(AX_ELEMENT* pzSFace, int (*pfRead)(AX_ELEMENT*, int*, AX_ELEMENT***),
                                    const char* acReader)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = pfRead(pzSFace, &n, &apz);
    // The array goes to st_Take before the return code is tested, so raising on a failure cannot
    // skip that step.
    std::vector<AX_ELEMENT*> v = st_Take(n, apz);
    if (iRc != 0)
        AX_RAISE(acReader);
    return v;
}

// The same, a failure logged and read as none.
std::vector<AX_ELEMENT*> st_RelatedOrLog(const char* acName, AX_ELEMENT* pzSFace,
                                         int (*pfRead)(AX_ELEMENT*, int*, AX_ELEMENT***), const char* acReader,
                                         bool* pbOk)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = pfRead(pzSFace, &n, &apz);
    std::vector<AX_ELEMENT*> v = st_Take(n, apz);
    *pbOk = iRc == 0;
    if (iRc != 0) {
        ax_ErrorClear(acName, iRc, acReader, __FILE__, __LINE__);
        // Elements delivered along with a failing code are dropped. A failure and an SFace without
        // relations then both give an empty vector, and pbOk is what tells them apart.
        v.clear();
    }
    return v;
}

// Compares pointers, not contents, by a linear search.
bool st_Contains(const std::vector<AX_ELEMENT*>& v, const AX_ELEMENT* pz)
{
    return std::find(v.begin(), v.end(), pz) != v.end();
}

// The round-hole attribute of the face, or null; a failing look-up is
// logged and counts as none.
AX_ELEMENT* st_RoundHoleOrLog(const char* acName, AX_ELEMENT* pzFace, bool* pbOk)
{
    AX_ELEMENT* pzHole = nullptr;
    const int iRc = sp_GetRelatedHoleAttr(pzFace, &pzHole);
    *pbOk = iRc == 0;
    if (iRc != 0) {
        ax_ErrorClear(acName, iRc, "sp_GetRelatedHoleAttr", __FILE__, __LINE__);
        return nullptr;
    }
    return pzHole;
}

} // namespace

// Widens the range by the heights of points sampled on the curves of the face's first loop. The
// range is never reset here, so repeated calls with one range give the span of a whole set of
// faces; it has to start with bValid false. Further loops and the inside of the face are not
// sampled, and a failure part-way leaves the range widened by the points already read.
int st_UpdateHeightRange4Face(AX_ELEMENT* pzFace, const ST_LOCAL_AXIS& zAxis, ST_HEIGHT_RANGE* pzRange)
{
    return KXU_GUARD_RC("st_UpdateHeightRange4Face", 99, [&] {
        AX_CHECK(pzRange);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AX_ELEMENT* pzLoop = nullptr;
        // A face without a loop is an error here, not an empty contribution to the range.
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        for (AX_ELEMENT* pzUvc : st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetLoopAllUVc(pzLoop, pn, papz);
             })) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
            int nParam = 0;
            KutAxBlock<double> zParam;
            if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 1, &nParam, zParam.Out()) != 0)
                AX_RAISE("gm_SamplePointsOnCurve");
            // A missing parameter block ends the loop at once, so a curve without samples adds
            // nothing.
            for (int i = 0; i < nParam && zParam.Get() != nullptr; ++i) {
                double adPoint[3] = {0, 0, 0};
                if (ax_gtptvc(adTol, 0, zParam[static_cast<size_t>(i)], pzCurve, adPoint, nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                const double dHeight = st_Height(zAxis, adPoint);
                // The first height sets both ends, because dMin and dMax mean nothing until bValid
                // is true. Heights 2, -3 and 5 give 2..2, then -3..2, then -3..5.
                if (!pzRange->bValid) {
                    pzRange->dMin = pzRange->dMax = dHeight;
                    pzRange->bValid = true;
                } else {
                    pzRange->dMin = std::min(pzRange->dMin, dHeight);
                    pzRange->dMax = std::max(pzRange->dMax, dHeight);
                }
            }
        }
        return 0;
    });
}

// Decides whether an SFace is a pure wall of the set: it must meet at least one of its
// general-hole parents across a convex SEdge, and none of its loops may mix that contact with
// another kind. pbTouching is optional and reports contact with SFaces outside the set, which lets
// a caller tell an impure wall from an SFace that does not reach the outside.
bool st_IsPureSFaceAmongSFaceGroup(AX_ELEMENT* pzSFace, const st_ElementIdSet& setSFace, bool* pbTouching)
{
    return KxuLogRethrow("st_IsPureSFaceAmongSFaceGroup", __FILE__, __LINE__, [&] {
        if (pbTouching != nullptr)
            *pbTouching = false;
        const std::vector<AX_ELEMENT*> vParent =
            st_Related(pzSFace, st_GetSFaceGeneralHoleParent, "st_GetSFaceGeneralHoleParent");
        // Without a parent the SFace is no wall, and pbTouching stays false because its edges have
        // not been looked at.
        if (vParent.empty())
            return false;
        bool bParentConvex = false;
        for (AX_ELEMENT* pzSLoop : st_Collect("ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSFaceAllSLoop(pzSFace, pn, papz);
             })) {
            // Both are judged afresh for each loop, so one loop may meet the parent while another
            // meets a different SFace. bParentConvex, in contrast, carries over from loop to loop.
            bool bClean = true;
            int nOther = 0;
            for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz);
                 })) {
                AX_ELEMENT* pzPartner = nullptr;
                AX_ELEMENT* pzNeighbor = nullptr;
                if (ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzNeighbor) != 0)
                    AX_RAISE("ax_GetSTEdgeNeighborSFace");
                // Edges with no neighbour, or with a neighbour inside the set, say nothing about
                // contact with the outside.
                if (pzNeighbor == nullptr || setSFace.count(pzNeighbor) != 0)
                    continue;
                // Set before the convexity is read, so an edge of unknown convexity still counts
                // as contact although it has no say in purity.
                if (pbTouching != nullptr)
                    *pbTouching = true;
                AX_ELEMENT* pzSEdge = nullptr;
                if (ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge) != 0)
                    AX_RAISE("ax_GetSTEdgeSEdge");
                int eConvexity = -1;
                if (ax_GetSEdgeConvexityType(pzSEdge, &eConvexity) != 0)
                    AX_RAISE("ax_GetSEdgeConvexityType");
                if (eConvexity == AX_SEDGE_CONVEXITY_UNKNOWN)
                    continue;
                const bool bToParent = st_Contains(vParent, pzNeighbor);
                const bool bConvex = eConvexity == AX_SEDGE_CONVEXITY_CONVEX;
                if (bToParent && bConvex)
                    bParentConvex = true;
                else
                    ++nOther;
                // Worked through per loop: only convex edges to parents give bClean false and
                // nOther 0, which passes. Only convex edges to non-parents give bClean true, which
                // passes too. One convex edge to a parent and one to a non-parent give bClean
                // false and nOther 1, which fails. A single edge known to be other than convex
                // clears bClean and raises nOther, so it fails alone.
                if (!bConvex || bToParent)
                    bClean = false;
            }
            // A loop touching both its parents and other faces, or touching
            // anything but convexly, is no pure wall.
            if (!bClean && nOther > 0)
                return false;
        }
        // Loops that pass are not enough: an SFace that meets only non-parents gets here and is
        // still not pure.
        return bParentConvex;
    });
}

// Splits the SFaces of the group into pure walls and those that have a parent and touch the
// outside without being pure. An SFace that is neither goes into neither set.
int st_GetPureWallFace(int nFace, AX_ELEMENT* const* apzFace, st_ElementIdSet* psetPureSFace,
                       st_ElementIdSet* psetTouchingSFace)
{
    return KXU_GUARD_RC("st_GetPureWallFace", 99, [&] {
        AX_CHECK(psetPureSFace);
        AX_CHECK(psetTouchingSFace);
        // The set has to be complete before the first SFace is judged, since a neighbour missing
        // from it would be taken for an outside one.
        st_ElementIdSet setSFace;
        for (AX_ELEMENT* pzFace : st_Faces(nFace, apzFace))
            if (AX_ELEMENT* pzSFace = st_SFaceOf(pzFace))
                setSFace.insert(pzSFace);
        for (AX_ELEMENT* pzSFace : setSFace) {
            bool bTouching = false;
            if (st_IsPureSFaceAmongSFaceGroup(pzSFace, setSFace, &bTouching))
                psetPureSFace->insert(pzSFace);
            else if (bTouching)
                psetTouchingSFace->insert(pzSFace);
        }
        return 0;
    });
}

// Collects the faces whose heights stand for the hole's depth, in three steps: the faces of the
// pure and touching SFaces, the fringe faces between those SFaces, and the group's boundary faces
// that share an SEdge with one of them. The result can include faces that were not in the group,
// because an SFace contributes all its faces.
int st_GetWallFace2CalculateDepth(int nFace, AX_ELEMENT* const* apzFace, st_ElementIdSet* psetFace)
{
    return KXU_GUARD_RC("st_GetWallFace2CalculateDepth", 99, [&] {
        AX_CHECK(psetFace);
        const std::vector<AX_ELEMENT*> vFace = st_Faces(nFace, apzFace);
        st_ElementIdSet setPure, setTouching;
        if (st_GetPureWallFace(nFace, apzFace, &setPure, &setTouching) != 0)
            AX_RAISE("st_GetPureWallFace");
        st_ElementIdSet setWall = setPure;
        setWall.insert(setTouching.begin(), setTouching.end());
        for (AX_ELEMENT* pzSFace : setWall) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            int* aeDir = nullptr;
            const int iRc = ax_GetSFaceAllFace(pzSFace, &n, &apz, &aeDir);
            // The direction array is not needed and is released before the return code is tested,
            // so a failing call does not keep it. The copy into a void pointer is there because
            // ax_free takes the address of one.
            void* pv = aeDir;
            ax_free(&pv);
            const std::vector<AX_ELEMENT*> vSFaceFace = st_Take(n, apz);
            if (iRc != 0)
                AX_RAISE("ax_GetSFaceAllFace");
            psetFace->insert(vSFaceFace.begin(), vSFaceFace.end());
        }
        st_ElementIdSet setFringe, setDegen;
        if (sp_GetFringeFacesBetweenSFaces(setWall, &setFringe, &setDegen) != 0)
            AX_RAISE("sp_GetFringeFacesBetweenSFaces");
        psetFace->insert(setFringe.begin(), setFringe.end());

        // The group's faces along its boundary that share an SEdge with a wall.
        const st_ElementIdSet setGroup(vFace.begin(), vFace.end());
        for (const std::vector<AX_ELEMENT*>& vLoop : sphole::BoundaryLoops(vFace))
            for (AX_ELEMENT* pzEdge : vLoop) {
                AX_ELEMENT* pzUvc = nullptr;
                const int iRc = sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setGroup, ST_GROUP_SIDE_INSIDE, &pzUvc);
                // A code of -1, or success without a UV curve, means that the edge offers nothing
                // on the inner side; it is skipped, while other codes raise.
                if (iRc == -1 || (iRc == 0 && pzUvc == nullptr))
                    continue;
                if (iRc != 0)
                    AX_RAISE("sp_GetUvcAtSpecifiedSideOfFaceGroup");
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                // Faces gathered in the earlier steps need no search, and neither does one already
                // found through another boundary edge.
                if (pzFace == nullptr || psetFace->count(pzFace) != 0)
                    continue;
                // Walks from the face to its SEdges, then over STEdge and SLoop to the SFaces that
                // meet there. This also reaches a face that belongs to no single SFace, such as a
                // fillet face, which the SFace look-up at the start skips.
                bool bFound = false;
                for (AX_ELEMENT* pzSEdge : st_Collect("ax_GetElementAllSEdge", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetElementAllSEdge(pzFace, pn, papz);
                     })) {
                    for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                             return ax_GetSEdgeAllSTEdge(pzSEdge, pn, papz);
                         })) {
                        AX_ELEMENT* pzSLoop = nullptr;
                        AX_ELEMENT* pzSFace = nullptr;
                        if (ax_GetSTEdgeSLoop(pzSTEdge, &pzSLoop) != 0)
                            AX_RAISE("ax_GetSTEdgeSLoop");
                        if (pzSLoop != nullptr && ax_GetSLoopSFace(pzSLoop, &pzSFace) != 0)
                            AX_RAISE("ax_GetSLoopSFace");
                        if (pzSFace != nullptr && setWall.count(pzSFace) != 0) {
                            bFound = true;
                            break;
                        }
                    }
                    // The break above leaves only the STEdge loop; this one ends the search over
                    // the SEdges.
                    if (bFound)
                        break;
                }
                if (bFound)
                    psetFace->insert(pzFace);
            }
        return 0;
    });
}

// Reports whether part of the group rises above the reference wall by more than that wall's own
// depth. Connected wall groups are compared first, then the remaining faces one by one. The answer
// is false when no wall has a valid height range.
int st_CheckFaceExistenceAboveParent(int nFace, AX_ELEMENT* const* apzFace, const ST_LOCAL_AXIS& zAxis,
                                     bool* pbIsIncludingFaceAboveParent)
{
    return KXU_GUARD_RC("st_CheckFaceExistenceAboveParent", 99, [&] {
        AX_CHECK(pbIsIncludingFaceAboveParent);
        *pbIsIncludingFaceAboveParent = false;
        const std::vector<AX_ELEMENT*> vFace = st_Faces(nFace, apzFace);
        st_ElementIdSet setWall;
        if (st_GetWallFace2CalculateDepth(nFace, apzFace, &setWall) != 0)
            AX_RAISE("st_GetWallFace2CalculateDepth");
        // One range over the given faces; it stays invalid if no point was sampled.
        const auto range = [&](const std::vector<AX_ELEMENT*>& v) {
            ST_HEIGHT_RANGE z;
            for (AX_ELEMENT* pzFace : v)
                if (st_UpdateHeightRange4Face(pzFace, zAxis, &z) != 0)
                    AX_RAISE("st_UpdateHeightRange4Face");
            return z;
        };
        std::vector<ST_HEIGHT_RANGE> vRange;
        for (const std::vector<AX_ELEMENT*>& vGroup :
             sphole::ConnectedGroups(std::vector<AX_ELEMENT*>(setWall.begin(), setWall.end())))
            vRange.push_back(range(vGroup));
        // The reference: the wall group whose top lies nearest the origin.
        size_t iRef = vRange.size();
        // Compares absolute tops, so a top at 1 wins over tops at -4 and 30. The first valid group
        // is taken unconditionally, and on a tie the earlier one stays.
        for (size_t i = 0; i < vRange.size(); ++i)
            if (vRange[i].bValid && (iRef == vRange.size() || std::fabs(vRange[i].dMax) < std::fabs(vRange[iRef].dMax)))
                iRef = i;
        if (iRef == vRange.size())
            return 0;
        const double dRefMax = vRange[iRef].dMax;
        // The depth serves as the threshold. With a reference from -10 to 0 it is 10: a top at 12
        // counts as above the parent, while a top at exactly 10 does not. The reference group
        // itself gives a difference of 0 and cannot trigger the test.
        const double dDepth = dRefMax - vRange[iRef].dMin;
        for (const ST_HEIGHT_RANGE& z : vRange)
            if (z.bValid && z.dMax - dRefMax > dDepth) {
                *pbIsIncludingFaceAboveParent = true;
                return 0;
            }
        for (AX_ELEMENT* pzFace : vFace) {
            // Wall faces were already measured as part of their connected group.
            if (setWall.count(pzFace) != 0)
                continue;
            const ST_HEIGHT_RANGE z = range({pzFace});
            if (z.bValid && z.dMax - dRefMax > dDepth) {
                *pbIsIncludingFaceAboveParent = true;
                return 0;
            }
        }
        return 0;
    });
}

// Grows a region of faces from the outer side of the loop edges and reports whether it contains
// both an SFace and that SFace's general-hole child. If the growth runs into the group, the answer
// is false, but psetRegion keeps the faces joined up to then, so its content is a complete region
// only when the growth ran to its end.
int st_IsRegionWithHoleParentAndChild(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                      bool* pbIsRegionWithHole, st_ElementIdSet* psetRegion)
{
    static const char* const acName = "st_IsRegionWithHoleParentAndChild";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsRegionWithHole);
        AX_CHECK(psetRegion);
        *pbIsRegionWithHole = false;
        const std::vector<AX_ELEMENT*> vFace = st_Faces(nFace, apzFace);
        AX_CHECK(nEdge >= 0);
        AX_CHECK(nEdge == 0 || apzEdge != nullptr);
        if (vFace.empty() || nEdge == 0)
            return 0;
        const st_ElementIdSet setGroup(vFace.begin(), vFace.end());
        const st_ElementIdSet setLoopEdge(apzEdge, apzEdge + nEdge);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(vFace[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // The face count bounds the growth: each layer adds at least one new face, so there cannot
        // be more layers than faces.
        int nBodyFace = 0;
        if (ax_GetBodyFaceNum(pzBody, &nBodyFace) != 0)
            AX_RAISE("ax_GetBodyFaceNum");

        // Kept apart from the caller's set, so that faces already in psetRegion do not stop the
        // growth from passing through them.
        st_ElementIdSet setRegion;
        const auto join = [&](AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvLayer) {
            if (setRegion.insert(pzFace).second) {
                psetRegion->insert(pzFace);
                pvLayer->push_back(pzFace);
            }
        };
        std::vector<AX_ELEMENT*> vLayer;
        for (AX_ELEMENT* pzEdge : setLoopEdge) {
            AX_ELEMENT* pzUvc = nullptr;
            const int iRc = sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setGroup, ST_GROUP_SIDE_OUTSIDE, &pzUvc);
            // A failure on one edge is logged and costs only that starting point; the region can
            // still grow from the other edges.
            if (iRc != 0 && iRc != -1) {
                ax_ErrorClear(acName, iRc, "sp_GetUvcAtSpecifiedSideOfFaceGroup", __FILE__, __LINE__);
                continue;
            }
            AX_ELEMENT* pzFace = nullptr;
            if (pzUvc == nullptr)
                continue;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            if (pzFace != nullptr)
                join(pzFace, &vLayer);
        }
        // Each pass crosses the boundary edges of the newest layer only. For a strip of faces
        // A-B-C starting at A, the layers are {A}, {B}, {C}, and an empty one that ends the loop.
        for (int nLayer = 1; !vLayer.empty() && nLayer <= nBodyFace; ++nLayer) {
            std::vector<AX_ELEMENT*> vNext;
            for (const std::vector<AX_ELEMENT*>& vLoop : sphole::BoundaryLoops(vLayer))
                for (AX_ELEMENT* pzEdge : vLoop) {
                    // The loop edges separate the region from the group, so they are not crossed.
                    if (setLoopEdge.count(pzEdge) != 0)
                        continue;
                    for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                             return ax_GetEdgeAllFace(pzEdge, pn, papz);
                         })) {
                        if (pzFace == nullptr || setRegion.count(pzFace) != 0)
                            continue;
                        if (setGroup.count(pzFace) != 0)
                            return 0; // the region runs into the group: no nested region
                        join(pzFace, &vNext);
                    }
                }
            vLayer.swap(vNext);
        }
        // Every layer brings new faces of the body, so this is never reached.
        if (!vLayer.empty())
            AX_RAISE("the region outgrew the body");

        st_ElementIdSet setSFace;
        for (AX_ELEMENT* pzFace : setRegion)
            if (AX_ELEMENT* pzSFace = st_SFaceOf(pzFace))
                setSFace.insert(pzSFace);
        for (AX_ELEMENT* pzSFace : setSFace) {
            bool bOk = true;
            const std::vector<AX_ELEMENT*> vChild =
                st_RelatedOrLog(acName, pzSFace, st_GetSFaceGeneralHoleChild, "st_GetSFaceGeneralHoleChild", &bOk);
            // Only the first child listed is compared with the region, and one match is enough.
            if (!vChild.empty() && setSFace.count(vChild.front()) != 0) {
                *pbIsRegionWithHole = true;
                break;
            }
        }
        return 0;
    });
}

// Clears wall marks and general pocket-hole attributes from the faces. Failures are logged and the
// work goes on with the next step or face, so a result of 0 does not mean that each removal
// succeeded.
int st_RemoveHoleAttrInAdditionalFaces(const st_ElementIdSet& setFace)
{
    static const char* const acName = "st_RemoveHoleAttrInAdditionalFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vAttr;
        for (AX_ELEMENT* pzFace : setFace) {
            int iType = ST_SEARCH_NONE;
            // Marks are erased only from faces whose search type is wall; other types are left
            // alone. The attribute look-up below follows even if this step failed.
            int iRc = st_GetHoleSearchType(pzFace, &iType);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_GetHoleSearchType", __FILE__, __LINE__);
            else if (iType == ST_SEARCH_WALL && (iRc = st_EraseWallRelatedMarkFromFace(pzFace)) != 0)
                ax_ErrorClear(acName, iRc, "st_EraseWallRelatedMarkFromFace", __FILE__, __LINE__);
            AX_ELEMENT* pzAttr = nullptr;
            iRc = sp_GetRelatedGeneralPocketHoleAttr(pzFace, &pzAttr);
            if (iRc != 0) {
                ax_ErrorClear(acName, iRc, "sp_GetRelatedGeneralPocketHoleAttr", __FILE__, __LINE__);
                continue;
            }
            if (pzAttr != nullptr && !st_Contains(vAttr, pzAttr))
                vAttr.push_back(pzAttr);
        }
        // Deleted only after the faces have been read. Several faces can lead to the same
        // attribute, and deleting it at the first one would leave the others to be looked up
        // against a removed attribute, or delete it twice.
        for (AX_ELEMENT* pzAttr : vAttr) {
            const int iRc = ax_delatr(&pzAttr);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "ax_delatr", __FILE__, __LINE__);
        }
        return 0;
    });
}

// True if a round-hole attribute is found for each face. The attributes are not compared with one
// another, a failing look-up counts as no attribute, and an empty group gives true.
bool st_IsSubsetOfCircularHole(int nFace, AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "st_IsSubsetOfCircularHole";
    return KXU_GUARD_RC(acName, false, [&] {
        for (AX_ELEMENT* pzFace : st_Faces(nFace, apzFace)) {
            bool bOk = true;
            if (st_RoundHoleOrLog(acName, pzFace, &bOk) == nullptr)
                return false;
        }
        return true;
    });
}

// Decides whether the group is one round hole plus, at most, faces that do not belong to a general
// hole. The optional attribute pointer is written only when the answer is true, so callers should
// not read it otherwise.
int st_IsCircularHoleRegion(int nFace, AX_ELEMENT* const* apzFace, bool* pbIsCircularHole,
                            AX_ELEMENT** ppzCircularHoleAttr)
{
    static const char* const acName = "st_IsCircularHoleRegion";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbIsCircularHole);
        *pbIsCircularHole = false;
        const std::vector<AX_ELEMENT*> vFace = st_Faces(nFace, apzFace);
        AX_ELEMENT* pzHole = nullptr;
        // The first attribute found picks the hole that the rest of the group is measured against.
        for (AX_ELEMENT* pzFace : vFace) {
            bool bOk = true;
            if ((pzHole = st_RoundHoleOrLog(acName, pzFace, &bOk)) != nullptr)
                break;
        }
        if (pzHole == nullptr)
            return 0;
        double adDiameter[2] = {0, 0};
        double adTerminal[6] = {0, 0, 0, 0, 0, 0};
        const std::vector<AX_ELEMENT*> vHoleFace = sphole::ReadHole(pzHole, adDiameter, adTerminal);
        // The group must contain the whole hole. With hole faces A and B, the group {A, B, C} goes
        // on to the next test, while {A, C} is refused because B is missing.
        for (AX_ELEMENT* pzFace : vHoleFace)
            if (!st_Contains(vFace, pzFace))
                return 0;
        // Faces beyond the hole are tolerated if they have no single SFace or if their SFace has
        // no general-hole parent. A failing parent look-up is read as no parent and does not
        // refuse the group.
        for (AX_ELEMENT* pzFace : vFace) {
            AX_ELEMENT* pzSFace = st_SFaceOf(pzFace);
            if (pzSFace == nullptr || st_Contains(vHoleFace, pzFace))
                continue;
            bool bOk = true;
            if (!st_RelatedOrLog(acName, pzSFace, st_GetSFaceGeneralHoleParent, "st_GetSFaceGeneralHoleParent", &bOk)
                     .empty())
                return 0;
        }
        *pbIsCircularHole = true;
        if (ppzCircularHoleAttr != nullptr)
            *ppzCircularHoleAttr = pzHole;
        return 0;
    });
}

// Replaces the round-hole attribute by a new one that covers the given faces and keeps the old
// diameters, terminal points and type. On success the caller's pointer names the new attribute;
// the old one is gone, so other copies of that pointer must not be used any more.
int st_ModifyCircularHoleRegion(AX_ELEMENT** ppzCircularHoleAttr, int nFace, AX_ELEMENT* const* apzFace)
{
    return KXU_GUARD_RC("st_ModifyCircularHoleRegion", 99, [&] {
        AX_CHECK(ppzCircularHoleAttr);
        AX_CHECK(*ppzCircularHoleAttr);
        const std::vector<AX_ELEMENT*> vFace = st_Faces(nFace, apzFace);
        // A hole that never got a type passes on none.
        int iType = SP_HOLE_TYPE_OTHER;
        const int iTypeRc = st_GetHoleTypeProperty(*ppzCircularHoleAttr, &iType);
        // A hole without a stored type is a normal case. The code is kept because the type is
        // copied below only if one was really read.
        if (iTypeRc != 0 && iTypeRc != ST_HOLE_TYPE_NONE_STORED)
            AX_RAISE("st_GetHoleTypeProperty");
        double adDiameter[2] = {0, 0};
        double adTerminal[6] = {0, 0, 0, 0, 0, 0};
        // Only the measures are wanted; the old face list is ignored, since the new attribute gets
        // the faces passed in.
        sphole::ReadHole(*ppzCircularHoleAttr, adDiameter, adTerminal);
        // The new attribute first: whatever fails, the hole keeps a record.
        AX_ELEMENT* pzNew = nullptr;
        if (sp_CreateHoleAttr(static_cast<int>(vFace.size()), vFace.data(), adDiameter, adTerminal, &pzNew) != 0 ||
            pzNew == nullptr)
            AX_RAISE("sp_CreateHoleAttr");
        // If the type cannot be stored, the new attribute is removed again, so that the hole does
        // not end up with two records.
        if (iTypeRc == 0 && st_SetHoleTypeProperty(pzNew, iType) != 0) {
            ax_delatr(&pzNew);
            AX_RAISE("st_SetHoleTypeProperty");
        }
        // The old attribute goes last, when its replacement is complete. If deleting it fails, the
        // replacement is withdrawn.
        if (ax_delatr(ppzCircularHoleAttr) != 0) {
            ax_delatr(&pzNew);
            AX_RAISE("ax_delatr");
        }
        *ppzCircularHoleAttr = pzNew;
        return 0;
    });
}
