/*
 * Locates the root of a boss as a height along the axis and a radius about it, either by crossing
 * a side group's profile with a base plane or by scanning the samples of an edge. Both reduce
 * space to height and radius through GetCylindricalCoord. With a positive fillet radius, the edge
 * scan asks the fillet helper for a shifted point at each sample and keeps the edge point's own
 * height when the helper returns false. A false return leaves the result outputs unwritten.
 */
#include "vuq_simplify/boss_rib/recognition/st_BossRootGeometry.h"

#include "vuq_simplify/boss_rib/recognition/st_BossAxisGeometry.h"
#include "vuq_simplify/boss_rib/recognition/st_BossRootSupport.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckFilletType.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

using namespace rootdetail;

bool st_CalcIntersectionOfRoot(const double adTol[3], st_AxisData zAxis, const st_SideFaceGroup* pzGroup,
                               double adPoint[3], const double adNormal[3], double* pdRootHeight,
                               double* pdRootRadius)
{
    return KXU_GUARD("st_CalcIntersectionOfRoot", [&]() -> bool {
        KXU_CHECK(pdRootHeight != 0);
        KXU_CHECK(pdRootRadius != 0);
        KXU_CHECK(pzGroup != nullptr);
        const double adW[3] = {zAxis.m_adOrigin[0] - adPoint[0], zAxis.m_adOrigin[1] - adPoint[1],
                               zAxis.m_adOrigin[2] - adPoint[2]};
        double adWUnit[3] = {0, 0, 0};
        if (hxVecNrm(adTol[0], adW, adWUnit) < adTol[0])
            return false;
        // adA is the normal of the axial plane through the point, so adU lies in both that plane
        // and the base. It vanishes when the point sits on the axis away from the origin, which
        // the distance test above misses, or when the base coincides with the axial plane.
        double adA[3], adU[3], adUUnit[3] = {0, 0, 0};
        st_Cross(zAxis.m_adDirection, adWUnit, adA);
        st_Cross(adA, adNormal, adU);
        if (hxVecNrm(adTol[1], adU, adUUnit) < adTol[1])
            return false;
        double adProfile[4] = {pzGroup->m_dBottom, pzGroup->m_dBottomRadius, pzGroup->m_dTop, pzGroup->m_dTopRadius};
        // A torus group is replaced by a line of constant radius, so only the base decides the
        // height. With end radii 1 and 0.5, sense 1 takes 1 and sense -1 takes 0.5.
        if (pzGroup->m_uSurfaceKind == 5) {
            double dRadius = 0.0;
            if (pzGroup->m_iTorusSense == 1)
                dRadius = std::max(pzGroup->m_dBottomRadius, pzGroup->m_dTopRadius);
            else if (pzGroup->m_iTorusSense == -1)
                dRadius = std::min(pzGroup->m_dBottomRadius, pzGroup->m_dTopRadius);
            else
                return false;
            adProfile[1] = adProfile[3] = dRadius;
        }
        double h1 = 0.0, r1 = 0.0, h2 = 0.0, r2 = 0.0;
        zAxis.GetCylindricalCoord(adTol[1], adPoint, &h1, &r1, nullptr);
        // A second point on the base trace is needed to define its line. A step of length r1 can
        // reach the axis but not cross it, so the radius does not start growing again on the far
        // side. On a level base at height 2, radius 1.5, the line runs from (2, 1.5) to (2, 0)
        // when the step points inward.
        for (int k = 0; k < 3; ++k)
            adPoint[k] += adUUnit[k] * r1;
        zAxis.GetCylindricalCoord(adTol[1], adPoint, &h2, &r2, nullptr);
        const double adBase[4] = {h1, r1, h2, r2};
        double adAt[2] = {0, 0};
        if (!st_CalcIntersectionOf2DLines(adTol, adProfile, adBase, adAt))
            return false;
        *pdRootHeight = adAt[0];
        *pdRootRadius = adAt[1];
        return true;
    });
}

bool st_CalculateConcaveFilletBottomCoord(const double adTol[3], const double adAxisDir[3], AX_ELEMENT* pzFace,
                                          double dRadius, AX_ELEMENT* pzEdge, double dParam,
                                          const double adPoint[3], const double adTangent[3], double adOut[3])
{
    static const char* const acName = "st_CalculateConcaveFilletBottomCoord";
    return KXU_GUARD(acName, [&]() -> bool {
        double v[3] = {0, 0, 0};
        if (hxVecNrm(adTol[1], adTangent, v) < adTol[1])
            return false;
        // An edge nearly along the axis has no fillet bottom across it.
        if (std::fabs(st_Dot(v, adAxisDir)) > std::cos(M_PI / 180.0))
            return false;
        double adN[3] = {0, 0, 0}, n[3] = {0, 0, 0};
        ST_BOSS_CALL("st_GetCurveFaceNormalVector", st_GetCurveFaceNormalVector(adTol, dParam, pzEdge, pzFace, adN));
        if (hxVecNrm(adTol[1], adN, n) < adTol[1]) {
            ax_Warn(acName, 0, "hxVecNrm");
            return false;
        }
        // The double product gives the axis direction's part across the edge, reversed, so u
        // points down against adAxisDir. The bottom is then one radius out along the face normal
        // and one down: from (0.25, 0, 3) with an outward normal and radius 0.1 it is (0.35, 0,
        // 2.9).
        double adDV[3], adU[3], u[3] = {0, 0, 0};
        st_Cross(adAxisDir, v, adDV);
        st_Cross(adDV, v, adU);
        if (hxVecNrm(adTol[1], adU, u) < adTol[1])
            return false;
        for (int k = 0; k < 3; ++k)
            adOut[k] = adPoint[k] + dRadius * n[k] + dRadius * u[k];
        return true;
    });
}

void st_CalcEdgeHighestRootCoord(const double adTol[3], int iSense, const st_AxisData* pzAxis, AX_ELEMENT* pzEdge,
                                 AX_ELEMENT* pzFace, double dFilletRadius, double* pdHeight, double* pdRadius)
{
    KXU_GUARD("st_CalcEdgeHighestRootCoord", [&] {
        KXU_CHECK(pzAxis != nullptr && pdHeight != nullptr && pdRadius != nullptr);
        double adDir[3] = {pzAxis->m_adDirection[0], pzAxis->m_adDirection[1], pzAxis->m_adDirection[2]};
        // Flipping the direction makes the fillet shift run against the sense, so for -1 a level
        // edge at height 3 with radius 0.1 gives 3.1. Heights are still measured along the
        // unflipped axis.
        if (iSense == -1)
            for (double& d : adDir)
                d = -d;
        const st_EdgeSamples zSamples(adTol, pzEdge);
        // These start values survive when no sample is taken, giving an infinite height and radius
        // 0.
        double dBest = iSense == 1 ? -ST_INF : ST_INF, dBestRadius = 0.0;
        for (const double t : zSamples.vParam) {
            double adP[3] = {0, 0, 0}, adD1[3] = {0, 0, 0}, adQ[3] = {0, 0, 0};
            zSamples.Eval(adTol, t, adP, adD1);
            double h = 0.0, r = 0.0;
            pzAxis->GetCylindricalCoord(adTol[1], adP, &h, &r, nullptr);
            // Only the height comes from the fillet bottom; r stays that of the edge point, so the
            // pin foot above yields 2.9 with 0.25, not 0.35.
            if (dFilletRadius > 0.0 &&
                st_CalculateConcaveFilletBottomCoord(adTol, adDir, pzFace, dFilletRadius, pzEdge, t, adP, adD1, adQ))
                pzAxis->GetCylindricalCoord(adTol[1], adQ, &h, nullptr, nullptr);
            // The strict comparison keeps the first of equally high samples, and the result is the
            // extreme of the samples, not of the exact curve.
            if ((iSense == 1 && h > dBest) || (iSense == -1 && h < dBest)) {
                dBest = h;
                dBestRadius = r;
            }
        }
        *pdHeight = dBest;
        *pdRadius = dBestRadius;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
