#include "vuq_simplify/boss_rib/recognition/st_CalcBossHighestRootCoord.h"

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

void st_CalcBossHighestRootCoord(const double adTol[3], double dFilletTol, double dAngleTol, double dFilletParam,
                                 int iSense, const st_AxisData* pzAxis, const st_FaceSet& zBossFaces,
                                 double dLimitHeight, const st_FaceSet& zScanFaces, bool bRevolvedOnly,
                                 double dDefaultRadius, const st_FaceSet& zFilletFaces, double* pdRootHeight,
                                 double* pdRootRadius)
{
    static const char* const acName = "st_CalcBossHighestRootCoord";
    KXU_GUARD(acName, [&] {
        KXU_CHECK(pdRootHeight != 0);
        KXU_CHECK(pdRootRadius != 0);
        const st_AutoRestorSimpConvexFlag zConcaveOnly(2);
        st_ElementIdSet zVertices;
        st_GetFacesAllVertex(zBossFaces, &zVertices);
        struct Candidate {
            double dHeight, dRadius;
            bool bFound;
        };
        const double dStart = iSense == 1 ? -ST_INF : ST_INF;
        Candidate zA{dStart, 0.0, false}, zB{dStart, 0.0, false};
        auto offer = [&](Candidate& z, double h, double r) {
            if (st_Beyond(iSense, h, z.dHeight)) {
                z.dHeight = h;
                z.dRadius = r;
                z.bFound = true;
            }
        };
        for (AX_ELEMENT* pzFace : zScanFaces) {
            if (bRevolvedOnly && !st_IsFaceRevolutionNbf(pzFace))
                continue;
            const bool bBossFace = zBossFaces.count(pzFace) != 0;
            const st_FaceEdges zEdges(acName, pzFace);
            for (int i = 0; i < zEdges.Count(); ++i) {
                AX_ELEMENT* pzEdge = zEdges[i];
                if (Ax_IsEdgeDegenCurve(pzEdge))
                    continue;
                AX_ELEMENT* pzNext = st_GetFaceNeighbor(pzFace, pzEdge);
                if (pzNext == nullptr || zScanFaces.count(pzNext) != 0 || zBossFaces.count(pzNext) != 0)
                    continue;
                if (!bBossFace) {
                    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
                    ST_BOSS_CALL("ax_GetEdgeVertices", ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]));
                    AX_ELEMENT* pzVertex = zVertices.count(apzVertex[0]) != 0   ? apzVertex[0]
                                           : zVertices.count(apzVertex[1]) != 0 ? apzVertex[1]
                                                                                : nullptr;
                    if (pzVertex != nullptr) {
                        double adP[3] = {0, 0, 0}, h = 0.0, r = 0.0;
                        ST_BOSS_CALL("ax_GetVertexGeometry", ax_GetVertexGeometry(pzVertex, adP));
                        pzAxis->GetCylindricalCoord(adTol[1], adP, &h, &r, nullptr);
                        offer(zA, h, r);
                        continue;
                    }
                }
                int iConvex = 0, bTangent = 0;
                AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
                int aiSide[2] = {0, 0};
                const int iRc = ax_CheckConvexConcave2(adTol, dAngleTol, pzEdge, &iConvex, apzUvc, &bTangent, aiSide);
                if (iRc > 0)
                    throw KxuRuntimeErrorWithMsg("ax_CheckConvexConcave2", __FILE__, __LINE__);
                if (iRc < 0)
                    continue;
                if (bBossFace && zFilletFaces.count(pzNext) == 0) {
                    int iOnFace = iConvex;
                    if (bTangent) {
                        AX_ELEMENT* pzUvc = nullptr;
                        ST_BOSS_CALL("ax_GetEdgeUvcCorresponding2Face",
                                     ax_GetEdgeUvcCorresponding2Face(pzEdge, pzFace, &pzUvc));
                        iOnFace = pzUvc == apzUvc[0] ? aiSide[0] : aiSide[1];
                    }
                    if (iOnFace == 1)
                        continue;
                }
                double dRadius = -1.0;
                bool bTangentWithoutFillet = false;
                if (!bTangent) {
                    if (dDefaultRadius > 0.0 && zFilletFaces.count(pzNext) != 0)
                        dRadius = dDefaultRadius;
                } else {
                    const int iKind = st_CheckFilletType(adTol, dFilletTol, dAngleTol, dFilletParam, pzNext, pzEdge,
                                                         &dRadius, nullptr, nullptr);
                    if (iKind != 1 && iKind != 3) {
                        dRadius = -1.0;
                        bTangentWithoutFillet = true;
                    }
                }
                double h = 0.0, r = 0.0;
                st_CalcEdgeHighestRootCoord(adTol, iSense, pzAxis, pzEdge, pzNext, dRadius, &h, &r);
                offer(bTangentWithoutFillet ? zB : zA, h, r);
            }
        }
        if (zA.bFound) {
            *pdRootHeight = st_Beyond(iSense, zA.dHeight, dLimitHeight) ? dLimitHeight : zA.dHeight;
            *pdRootRadius = zA.dRadius;
        } else {
            *pdRootHeight = dLimitHeight;
            *pdRootRadius = zB.bFound ? zB.dRadius : 0.0;
        }
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
