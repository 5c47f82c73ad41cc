#include "vuq_simplify/boss_rib/recognition/st_BossChecks.h"

#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"

namespace vuq_private_sp_CheckBoss_cpp {

int st_CheckFaceNormalDirectionAgainstAxis(double dTol, double dAngleDeg, AX_ELEMENT* pzFace,
                                           const double adAxisPoint[3], const double adAxisDir[3])
{
    static const char* const acName = "st_CheckFaceNormalDirectionAgainstAxis";
    int iResult = -1;
    KXU_GUARD_CLEAR(acName, "failed to check the face normals", [&] {
        KXU_CHECK(pzFace != nullptr);
        KXU_CHECK(adAxisPoint != nullptr && adAxisDir != nullptr);
        double adDir[3] = {0, 0, 0};
        KXU_CHECK(hxVecNrm(dTol, adAxisDir, adDir) > 0.0);
        const double adMeshTol[2] = {1.0, 30.0};
        KXU_CALL(acName, "ax_PrepareMeshForFace", ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr));
        AX_MESH* pzMesh = nullptr;
        KXU_CALL(acName, "ax_GetFaceMesh", ax_GetFaceMesh(pzFace, &pzMesh));
        int nPoint = 0;
        KXU_CALL(acName, "ax_GetMeshNumPnt", ax_GetMeshNumPnt(pzMesh, &nPoint));
        bool bToward = false, bAway = false;
        double dMin = 180.0, dMax = 0.0;
        for (int i = 0; i < nPoint; ++i) {
            double adP[3] = {0, 0, 0}, adN[3] = {0, 0, 0}, adFoot[3] = {0, 0, 0};
            KXU_CALL(acName, "ax_GetMeshPoint", ax_GetMeshPoint(pzMesh, i, adP, adN, nullptr));
            KXU_CALL(acName, "ax_PntProjLin", ax_PntProjLin(adP, adAxisPoint, adDir, adFoot, nullptr, nullptr));
            const double adToAxis[3] = {adFoot[0] - adP[0], adFoot[1] - adP[1], adFoot[2] - adP[2]};
            const double g = hxVecAng(dTol, adToAxis, adN) * ST_DEG_PER_RAD;
            if (g < 90.0 - dAngleDeg)
                bToward = true;
            else if (g > 90.0 + dAngleDeg)
                bAway = true;
            dMin = g < dMin ? g : dMin;
            dMax = g > dMax ? g : dMax;
        }
        if (bToward)
            iResult = bAway ? -1 : 0;
        else if (bAway)
            iResult = 1;
        else
            iResult = dMin + dMax >= 180.0 ? 1 : 0;
    });
    return iResult;
}

} // namespace vuq_private_sp_CheckBoss_cpp
