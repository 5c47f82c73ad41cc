/*
 * Samples the run of reference edges as a point array in running order: the start vertex of each
 * edge, the middle of its curve, and the end vertex of the run last. The array is allocated here
 * and passes to the caller, who has to release it with ax_free.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace vuq {

void KtpExtendingFace::GetSamplePointOnEdges(int* pnPnt, double (**pazPnt)[3]) const
{
    KXU_GUARD("KtpExtendingFace::GetSamplePointOnEdges", [&] {
        AX_CHECK(pnPnt != 0);
        AX_CHECK(pazPnt != 0);
        double adTol[3];
        exface::CalcTol(adTol);
        const int nEdge = m_zRefEdges.CountEdge();
        // Vertices take the even places and curve middles the odd ones. Two edges give five
        // points: starts at 0 and 2, middles at 1 and 3, the end at 4.
        const int nPnt = 2 * nEdge + 1;
        exface::AxBlock<double[3]> zPnt;
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nPnt), sizeof(double[3]), &pv) != 0)
            AX_RAISE("ax_calloc");
        zPnt.p = static_cast<double(*)[3]>(pv);

        auto fnVertex = [&](AX_ELEMENT* pzVertex, int i) {
            const exface::Point z = exface::VertexPoint(pzVertex);
            std::copy(z.begin(), z.end(), zPnt.p[i]);
        };
        for (int i = 0; i < nEdge; ++i) {
            const KtpDirectedEdge zEdge = m_zRefEdges.GetDirectedEdge(i);
            fnVertex(zEdge.GetStartVertex(), 2 * i);
            // The middle of the curve's range, whichever way the edge runs.
            NW_CURVE* pzCurve = exface::EdgeCurve(zEdge.GetEdge());
            double t0 = 0.0, t1 = 0.0;
            if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            // The middle is taken by parameter, not by length, so it can lie off-centre on an
            // unevenly parametrised curve.
            if (ax_gtptvc(adTol, 0, 0.5 * (t0 + t1), pzCurve, zPnt.p[2 * i + 1], nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
        }
        AX_ELEMENT* pzEnd = m_zRefEdges.GetEndVertex();
        AX_CHECK(pzEnd != nullptr);
        fnVertex(pzEnd, 2 * nEdge);

        *pnPnt = nPnt;
        *pazPnt = zPnt.p;
        // Ownership has passed to the caller, so the block must let go of the pointer or it would
        // free the array on leaving. Until this point the block releases it when a step raises.
        zPnt.p = nullptr;
    });
}

} // namespace vuq
