/*
 * Decides whether two edges meeting at a vertex, one from each of two faces, continue each other
 * in a straight line. It walks the edges at the vertex, keeps for each face an edge that bounds
 * that face but not the other, reads the end tangents of both curves, turns them into the vertex
 * and compares the angle between them with a straight angle. A missing edge or a vanishing tangent
 * gives the answer 0 with return code 0, so a caller must test the return code and *pbG1
 * separately.
 */
#include "vuq_simplify/face_merge/ax_IsG1ContEdgesAroundVertex.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

int ax_IsG1ContEdgesAroundVertex(double dAngleRad, AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge,
                                 AX_ELEMENT* const apzFace[2], int* pbG1)
{
    static const char* const acName = "ax_IsG1ContEdgesAroundVertex";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVertex == nullptr || pzEdge == nullptr || apzFace == nullptr || pbG1 == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbG1 = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        int nUse = 0;
        KutAxBlock<AX_ELEMENT*> zEdges;
        KutAxBlock<int> zConn;
        if (ax_GetVertexAllEdge2(pzVertex, &nUse, zEdges.Out(), zConn.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetVertexAllEdge2");
        // Per face, the last edge met before both were known, with its
        // connection at the vertex.
        AX_ELEMENT* apzFound[2] = {nullptr, nullptr};
        int aiConn[2] = {0, 0};
        for (int i = 0; i < nUse && (apzFound[0] == nullptr || apzFound[1] == nullptr); ++i) {
            AX_ELEMENT* pzE = zEdges[i];
            // An edge meeting the vertex otherwise than by one of its ends
            // gives no direction there.
            if (pzE == pzEdge || (zConn[i] != 1 && zConn[i] != 2))
                continue;
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            if (ax_GetEdgeCurve(pzE, &pzCurve) != 0 || pzCurve == nullptr ||
                ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                return ax_Fail(acName, 11, "edge curve");
            if (iDegen == 1)
                continue;
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFaces;
            if (ax_GetEdgeAllFace(pzE, &nFace, zFaces.Out()) != 0)
                return ax_Fail(acName, 11, "ax_GetEdgeAllFace");
            const bool bOn0 = std::find(zFaces.Get(), zFaces.Get() + nFace, apzFace[0]) != zFaces.Get() + nFace;
            const bool bOn1 = std::find(zFaces.Get(), zFaces.Get() + nFace, apzFace[1]) != zFaces.Get() + nFace;
            // Equal flags mean the edge bounds both faces, and so runs between them, or neither;
            // only an edge on exactly one of them is part of the outline followed here.
            if (bOn0 == bOn1)
                continue;
            apzFound[bOn0 ? 0 : 1] = pzE;
            aiConn[bOn0 ? 0 : 1] = zConn[i];
        }
        if (apzFound[0] == nullptr || apzFound[1] == nullptr)
            return 0;
        double aadDir[2][3] = {};
        for (int k = 0; k < 2; ++k) {
            NW_CURVE* pzNurbs = nullptr;
            // With connection 1 the curve starts at the vertex, so its start tangent points away
            // and is negated below; with 2 it ends there and the end tangent already points in.
            double adS[3], adE[3], adDS[3], adDE[3];
            if (ax_GetEdgeGeometryPtr(apzFound[k], &pzNurbs) != 0 || pzNurbs == nullptr ||
                gm_GetNbcTerminals(adTol, pzNurbs, 1, adS, adE, adDS, adDE) != 0)
                return ax_Fail(acName, 12, "gm_GetNbcTerminals");
            // Into the vertex: the two edges run on when these are opposite.
            for (int c = 0; c < 3; ++c)
                aadDir[k][c] = aiConn[k] == 1 ? -adDS[c] : adDE[c];
        }
        const double* a = aadDir[0];
        const double* b = aadDir[1];
        const double na = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        const double nb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
        // Also keeps the division by na * nb away from zero.
        if (na <= adTol[1] || nb <= adTol[1])
            return 0;
        // Rounding can push the quotient just past -1 or 1, where acos gives NaN, hence the clamp.
        // Tangents (1, 0, 0) and (-1, 0, 0) give -1 and the angle pi, which passes; a right angle
        // gives pi / 2 and fails for a small dAngleRad.
        const double dCos = std::clamp((a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (na * nb), -1.0, 1.0);
        *pbG1 = std::acos(dCos) > 3.14159265358979323846 - dAngleRad ? 1 : 0;
        return 0;
    });
}
