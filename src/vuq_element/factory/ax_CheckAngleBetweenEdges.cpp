/*
 * Finds the angle at which two edges leave a vertex, from the curve derivatives at the edge ends.
 * One function starts from two edges and finds the shared vertex by comparing end vertices; the
 * other starts from a vertex and finds its two edges through the vertex uses. Both then take one
 * derivative per edge, flip the second when one edge starts at the vertex and the other ends
 * there, and measure the angle with the underflow tolerance adTol[1].
 */
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/st_EdgeEndDerivative.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "vecmath/hx_vector.h"

namespace {

void st_Reverse(double ad[3])
{
    for (int i = 0; i < 3; ++i)
        ad[i] = -ad[i];
}

} // namespace

// Having no shared vertex, or an edge without an end vertex, is a normal result: 0 is returned
// with *ppzVertex null and pdAngle unwritten, so test the vertex before using the angle. Once
// found, the vertex stays set even if a later step fails.
int ax_CheckAngleBetweenEdges(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, AX_ELEMENT** ppzVertex, double* pdAngle)
{
    static const char* const acName = "ax_CheckAngleBetweenEdges";
    if (pzEdge1 == nullptr || pzEdge2 == nullptr)
        return ax_Fail(acName, 20, "NULL Edge");
    if (ppzVertex == nullptr)
        return ax_Fail(acName, 30, "NULL ppzVertex");
    *ppzVertex = nullptr;
    AX_ELEMENT* apz[4] = {};
    if (const int rc = ax_GetEdgeStartVertex(pzEdge1, &apz[0]))
        return ax_Fail(acName, rc, "ax_GetEdgeStartVertex");
    if (const int rc = ax_GetEdgeEndVertex(pzEdge1, &apz[1]))
        return ax_Fail(acName, rc, "ax_GetEdgeEndVertex");
    if (const int rc = ax_GetEdgeStartVertex(pzEdge2, &apz[2]))
        return ax_Fail(acName, rc, "ax_GetEdgeStartVertex");
    if (const int rc = ax_GetEdgeEndVertex(pzEdge2, &apz[3]))
        return ax_Fail(acName, rc, "ax_GetEdgeEndVertex");
    for (AX_ELEMENT* pz : apz)
        if (pz == nullptr)
            return 0;
    // First match wins: which end of each edge touches the vertex.
    static const bool afMatch[4][2] = {{true, true}, {true, false}, {false, true}, {false, false}};
    int iMatch = -1;
    // Edges A-B and B-A share both ends: start-start fails, start-end compares A with A and wins,
    // so the angle is taken at A.
    for (int i = 0; i < 4 && iMatch < 0; ++i)
        if (apz[afMatch[i][0] ? 0 : 1] == apz[afMatch[i][1] ? 2 : 3])
            iMatch = i;
    if (iMatch < 0)
        return 0;
    const bool fStart1 = afMatch[iMatch][0], fStart2 = afMatch[iMatch][1];
    *ppzVertex = apz[fStart1 ? 0 : 1];
    if (pdAngle == nullptr)
        return 0;
    double adTol[3] = {};
    if (const int rc = ax_GetTol(adTol))
        return ax_Fail(acName, rc, "ax_GetTol");
    double adPoint[3], adD1[3], adD2[3];
    if (const int rc = st_edge::EndDerivative(adTol, pzEdge1, fStart1, adPoint, adD1))
        return ax_Fail(acName, rc, "ax_gtptvc");
    if (const int rc = st_edge::EndDerivative(adTol, pzEdge2, fStart2, adPoint, adD2))
        return ax_Fail(acName, rc, "ax_gtptvc");
    // A derivative points away from the vertex at an edge's start and into it at its end. When
    // both point in, the angle between them already equals the one between the leaving directions,
    // so only mixed ends need a flip.
    if (fStart1 != fStart2)
        st_Reverse(adD2);
    // A null derivative has no direction: not "the same direction".
    return hxVecRad(adTol[1], adD1, adD2, pdAngle) == 0 ? 0 : -2;
}

int ax_CheckAngleBetweenEdgesAtVertex(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzEdge1, AX_ELEMENT** ppzEdge2,
                                      double* pdAngle)
{
    static const char* const acName = "ax_CheckAngleBetweenEdgesAtVertex";
    if (pdAngle == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int nVxe = 0;
    AX_ELEMENT** ppzVxe = nullptr;
    if (const int rc = ax_GetVertexAllVxe(pzVertex, &nVxe, &ppzVxe))
        return ax_Fail(acName, rc, "ax_GetVertexAllVxe");
    AX_ELEMENT* apzVxe[2] = {};
    if (nVxe == 2) {
        // The two entries are copied out so that the list can be freed before the count test and
        // the later error returns.
        apzVxe[0] = ppzVxe[0];
        apzVxe[1] = ppzVxe[1];
    }
    void* pv = ppzVxe;
    ax_free(&pv);
    if (nVxe != 2)
        return -1;
    double adTol[3] = {};
    if (const int rc = ax_GetTol(adTol))
        return ax_Fail(acName, rc, "ax_GetTol");
    AX_ELEMENT* apzEdge[2] = {};
    int aiConnection[2] = {};
    double adD[2][3], adPoint[3];
    for (int i = 0; i < 2; ++i) {
        if (const int rc = ax_GetVxeEdge(apzVxe[i], &apzEdge[i]))
            return ax_Fail(acName, rc, "ax_GetVxeEdge");
        if (const int rc = ax_GetVxeConnection(apzVxe[i], &aiConnection[i]))
            return ax_Fail(acName, rc, "ax_GetVxeConnection");
        if (aiConnection[i] == -1)
            return ax_Fail(acName, 3, "invalid connection flag");
        if (const int rc = st_edge::EndDerivative(adTol, apzEdge[i], aiConnection[i] == 1, adPoint, adD[i]))
            return ax_Fail(acName, rc, "ax_gtptvc");
    }
    // Connection 1 means the edge starts at the vertex; other values except the rejected -1 count
    // as its end.
    if ((aiConnection[0] == 1) != (aiConnection[1] == 1))
        st_Reverse(adD[1]);
    double adU[2][3];
    // The outputs are written only after both vectors normalise, so a failure leaves the caller's
    // variables as they were.
    if (hxVecUnt(adTol[1], adD[0], adU[0]) != 0 || hxVecUnt(adTol[1], adD[1], adU[1]) != 0)
        return -2;
    *pdAngle = hxVecAng(adTol[1], adU[0], adU[1]);
    if (ppzEdge1 != nullptr)
        *ppzEdge1 = apzEdge[0];
    if (ppzEdge2 != nullptr)
        *ppzEdge2 = apzEdge[1];
    return 0;
}
