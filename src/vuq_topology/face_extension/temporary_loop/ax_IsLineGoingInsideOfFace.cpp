/*
 * Decides from tangents and surface normals alone to which side of the face's boundary a
 * connecting curve leaves at each end. The paired arrays share one index: 0 is the curve's start
 * with pzT1, 1 its end with pzT2. The boundary uv-curves are reached by stepping from the
 * temporary loop to their partners in the face, and the first end that fails settles the answer.
 * The course of the curve between its ends is not looked at.
 */
#include "vuq_topology/face_extension/temporary_loop/ax_IsLineGoingInsideOfFace.h"

#include "vuq_topology/face_extension/temporary_loop/ax_IsUShapeCurves.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The uv-curve of the same edge in the neighbouring face, or null.
AX_ELEMENT* st_Partner(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzNext = nullptr;
    // An edge with a single uv-curve leads back to the same one, which counts as having no
    // partner.
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
        AX_RAISE("ax_GetUvcNextInEdge");
    return pzNext == pzUvc ? nullptr : pzNext;
}

} // namespace

int ax_IsLineGoingInsideOfFace(const double adTole[3], AX_ELEMENT* pzFace, const AX_INT_TRY_POS* pzT1,
                               const AX_INT_TRY_POS* pzT2, NW_CURVE* pzCurve, int* pbIsIngoingLine)
{
    return KXU_GUARD_RC("ax_IsLineGoingInsideOfFace", 99, [&] {
        AX_CHECK(pbIsIngoingLine);
        *pbIsIngoingLine = 0;
        AX_CHECK(pzT1 && pzT2 && pzFace && pzCurve);
        double S[3], E[3], D[2][3];
        if (gm_GetNbcTerminals(adTole, pzCurve, 1, S, E, D[0], D[1]) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // The end tangent points out of the curve; turned round, it points from the second end
        // back along the curve, so both ends can take the same test.
        for (double& d : D[1])
            d = -d;
        AX_ELEMENT* apzVertex[2] = {pzT1->pzStartVertex, pzT2->pzStartVertex};
        AX_ELEMENT* pzBefore = nullptr;
        if (ax_GetUvcPrevInLoop(pzT2->pzKeyUvc, &pzBefore) != 0 || pzBefore == nullptr)
            AX_RAISE("ax_GetUvcPrevInLoop");
        AX_ELEMENT* apzPartner[2] = {st_Partner(pzT1->pzKeyUvc), st_Partner(pzBefore)};
        // The flag is still 0 here, so a caller has to look at the return code to tell an
        // undecided case from a curve that does not enter.
        if (apzPartner[0] == nullptr || apzPartner[1] == nullptr)
            return -1;
        // At the second end the curve leaves along the uv-curve that follows
        // the run's last one in the face.
        if (ax_GetUvcNextInLoop(apzPartner[1], &apzPartner[1]) != 0 || apzPartner[1] == nullptr)
            AX_RAISE("ax_GetUvcNextInLoop");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        for (int i = 0; i < 2; ++i) {
            double t[3];
            st_GetVectorAtStartOfUvcInLoop(adTole, apzPartner[i], t);
            // The normal is needed at the vertex itself, so its uv position on the surface is
            // found first.
            double dGap = 0, adUv[2] = {0, 0};
            if (ax_GetVertexSurfGap2(apzVertex[i], pzFace, &dGap, adUv) != 0)
                AX_RAISE("ax_GetVertexSurfGap2");
            double N[3];
            if (gm_GetVectorsOnSrf(adTole, pzSurface, adUv, nullptr, nullptr, nullptr, N) != 0)
                AX_RAISE("gm_GetVectorsOnSrf");
            const double* d = D[i];
            // The sign of (t x d) . N tells the side: with t = (1, 0, 0) and N = (0, 0, 1), d =
            // (0, 1, 0) gives 1 and passes, d = (0, -1, 0) gives -1 and fails. A curve leaving
            // along the boundary gives 0 and passes. Only the sign counts, so the vectors need no
            // unit length.
            const double c[3] = {t[1] * d[2] - t[2] * d[1], t[2] * d[0] - t[0] * d[2], t[0] * d[1] - t[1] * d[0]};
            if (c[0] * N[0] + c[1] * N[1] + c[2] * N[2] < 0)
                return 0;
        }
        *pbIsIngoingLine = 1;
        return 0;
    });
}
