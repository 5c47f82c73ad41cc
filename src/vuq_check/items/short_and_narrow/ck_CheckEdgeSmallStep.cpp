/*
 * Finds short free edges that form the riser of a step in a free boundary and records them with
 * their curve length. The element test first applies the selection, the degenerate flag and the
 * length limit, and asks the geometric step question just for edges that are left. That question
 * looks for the single free neighbour at each end, takes unit tangents pointing away from the
 * shared vertices, and compares the sides towards which the neighbours leave. The body function
 * runs the element test over the edges through an adapter.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <array>

namespace {

using Vec3 = std::array<double, 3>;

// hxVecRad answers in radians while the angle limit is in degrees: 1.5708 times this factor is
// about 90.
constexpr double ST_DEGREES_PER_RADIAN = 57.29577951308232;

// The unit tangent of the edge's curve at one of its two vertices, pointing
// into the edge.
int st_GetDirVecAtTerminalOfEdge(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, double adDir[3])
{
    static const char* const NAME = "st_GetDirVecAtTerminalOfEdge";
    if (adDir == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 10, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeVertices");
    // With the same vertex at both ends, the vertex cannot tell which end is meant, so a closed
    // edge is refused.
    if (pzStart == pzEnd)
        return ax_Fail(NAME, 12, "terminal vertices of pzEdge are the same");
    double adStart[3], adEnd[3], adStartDer[3], adEndDer[3];
    Vec3 aDer{};
    if (pzVertex == pzStart) {
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adStartDer, adEndDer) != 0)
            return ax_Fail(NAME, 31, "gm_GetNbcTerminals");
        aDer = {adStartDer[0], adStartDer[1], adStartDer[2]};
    } else if (pzVertex == pzEnd) {
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adStart, adEnd, adStartDer, adEndDer) != 0)
            return ax_Fail(NAME, 32, "gm_GetNbcTerminals");
        // The end derivative follows the curve and so points out of the edge here; the sign is
        // turned to make it point back in. A straight edge from (0,0,0) to (0,1,0) gives (0,1,0)
        // at its start vertex and (0,-1,0) at its end vertex.
        aDer = {-adEndDer[0], -adEndDer[1], -adEndDer[2]};
    } else {
        return ax_Fail(NAME, 11, "the vertex is no terminal of pzEdge");
    }
    // A derivative that cannot be brought to unit length fails here; st_IsStepEdge takes that as
    // "no step", not as an error.
    if (hxVecUnt(adTol[1], aDer.data(), adDir) != 0)
        return ax_Fail(NAME, 33, "zero vector");
    return 0;
}

Vec3 st_Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The one free edge other than pzEdge at the vertex, or null when there is
// none or more than one. 13 the vertex's edges; 15 a neighbour's count.
int st_GetFreeNeighbour(AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, AX_ELEMENT** ppzNeighbour)
{
    static const char* const NAME = "st_IsStepEdge";
    *ppzNeighbour = nullptr;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_GetVertexAllEdge(pzVertex, &nEdge, zEdge.Out()) != 0)
        return ax_Fail(NAME, 13, "ax_GetVertexAllEdge");
    AX_ELEMENT* pzFound = nullptr;
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* const pzOther = zEdge[static_cast<size_t>(i)];
        // An edge listed at both its ends is one neighbour.
        if (pzOther == pzEdge || pzOther == pzFound)
            continue;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzOther, &nUvc) != 0)
            return ax_Fail(NAME, 15, "ax_GetEdgeNumUvc");
        // An edge with one UV curve counts as free; one shared by two faces carries a UV curve for
        // each and is passed over.
        if (nUvc != 1)
            continue;
        // A second free edge leaves the course of the boundary open. The output is still null at
        // this point, because it is set only after the loop.
        if (pzFound != nullptr)
            return 0;
        pzFound = pzOther;
    }
    *ppzNeighbour = pzFound;
    return 0;
}

// Whether a short free edge is the riser of a step: its free neighbours at
// both ends turn away from it towards opposite sides (a Z, not a slot).
int st_IsStepEdge(const double adTol[3], double dAngleLimit, AX_ELEMENT* pzEdge, unsigned int* puStep)
{
    static const char* const NAME = "st_IsStepEdge";
    if (puStep == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *puStep = 0;
    // The same tolerance serves below for normalising vectors and as the margin around zero for
    // dot products of unit vectors.
    const double dTol = adTol[1];
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(NAME, 5, "ax_GetEdgeNumUvc");
    if (nUvc != 1)
        return 0;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(NAME, 11, "ax_GetEdgeVertices");
    // A closed edge has no two ends to compare, and the direction function would fail on it.
    if (apzVertex[0] == apzVertex[1])
        return 0;
    AX_ELEMENT* apzNeighbour[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        if (const int iRc = st_GetFreeNeighbour(pzEdge, apzVertex[k], &apzNeighbour[k]))
            return iRc;
        if (apzNeighbour[k] == nullptr)
            return 0;
    }
    // One free edge that joins both ends of pzEdge closes a loop with it, which is no step.
    if (apzNeighbour[0] == apzNeighbour[1])
        return 0;
    // A direction that cannot be had makes no step: the question is dropped.
    Vec3 aD1[2], aD2[2];
    for (int k = 0; k < 2; ++k) {
        if (st_GetDirVecAtTerminalOfEdge(adTol, pzEdge, apzVertex[k], aD1[k].data()) != 0 ||
            st_GetDirVecAtTerminalOfEdge(adTol, apzNeighbour[k], apzVertex[k], aD2[k].data()) != 0) {
            erClear();
            return 0;
        }
        double dRad = 0.0;
        if (hxVecRad(dTol, aD1[k].data(), aD2[k].data(), &dRad) != 0)
            return ax_Fail(NAME, 43, "hxVecRad");
        // Both directions start at the shared vertex, so 180 degrees means that the neighbour
        // carries straight on. With a limit of 30, an angle of 160 exceeds 150 and ends the test,
        // while a right-angled corner of 90 goes on.
        if (dRad * ST_DEGREES_PER_RADIAN > 180.0 - dAngleLimit)
            return 0;
    }
    // Both tangents point into the edge, so a straight riser gives -1. A value near zero or above
    // means that the edge bends too far between its ends, as a U-shaped curve with parallel end
    // tangents does with +1.
    if (hxVecDot(aD1[0].data(), aD1[1].data()) > -dTol)
        return 0;
    Vec3 aP0{}, aP1{};
    if (ax_GetVertexGeometry(apzVertex[0], aP0.data()) != 0 || ax_GetVertexGeometry(apzVertex[1], aP1.data()) != 0)
        return ax_Fail(NAME, 51, "ax_GetVertexGeometry");
    const Vec3 aChord = {aP1[0] - aP0[0], aP1[1] - aP0[1], aP1[2] - aP0[2]};
    Vec3 aW{};
    // The chord direction aW is the common axis for the side test; vertices too close together
    // give none, and the edge is then no step.
    if (hxVecUnt(dTol, aChord.data(), aW.data()) != 0) {
        erClear();
        return 0;
    }
    // The edge must set out along the chord at the first vertex and arrive along it at the second,
    // so the inward tangents need a positive and a negative share of aW.
    if (hxVecDot(aD1[0].data(), aW.data()) < dTol || hxVecDot(aD1[1].data(), aW.data()) > -dTol)
        return 0;
    Vec3 aN[2];
    for (int k = 0; k < 2; ++k) {
        // The cross product with the chord tells the side on which a neighbour leaves. For a chord
        // (0,1,0), a neighbour towards (-1,0,0) gives (0,0,-1) and one towards (1,0,0) gives
        // (0,0,1). A neighbour parallel to the chord gives a zero vector, has no side and makes no
        // step.
        const Vec3 aCross = st_Cross(aD2[k], aW);
        if (hxVecUnt(dTol, aCross.data(), aN[k].data()) != 0) {
            erClear();
            return 0;
        }
    }
    // Opposite sides give normals that point against each other: the two in the example above have
    // the product -1 and make a step. Two neighbours both towards (1,0,0) give +1, which is a
    // slot. Normals at right angles give 0 and are no step either.
    if (hxVecDot(aN[0].data(), aN[1].data()) <= -dTol)
        *puStep = 1;
    return 0;
}

int st_CheckEdgeSmallStep(AX_ELEMENT* pzEdge, int64_t lThreshold)
{
    int bFound = 0;
    // lThreshold is the address of the threshold array and is passed on unread; the element test
    // refuses a null one.
    const int iRc = ck_CheckEdgeSmallStep(pzEdge, reinterpret_cast<const double*>(lThreshold), &bFound);
    if (iRc != 0)
        ax_ErrorPush("st_CheckEdgeSmallStep", iRc, "ck_CheckEdgeSmallStep", __FILE__, __LINE__);
    return iRc;
}

} // namespace

int ck_CheckEdgeSmallStep(AX_ELEMENT* pzEdge, const double* adThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeSmallStep";
    if (pbFound == nullptr || adThreshold == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_EDGE_SMALL_STEP, 0, &iMust) != 0)
        return ax_Fail(NAME, 2, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 5, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 6, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    int bShort = 0;
    // The length limit comes first because it spares the edges that are long enough the search for
    // neighbours and tangents.
    if (ax_CheckShortCurve2(adThreshold[0], pzEdge, 1, &bShort) != 0)
        return ax_Fail(NAME, 12, "ax_CheckShortCurve2");
    if (bShort == 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 20, "ax_GetTol");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 21, "ax_GetEdgeCurve");
    double dLength = 0.0;
    if (ax_clcvln(pzCurve, &dLength) != 0)
        return ax_Fail(NAME, 22, "ax_clcvln");
    unsigned int uStep = 0;
    // adThreshold[1] is the angle limit in degrees. A failure inside the step test comes out as
    // 23, whatever its own code was.
    if (st_IsStepEdge(adTol, adThreshold[1], pzEdge, &uStep) != 0)
        return ax_Fail(NAME, 23, "st_IsStepEdge");
    if (uStep == 0)
        return 0;
    if (ck_SetErrorEdgeSmallStep(pzEdge, dLength, nullptr) != 0)
        return ax_Fail(NAME, 31, "ck_SetErrorEdgeSmallStep");
    *pbFound = 1;
    return 0;
}

int ck_CheckEdgeSmallStepInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    // The caller's pointer itself goes through the walk, so both values of the array must stay
    // valid and unchanged until the walk returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeSmallStep, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
