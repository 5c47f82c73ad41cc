/*
 * Joins two vertices by a straight edge, or merges them when that is asked for and they lie closer
 * than a given distance. Both positions are read first, and the distance between them decides
 * which way is taken; a failed step leaves through the guard as 99.
 */
#include "vuq_topology/shell_path_extrusion/ax_CreateLineBetweenVertices.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

int ax_CreateLineBetweenVertices(double dMergeDist, AX_ELEMENT* pzVertex1, AX_ELEMENT** ppzVertex2, int bMerge,
                                 AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("ax_CreateLineBetweenVertices", 99, [&] {
        // Checked on its own first, so that the caller's edge is already null when a later check
        // or step fails.
        AX_CHECK(ppzEdge != 0);
        *ppzEdge = nullptr;
        AX_CHECK(pzVertex1 != 0 && ppzVertex2 != 0 && *ppzVertex2 != 0);
        double adP1[3] = {0, 0, 0}, adP2[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(pzVertex1, adP1) != 0 || ax_GetVertexGeometry(*ppzVertex2, adP2) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        double dZero = 1e-12;
        ax_GetTolByIndex(1, &dZero);
        const double adDiff[3] = {adP2[0] - adP1[0], adP2[1] - adP1[1], adP2[2] - adP1[2]};
        double adUnit[3] = {0, 0, 0};
        const double dDist = hxVecNrm(dZero, adDiff, adUnit);

        // The comparison is strict: with a merge distance of 0.01, vertices 0.01 apart get an
        // edge, and a merge distance of 0 merges nothing, not even coincident vertices.
        if (bMerge != 0 && dMergeDist > dDist) {
            if (ax_mrgvtx(pzVertex1, ppzVertex2) != 0)
                AX_RAISE("ax_mrgvtx");
            *ppzVertex2 = nullptr;
            return 0;
        }
        // An edge of no length would be a degenerate edge without the mark.
        AX_CHECK(dDist > 0.0);
        grh::CurveHolder zLine;
        if (gm_CreateLineNbc(adP1, adP2, &zLine.p) != 0 || zLine.p == nullptr)
            AX_RAISE("gm_CreateLineNbc");
        vuq::KelBrepFactory zFactory;
        *ppzEdge = zFactory.CreateEdge(zLine.p, pzVertex1, *ppzVertex2, nullptr);
        return 0;
    });
}
