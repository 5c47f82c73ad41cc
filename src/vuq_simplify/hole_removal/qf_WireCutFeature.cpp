/*
 * Finds the walls of openings that run right through a body along one direction, so that a
 * straight wire could cut them. st_CheckSEdge4WireCutFeature judges a single concave corner edge
 * and, when it passes, adds the faces on both sides and the edge's UV curves to the caller's sets.
 * st_ExpandWireCutFeature starts from faces already given, takes the opening direction from the
 * first one, groups them, and works out the stretch along that direction which the groups share.
 * It then walks outwards from neighbour to neighbour, keeping wall faces that are open at both
 * ends and overlap that stretch. Both paths rest on half-line tests against the body and on
 * tolerances read from the model at each call.
 */
#include "vuq_simplify/hole_removal/qf_WireCutFeature.h"

#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/qf_FaceNormalAndSpan.h"
#include "vuq_simplify/hole_removal/qf_HalfLineIntersection.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/hole_removal/sp_IsFaceRelated2Fillet.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/ax_SbrepTypes.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Handed to the guards of the int functions as their failure value, and kept different from
// QF_RC_NO_EDGE so that a caller can tell an error from a face without measurable edges.
const int QF_RC_INTERNAL = 99;
const int QF_RC_NO_EDGE = -1;

// A small face joins a group when its outer edges span less than this
// share of its inner ones.
const double QF_SMALL_FACE_RATIO = 0.1;

void st_GetTol(double adTol[3])
{
    qfarr::Must(ax_GetTol(adTol), "ax_GetTol");
}

double st_GetTolByIndex(int iIndex)
{
    double d = 0.0;
    qfarr::Must(ax_GetTolByIndex(iIndex, &d), "ax_GetTolByIndex");
    return d;
}

// Plain dot product. With a direction of unit length it gives the position of a point along that
// direction, which is how the spans here are to be read.
double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// A span (low, high) along the opening direction; (1, -1) is empty.
struct st_Span {
    // The default bounds are deliberately crossed, so a fresh span counts as empty and the first
    // Unite replaces it outright. A default of (0, 0) would wrongly pull the origin into every
    // union.
    double dLow = 1.0;
    double dHigh = -1.0;
    bool Empty() const { return dLow > dHigh; }
    // An empty span reports -2, below the 0 of a flat one, so that comparisons of lengths can tell
    // "no edges at all" from "edges lying flat across the direction".
    double Length() const { return Empty() ? -2.0 : dHigh - dLow; }
    void Unite(const st_Span& z)
    {
        if (z.Empty())
            return;
        // The crossed default bounds must not take part in min and max: uniting (1, -1) with (5,
        // 8) that way would give (1, 8) instead of (5, 8).
        if (Empty()) {
            *this = z;
            return;
        }
        dLow = std::min(dLow, z.dLow);
        dHigh = std::max(dHigh, z.dHigh);
    }
    // Disjoint spans come out crossed and therefore empty: (0, 2) with (5, 8) gives (5, 2). The
    // low end can only rise and the high end only fall, so an empty span stays empty here and only
    // Unite or an assignment revives it.
    void Intersect(const st_Span& z)
    {
        dLow = std::max(dLow, z.dLow);
        dHigh = std::min(dHigh, z.dHigh);
    }
};

// The array starts as the empty span, so if the call succeeds without writing bounds the edge adds
// nothing to a union.
st_Span st_EdgeSpan(AX_ELEMENT* pzEdge, const double adDir[3])
{
    double ad[2] = {1.0, -1.0};
    qfarr::Must(qf_CalcEdgeSpanInOpeningDir(pzEdge, adDir, ad), "qf_CalcEdgeSpanInOpeningDir");
    return {ad[0], ad[1]};
}

// Copies the pointers into a vector, so the result stays usable after the local list is gone. The
// loops themselves still belong to the model. The next helpers follow the same pattern.
std::vector<AX_ELEMENT*> st_FaceLoops(AX_ELEMENT* pzFace)
{
    qfarr::ElementList z;
    qfarr::Must(ax_GetFaceAllLoop(pzFace, &z.n, z.a.Out()), "ax_GetFaceAllLoop");
    return std::vector<AX_ELEMENT*>(z.a.Get(), z.a.Get() + z.Count());
}

std::vector<AX_ELEMENT*> st_LoopUvcs(AX_ELEMENT* pzLoop)
{
    qfarr::ElementList z;
    qfarr::Must(ax_GetLoopAllUVc(pzLoop, &z.n, z.a.Out()), "ax_GetLoopAllUVc");
    return std::vector<AX_ELEMENT*>(z.a.Get(), z.a.Get() + z.Count());
}

// A missing edge is treated as an error just like a failed call, so callers can use the result
// without a null test.
AX_ELEMENT* st_UvcEdge(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

// The direction array is fetched only because the call delivers it along with the faces; it is
// dropped here.
std::vector<AX_ELEMENT*> st_SFaceFaces(AX_ELEMENT* pzSFace)
{
    qfarr::ElementList z;
    qfarr::AxArray<int> aeDir;
    qfarr::Must(ax_GetSFaceAllFace(pzSFace, &z.n, z.a.Out(), aeDir.Out()), "ax_GetSFaceAllFace");
    return std::vector<AX_ELEMENT*>(z.a.Get(), z.a.Get() + z.Count());
}

std::vector<AX_ELEMENT*> st_STEdgeUvcs(AX_ELEMENT* pzSTEdge)
{
    qfarr::ElementList z;
    qfarr::AxArray<int> aeDir;
    qfarr::Must(ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &z.n, z.a.Out(), aeDir.Out()),
                "ax_GetSTEdgeAllUVCrvWithDirection");
    return std::vector<AX_ELEMENT*>(z.a.Get(), z.a.Get() + z.Count());
}

// The faces next to the given ones across their edges, the given ones left out.
QfElementSet st_Neighbours(const QfElementSet& zFaces)
{
    // The call takes a plain array, so the set is copied into contiguous storage first. Returning
    // a set removes duplicates when one face touches several of the given ones.
    std::vector<AX_ELEMENT*> v(zFaces.begin(), zFaces.end());
    qfarr::ElementList z;
    qfarr::Must(ax_GetFacesAllConnectedFaces(static_cast<int>(v.size()), v.data(), 0, &z.n, z.a.Out()),
                "ax_GetFacesAllConnectedFaces");
    return QfElementSet(z.a.Get(), z.a.Get() + z.Count());
}

// The union of the spans of the group's faces that are no fillet.
st_Span st_GroupSpan(const QfElementSet& zGroup, const double adDir[3])
{
    st_Span zSpan;
    for (AX_ELEMENT* pzFace : zGroup) {
        // Fillet faces would stretch or shift the span beyond the straight part of the wall. A
        // group made up of fillets alone therefore yields an empty span, which the caller has to
        // skip.
        if (sp_IsFaceRelated2Fillet(pzFace, nullptr))
            continue;
        double ad[2] = {1.0, -1.0};
        qfarr::Must(qf_CalcFaceSpanInOpeningDir(pzFace, adDir, ad), "qf_CalcFaceSpanInOpeningDir");
        zSpan.Unite({ad[0], ad[1]});
    }
    return zSpan;
}

// Whether a half-line from the ST-edge's two test points, each leaving the
// wall away from the other end, runs into the body.
bool st_IsSTEdgeClosedAlongDir(AX_ELEMENT* pzBody, AX_ELEMENT* pzSTEdge, double dOffset, const double adDir[3])
{
    double adFirst[3] = {0.0, 0.0, 0.0}, adSecond[3] = {0.0, 0.0, 0.0};
    AX_ELEMENT* apzFirstSFace[2] = {nullptr, nullptr};
    AX_ELEMENT* apzSecondSFace[2] = {nullptr, nullptr};
    qfarr::Must(st_GetSamplePoint4TestingHalfLine(pzSTEdge, dOffset, adFirst, adSecond, apzFirstSFace, apzSecondSFace),
                "st_GetSamplePoint4TestingHalfLine");
    const double adV[3] = {adSecond[0] - adFirst[0], adSecond[1] - adFirst[1], adSecond[2] - adFirst[2]};
    // The order of the two test points along the direction is not assumed. With direction (0, 0,
    // 1), first point at z = 0 and second at z = 10, the sign is 1, so the first ray goes down and
    // the second up. With the points swapped the sign is -1 and both rays turn round, so each
    // still leads away from the other point.
    const double dSign = st_Dot(adV, adDir) > 0.0 ? 1.0 : -1.0;
    const double adFirstDir[3] = {-dSign * adDir[0], -dSign * adDir[1], -dSign * adDir[2]};
    const double adSecondDir[3] = {dSign * adDir[0], dSign * adDir[1], dSign * adDir[2]};
    return qf_IsHalfLineIntersectingBody(adFirst, adFirstDir, pzBody, apzFirstSFace) ||
           qf_IsHalfLineIntersectingBody(adSecond, adSecondDir, pzBody, apzSecondSFace);
}

} // namespace

// Decides whether a smooth S-edge should count as concave, by checking each underlying edge; one
// edge that fails settles the answer. An S-edge with an empty edge list passes, and the guard's
// failure value is false.
bool st_IsConcaveSEdgeOfG1Con(AX_ELEMENT* pzSEdge)
{
    return KXU_GUARD_RC("st_IsConcaveSEdgeOfG1Con", false, [&]() -> bool {
        int eType = 0;
        qfarr::Must(ax_GetSEdgeType(pzSEdge, &eType), "ax_GetSEdgeType");
        qfarr::ElementList zEdges;
        qfarr::AxArray<int> aeDir;
        qfarr::Must(ax_GetSEdgeAllEdge(pzSEdge, &zEdges.n, zEdges.a.Out(), aeDir.Out(), nullptr, nullptr),
                    "ax_GetSEdgeAllEdge");
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        const double dAngle = st_GetTolByIndex(3);
        for (int i = 0; i < zEdges.Count(); ++i) {
            int iConvex = 0, bSmooth = 0;
            int aiSign[2] = {0, 0};
            qfarr::Must(ax_CheckConvexConcave2(adTol, dAngle, zEdges.a[i], &iConvex, nullptr, &bSmooth, aiSign),
                        "ax_CheckConvexConcave2");
            // A nonzero convexity or a single sign of 1 rules the edge out, even if the other sign
            // is -1.
            if (iConvex != 0 || aiSign[0] == 1 || aiSign[1] == 1)
                return false;
            // At least one sign has to be -1: (-1, 0) passes, while (0, 0) gives no evidence of
            // concavity and fails.
            if (aiSign[0] != -1 && aiSign[1] != -1)
                return false;
        }
        return true;
    });
}

// Stops at the first S-edge of another convexity. A vertex without S-edges gives true, so for such
// a vertex the caller sees a match with whatever type it asked for.
bool st_IsSVertexWithAllSpecifiedConvexitySEdge(AX_ELEMENT* pzSVertex, int eType)
{
    return KXU_GUARD_RC("st_IsSVertexWithAllSpecifiedConvexitySEdge", false, [&]() -> bool {
        qfarr::ElementList zSEdges;
        qfarr::Must(ax_GetSVertexAllSEdge(pzSVertex, &zSEdges.n, zSEdges.a.Out()), "ax_GetSVertexAllSEdge");
        for (int i = 0; i < zSEdges.Count(); ++i) {
            int e = AX_SEDGE_CONVEXITY_UNKNOWN;
            qfarr::Must(ax_GetSEdgeConvexityType(zSEdges.a[i], &e), "ax_GetSEdgeConvexityType");
            if (e != eType)
                return false;
        }
        return true;
    });
}

// Runs the topology checks first and the half-line tests last, leaving at the first check that
// fails. The return value is 0 both for a rejected edge and for an accepted one; only growth of
// the two sets shows acceptance. The sets are added to and not cleared, so results can be gathered
// over many edges.
int st_CheckSEdge4WireCutFeature(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge,
                                 QfElementSet* pFaces, QfElementSet* pUvcs)
{
    return KXU_GUARD_RC("st_CheckSEdge4WireCutFeature", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pzCheckOpt);
        AX_CHECK(pFaces && pUvcs);
        // Twice the basic tolerance sets the offset of the test points, which keeps the rays from
        // starting right on the walls.
        const double dOffset = 2.0 * st_GetTolByIndex(0);
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);

        int eConvexity = AX_SEDGE_CONVEXITY_UNKNOWN;
        qfarr::Must(ax_GetSEdgeConvexityType(pzSEdge, &eConvexity), "ax_GetSEdgeConvexityType");
        // Walls that meet tangentially are reported as smooth, so they get a second look and are
        // promoted to concave when their edges show it. Without this, corners with rounded
        // transitions would be dropped by the next test.
        if (eConvexity == AX_SEDGE_CONVEXITY_SMOOTH && st_IsConcaveSEdgeOfG1Con(pzSEdge))
            eConvexity = AX_SEDGE_CONVEXITY_CONCAVE;
        if (eConvexity != AX_SEDGE_CONVEXITY_CONCAVE)
            return 0;

        // A corner whose end meets only concave edges runs into a floor.
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        qfarr::Must(ax_GetSEdgeSVertices(pzSEdge, &pzStart, &pzEnd), "ax_GetSEdgeSVertices");
        if (st_IsSVertexWithAllSpecifiedConvexitySEdge(pzStart, AX_SEDGE_CONVEXITY_CONCAVE) ||
            st_IsSVertexWithAllSpecifiedConvexitySEdge(pzEnd, AX_SEDGE_CONVEXITY_CONCAVE))
            return 0;

        qfarr::ElementList zSTEdges;
        qfarr::Must(ax_GetSEdgeAllSTEdge(pzSEdge, &zSTEdges.n, zSTEdges.a.Out()), "ax_GetSEdgeAllSTEdge");
        // The code below indexes exactly two sides, so an S-edge bordering one S-face, or more
        // than two, is turned away here.
        if (zSTEdges.Count() != 2)
            return 0;
        AX_ELEMENT* apzSFace[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            qfarr::Must(ax_GetSTEdgeSFace(zSTEdges.a[i], &apzSFace[i]), "ax_GetSTEdgeSFace");
            if (apzSFace[i] == nullptr)
                return 0;
        }

        double adDir[3] = {0.0, 0.0, 0.0};
        // The direction comes from the first side only. The loop below then holds both sides to
        // it, which is what makes them walls of the same opening.
        qfarr::Must(st_GetSFaceRelatedOpeningDir(apzSFace[0], adDir), "st_GetSFaceRelatedOpeningDir");
        for (AX_ELEMENT* pzSFace : apzSFace) {
            double adSum[3] = {0.0, 0.0, 0.0}, adUnit[3] = {0.0, 0.0, 0.0};
            if (!qf_IsSFaceWithNormalPerpendicular2Vector(QF_WIRE_CUT_WALL_ANGLE, adDir, pzSFace, adSum))
                return 0;
            qfarr::Must(hxVecUnt(adTol[1], adSum, adUnit), "hxVecUnt");
        }

        // Both sides must be open at both ends; one blocked ray on either side is enough to reject
        // the corner as a pocket rather than a through cut.
        for (int i = 0; i < 2; ++i)
            if (st_IsSTEdgeClosedAlongDir(pzBody, zSTEdges.a[i], dOffset, adDir))
                return 0;

        // Read everything before the caller's sets grow.
        std::vector<AX_ELEMENT*> vFace, vUvc;
        for (int i = 0; i < 2; ++i) {
            const std::vector<AX_ELEMENT*> vF = st_SFaceFaces(apzSFace[i]);
            vFace.insert(vFace.end(), vF.begin(), vF.end());
            const std::vector<AX_ELEMENT*> vU = st_STEdgeUvcs(zSTEdges.a[i]);
            vUvc.insert(vUvc.end(), vU.begin(), vU.end());
        }
        pFaces->insert(vFace.begin(), vFace.end());
        pUvcs->insert(vUvc.begin(), vUvc.end());
        return 0;
    });
}

// Finds the edges lying lowest and highest along the direction by comparing the middle of each
// edge's sampled span. For edges spanning (0, 0), (0, 10) and (10, 10) the middles are 0, 5 and
// 10, so the first is low and the third is high. Ties keep the edge met first, and if all middles
// agree both outputs name the same edge. When no edge gives a sample, both stay null and
// QF_RC_NO_EDGE is returned.
int st_GetHiAndLoEdgeInFaceWRTDir(AX_ELEMENT* pzFace, const double adDir[3], AX_ELEMENT** ppzEdgeLo,
                                  AX_ELEMENT** ppzEdgeHi)
{
    return KXU_GUARD_RC("st_GetHiAndLoEdgeInFaceWRTDir", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(ppzEdgeLo && ppzEdgeHi);
        AX_CHECK(adDir != nullptr);
        *ppzEdgeLo = nullptr;
        *ppzEdgeHi = nullptr;
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        double dLow = 0.0, dHigh = 0.0;
        bool bMeasured = false;
        for (AX_ELEMENT* pzLoop : st_FaceLoops(pzFace)) {
            for (AX_ELEMENT* pzUvc : st_LoopUvcs(pzLoop)) {
                AX_ELEMENT* pzEdge = st_UvcEdge(pzUvc);
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                int nParam = 0;
                qfarr::AxArray<double> adParam;
                qfarr::Must(gm_SamplePointsOnCurve(adTol[1], pzCurve, 1, &nParam, adParam.Out()),
                            "gm_SamplePointsOnCurve");
                st_Span zSpan;
                for (int i = 0; i < nParam && adParam.Get() != nullptr; ++i) {
                    double adPoint[3] = {0.0, 0.0, 0.0};
                    qfarr::Must(ax_gtptvc(adTol, 0, adParam[i], pzCurve, adPoint, nullptr, nullptr), "ax_gtptvc");
                    const double d = st_Dot(adPoint, adDir);
                    // Each sample enters as a zero-length span, so the union grows to cover the
                    // lowest and highest sample, whichever way the curve runs.
                    zSpan.Unite({d, d});
                }
                if (zSpan.Empty())
                    continue;
                // The middle is used rather than an end, because a side edge running the full
                // height shares its ends with the top and bottom edges and would tie with them.
                const double dMiddle = 0.5 * (zSpan.dLow + zSpan.dHigh);
                if (!bMeasured || dMiddle < dLow) {
                    dLow = dMiddle;
                    *ppzEdgeLo = pzEdge;
                }
                if (!bMeasured || dMiddle > dHigh) {
                    dHigh = dMiddle;
                    *ppzEdgeHi = pzEdge;
                }
                // Set after both comparisons, so that the first measured edge becomes low and high
                // at once and the zeros in dLow and dHigh are never compared with real positions.
                bMeasured = true;
            }
        }
        return bMeasured ? 0 : QF_RC_NO_EDGE;
    });
}

// A face qualifies when half-lines leaving from its lowest and its highest edge both miss the
// body, so the opening is clear at either end. The guard's failure value is false, so a face that
// cannot be tested is left out rather than added.
bool st_IsAdditionalFace4WireCut(AX_ELEMENT* pzFace, AX_ELEMENT* pzBody, const double adDir[3])
{
    return KXU_GUARD_RC("st_IsAdditionalFace4WireCut", false, [&]() -> bool {
        AX_ELEMENT *pzLo = nullptr, *pzHi = nullptr;
        qfarr::Must(st_GetHiAndLoEdgeInFaceWRTDir(pzFace, adDir, &pzLo, &pzHi), "st_GetHiAndLoEdgeInFaceWRTDir");
        double adStart[3] = {0.0, 0.0, 0.0}, adLine[3] = {0.0, 0.0, 0.0};
        qfarr::Must(st_GetTestHalfLine(pzLo, 0, adDir, adStart, adLine), "st_GetTestHalfLine");
        if (qf_IsHalfLineIntersectingBody(adStart, adLine, pzBody, nullptr))
            return false;
        qfarr::Must(st_GetTestHalfLine(pzHi, 1, adDir, adStart, adLine), "st_GetTestHalfLine");
        return !qf_IsHalfLineIntersectingBody(adStart, adLine, pzBody, nullptr);
    });
}

// Puts a face that the edge pass left alone into an existing group, if a single group holds all
// its neighbours among the given faces and its remaining edges are short along the direction. At
// most one group takes it. Finding none is not an error: the return is 0 and pGrouped is
// unchanged.
int st_AppendSmallFaceSurroundedByOneGroup(AX_ELEMENT* pzFace, const QfElementSet& zAll, const double adDir[3],
                                           std::vector<QfElementSet>* pGroups, QfElementSet* pGrouped)
{
    return KXU_GUARD_RC("st_AppendSmallFaceSurroundedByOneGroup", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pGroups && pGrouped);
        AX_CHECK(adDir != nullptr);
        std::vector<AX_ELEMENT*> vInner, vOuter;
        QfElementSet zNeighbour;
        for (AX_ELEMENT* pzLoop : st_FaceLoops(pzFace)) {
            for (AX_ELEMENT* pzUvc : st_LoopUvcs(pzLoop)) {
                AX_ELEMENT* pzEdge = st_UvcEdge(pzUvc);
                AX_ELEMENT* pzPartner = nullptr;
                qfarr::Must(ax_GetUvcNextInEdge(pzUvc, &pzPartner), "ax_GetUvcNextInEdge");
                AX_ELEMENT* pzPartnerFace = nullptr;
                // A UV curve with no partner, or one that is its own partner, has no second face,
                // so its edge falls among the outer ones.
                if (pzPartner != nullptr && pzPartner != pzUvc)
                    qfarr::Must(ax_GetUvcFace(pzPartner, &pzPartnerFace), "ax_GetUvcFace");
                if (pzPartnerFace == nullptr || zAll.count(pzPartnerFace) == 0) {
                    vOuter.push_back(pzEdge);
                } else {
                    vInner.push_back(pzEdge);
                    zNeighbour.insert(pzPartnerFace);
                }
            }
        }
        for (QfElementSet& zGroup : *pGroups) {
            // A quick way out: a group with fewer faces than there are neighbours cannot contain
            // them all.
            if (zGroup.size() < zNeighbour.size())
                continue;
            // std::includes needs both ranges sorted in the same order, so QfElementSet has to
            // remain an ordered set.
            if (!std::includes(zGroup.begin(), zGroup.end(), zNeighbour.begin(), zNeighbour.end()))
                continue;
            st_Span zInner, zOuter;
            for (AX_ELEMENT* pzEdge : vInner)
                zInner.Unite(st_EdgeSpan(pzEdge, adDir));
            for (AX_ELEMENT* pzEdge : vOuter)
                zOuter.Unite(st_EdgeSpan(pzEdge, adDir));
            // With inner edges spanning 20 and outer ones 1.5, 2 > 1.5 holds and the face joins;
            // an outer span of exactly 2 does not. Without outer edges the right side is -2, so a
            // fully enclosed face joins. With outer edges only, the left side is -0.2 and the face
            // stays out.
            if (QF_SMALL_FACE_RATIO * zInner.Length() > zOuter.Length()) {
                zGroup.insert(pzFace);
                pGrouped->insert(pzFace);
                return 0;
            }
        }
        return 0;
    });
}

// Groups faces in three passes whose order matters: first across shared edges that run square to
// the direction, then small leftover faces into the groups just built, and finally one new group
// for each face still alone. The result is built locally and moved to pGroups at the end, so an
// early exit leaves the caller's vector as it was.
int st_SeparateFacesByEdgeParallel2OpeningDir(int nFace, AX_ELEMENT* const* apzFace, const double adDir[3],
                                              std::vector<QfElementSet>* pGroups)
{
    return KXU_GUARD_RC("st_SeparateFacesByEdgeParallel2OpeningDir", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pGroups);
        AX_CHECK(adDir != nullptr);
        AX_CHECK(nFace >= 0);
        AX_CHECK(nFace == 0 || apzFace != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        std::vector<QfElementSet> vGroup;
        QfElementSet zGrouped;
        qfarr::ElementList zEdges;
        qfarr::AxArray<int> anUse;
        qfarr::Must(ax_CollectAllEdgeInFacesWithCounter(nFace, apzFace, &zEdges.n, zEdges.a.Out(), anUse.Out()),
                    "ax_CollectAllEdgeInFacesWithCounter");
        for (int i = 0; i < zEdges.Count(); ++i) {
            // A count of 2 means the edge lies between two of the given faces. Border edges of the
            // set, counted once, link nothing.
            if (anUse.Get() == nullptr || anUse[i] != 2)
                continue;
            AX_ELEMENT* pzEdge = zEdges.a[i];
            bool bAcross = false;
            // bAcross is assigned last in this block, so an error on the way leaves it false and
            // only this edge is passed over instead of the whole grouping failing.
            KXU_GUARD_CLEAR("st_SeparateFacesByEdgeParallel2OpeningDir", "an edge's angle", [&] {
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                double dStart = 0.0, dEnd = 0.0;
                qfarr::Must(gm_GetCurveParamRange(pzCurve, &dStart, &dEnd), "gm_GetCurveParamRange");
                double adPoint[3] = {0.0, 0.0, 0.0}, adTangent[3] = {0.0, 0.0, 0.0};
                qfarr::Must(ax_gtptvc(adTol, 1, 0.5 * (dStart + dEnd), pzCurve, adPoint, adTangent, nullptr),
                            "ax_gtptvc");
                double dAngle = 0.0;
                qfarr::Must(hxVecRad(adTol[1], adTangent, adDir, &dAngle), "hxVecRad");
                // A tangent at right angles to the direction gives a difference of 0 and passes,
                // so faces stacked one above the other are joined. An edge running along the
                // direction differs by about 1.57 and is left as a boundary between neighbouring
                // walls.
                bAcross = std::fabs(dAngle - M_PI / 2) < QF_WIRE_CUT_WALL_ANGLE;
            });
            if (!bAcross)
                continue;
            qfarr::ElementList zEdgeFaces;
            qfarr::Must(ax_GetEdgeAllFace(pzEdge, &zEdgeFaces.n, zEdgeFaces.a.Out()), "ax_GetEdgeAllFace");
            // One past the last group stands for "not found", so the same value ends the search
            // loop early and tells the code below to open a new group.
            size_t iTarget = vGroup.size();
            for (int k = 0; k < zEdgeFaces.Count() && iTarget == vGroup.size(); ++k) {
                if (zGrouped.count(zEdgeFaces.a[k]) == 0)
                    continue;
                for (size_t g = 0; g < vGroup.size(); ++g)
                    if (vGroup[g].count(zEdgeFaces.a[k]) != 0) {
                        iTarget = g;
                        break;
                    }
            }
            if (iTarget == vGroup.size())
                vGroup.emplace_back();
            for (int k = 0; k < zEdgeFaces.Count(); ++k) {
                vGroup[iTarget].insert(zEdgeFaces.a[k]);
                zGrouped.insert(zEdgeFaces.a[k]);
            }
        }
        const QfElementSet zAll(apzFace, apzFace + nFace);
        // Groups grow during this pass, so a face tried later can join because of one added before
        // it. A failure is logged and the face simply goes on to the next pass.
        for (int i = 0; i < nFace; ++i) {
            if (zGrouped.count(apzFace[i]) != 0)
                continue;
            const int iRc = st_AppendSmallFaceSurroundedByOneGroup(apzFace[i], zAll, adDir, &vGroup, &zGrouped);
            if (iRc != 0)
                KxuErrorLog::ErrorClear("st_SeparateFacesByEdgeParallel2OpeningDir", iRc,
                                        "st_AppendSmallFaceSurroundedByOneGroup", __FILE__, __LINE__);
        }
        for (int i = 0; i < nFace; ++i) {
            if (zGrouped.count(apzFace[i]) != 0)
                continue;
            vGroup.push_back(QfElementSet{apzFace[i]});
            // Marking the face here also keeps a pointer listed twice in apzFace from opening a
            // second group.
            zGrouped.insert(apzFace[i]);
        }
        *pGroups = std::move(vGroup);
        return 0;
    });
}

// Searches breadth first, in rounds of neighbouring faces. Fewer than one given face returns 0
// with pResult untouched, and so does a set of groups without a usable common span. pResult is
// filled as the search goes, so an error halfway can leave it holding the faces accepted so far.
int st_ExpandWireCutFeature(const QF_CHECK_OPTION* /*pzCheckOpt*/, AX_ELEMENT* pzBody, int nFace,
                            AX_ELEMENT* const* apzFace, QfElementSet* pResult)
{
    return KXU_GUARD_RC("st_ExpandWireCutFeature", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pResult);
        if (nFace < 1)
            return 0;
        AX_CHECK(apzFace != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        st_GetTol(adTol);
        const double dTol0 = st_GetTolByIndex(0);
        int nBodyFace = 0;
        {
            qfarr::ElementList zAll;
            qfarr::Must(ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &zAll.n, zAll.a.Out()), "ax_GetAllElement");
            nBodyFace = zAll.Count();
        }
        double adDir[3] = {0.0, 0.0, 0.0};
        qfarr::Must(qf_GetFaceRelatedOpeningDir(apzFace[0], adDir), "qf_GetFaceRelatedOpeningDir");

        std::vector<QfElementSet> vGroup;
        qfarr::Must(st_SeparateFacesByEdgeParallel2OpeningDir(nFace, apzFace, adDir, &vGroup),
                    "st_SeparateFacesByEdgeParallel2OpeningDir");
        // An empty intersection is replaced by the next group's span.
        st_Span zCommon;
        for (const QfElementSet& zGroup : vGroup) {
            const st_Span zSpan = st_GroupSpan(zGroup, adDir);
            if (zSpan.Empty())
                continue;
            // Spans (0, 10) and (4, 12) leave (4, 10).
            if (zCommon.Empty())
                zCommon = zSpan;
            else
                zCommon.Intersect(zSpan);
        }
        if (zCommon.Empty())
            return 0;

        const QfElementSet zGiven(apzFace, apzFace + nFace);
        pResult->insert(zGiven.begin(), zGiven.end());
        // Starting with the given faces marked as visited keeps the search from testing them again
        // as neighbours of their own neighbours.
        QfElementSet zVisited = zGiven;
        QfElementSet zFrontier = st_Neighbours(zGiven);
        for (int iRound = 0;;) {
            QfElementSet zAccepted;
            for (AX_ELEMENT* pzFace : zFrontier) {
                // Faces are marked before they are tested, so each is judged once, even if it was
                // rejected. A face turned down for its span need not be retried, as the common
                // span only narrows from here on.
                if (!zVisited.insert(pzFace).second)
                    continue;
                double adNormal[3] = {0.0, 0.0, 0.0}, adPoint[3] = {0.0, 0.0, 0.0}, adUnit[3] = {0.0, 0.0, 0.0};
                if (!qf_IsFaceWithNormalPerpendicular2Vector(QF_WIRE_CUT_WALL_ANGLE, adDir, pzFace, adNormal,
                                                             adPoint))
                    continue;
                // Unit length matters because the vector serves twice: it sets the start point
                // exactly dTol0 off the face, clear of the face itself, and it is the direction of
                // the ray.
                qfarr::Must(hxVecUnt(adTol[1], adNormal, adUnit), "hxVecUnt");
                // The face must look at material across the opening.
                const double adStart[3] = {adPoint[0] + dTol0 * adUnit[0], adPoint[1] + dTol0 * adUnit[1],
                                           adPoint[2] + dTol0 * adUnit[2]};
                if (!qf_IsHalfLineIntersectingBody(adStart, adUnit, pzBody, nullptr))
                    continue;
                if (!st_IsAdditionalFace4WireCut(pzFace, pzBody, adDir))
                    continue;
                double ad[2] = {1.0, -1.0};
                const int iRc = qf_CalcFaceSpanInOpeningDir(pzFace, adDir, ad);
                if (iRc != 0) {
                    KxuErrorLog::ErrorClear("st_ExpandWireCutFeature", iRc, "qf_CalcFaceSpanInOpeningDir", __FILE__,
                                            __LINE__);
                    continue;
                }
                const st_Span zSpan{ad[0], ad[1]};
                // The comparison is strict, so spans that merely touch do not overlap: (0, 10) and
                // (10, 15) are refused.
                if (!(zCommon.dHigh > zSpan.dLow && zSpan.dHigh > zCommon.dLow))
                    continue;
                // Narrowing takes effect at once, also for faces tried later in the same round.
                // From (4, 10), accepting a face at (6, 20) leaves (6, 10), and a face at (0, 5)
                // no longer fits.
                zCommon.Intersect(zSpan);
                pResult->insert(pzFace);
                zAccepted.insert(pzFace);
            }
            if (zAccepted.empty())
                break;
            zFrontier.clear();
            // Only faces accepted in this round pass the search on, so a rejected face acts as a
            // barrier and whatever lies behind it must be reached another way.
            for (AX_ELEMENT* pzFace : st_Neighbours(zAccepted))
                if (zVisited.count(pzFace) == 0)
                    zFrontier.insert(pzFace);
            // Each round has to accept a face not seen before, so the search ends by itself. The
            // body's face count is a backstop against running on.
            if (++iRound > nBodyFace)
                break;
        }
        return 0;
    });
}
