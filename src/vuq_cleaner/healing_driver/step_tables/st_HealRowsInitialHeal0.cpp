// The initial table, then heal entries 0 to 106.
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_RemoveAllCheckAttribute.h"
#include "vuq_cleaner/face_surface_repair/ax_AvoidSurfInternalDegenAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CheckRevProfileAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanCurveOnSeamAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanFoldedSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CreateAxisEdgeForRevSrfAll.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfPoleCutOffAll.h"
#include "vuq_cleaner/face_surface_repair/ax_MakeProfileAndAxisOfRevCoplanarAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RemoveUV3DAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RemoveTooBadSelfIntSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RetrimSurfaceBoundaryWithReversalAll.h"
#include "vuq_cleaner/face_surface_repair/ax_SetForbidChangeAttrRelatedElemAll.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimFaceClosedProfileSubrevolutionSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimRevSrfWithProfileCrossAxisAll.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimSelfIntersectingTabcylAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_UpdateTolByOrgModel.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_EnvLimit.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ApproximateCreasedSurfaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_AvoidBadSeamEdgeAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_AvoidSphereWithPoleAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC0DiscontinuousCurveAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC1DiscontinuousCurveAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC2DiscontinuousCurveAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCreaseSrfAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakG2DiscontinuousCurveAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakG2DiscontinuousSurfaceAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckAnalyticCurveAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckCurveTypeAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckRevSurfaceAll.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckSrfTypeInBody.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_ConvertNurbsToCircleAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateFullBndFaceAll.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCurveAll2.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntInnerLoopAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntLoopForRemoveSeamAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_DivideSpiralEdgeAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_DivideSpiralSurfaceAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_HealEdgeRoughlyAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MaintainDirectionFlagAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_MakeFaceIsolatedAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_MarkG1ContFaceAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkOrgVolAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedLoopAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedSurfaceAll2.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_RemoveOpenVolume.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortSegmentInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSmallPatchInBody.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_RemoveSpikeUvcAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_SetBndFlagAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_TrimBaseSrfAll2.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInShells.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInVolumes.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_cvnbln.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_dvclcv.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_dvncfc.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_rmdpcv.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rmvl1f.h"
#include "vuq_cleaner/healing_driver/step_tables/st_SharedHealSteps.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CalculateElementVolumeAll.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ChangeShowFlagAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckFullBndFlagAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CnvFacePartToVolInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_CopyDisplayedEdgeAll.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_CopyEdgeIgnoringDisplayedFlagAll.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_CreateIdAttributeInBody.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveIsolatedInfinitePlaneAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveChosenPlaneAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveVolAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_SetOrgShellOpenCloseAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_SetOrgShellOpenInBody.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateRelativeTolModel.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_MergeSkinVolume.h"
#include "vuq_cleaner/preprocessing/ax_AdjustSeamOfRevSrfAll.h"
#include "vuq_cleaner/preprocessing/ax_AvoidCurveFarCptAll.h"
#include "vuq_cleaner/preprocessing/ax_AvoidSurfaceFarCptAll.h"
#include "vuq_cleaner/preprocessing/ax_CreateSeamAll.h"
#include "vuq_cleaner/preprocessing/ax_FixIllegalDegenerateCrv.h"
#include "vuq_cleaner/preprocessing/ax_ResetSurClosedFlag.h"
#include "vuq_cleaner/preprocessing/ax_ResetSurPoleFlag.h"
#include "vuq_cleaner/preprocessing/ax_SeparateOuterLoops.h"
#include "vuq_cleaner/preprocessing/ax_cklpdr.h"
#include "vuq_cleaner/preprocessing/ax_creltp.h"
#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"
#include "vuq_cleaner/repair_steps/ax_AvoidGeomNegativeWeightAll.h"
#include "vuq_cleaner/repair_steps/ax_PrepareAnalyticData.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalSurfaceAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcSrfLargeDeviationFromOrgAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcSurfFromAnalyticAll.h"
#include "vuq_cleaner/repair_steps/ax_StoreOriginalSurfaceTypeAll.h"
#include "vuq_cleaner/representation_fix/ax_AnalyticFormSteps.h"
#include "vuq_cleaner/representation_fix/ax_ControlNetSteps.h"
#include "vuq_cleaner/representation_fix/ax_RecalcUvc.h"
#include "vuq_cleaner/representation_fix/ax_ResetBadUv3d.h"
#include "vuq_cleaner/representation_fix/ax_ResetBadUvc.h"
#include "vuq_cleaner/representation_fix/ax_ResetLoopTypeAll.h"
#include "vuq_cleaner/representation_fix/ax_ResetRationalFlag.h"
#include "vuq_cleaner/representation_fix/ax_UvCurveForm.h"
#include "vuq_cleaner/representation_fix/ax_cptsur.h"
#include "vuq_cleaner/topology_repair/ax_BreakSurfWithUvParallelCornerAll.h"
#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldEdgesAll.h"
#include "vuq_cleaner/topology_repair/ax_ConstrainFreeEdgesAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideHeavySurfaceInBody.h"
#include "vuq_cleaner/topology_repair/ax_DividePrimitiveSurfaceAll.h"
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTol.h"
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTolInBody.h"
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"
#include "vuq_element/heal_helper/ax_ImproveBezierParam.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_division/ax_BreakGeometricCuspAll.h"
#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <climits>

namespace {

// Tells a whole-model target from a single element. The executors below that pick their function
// by hand (seam adjustment, stitching) read zTarget.pzElement only when this is false.
bool st_IsModel(const HealStepTarget& zTarget)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL;
}

// The model's extended error-information switch has every bit of iMask.
template <int32_t M>
bool st_ExtendErrorInfoBits()
{
    // Starts at 0, and a nonzero code from the getter ends the test before the bits are looked at,
    // so a failed read counts as the option being off.
    int32_t iFlags = 0;
    // Comparing with M, not with zero, demands all of its bits at once. With M = 0x8 the flags 0xA
    // pass, since 0xA & 0x8 is 0x8, while 0x6 leaves 0 and fails.
    return ax_GetSwitchExtendErrorInfo(ax_GetModel(), &iFlags) == 0 && (iFlags & M) == M;
}

// Switch 12 TRIM_SURFACE as the trimming mode: 3 counts as 1.
int st_TrimMode()
{
    const int i = st_Sw(AX_SW_TRIM_SURFACE);
    // Every value but 3 passes through unchanged, 0 included. Callers that must know whether
    // trimming is on test the raw switch themselves, so a result of 0 can still reach a trim call,
    // as in Exec_trsfal0 when only the revolution trim bit is set.
    return i == 3 ? 1 : i;
}

// ---- heal 0 ----
int st_VolumeBeforeInBody(AX_ELEMENT* pzBody)
{
    // The callee takes this value by address, so it has to be a named variable. It lives only
    // until this function returns.
    const int iBefore = 0;
    return st_CalculateBodyVolume(pzBody, &iBefore);
}

int st_VolumeBeforeAll()
{
    return ax_CalculateElementVolumeAll(1);
}

// ---- heal 6 ----
int st_SetOrgShellOpenClose(AX_ELEMENT* pzBody)
{
    // Just the value 1 takes the open/close variant. The row for heal 6 already requires a nonzero
    // switch, so the fallback below serves the remaining nonzero settings, such as 2.
    if (st_Sw(AX_SW_KEEP_ORG_SHL_OPCL) == 1)
        return ax_SetOrgShellOpenCloseInBody(pzBody);
    return ax_SetOrgShellOpenInBody(pzBody);
}

// ---- heal 10 ----
// Both trims run; the step's code is the first failing one's (a bitwise
// or of two codes would name neither).
int st_TrimSelfIntersectingSurface(AX_ELEMENT* pzBody)
{
    // The first code is kept rather than tested here, because a failure of the profile trim must
    // not stop the tabcyl trim from running on the same body.
    const int iProfile = ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(pzBody);
    const int iTabcyl = ax_TrimSelfIntersectingTabcylInBody(pzBody);
    // With codes 5 and 7 the step returns 5; with 0 and 7 it returns 7. Zero therefore means that
    // both trims returned 0.
    return iProfile != 0 ? iProfile : iTabcyl;
}

// For the model each trim visits every loaded body in turn.
int st_TrimSelfIntersectingSurfaceAll()
{
    // The order differs from calling the body version per body: here the profile trim is finished
    // on all loaded bodies before the tabcyl trim starts on the first one. The code is chosen by
    // the same rule as in the body version.
    const int iProfile = st_OnEveryLoadedBody(ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody);
    const int iTabcyl = st_OnEveryLoadedBody(ax_TrimSelfIntersectingTabcylInBody);
    return iProfile != 0 ? iProfile : iTabcyl;
}

// ---- heal 21, 22 ----
int st_MakeCrvC0InBody(AX_ELEMENT* pzBody)
{
    // The small knot gaps are treated first and whatever the mode, so the C0 walk below meets
    // edges that have already been through this pass.
    const int iRc = st_OnEach<AX_LIST_BODY_EDGE, st_AvoidSmallKnotGapOfCurve>(pzBody);
    const int iMode = st_Sw(AX_SW_MAKE_CRV_C0);
    // For a mode other than 1 or 2 the knot gap pass is the whole step and its code is the result.
    // For 1 and 2 the code of the C0 walk is returned instead.
    if (iMode != 1 && iMode != 2)
        return iRc;
    // The callback data is zero based: mode 1 hands 0 to st_MakeCrvC0 and mode 2 hands it 1.
    return ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_EDGE, st_MakeCrvC0, AX_WALK_GO_ON, iMode - 1);
}

// Makes two full walks over the surfaces of the body instead of one combined walk, so every
// surface has had its knot gap pass before the first one is made C0. The result is that of the
// second walk alone.
int st_MakeSrfC0(AX_ELEMENT* pzBody)
{
    st_OnEach<AX_LIST_BODY_TSUR, st_AvoidSmallKnotGapOfSurface>(pzBody);
    return st_OnEach<AX_LIST_BODY_TSUR, st_MakeOneSrfC0>(pzBody);
}

// ---- heal 26 ----
// The calculation tolerances with the third replaced by model tolerance 0.
int st_PoleTolerances(double adTol[3])
{
    // Nonzero means failure for both getters. The array may then be only partly filled, so callers
    // have to return without using it.
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("st_PoleTolerances", iRc, "ax_GetTol");
    // Has to come after ax_GetTol, which fills the same array and would otherwise overwrite slot 2
    // again. Slots 0 and 1 keep their calculation tolerances.
    if (const int iRc = ax_GetTolByIndex(0, &adTol[2]))
        return ax_Fail("st_PoleTolerances", iRc, "ax_GetTolByIndex");
    return 0;
}

// Body form of the pole flag step. It shares st_PoleTolerances with the model form, so both work
// with the same three tolerances, and a failure to get them leaves the body's flags as they were.
int st_ResetSurPoleInBody(AX_ELEMENT* pzBody)
{
    double adTol[3];
    if (const int iRc = st_PoleTolerances(adTol))
        return iRc;
    // The row for heal 26 runs when either the reset or the maintain switch is set, so one of the
    // first two values can be 0 here. All three switches are passed on as they are, without being
    // reduced to 0 or 1.
    return ax_ResetSurPoleFlagInBody(adTol, st_Sw(AX_SW_RESET_SUR_POLE), st_Sw(AX_SW_MAINTAIN_SUR_DEGEN),
                                     st_Sw(AX_SW_CHECK_ALMOST_SUR_POLE), pzBody);
}

int st_ResetSurPoleAll()
{
    double adTol[3];
    if (const int iRc = st_PoleTolerances(adTol))
        return iRc;
    // Unlike the body call, this one takes only the tolerances and none of the three switches. A
    // change to the arguments of the body form has no matching place here.
    return ax_ResetSurPoleFlag(adTol);
}

// ---- heal 30 ----
int st_TrimTooLargeAnalytic(AX_ELEMENT* pzBody)
{
    // Value initialisation zeroes the options first, so a field that st_FillRevSeamOptions leaves
    // alone is read below as 0 and not as an indeterminate value.
    ST_SEAM_OPTIONS zOptions{};
    st_FillRevSeamOptions(&zOptions);
    // The callee receives a plain array, so the meaning of each option rests on its position
    // alone. Keep the order: seam option, seam mode, loop order belief.
    const int aiOptions[3] = {zOptions.seamOption1, zOptions.seamMode, zOptions.believeLoopOrder};
    // The large-surface switch goes in with its own value, but the seam switch is reduced to a yes
    // or no: settings 1 and 2 both arrive as 1.
    return ax_TrimTooLargeAnalyticSrfInBody2(pzBody, st_Sw(AX_SW_TRIM_LARGE_ANALYTIC_SRF),
                                             st_Sw(AX_SW_ADJUST_REVSRF_SEAM) != 0 ? 1 : 0, aiOptions);
}

// ---- heal 39, 43 ----
// Surface parameters normalised, then the planes sized to their faces.
int st_StandardizeInBody(AX_ELEMENT* pzBody)
{
    double adTol[3];
    // The tolerances are fetched once and shared by both calls below. On failure neither of them
    // runs, so a body is never left with only its surface parameters normalised.
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("st_StandardizeInBody", iRc, "ax_GetTol");
    // The code of this call is not looked at; the step's result comes from the plane sizing that
    // follows.
    ax_stdsrfInBody(adTol, pzBody);
    return ax_ModifyPlaneSizeInBody(adTol, pzBody);
}

// Lets an executor run the body function on its own target. Heal 39 names st_StandardizeInBody
// directly in its row, while the G1 marking below needs the same work as a preparation.
int st_StandardizeTarget(const HealStepTarget& zTarget)
{
    return st_ForTarget(zTarget, st_StandardizeInBody);
}

int Exec_MarkG1ContFaceAll(const HealStepTarget& zTarget)
{
    // Either reason is enough to run: a nonzero continuity switch, or bit 0x8 in the model's
    // extended error information. The second is asked for only when the first is 0.
    if (st_Sw(AX_SW_KEEP_G1_CONTINUITY) == 0 && !st_ExtendErrorInfoBits<0x8>())
        return 0;
    // Not tied to AX_SW_NORMALIZE_SRF, the switch that gates heal 39. The surfaces are
    // standardised here even if that step was skipped, and always before the marking reads them.
    // The code is ignored.
    st_StandardizeTarget(zTarget);
    ax_ReportStatus("Checking G1 continuity of original surface!!");
    return st_ForTarget(zTarget, ax_MarkG1ContFaceInBody, ax_MarkG1ContFaceAll);
}

// ---- heal 41 ----
// The far test refuses a ratio below 1.
int st_FarRatio()
{
    // The default is 10000 and the lower bound 1. INT_MAX as upper bound leaves the ratio limited
    // only by the int type.
    return st_GetEnvIntLimit("QRV_MAX_RATIO_FAR_CPT", 10000, 1, INT_MAX);
}

int st_AvoidFarCpt(AX_ELEMENT* pzBody)
{
    // The int limit is widened to double, which holds every 32-bit int exactly, so no rounding
    // enters the far test.
    const double dRatio = st_FarRatio();
    ax_AvoidCurveFarCptInBody(pzBody, dRatio);
    // Curves come first and their code is dropped; the surfaces decide the result. One ratio fills
    // both ratio parameters, so the two limits cannot be set apart through the environment
    // variable.
    return ax_AvoidSurfaceFarCptInBody(pzBody, st_Sw(AX_SW_AVOID_FAR_CPT), dRatio, dRatio);
}

// ---- heal 44, 60 ----
int st_RefineFreeEdge(AX_ELEMENT* pzFace)
{
    // Fixes the second argument to 0 so that the function has the one-element signature st_OnEach
    // needs for its walk over faces.
    return ax_RefineFreeEdgeInFace2(pzFace, 0);
}


// ---- heal 48 ----
int Exec_CleanRevolutionSurf(const HealStepTarget& zTarget)
{
    const int i = st_Sw(AX_SW_CLEAN_REVSRF);
    // The switch is a set of bits, and 0x10 vetoes this step whatever else is set: 0x4 runs it,
    // 0x14 does not. Heals 46 and 47 test bits 0x8 and 0x4 of the same switch without looking at
    // 0x10, so 0x18 still runs heal 46 but skips this one.
    if (i == 0 || (i & 0x10) != 0)
        return 0;
    return st_CleanRevSurf(zTarget);
}

// ---- heal 49 ----
int Exec_AdjustSeamOfRevSrfAll(const HealStepTarget& zTarget)
{
    // Zero skips everything, the type check included. Any other value adjusts the seams, and 2 can
    // add the divide-and-slide pass at the end.
    if (st_Sw(AX_SW_ADJUST_REVSRF_SEAM) == 0)
        return 0;
    ax_ReportStatus("Modifying closed revolved surface!!");
    // With setting 2 the surface types are checked before the seams are adjusted, ahead of the
    // regular check in heal 67. The mode argument 1 is the one st_CheckSrfTypeMode gives for
    // setting 2, but the last argument is 126 here and 127 there. The code is ignored.
    if (st_Sw(AX_SW_CHECK_SRF_TYPE) == 2)
        st_ForTarget(
            zTarget, [](AX_ELEMENT* pzBody) { return ax_CheckSrfTypeInBody(pzBody, 1, 126); },
            [] { return ax_CheckSrfTypeAll(1, 126); });
    // Filled once and used by both passes below, so the divide-and-slide pass works with the same
    // seam mode as the adjustment.
    ST_SEAM_OPTIONS zOptions{};
    st_FillRevSeamOptions(&zOptions);
    int iRc = st_IsModel(zTarget) ? ax_AdjustSeamOfRevSrfAll3(&zOptions)
                                  : ax_AdjustSeamOfRevSrfInBody3(zTarget.pzElement, &zOptions);
    // Needs seam setting 2 together with a nonzero closed-face switch. It runs after the
    // adjustment whatever code that returned, and its own code then replaces the earlier one.
    if (st_Sw(AX_SW_ADJUST_REVSRF_SEAM) == 2 && st_Sw(AX_SW_DIVIDE_CLOSED_FACE) != 0)
        iRc = st_IsModel(zTarget) ? ax_DivideAndSlideSeamOfRevClosedSrfAll(zOptions.seamMode)
                                  : ax_DivideAndSlideSeamOfRevClosedSrfInBody(zTarget.pzElement, zOptions.seamMode);
    return iRc;
}

// ---- heal 50 ----
int st_BreakEdgeAtPole(AX_ELEMENT* pzBody)
{
    // Binds the two extra arguments to 0 and 1, giving st_ForTarget a function of the body alone.
    return ax_BreakEdgePassPoleInBody(pzBody, 0, 1);
}

int st_CreateSeamOfTwoOuterLoops(AX_ELEMENT* pzBody)
{
    // Differs from the call for mode 1 in Exec_CreateSeamAll only in the second argument, which is
    // 1 here and 0 there.
    return ax_CreateSeamInBody3(pzBody, 1, -1.0, 0);
}

int Exec_CreateSeamAll(const HealStepTarget& zTarget)
{
    const int iSeam = st_Sw(AX_SW_CREATE_SEAM);
    if (iSeam == 0)
        return 0;
    ax_ReportStatus("Creating seam curves!!");
    // Edges passing a pole are broken for every nonzero mode, and before any seam is made, so the
    // seam creation works on edges already split there.
    const int iRc = st_ForTarget(zTarget, st_BreakEdgeAtPole);
    // Mode 1 is the only one with a separate model function. In modes 1 and 2 the code of the seam
    // creation is returned and the one from the pole pass is dropped.
    if (iSeam == 1)
        return st_ForTarget(
            zTarget, [](AX_ELEMENT* pzBody) { return ax_CreateSeamInBody3(pzBody, 0, -1.0, 0); }, ax_CreateSeamAll);
    if (iSeam == 2)
        return st_ForTarget(zTarget, st_CreateSeamOfTwoOuterLoops);
    // Reached for modes other than 0, 1 and 2. With 3, for example, the pole pass is all that
    // happens and its code is the result.
    return iRc;
}

// ---- heal 62 ----
int st_FixLoopDirection(AX_ELEMENT* pzBody)
{
    const int iSense = st_Sw(AX_SW_CHECK_TFACE_SENSE);
    // Separates the settings 0 and 1, which are passed on as they are, from all others, which
    // share one pair of values. Setting 0 does occur: the row for heal 62 also runs when only the
    // loop direction switch is set.
    const bool bSmall = iSense == 0 || iSense == 1;
    // The initialiser is positional, so it depends on the field order of the struct. Setting 1
    // gives 1 and 0 for the last two fields; setting 3 gives 2 and 1.
    const ST_LOOP_DIRECTION_OPTIONS zOptions{st_Sw(AX_SW_MAINTAIN_FACE_DIR), 1, 1, bSmall ? iSense : 2,
                                             bSmall ? 0 : 1};
    return st_FixLoopDirecionAllInBody(pzBody, &zOptions);
}

// ---- heal 65 ----
int st_CreateFullBndFaceInBody(AX_ELEMENT* pzBody)
{
    double adTol[3];
    // ax_CreateFullBndFaceInBody takes its tolerances from the caller. If they can't be read, no
    // face is created.
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("st_CreateFullBndFaceInBody", iRc, "ax_GetTol");
    return ax_CreateFullBndFaceInBody(adTol, pzBody);
}

// Model counterpart with the same tolerance rule; it fetches them once for the whole model instead
// of once per body.
int st_CreateFullBndFaceAll()
{
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("st_CreateFullBndFaceAll", iRc, "ax_GetTol");
    return ax_CreateFullBndFaceAll(adTol);
}

// ---- heal 67 ----
int st_CheckSrfTypeMode()
{
    // Only setting 1 gives mode 0. The row requires a nonzero switch, so 2 and every other nonzero
    // setting end up as mode 1.
    return st_Sw(AX_SW_CHECK_SRF_TYPE) == 1 ? 0 : 1;
}

// Both switches must be set. Since the trimming switch is then nonzero, st_TrimMode cannot return
// 0 in the two callers below.
bool st_TrimBeforeTypeCheck()
{
    return st_Sw(AX_SW_TRIM_SURFACE) != 0 && st_Sw(AX_SW_APP_SURFACE_INTO_ANALYTIC) != 0;
}

int st_CheckSrfTypeInBody(AX_ELEMENT* pzBody)
{
    // The trim has to precede the check, so that types are judged on the trimmed base surfaces.
    // Its code is not kept; only the type check decides the result.
    if (st_TrimBeforeTypeCheck())
        st_TrimBaseSrfInBody(pzBody, st_TrimMode(), 0);
    return ax_CheckSrfTypeInBody(pzBody, st_CheckSrfTypeMode(), 127);
}

int st_CheckSrfTypeAll()
{
    // Same order for the model, through a function that takes the mode alone, whereas the body
    // call passes an extra 0.
    if (st_TrimBeforeTypeCheck())
        ax_TrimBaseSrfAll(st_TrimMode());
    return ax_CheckSrfTypeAll(st_CheckSrfTypeMode(), 127);
}

// ---- heal 74 ----
int Exec_StitchAll(const HealStepTarget& zTarget)
{
    static const char* const NAME = "Exec_StitchAll";
    // Only the exact value 1 stitches; other nonzero settings behave like 0 here.
    if (st_Sw(AX_SW_STITCH_FREE_EDGE) != 1)
        return 0;
    _AX_MODEL* pzModel = ax_GetModel();
    double dTol = 0.0;
    // All tolerance reads come before the first change to the geometry, so a failure among them
    // returns with the target as it was.
    if (const int iRc = ax_GetAutoStitchTolerance(pzModel, &dTol))
        return ax_Fail(NAME, iRc, "ax_GetAutoStitchTolerance");
    // A negative stitch tolerance stands for "none given" and is replaced. Zero is a valid setting
    // and is kept.
    if (dTol < 0.0) {
        double dCoin = 0.0;
        double dOrg = 0.0;
        if (const int iRc = ax_GetTolByIndex(0, &dCoin))
            return ax_Fail(NAME, iRc, "ax_GetTolByIndex");
        if (const int iRc = ax_GetModelTolCoincOrg(pzModel, &dOrg))
            return ax_Fail(NAME, iRc, "ax_GetModelTolCoincOrg");
        // The larger value wins: with a model tolerance of 0.01 and an original coincidence
        // tolerance of 0.02, stitching uses 0.02. A file made with a looser tolerance than the
        // current one is thus stitched by its own measure.
        dTol = std::max(dCoin, dOrg);
    }
    // Curves of high curvature are broken up before the edges are matched, and this happens
    // outside the pre-process setting changed below. The code is ignored.
    st_BreakHighCurvatureCurve(zTarget);
    // The pre-process option is switched on for this step only: the model's
    // own setting comes back on every way out.
    int32_t iPre = 0;
    // Remembers whether the old value could be read at all. Without this, a failed read would put
    // the initial 0 of iPre into the model as if it had been the user's setting.
    const bool bKnown = ax_GetModelPreProcessForAutoStitch(pzModel, 0, &iPre) == 0;
    ax_SetModelPreProcessForAutoStitch(pzModel, 0, 1);
    // A guard object whose destructor does the restoring. It must be created after the old value
    // is read, since it copies iPre at that moment. The return expression at the end is evaluated
    // before the destructor runs, so the option is still 1 while the skin groups are being
    // created.
    struct Restore {
        _AX_MODEL* pzModel;
        bool bKnown;
        int32_t iPre;
        ~Restore()
        {
            if (bKnown)
                ax_SetModelPreProcessForAutoStitch(pzModel, 0, iPre);
        }
    } zRestore{pzModel, bKnown, iPre};
    ax_ReportStatus("Stitching free edges!!");
    int iRc = 0;
    if (st_IsModel(zTarget))
        iRc = ax_StitchAllWithTol(dTol);
    else
        iRc = ax_StitchAllWithTolInBody(zTarget.pzElement, dTol, 0);
    // A failed stitch returns its own code and leaves the skin groups alone.
    if (iRc != 0)
        return iRc;
    // Grouping follows the stitch because stitching changes which faces share edges. The step's
    // final code is that of the grouping.
    return Exec_CreateSkinGroup2(zTarget);
}

// ---- heal 76 ----
int Exec_RemoveVol(const HealStepTarget& zTarget)
{
    // The two settings are alternatives, not stages: 2 does not run the single-face pass first.
    // Zero and any value above 2 leave the volumes alone and return 0, without a status message.
    switch (st_Sw(AX_SW_REMOVE_VOL)) {
    case 1:
        ax_ReportStatus("Suppressing volumes with only a face!!");
        return st_ForTarget(zTarget, ax_RemoveVolWith1FaceInBody, ax_rmvl1f);
    case 2:
        ax_ReportStatus("Suppressing all volumes!!");
        return st_ForTarget(zTarget, ax_RemoveVolInBody, ax_RemoveVolAll);
    default:
        return 0;
    }
}

// ---- heal 81 ----
int st_CheckCurveTypeInBody(AX_ELEMENT* pzBody)
{
    // Closed curves are divided before the types are checked, so the check sees the pieces rather
    // than the closed originals. The division's code is not used.
    if (st_Sw(AX_SW_DIVIDE_CLOSED_CURVE) != 0)
        ax_DivideClosedCurveInBody(pzBody);
    return ax_CheckCurveTypeInBody(pzBody, 7);
}

// Same sequence for the model; ax_dvclcv is the model-wide counterpart of
// ax_DivideClosedCurveInBody. Keep the argument 7 equal in both forms, or a body and a model would
// be checked differently.
int st_CheckCurveTypeAll()
{
    if (st_Sw(AX_SW_DIVIDE_CLOSED_CURVE) != 0)
        ax_dvclcv();
    return ax_CheckCurveTypeAll(7);
}

// ---- heal 83, 84 ----
int st_BreakC0InBody(AX_ELEMENT* pzBody)
{
    // The C0 break needs tolerances from its caller, unlike the C1, C2 and G2 functions, which go
    // into st_ForTarget directly. That is why only this one has wrappers.
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("st_BreakC0InBody", iRc, "ax_GetTol");
    return ax_BreakC0DiscontinuousCurveInBody(adTol, pzBody);
}

int st_BreakC0All()
{
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("st_BreakC0All", iRc, "ax_GetTol");
    return ax_BreakC0DiscontinuousCurveAll(adTol);
}

// First of two curve-breaking steps driven by the same two switches. Any nonzero crease setting
// runs this one, and the discontinuity switch chooses between C1 and C0.
int Exec_brkc0c(const HealStepTarget& zTarget)
{
    if (st_Sw(AX_SW_DIVIDE_CREASE_CRV) == 0)
        return 0;
    // Any nonzero value selects the C1 break, 2 included. The C2 break that 2 also asks for
    // belongs to heal 84.
    if (st_Sw(AX_SW_DIVIDE_CREASE_CRV_CX_DISCONTINUITY) != 0) {
        ax_ReportStatus("Breaking all C1 discontinuous curves!!");
        return st_ForTarget(zTarget, ax_BreakC1DiscontinuousCurveInBody, ax_BreakC1DiscontinuousCurveAll);
    }
    ax_ReportStatus("Breaking all the cusp curves!!");
    return st_ForTarget(zTarget, st_BreakC0InBody, st_BreakC0All);
}

// Second stage after Exec_brkc0c, for crease settings 2 and 4 only. With crease 2 and
// discontinuity 2, heal 83 breaks at C1 and this step at C2; with crease 2 and discontinuity 0
// they break at C0 and G2. Crease 1 stops after heal 83.
int Exec_BreakG2DiscontinuousCurve(const HealStepTarget& zTarget)
{
    const int iCrease = st_Sw(AX_SW_DIVIDE_CREASE_CRV);
    if (iCrease != 2 && iCrease != 4)
        return 0;
    // Exactly 2 is needed here, so discontinuity 1 gives a C1 break in heal 83 followed by the G2
    // break below.
    if (st_Sw(AX_SW_DIVIDE_CREASE_CRV_CX_DISCONTINUITY) == 2) {
        ax_ReportStatus("Breaking all C2 discontinuous curves!!");
        return st_ForTarget(zTarget, ax_BreakC2DiscontinuousCurveInBody, ax_BreakC2DiscontinuousCurveAll);
    }
    ax_ReportStatus("Breaking all G2 discontinuous curves!!");
    return st_ForTarget(zTarget, ax_BreakG2DiscontinuousCurveInBody, ax_BreakG2DiscontinuousCurveAll);
}

// ---- heal 85 ----
// The cusps looked for with model tolerance 0.
int st_BreakGeometricCuspOfEdge(AX_ELEMENT* pzEdge)
{
    // Read again for every edge of the walk, as the callback gets nothing but the edge. An edge
    // whose tolerance can't be read is not broken.
    double dTol = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol))
        return ax_Fail("st_BreakGeometricCuspOfEdge", iRc, "ax_GetTolByIndex");
    // Passes the address of this function's own copy of the pointer. If the callee redirects it,
    // the walk that supplied the edge does not see the change.
    return st_BreakGeometricCusp(dTol, &pzEdge);
}

// ---- heal 86 ----
bool st_DivideSpiralEdges()
{
    // The spiral switch is both an on/off setting and a set of bits. Bit 0x4 adds the edges to the
    // surfaces: 0x1 divides surfaces only, 0x5 divides both.
    return (st_Sw(AX_SW_CHECK_SPIRAL) & 0x4) != 0;
}

int st_DivideSpiralInBody(AX_ELEMENT* pzBody)
{
    // Surfaces go first and receive the whole switch value, bit 0x4 included. If the edges are
    // divided too, their code replaces the one kept here.
    const int iRc = ax_DivideSpiralSurfaceInBody(pzBody, st_Sw(AX_SW_CHECK_SPIRAL));
    return st_DivideSpiralEdges() ? ax_DivideSpiralEdgeInBody(pzBody) : iRc;
}

// Model form of the same sequence: all surfaces of the model are done before any edge is divided.
int st_DivideSpiralAll()
{
    const int iRc = ax_DivideSpiralSurfaceAll(st_Sw(AX_SW_CHECK_SPIRAL));
    return st_DivideSpiralEdges() ? ax_DivideSpiralEdgeAll() : iRc;
}

// ---- heal 88 ----
int Exec_trsfal0(const HealStepTarget& zTarget)
{
    const int iTrim = st_Sw(AX_SW_TRIM_SURFACE);
    // Two independent reasons to run: the trimming switch, or bit 0x1 of the revolution trim
    // switch. With the second alone, the trim calls below get mode 0 and the control bits.
    if (iTrim == 0 && (st_Sw(AX_SW_CONTROL_REVSRF_TRIM) & 0x1) == 0)
        return 0;
    // Bit 0x80 of the UV reset switch blocks the step for both reasons to run.
    if ((st_Sw(AX_SW_RESET_BAD_UVC) & 0x80) != 0)
        return 0;
    // Vertex calculation holds back only ordinary trimming. When iTrim is 0 and the step runs
    // because of the revolution bit, that switch has no effect. Heal 87 is the opposite case: it
    // requires both trimming and vertex calculation.
    if (iTrim != 0 && st_Sw(AX_SW_CALCULATE_VERTEX) != 0)
        return 0;
    // Two other steps run as preparation before any base surface is trimmed. They are looked up by
    // string, so renaming either step has to be repeated here; the compiler won't notice a
    // mismatch. Their results are ignored.
    st_RunHealStepByName("Exec_stbfal", zTarget);
    st_RunHealStepByName("Exec_bregpp", zTarget);
    ax_ReportStatus("Trimming base surfaces by their effective parameter range!!");
    return st_ForTarget(
        zTarget,
        [](AX_ELEMENT* pzBody) { return st_TrimBaseSrfInBody(pzBody, st_TrimMode(), st_Sw(AX_SW_CONTROL_REVSRF_TRIM)); },
        [] { return ax_TrimBaseSrfAll2(st_TrimMode(), st_Sw(AX_SW_CONTROL_REVSRF_TRIM)); });
}

// ---- heal 89 ----
ST_SEAM_OPTIONS st_SeamOptionsInHealing()
{
    const int iMode = st_Sw(AX_SW_ADJUST_REVSRF_SEAM_IN_HEALING);
    // Settings 1 to 3 become 0 to 2, and anything outside that range falls back to 0, so 1 and 4
    // give the same first option. The middle option is fixed at 0 and the loop order belief is
    // passed on as set.
    return ST_SEAM_OPTIONS{iMode >= 1 && iMode <= 3 ? iMode - 1 : 0, 0, st_Sw(AX_SW_BELIEVE_LOOP_ORDER)};
}

// Uses the in-healing seam switch, not the one that drives heal 49, so the two seam adjustments
// can be set independently although they end in the same function.
int st_AdjustSeamInHealInBody(AX_ELEMENT* pzBody)
{
    const ST_SEAM_OPTIONS zOptions = st_SeamOptionsInHealing();
    return ax_AdjustSeamOfRevSrfInBody3(pzBody, &zOptions);
}

int st_AdjustSeamInHealAll()
{
    const ST_SEAM_OPTIONS zOptions = st_SeamOptionsInHealing();
    return ax_AdjustSeamOfRevSrfAll3(&zOptions);
}

// ---- heal 92 ----
int st_DeleteShortCurveInBody(AX_ELEMENT* pzBody)
{
    // The vertex switch is inverted: the argument is 1 when fitting is off. The UV3D argument is 1
    // only for the exact setting 1, so a setting of 2 counts as off here.
    return ax_DeleteShortCurveInBody(pzBody, 0, st_Sw(AX_SW_FIT_VERTEX) == 0 ? 1 : 0,
                                     st_Sw(AX_SW_USE_UV3D_IN_HEALING) == 1 ? 1 : 0, 0);
}

int st_DeleteShortCurveAll()
{
    // These arguments repeat those of the body form. Change both together, or short curves would
    // be treated differently for a body and for the model.
    return ax_DeleteShortCurveAll2(0, st_Sw(AX_SW_FIT_VERTEX) == 0 ? 1 : 0,
                                   st_Sw(AX_SW_USE_UV3D_IN_HEALING) == 1 ? 1 : 0, 0);
}

// Combines two optional removals under separate switches, surfaces before curves. With both off it
// returns 0 and reports nothing.
int Exec_dlshrt0(const HealStepTarget& zTarget)
{
    // Bit 0x1 belongs to this step and makes it pass 0 to the removal. Bit 0x2 belongs to heal 66,
    // which passes 2 to the same function, so a setting of 3 removes small surfaces at both
    // points.
    const bool bSurface = (st_Sw(AX_SW_REMOVE_DEGEN_SURFACE) & 0x1) != 0;
    const bool bCurve = st_Sw(AX_SW_MERGE_SHORT_CURVE) != 0;
    int iRc = 0;
    if (bSurface) {
        ax_ReportStatus("Removing very small surfaces!!");
        iRc = st_ForTarget(
            zTarget, [](AX_ELEMENT* pzBody) { return ax_RemoveDegeneratedSurfaceInBody2(pzBody, 0); },
            [] { return ax_RemoveDegeneratedSurfaceAll2(0); });
    }
    if (bCurve) {
        ax_ReportStatus("Removing all the short curves!!");
        // When both removals run, this code overwrites the one from the surfaces, so the result
        // speaks only for the curves.
        iRc = st_ForTarget(zTarget, st_DeleteShortCurveInBody, st_DeleteShortCurveAll);
    }
    return iRc;
}

// ---- heal 104 ----
int Exec_ImproveBezierParam(const HealStepTarget& zTarget)
{
    if (st_Sw(AX_SW_RESET_BEZIER_KNOT) == 0)
        return 0;
    // Small patches are removed before the surface parameters are improved, so that the
    // improvement works on the patches that remain.
    st_ForTarget(zTarget, ax_RemoveSmallPatchInBody, ax_rmsgsf);
    ax_ReportStatus("Improving parameterization of Bezier surface!!");
    st_ForTarget(zTarget, st_OnEach<AX_LIST_BODY_TSUR, ax_ImproveBezierSrfParam>);
    // The same preparation for the curves: short segments go before the curve parameters are
    // improved.
    st_ForTarget(zTarget, ax_RemoveShortSegmentInBody, ax_RemoveShortSegmentAll);
    ax_ReportStatus("Improving parameterization of Bezier curve!!");
    return st_ForTarget(zTarget, st_OnEach<AX_LIST_BODY_EDGE, ax_ImproveBezierCrvParam>);
}

}  // namespace

// Rows are held by position: two initial rows, then heal n at index n + 2, so heal 106 is at 108.
// An inserted row shifts all later ones and their number comments. A plain row gives name,
// condition, status text, body function and, for some, a model function; heals 8 and 16 have
// nullptr as condition. st_OwnStep rows name an executor that tests its switches itself. st_Repeat
// refers to an earlier row by name. Switches passed as arguments are read inside functions and
// lambdas, so they take the values current when the step runs.
const HealStepRow g_azHealRowsInitialHeal0[] = {
    st_OwnStep("Exec_UpdateTolByOrgModel", Exec_UpdateTolByOrgModel),  // initial 0
    {"Exec_UpdateRelativeTolModel", st_Nz<AX_SW_CHECK_RELATIVE_TOL>, "Using relative tolerances regarding model size!!",
     ax_UpdateRelativeTolInBody, ax_UpdateRelativeTolModel},  // initial 1
    {"Exec_CalculateElementVolumeBeforeHealAll", st_Nz<AX_SW_CALCULATE_VOLUME>, "Calculating volume before healing!!",
     st_VolumeBeforeInBody, st_VolumeBeforeAll},  // heal 0
    st_Repeat("Exec_UpdateTolByOrgModel"),     // heal 1
    st_Repeat("Exec_UpdateRelativeTolModel"),  // heal 2
    {"Exec_RemoveUV3DAll",
     st_All<st_Zero<AX_SW_USE_UV3D_IN_HEALING>, st_Zero<AX_SW_UV3D_WRITE_SWITCH>, st_NoBit<AX_SW_RESET_BAD_UVC, 0x8>>,
     "Remove all UV3D!!", ax_RemoveUV3DInBody, ax_RemoveUV3DAll},  // heal 3
    st_OwnStep("Exec_StoreOriginalSurfaceTypeAll", Exec_StoreOriginalSurfaceTypeAll),  // heal 4
    st_OwnStep("Exec_PrepareAnalyticData", Exec_PrepareAnalyticData),                  // heal 5
    {"Exec_SetOrgShellOpenCloseAll", st_Nz<AX_SW_KEEP_ORG_SHL_OPCL>, "Setting Original Shell Open / Close Flag!!",
     st_SetOrgShellOpenClose},  // heal 6
    {"Exec_ConstrainFreeEdgesAll", st_Nz<AX_SW_CONSTRAIN_FREE_EDGES>, "Setting constraining attribute to free edges!!",
     [](AX_ELEMENT* b) { return ax_ConstrainFreeEdgesInBody(b, st_Sw(AX_SW_CONSTRAIN_FREE_EDGES)); },
     [] { return ax_ConstrainFreeEdgesAll(st_Sw(AX_SW_CONSTRAIN_FREE_EDGES)); }},  // heal 7
    {"Exec_SetForbidChangeAttrRelatedElemAll", nullptr,
     "Setting attribute to edge and vertex related to face forbidden to change!!",
     ax_SetForbidChangeAttrRelatedElemInBody, ax_SetForbidChangeAttrRelatedElemAll},  // heal 8
    st_OwnStep("Exec_RecalcSrfLargeDeviationFromOrgAll", Exec_RecalcSrfLargeDeviationFromOrgAll),  // heal 9
    {"Exec_TrimSelfIntersectingSurfaceAll", st_Nz<AX_SW_TRIM_SURFACE>,
     "Trimming self-intersecting surfaces in advance!!", st_TrimSelfIntersectingSurface,
     st_TrimSelfIntersectingSurfaceAll},  // heal 10
    st_OwnStep("Exec_RecalcSelfIntSurfaceAll", Exec_RecalcSelfIntSurfaceAll),  // heal 11
    st_OwnStep("Exec_AvoidGeomNegativeWeightAll", Exec_AvoidGeomNegativeWeightAll),  // heal 12
    {"Exec_DivideHeavySurface3", st_Eq<AX_SW_DIVIDE_LARGE_SF, 3>, "Breaking all the heavy surfaces !!",
     [](AX_ELEMENT* b) { return ax_DivideHeavySurfaceInBody(b, st_Sw(AX_SW_DIVIDE_LARGE_SF), 0); },
     [] { return ax_DivideHeavySurfaceAll(st_Sw(AX_SW_DIVIDE_LARGE_SF), 0); }},  // heal 13
    {"Exec_CreateIdAttributeAll", st_Nz<AX_SW_CREATE_ID_ATTRIBUTE>, "Creating ID for original elements!!",
     [](AX_ELEMENT* b) { return ax_CreateIdAttributeInBody(b, st_Sw(AX_SW_CREATE_ID_ATTRIBUTE)); },
     [] { return ax_CreateIdAttributeAll(st_Sw(AX_SW_CREATE_ID_ATTRIBUTE)); }},  // heal 14
    {"Exec_FixIllegalDegenerateCrv", st_Nz<AX_SW_FIX_ILLEGAL_DEGEN_CRV>,
     "Fixing degenerate edges related to different vertices!!",
     [](AX_ELEMENT* b) { return ax_FixIllegalDegenerateCrvInBody(b, st_Sw(AX_SW_FIX_ILLEGAL_DEGEN_CRV)); },
     [] { return ax_FixIllegalDegenerateCrv(st_Sw(AX_SW_FIX_ILLEGAL_DEGEN_CRV)); }},  // heal 15
    {"Exec_RemoveNeedlessAttributeAll", nullptr, "Removing unnecessary attributes!!", st_RemoveAllCheckAttributeInBody,
     [] { return ck_RemoveAllCheckAttribute(0); }},  // heal 16
    {"Exec_RemoveIsolatedPlaneAll", st_Eq<AX_SW_REMOVE_ISO_PLANE, 1>, "Removing all the isolated planes!!",
     ax_RemoveIsolatedInfinitePlaneInBody},  // heal 17
    {"Exec_RemoveSpecificPlaneAll", st_Nz<AX_SW_REMOVE_SPECIFIC_PLANE>, "Removing all specific planes!!",
     [](AX_ELEMENT* b) { return ax_RemoveSpecificPlaneInBody(b, st_Sw(AX_SW_REMOVE_SPECIFIC_PLANE)); }},  // heal 18
    {"Exec_MarkOrgVolAll", st_Nz<AX_SW_KEEP_VOL_ORG>, "Checking original Volume!!", ax_MarkOrgVolInBody,
     ax_MarkOrgVolAll},  // heal 19
    {"Exec_CnvFacePartToVolAll", st_Eq<AX_SW_FACE_PART_TO_VOLUME, 1>, "Converting face part to volume!!",
     ax_CnvFacePartToVolInBody, ax_CnvFacePartToVolAll},  // heal 20
    {"Exec_MakeCrvC0All", st_Nz<AX_SW_MAKE_CRV_C0>, "Fixing C0 discontinuity of curves!!", st_MakeCrvC0InBody},  // heal 21
    {"Exec_MakeSrfC0All", st_Nz<AX_SW_MAKE_SRF_C0>, "Fixing C0 discontinuity of surfaces!!", st_MakeSrfC0},  // heal 22
    {"Exec_ResetCrvRationalFlagAll", st_Nz<AX_SW_RESET_CRV_RATIONAL>, "Checking rational flag of curve!!",
     st_OnEach<AX_LIST_BODY_EDGE, st_ResetRationalFlagOfEdgeAndUvc>},  // heal 23
    {"Exec_ResetSurRationalFlag", st_Nz<AX_SW_RESET_SUR_RATIONAL>, "Checking rational flag of surface!!",
     st_OnEach<AX_LIST_BODY_TSUR, st_ResetRationalFlagOfTSur>},  // heal 24
    {"Exec_ResetSurClosedFlag", st_Nz<AX_SW_RESET_SUR_CLOSED>, "Checking closed flag of surface!!",
     [](AX_ELEMENT* b) { return ax_ResetSurClosedFlagInBody(b, st_Sw(AX_SW_RESET_SUR_CLOSED)); }},  // heal 25
    {"Exec_ResetSurPole", st_Any<st_Nz<AX_SW_RESET_SUR_POLE>, st_Nz<AX_SW_MAINTAIN_SUR_DEGEN>>,
     "Checking pole flag of surface!!", st_ResetSurPoleInBody, st_ResetSurPoleAll},  // heal 26
    {"Exec_ResetLoopTypeAll", st_Nz<AX_SW_RESET_LOOP_TYPE>, "Modifying loop type of faces!!",
     [](AX_ELEMENT* b) { return ax_ResetLoopTypeInBody(b, st_Sw(AX_SW_RESET_LOOP_TYPE)); }},  // heal 27
    {"Exec_mkfcis1", st_AnyBit<AX_SW_COLLAPSE_SKIN_GROUP, 0x8>, "Creating isolated faces!!",
     [](AX_ELEMENT* b) {
         // The masks pass the bit itself, not 0 or 1: a switch of 0xE gives 2 and 4, and 0xA gives
         // 2 and 0. Bit 0x8, tested by the row's condition, only turns the step on.
         return ax_MakeFaceIsolatedInBody(b, st_Sw(AX_SW_COLLAPSE_SKIN_GROUP) & 0x2, st_Sw(AX_SW_COLLAPSE_SKIN_GROUP) & 0x4);
     },
     [] {
         // Has to take the same two bits as the body call above, so that both kinds of target
         // isolate their faces alike.
         return ax_MakeFaceIsolatedAll(st_Sw(AX_SW_COLLAPSE_SKIN_GROUP) & 0x2, st_Sw(AX_SW_COLLAPSE_SKIN_GROUP) & 0x4);
     }},  // heal 28
    {"Exec_AvoidSurfInternalDegen", st_Nz<AX_SW_AVOID_SURF_INTERNAL_DEGEN>,
     "Breaking surfaces at internal degenerate points",
     [](AX_ELEMENT* b) { return ax_AvoidSurfInternalDegenInBody(b, st_Sw(AX_SW_AVOID_SURF_INTERNAL_DEGEN)); },
     [] { return ax_AvoidSurfInternalDegenAll(st_Sw(AX_SW_AVOID_SURF_INTERNAL_DEGEN)); }},  // heal 29
    {"Exec_TrimTooLargeAnalyticSrfAll", st_Nz<AX_SW_TRIM_LARGE_ANALYTIC_SRF>,
     "Trimming too large analytic base surfaces!!", st_TrimTooLargeAnalytic},  // heal 30
    {"Exec_ValidateAnalyticSrf", st_Nz<AX_SW_VALIDATE_ANALYTIC_SRF>,
     "Checking the analytic surfaces are identical to NURBS!!",
     [](AX_ELEMENT* b) { return ax_ValidateAnalyticSurfaceInBody(b, st_Sw(AX_SW_VALIDATE_ANALYTIC_SRF)); }},  // heal 31
    st_OwnStep("Exec_RecalcSurfFromAnalyticAll", Exec_RecalcSurfFromAnalyticAll),  // heal 32
    {"Exec_RecalculateUvc", st_Nz<AX_SW_RECALC_UVC>, "Recalculate UV with appropriate tolerance!!",
     [](AX_ELEMENT* b) {
         const int iCasual = st_Sw(AX_SW_HEAL_CASUAL);
         // The last argument is 0 for casual settings 2 and 3 and 1 for all others, 0 included.
         return ax_RecalcUvcInBody(b, st_Sw(AX_SW_RECALC_UVC), iCasual != 2 && iCasual != 3 ? 1 : 0);
     }},  // heal 33
    {"Exec_ResetBadUvc", st_Nz<AX_SW_RESET_BAD_UVC>, "Checking invalid UV curves!!",
     [](AX_ELEMENT* b) { return st_ScanBody(b, st_Sw(AX_SW_RESET_BAD_UVC)); }},  // heal 34
    {"Exec_ResetBadUv3d", st_All<st_Nz<AX_SW_USE_UV3D_IN_HEALING>, st_Nz<AX_SW_RESET_BAD_UV3D>>,
     "Checking invalid UV3D curves!!", st_OnEach<AX_LIST_BODY_EDGE, st_ResetBadUv3dInEdge>},  // heal 35
    {"Exec_RemoveHighOrderUvCurve", st_Nz<AX_SW_LMT_UVC_ORD>, "Removing high order uv curves!!",
     [](AX_ELEMENT* b) { return ax_RemoveHighOrderUvcInBody(b, st_Sw(AX_SW_LMT_UVC_ORD)); },
     [] { return ax_RemoveHighOrderUvcAll(st_Sw(AX_SW_LMT_UVC_ORD)); }},  // heal 36
    {"Exec_CheckFullBndFlag", st_Nz<AX_SW_CHECK_FULL_BND_FLAG>, "Checking full boundary flag!!",
     ax_CheckFullBndFlagInBody, ax_CheckFullBndFlagAll},  // heal 37
    {"Exec_mdfdir0", st_Eq<AX_SW_MODIFY_DIR_FLAG, 2>, "Correcting invalid direction flag!!",
     ax_MaintainDirectionFlagInBody, ax_MaintainDirectionFlagAll},  // heal 38
    {"Exec_stsfal", st_Eq<AX_SW_NORMALIZE_SRF, 1>, "Normalizing surface parameters!!", st_StandardizeInBody},  // heal 39
    {"Exec_AvoidTooBadCurveAll", st_Nz<AX_SW_AVOID_TOO_BAD_CURVE>,
     "Modifying NURBS curve with too fast verocity at a point!!", ax_AvoidCurveTooBadInBody,
     ax_AvoidCurveTooBadAll},  // heal 40
    {"Exec_AvoidFarCptAll", st_Nz<AX_SW_AVOID_FAR_CPT>,
     "Modifying NURBS expression to avoid control points far away from curves/surfaces!!", st_AvoidFarCpt},  // heal 41
    {"Exec_creltp", st_Nz<AX_SW_CREATE_TOPOLOGY>, "Creating topological data!!",
     [](AX_ELEMENT* b) { return ax_BuildLoopTopologyInBody(b, st_Sw(AX_SW_CREATE_TOPOLOGY)); }},  // heal 42
    st_OwnStep("Exec_MarkG1ContFaceAll", Exec_MarkG1ContFaceAll),  // heal 43
    {"Exec_RefineFreeEdge", st_Nz<AX_SW_REFINE_FREE_EDGE>, "Refining free edge geometry!!",
     st_OnEach<AX_LIST_BODY_FACE, st_RefineFreeEdge>},  // heal 44
    {"Exec_RecoverIllegalVertexCodAll", st_Nz<AX_SW_RECOVER_ILLEGAL_VTX_COD>, "Checking too bad vertices!!",
     [](AX_ELEMENT* b) { return ax_RecoverIllegalVertexCodInBody(b, st_Sw(AX_SW_RECOVER_ILLEGAL_VTX_COD)); },
     [] { return ax_RecoverIllegalVertexCodAll(st_Sw(AX_SW_RECOVER_ILLEGAL_VTX_COD)); }},  // heal 45
    {"Exec_TrimRevSrfWithProfileCrossAxisAll", st_AnyBit<AX_SW_CLEAN_REVSRF, 0x8>,
     "Trimming revolution surface with profile crossing axis!!",
     [](AX_ELEMENT* b) { return ax_TrimRevSrfWithProfileCrossAxisInBody(b, 1, 1); },
     [] { return ax_TrimRevSrfWithProfileCrossAxisAll(1, 1); }},  // heal 46
    {"Exec_MakeProfileAndAxisOfRevCoplanarAll",
     st_All<st_Nz<AX_SW_ADJUST_REVSRF_SEAM>, st_AnyBit<AX_SW_CLEAN_REVSRF, 0x4>>,
     "Making profile and axis of revolutional surface coplanar!!",
     ax_MakeProfileAndAxisOfRevCoplanarInBody, ax_MakeProfileAndAxisOfRevCoplanarAll},  // heal 47
    st_OwnStep("Exec_CleanRevolutionSurf", Exec_CleanRevolutionSurf),      // heal 48
    st_OwnStep("Exec_AdjustSeamOfRevSrfAll", Exec_AdjustSeamOfRevSrfAll),  // heal 49
    st_OwnStep("Exec_CreateSeamAll", Exec_CreateSeamAll),                  // heal 50
    {"Exec_ckancv", st_Nz<AX_SW_CHECK_AN_CRV>, "Checking analytic expression of curve data !!",
     [](AX_ELEMENT* b) { return ax_CheckAnalyticCurveInBody(b, st_Sw(AX_SW_CHECK_AN_CRV)); },
     [] { return ax_CheckAnalyticCurveAll(st_Sw(AX_SW_CHECK_AN_CRV)); }},  // heal 51
    {"Exec_ExtendSurfPoleCutOffAll", st_Nz<AX_SW_EXTEND_SURF_POLE_CUTOFF>,
     "Extending surface which has small cutoff around pole !!",
     [](AX_ELEMENT* b) {
         // Setting 2 turns the third argument on; any other nonzero setting runs the step with it
         // off. The vertex fitting switch is passed with its own value, not reduced to 0 or 1.
         return ax_ExtendSurfPoleCutOffInBody(b, 1, st_Sw(AX_SW_EXTEND_SURF_POLE_CUTOFF) == 2 ? 1 : 0,
                                              st_Sw(AX_SW_FIT_VERTEX));
     },
     [] {
         return ax_ExtendSurfPoleCutOffAll(1, st_Sw(AX_SW_EXTEND_SURF_POLE_CUTOFF) == 2 ? 1 : 0,
                                           st_Sw(AX_SW_FIT_VERTEX));
     }},  // heal 52
    {"Exec_rcrsph", st_Nz<AX_SW_NON_SEAM_SPHERE>, "Recreating Sphere with no-pole!!", ax_AvoidSphereWithPoleInBody,
     ax_AvoidSphereWithPoleAll},  // heal 53
    {"Exec_RemoveDegeneratedLoop", st_Eq<AX_SW_REMOVE_DEGEN_LOOP, 1>, "Removing degenerated loop!!",
     ax_RemoveDegeneratedLoopInBody, ax_RemoveDegeneratedLoopAll},  // heal 54
    {"Exec_RemoveSpikeUvc", st_In<AX_SW_REMOVE_SPIKE_UVC, 1, 2>, "Removing illegal edges!!",
     [](AX_ELEMENT* b) { return ax_RemoveSpikeUvcInBody(b, st_Sw(AX_SW_REMOVE_SPIKE_UVC) - 1); },
     [] { return ax_RemoveSpikeUvcAll(st_Sw(AX_SW_REMOVE_SPIKE_UVC) - 1); }},  // heal 55
    {"Exec_ckrvsf", st_Eq<AX_SW_CHECK_REV_SURFACE, 1>, "Checking Revolution Surface !!", ax_CheckRevSurfaceInBody,
     ax_CheckRevSurfaceAll},  // heal 56
    {"Exec_cptsur", st_Nz<AX_SW_COPY_SUR_SHOW>, "Copying displayed surfaces!!",
     [](AX_ELEMENT* b) { return ax_cptsurInBody(b, st_Sw(AX_SW_COPY_SUR_SHOW)); },
     [] { return ax_cptsur(st_Sw(AX_SW_COPY_SUR_SHOW)); }},  // heal 57
    {"Exec_ModifyConeCylinderHeightAll", st_Eq<AX_SW_MODIFY_REVSRF_HEIGHT, 1>, "Modify height of cone and cylinder!!",
     [](AX_ELEMENT* b) {
         double adTol[3];
         // The failure is recorded under the row's name because a lambda has no name of its own to
         // give. No height is modified without tolerances.
         if (const int iRc = ax_GetTol(adTol))
             return ax_Fail("Exec_ModifyConeCylinderHeightAll", iRc, "ax_GetTol");
         return ax_ModifyConeCylinderHeightInBody(adTol, b);
     }},  // heal 58
    {"Exec_mdfdir", st_Nz<AX_SW_MODIFY_DIR_FLAG>, "Correcting invalid direction flag!!", ax_MaintainDirectionFlagInBody,
     ax_MaintainDirectionFlagAll},  // heal 59
    {"Exec_CleanCurveOnSeamAll", st_Eq<AX_SW_CLEAN_SEAM_EDGE, 1>, "Cleaning curves on seam!!",
     ax_CleanCurveOnSeamInBody, ax_CleanCurveOnSeamAll},  // heal 60
    {"Exec_SeparateOuterLoops", st_Eq<AX_SW_SEPARATE_OUTER_LOOPS, 1>, "Separating Outer Loops in One Face!!",
     st_OnEach<AX_LIST_BODY_FACE, st_SeparateOneFaceByLoops>},  // heal 61
    {"Exec_cklpdr", st_Any<st_Nz<AX_SW_CHECK_LOOP_DIR>, st_Nz<AX_SW_CHECK_TFACE_SENSE>>,
     "Checking direction of loop and surface!!", st_FixLoopDirection},  // heal 62
    {"Exec_CopyDisplayedEdgeAll", st_Eq<AX_SW_COPY_CRV_SHOW, 1>, "Copying edges!!", ax_CopyDisplayedEdgeInBody,
     ax_CopyDisplayedEdgeAll},  // heal 63
    {"Exec_ChangeShowFlag", st_Nz<AX_SW_CHANGE_SHOW_FLAG>, "Changing show flag of elements!!",
     ax_ChangeShowFlagInBody, ax_ChangeShowFlagAll},  // heal 64
    {"Exec_crfcsf", st_Nz<AX_SW_ISOSUR_TO_FACE>, "Creating fullboundary faces from isolated surfaces!!",
     st_CreateFullBndFaceInBody, st_CreateFullBndFaceAll},  // heal 65
    {"Exec_RemoveDegeneratedSurfaceAll2", st_AnyBit<AX_SW_REMOVE_DEGEN_SURFACE, 0x2>, "Removing very small surfaces!!",
     [](AX_ELEMENT* b) { return ax_RemoveDegeneratedSurfaceInBody2(b, 2); },
     [] { return ax_RemoveDegeneratedSurfaceAll2(2); }},  // heal 66
    {"Exec_ckstal", st_Nz<AX_SW_CHECK_SRF_TYPE>, "Checking surface types!!", st_CheckSrfTypeInBody,
     st_CheckSrfTypeAll},  // heal 67
    {"Exec_CheckRevProfileAll", st_Eq<AX_SW_CHECK_PROFILE_AXIS, 1>, "Checking profile and axis of revolved surface!!",
     ax_CheckRevProfileInBody, ax_CheckRevProfileAll},  // heal 68
    {"Exec_CreateAxisEdgeForRevSrfAll", st_Nz<AX_SW_CREATE_AXIS_REV>, "Creating axis line of revolution surface!!",
     [](AX_ELEMENT* b) { return ax_CreateAxisEdgeForRevSrfInBody(b, st_Sw(AX_SW_CREATE_AXIS_REV)); },
     [] { return ax_CreateAxisEdgeForRevSrfAll(st_Sw(AX_SW_CREATE_AXIS_REV)); }},  // heal 69
    {"Exec_MergeSkinVolume", st_Nz<AX_SW_MERGE_SKIN_VOLUME>, "merge skin volume!!",
     [](AX_ELEMENT* b) { return st_MergeSkinVolume(b, st_Sw(AX_SW_MERGE_SKIN_VOLUME)); },
     [] { return ax_MergeSkinVolumeAll(st_Sw(AX_SW_MERGE_SKIN_VOLUME)); }},  // heal 70
    {"Exec_UnShareElementsInVolumes", st_Nz<AX_SW_NOT_SHARE_AMONG_VOL>, "Split elements shared by different volumes!!",
     ax_UnShareVolumeElementsInBody, ax_UnShareElementsInVolumes},  // heal 71
    {"Exec_UnShareElementsInShells", st_Nz<AX_SW_NOT_SHARE_AMONG_SHL>, "Split elements shared by different shells!!",
     ax_UnShareShellElementsInBody, ax_UnShareElementsInShells},  // heal 72
    {"Exec_CleanNonmanifoldEdgesAll", st_Nz<AX_SW_CLEAN_NON_MANIFOLD_EDGE>, "Cleaning non-manifold edges!!",
     ax_CleanNonmanifoldEdgesInBody, ax_CleanNonmanifoldEdgesAll},  // heal 73
    st_OwnStep("Exec_StitchAll", Exec_StitchAll),  // heal 74
    {"Exec_CopyDisplayedEdgeAllAfterStitch", st_Eq<AX_SW_COPY_CRV_SHOW, 2>, "Copying edges ignoring displayed flag!!",
     ax_CopyEdgeIgnoringDisplayedFlagInBody, ax_CopyEdgeIgnoringDisplayedFlagAll},  // heal 75
    st_OwnStep("Exec_RemoveVol", Exec_RemoveVol),  // heal 76
    {"Exec_RemoveOpenVolume", st_Nz<AX_SW_REMOVE_OPEN_VOL>, "Suppressing volumes with open shell!!",
     ax_RemoveOpenVolumeInBody, ax_RemoveOpenVolume},  // heal 77
    st_OwnStep("Exec_CreateSkinGroup", Exec_CreateSkinGroup),  // heal 78
    {"Exec_cvnbln", st_Eq<AX_SW_APP_CURVE_INTO_LINE, 1>, "Approximating free form curves into lines!!",
     [](AX_ELEMENT* b) { return ax_ConvertNurbsToLineInBody(b, 0); }, [] { return ax_cvnbln(0); }},  // heal 79
    {"Exec_ConvertNurbsToCircle", st_Nz<AX_SW_APP_CURVE_INTO_CIRCLE>, "Approximating curves into circles!!",
     [](AX_ELEMENT* b) { return ax_ConvertNurbsToCircleInBody(b, st_Sw(AX_SW_APP_CURVE_INTO_CIRCLE)); },
     [] { return ax_ConvertNurbsToCircleAll(st_Sw(AX_SW_APP_CURVE_INTO_CIRCLE)); }},  // heal 80
    {"Exec_CheckCurveType", st_Nz<AX_SW_CHECK_CRV_TYPE>, "Checking curve types!!", st_CheckCurveTypeInBody,
     st_CheckCurveTypeAll},  // heal 81
    {"Exec_HealEdgeRoughlyAll", st_Nz<AX_SW_HEAL_EDGE_ROUGHLY>, "Healing gap edge roughly!!", ax_HealEdgeRoughlyInBody,
     ax_HealEdgeRoughlyAll},  // heal 82
    st_OwnStep("Exec_brkc0c", Exec_brkc0c),                                        // heal 83
    st_OwnStep("Exec_BreakG2DiscontinuousCurve", Exec_BreakG2DiscontinuousCurve),  // heal 84
    {"Exec_BreakGeometricCuspAll", st_Nz<AX_SW_BREAK_GEOMETRIC_CUSP>, "Breaking edges at geometric cusp!!",
     st_OnEach<AX_LIST_BODY_EDGE, st_BreakGeometricCuspOfEdge>},  // heal 85
    {"Exec_DivideSpiralSurface", st_Nz<AX_SW_CHECK_SPIRAL>, "Dividing spiral surface!!", st_DivideSpiralInBody,
     st_DivideSpiralAll},  // heal 86
    {"Exec_stbfal2",
     st_All<st_Nz<AX_SW_TRIM_SURFACE>, st_Nz<AX_SW_CALCULATE_VERTEX>,
            st_Any<st_Nz<AX_SW_HEAL_EDGE_ON_FACE>, st_Eq<AX_SW_SET_BOUNDARY_FLAG, 1>>>,
     "Setting boundary flags!!", ax_SetBndFlagInBody, ax_SetBndFlagAll},  // heal 87
    st_OwnStep("Exec_trsfal0", Exec_trsfal0),  // heal 88
    {"Exec_AdjustSeamInHeal2",
     st_All<st_Nz<AX_SW_ADJUST_REVSRF_SEAM_IN_HEALING>,
            st_Any<st_Zero<AX_SW_TRIM_SURFACE>, st_Nz<AX_SW_CALCULATE_VERTEX>>>,
     "Modifying closed revolved surface!!", st_AdjustSeamInHealInBody, st_AdjustSeamInHealAll},  // heal 89
    {"Exec_dvncfc", st_Nz<AX_SW_DIVIDE_CLOSING_FACE>,
     "Dividing faces that might be closed after removing short curve and sliver faces!!", ax_DivideClosingFaceInBody,
     ax_dvncfc},  // heal 90
    {"Exec_AvoidBadSeamEdgeAll", st_Nz<AX_SW_AVOID_BAD_SEAM_EDGE>, "Avoiding bad position of edge on seam!!",
     ax_AvoidBadSeamEdgeInBody, ax_AvoidBadSeamEdgeAll},  // heal 91
    st_OwnStep("Exec_dlshrt0", Exec_dlshrt0),  // heal 92
    {"Exec_ApproximateTinyCurveIntoLine", st_Eq<AX_SW_APP_CURVE_INTO_LINE, 2>,
     "Approximating tiny free form curves into lines!!", [](AX_ELEMENT* b) { return ax_ConvertNurbsToLineInBody(b, 1); },
     [] { return ax_cvnbln(1); }},  // heal 93
    {"Exec_rmdpcv", st_Eq<AX_SW_REMOVE_DPL_EDGE, 1>, "Merging identical edges into 1!!", ax_RemoveDuplicatedCurveInBody,
     ax_rmdpcv},  // heal 94
    {"Exec_ApproximateCreasedSurfaceAll", st_Nz<AX_SW_APP_CREASE_SRF>, "Approximating creased surfaces !!",
     ax_ApproximateCreasedSurfaceInBody, ax_ApproximateCreasedSurfaceAll},  // heal 95
    {"Exec_DivideSelfIntInnerLoop", st_Nz<AX_SW_DIVIDE_SELFINT_INNER_LOOP>,
     "Separating touching 2 inner loop into several loops !!", ax_DivideSelfIntInnerLoopInBody,
     ax_DivideSelfIntInnerLoopAll},  // heal 96
    {"Exec_CleanFoldedSurface", st_Nz<AX_SW_CLEAN_FOLDED_SURFACE>, "Clean folded surfaces!!",
     ax_CleanFoldedSurfaceInBody, ax_CleanFoldedSurfaceAll},  // heal 97
    {"Exec_BreakSurfWithUvParallelCornerAll", st_AnyBit<AX_SW_RECALC_ILLEGAL_SURFACE, 0x10>,
     "Breaking surfaces if its corner is parallel!!", ax_BreakSurfWithUvParallelCornerInBody,
     ax_BreakSurfWithUvParallelCornerAll},  // heal 98
    {"Exec_RemoveTooBadSelfIntSurface", st_AnyBit<AX_SW_AVOID_BENDING_SHAPE, 0x2>,
     "Removing too bad self-intersecting surfaces!!", ax_RemoveTooBadSelfIntSurfaceInBody,
     ax_RemoveTooBadSelfIntSurfaceAll},  // heal 99
    {"Exec_RetrimSurfaceBoundaryWithReversal", st_Nz<AX_SW_TRIM_SURFACE_BOUNDARY_REVERSAL>,
     "Trimming surfaces whose boundary is reversed!!", ax_RetrimSurfaceBoundaryWithReversalInBody,
     ax_RetrimSurfaceBoundaryWithReversalAll},  // heal 100
    {"Exec_brc0sf", st_Nz<AX_SW_DIVIDE_CREASE_SRF>, "Breaking all the crease surfaces !!", ax_BreakCreaseSrfInBody,
     ax_BreakCreaseSrfAll},  // heal 101
    {"Exec_BreakG2DiscontinuousSurface", st_Eq<AX_SW_DIVIDE_CREASE_SRF, 3>, "Breaking all G2 discontinuous surfaces!!",
     ax_BreakG2DiscontinuousSurfaceInBody, ax_BreakG2DiscontinuousSurfaceAll},  // heal 102
    st_Repeat("Exec_mdfdir"),                                        // heal 103
    st_OwnStep("Exec_ImproveBezierParam", Exec_ImproveBezierParam),  // heal 104
    {"Exec_DivideSelfIntFaceForRemoveSeam", st_Nz<AX_SW_WRITE_SEAM_CURVE>, "Merging seam edge of closed face!!",
     [](AX_ELEMENT* b) { return ax_DivideSelfIntLoopForRemoveSeamInBody(b, st_Sw(AX_SW_WRITE_SEAM_CURVE)); },
     [] { return ax_DivideSelfIntLoopForRemoveSeamAll(st_Sw(AX_SW_WRITE_SEAM_CURVE)); }},  // heal 105
    {"Exec_DividePrimitiveSurface", st_Eq<AX_SW_DIVIDE_CLOSE_PRIMIVIVE, 1>,
     "Dividing all the closed surface in primitives!!", ax_DividePrimitiveSurfaceInBody,
     ax_DividePrimitiveSurfaceAll},  // heal 106
};
// A const at namespace scope has internal linkage by default in C++; extern lets other source
// files link to it. The count is computed from the array, so an added row is included without an
// edit here. It is now 109: two initial rows and heals 0 to 106.
extern const int g_nHealRowsInitialHeal0 = static_cast<int>(sizeof(g_azHealRowsInitialHeal0) / sizeof(g_azHealRowsInitialHeal0[0]));
