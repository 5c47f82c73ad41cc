// Helpers shared by the root calculations of boss recognition.
#ifndef ST_BOSS_ROOT_SUPPORT_H
#define ST_BOSS_ROOT_SUPPORT_H

#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

#include <cmath>
#include <limits>
#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {
namespace rootdetail {

inline constexpr double ST_INF = std::numeric_limits<double>::infinity();
inline constexpr double ST_TWO_PI = 2.0 * M_PI;

inline void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

inline double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// x lies beyond y in the sense: above for +1, below otherwise.
inline bool st_Beyond(int iSense, double x, double y)
{
    return iSense == 1 ? x > y : x < y;
}

// The sample parameters of an edge's curve, as the recognition samples
// edges: by the curve's order, merged within T1.
struct st_EdgeSamples {
    st_EdgeSamples(const double adTol[3], AX_ELEMENT* pzEdge)
    {
        ST_BOSS_CALL("ax_GetEdgeGeometryPtr", ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
        KXU_CHECK(pzCurve != nullptr);
        int iOrder = 0;
        ST_BOSS_CALL("ac_GetNbcOrder", ac_GetNbcOrder(pzCurve, &iOrder));
        int n = 0;
        double* adParam = nullptr;
        ST_BOSS_CALL("gm_SamplePointsOnCurve", gm_SamplePointsOnCurve(adTol[1], pzCurve, iOrder, &n, &adParam));
        vParam.assign(adParam, adParam + (adParam != nullptr && n > 0 ? n : 0));
        void* pv = adParam;
        ax_free(&pv);
    }
    // The point (and first derivative when asked) at a parameter.
    void Eval(const double adTol[3], double t, double adPoint[3], double adFirst[3]) const
    {
        ST_BOSS_CALL("ax_gtptvc", ax_gtptvc(adTol, adFirst != nullptr ? 1 : 0, t, pzCurve, adPoint, adFirst, nullptr));
    }
    NW_CURVE* pzCurve = nullptr;
    std::vector<double> vParam;
};


} // namespace rootdetail
} // namespace vuq_private_sp_CheckBoss_cpp

#endif
