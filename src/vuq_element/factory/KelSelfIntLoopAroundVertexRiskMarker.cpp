/*
 * Judges whether edge changes at a vertex may have made a face's loop cross itself there. Each
 * edge end is first stored as a point and an outward derivative, keyed by edge id and end, and
 * this must happen before the curves change. The check then evaluates the same ends again, pairs
 * each with the neighbouring edge across the vertex in every loop that uses it, and compares
 * stored and current geometry in a frame on the face. A risky pair marks the face with a related
 * attribute, and that mark also stops further tests of the face. Ends without stored data or
 * without a usable direction are skipped.
 */
#include "vuq_element/factory/KelSelfIntLoopAroundVertexRiskMarker.h"
#include "vuq_element/factory/st_ThrowOnFailure.h"

#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "vecmath/hx_vector.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <vector>

namespace vuq {

namespace {

using Geometry = KelSelfIntLoopAroundVertexRiskMarker::VxeGeometry;

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDegree = 0.017453292519943295;
// Values of the direction flag of a Uvc: forward when the loop runs along the edge from its start
// to its end, against when it runs the other way.
constexpr int kDirForward = 1;
constexpr int kDirAgainst = -1;

// The values keep their different units: dModel3 is in degrees while atan2 gives radians, so it
// must be multiplied by kDegree before it is compared with an angle.
struct StTolerances {
    double adCalc[3] = {0.0, 0.0, 0.0}; // T: distance T0, zero T1, fitting
    double dModel0 = 0.0;               // distances
    double dModel3 = 0.0;               // angles, degrees
    double dModel6 = 0.0;               // near distances
};

StTolerances st_Tolerances()
{
    StTolerances z;
    ST_CALL(ax_GetTol(z.adCalc), "ax_GetTol");
    ST_CALL(ax_GetTolByIndex(0, &z.dModel0), "ax_GetTolByIndex");
    ST_CALL(ax_GetTolByIndex(3, &z.dModel3), "ax_GetTolByIndex");
    ST_CALL(ax_GetTolByIndex(6, &z.dModel6), "ax_GetTolByIndex");
    return z;
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double st_Length(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The pointers are copied into a vector because the array holder z ends with this function.
std::vector<AX_ELEMENT*> st_Uses(AX_ELEMENT* pzVertex)
{
    st_ElementArray z;
    ST_CALL(ax_GetVertexAllVxe(pzVertex, z.Count(), z.Out()), "ax_GetVertexAllVxe");
    return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + z.Size());
}

// Refuses an edge without curve geometry, so callers may use the result without a null test.
NW_CURVE* st_EdgeCurve(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pzCurve = nullptr;
    ST_CALL(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
    ST_REQUIRE(pzCurve != 0);
    return pzCurve;
}

// The mark is not a flag on the face but an attribute related to it, so the test asks for the
// related attributes of that type and looks at their number.
bool st_IsFaceMarked(AX_ELEMENT* pzFace)
{
    st_ElementArray z;
    ST_CALL(ax_GetElmRelatedAttribute(pzFace, KelSelfIntLoopAroundVertexRiskMarker::RISK_ATTRIBUTE_TYPE, z.Count(),
                                      z.Out()),
            "ax_GetElmRelatedAttribute");
    return z.Size() > 0;
}

void st_MarkFace(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* apzFace[1] = {pzFace};
    ST_CALL(ax_CreateAttributeWithRelElm(KelSelfIntLoopAroundVertexRiskMarker::RISK_ATTRIBUTE_TYPE, 1, apzFace, nullptr),
            "ax_CreateAttributeWithRelElm");
}

// The use of the neighbouring edge across the vertex in the loop of pzUvc.
AX_ELEMENT* st_GetNeighborVtxEdgAcrossVertex(AX_ELEMENT* pzUvc, int eConn)
{
    return KXU_GUARD("st_GetNeighborVtxEdgAcrossVertex", [&] {
        int eUvDir = 0;
        ST_CALL(ax_GetUvcDirectionFlag(pzUvc, &eUvDir), "ax_GetUvcDirectionFlag");
        // True when the loop arrives at the vertex through pzUvc, so the neighbour is the next one
        // in the loop; otherwise the loop leaves the vertex here and the neighbour is the previous
        // one. An edge used forward and met at its end arrives, and so does an edge used against
        // its direction and met at its start.
        const bool bAtEnd = (eConn == KelSelfIntLoopAroundVertexRiskMarker::CON_START && eUvDir != kDirForward) ||
                            (eConn == KelSelfIntLoopAroundVertexRiskMarker::CON_END && eUvDir == kDirForward);
        AX_ELEMENT* pzNeighbor = nullptr;
        if (bAtEnd)
            ST_CALL(ax_GetUvcNextInLoop(pzUvc, &pzNeighbor), "ax_GetUvcNextInLoop");
        else
            ST_CALL(ax_GetUvcPrevInLoop(pzUvc, &pzNeighbor), "ax_GetUvcPrevInLoop");
        ST_REQUIRE(pzNeighbor != 0);
        int eNeighborUvDir = 0;
        ST_CALL(ax_GetUvcDirectionFlag(pzNeighbor, &eNeighborUvDir), "ax_GetUvcDirectionFlag");
        ST_REQUIRE(eNeighborUvDir == kDirForward || eNeighborUvDir == kDirAgainst);
        AX_ELEMENT* pzEdge = nullptr;
        ST_CALL(ax_GetUvcEdge(pzNeighbor, &pzEdge), "ax_GetUvcEdge");
        ST_REQUIRE(pzEdge != 0);
        AX_ELEMENT* pzVxe = nullptr;
        // Picks the end of the neighbour that touches the vertex. A next neighbour begins at the
        // vertex, so it touches with its start when used forward and with its end when used
        // against; for a previous neighbour it is the other way round. With e0 and e1 both
        // forward, the end of e0 leads to the start of e1.
        if ((bAtEnd && eNeighborUvDir != kDirForward) || (!bAtEnd && eNeighborUvDir == kDirForward))
            ST_CALL(ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe), "ax_GetEdgeEndVtxEdg");
        else
            ST_CALL(ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe), "ax_GetEdgeStartVtxEdg");
        ST_REQUIRE(pzVxe != 0);
        return pzVxe;
    });
}

// The frame at the vertex: x along the direction, y = n × x in the face's
// tangent plane. 0; 1 a zero direction; 2 the surface normal failed.
int st_CalculateAxis(const StTolerances& zTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex, const double adDir[3],
                     double adX[3], double adY[3])
{
    const char* const acName = "st_CalculateAxis";
    // A direction shorter than the zero tolerance cannot carry a frame, so it is refused before
    // the surface is touched.
    if (hxVecNrm(zTol.adCalc[1], adDir, adX) <= 0.0)
        return ax_Fail(acName, 1, "hxVecNrm");
    // Only the surface parameters of the vertex are used further on; the gap is required by the
    // call and then ignored.
    double dGap = 0.0, adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        return ax_Fail(acName, 2, "ax_GetVertexSurfGap2");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceSurfGeometryPtr");
    double adN[3];
    if (gm_GetVectorsOnSrf(zTol.adCalc, pzSurface, adUv, nullptr, nullptr, nullptr, adN) != 0)
        return ax_Fail(acName, 2, "gm_GetVectorsOnSrf");
    // This is n × x. If the surface normal points to the other side, y turns round too; the
    // callers compare products of two values signed by y, or magnitudes, so the side of the normal
    // does not change those products.
    const double adCross[3] = {adN[1] * adX[2] - adN[2] * adX[1], adN[2] * adX[0] - adN[0] * adX[2],
                               adN[0] * adX[1] - adN[1] * adX[0]};
    // The normalising is needed because x is not projected into the tangent plane, which makes the
    // cross product shorter than one whenever x leans out of it. It fails when x runs along the
    // normal.
    if (hxVecNrm(zTol.adCalc[1], adCross, adY) <= 0.0)
        return ax_Fail(acName, 2, "hxVecNrm");
    return 0;
}

// False when the angle is undefined (the vector has no component in the plane).
bool st_GetAngleOfVector(const StTolerances& zTol, const double adX[3], const double adY[3], const double adV[3],
                         double* pdAngle)
{
    // The components along x and y ignore any part of the vector along the normal. The length of
    // the vector does not affect the angle, so derivatives need no normalising, but both
    // components must not vanish. The result lies between -pi and pi and is positive towards y.
    const double px = st_Dot(adV, adX), py = st_Dot(adV, adY);
    if (std::fabs(px) < zTol.adCalc[1] && std::fabs(py) < zTol.adCalc[1])
        return false;
    *pdAngle = std::atan2(py, px);
    return true;
}

// One edge kept its end at the vertex, the other moved off it. 0 with the
// answer; 1 the frame failed; 2 an angle is undefined; 3 the control point.
int st_IsSelfIntersectionRiskyWithGap(const StTolerances& zTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex,
                                      AX_ELEMENT* pzFixedEdge, const Geometry& zMoved, const Geometry& zFixed,
                                      bool* pbRisky)
{
    const char* const acName = "st_IsSelfIntersectionRiskyWithGap";
    *pbRisky = false;
    double adX[3], adY[3];
    // The frame follows the current direction of the moved edge, so y measures on which side of
    // that edge something lies.
    if (st_CalculateAxis(zTol, pzFace, pzVertex, zMoved.adDeriv, adX, adY) != 0)
        return ax_Fail(acName, 1, "st_CalculateAxis");
    double dTheta = 0.0;
    if (!st_GetAngleOfVector(zTol, adX, adY, zFixed.adDeriv, &dTheta))
        return ax_Fail(acName, 2, "st_GetAngleOfVector");
    // The fixed edge leaves at a right angle or more to the moved one, which this test takes as no
    // risk.
    if (std::fabs(dTheta) >= kHalfPi)
        return 0;
    const double adDiff[3] = {zFixed.adPoint[0] - zMoved.adPoint[0], zFixed.adPoint[1] - zMoved.adPoint[1],
                              zFixed.adPoint[2] - zMoved.adPoint[2]};
    // Signed offset of the fixed end from the moved end, across the moved edge.
    const double a = st_Dot(adDiff, adY);
    // Equal signs mean the fixed edge starts on the side it is heading for and so draws away from
    // the line of the moved edge. For example, an angle of 30 degrees with an offset of +0.2 ends
    // here, while an offset of -0.2 goes on. A zero angle or offset ends here too.
    if (dTheta * a >= 0.0)
        return 0;
    AX_ELEMENT* pzEndVertex = nullptr;
    NW_CURVE* pzCurve = nullptr;
    int nCpt = 0;
    // At least two control points are needed, since the one next to the vertex is read below.
    if (ax_GetEdgeEndVertex(pzFixedEdge, &pzEndVertex) != 0 || ax_GetEdgeGeometryPtr(pzFixedEdge, &pzCurve) != 0 ||
        pzCurve == nullptr || ac_GetNbcNumCpt(pzCurve, &nCpt) != 0 || nCpt < 2)
        return ax_Fail(acName, 3, "ac_GetNbcNumCpt");
    // The control point next to the one at the vertex: index 1 when the edge starts at the vertex,
    // otherwise the last but one. For a line with two control points this is simply the opposite
    // end, index 1 or 0.
    const int iIndex = pzEndVertex != pzVertex ? 1 : nCpt - 2;
    double adQ[3] = {0.0, 0.0, 0.0};
    if (ac_GetNbcCptOrd(zTol.adCalc[1], pzCurve, iIndex, adQ) != 0)
        return ax_Fail(acName, 3, "ac_GetNbcCptOrd");
    const double adQm[3] = {adQ[0] - zMoved.adPoint[0], adQ[1] - zMoved.adPoint[1], adQ[2] - zMoved.adPoint[2]};
    *pbRisky = st_Dot(adQm, adY) * a > 0.0;
    return 0;
}

// A is the edge end being checked and B its neighbour across the vertex; recorded is before the
// change, current after it. The struct owns nothing, and all members must be set, because the
// tests below follow the pointers without checking them.
struct StPair {
    AX_ELEMENT* pzEdgeA = nullptr;
    AX_ELEMENT* pzEdgeB = nullptr;
    const Geometry* pzRecordedA = nullptr;
    const Geometry* pzRecordedB = nullptr;
    const Geometry* pzCurrentA = nullptr;
    const Geometry* pzCurrentB = nullptr;
};

double st_PointDist(const Geometry* a, const Geometry* b)
{
    // A missing geometry counts as distance zero, that is, as not moved.
    return a == nullptr || b == nullptr ? 0.0 : st_Dist(a->adPoint, b->adPoint);
}

// Whether the loop of the face may cross itself at the vertex after edges
// A and B changed. 0 with the answer, or a code after an error entry.
int st_IsSelfIntersectionRisky(const StTolerances& zTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex, const StPair& z,
                               bool* pbRisky)
{
    const char* const acName = "st_IsSelfIntersectionRisky";
    *pbRisky = false;
    const double T0 = zTol.adCalc[0], T1 = zTol.adCalc[1];
    const double dA = st_PointDist(z.pzRecordedA, z.pzCurrentA);
    const double dB = st_PointDist(z.pzRecordedB, z.pzCurrentB);
    // Only the positions are compared here, so an edge whose direction changed while both ends
    // stayed within T0 is not tested.
    if (dA < T0 && dB < T0)
        return 0;
    const double g = st_PointDist(z.pzCurrentA, z.pzCurrentB);
    // The two ends no longer meet, so there is no common corner whose turn could be compared. The
    // gap test needs one end that stayed in place as its reference.
    if (g > T0) {
        // A stayed, so A is passed as the fixed edge and B's current geometry as the moved one.
        // The call order is fixed edge, moved geometry, fixed geometry; mixing up the last two
        // would reverse the meaning of the offset.
        if (dA <= T0)
            return st_IsSelfIntersectionRiskyWithGap(zTol, pzFace, pzVertex, z.pzEdgeA, *z.pzCurrentB, *z.pzCurrentA,
                                                     pbRisky) == 0
                       ? 0
                       : ax_Fail(acName, 1, "st_IsSelfIntersectionRiskyWithGap");
        // Both ends left their recorded places and parted, so there is no reference and the pair
        // is reported as not risky.
        if (dB > T0)
            return 0;
        return st_IsSelfIntersectionRiskyWithGap(zTol, pzFace, pzVertex, z.pzEdgeB, *z.pzCurrentA, *z.pzCurrentB,
                                                 pbRisky) == 0
                   ? 0
                   : ax_Fail(acName, 1, "st_IsSelfIntersectionRiskyWithGap");
    }
    // The edges still meet: a third edge of the face passing by the vertex
    // would now be crossed.
    double adP[3];
    // The vertex point is read from the vertex itself, not from the curves, so the healing step
    // must have moved the vertex along with its edges for the distances below to mean anything.
    if (ax_GetVertexGeometry(pzVertex, adP) != 0)
        return ax_Fail(acName, 2, "ax_GetVertexGeometry");
    NW_CURVE* pzCurveA = nullptr;
    NW_CURVE* pzCurveB = nullptr;
    if (ax_GetEdgeGeometryPtr(z.pzEdgeA, &pzCurveA) != 0 || ax_GetEdgeGeometryPtr(z.pzEdgeB, &pzCurveB) != 0 ||
        pzCurveA == nullptr || pzCurveB == nullptr)
        return ax_Fail(acName, 3, "ax_GetEdgeGeometryPtr");
    st_ElementArray zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, zEdges.Count(), zEdges.Out()) != 0)
        return ax_Fail(acName, 4, "ax_CollectAllEdgeInFace");
    for (int i = 0; i < zEdges.Size(); ++i) {
        AX_ELEMENT* pzEdge = zEdges[i];
        // A and B meet at the vertex by themselves and would otherwise always be found at distance
        // zero.
        if (pzEdge == z.pzEdgeA || pzEdge == z.pzEdgeB)
            continue;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 3, "ax_GetEdgeGeometryPtr");
        double m = 0.0;
        if (ax_cvprp0(zTol.adCalc, zTol.dModel0, pzCurve, adP, nullptr, nullptr, &m) != 0)
            return ax_Fail(acName, 5, "ax_cvprp0");
        // The edge passes through the vertex within the distance tolerance. In the tests, moving
        // the vertex to (0, 0.5) puts it on e3, which runs along x = 0, so m is 0 and the face is
        // risky.
        if (m < zTol.dModel0) {
            *pbRisky = true;
            return 0;
        }
        // A near miss at the vertex gets a closer look at the whole curves. With dModel6 at 0.05,
        // as in the tests, an edge 0.03 away is compared and one 0.2 away is not. A crossing far
        // from the vertex is therefore left to the angle tests below.
        if (m < zTol.dModel6) {
            double dDist = 0.0;
            if (gm_CalcDistBetweenTwoNbc3(zTol.adCalc, zTol.dModel0, 1, pzCurve, pzCurveA, GM_DIST_MINIMUM, &dDist,
                                          nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 6, "gm_CalcDistBetweenTwoNbc3");
            if (dDist < zTol.dModel0) {
                *pbRisky = true;
                return 0;
            }
        }
    }
    double adX[3], adY[3];
    // Both the recorded and the current angles are measured in the one frame along A's recorded
    // direction, so that their signs can be compared. The normal is taken at the vertex as it is
    // now.
    if (st_CalculateAxis(zTol, pzFace, pzVertex, z.pzRecordedA->adDeriv, adX, adY) != 0)
        return ax_Fail(acName, 7, "st_CalculateAxis");
    double dAlpha = 0.0, dBeta = 0.0, dGamma = 0.0;
    if (!st_GetAngleOfVector(zTol, adX, adY, z.pzRecordedB->adDeriv, &dAlpha) ||
        !st_GetAngleOfVector(zTol, adX, adY, z.pzCurrentA->adDeriv, &dBeta) ||
        !st_GetAngleOfVector(zTol, adX, adY, z.pzCurrentB->adDeriv, &dGamma))
        return ax_Fail(acName, 8, "st_GetAngleOfVector");
    // The signed turn from A to B after the change, to be compared with dAlpha, the turn before
    // it; A itself had angle zero then.
    const double dDelta = dGamma - dBeta;
    // If either corner is wider than a right angle, a small change is not taken to fold one edge
    // over the other.
    if (std::fabs(dAlpha) > kHalfPi || std::fabs(dDelta) > kHalfPi)
        return 0;
    // The edges leave the vertex in one direction, before or after the change, so no sign of the
    // turn exists to compare. In the tests, moving the vertex to (-1, -1) gives both edges an
    // angle of -135 degrees, hence a difference of 0 and a risk.
    if (std::fabs(dAlpha) < T1 || std::fabs(dDelta) < T1) {
        *pbRisky = true;
        return 0;
    }
    if (std::fabs(dDelta) < zTol.dModel3 * kDegree) {
        // Nearly tangent now: risky when the shorter edge lies on the longer.
        AX_ELEMENT* pzCurveElemA = nullptr;
        AX_ELEMENT* pzCurveElemB = nullptr;
        double dLenA = 0.0, dLenB = 0.0;
        // The lengths are taken from the curve elements, because ax_clcvln works on an element,
        // while the overlap test below works on the curve data fetched earlier.
        if (ax_GetEdgeCurve(z.pzEdgeA, &pzCurveElemA) != 0 || ax_GetEdgeCurve(z.pzEdgeB, &pzCurveElemB) != 0 ||
            ax_clcvln(pzCurveElemA, &dLenA) != 0 || ax_clcvln(pzCurveElemB, &dLenB) != 0)
            return ax_Fail(acName, 9, "ax_clcvln");
        // The order matters because a longer curve cannot lie wholly on a shorter one. With
        // lengths 1 for A and 3 for B, A is tested against B; with equal lengths, B is tested
        // against A.
        const NW_CURVE* pzShorter = dLenB > dLenA ? pzCurveA : pzCurveB;
        const NW_CURVE* pzLonger = dLenB > dLenA ? pzCurveB : pzCurveA;
        int bOn = 0;
        if (gm_CheckOnNbs(zTol.adCalc, zTol.dModel0, pzShorter, pzLonger, &bOn) != 0)
            return ax_Fail(acName, 10, "gm_CheckOnNbs");
        // A nearly tangent pair that does not overlap is not cleared here but goes on to the sign
        // tests.
        if (bOn != 0) {
            *pbRisky = true;
            return 0;
        }
    }
    const double adBA[3] = {z.pzRecordedB->adPoint[0] - z.pzRecordedA->adPoint[0],
                            z.pzRecordedB->adPoint[1] - z.pzRecordedA->adPoint[1],
                            z.pzRecordedB->adPoint[2] - z.pzRecordedA->adPoint[2]};
    // The recorded offset from A's end to B's end across A. It is zero when the edges met exactly
    // at the vertex.
    const double s = st_Dot(adBA, adY);
    // Without an old offset, a changed sign of the turn is the risk. In the tests the turn is -45
    // degrees at first: moving the vertex to (0.5, 2) makes it about +41, so the product is
    // negative and the face is risky, while (2.5, 0) gives about -34 and no risk. With an old
    // offset, a changed sign is the risk if B started on the side it headed for, and a kept sign
    // is the risk if it started on the other side.
    if (std::fabs(s) < T1)
        *pbRisky = dAlpha * dDelta < 0.0;
    else
        *pbRisky = (dAlpha * s > 0.0 && dAlpha * dDelta < 0.0) || (dAlpha * s < 0.0 && dAlpha * dDelta >= 0.0);
    return 0;
}

} // namespace

// The key uses the edge id rather than the address of the use, and adds the connection because an
// edge closed at one vertex has both its ends there and needs two entries. Recorded data is found
// again only while the edge keeps its id.
KelSelfIntLoopAroundVertexRiskMarker::VxeKey KelSelfIntLoopAroundVertexRiskMarker::MakeKey(AX_ELEMENT* pzVxe)
{
    return KXU_GUARD("KelSelfIntLoopAroundVertexRiskMarker::VxeKey", [&] {
        AX_ELEMENT* pzEdge = nullptr;
        ST_CALL(ax_GetVxeEdge(pzVxe, &pzEdge), "ax_GetVxeEdge");
        ST_REQUIRE(pzEdge != 0);
        int32_t iId = 0;
        ST_CALL(ax_getidx(pzEdge, &iId), "ax_getidx");
        int eConn = 0;
        ST_CALL(ax_GetVxeConnection(pzVxe, &eConn), "ax_GetVxeConnection");
        return VxeKey(static_cast<int>(iId), eConn);
    });
}

// Evaluates the edge's curve at its first or last parameter, depending on the end, and so relies
// on the curve running from the start vertex to the end vertex.
KelSelfIntLoopAroundVertexRiskMarker::VxeGeometry KelSelfIntLoopAroundVertexRiskMarker::CalcVxeGeometry(AX_ELEMENT* pzVxe)
{
    return KXU_GUARD("KelSelfIntLoopAroundVertexRiskMarker::CalcVxeGeometry", [&] {
        ST_REQUIRE(pzVxe != 0);
        AX_ELEMENT* pzEdge = nullptr;
        ST_CALL(ax_GetVxeEdge(pzVxe, &pzEdge), "ax_GetVxeEdge");
        ST_REQUIRE(pzEdge != 0);
        const NW_CURVE* pzCurve = st_EdgeCurve(pzEdge);
        int eConn = 0;
        ST_CALL(ax_GetVxeConnection(pzVxe, &eConn), "ax_GetVxeConnection");
        // Any other value would otherwise be treated as the end by the branch below.
        if (eConn != CON_START && eConn != CON_END)
            throw KxuRuntimeError("invalid connection", __FILE__, __LINE__);
        double t = 0.0;
        if (eConn == CON_START)
            ST_CALL(ac_GetNbcStartParam(pzCurve, &t), "ac_GetNbcStartParam");
        else
            ST_CALL(ac_GetNbcEndParam(pzCurve, &t), "ac_GetNbcEndParam");
        double adTol[3];
        ST_CALL(ax_GetTol(adTol), "ax_GetTol");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        VxeGeometry z;
        ST_CALL(nwGtPtVc(&zTol, 1, t, pzCurve, z.adPoint, z.adDeriv, nullptr), "nwGtPtVc");
        // At the end of the edge the curve's derivative points into the vertex and is turned
        // round, so that at both ends it points along the edge away from the vertex. The angles
        // between two edges are comparable only because of this.
        if (eConn == CON_END)
            for (double& d : z.adDeriv)
                d = -d;
        return z;
    });
}

bool KelSelfIntLoopAroundVertexRiskMarker::GetGeometryAtVertex(AX_ELEMENT* pzVxe, VxeGeometry* pzGeometry) const
{
    return KXU_GUARD("KelSelfIntLoopAroundVertexRiskMarker::GetGeometryAtVertex", [&] {
        const auto it = m_mapOriginal.find(MakeKey(pzVxe));
        // A use that was not recorded is an ordinary answer, not an error, and pzGeometry is then
        // left as it was.
        if (it == m_mapOriginal.end())
            return false;
        if (pzGeometry != nullptr)
            *pzGeometry = it->second;
        return true;
    });
}

void KelSelfIntLoopAroundVertexRiskMarker::SetupOriginalDataForVertex(AX_ELEMENT* pzVertex)
{
    KXU_GUARD("KelSelfIntLoopAroundVertexRiskMarker::SetupOriginalDataForVertex", [&] {
        ST_REQUIRE(pzVertex != 0);
        for (AX_ELEMENT* pzVxe : st_Uses(pzVertex)) {
            const VxeKey zKey = MakeKey(pzVxe);
            // The lookup comes before the evaluation, so a vertex recorded again after its edges
            // have moved neither evaluates the new curve nor replaces the old data. Two
            // neighbouring vertices can be recorded in any order, since each end of their common
            // edge has its own key.
            if (m_mapOriginal.count(zKey) == 0)
                m_mapOriginal.emplace(zKey, CalcVxeGeometry(pzVxe));
        }
    });
}

void KelSelfIntLoopAroundVertexRiskMarker::CheckRisk(AX_ELEMENT* pzVertex)
{
    KXU_GUARD("KelSelfIntLoopAroundVertexRiskMarker::CheckRisk", [&] {
        ST_REQUIRE(pzVertex != 0);
        for (AX_ELEMENT* pzVxe : st_Uses(pzVertex))
            ST_CALL(CheckRiskForVxe(pzVxe), "KelSelfIntLoopAroundVertexRiskMarker::CheckRiskForVxe");
    });
}

int KelSelfIntLoopAroundVertexRiskMarker::CheckRiskForVxe(AX_ELEMENT* pzVxe)
{
    return KXU_GUARD_RC("KelSelfIntLoopAroundVertexRiskMarker::CheckRiskForVxe", 99, [&] {
        double adTol[3];
        ST_CALL(ax_GetTol(adTol), "ax_GetTol");
        VxeGeometry zRecorded;
        // The lookup comes first, so an unrecorded use costs no curve evaluation. A derivative
        // near zero gives no direction to build a frame or measure an angle, and the use is passed
        // over without an error.
        if (!GetGeometryAtVertex(pzVxe, &zRecorded) || st_Length(zRecorded.adDeriv) < adTol[1])
            return 0;
        const VxeGeometry zCurrent = CalcVxeGeometry(pzVxe);
        if (st_Length(zCurrent.adDeriv) < adTol[1])
            return 0;
        int eConn = 0;
        ST_CALL(ax_GetVxeConnection(pzVxe, &eConn), "ax_GetVxeConnection");
        ST_REQUIRE(eConn == CON_START || eConn == CON_END);
        AX_ELEMENT* pzVertex = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        ST_CALL(ax_GetVxeVertex(pzVxe, &pzVertex), "ax_GetVxeVertex");
        ST_CALL(ax_GetVxeEdge(pzVxe, &pzEdge), "ax_GetVxeEdge");
        ST_REQUIRE(pzVertex != 0 && pzEdge != 0);
        AX_ELEMENT* pzFirst = nullptr;
        ST_CALL(ax_GetEdgeFirstUvc(pzEdge, &pzFirst), "ax_GetEdgeFirstUvc");
        AX_ELEMENT* pzCurveElem = nullptr;
        ST_CALL(ax_GetEdgeCurve(pzEdge, &pzCurveElem), "ax_GetEdgeCurve");
        int iDegen = 0;
        ST_CALL(ax_GetCurveDegenFlag(pzCurveElem, &iDegen), "ax_GetCurveDegenFlag");
        // A degenerate curve has no usable direction, and an edge without a Uvc lies in no loop,
        // so there is nothing to test.
        if (iDegen != 0 || pzFirst == nullptr)
            return 0;
        AX_ELEMENT* pzUvc = pzFirst;
        // The edge may be used by several loops, for instance by one on each of two adjacent
        // faces, and each use has its own neighbour and face. The walk ends at a null link or on
        // coming back to the first, so it handles both an open chain and a ring.
        do {
            CheckRiskForUvc(adTol, pzUvc, eConn, zRecorded, zCurrent, pzVertex);
            AX_ELEMENT* pzNext = nullptr;
            ST_CALL(ax_GetUvcNextInEdge(pzUvc, &pzNext), "ax_GetUvcNextInEdge");
            pzUvc = pzNext;
        } while (pzUvc != nullptr && pzUvc != pzFirst);
        return 0;
    });
}

void KelSelfIntLoopAroundVertexRiskMarker::CheckRiskForUvc(const double adTol[3], AX_ELEMENT* pzUvc, int eConn,
                                                           const VxeGeometry& zRecordedA, const VxeGeometry& zCurrentA,
                                                           AX_ELEMENT* pzVertex)
{
    KXU_GUARD("KelSelfIntLoopAroundVertexRiskMarker::CheckRiskForUvc", [&] {
        // Each corner is normally reached twice, once from each of its two edges, with A and B
        // exchanged and the frame laid along the other edge.
        AX_ELEMENT* pzVxeB = st_GetNeighborVtxEdgAcrossVertex(pzUvc, eConn);
        VxeGeometry zRecordedB;
        // B must have been recorded as well, since the test compares the corner before and after.
        // An edge that came to the vertex after the recording is therefore skipped.
        if (!GetGeometryAtVertex(pzVxeB, &zRecordedB) || st_Length(zRecordedB.adDeriv) < adTol[1])
            return;
        const VxeGeometry zCurrentB = CalcVxeGeometry(pzVxeB);
        if (st_Length(zCurrentB.adDeriv) < adTol[1])
            return;
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        ST_CALL(ax_GetUvcLoop(pzUvc, &pzLoop), "ax_GetUvcLoop");
        ST_REQUIRE(pzLoop != 0);
        ST_CALL(ax_GetLoopFace(pzLoop, &pzFace), "ax_GetLoopFace");
        ST_REQUIRE(pzFace != 0);
        // Tested before the tolerances are read and the geometry is compared: one mark is enough
        // for a face, and without this the second visit to a corner or a repeated check would add
        // another attribute.
        if (st_IsFaceMarked(pzFace))
            return;
        StPair z;
        ST_CALL(ax_GetUvcEdge(pzUvc, &z.pzEdgeA), "ax_GetUvcEdge");
        ST_CALL(ax_GetVxeEdge(pzVxeB, &z.pzEdgeB), "ax_GetVxeEdge");
        // These point to data of this call and its caller, so z must not outlive the call.
        z.pzRecordedA = &zRecordedA;
        z.pzRecordedB = &zRecordedB;
        z.pzCurrentA = &zCurrentA;
        z.pzCurrentB = &zCurrentB;
        const StTolerances zTol = st_Tolerances();
        bool bRisky = false;
        const int iRc = st_IsSelfIntersectionRisky(zTol, pzFace, pzVertex, z, &bRisky);
        // Unlike the calls above, whose failure stops the whole check, a failure inside the risk
        // test is reported as a warning and the next use is still examined.
        if (iRc != 0) {
            // An undecided test is not a risk; its entry must not linger.
            ax_Warn("KelSelfIntLoopAroundVertexRiskMarker::CheckRiskForUvc", iRc, "st_IsSelfIntersectionRisky");
            bRisky = false;
        }
        if (bRisky)
            st_MarkFace(pzFace);
    });
}

} // namespace vuq
