/*
 * Changes the type code of analytic surfaces without touching their NURBS nets. One step turns the
 * types selected by a bit mask into general surfaces; the other turns tori into surfaces of
 * revolution and tries to supply a matching record. Both read a switch, go to the whole model or
 * one body, and reach a function that handles a single trimmed surface. That function checks the
 * type first and the forbid-change mark second, and only then writes.
 */
#include "vuq_cleaner/repair_steps/ax_LimitSrfTypeNurbsAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

namespace {

// The bit of CLEAN_REVSRF that asks for tori as revolutions.
const int ST_CLEAN_REVSRF_TORUS = 16;

int st_LimitBitOfType(int iType)
{
    switch (iType) {
    case NF_TYPE_PLANE: return AX_LIMIT_BIT_PLANE;
    case NF_TYPE_SPHERE: return AX_LIMIT_BIT_SPHERE;
    case NF_TYPE_CYLINDER: return AX_LIMIT_BIT_CYLINDER;
    case NF_TYPE_CONE: return AX_LIMIT_BIT_CONE;
    case NF_TYPE_TORUS: return AX_LIMIT_BIT_TORUS;
    case NF_TYPE_REVOLUTION: return AX_LIMIT_BIT_REVOLUTION;
    case NF_TYPE_TABCYL: return AX_LIMIT_BIT_TABCYL;
    // A type without a bit gives 0, so no mask can select it, not even the one for all types.
    default: return 0;
    }
}

// A copy of the revolution record derived from the net read as a surface
// of revolution, or null when none can be derived; the surface itself is
// not touched.
void* st_RevolutionFormOf(const NF_SURFACE* pzTorus)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return nullptr;
    // The attempt works on a copy because it changes the type and attaches a record, and the
    // caller's torus must stay whole if it fails. The guard frees the copy on each return.
    NfCachedDataGuard zCopy;
    if (nfCpyNbf(pzTorus, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return nullptr;
    if (ac_SetNbfType(zCopy.Get(), NF_TYPE_REVOLUTION) != 0)
        return nullptr;
    // The stack depth is noted so that only entries made by this attempt are removed and earlier
    // ones stay.
    int32_t nDepth = 0;
    erGetNum(&nDepth);
    const int iAttach = gm_AttachAnalyticSurface2(adTol, 1, zCopy.Get());
    // No record is an outcome here, not a failure.
    erClearTo(nDepth);
    void* pForm = nullptr;
    if (iAttach != 0 || ac_GetNbfAnalytic(zCopy.Get(), &pForm) != 0 || pForm == nullptr)
        return nullptr;
    // The record's own type is checked as well, because the copy below reads it as a revolution
    // and a record of another kind would be misread.
    int iFormType = -1;
    if (ac_GetSfGeomType(pForm, &iFormType) != 0 || iFormType != NF_TYPE_REVOLUTION)
        return nullptr;
    // pForm belongs to the surface held by zCopy and goes with it on return, so the caller gets a
    // separate copy, which it must free or hand over.
    void* pCopy = nullptr;
    if (nfCpyGeo(NF_TYPE_REVOLUTION, pForm, &pCopy) != 0)
        return nullptr;
    return pCopy;
}

}  // namespace

int st_LimitSrfTypeNurbs(AX_ELEMENT* pzTSur, int64_t lTypeBits)
{
    static const char* const acName = "st_LimitSrfTypeNurbs";
    // The walk's data argument is an integer, so it carries the address of the mask. The null test
    // is on that address; a mask of 0 is valid and selects nothing.
    const int* piBits = reinterpret_cast<const int*>(lTypeBits);
    if (piBits == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    NF_SURFACE* pz = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pz) != 0 || pz == nullptr)
        return ax_Fail(acName, 1, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pz, &iType))
        return st_StepFail(acName, 2, iRc, "ac_GetNbfType");
    // Only the exact value 1 is widened. A mask of 3 stays 3 and selects planes alone through bit
    // 2; a mask of 36 selects spheres (4) and tori (32).
    const int iBits = *piBits == AX_LIMIT_ALL_TYPES ? AX_LIMIT_EVERY_BIT : *piBits;
    if ((st_LimitBitOfType(iType) & iBits) == 0)
        return 0;
    // Asked only for selected surfaces, so a protected surface of another type simply gives 0.
    if (const int iRc = ax_StepTSurForbidden(acName, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    if (const int iRc = ac_SetNbfType(pz, NF_TYPE_GENERAL))
        return st_StepFail(acName, 11, iRc, "ac_SetNbfType");
    return 0;
}

int ax_LimitSrfTypeNurbsInBody(AX_ELEMENT* pzBody, int iTypeBits)
{
    // The mask sits in a local variable whose address is passed on, so it has to live until the
    // walk has returned.
    int iData = iTypeBits;
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_LimitSrfTypeNurbs, AX_WALK_GO_ON,
                                 reinterpret_cast<int64_t>(&iData), 0, 100);
}

int ax_LimitSrfTypeNurbsAll(int iTypeBits)
{
    return st_ForEachLoadedBodyWith<ax_LimitSrfTypeNurbsInBody>(iTypeBits);
}

int st_ChangeSrfTypeFromTorusToRev(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_ChangeSrfTypeFromTorusToRev";
    NF_SURFACE* pz = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pz) != 0 || pz == nullptr)
        return ax_Fail(acName, 1, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pz, &iType))
        return st_StepFail(acName, 2, iRc, "ac_GetNbfType");
    if (iType != NF_TYPE_TORUS)
        return 0;
    if (const int iRc = ax_StepTSurForbidden(acName, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    // A torus record under the revolution type would be read as a profile
    // record: the new record is built first, the old one goes with the type.
    void* pForm = st_RevolutionFormOf(pz);
    // If the type cannot be changed, the surface never receives the new record, so it is freed
    // here.
    if (const int iRc = ac_SetNbfType(pz, NF_TYPE_REVOLUTION)) {
        nfFreGeo(&pForm);
        return st_StepFail(acName, 11, iRc, "ac_SetNbfType");
    }
    // The type has already changed at this point, and a revolution without a record is an accepted
    // result. A failed attachment therefore gives only a warning and 0. After a successful one the
    // record is no longer freed here.
    if (pForm != nullptr && ac_UpdateNbfAnalytic(pz, pForm) != 0) {
        nfFreGeo(&pForm);
        ax_Warn(acName, 11, "ac_UpdateNbfAnalytic");
    }
    return 0;
}

int ax_ChangeSrfTypeFromTorusToRevInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_ChangeSrfTypeFromTorusToRev, AX_WALK_GO_ON, 0, 100);
}

int ax_ChangeSrfTypeFromTorusToRevAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ChangeSrfTypeFromTorusToRevInBody, AX_WALK_GO_ON);
}

int Exec_LimitSrfTypeNurbs(const HealStepTarget& zTarget)
{
    // The same value is both the on/off test and the mask, so any bit turns the step on, even one
    // that matches no type.
    const int iBits = st_RepairSwitch(AX_SW_LIMIT_SRF_TYPE_NURBS);
    return st_RunHealStep(
        zTarget, iBits != 0, "Setting surface type General!!", [&] { return ax_LimitSrfTypeNurbsAll(iBits); },
        [&](AX_ELEMENT* pzBody) { return ax_LimitSrfTypeNurbsInBody(pzBody, iBits); });
}

int Exec_ChangeSrfTypeByLimitation(const HealStepTarget& zTarget)
{
    // Only this bit counts: 8 leaves the step off, while 16 or 24 turns it on.
    const bool bRun = (st_RepairSwitch(AX_SW_CLEAN_REVSRF) & ST_CLEAN_REVSRF_TORUS) != 0;
    return st_RunHealStep(zTarget, bRun, "Change surface type by limitation l!!", ax_ChangeSrfTypeFromTorusToRevAll,
                          ax_ChangeSrfTypeFromTorusToRevInBody);
}
