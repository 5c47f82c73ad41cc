/*
 * Rebuilds the NURBS net of surfaces that have an analytic form, for the types chosen by a bit
 * mask. The mask comes from the switch, travels by address through the walk over a body's trimmed
 * surfaces, and is compared with each surface's type. A selected surface gets a new net, which
 * replaces the old one and takes the UV geometry of its faces away, so the faces must be walked
 * afterwards to compute it again.
 */
#include "vuq_cleaner/repair_steps/ax_RecalcSurfFromAnalyticAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/ac/ac_surface.h"

namespace {

// The replacement took the UV geometry of the faces on the surface away.
int st_CalcUvcOfFace(AX_ELEMENT* pzFace)
{
    if (const int iRc = ax_stfcpu(pzFace))
        return iRc;
    // A 0 from ax_stfcpu is not enough: the face counts as done only when the completeness check
    // agrees.
    return st_CheckFaceUvcComplete(pzFace);
}

}  // namespace

// The default of 0 is what keeps other types out, since 0 shares no bit with whatever mask is
// given.
int st_RecalcBitOfType(int iType)
{
    switch (iType) {
    case NF_TYPE_PLANE: return AX_RECALC_BIT_PLANE;
    case NF_TYPE_SPHERE: return AX_RECALC_BIT_SPHERE;
    case NF_TYPE_CYLINDER: return AX_RECALC_BIT_CYLINDER;
    case NF_TYPE_CONE: return AX_RECALC_BIT_CONE;
    case NF_TYPE_TORUS: return AX_RECALC_BIT_TORUS;
    case NF_TYPE_REVOLUTION: return AX_RECALC_BIT_REVOLUTION;
    case NF_TYPE_TABCYL: return AX_RECALC_BIT_TABCYL;
    default: return 0;
    }
}

// With iTypeBits 5, plane and cylinder, a cylinder gives 4 & 5 = 4 and so 1, while a sphere gives
// 2 & 5 = 0 and so 0.
int st_IsSurfTypeToRecalc(int iTypeBits, int iType, int* pbRecalc)
{
    if (pbRecalc == nullptr)
        return ax_Fail("st_IsSurfTypeToRecalc", 1, "NULL pointer");
    *pbRecalc = (st_RecalcBitOfType(iType) & iTypeBits) != 0 ? 1 : 0;
    return 0;
}

int st_RecalcSurfFromAnalytic(AX_ELEMENT* pzTSur, int64_t lTypeBits)
{
    static const char* const acName = "st_RecalcSurfFromAnalytic";
    const int* piBits = reinterpret_cast<const int*>(lTypeBits);
    if (piBits == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 10, iRc, "ax_GetTol");
    NF_SURFACE* pzOld = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzOld))
        return st_StepFail(acName, 11, iRc, "ax_GetTSurGeometryPtr");
    // A call that succeeds but delivers no geometry is reported under the same code as a failing
    // one.
    if (pzOld == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzOld, &iType))
        return st_StepFail(acName, 13, iRc, "ac_GetNbfType");
    int bRecalc = 0;
    // The return code can be dropped, as the one failure is a null result pointer and &bRecalc is
    // not null.
    st_IsSurfTypeToRecalc(*piBits, iType, &bRecalc);
    if (bRecalc == 0)
        return 0;
    // Asked after the type test, so that surfaces the mask does not select are passed over without
    // a report, and before the first change.
    if (const int iRc = ax_StepTSurForbidden(acName, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    NfCachedDataGuard zNew;
    const int iRecalc = gm_RecalcNurbsSurfFromAnalytic2(adTol, pzOld, zNew.Out());
    // The sign matters: a positive code is a failure, while a negative one or a missing result
    // leaves the surface as it is and counts as success.
    if (iRecalc > 0)
        return st_StepFail(acName, 31, iRecalc, "gm_RecalcNurbsSurfFromAnalytic2");
    if (iRecalc < 0 || zNew.Get() == nullptr)
        return 0;
    AX_ELEMENT* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurface))
        return st_StepFail(acName, 32, iRc, "ax_GetTSurSurface");
    if (pzSurface == nullptr)
        return ax_Fail(acName, 32, "ax_GetTSurSurface");
    // The same sign rule holds here. After a replacement the UV geometry is gone, so the face walk
    // below must not be skipped.
    const int iReplace = ax_ReplaceSurfaceGeometry2(pzSurface, zNew.Get(), AX_UV_MODE_REMOVE);
    if (iReplace > 0)
        return st_StepFail(acName, 33, iReplace, "ax_ReplaceSurfaceGeometry2");
    if (iReplace < 0)
        return 0;
    // The new net is already in place, so a 34 does not bring the old one back. The walk goes on
    // past a failing face to serve the others.
    if (ax_DoForAll(pzTSur, AX_LIST_TSUR_FACE, st_CalcUvcOfFace, AX_WALK_GO_ON) != 0)
        return ax_Fail(acName, 34, "ax_stfcpu");
    return 0;
}

int ax_RecalcSurfFromAnalyticInBody(AX_ELEMENT* pzBody, int iTypeBits)
{
    // The callback reads the mask through this local's address, which stays valid because the walk
    // ends before the return.
    int iData = iTypeBits;
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_RecalcSurfFromAnalytic, AX_WALK_GO_ON,
                                 reinterpret_cast<int64_t>(&iData), 0, 100);
}

int ax_RecalcSurfFromAnalyticAll(int iTypeBits)
{
    return st_ForEachLoadedBodyWith<ax_RecalcSurfFromAnalyticInBody>(iTypeBits);
}

int Exec_RecalcSurfFromAnalyticAll(const HealStepTarget& zTarget)
{
    // The switch value is itself the mask: 6 selects spheres and cylinders, while 128 runs the
    // step but matches no type.
    const int iBits = st_RepairSwitch(AX_SW_RECALC_ANALYTIC_SRF);
    return st_RunHealStep(
        zTarget, iBits != 0, "Recalculating nurbs data from analytic data for surfaces!!",
        [&] { return ax_RecalcSurfFromAnalyticAll(iBits); },
        [&](AX_ELEMENT* pzBody) { return ax_RecalcSurfFromAnalyticInBody(pzBody, iBits); });
}
