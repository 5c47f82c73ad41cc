/*
 * Searches solids for bosses by sorting faces into groups that share an axis and handing each
 * group to st_CheckForOneSurfaceGroup, which does the recognition itself. The model walk visits
 * bodies and the body walk visits volumes, both passing their limits through one record, until
 * sp_CheckAllBossInVolume2 is reached. There the faces are collected, their surface data saved if
 * it is to be given back, and only then approximated, grouped and checked. A second entry takes an
 * axis and faces the caller has already classified and goes straight to the group check.
 */
#include "vuq_simplify/boss_rib/recognition/sp_CheckBoss.h"

#include "vuq_simplify/boss_rib/recognition/sp_ApproximateFaceBaseSurfIntoAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"
#include "vuq_simplify/boss_rib/recognition/st_BossSurfaceGuards.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcFaceAxisData.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckForOneSurfaceGroup.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace vuq_private_sp_CheckBoss_cpp;

namespace {

// Both result codes are 99, so a caller cannot tell an interruption from an error by the return
// value alone.
enum : int {
    ST_RC_INTERNAL = 99,
    // What the progress channel answers when the user asks to stop.
    ST_RC_INTERRUPTED = 99,
    // A walk stops at the first body or volume whose check failed, so the
    // caller sees the failure.
    ST_WALK_STOP_AT_FAILURE = 1,
    // The approximation modes of the volume check.
    ST_APPROX_NONE = 0,
    // Mode 1 has no name here: any value other than 0 switches the approximation on, but only 2
    // also creates the guards that undo it.
    ST_APPROX_GUARDED = 2,
};

// The values the model and body walks hand to their visitors.
struct st_BossWalkData {
    // The walks fill this record by position and all four members are doubles, so a changed order
    // would compile and silently swap limits. sp_CheckAllBossInVolume takes the diameters first
    // and sp_CheckAllBossInBody takes them last, which is why the callbacks pass members by name.
    double dFilletTol;
    double dConvexAngle;
    double dMinDiameter;
    double dMaxDiameter;
};

// The face array of ax_CollectAllFaceInVolume, freed on every way out.
struct st_FaceArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // ax_free wants the address of a void pointer, hence the local copy. The struct must not be
    // copied, because each copy would free the same array.
    ~st_FaceArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

int st_CheckAllBossInVolumeCB(AX_ELEMENT* pzVolume, int64_t lData)
{
    const st_BossWalkData* pz = reinterpret_cast<const st_BossWalkData*>(lData);
    return sp_CheckAllBossInVolume(pzVolume, pz->dMinDiameter, pz->dMaxDiameter, pz->dFilletTol, pz->dConvexAngle,
                                   0.01, 0, ST_APPROX_GUARDED);
}

int st_CheckAllBossInBodyCB(AX_ELEMENT* pzBody, int64_t lData)
{
    const st_BossWalkData* pz = reinterpret_cast<const st_BossWalkData*>(lData);
    return sp_CheckAllBossInBody(pzBody, pz->dFilletTol, pz->dConvexAngle, pz->dMinDiameter, pz->dMaxDiameter);
}

// The calculation tolerances with the model's distance and angle
// tolerances; a negative convexity angle becomes the angle tolerance.
st_BossCheckTolerances st_ReadTolerances(double* pdConvexAngle)
{
    // The caller's angle is changed in place, so this has to run before the angle is handed to the
    // group check. An angle of 0 is kept; only a negative one is replaced.
    const st_BossCheckTolerances zTol = st_ReadBossCheckTolerances();
    if (*pdConvexAngle < 0.0)
        *pdConvexAngle = zTol.m_dAngleTol;
    return zTol;
}

} // namespace

int sp_CheckAllBossInModel(double dFilletTol, double dConvexAngle, double dMinDiameter, double dMaxDiameter)
{
    static const char* const acName = "sp_CheckAllBossInModel";
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        // The record lives on this stack frame and travels as an integer holding its address, so
        // it is valid only until the walk returns; a visitor must not keep it.
        st_BossWalkData zData = {dFilletTol, dConvexAngle, dMinDiameter, dMaxDiameter};
        return ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                                   st_CheckAllBossInBodyCB, ST_WALK_STOP_AT_FAILURE,
                                   reinterpret_cast<int64_t>(&zData));
    });
}

int sp_CheckAllBossInBody(AX_ELEMENT* pzBody, double dFilletTol, double dConvexAngle, double dMinDiameter,
                          double dMaxDiameter)
{
    static const char* const acName = "sp_CheckAllBossInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        KXU_CHECK(pzBody != 0);
        st_BossWalkData zData = {dFilletTol, dConvexAngle, dMinDiameter, dMaxDiameter};
        return ax_DoForAllWithData(pzBody, AX_LIST_BODY_VOLUME, st_CheckAllBossInVolumeCB, ST_WALK_STOP_AT_FAILURE,
                                   reinterpret_cast<int64_t>(&zData));
    });
}

int sp_CheckAllBossInVolume(AX_ELEMENT* pzVolume, double dMinDiameter, double dMaxDiameter, double dFilletTol,
                            double dConvexAngle, double dAxisDistTol, int iTopologyMode, int iApproxMode)
{
    return sp_CheckAllBossInVolume2(pzVolume, dMinDiameter, dMaxDiameter, dFilletTol, dConvexAngle, dAxisDistTol,
                                    iTopologyMode, 1, 1, iApproxMode);
}

int sp_CheckAllBossInVolume2(AX_ELEMENT* pzVolume, double dMinDiameter, double dMaxDiameter, double dFilletTol,
                             double dConvexAngle, double dAxisDistTol, int iTopologyMode, int bExtendWithConnected,
                             int iTopologyArg, int iApproxMode)
{
    static const char* const acName = "sp_CheckAllBossInVolume2";
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        KXU_CHECK(pzVolume != 0);
        double adTol[3] = {0.0, 0.0, 0.0};
        KXU_CALL(acName, "ax_GetTol", ax_GetTol(adTol));
        // The lower bound is raised to the model tolerance first, so a minimum of 0 with a maximum
        // below adTol[1] counts as empty, as does a minimum of 5 with a maximum of 3. Equal bounds
        // such as 4 and 4 go on.
        if (std::max(dMinDiameter, adTol[1]) > dMaxDiameter)
            return 0; // an empty diameter range: nothing to look at
        const st_BossCheckTolerances zTol = st_ReadTolerances(&dConvexAngle);
        const double dApproxTol = iApproxMode != ST_APPROX_NONE ? zTol.m_adTol[2] * 10.0 : -1.0;
        // The negative default has to be resolved before the maximum is taken: without
        // approximation dApproxTol is -1, and a tolerance of -0.5 would otherwise survive as -0.5.
        // With approximation the axes may shift by the fit, so the looser tolerance wins: if
        // m_adTol[2] is 0.002, dApproxTol is 0.02 and an axis tolerance of 0.01 becomes 0.02.
        if (dAxisDistTol < 0.0)
            dAxisDistTol = zTol.m_dDistTol;
        dAxisDistTol = std::max(dApproxTol, dAxisDistTol);

        st_BossCheckOption zOption(dMinDiameter, dMaxDiameter, iTopologyMode, iTopologyArg);
        zOption.m_bExtendWithConnectedFaces = bExtendWithConnected != 0 ? 1 : 0;

        st_FaceArray zFaces;
        KXU_CALL(acName, "ax_CollectAllFaceInVolume", ax_CollectAllFaceInVolume(pzVolume, &zFaces.n, &zFaces.apz));

        // Mode 2 gives every face its surface data back on every way out,
        // the interrupted one included.
        std::unique_ptr<AutoRestoreAnalytic> pzAnalyticGuard;
        // Both guards are declared after zFaces and are therefore destroyed before the face array
        // is freed.
        std::unique_ptr<AutoRestoreSurfaceGeometry> pzGeometryGuard;
        if (iApproxMode == ST_APPROX_GUARDED && zFaces.n > 0) {
            // The guard must match the way the approximation installs its result, replaced
            // geometry or copied annotations. Both places read the same environment variable, so
            // it must not change during the run. Store has to come before the loop below, which
            // alters the surfaces.
            if (sp_IsReplaceGeomInCalcAnalytic()) {
                pzGeometryGuard.reset(new AutoRestoreSurfaceGeometry());
                pzGeometryGuard->Store(zFaces.n, zFaces.apz);
            } else {
                pzAnalyticGuard.reset(new AutoRestoreAnalytic());
                pzAnalyticGuard->Store(zFaces.n, zFaces.apz);
            }
        }

        static const int aiType[3] = {2, 3, 5}; // cylinder, cone, torus
        // Groups are built in face order. Two coaxial cylinders followed by a cone on another axis
        // give two groups, the first with two trimmed surfaces and the second with one.
        st_SurfaceGroupVector vGroup;
        for (int i = 0; i < zFaces.n; ++i) {
            AX_ELEMENT* const pzFace = zFaces.apz[i];
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            if (iApproxMode != ST_APPROX_NONE) {
                // The flags let a torus be approximated like a general surface and leave planes
                // out.
                const int iRc = sp_ApproximateFaceBaseSurfIntoAnalytic(zTol.m_adTol, dApproxTol, pzFace, 1, 0, nullptr);
                // A negative result means this surface has no usable analytic form, so only this
                // face is left out; a positive one is an error and ends the whole volume. The axis
                // calculation below follows the same sign rule.
                if (iRc < 0)
                    continue;
                if (iRc > 0)
                    AX_RAISE("sp_ApproximateFaceBaseSurfIntoAnalytic");
            }
            st_AxisData zAxis;
            const int iAxis = st_CalcFaceAxisData(zTol.m_adTol, -1.0, pzFace, false, 3, aiType, &zAxis);
            if (iAxis < 0)
                continue;
            if (iAxis > 0)
                AX_RAISE("st_CalcFaceAxisData");
            // The first group that matches within the tolerances takes the face, even if a later
            // group would also match.
            auto it = std::find_if(vGroup.begin(), vGroup.end(), [&](const st_SurfaceGroup& z) {
                return z.m_zAxis.IsSameAxis(dAxisDistTol, zTol.m_adTol[1], zTol.m_dAngleTol, zAxis);
            });
            if (it == vGroup.end()) {
                vGroup.emplace_back(zAxis, std::vector<AX_ELEMENT*>{pzTSur});
                continue;
            }
            // The range is widened for each joining face, even when its trimmed surface is already
            // listed, because two faces on one surface can cover different stretches of the axis.
            it->m_zAxis.UpdateFaceRange(pzFace);
            // Faces sharing one trimmed surface bring it in once: the group
            // check walks all faces of each member.
            if (std::find(it->m_vElements.begin(), it->m_vElements.end(), pzTSur) == it->m_vElements.end())
                it->m_vElements.push_back(pzTSur);
        }

        // Checking starts only after all faces are sorted, since the last face may still join the
        // first group and widen its range.
        const int nGroup = static_cast<int>(vGroup.size());
        for (int i = 0; i < nGroup; ++i) {
            if (ax_UpdateProgressOfList(i, nGroup, 0, 100) == ST_RC_INTERRUPTED)
                return static_cast<int>(ST_RC_INTERRUPTED); // the guards restore on the way out
            const int iRc = st_CheckForOneSurfaceGroup(zTol.m_adTol, zTol.m_dDistTol, zTol.m_dAngleTol, dFilletTol,
                                                       dConvexAngle, pzVolume, &zOption, vGroup[i].m_zAxis,
                                                       vGroup[i].m_vElements, nullptr);
            // A failed group does not fail the volume: the loop goes on with the next group and
            // the function still returns 0. The entry for classified faces below raises an error
            // instead.
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_CheckForOneSurfaceGroup", __FILE__, __LINE__);
        }
        return 0;
    });
}

// Runs the group check once on the caller's axis, with topology mode 0. Surfaces are neither
// approximated nor saved here, and the faces are not tested against the axis, so the
// classification must already be right.
int sp_CheckAllBossInClassifiedFacesByAxis(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT* pzVolume,
                                           const double adAxisPoint[3], const double adAxisDir[3], double dFilletTol,
                                           double dConvexAngle, double dMinDiameter, double dMaxDiameter,
                                           int bExtendWithConnected, int iTopologyArg, int* pnBossAttr,
                                           AX_ELEMENT*** papzBossAttr)
{
    static const char* const acName = "sp_CheckAllBossInClassifiedFacesByAxis";
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_INTERNAL), [&]() -> int {
        KXU_CHECK(nFace >= 0);
        KXU_CHECK(nFace == 0 || apzFace != nullptr);
        KXU_CHECK(adAxisPoint != nullptr && adAxisDir != nullptr);
        const st_BossCheckTolerances zTol = st_ReadTolerances(&dConvexAngle);
        st_BossCheckOption zOption(dMinDiameter, dMaxDiameter, 0, iTopologyArg);
        zOption.m_bExtendWithConnectedFaces = bExtendWithConnected != 0 ? 1 : 0;

        // An axis made from a point and a direction knows nothing of the faces, so its range is
        // built up from each of them before the check.
        st_AxisData zAxis(zTol.m_adTol[1], adAxisPoint, adAxisDir);
        for (int i = 0; i < nFace; ++i)
            zAxis.UpdateFaceRange(apzFace[i]);
        // The set drops repeats: three faces on two trimmed surfaces give two members. Their order
        // is that of the set, not of apzFace.
        st_ElementIdSet zMember;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzTSur = nullptr;
            if (ax_GetFaceTSur(apzFace[i], &pzTSur) != 0 || pzTSur == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            zMember.insert(pzTSur);
        }
        const std::vector<AX_ELEMENT*> vMember(zMember.begin(), zMember.end());
        std::vector<AX_ELEMENT*> vBoss;
        if (st_CheckForOneSurfaceGroup(zTol.m_adTol, zTol.m_dDistTol, zTol.m_dAngleTol, dFilletTol, dConvexAngle,
                                       pzVolume, &zOption, zAxis, vMember, &vBoss) != 0)
            AX_RAISE("st_CheckForOneSurfaceGroup");
        // Reached only after a successful check, so on an error the caller's outputs stay as they
        // were.
        if (pnBossAttr != nullptr) {
            *pnBossAttr = static_cast<int>(vBoss.size());
            if (papzBossAttr != nullptr) {
                *papzBossAttr = nullptr;
                // With no boss the count is 0 and the array stays null, leaving nothing to free.
                // Otherwise zOut owns the array until Detach passes it to the caller.
                if (!vBoss.empty()) {
                    KutAutoPtr<AX_ELEMENT*> zOut(vBoss.size());
                    std::copy(vBoss.begin(), vBoss.end(), zOut.Get());
                    *papzBossAttr = zOut.Detach();
                }
            }
        }
        return 0;
    });
}
