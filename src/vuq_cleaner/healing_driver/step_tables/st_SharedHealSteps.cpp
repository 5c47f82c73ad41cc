/*
 * Runs healing operations that several steps share, on one body or on the whole loaded model. Each
 * routine reads its switches through st_Sw when it is called, then hands st_ForTarget a body form
 * and a model form of an operation, and the target decides which one runs. Small adapters in the
 * unnamed namespace bind extra arguments so that both forms fit. The self-intersection repair
 * instead takes a body directly and passes its work through check records, so its check, scan and
 * removal must run in that order.
 */
#include "vuq_cleaner/healing_driver/step_tables/st_SharedHealSteps.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_cleaner/face_surface_repair/ax_BreakHighCurvatureCurveAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanRevSurfAll.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CleanErrorInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_FitEdgeAroundDegenCrvInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveBridgeAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedFaceAll.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortSegmentInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_dvclcv.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_rmdpcv.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rmvl1f.h"
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairCurveSelfIntersect.h"
#include "vuq_cleaner/healing_driver/check_repair/qv_CreateSkinGroupsAll.h"
#include "vuq_cleaner/healing_driver/check_repair/qv_CreateSkinOneGroup.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/qv_MergeSkinGroupOneShell.h"
#include "vuq_cleaner/preprocessing/ax_cncval.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/shell_path_extrusion/qv_CreateSkinGroupsInBody.h"

namespace {

bool st_IsModel(const HealStepTarget& zTarget)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL;
}

// Binds the switch value and the fixed arguments, leaving the body as the sole parameter, which is
// the shape st_ForTarget is given for a body operation.
int st_ConnectTangentInBody(AX_ELEMENT* pzBody)
{
    return ax_ConnectTangentCrvInBody2(pzBody, st_Sw(AX_SW_CONNECT_TAN_CRV), 0, 1);
}

int st_ConnectTangentAll()
{
    return ax_ConnectTangentCrvAll2(st_Sw(AX_SW_CONNECT_TAN_CRV), 1);
}

int st_CreateSkinOneGroupInBody(AX_ELEMENT* pzBody)
{
    return qv_CreateSkinOneGroupInBody(pzBody, 1);
}

}  // namespace

int st_FillRevSeamOptions(ST_SEAM_OPTIONS* pzOptions)
{
    // Tested before any write, so a refused call touches nothing.
    if (pzOptions == nullptr)
        return ax_Fail("st_FillRevSeamOptions", 1, "NULL pointer");
    const int iAdjust = st_Sw(AX_SW_ADJUST_REVSRF_SEAM);
    // Values outside 1 to 3 fall back to 0: 3 gives 2, while 4 and 255 give 0. The result
    // therefore cannot tell switch value 1 from an unset 0.
    pzOptions->seamOption1 = iAdjust >= 1 && iAdjust <= 3 ? iAdjust - 1 : 0;
    pzOptions->seamMode = st_Sw(AX_SW_CHECK_SRF_TYPE) != 0 ? 1 : 2;
    // Copied as it stands, not reduced to 0 or 1: a switch value of 2 arrives as 2.
    pzOptions->believeLoopOrder = st_Sw(AX_SW_BELIEVE_LOOP_ORDER);
    return 0;
}

// Each step overwrites iRc, so a failure neither stops the later steps nor shows in the result
// unless it came from the last one run. With REMOVE_DPL_EDGE at 2 and iFlag 1, for example, the
// caller gets the code of the edge fit.
int st_CleanAfterDivision(const HealStepTarget& zTarget, int iFlag)
{
    int iRc = st_ForTarget(zTarget, ax_RemoveBridgeInBody, ax_RemoveBridgeAll);
    // The sense is inverted: this removal runs when the switch is off.
    if (st_Sw(AX_SW_REMOVE_SMALL_FACE) == 0)
        iRc = st_ForTarget(zTarget, ax_RemoveDegeneratedFaceInBody, ax_RemoveDegeneratedFaceAll);
    iRc = st_ForTarget(zTarget, ax_RemoveShortSegmentInBody, ax_RemoveShortSegmentAll);
    if (st_Sw(AX_SW_DIVIDE_CLOSED_CURVE) != 0)
        iRc = st_ForTarget(zTarget, ax_DivideClosedCurveInBody, ax_dvclcv);
    iRc = st_ForTarget(zTarget, ax_FitEdgeAroundDegenCrvInBody, ax_FitEdgeAroundDegenCrvAll);
    if (st_Sw(AX_SW_REMOVE_DPL_EDGE) == 1)
        iRc = st_ForTarget(zTarget, ax_RemoveDuplicatedCurveInBody, ax_rmdpcv);
    // A non-zero iFlag lets a caller hold back the joining whatever the switches say.
    if (iFlag == 0 && st_Sw(AX_SW_DIVIDE_SELFINT_FACE) == 3 && st_Sw(AX_SW_CONNECT_TAN_CRV) != 0)
        iRc = st_ForTarget(zTarget, st_ConnectTangentInBody, st_ConnectTangentAll);
    return iRc;
}

int st_BreakHighCurvatureCurve(const HealStepTarget& zTarget)
{
    // Leaves before the status line, so a switched-off step shows nothing.
    if (st_Sw(AX_SW_BREAK_HIGH_CURVATURE_CRV) == 0)
        return 0;
    ax_ReportStatus("Breaking curves with high curvature!!");
    return st_ForTarget(zTarget, ax_BreakHighCurvatureCurveInBody, ax_BreakHighCurvatureCurveAll);
}

int st_CleanRevSurf(const HealStepTarget& zTarget)
{
    ax_ReportStatus("Cleaning revolved surface!!");
    return st_ForTarget(zTarget, ax_CleanRevSurfInBody, ax_CleanRevolutionSurfAll);
}

int st_ExtendSurfForHealing(AX_HEAL_EXTEND_BODY_OP pfBody, AX_HEAL_EXTEND_MODEL_OP pfModel,
                            const HealStepTarget& zTarget)
{
    // Both pointers are required although just one gets called, so an incomplete pair is refused
    // for either kind of target.
    if (pfBody == nullptr || pfModel == nullptr)
        return ax_Fail("st_ExtendSurfForHealing", 1, "NULL input");
    ax_ReportStatus("Extending surfaces for healing!!");
    const int bNoTrim = st_Sw(AX_SW_TRIM_SURFACE) == 0 ? 1 : 0;
    // Chosen by hand because both operations take bNoTrim as an extra argument.
    return st_IsModel(zTarget) ? pfModel(bNoTrim) : pfBody(zTarget.pzElement, bNoTrim);
}

// Values 1 to 3 create groups, 2 and 3 with a follow-up, and 4 takes the single-group road. Any
// other non-zero value, such as 5, shows the status line and returns 0.
int Exec_CreateSkinGroup2(const HealStepTarget& zTarget)
{
    static const char* const NAME = "Exec_CreateSkinGroup2";
    const int iSkin = st_Sw(AX_SW_CREATE_SKIN_GROUP);
    if (iSkin == 0)
        return 0;
    ax_ReportStatus("Creating Skin Group as Volume!!");
    if (iSkin >= 1 && iSkin <= 3) {
        // A failure here is passed to ax_ErrorClear and the step goes on, so value 1 returns 0
        // either way and value 2 returns just the code of the volume removal.
        if (const int iRc = st_ForTarget(zTarget, qv_CreateSkinGroupsInBody, qv_CreateSkinGroupsAll))
            ax_ErrorClear(NAME, iRc, "qv_CreateSkinGroupsAll", __FILE__, __LINE__);
        if (iSkin == 2)
            return st_ForTarget(zTarget, ax_RemoveVolWith1FaceInBody, ax_rmvl1f);
        if (iSkin == 3) {
            if (const int iRc = st_ForTarget(zTarget, qv_MergeSkinGroupOneShellInBody, qv_MergeSkinGroupOneShell))
                ax_ErrorClear(NAME, iRc, "qv_MergeSkinGroupOneShell", __FILE__, __LINE__);
        }
        return 0;
    }
    if (iSkin == 4) {
        const int iRc = st_ForTarget(zTarget, st_CreateSkinOneGroupInBody, qv_CreateSkinOneGroup);
        if (iRc != 0)
            ax_ErrorClear(NAME, iRc, "qv_CreateSkinOneGroup", __FILE__, __LINE__);
        // Unlike values 1 and 3, this road also hands its failure to the caller.
        return iRc;
    }
    return 0;
}

int Exec_CreateSkinGroup(const HealStepTarget& zTarget)
{
    if (st_Sw(AX_SW_STITCH_FREE_EDGE) != 0)
        return 0;
    return Exec_CreateSkinGroup2(zTarget);
}

int st_RunCreateSkinGroupForModel()
{
    return Exec_CreateSkinGroup({AX_HEAL_TARGET_MODEL, reinterpret_cast<AX_ELEMENT*>(ax_GetModel())});
}

// Called by the scan with a check record, not an edge. The switch is reduced to 0 or 1 first.
int st_RepairSelfIntCrvCallback(AX_ELEMENT* pzAttr)
{
    return ck_RepairCurveSelfIntersect(pzAttr, st_Sw(AX_SW_MERGE_SHORT_CURVE) != 0 ? 1 : 0);
}

int st_RepairSelfIntCrvInBody(AX_ELEMENT* pzBody)
{
    static const char* const NAME = "st_RepairSelfIntCrvInBody";
    double dTol = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol))
        return st_StepFail(NAME, 1, iRc, "ax_GetTolByIndex");
    if (const int iRc = ck_CheckCurveSelfIntInBody(pzBody, dTol))
        return st_StepFail(NAME, 11, iRc, "ck_CheckCurveSelfIntInBody");
    // Works on the records the check has just made, so it cannot come before it.
    if (const int iRc = ax_ScanErrorInBody(pzBody, AX_CHECK_CURVE_SELF_INT, st_RepairSelfIntCrvCallback))
        return st_StepFail(NAME, 12, iRc, "ax_ScanErrorInBody");
    // Uses the same check id as the scan, so the records removed are of the kind just repaired.
    return ax_CleanErrorInBody(pzBody, AX_CHECK_CURVE_SELF_INT);
}
