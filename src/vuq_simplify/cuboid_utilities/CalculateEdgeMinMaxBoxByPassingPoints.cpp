/*
 * Bounds an edge in 3D by sampling its curve and taking the smallest and largest coordinates of
 * the points. The curve's order steers the sampling, along with the second model tolerance. The
 * box covers the sampled points, not the curve between them.
 */
#include "vuq_simplify/cuboid_utilities/CalculateEdgeMinMaxBoxByPassingPoints.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <vector>

namespace Util {

int CalculateEdgeMinMaxBoxByPassingPoints(AX_ELEMENT* pzEdge, double adBox[6])
{
    return KXU_GUARD_RC("CalculateEdgeMinMaxBoxByPassingPoints", 99, [&] {
        KXU_CHECK(pzEdge != nullptr && adBox != nullptr);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        int iOrder = 0;
        if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
            AX_RAISE("ac_GetNbcOrder");
        int n = 0;
        double* adParam = nullptr;
        const int iSample = gm_SamplePointsOnCurve(adTol[1], pzCurve, iOrder, &n, &adParam);
        // The parameters are copied and the kernel array freed before the return code is tested,
        // so the raise below leaks nothing.
        std::vector<double> vParam(adParam, adParam + (adParam != nullptr && n > 0 ? n : 0));
        void* pv = adParam;
        ax_free(&pv);
        if (iSample != 0 || vParam.empty())
            AX_RAISE("gm_SamplePointsOnCurve");
        for (size_t i = 0; i < vParam.size(); ++i) {
            double adP[3] = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, vParam[i], pzCurve, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            // The first point seeds both corners, so the caller need not initialise adBox. Points
            // (1, 5, 0) and (3, 2, 0) give {1, 2, 0, 3, 5, 0}. A raise at a later sample leaves
            // the box of the earlier ones behind.
            for (int k = 0; k < 3; ++k) {
                adBox[k] = i == 0 ? adP[k] : std::min(adBox[k], adP[k]);
                adBox[k + 3] = i == 0 ? adP[k] : std::max(adBox[k + 3], adP[k]);
            }
        }
        return 0;
    });
}

} // namespace Util
