/*
 * Joins two vertices by an edge lying on a surface, or fuses them when no edge worth having fits
 * between them. The straight line between the two positions is projected onto the surface, and the
 * result, or a copy of the line where projection gives nothing usable, becomes the curve of the
 * new edge. Closeness is tested twice, on the vertices before any curve is built and on the ends
 * of the finished curve, and both tests lead to the same merge. Model elements are created only
 * after both tests, so a merge leaves no curve or edge behind.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateEdgeConnecting2VerticesOnNbf.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

constexpr int AX_RC_INTERNAL = 99;
const char* const NAME = "ax_CreateEdgeConnecting2VerticesOnNbf";

double st_Distance(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The first vertex survives and the caller's second handle is redirected to it, so that it does
// not go on naming the merged vertex. When both handles already name one vertex, the merge call is
// skipped and only the edge pointer is cleared.
int st_Merge(AX_ELEMENT* pzVertex1, AX_ELEMENT** ppzVertex2, AX_ELEMENT** ppzEdge)
{
    *ppzEdge = nullptr;
    if (*ppzVertex2 != pzVertex1) {
        if (ax_mrgvtx(pzVertex1, ppzVertex2) != 0)
            return ax_Fail(NAME, 23, "ax_mrgvtx");
        *ppzVertex2 = pzVertex1;
    }
    return 0;
}

} // namespace

int ax_CreateEdgeConnecting2VerticesOnNbf(const double adTol[3], AX_ELEMENT* pzVertex1, AX_ELEMENT** ppzVertex2,
                                          NF_SURFACE* pzSurface, AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC(NAME, AX_RC_INTERNAL, [&] {
        // The edge pointer is cleared only after this check, so a refused call leaves it as it
        // was, while later exits find it null until the edge is complete.
        if (adTol == nullptr || pzVertex1 == nullptr || ppzVertex2 == nullptr || *ppzVertex2 == nullptr ||
            pzSurface == nullptr || ppzEdge == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *ppzEdge = nullptr;
        double P1[3], P2[3];
        if (ax_GetVertexGeometry(pzVertex1, P1) != 0)
            return ax_Fail(NAME, 11, "ax_GetVertexGeometry");
        if (ax_GetVertexGeometry(*ppzVertex2, P2) != 0)
            return ax_Fail(NAME, 12, "ax_GetVertexGeometry");
        const double dMerge = adTol[2];
        // The limit is inclusive: with adTol[2] = 0.5, vertices 0.5 apart merge and vertices 0.6
        // apart go on to the line.
        if (*ppzVertex2 == pzVertex1 || st_Distance(P1, P2) <= dMerge)
            return st_Merge(pzVertex1, ppzVertex2, ppzEdge);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        grh::CurveHolder zLine, zCurve;
        if (nwCvLnNb(&zTol, 0, P1, P2, &zLine.p) != 0 || zLine.p == nullptr)
            return ax_Fail(NAME, 21, "nwCvLnNb");
        // The height of the error stack is kept so that a projection that merely collapsed can
        // have its entries dropped again. After a failed projection they stay, together with the
        // warning.
        int32_t nKeep = 0, bCollapsed = 0;
        erGetNum(&nKeep);
        if (gm_ProjectCrvOntoSrf2(adTol, zLine.p, pzSurface, nullptr, &zCurve.p, &bCollapsed) != 0) {
            ax_Warn(NAME, 0, "gm_ProjectCrvOntoSrf2");
            nwFreNbs(&zCurve.p);
        } else if (bCollapsed || zCurve.p == nullptr) {
            erClearTo(nKeep);
            nwFreNbs(&zCurve.p);
        }
        if (zCurve.p == nullptr && (nwCpyNbs(zLine.p, &zCurve.p) != 0 || zCurve.p == nullptr))
            return ax_Fail(NAME, 22, "nwCpyNbs");
        double A[3], B[3];
        if (gm_GetNbcTerminals(adTol, zCurve.p, 0, A, B, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 31, "gm_GetNbcTerminals");
        // Projection can draw the ends together although the vertices are far apart, for instance
        // when one lies almost straight above the other. Here the limit is exclusive, unlike the
        // test on the vertices.
        if (st_Distance(A, B) < dMerge)
            return st_Merge(pzVertex1, ppzVertex2, ppzEdge);
        int iMax = 0;
        if (ax_mxegid2(&iMax) != 0)
            return ax_Fail(NAME, 31, "ax_mxegid2");
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_crecrv(0, 1, 1, -1, 0, 0, 0, zCurve.p, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 32, "ax_crecrv");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_creedg(iMax + 1, pzCurve, &pzEdge) != 0 || pzEdge == nullptr) {
            // No edge has taken the curve element, so it is deleted here. Trouble in doing so is
            // only logged, and the caller still gets the code of the failed edge.
            if (ax_delcrv(&pzCurve) != 0)
                ax_Warn(NAME, 33, "ax_delcrv");
            return ax_Fail(NAME, 33, "ax_creedg");
        }
        if (ax_AttachVertexToEdge(pzEdge, pzVertex1, *ppzVertex2) != 0) {
            if (ax_deledg(&pzEdge) != 0)
                ax_Warn(NAME, 34, "ax_deledg");
            return ax_Fail(NAME, 34, "ax_AttachVertexToEdge");
        }
        *ppzEdge = pzEdge;
        return 0;
    });
}
