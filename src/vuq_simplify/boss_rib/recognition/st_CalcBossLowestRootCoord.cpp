#include "vuq_simplify/boss_rib/recognition/st_CalcBossLowestRootCoord.h"

#include "vuq_simplify/boss_rib/recognition/st_BossRootGeometry.h"
#include "vuq_simplify/boss_rib/recognition/st_BossRootSupport.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckFilletType.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vuq_private_sp_CheckBoss_cpp {

using namespace rootdetail;

bool st_CalcBossLowestRootCoord(const double adTol[3], double dLevelTol, double dAngleDeg, bool bUseGroupEnd,
                                int iSense, const st_AxisData* pzAxis, const st_SideFaceGroup* pzGroup,
                                const st_FaceSet& zFaces, const st_EdgeSet& zEdges, double* pdRootHeight,
                                double* pdRootRadius)
{
    static const char* const acName = "st_CalcBossLowestRootCoord";
    return KXU_GUARD(acName, [&]() -> bool {
        KXU_CHECK(pdRootHeight != 0);
        KXU_CHECK(pdRootRadius != 0);
        KXU_CHECK(pzAxis != nullptr && pzGroup != nullptr);
        st_EdgeSet zWork = zEdges;
        double c = std::cos(dAngleDeg * M_PI / 180.0);
        if (dAngleDeg < 0.0)
            c = 0.0;
        else if (dAngleDeg > 90.0)
            c = 1.0;
        double adDir[3] = {pzAxis->m_adDirection[0], pzAxis->m_adDirection[1], pzAxis->m_adDirection[2]};
        if (iSense == -1)
            for (double& d : adDir)
                d = -d;
        while (!zWork.empty()) {
            double dLevel = iSense == 1 ? ST_INF : -ST_INF;
            std::vector<std::pair<AX_ELEMENT*, double>> vLowest;
            for (AX_ELEMENT* pzEdge : zWork) {
                const st_EdgeSamples zSamples(adTol, pzEdge);
                bool bAny = false;
                double dEdgeLevel = 0.0, dParam = 0.0;
                for (const double t : zSamples.vParam) {
                    double adP[3] = {0, 0, 0}, h = 0.0;
                    zSamples.Eval(adTol, t, adP, nullptr);
                    pzAxis->GetCylindricalCoord(adTol[1], adP, &h, nullptr, nullptr);
                    if (!bAny || (iSense == 1 ? h < dEdgeLevel : h > dEdgeLevel)) {
                        dEdgeLevel = h;
                        dParam = t;
                        bAny = true;
                    }
                }
                if (!bAny)
                    continue;
                if (std::fabs(dLevel - dEdgeLevel) < dLevelTol) {
                    vLowest.emplace_back(pzEdge, dParam);
                } else if (iSense == 1 ? dEdgeLevel < dLevel : dEdgeLevel > dLevel) {
                    dLevel = dEdgeLevel;
                    vLowest.assign(1, {pzEdge, dParam});
                }
            }
            // Edges without samples leave too, so that the walk ends.
            if (vLowest.empty())
                break;
            double dBestDot = -1.0, adBestP[3] = {0, 0, 0}, adBestN[3] = {0, 0, 0};
            for (const auto& [pzEdge, t] : vLowest) {
                zWork.erase(pzEdge);
                AX_ELEMENT* pzFace = st_GetEdgeConnectedFaceInSet(pzEdge, zFaces);
                if (pzFace == nullptr)
                    continue;
                const st_EdgeSamples zSamples(adTol, pzEdge);
                double adP[3] = {0, 0, 0}, adN[3] = {0, 0, 0}, n[3] = {0, 0, 0};
                zSamples.Eval(adTol, t, adP, nullptr);
                ST_BOSS_CALL("st_GetCurveFaceNormalVector", st_GetCurveFaceNormalVector(adTol, t, pzEdge, pzFace, adN));
                if (hxVecNrm(adTol[1], adN, n) >= adTol[1] && st_Dot(n, adDir) > dBestDot) {
                    dBestDot = st_Dot(n, adDir);
                    std::copy(adP, adP + 3, adBestP);
                    std::copy(n, n + 3, adBestN);
                }
            }
            if (dBestDot > c &&
                st_CalcIntersectionOfRoot(adTol, *pzAxis, pzGroup, adBestP, adBestN, pdRootHeight, pdRootRadius))
                return true;
        }
        if (!bUseGroupEnd)
            return false;
        if (iSense == 1) {
            if (!(pzGroup->m_dBottomRadius > 0.0))
                return false;
            *pdRootHeight = pzGroup->m_dBottom;
            *pdRootRadius = pzGroup->m_dBottomRadius;
            return true;
        }
        if (iSense == -1) {
            if (!(pzGroup->m_dTopRadius > 0.0))
                return false;
            *pdRootHeight = pzGroup->m_dTop;
            *pdRootRadius = pzGroup->m_dTopRadius;
            return true;
        }
        ax_Warn(acName, 0, "invalid direction");
        return false;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
