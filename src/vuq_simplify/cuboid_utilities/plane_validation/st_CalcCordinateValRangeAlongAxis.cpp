/*
 * Finds how far the edge curves of a face reach along one coordinate axis by sampling them instead
 * of solving for their extremes. Each curve is evaluated once per control point, and the chosen
 * coordinate of the points is folded into a running minimum and maximum. A curve that bulges
 * between two samples can therefore reach a little beyond the reported range.
 */
#include "vuq_simplify/cuboid_utilities/plane_validation/st_CalcCordinateValRangeAlongAxis.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/KspACPlaneValidationSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

using namespace vuq::pvd;

int st_CalcCordinateValRangeAlongAxis(AX_ELEMENT* pzFace, int eAxis, double adRange[2])
{
    static const char* const s_acName = "st_CalcCordinateValRangeAlongAxis";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        AX_CHECK(adRange != nullptr);
        st_CheckAxis(eAxis);
        double adTol[3];
        st_Tol(adTol);
        StElementArray zEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.apz) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        bool bAny = false;
        for (int i = 0; i < zEdge.n; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(zEdge.apz[i], &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            int nCpt = 0;
            if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
                AX_RAISE("ac_GetNbcNumCpt");
            for (int j = 0; j < nCpt; ++j) {
                double t = 0.0;
                if (gm_GetNbcGreville(pzCurve, j, &t) != 0)
                    AX_RAISE("gm_GetNbcGreville");
                double adP[3];
                // A point that cannot be evaluated is dropped and the loop goes on, whereas a
                // failure of the calls before it ends the whole search.
                if (const int iRc = ax_gtptvc(adTol, 0, t, pzCurve, adP, nullptr, nullptr)) {
                    ax_ErrorClear(s_acName, iRc, "ax_gtptvc", __FILE__, __LINE__);
                    continue;
                }
                const double c = adP[eAxis];
                // The first point sets both ends, so adRange needs no starting value and stays
                // untouched on -1. Coordinates 3, 1, 5 give (3, 3), (1, 3), (1, 5).
                if (!bAny) {
                    adRange[0] = adRange[1] = c;
                    bAny = true;
                } else {
                    adRange[0] = std::min(adRange[0], c);
                    adRange[1] = std::max(adRange[1], c);
                }
            }
        }
        return bAny ? 0 : -1;
    });
}
