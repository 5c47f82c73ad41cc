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

namespace {

// The cosine that a base's lean toward the boss must pass to lie across the
// axis within dAngleDeg (0 below 0 degrees, 1 above 90), and the boss's
// direction by its sense.
double st_AcrossCosineAndDirection(double dAngleDeg, int iSense, const st_AxisData* pzAxis, double adDir[3])
{
    for (int k = 0; k < 3; ++k)
        adDir[k] = iSense == -1 ? -pzAxis->m_adDirection[k] : pzAxis->m_adDirection[k];
    if (dAngleDeg < 0.0)
        return 0.0;
    if (dAngleDeg > 90.0)
        return 1.0;
    return std::cos(dAngleDeg * M_PI / 180.0);
}

} // namespace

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
        double adDir[3] = {0, 0, 0};
        const double c = st_AcrossCosineAndDirection(dAngleDeg, iSense, pzAxis, adDir);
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

namespace {

// The parameter in [dLow, dHigh] where f is largest, f taken as having one
// peak there.
template <typename F> double st_RefinePeak(double dLow, double dHigh, const F& f)
{
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    double a = dLow, b = dHigh;
    double x1 = b - g * (b - a), x2 = a + g * (b - a);
    double f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 40 && b - a > 1e-12 * (1.0 + std::fabs(a) + std::fabs(b)); ++i) {
        if (f1 < f2) {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + g * (b - a);
            f2 = f(x2);
        } else {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - g * (b - a);
            f1 = f(x1);
        }
    }
    return f1 < f2 ? x2 : x1;
}

} // namespace

bool st_CalcBossSaddleRootCoord(const double adTol[3], double dAngleDeg, int iSense, const st_AxisData* pzAxis,
                                const st_SideFaceGroup* pzGroup, const st_FaceSet& zFaces, const st_EdgeSet& zEdges,
                                double* pdRootHeight, double* pdRootRadius)
{
    return KXU_GUARD("st_CalcBossSaddleRootCoord", [&]() -> bool {
        KXU_CHECK(pdRootHeight != 0);
        KXU_CHECK(pdRootRadius != 0);
        KXU_CHECK(pzAxis != nullptr && pzGroup != nullptr);
        if (iSense != 1 && iSense != -1)
            return false;
        double adDir[3] = {0, 0, 0};
        const double c = st_AcrossCosineAndDirection(dAngleDeg, iSense, pzAxis, adDir);
        bool bAny = false, bAcross = false;
        double dLowest = 0.0;
        for (AX_ELEMENT* pzEdge : zEdges) {
            AX_ELEMENT* pzFace = st_GetEdgeConnectedFaceInSet(pzEdge, zFaces);
            if (pzFace == nullptr)
                continue;
            const st_EdgeSamples zSamples(adTol, pzEdge);
            const size_t n = zSamples.vParam.size();
            if (n == 0)
                continue;
            // The base's lean toward the boss at t; -2 where it has no normal.
            const auto Facing = [&](double t) {
                double adN[3] = {0, 0, 0}, u[3] = {0, 0, 0};
                ST_BOSS_CALL("st_GetCurveFaceNormalVector", st_GetCurveFaceNormalVector(adTol, t, pzEdge, pzFace, adN));
                if (hxVecNrm(adTol[1], adN, u) < adTol[1])
                    return -2.0;
                return st_Dot(u, adDir);
            };
            // The height below the boss at t, larger the lower.
            const auto Depth = [&](double t) {
                double adP[3] = {0, 0, 0}, h = 0.0;
                zSamples.Eval(adTol, t, adP, nullptr);
                pzAxis->GetCylindricalCoord(adTol[1], adP, &h, nullptr, nullptr);
                return iSense == 1 ? -h : h;
            };
            size_t iBestFacing = 0, iDeepest = 0;
            double dBestFacing = -2.0, dDeepest = -ST_INF;
            for (size_t i = 0; i < n; ++i) {
                const double f = Facing(zSamples.vParam[i]);
                if (f == -2.0)
                    continue;
                // A base that runs along the axis or turns away from the
                // boss anywhere is no base it stands on.
                if (f <= adTol[1])
                    return false;
                if (f > dBestFacing) {
                    dBestFacing = f;
                    iBestFacing = i;
                }
                const double d = Depth(zSamples.vParam[i]);
                if (d > dDeepest) {
                    dDeepest = d;
                    iDeepest = i;
                }
            }
            if (dBestFacing == -2.0)
                continue;
            const auto Around = [&](size_t i, const auto& f) {
                const double dLow = zSamples.vParam[i > 0 ? i - 1 : i];
                const double dHigh = zSamples.vParam[i + 1 < n ? i + 1 : i];
                if (!(dHigh > dLow))
                    return f(zSamples.vParam[i]);
                return std::max(f(zSamples.vParam[i]), f(st_RefinePeak(dLow, dHigh, f)));
            };
            if (!bAcross)
                bAcross = Around(iBestFacing, Facing) > c;
            const double dDepth = Around(iDeepest, Depth);
            if (!bAny || dDepth > dLowest)
                dLowest = dDepth;
            bAny = true;
        }
        if (!bAny || !bAcross)
            return false;
        const double h = iSense == 1 ? -dLowest : dLowest;
        const double r = pzGroup->CalcRadiusByTopHeight(h);
        if (!(r > 0.0))
            return false;
        *pdRootHeight = h;
        *pdRootRadius = r;
        return true;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
