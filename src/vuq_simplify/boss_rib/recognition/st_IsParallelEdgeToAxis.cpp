/*
 * Samples the edge's curve and compares the tangent at each sample with the axis, after taking out
 * the tangent's radial component. An edge that leans towards the axis, as on a cone, therefore
 * still counts as parallel, while one running around the axis does not. The first failing sample
 * settles the answer.
 */
#include "vuq_simplify/boss_rib/recognition/st_IsParallelEdgeToAxis.h"

#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"

#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

bool st_IsParallelEdgeToAxis(const double adTol[3], double dAngleDeg, AX_ELEMENT* pzEdge, const st_AxisData& zAxis)
{
    return KXU_GUARD("st_IsParallelEdgeToAxis", [&]() -> bool {
        NW_CURVE* pzCurve = nullptr;
        ST_BOSS_CALL("ax_GetEdgeGeometryPtr", ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
        KXU_CHECK(pzCurve != nullptr);
        int iOrder = 0;
        ST_BOSS_CALL("ac_GetNbcOrder", ac_GetNbcOrder(pzCurve, &iOrder));
        int n = 0;
        double* adParam = nullptr;
        ST_BOSS_CALL("gm_SamplePointsOnCurve", gm_SamplePointsOnCurve(adTol[1], pzCurve, iOrder, &n, &adParam));
        const std::vector<double> vParam(adParam, adParam + (adParam != nullptr && n > 0 ? n : 0));
        void* pv = adParam;
        ax_free(&pv);
        const double* d = zAxis.m_adDirection;
        for (const double t : vParam) {
            double adP[3] = {0, 0, 0}, adT[3] = {0, 0, 0};
            ST_BOSS_CALL("ax_gtptvc", ax_gtptvc(adTol, 1, t, pzCurve, adP, adT, nullptr));
            const double adW[3] = {adP[0] - zAxis.m_adOrigin[0], adP[1] - zAxis.m_adOrigin[1],
                                   adP[2] - zAxis.m_adOrigin[2]};
            // The split into an axial and a radial part relies on m_adDirection having unit
            // length; otherwise adRadial would keep an axial share.
            const double h = adW[0] * d[0] + adW[1] * d[1] + adW[2] * d[2];
            const double adRadial[3] = {adW[0] - h * d[0], adW[1] - h * d[1], adW[2] - h * d[2]};
            double adR[3] = {0, 0, 0};
            // A point on the axis has no radial direction to remove.
            if (hxVecNrm(adTol[1], adRadial, adR) < adTol[1])
                continue;
            // For a z axis, a point on its +x side and the tangent (0.6, 0, 0.8), c is 0.6 and the
            // rest is (0, 0, 0.8), which makes an angle of 0 with the axis.
            const double c = adT[0] * adR[0] + adT[1] * adR[1] + adT[2] * adR[2];
            const double adRest[3] = {adT[0] - c * adR[0], adT[1] - c * adR[1], adT[2] - c * adR[2]};
            const double g = hxVecAng(adTol[1], adRest, d) * 57.29577951308232;
            // Both senses of the tangent pass: with a limit of 20, angles of 5 and 175 are
            // accepted and 90 is refused.
            if (g > dAngleDeg && g < 180.0 - dAngleDeg)
                return false;
        }
        // Also reached when there are no samples or when all of them lie on the axis.
        return true;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
