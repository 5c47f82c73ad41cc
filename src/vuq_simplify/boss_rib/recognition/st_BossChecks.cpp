/*
 * Judges how faces look relative to a candidate boss's axis, in two ways. The first check compares
 * the mesh normals of one face with the way from each mesh point to the axis and tells inward from
 * outward. The second averages the normals of a set of faces along given edges and tells which way
 * they look along the axis. They differ in failure: the first clears the error and answers with
 * its initial -1, while the second lets the exception reach the caller.
 */
#include "vuq_simplify/boss_rib/recognition/st_BossChecks.h"

#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"

#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace vuq_private_sp_CheckBoss_cpp {

// The axis counts as an unbounded line here, so reversing its direction changes nothing. With
// dAngleDeg 5, angles from 85 to 95 degrees are undecided; one normal at 60 makes the face look
// toward the axis, and another at 120 turns the answer into -1.
int st_CheckFaceNormalDirectionAgainstAxis(double dTol, double dAngleDeg, AX_ELEMENT* pzFace,
                                           const double adAxisPoint[3], const double adAxisDir[3])
{
    static const char* const acName = "st_CheckFaceNormalDirectionAgainstAxis";
    // Stays -1 when anything in the guarded block throws, since the result is assigned only after
    // the last mesh point.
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
        // With no decisive normal the extremes decide: 88 and 91 sum to 179 and give 0, while a
        // flat face square to the axis has 90 and 90, sum 180, and gives 1. An empty mesh keeps
        // the starting 180 and 0 and also gives 1.
        if (bToward)
            iResult = bAway ? -1 : 0;
        else if (bAway)
            iResult = 1;
        else
            iResult = dMin + dMax >= 180.0 ? 1 : 0;
    });
    return iResult;
}

int st_CheckAxisDirection(const double adTol[3], double dAngleDeg, const st_AxisData* pzAxis,
                          const st_FaceSet& zFaces, const st_EdgeSet& zEdges)
{
    return KXU_GUARD("st_CheckAxisDirection", [&]() -> int {
        KXU_CHECK(pzAxis != nullptr);
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        double dSumCosLength = 0.0, dSumLength = 0.0;
        bool bAny = false;
        for (AX_ELEMENT* pzEdge : zEdges) {
            NW_CURVE* pzCurve = nullptr;
            ST_BOSS_CALL("ax_GetEdgeGeometryPtr", ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
            double t0 = 0.0, t1 = 0.0;
            ST_BOSS_CALL("ac_GetNbcParamRange", ac_GetNbcParamRange(pzCurve, &t0, &t1));
            AX_ELEMENT* pzFace = st_GetEdgeConnectedFaceInSet(pzEdge, zFaces);
            // An edge without a neighbour in zFaces adds neither length nor cosine, so it cannot
            // dilute the mean.
            if (pzFace == nullptr)
                continue;
            // One normal at the middle of the parameter range stands for the whole edge.
            double adN[3] = {0, 0, 0}, n[3] = {0, 0, 0};
            ST_BOSS_CALL("st_GetCurveFaceNormalVector",
                         st_GetCurveFaceNormalVector(adTol, 0.5 * (t0 + t1), pzEdge, pzFace, adN));
            hxVecNrm(adTol[1], adN, n);
            double dLength = 0.0;
            ST_BOSS_CALL("nwLenNbs", nwLenNbs(&zTol, t0, t1, pzCurve, &dLength));
            dSumCosLength += hxVecDot(n, pzAxis->m_adDirection) * dLength;
            dSumLength += dLength;
            bAny = true;
        }
        if (!bAny || !(dSumLength > 0.0))
            return -1;
        // The mean cosine is held against the angle in radians itself.
        const double q = dSumCosLength / dSumLength;
        // For dAngleDeg 1 the limit is about 0.01745, so a mean cosine of 0.01 gives 0 and one of
        // 0.02 gives 1.
        if (std::fabs(q) < dAngleDeg * M_PI / 180.0)
            return 0;
        return q > 0.0 ? 1 : -1;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
