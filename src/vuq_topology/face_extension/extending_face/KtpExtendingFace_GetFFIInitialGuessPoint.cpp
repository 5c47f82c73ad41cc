/*
 * Finds a starting point for intersecting this face with a target face: the vertex of the
 * reference edges that lies nearest to the target's surface. The vertices are gathered into an
 * ordered set, and each is located on this face's surface and then projected onto the target's.
 * The closest one supplies the point, its distance and its parameters on both surfaces. Having no
 * usable vertex is a normal result, reported through the found flag.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"

#include <algorithm>

namespace vuq {

int KtpExtendingFace::GetFFIInitialGuessPoint(AX_ELEMENT* pzTargetFace, int* pbFound, double* pdDist,
                                              double adPoint[3], double adParam[4]) const
{
    static const char* const NAME = "KtpExtendingFace::GetFFIInitialGuessPoint";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(pbFound != 0 && pdDist != 0 && adPoint != 0 && adParam != 0);
        *pbFound = 0;
        *pdDist = -1.0;

        // Each vertex once, in id order, so that ties go to the lower id.
        st_ElementIdSet sVertex;
        for (int i = 0; i < m_zRefEdges.CountEdge(); ++i) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            exface::EdgeVertices(m_zRefEdges.GetDirectedEdge(i).GetEdge(), &pzStart, &pzEnd, "ax_GetEdgeVertices");
            sVertex.insert(pzStart);
            sVertex.insert(pzEnd);
        }
        NF_SURFACE* pzTarget = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzTargetFace, &pzTarget) != 0 || pzTarget == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");

        bool bFound = false;
        double dBest = 0.0;
        for (AX_ELEMENT* pzVertex : sVertex) {
            double dGap = 0.0, adUv[2] = {0.0, 0.0};
            // Failure here ends the whole call, whereas a failed projection onto the target below
            // drops just the one vertex with a warning.
            if (ax_GetVertexSurfGap2(pzVertex, m_pzFace, &dGap, adUv) != 0)
                AX_RAISE("ax_GetVertexSurfGap2");
            const exface::Point zP = exface::VertexPoint(pzVertex);
            double adFoot[3], dU = 0.0, dV = 0.0, dDist = 0.0;
            int iStatus = 0;
            if (nfSfPrp0(pzTarget, zP.data(), adFoot, &dU, &dV, &dDist, &iStatus) > 0) {
                ax_Warn(NAME, 0, "nfSfPrp0");
                continue;
            }
            // Strictly smaller wins, so with distances 0.5, 0.2, 0.2 the second vertex is kept and
            // the third changes nothing.
            if (bFound && !(dDist < dBest))
                continue;
            bFound = true;
            dBest = dDist;
            std::copy(zP.begin(), zP.end(), adPoint);
            // The first pair holds the parameters on this face's surface, the second pair those on
            // the target's.
            adParam[0] = adUv[0];
            adParam[1] = adUv[1];
            adParam[2] = dU;
            adParam[3] = dV;
        }
        // With no candidate the distance stays -1 and adPoint and adParam keep the caller's
        // values, so the flag must be read first.
        if (bFound) {
            *pbFound = 1;
            *pdDist = dBest;
        }
        return 0;
    });
}

} // namespace vuq
