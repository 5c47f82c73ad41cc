/*
 * Gives edge curves and trimmed surfaces their analytic form by handing each NURBS geometry to the
 * library's attach call, edges first and then surfaces. Each callback reads the type before the
 * attach, then decides whether a form really came out. Where none did, the mode settles the type:
 * general in mode 2, otherwise the type read beforehand. The mode reaches the callbacks through
 * the list walk as the address of an int on the stack of the body function, so that int has to
 * live until both walks are over.
 */
#include "vuq_cleaner/repair_steps/ax_PrepareAnalyticData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

namespace {

const int* st_ModeOf(int64_t lMode)
{
    // The walk passes one int64_t through to its callbacks; this undoes the cast made in
    // ax_PrepareAnalyticDataInBody. Zero turns into a null pointer, which both callbacks answer
    // with code 1.
    return reinterpret_cast<const int*>(lMode);
}

// Types that name a form the curve attach computes.
bool st_HasCurveForm(int iType)
{
    return iType == NW_TYPE_LINE || iType == NW_TYPE_CIRCLE || iType == NW_TYPE_ELLIPSE;
}

}  // namespace

int st_PrepareCurveAnalyticInEdge(AX_ELEMENT* pzEdge, int64_t lMode)
{
    static const char* const acName = "st_PrepareCurveAnalyticInEdge";
    const int* piMode = st_ModeOf(lMode);
    if (piMode == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = ax_StepEdgeForbidden(acName, AX_STEP_RC_FORBID_MARK, pzEdge))
        return iRc;
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail(acName, 11, iRc, "ax_GetEdgeCurve");
    if (pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
        return st_StepFail(acName, 12, iRc, "ax_GetCurveDegenFlag");
    // A curve flagged degenerate ends here with success, ahead of the geometry fetch, where a null
    // pointer counts as failure 20.
    if (iDegen == 1)
        return 0;
    NW_CURVE* pz = nullptr;
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, &pz))
        return st_StepFail(acName, 20, iRc, "ax_GetCurveGeometryPtr");
    if (pz == nullptr)
        return ax_Fail(acName, 20, "ax_GetCurveGeometryPtr");
    // Read before the attach, because the attach may turn the curve general; this is the value
    // written back further down.
    int iType = 0;
    if (const int iRc = ac_GetNbcType(pz, &iType))
        return st_StepFail(acName, 21, iRc, "ac_GetNbcType");
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 22, iRc, "ax_GetTol");
    int iAttach = gm_AttachAnalyticCurve(adTol, pz);
    // The attach answers a failed recognition with 0 and a general curve:
    // that is no form either, and the mode decides the type.
    int bHas = 0;
    // A curve typed as a line that comes back with bHas 0 gets -1 and goes on to the type reset.
    // One that was general from the start fails st_HasCurveForm, keeps 0 and is left alone. A
    // check that itself fails counts as no form.
    if (iAttach == 0 && st_HasCurveForm(iType) && (ac_CheckNbcAnalytic(pz, &bHas) != 0 || bHas == 0))
        iAttach = -1;
    if (iAttach == 0)
        return 0;
    ax_Warn(acName, iAttach, "gm_AttachAnalyticCurve");
    if (*piMode == AX_PREPARE_ANALYTIC_GENERAL) {
        if (const int iRc = ac_SetNbcType(pz, NW_TYPE_GENERAL))
            return st_StepFail(acName, 30, iRc, "ac_SetNbcType");
    } else if (const int iRc = ac_SetNbcType(pz, iType)) {
        return st_StepFail(acName, 31, iRc, "ac_SetNbcType");
    }
    return 0;
}

int st_PrepareSurfaceAnalyticInTSur(AX_ELEMENT* pzTSur, int64_t lMode)
{
    static const char* const acName = "st_PrepareSurfaceAnalyticInTSur";
    const int* piMode = st_ModeOf(lMode);
    if (piMode == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (*piMode == AX_PREPARE_ANALYTIC_SKIP)
        return 0;
    if (const int iRc = ax_StepTSurForbidden(acName, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 11, iRc, "ax_GetTol");
    NF_SURFACE* pz = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pz))
        return st_StepFail(acName, 12, iRc, "ax_GetTSurGeometryPtr");
    if (pz == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pz, &iType))
        return st_StepFail(acName, 10, iRc, "ac_GetNbfType");
    double x = 0.0;
    if (const int iRc = ax_GetModelTolCoincOrg(ax_GetModel(), &x))
        return st_StepFail(acName, 13, iRc, "ax_GetModelTolCoincOrg");
    // The form must hold within what the original system held its
    // geometry to.
    if (x > adTol[1]) {
        // An original tolerance above adTol[1] may only tighten the fit. With adTol {1e-3, 1e-6,
        // 1e-3} and x = 1e-4, the first and third become 1e-4; with adTol[0] already 1e-5, only
        // the third is lowered. adTol is a local array, so the next surface starts from the
        // model's values again.
        if (adTol[0] > x) {
            adTol[0] = x;
            adTol[2] = x;
        } else if (adTol[2] > x) {
            adTol[2] = x;
        }
    }
    int iAttach = gm_AttachAnalyticSurface(adTol, pz);
    // A surface made general by the attach got no form either.
    int bHas = 0;
    // The comparison treats the type codes from plane to infinite plane as one unbroken run of
    // types with a form, so it depends on the order of those codes.
    if (iAttach == 0 && iType >= NF_TYPE_PLANE && iType <= NF_TYPE_INFINITE_PLANE &&
        (ac_CheckNbfAnalytic(pz, &bHas) != 0 || bHas == 0))
        iAttach = -1;
    if (iAttach == 0)
        return 0;
    // Negative results, including the -1 set just above, clear the library's error stack without a
    // warning; positive ones are reported. Both go on to the type reset.
    if (iAttach < 0)
        erClear();
    else
        ax_Warn(acName, iAttach, "gm_AttachAnalyticSurface");
    if (*piMode == AX_PREPARE_ANALYTIC_GENERAL) {
        if (const int iRc = ac_SetNbfType(pz, NF_TYPE_GENERAL))
            return st_StepFail(acName, 30, iRc, "ac_SetNbfType");
    } else if (const int iRc = ac_SetNbfType(pz, iType)) {
        return st_StepFail(acName, 31, iRc, "ac_SetNbfType");
    }
    return 0;
}

int ax_PrepareAnalyticDataInBody(AX_ELEMENT* pzBody, int iMode)
{
    if (iMode == AX_PREPARE_ANALYTIC_SKIP)
        return 0;
    int iData = iMode;
    const int64_t lData = reinterpret_cast<int64_t>(&iData);
    // The results of both walks are dropped, so an element that fails does not change the 0
    // returned to the caller.
    ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_PrepareCurveAnalyticInEdge, AX_WALK_GO_ON, lData);
    ax_DoForAllWithData(pzBody, AX_LIST_BODY_TSUR, st_PrepareSurfaceAnalyticInTSur, AX_WALK_GO_ON, lData);
    return 0;
}

int ax_PrepareAnalyticDataAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_PrepareAnalyticDataInBody>(iMode);
}

int Exec_PrepareAnalyticData(const HealStepTarget& zTarget)
{
    // The switch value is itself the mode, so it is read once and shared by the lambda for the
    // whole model and the one for a single body.
    const int iMode = st_RepairSwitch(AX_SW_PREPARE_ANALYTIC_DATA);
    return st_RunHealStep(
        zTarget, iMode != 0, "Preparing analytic data for curves and surfaces!!",
        [&] { return ax_PrepareAnalyticDataAll(iMode); },
        [&](AX_ELEMENT* pzBody) { return ax_PrepareAnalyticDataInBody(pzBody, iMode); });
}
