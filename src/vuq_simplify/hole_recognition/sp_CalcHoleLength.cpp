/*
 * Reduces a set of edges to one length in two passes: sample points of the curves are pooled in
 * one vector, then the points are compared pair by pair. Only the pool counts, so neither the
 * order nor the direction of the edges matters. A failure on one edge ends the run before the
 * output is written.
 */
#include "vuq_simplify/hole_recognition/sp_CalcHoleLength.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using Point = std::array<double, 3>;

// Every curve at the sample parameters of its spans, a density of the
// curve's order minus one.
int st_CollectPoints(int nEdge, AX_ELEMENT* const* apzEdge, std::vector<Point>* pvPoint)
{
    static const char* const acName = "st_CollectPoints";
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 10, "ax_GetTol");
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (apzEdge[i] == nullptr || ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 20, "ax_GetEdgeGeometryPtr");
        // Order minus one is the degree: a curve of order 2 gets density 1, one of order 4 density
        // 3. An order below 2 is refused.
        const int nDensity = static_cast<int>(pzCurve->mord) - 1;
        if (nDensity < 1)
            return ax_Fail(acName, 30, "curve order");
        int nParam = 0;
        double* adParam = nullptr;
        const int iRc = gm_SamplePointsOnCurve(adTol[1], pzCurve, nDensity, &nParam, &adParam);
        std::vector<double> vParam;
        if (iRc == 0 && adParam != nullptr && nParam > 0)
            vParam.assign(adParam, adParam + nParam);
        // The parameters are already copied, so the array is released here once, ahead of the
        // return code test, and a failed sampling frees it too.
        void* pv = adParam;
        ax_free(&pv);
        if (iRc != 0)
            return ax_Fail(acName, 40, "gm_SamplePointsOnCurve");
        for (double t : vParam) {
            Point p = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, t, pzCurve, p.data(), nullptr, nullptr) != 0)
                return ax_Fail(acName, 50, "ax_gtptvc");
            pvPoint->push_back(p);
        }
    }
    return 0;
}

double st_MaximumDistance(const std::vector<Point>& vPoint)
{
    // Squares are compared and the root is taken once at the end: (0, 0, 0) and (3, 4, 0) give 25,
    // then 5. With fewer than two points the result stays 0. The cost is quadratic: 100 points
    // take 4950 comparisons.
    double d2 = 0.0;
    for (size_t i = 0; i < vPoint.size(); ++i)
        for (size_t j = i + 1; j < vPoint.size(); ++j) {
            const double dx = vPoint[i][0] - vPoint[j][0], dy = vPoint[i][1] - vPoint[j][1],
                         dz = vPoint[i][2] - vPoint[j][2];
            d2 = std::max(d2, dx * dx + dy * dy + dz * dz);
        }
    return std::sqrt(d2);
}

} // namespace

int sp_CalcHoleLength(int nEdge, AX_ELEMENT* const* apzEdge, void*, double* pdLength)
{
    static const char* const acName = "sp_CalcHoleLength";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A null edge array is accepted when nEdge is 0; the length is then 0.
        if (pdLength == nullptr || (nEdge > 0 && apzEdge == nullptr))
            return ax_Fail(acName, 1, "NULL pointer");
        std::vector<Point> vPoint;
        if (st_CollectPoints(nEdge, apzEdge, &vPoint) != 0)
            return ax_Fail(acName, 10, "st_CollectPoints");
        *pdLength = st_MaximumDistance(vPoint);
        return 0;
    });
}
