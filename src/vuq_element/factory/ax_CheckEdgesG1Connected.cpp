/*
 * Decides whether one edge carries on from another through a vertex along the same tangent line.
 * ax_CheckEdgesG1Connected first has ax_CheckEdgeVtxConnection confirm that the second edge is
 * open and ends at the vertex, then gets one direction per edge from ax_Get2VectorsFromEdges, and
 * judges them by angle and by sign. Both directions lead away from the vertex, and the sign test
 * depends on that.
 */
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/check/ax_chkpar.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"

namespace {

int st_Ends(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    if (const int rc = ax_GetEdgeStartVertex(pzEdge, ppzStart))
        return rc;
    return ax_GetEdgeEndVertex(pzEdge, ppzEnd);
}

// A missing curve or missing geometry becomes code 1, so a return of 0 promises a non-null
// pointer.
int st_Nurbs(AX_ELEMENT* pzEdge, NW_CURVE** ppz)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (const int rc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return rc;
    if (pzCurve == nullptr)
        return 1;
    if (const int rc = ax_GetCurveGeometryPtr(pzCurve, ppz))
        return rc;
    return *ppz == nullptr ? 1 : 0;
}

} // namespace

int ax_CheckEdgeVtxConnection(AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, int* pfInvalid, int* piSide)
{
    static const char* const acName = "ax_CheckEdgeVtxConnection";
    if (pfInvalid == nullptr || piSide == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pfInvalid = 0;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (const int rc = st_Ends(pzEdge, &pzStart, &pzEnd))
        return ax_Fail(acName, rc, "ax_GetEdgeStartVertex");
    // On a closed edge the vertex would be start and end at once, so there is no side to report.
    // Two null ends also compare equal and land here.
    if (pzStart == pzEnd || (pzVertex != pzStart && pzVertex != pzEnd)) {
        *pfInvalid = 1;
        return 0;
    }
    *piSide = pzVertex == pzStart ? 1 : 2;
    return 0;
}

// The results are filled in step by step: when edge B fails, A's half of both arrays has already
// been written, so they are usable only after a return of 0.
int ax_Get2VectorsFromEdges(const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB,
                            double adPoints[6], double adVectors[6])
{
    static const char* const acName = "ax_Get2VectorsFromEdges";
    if (adTol == nullptr || pzVertex == nullptr || pzEdgeA == nullptr || pzEdgeB == nullptr || adPoints == nullptr ||
        adVectors == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    NW_CURVE* pzA = nullptr;
    NW_CURVE* pzB = nullptr;
    if (const int rc = st_Nurbs(pzEdgeA, &pzA))
        return ax_Fail(acName, rc, "ax_GetCurveGeometryPtr");
    if (const int rc = st_Nurbs(pzEdgeB, &pzB))
        return ax_Fail(acName, rc, "ax_GetCurveGeometryPtr");

    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (const int rc = st_Ends(pzEdgeA, &pzStart, &pzEnd))
        return ax_Fail(acName, rc, "ax_GetEdgeStartVertex");
    if (pzVertex != pzStart && pzVertex != pzEnd)
        return ax_Fail(acName, 2, "Invalid topology!!");
    // Kept in its own variable because pzStart and pzEnd are read again for edge B below.
    const bool fAtStartA = pzVertex == pzStart;
    double dStart = 0.0, dEnd = 0.0;
    if (const int rc = gm_GetCurveParamRange(pzA, &dStart, &dEnd))
        return ax_Fail(acName, rc, "gm_GetCurveParamRange");
    double adFirst[3];
    if (const int rc = ax_gtptvc(adTol, 1, fAtStartA ? dStart : dEnd, pzA, adPoints, adFirst, nullptr))
        return ax_Fail(acName, rc, "ax_gtptvc");
    // The derivative follows the rising parameter, so at the edge's end it points out of the edge
    // and is negated. For a line from (0, 0, 0) to (1, 0, 0) taken at its end, (1, 0, 0) becomes
    // (-1, 0, 0).
    for (int i = 0; i < 3; ++i)
        adVectors[i] = fAtStartA ? adFirst[i] : -adFirst[i];

    if (const int rc = st_Ends(pzEdgeB, &pzStart, &pzEnd))
        return ax_Fail(acName, rc, "ax_GetEdgeStartVertex");
    if (pzVertex != pzStart && pzVertex != pzEnd)
        return ax_Fail(acName, 2, "Invalid topology!!");
    int nCpt = 0;
    if (const int rc = ac_GetNbcNumCpt(pzB, &nCpt))
        return ax_Fail(acName, rc, "ac_GetNbcNumCpt");
    // The neighbour of the end point is read at index 1 or nCpt - 2; with a single point these
    // would be 1 and -1, both out of range.
    if (nCpt < 2)
        return ax_Fail(acName, 3, "ac_GetNbcNumCpt");
    const bool fAtStartB = pzVertex == pzStart;
    double adNext[3];
    if (const int rc = ac_GetNbcCptOrd(adTol[1], pzB, fAtStartB ? 0 : nCpt - 1, adPoints + 3))
        return ax_Fail(acName, rc, "ac_GetNbcCptOrd");
    if (const int rc = ac_GetNbcCptOrd(adTol[1], pzB, fAtStartB ? 1 : nCpt - 2, adNext))
        return ax_Fail(acName, rc, "ac_GetNbcCptOrd");
    // Measured from A's end point, not from B's own in adPoints[3..5], so a gap between the two
    // ends enters the direction.
    for (int i = 0; i < 3; ++i)
        adVectors[3 + i] = adNext[i] - adPoints[i];
    return 0;
}

int ax_CheckEdgesG1Connected(const double adTol[3], double dAngleDeg, AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdgeA,
                             AX_ELEMENT* pzEdgeB, int* pfConnected)
{
    static const char* const acName = "ax_CheckEdgesG1Connected";
    if (pfConnected == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pfConnected = 0;
    int fInvalid = 0, iSide = 0;
    // Has to come before the directions are fetched: there a vertex off the edge is error 2, while
    // here it is the plain answer "not connected".
    if (const int rc = ax_CheckEdgeVtxConnection(pzEdgeB, pzVertex, &fInvalid, &iSide))
        return ax_Fail(acName, rc, "ax_CheckEdgeVtxConnection");
    if (fInvalid)
        return 0;
    double adPoints[6], adVectors[6];
    if (const int rc = ax_Get2VectorsFromEdges(adTol, pzVertex, pzEdgeA, pzEdgeB, adPoints, adVectors))
        return ax_Fail(acName, rc, "ax_Get2VectorsFromEdges");
    int iParallel = 0;
    if (const int rc = ax_chkpar(adTol, dAngleDeg, adVectors, adVectors + 3, &iParallel))
        return ax_Fail(acName, rc, "ax_chkpar");
    // A direction too short to judge is no answer, least of all "connected".
    if (iParallel < 0)
        return ax_Fail(acName, 3, "short vector");
    // Both directions point away from the vertex: continuing edges point
    // opposite ways, folding ones the same way.
    if (hxVecDot(adVectors, adVectors + 3) > 0.0)
        return 0;
    *pfConnected = iParallel;
    return 0;
}
