// Heal entries 107 to 212: the surface extension and fitting phase, the
// removal of non-manifold elements, the Bezier forms for data reduction and
// the shell and volume clean-up that close the heal table.
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/face_surface_repair/ax_AdjustSpherePoleAll.h"
#include "vuq_cleaner/face_surface_repair/ax_AvoidLoopStartingAtPoleAll.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithDegenUvcInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvParallelCornerInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvcCptOutRangeInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_FitFaceDegenSurfToVertexInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_FitSurfFullBndInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_FitSurfaceOfBadFaceInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_HealByProjectOnPriorityFaceInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_HealByProjectVeryLargeFaceInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_HealUvGapAll.h"
#include "vuq_cleaner/face_surface_repair/ax_MarkFaceWithChangedSurfaceTypeAll.h"
#include "vuq_cleaner/face_surface_repair/ax_ModifyFacesG1ContinuityInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_RecalcHighCurvatureSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RefineVertexCodAgainInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_RemoveForbidChangeAttrRelatedElemAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RepairFaceBadRatioAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RetrimSurfaceBoundaryWithReversalAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/Exec_HealUvEdgeGapAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/Exec_RepairCurveSelfIntersectAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/Exec_SplitVertexByLoopsAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_AdjustVertexAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ApproximateCurveIntoBezierAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ApproximateSurfaceIntoBezierAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCuspInUvcAll.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckShellOpenCloseInBody.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CleanAllTouchingLoopAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CleanTouchingLoopRevAll.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCurveAll2.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_DivideClosedFaceAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceForMarkedFaceAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfWithEdgesNearBndAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfaceToRelatedEdgeAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtendNarrowPortionNearPoleAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtention1All.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtention2All.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtention3All.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_AdjustVertexAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_HealEdgeOnBoundaryAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_MakeFaceIsolatedAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_MergeSliverFaceExtendedAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_ProjectAcutelyConnectedEdgesOntoFacesInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedSurfaceAll2.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortSegmentInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSmallPatchInBody.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_RepairAcuteConnectionOfFacesAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_SetBndFlagAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_TrimBaseSrfAll2.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_cvacbz.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_cvasbz.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_dvclcv.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_hlega2.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rcrvol.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_rmsmcv.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_stvxcd.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"
#include "vuq_cleaner/healing_driver/step_tables/st_SharedHealSteps.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveSmallShellAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_CreateRefPntOnFaceInfoFace.h"
#include "vuq_cleaner/preprocessing/ax_CreateSeamAll.h"
#include "vuq_cleaner/preprocessing/ax_cncval.h"
#include "vuq_cleaner/repair_steps/ax_LimitPatchAngleOfRevolutionAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalSurfaceAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcInaccurateUvcAll.h"
#include "vuq_cleaner/representation_fix/ax_AvoidCptConcentratedAll.h"
#include "vuq_cleaner/representation_fix/ax_KnotSegmentStepsAll.h"
#include "vuq_cleaner/topology_repair/ax_CleanFacesDuplicatePartlyInBody.h"
#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldVerticesInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideAllClosedSurface.h"
#include "vuq_cleaner/topology_repair/ax_DivideAnalyticSrfInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideEdgeOfGivenLengthInBody.h"
#include "vuq_cleaner/topology_repair/ax_MergeFilletCornerInBody.h"
#include "vuq_cleaner/topology_repair/ax_MergeVertexRelatedToIsoEdgeInBody.h"
#include "vuq_cleaner/topology_repair/ax_RefineVertexCodOnDgnInBody.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateFaceInBody2.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateSurfaceInBody.h"
#include "vuq_cleaner/topology_repair/ax_AvoidFaceWithAcuteConEdgesAll.h"
#include "vuq_cleaner/topology_repair/ax_BreakBendingEdgeAll.h"
#include "vuq_cleaner/topology_repair/ax_BreakFaceAtHoleSideAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideFace2DegenAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideRevSurfAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideSmallSelfIntFaceAll.h"
#include "vuq_cleaner/topology_repair/ax_RemoveFaceAcutePortionAll.h"
#include "vuq_cleaner/topology_repair/ax_RemoveFullBndFaceAll.h"
#include "vuq_cleaner/topology_repair/ax_RestoreConnectedVertexAll.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_heal/primitives/edge_repair/hl_FlagToExtendSurfInHealEdge.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_shell_check/ax_OrientClosedShell.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_utility/ax_Memory.h"

namespace {

// The CAD system whose own data the reversal retrim is for.
const int ST_CAD_RETRIM_REVERSAL = 114;

// Picks the model-wide form of an operation or the form for one body. Where it gives false, the
// callers here hand zTarget.pzElement on as a body, so a target of another kind than the model
// must carry a body in that member.
bool st_IsModel(const HealStepTarget& zTarget)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL;
}

// A failure the step survives: logged, and the step goes on.
void st_LogIf(const char* acStep, int iRc, const char* acCallee)
{
    // Only positive codes are logged; zero and negative codes pass silently, and the short-curve
    // removal uses a negative code to ask for a second pass. The line recorded is this one, not
    // the caller's, so the step and callee names are what tell two records apart.
    if (iRc > 0)
        ax_ErrorClear(acStep, iRc, acCallee, __FILE__, __LINE__);
}

// ---- heal 107 to 112

int st_DivideAllClosedSurfaceInBody(AX_ELEMENT* pzBody)
{
    // The switch value itself is the dividing mode, and the model form in the row of heal 107
    // passes the same value, so a body run and a model run divide alike.
    return ax_DivideAllClosedSurfaceInBody(pzBody, st_Sw(AX_SW_DIVIDE_CLOSED_SURFACE));
}

// Trim flag for the first closed-face division, heal 109. It is 1 only if trimming is on and
// vertex calculation is off: trim 2 with vertex 0 gives 1, trim 2 with vertex 1 gives 0. The
// second division, heal 169, looks at the trim switch alone.
int st_DivideClosedFaceTrim()
{
    // The conditional operator binds more loosely than &&, so both tests together choose between 1
    // and 0.
    return st_Sw(AX_SW_TRIM_SURFACE) != 0 && st_Sw(AX_SW_CALCULATE_VERTEX) == 0 ? 1 : 0;
}

// Trimming mode of heal 112: switch 12, with 3 taken as 1, and 0 taken as 1
// when the closed surfaces are divided by mode 3.
int st_TrimMode1()
{
    // Worked values: trim 3 gives 1, trim 2 stays 2, trim 0 gives 1 if the closed-surface switch
    // is 3 and 0 if it is, say, 1.
    const int iTrim = st_Sw(AX_SW_TRIM_SURFACE);
    // The second half matters because st_GateTrim1 also opens on closed-surface mode 3 with
    // trimming at 0; without it the trim would then be called with mode 0.
    if (iTrim == 3 || (iTrim == 0 && st_Sw(AX_SW_DIVIDE_CLOSED_SURFACE) == 3))
        return 1;
    // Zero can still come out here, when the gate was opened by bit 0x1 of the revolution trim
    // switch alone. The trim then gets mode 0 together with that switch's value.
    return iTrim;
}

// Gate of heal 112, the earliest of the three base surface trims in the table. Trimming must be
// asked for by one of three switches, and two conditions put it off: bit 0x80 of the bad-uvc
// switch, or trimming combined with vertex calculation. With trimming on, those cases are taken up
// by heal 141 or heal 163.
bool st_GateTrim1()
{
    const int iTrim = st_Sw(AX_SW_TRIM_SURFACE);
    // Any one of these is enough: a non-zero trim switch, bit 0x1 of the revolution trim switch,
    // or closed-surface mode 3, which st_TrimMode1 turns into trim mode 1.
    const bool bAsked =
        iTrim != 0 || (st_Sw(AX_SW_CONTROL_REVSRF_TRIM) & 0x1) != 0 || st_Sw(AX_SW_DIVIDE_CLOSED_SURFACE) == 3;
    // With trim 1, bit 0x80 clear and vertex 0 the step runs. With trim 1 and vertex 1 it stays
    // shut, and heal 141 runs if surface extension is on, heal 163 if it is off. With trim 0 the
    // vertex switch has no say.
    return bAsked && (st_Sw(AX_SW_RESET_BAD_UVC) & 0x80) == 0 && !(iTrim != 0 && st_Sw(AX_SW_CALCULATE_VERTEX) != 0);
}

// ---- heal 121, 126, 127

bool st_GateRetrimReversal()
{
    // The switch is tested first, so the model is not asked for its CAD ids when the retrim is
    // off.
    if (st_Sw(AX_SW_TRIM_SURFACE_BOUNDARY_REVERSAL) == 0)
        return false;
    // Both ids start at 0, which differs from the id wanted, so an id that was never filled in
    // cannot open the gate.
    int32_t iOrg = 0;
    int32_t iDst = 0;
    // Both ids must be read without error and both must be 114. The && chain stops at the first
    // failed read, so the comparisons see only values that were reported as read. One id of 114
    // with another value for the other keeps the step shut.
    return ax_GetModelOrgCadId(ax_GetModel(), &iOrg) == 0 && ax_GetModelDstCadId(ax_GetModel(), &iDst) == 0 &&
           iOrg == ST_CAD_RETRIM_REVERSAL && iDst == ST_CAD_RETRIM_REVERSAL;
}

// The full-circle join first (switch 23 = 9 or 311), then, unless 23 is 9,
// the tangent join by switch 23, whose code is the step's.
int st_ConnectCurves(const HealStepTarget& zTarget)
{
    // The row of heal 126 opens only for a non-zero value here, so the full-circle switch cannot
    // start a join by itself while this switch is 0.
    const int iMode = st_Sw(AX_SW_CONNECT_TAN_CRV);
    int iRc = 0;
    // The join gets mode 0 with the next argument at 1, where the tangent join below passes its
    // own mode with that argument at 0. Only a body form is given to st_ForTarget, and it serves
    // both kinds of target.
    if (iMode == 9 || st_Sw(AX_SW_CONNECT_EDGES_FOR_FULL_CIRCLE) != 0)
        iRc = st_ForTarget(zTarget, [](AX_ELEMENT* pzBody) { return ax_ConnectTangentCrvInBody2(pzBody, 0, 1, 1); });
    // Value 9 means the full-circle join alone. Returning here also keeps 9 from reaching the
    // tangent join below as a mode.
    if (iMode == 9)
        return iRc;
    // The flag is the reverse of the switch: switch 0 gives 1, any other value gives 0.
    const int bFreeEdge = st_Sw(AX_SW_CONNECT_TAN_FREE_EDGE) == 0 ? 1 : 0;
    if (st_IsModel(zTarget))
        return ax_ConnectTangentCrvAll2(iMode, bFreeEdge);
    // The body form has one argument more than the model form, the 0 between mode and free-edge
    // flag. It is the place that holds 1 in the full-circle join.
    return ax_ConnectTangentCrvInBody2(zTarget.pzElement, iMode, 0, bFreeEdge);
}

// Cusp breaking with its three options at 0, for use ahead of the surface extension. Heal 168
// calls the same function but derives the first and third option from switches.
int st_BreakCuspNoOption(AX_ELEMENT* pzBody)
{
    return ax_BreakCuspInUvcInBody(pzBody, 0, 0, 0);
}

// Model counterpart of st_BreakCuspNoOption. The two are passed as a pair to st_ForTarget, so
// their options must stay equal.
int st_BreakCuspNoOptionAll()
{
    return ax_BreakCuspInUvcAll(0, 0, 0);
}

// Runs in two stages: cusp breaking if bit 0x2 of its switch is set, then the extension itself. A
// failed first stage is logged and does not hold back the second, whose code is the step's.
int Exec_ExtendSurfaceToRelatedEdgeAll(const HealStepTarget& zTarget)
{
    static const char* const NAME = "Exec_ExtendSurfaceToRelatedEdgeAll";
    // Tests one bit, so a switch value of 1 or 8 skips this stage while 2, 3 or 10 enters it.
    if ((st_Sw(AX_SW_BREAK_CUSP_IN_UVC) & 0x2) != 0) {
        // The override is in place for the cusp breaking only. Its object ends with this block,
        // before the extension below starts, so it must remain a named local declared ahead of the
        // call.
        StSwitchOverride zCusp(AX_SW_BREAK_CUSP_IN_UVC, 2);
        ax_ReportStatus("Breaking edges at cusp in parameter space curve before surface extension!!");
        st_LogIf(NAME, st_ForTarget(zTarget, st_BreakCuspNoOption, st_BreakCuspNoOptionAll), "ax_BreakCuspInUvcAll");
    }
    ax_ReportStatus("Extending surfaces to related edges!!");
    // The flag says that no trimming is wanted, so it is the reverse of the switch: trim 0 gives
    // 1, trim 1, 2 or 3 gives 0.
    const int bNoTrim = st_Sw(AX_SW_TRIM_SURFACE) == 0 ? 1 : 0;
    return st_IsModel(zTarget) ? ax_ExtendSurfaceToRelatedEdgeAll(bNoTrim)
                               : ax_ExtendSurfaceToRelatedEdgeInBody(zTarget.pzElement, bNoTrim);
}

// ---- heal 130 to 142

int st_RemoveFullBndFaceInBody(AX_ELEMENT* pzBody)
{
    // The boundary flags are set here although heal 129 sets them too, because that row hangs on
    // other switches and may have been skipped. A failure is logged and the removal still runs.
    st_LogIf("Exec_RemoveFullBndFace", ax_SetBndFlagInBody(pzBody), "ax_SetBndFlagInBody");
    return ax_RemoveFullBndFaceInBody(pzBody);
}

// Keeps the same order as the body form, flags first and removal second, and likewise returns the
// removal's code alone.
int st_RemoveFullBndFaceAll()
{
    st_LogIf("Exec_RemoveFullBndFace", ax_SetBndFlagAll(), "ax_SetBndFlagAll");
    return ax_RemoveFullBndFaceAll();
}

// Takes the code of an edge healing that has already run. With the uv3d switch at 0 that code goes
// straight back; otherwise the uv gaps are healed as well and their code becomes the result.
int st_HealUvGapIfAsked(const HealStepTarget& zTarget, int iRc)
{
    if (st_Sw(AX_SW_USE_UV3D_IN_HEALING) == 0)
        return iRc;
    // The incoming code is about to be replaced by that of the gap healing, so a failure in it has
    // to be recorded now or it would be lost.
    st_LogIf("Exec_hlega2", iRc, "ax_hlega2");
    return st_ForTarget(zTarget, ax_HealUvGapInBody, ax_HealUvGapAll);
}

// Shared by heal 134 and heal 139, so that the passes before and after the surface extension do
// the same work. What differs between them is the extend flag their callers set first.
int st_HealEdgeOnFace(const HealStepTarget& zTarget)
{
    ax_ReportStatus("Healing edges on faces!!");
    // The edge healing is an argument of the outer call, and arguments are evaluated before the
    // function is entered. The edges are therefore healed before the uv gaps, in that order for a
    // body and for the model.
    return st_HealUvGapIfAsked(zTarget, st_ForTarget(zTarget, ax_HealEdgeOnFaceInBody, ax_hlega2));
}

// First edge healing pass. The row has no gate of its own in the table, so the switch is tested
// here: values 0 and 1 leave the edges alone, 2 and 3 heal them. Value 1 is still enough to open
// heal 129, which sets the boundary flags.
int Exec_hlega2(const HealStepTarget& zTarget)
{
    // Set ahead of the early return, so the flag matches the switch even if no edge is healed
    // here. It outlives this call, and Exec_hlega2_AfterExtend puts it back to 0.
    hl_SetFlagToExtendSurfInHealEdge(st_Sw(AX_SW_EXTEND_SURF) == 1 ? 1 : 0);
    if (st_Sw(AX_SW_HEAL_EDGE_ON_FACE) < 2)
        return 0;
    return st_HealEdgeOnFace(zTarget);
}

// Second edge healing pass, placed right after the extension step of heal 138. If surfaces are not
// extended, switch value other than 1, there is nothing to repeat and the pass is left out.
int Exec_hlega2_AfterExtend(const HealStepTarget& zTarget)
{
    if (st_Sw(AX_SW_EXTEND_SURF) != 1)
        return 0;
    // Cleared before the switch below is looked at, so the flag set by Exec_hlega2 does not stay
    // on when the healing itself is skipped. The second pass then heals without asking for a
    // surface extension.
    hl_SetFlagToExtendSurfInHealEdge(0);
    if (st_Sw(AX_SW_HEAL_EDGE_ON_FACE) < 2)
        return 0;
    return st_HealEdgeOnFace(zTarget);
}

// Hands the body form and the model form of one extension stage to a shared runner, which also
// receives the target. The row, heal 138, demands extension switch 1 and bit 0x2 of the skip
// switch clear.
int Exec_HealByExtensionAll(const HealStepTarget& zTarget)
{
    return st_ExtendSurfForHealing(ax_HealByExtentionInBody, ax_HealByExtentionAll, zTarget);
}

// Stage 1, heal 153, hangs on the same two conditions as heal 138, so setting skip bit 0x2 turns
// off both.
int Exec_HealByExtensionAll1(const HealStepTarget& zTarget)
{
    return st_ExtendSurfForHealing(ax_HealByExtention1InBody, ax_HealByExtention1All, zTarget);
}

// Stage 2, heal 180, listens to skip bit 0x4 instead of 0x2. A skip value of 2 thus drops heal 138
// and 153 but keeps this one; a value of 6 drops all three.
int Exec_HealByExtensionAll2(const HealStepTarget& zTarget)
{
    return st_ExtendSurfForHealing(ax_HealByExtention2InBody, ax_HealByExtention2All, zTarget);
}

// Stage 3 needs edge healing at 3 on top of the conditions of stage 2. It runs as heal 189 and is
// repeated by name as heal 191, after the surfaces of bad faces have been fitted with option 1.
int Exec_HealByExtensionAll3(const HealStepTarget& zTarget)
{
    return st_ExtendSurfForHealing(ax_HealByExtention3InBody, ax_HealByExtention3All, zTarget);
}

// Shares its three conditions with stage 3 and follows the repeat of that stage as heal 192.
int Exec_HealByExtendNarrowPortionNearPoleAll(const HealStepTarget& zTarget)
{
    return st_ExtendSurfForHealing(ax_HealByExtendNarrowPortionNearPoleInBody, ax_HealByExtendNarrowPortionNearPoleAll,
                                   zTarget);
}

// Switch 12 with 3 taken as 1.
int st_TrimMode3()
{
    // Mode for heal 141, whose row already requires a non-zero trim switch. That is why 0 needs no
    // replacement here, unlike in st_TrimMode1.
    const int iTrim = st_Sw(AX_SW_TRIM_SURFACE);
    return iTrim == 3 ? 1 : iTrim;
}

// ---- heal 146 to 160

int Exec_bregpp2(const HealStepTarget& zTarget)
{
    // Same break as heal 131 but with the second argument at 1 instead of 0. The lambda captures
    // nothing and reads the switch itself when called.
    const int iRc = st_ForTarget(
        zTarget, [](AX_ELEMENT* pzBody) { return ax_BreakEdgePassPoleInBody(pzBody, 1, st_Sw(AX_SW_BRK_EDG_PAS_POLE)); });
    // The breaking is followed at once by the short-curve step, found by its name; that row stands
    // further down as heal 170, and renaming it means changing this string too. Its code is only
    // logged, so the step still reports how the breaking went.
    st_LogIf("Exec_bregpp2", st_RunHealStepByName("Exec_dlshrt1", zTarget), "Exec_dlshrt1");
    return iRc;
}

// Adjusts the seam of one surface. The rows of heal 148 and its repeat, heal 197, apply it to the
// surfaces in the body's list.
int st_AdjustSeamOfTSur(AX_ELEMENT* pzTSur)
{
    const int iAdjust = st_Sw(AX_SW_ADJUST_REVSRF_SEAM_IN_HEALING);
    // The first option counts from 0 while the switch counts from 1: values 1, 2 and 3 become 0, 1
    // and 2. Anything outside that range, such as 5, falls back to 0. The third option carries the
    // loop-order switch unchanged.
    const int aiOptions[3] = {iAdjust >= 1 && iAdjust <= 3 ? iAdjust - 1 : 0, 0, st_Sw(AX_SW_BELIEVE_LOOP_ORDER)};
    // The callee wants the address of a pointer. It gets that of a local copy, so whatever it
    // stores there does not change pzTSur.
    AX_ELEMENT* pzKeep = pzTSur;
    return ax_AdjustSeamOfRevSrf3(&pzKeep, aiOptions);
}

// The fit, then the vertex refinement; the step's code is the first
// failing one's (a bitwise or of two codes would name neither).
int st_FitSurfFullBndInBody(AX_ELEMENT* pzBody)
{
    // The second argument 0 asks for the fit of full boundaries; heal 137 passes 1 for nearly full
    // ones. The quality flag is true for switch value 1 alone.
    const int iFit = ax_FitSurfFullBndInBody(pzBody, 0, st_Sw(AX_SW_FIT_SURF_TO_BND_EDGE_GOOD_SRF_QUALITY) == 1);
    // Cleared whether or not the fit succeeded, and before the refinement, so that the keep flag
    // does not stay set on the model after this step.
    ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel(), 0);
    // The refinement runs even after a failed fit, and its result is held apart so that it cannot
    // hide the fit's code.
    const int iRefine = ax_RefineVertexCodAgainInBody(pzBody);
    // With fit code 5 and refinement code 3 the step returns 5, whereas 5 | 3 would be 7, a code
    // neither of them gave. With fit code 0 it returns 3.
    return iFit != 0 ? iFit : iRefine;
}

// Model form of the same sequence: fit, clear the keep flag, refine, report the first failure. A
// change to the order in one form has to be made in the other as well.
int st_FitSurfFullBndAll()
{
    const int iFit = ax_FitSurfFullBndAll(0, st_Sw(AX_SW_FIT_SURF_TO_BND_EDGE_GOOD_SRF_QUALITY) == 1);
    ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel(), 0);
    const int iRefine = ax_RefineVertexCodAgainAll();
    return iFit != 0 ? iFit : iRefine;
}

// The sliver-face ratio of heal 157: the model's safe ratio for a Parasolid
// conversion of type 2, else 1; an unset or unreadable ratio counts as 1.
double st_SliverFaceRatio()
{
    // The model's ratio is not even read for other conversion types; those use 1.0 outright.
    if (st_Sw(AX_SW_PARASOLID_CONVERSION_TYPE) != 2)
        return 1.0;
    // Starts out negative so that a getter which reports success without storing anything still
    // ends in the fallback.
    double dRatio = -1.0;
    // Written as a negated comparison on purpose of range: 0, negative values and NaN all fail
    // dRatio > 0.0 and so give 1.0. A plain dRatio <= 0.0 would let NaN through. A stored 0.5 is
    // returned as 0.5.
    if (ax_GetRemoveSliverFaceSafeRatio(ax_GetModel(), &dRatio) != 0 || !(dRatio > 0.0))
        return 1.0;
    return dRatio;
}

// Puts the check-overlap flag back on every exit.
class StCheckOverlapFlag {
public:
    // Construction only remembers the current flag and changes nothing. It must therefore come
    // before the first call that sets the flag, or the wrong value would be put back.
    StCheckOverlapFlag() : m_iSaved(ax_GetFlagToCheckOverlapAtConnectionInLoop()) {}
    // Runs when the scope is left, by whichever return, and writes the remembered value back.
    ~StCheckOverlapFlag() { ax_SetFlagToCheckOverlapAtConnectionInLoop(m_iSaved); }
    // Copying is ruled out because a copy would restore the same value a second time, at the end
    // of its own life, and could undo a setting made in between.
    StCheckOverlapFlag(const StCheckOverlapFlag&) = delete;
    StCheckOverlapFlag& operator=(const StCheckOverlapFlag&) = delete;

private:
    // The flag as it was at construction; nothing in the class changes it later.
    int m_iSaved;
};

// The division proper of heal 157, with an optional projection ahead of it. Both run while the
// overlap flag is set as wanted, and the flag returns to its old value when the function ends.
int st_DivideSelfIntFace(const HealStepTarget& zTarget)
{
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, and the
    // flag would not be restored after the division.
    StCheckOverlapFlag zFlag;
    // The switch can turn the check on but not off. At 0 the flag simply keeps the value it had on
    // entry.
    if (st_Sw(AX_SW_CHECK_OVERLAP_AT_CONNECTION_IN_LOOP) != 0)
        ax_SetFlagToCheckOverlapAtConnectionInLoop(1);
    // Acutely connected edges are projected onto the faces before the division looks at the loops.
    // If that fails the failure is logged and the faces are divided all the same.
    if (st_Sw(AX_SW_PROJECT_ACUTE_CON_UVC_ONTO_FACE) != 0)
        st_LogIf("Exec_DivideSelfIntFaceAll",
                 st_ForTarget(zTarget, ax_ProjectAcutelyConnectedEdgesOntoFacesInBody,
                              ax_ProjectAcutelyConnectedEdgesOntoFacesAll),
                 "ax_ProjectAcutelyConnectedEdgesOntoFacesAll");
    // The return value is computed before the local object is destroyed, so the division still
    // works under the flag set above.
    return st_ForTarget(zTarget, ax_DivideSelfIntFaceInBody, ax_DivideSelfIntFaceAll);
}

// Order of work: remove faces, optionally repair acute connections, divide, clean up. Problems in
// the stages around the division are logged, and the code returned is that of the division.
int Exec_DivideSelfIntFaceAll(const HealStepTarget& zTarget)
{
    static const char* const NAME = "Exec_DivideSelfIntFaceAll";
    // The two removals exclude each other. With the switch on, degenerated faces are removed and
    // no ratio is used; with it off, sliver faces are removed by a ratio.
    if (st_Sw(AX_SW_CLEAN_REMOVED_SELFINT_FACE) != 0) {
        st_LogIf(NAME, st_ForTarget(zTarget, ax_RemoveDegeneratedFaceInBody, ax_RemoveDegeneratedFaceAll),
                 "ax_RemoveDegeneratedFaceAll");
    } else {
        // For a conversion type other than 2 this is 1.0. For type 2 it is the model's own ratio
        // if that could be read and is positive.
        const double dRatio = st_SliverFaceRatio();
        const int iRc = st_IsModel(zTarget) ? ax_RemoveSliverFaceAllWithRatio(dRatio)
                                            : ax_RemoveSliverFaceInBodyWithRatio(zTarget.pzElement, dRatio);
        st_LogIf(NAME, iRc, "ax_RemoveSliverFaceAllWithRatio");
    }
    if (st_Sw(AX_SW_FIX_FACES_ACUTE_CONNECTION) != 0)
        st_LogIf(NAME,
                 st_ForTarget(zTarget, ax_RepairAcuteConnectionOfFacesAllInBody, ax_RepairAcuteConnectionOfFacesAll),
                 "ax_RepairAcuteConnectionOfFacesAll");
    // The clean-up clears the error stack: the division's record is logged first.
    const int iRc = st_DivideSelfIntFace(zTarget);
    // Logging does not alter iRc, so the same code can still be returned after the clean-up.
    st_LogIf(NAME, iRc, "ax_DivideSelfIntFaceAll");
    st_LogIf(NAME, st_CleanAfterDivision(zTarget, 0), "st_CleanAfterDivision");
    return iRc;
}

// Tests its own switch, since the row gives no condition. Value 1 does one cleaning pass, value 2
// adds a second one, and any other value returns 0 before a status is reported.
int Exec_CleanAllTouchingLoop(const HealStepTarget& zTarget)
{
    const int iModify = st_Sw(AX_SW_MODIFY_TOUCHING_LOOP);
    if (iModify != 1 && iModify != 2)
        return 0;
    ax_ReportStatus(iModify == 1 ? "Cleaning inner loops touching to its outer loop!!"
                                 : "Separating inner loops from self-intersecting outer loop!!");
    // Both values start with this pass; the status text above differs, the call does not.
    int iRc = st_ForTarget(zTarget, ax_CleanAllTouchingLoopInBody, ax_CleanAllTouchingLoopAll);
    // The second pass replaces the code of the first, so the first is logged beforehand. Under
    // value 2 the step thus returns the result of the reversed pass.
    if (iModify == 2) {
        st_LogIf("Exec_CleanAllTouchingLoop", iRc, "ax_CleanAllTouchingLoopAll");
        iRc = st_ForTarget(zTarget, ax_CleanTouchingLoopRevInBody, ax_CleanTouchingLoopRevAll);
    }
    // Comes after both passes so that it covers what either of them changed. Its own failure is
    // logged and does not touch iRc.
    st_LogIf("Exec_CleanAllTouchingLoop", st_CleanAfterDivision(zTarget, 0), "st_CleanAfterDivision");
    return iRc;
}

// ---- heal 163 to 177

bool st_GateTrim2()
{
    // Gate of heal 163, the late trim, which passes the trim switch on as it is. Where heal 112
    // and 141 turn a 3 into 1, this row is the one that trims with 3.
    const int iTrim = st_Sw(AX_SW_TRIM_SURFACE);
    // Trim 3 and bit 0x1 of the revolution trim switch open the late trim without further
    // conditions. Heal 112 may have run as well in these cases, so such surfaces can be trimmed
    // twice.
    if (iTrim == 3 || (st_Sw(AX_SW_CONTROL_REVSRF_TRIM) & 0x1) != 0)
        return true;
    // Takes over what st_GateTrim1 put off. Trim 1 with bit 0x80 set opens it. Trim 1 with vertex
    // 1 opens it if extension is 0; if extension is on, heal 141 does that trim instead. Trim 1
    // with all of these at 0 was done by heal 112.
    return iTrim != 0 && ((st_Sw(AX_SW_RESET_BAD_UVC) & 0x80) != 0 ||
                          (st_Sw(AX_SW_CALCULATE_VERTEX) != 0 && st_Sw(AX_SW_EXTEND_SURF) == 0));
}

// First option of the cusp break in heal 168. Only segment-removal value 1 turns it to 0; both 0
// and 2 give 1.
int st_BreakCuspUseTol()
{
    return st_Sw(AX_SW_REMOVE_SEG_CRV) != 1 ? 1 : 0;
}

// Any non-zero self-intersection switch counts here, while st_AdjustVertexDivide3 accepts 3 alone.
// Value 2 gives 1 here and 0 there.
int st_BreakCuspDivide()
{
    return st_Sw(AX_SW_DIVIDE_SELFINT_FACE) != 0 ? 1 : 0;
}

// Short-curve removal of heal 170 by the body's or the model's form.
int st_DeleteShortCurve(const HealStepTarget& zTarget, int bFitVertex, int bUseUv3d)
{
    // Both forms get the same four options, with the body in front for the body form. The first
    // stays 1 and the last 0, so callers vary only vertex fitting and uv3d.
    return st_IsModel(zTarget) ? ax_DeleteShortCurveAll2(1, bFitVertex, bUseUv3d, 0)
                               : ax_DeleteShortCurveInBody(zTarget.pzElement, 1, bFitVertex, bUseUv3d, 0);
}

// Makes up to three removal passes. The first depends on the vertex-fitting switch, the second
// repeats it with fitting when curves are left over, and the third works with uv3d if a bit asks
// for it. The returned code is that of the last pass made.
int Exec_dlshrt1(const HealStepTarget& zTarget)
{
    // Exactly 1 counts as on. The uv gap healing after the edge healing, by contrast, accepts any
    // non-zero value of this switch.
    const int bUv3d = st_Sw(AX_SW_USE_UV3D_IN_HEALING) == 1 ? 1 : 0;
    // Reversed on purpose: fitting switch 0 makes this pass fit the vertices at once, and a
    // non-zero switch makes it try without fitting first. The retry below is therefore needed only
    // in the second case.
    int iRc = st_DeleteShortCurve(zTarget, st_Sw(AX_SW_FIT_VERTEX) == 0 ? 1 : 0, bUv3d);
    // Short curves left over without fitting the vertices: once more with it.
    if (st_Sw(AX_SW_FIT_VERTEX) != 0 && iRc < 0)
        iRc = st_DeleteShortCurve(zTarget, 1, bUv3d);
    // The extra pass is left out when uv3d is 1, because the passes above used it already. Merge
    // value 0x11 with uv3d 0 triggers it, merge value 0x01 does not. Vertices are fitted in it
    // only if the uv write switch is 2.
    if (st_Sw(AX_SW_USE_UV3D_IN_HEALING) != 1 && (st_Sw(AX_SW_MERGE_SHORT_CURVE) & 0x10) != 0)
        iRc = st_DeleteShortCurve(zTarget, st_Sw(AX_SW_UV_WRITE_SWITCH) == 2 ? 1 : 0, 1);
    return iRc;
}

// Walks the edges of one body, or those of the loaded bodies of the model, with the same callback
// and the same work record, so that both targets are treated alike.
int st_AvoidCurveCptConcentrated(const HealStepTarget& zTarget, int iMode)
{
    AX_CPT_CONCENTRATED zWork{1, iMode};
    // The walk passes its user data as a 64-bit integer, so the record travels as its address.
    // zWork lives on this stack frame, which means the address must not be kept beyond this call.
    const int64_t lWork = reinterpret_cast<int64_t>(&zWork);
    if (!st_IsModel(zTarget))
        return ax_DoForAllWithDataByTable(zTarget.pzElement, AX_LIST_BODY_EDGE, st_AvoidCurveWithCptConcentrated,
                                          AX_WALK_GO_ON, lWork);
    return ax_DoForAllLoadedBodyInModelWithData(
        ax_GetModel(),
        [](AX_ELEMENT* pzBody, int64_t l) {
            // The outer walk hands the address on as l. The lambda needs no capture and the inner
            // walk over the body's edges gets the record unchanged.
            return ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_EDGE, st_AvoidCurveWithCptConcentrated,
                                              AX_WALK_GO_ON, l);
        },
        AX_WALK_GO_ON, lWork);
}

// The surface twin of st_AvoidCurveCptConcentrated: same record and same walk, but over the body's
// surface list and with the surface callback.
int st_AvoidSurfaceCptConcentrated(const HealStepTarget& zTarget, int iMode)
{
    AX_CPT_CONCENTRATED zWork{1, iMode};
    // As with the curves, this is the address of a local, usable only while the walk below is
    // running.
    const int64_t lWork = reinterpret_cast<int64_t>(&zWork);
    if (!st_IsModel(zTarget))
        return ax_DoForAllWithDataByTable(zTarget.pzElement, AX_LIST_BODY_TSUR, st_AvoidSurfaceWithCptConcentrated,
                                          AX_WALK_GO_ON, lWork);
    return ax_DoForAllLoadedBodyInModelWithData(
        ax_GetModel(),
        [](AX_ELEMENT* pzBody, int64_t l) {
            return ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_TSUR, st_AvoidSurfaceWithCptConcentrated,
                                              AX_WALK_GO_ON, l);
        },
        AX_WALK_GO_ON, lWork);
}

// Value 1: curves then surfaces (mode 1); 2: curves (mode 2); 3: surfaces
// (mode 3); always approximating.
int st_AvoidCptConcentratedSteps(const HealStepTarget& zTarget)
{
    // The row lets any non-zero value in, but only 1 to 3 have work to do. A value of 4 reports
    // its status and then returns 0 through the default.
    switch (st_Sw(AX_SW_AVOID_CPT_CONCENTRATED)) {
    case 1:
        // The surfaces follow whatever happens to the curves, so the curve code is logged here and
        // the surface code is the one returned.
        st_LogIf("Exec_AvoidCptConcentratedAll", st_AvoidCurveCptConcentrated(zTarget, 1),
                 "st_AvoidCurveWithCptConcentrated");
        return st_AvoidSurfaceCptConcentrated(zTarget, 1);
    case 2:
        return st_AvoidCurveCptConcentrated(zTarget, 2);
    case 3:
        return st_AvoidSurfaceCptConcentrated(zTarget, 3);
    default:
        return 0;
    }
}

// Option for the vertex adjustment in heal 174 and 175: 1 if the self-intersection switch is
// exactly 3, else 0.
int st_AdjustVertexDivide3()
{
    return st_Sw(AX_SW_DIVIDE_SELFINT_FACE) == 3 ? 1 : 0;
}

// Heal 174 opens for segment-removal value 2, which also opens heal 115, so the removal is made a
// second time late in the table. Here the vertices are adjusted afterwards, and that adjustment
// gives the step its code.
int st_RemoveSegmentThenAdjustInBody(AX_ELEMENT* pzBody)
{
    st_LogIf("Exec_rmsgcv2", ax_RemoveShortSegmentInBody(pzBody), "ax_RemoveShortSegmentInBody");
    return ax_AdjustVertexInBody2(pzBody, st_AdjustVertexDivide3());
}

// Model form of the removal and adjustment; the order must match the body form.
int st_RemoveSegmentThenAdjustAll()
{
    st_LogIf("Exec_rmsgcv2", ax_RemoveShortSegmentAll(), "ax_RemoveShortSegmentAll");
    return ax_AdjustVertexAll2(st_AdjustVertexDivide3());
}

// Heal 175 for a body or the model; the code of the last operation run.
int st_RemoveSliverFaces(const HealStepTarget& zTarget)
{
    static const char* const NAME = "Exec_rmdgfc";
    // This first removal is done for any non-zero small-face switch, as the row requires; the bits
    // decide only about the merge below.
    int iRc = st_ForTarget(zTarget, ax_RemoveDegeneratedFaceInBody, ax_RemoveDegeneratedFaceAll);
    // Both bits are needed. 0xC and 0xD pass, 0x4 or 0x8 alone does not. The comparison with 0xC
    // is what demands the pair; a plain non-zero test would accept either bit.
    if ((st_Sw(AX_SW_REMOVE_SMALL_FACE) & 0xC) == 0xC) {
        st_LogIf(NAME, iRc, "ax_RemoveDegeneratedFaceAll");
        st_LogIf(NAME, st_ForTarget(zTarget, ax_MergeSliverFaceExtendedInBody, ax_MergeSliverFaceExtendedAll),
                 "ax_MergeSliverFaceExtendedAll");
        // The vertices are adjusted after the merge, and this code takes the place of the
        // removal's, which was logged above.
        iRc = st_IsModel(zTarget) ? ax_AdjustVertexAll2(st_AdjustVertexDivide3())
                                  : ax_AdjustVertexInBody2(zTarget.pzElement, st_AdjustVertexDivide3());
    }
    // Independent of the merge: small self-intersecting faces are divided even when the two bits
    // above were not both set.
    if (st_Sw(AX_SW_REMOVE_SMALL_SELFINT_FACE) != 0) {
        st_LogIf(NAME, iRc, "ax_AdjustVertexAll2");
        iRc = st_ForTarget(zTarget, ax_DivideSmallSelfIntFaceInBody, ax_DivideSmallSelfIntFaceAll);
    }
    return iRc;
}

int Exec_RemoveFaceAcutePortionAll(const HealStepTarget& zTarget)
{
    // Body form and model form both read the mode from the switch inside the lambda, which leaves
    // them without captures.
    const int iRc = st_ForTarget(
        zTarget, [](AX_ELEMENT* b) { return ax_RemoveFaceAcutePortionInBody(b, st_Sw(AX_SW_REMOVE_ACUTE_PORTION)); },
        [] { return ax_RemoveFaceAcutePortionAll(st_Sw(AX_SW_REMOVE_ACUTE_PORTION)); });
    // The clean-up is given 1 for conversion type 2 and 0 otherwise, while the divisions of heal
    // 157 and 158 give it 0 throughout. The removal's code was saved before, so it remains the
    // step's result.
    st_LogIf("Exec_RemoveFaceAcutePortionAll",
             st_CleanAfterDivision(zTarget, st_Sw(AX_SW_PARASOLID_CONVERSION_TYPE) == 2 ? 1 : 0),
             "st_CleanAfterDivision");
    return iRc;
}

// ---- heal 183 to 212

int Exec_HealByProjectOnPriorityFaceAll(const HealStepTarget& zTarget)
{
    // The projection comes first and a tangent join may follow it. The code is the projection's if
    // no join is made and the join's if there is one.
    int iRc = 0;
    // The very-large-face switch wins over the priority faces: if both conditions of the row hold,
    // only the projection onto very large faces is made.
    if (st_Sw(AX_SW_PROJECT_ON_VERY_LARGE_FACE) != 0) {
        ax_ReportStatus("Projecting edges onto very large surfaces!!");
        iRc = st_ForTarget(zTarget, ax_HealByProjectVeryLargeFaceInBody, ax_HealByProjectVeryLargeFaceAll);
    } else {
        ax_ReportStatus("Projecting edges onto high priority surfaces!!");
        iRc = st_ForTarget(zTarget, ax_HealByProjectOnPriorityFaceInBody, ax_HealByProjectOnPriorityFaceAll);
    }
    // The join needs two things, self-intersection switch 3 and a non-zero connect switch. For
    // example 3 and 1 join, while 2 and 1 or 3 and 0 return at once.
    const int iConnect = st_Sw(AX_SW_CONNECT_TAN_CRV);
    if (st_Sw(AX_SW_DIVIDE_SELFINT_FACE) != 3 || iConnect == 0)
        return iRc;
    st_LogIf("Exec_HealByProjectOnPriorityFaceAll", iRc, "ax_HealByProjectOnPriorityFaceInBody");
    // The mode is the connect switch, as in heal 126, but the free-edge flag is fixed at 1 here
    // and does not follow its switch.
    return st_IsModel(zTarget) ? ax_ConnectTangentCrvAll2(iConnect, 1)
                               : ax_ConnectTangentCrvInBody2(zTarget.pzElement, iConnect, 0, 1);
}

// Breaking surfaces is followed by a removal of short segments, whatever the breaking returned.
// The step's code is the removal's; a failed breaking shows up in the log.
int st_BreakBendingSurfaceInBody(AX_ELEMENT* pzBody)
{
    st_LogIf("Exec_BreakBendingSurface", ax_BreakBendingSurfaceInBody(pzBody), "ax_BreakBendingSurfaceInBody");
    return ax_RemoveShortSegmentInBody(pzBody);
}

// Model form, with the same two calls in the same order as for a body.
int st_BreakBendingSurfaceAll()
{
    st_LogIf("Exec_BreakBendingSurface", ax_BreakBendingSurfaceAll(), "ax_BreakBendingSurfaceAll");
    return ax_RemoveShortSegmentAll();
}

// The row sets no condition, so a switch of 0 ends the step here without a status report.
int Exec_ExtendSurfWithUvcCptOutRangeAll(const HealStepTarget& zTarget)
{
    const int iExtend = st_Sw(AX_SW_EXTEND_SURF_UVC_CPT_OUT_RANGE);
    if (iExtend == 0)
        return 0;
    // Decides whether the repair of high curvature is run after the extension. The same switch
    // opens heal 166, which comes earlier in the table and so has not seen the surfaces as
    // extended here.
    const bool bHighCurvature = st_Sw(AX_SW_RECALC_HIGH_CURVATURE_SRF) != 0;
    ax_ReportStatus("Extending surface if control point of uv curves is out of surface range!!");
    int iRc = st_ForTarget(
        zTarget,
        [](AX_ELEMENT* pzBody) {
            // The switch is read again because a lambda that used iExtend would need a capture.
            return ax_ExtendSurfWithUvcCptOutRangeInBody(pzBody, st_Sw(AX_SW_EXTEND_SURF_UVC_CPT_OUT_RANGE));
        },
        [] { return ax_ExtendSurfWithUvcCptOutRangeAll(st_Sw(AX_SW_EXTEND_SURF_UVC_CPT_OUT_RANGE)); });
    // The extension's code is logged before the repair overwrites it. The repair is given in its
    // body form alone, for the model too.
    if (bHighCurvature) {
        st_LogIf("Exec_ExtendSurfWithUvcCptOutRangeAll", iRc, "ax_ExtendSurfWithUvcCptOutRangeInBody");
        iRc = st_ForTarget(zTarget, ax_RecalcHighCurvatureSurfaceAfterExtensionInBody);
    }
    return iRc;
}

// Up to three stages in fixed order: shell check, volume, shell. The row opens only for a non-zero
// volume or shell switch, so bit 0x4 of the shell check by itself does not bring the check about
// here.
int st_RecreateVolumeInBody(AX_ELEMENT* pzBody)
{
    static const char* const NAME = "Exec_rcrvol";
    int iRc = 0;
    // The mode 5 is bit 0x4 plus bit 0x1. Heal 209 makes its own check later, if bit 0x1 of the
    // switch is set, and passes the whole switch value.
    if ((st_Sw(AX_SW_CHECK_SHELL_CLOSE) & 0x4) != 0)
        iRc = ax_CheckShellOpenCloseInBody2(pzBody, 5);
    // The declaration inside the if both reads the switch and tests it for non-zero, so a 0 never
    // reaches the call as a mode.
    if (const int iVolume = st_Sw(AX_SW_RECREATE_VOLUME)) {
        st_LogIf(NAME, iRc, "ax_CheckShellOpenCloseInBody2");
        iRc = ax_RecreateVolumeInBody2(pzBody, iVolume, 0, 0);
    }
    // Same function as for the volume, told apart by the third argument: 0 above, 2 here. If both
    // switches are on, the volume stage is done first and its code is logged.
    if (const int iShell = st_Sw(AX_SW_RECREATE_SHELL)) {
        st_LogIf(NAME, iRc, "ax_RecreateVolumeInBody2");
        iRc = ax_RecreateVolumeInBody2(pzBody, iShell, 2, 0);
    }
    return iRc;
}

// Model form of the same stages, with the same log-then-overwrite handling of the code.
int st_RecreateVolumeAll()
{
    static const char* const NAME = "Exec_rcrvol";
    int iRc = 0;
    if ((st_Sw(AX_SW_CHECK_SHELL_CLOSE) & 0x4) != 0)
        iRc = ax_CheckShellOpenCloseAll2(5);
    if (const int iVolume = st_Sw(AX_SW_RECREATE_VOLUME)) {
        st_LogIf(NAME, iRc, "ax_CheckShellOpenCloseAll2");
        // The order of arguments differs from the body form: here the 0 or 2 comes first and the
        // switch value second, while ax_RecreateVolumeInBody2 takes the switch value first.
        // Copying a call from one form to the other needs that swap.
        iRc = ax_rcrvol(0, iVolume);
    }
    if (const int iShell = st_Sw(AX_SW_RECREATE_SHELL)) {
        st_LogIf(NAME, iRc, "ax_rcrvol");
        // Shell stage with 2 in front, matching the third argument of the body form.
        iRc = ax_rcrvol(2, iShell);
    }
    return iRc;
}

// Serves twice: as the body form of heal 208 and as the callback of the walk over the model's
// bodies, so both use the same mode.
int st_RemoveSmallShellOfBody(AX_ELEMENT* pzBody)
{
    return ax_RemoveSmallShellInBody(pzBody, st_Sw(AX_SW_REMOVE_SMALL_SHELL));
}

// Every body of the model, loaded or not.
int st_RemoveSmallShellEveryBody()
{
    // The generic walk takes an element, hence the cast of the model. The walk is told to go on,
    // as are the other walks here.
    return ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, st_RemoveSmallShellOfBody,
                       AX_WALK_GO_ON);
}

// Opens heal 210 if bit 0x100 of the model's extended error information is set. A value of 0x100
// or 0x180 opens it, 0x80 does not.
bool st_GateChangedSurfaceType()
{
    // Starts at 0, and the test below also requires a successful read, so a failed read keeps the
    // step shut.
    int32_t iBits = 0;
    return ax_GetSwitchExtendErrorInfo(ax_GetModel(), &iBits) == 0 && (iBits & 0x100) != 0;
}

}  // namespace

// A row holds name, gate, status text, body form, model form and, last, a form that takes the
// target itself. Rows using that last form leave the two before it null, and a null status text
// suits steps that report their own. Row 0 is heal 107, so row i is heal 107 + i; inserting a row
// shifts the numbers after it. Names serve as keys for st_Repeat and st_RunHealStepByName.
const HealStepRow g_azHealRowsHeal107[] = {
    {"Exec_DivideAllClosedSurface", st_Zero<AX_SW_TRIM_SURFACE>, "Breaking all closed surfaces !!",
     st_DivideAllClosedSurfaceInBody,
     [] { return ax_DivideAllClosedSurface(st_Sw(AX_SW_DIVIDE_CLOSED_SURFACE)); }},  // heal 107
    {"Exec_CleanRevolutionSurf2", st_AnyBit<AX_SW_CLEAN_REVSRF, 0x10>, nullptr, nullptr, nullptr,
     st_CleanRevSurf},  // heal 108
    {"Exec_dvclfc", st_Nz<AX_SW_DIVIDE_CLOSED_FACE>, "Breaking all the closed faces !!",
     [](AX_ELEMENT* b) { return ax_DivideClosedFaceInBody(b, 0, st_DivideClosedFaceTrim()); },
     [] { return ax_DivideClosedFaceAll(0, st_DivideClosedFaceTrim()); }},  // heal 109
    {"Exec_DivideFace2DegenAll", st_Eq<AX_SW_DIVIDE_FACE_2_DEGEN, 1>, "Breaking all the faces with 2 degens!!",
     ax_DivideFace2DegenInBody, ax_DivideFace2DegenAll},  // heal 110
    {"Exec_dvclcv", st_Nz<AX_SW_DIVIDE_CLOSED_CURVE>, "Breaking all the closed curves !!", ax_DivideClosedCurveInBody,
     ax_dvclcv},  // heal 111
    {"Exec_trsfal1", st_GateTrim1, "Trimming base surfaces by their effective parameter range!!",
     [](AX_ELEMENT* b) { return st_TrimBaseSrfInBody(b, st_TrimMode1(), st_Sw(AX_SW_CONTROL_REVSRF_TRIM)); },
     [] { return ax_TrimBaseSrfAll2(st_TrimMode1(), st_Sw(AX_SW_CONTROL_REVSRF_TRIM)); }},  // heal 112
    st_OwnStep("Exec_BreakAndTrimSelfIntersectingSurfaceAll", Exec_BreakAndTrimSelfIntersectingSurfaceAll),  // heal 113
    {"Exec_HealEdgeOnBoundaryToAvoidCuspInUvc", st_AnyBit<AX_SW_BREAK_CUSP_IN_UVC, 0x8>,
     "Healing edges on boundary before approximation to keep on boundary so that cusp in uv space does not occur !!",
     ax_HealEdgeOnBoundaryInBody, ax_HealEdgeOnBoundaryAll},  // heal 114
    {"Exec_rmsgcv", st_Nz<AX_SW_REMOVE_SEG_CRV>, "Removing small segments from curves!!", ax_RemoveShortSegmentInBody,
     ax_RemoveShortSegmentAll},  // heal 115
    {"Exec_rmsgsf", st_Nz<AX_SW_REMOVE_SEG_SRF>, "Removing small patches from surfaces!!", ax_RemoveSmallPatchInBody,
     ax_rmsgsf},  // heal 116
    {"Exec_RemoveCurveKnotAll", st_Eq<AX_SW_REMOVE_CRV_KNOT, 1>, "Removing knots from curves!!",
     st_OnEach<AX_LIST_BODY_EDGE, st_RemoveCurveKnot>},  // heal 117
    {"Exec_cvacbz", st_Nz<AX_SW_APPROXIMATE_CRV>, "Approximating all NURBS curves into order 4!!",
     [](AX_ELEMENT* b) {
         // The tolerances are fetched for each call. If they cannot be read the step fails here,
         // before any curve is approximated with zeros.
         double adTol[3] = {0.0, 0.0, 0.0};
         if (const int iRc = ax_GetTol(adTol))
             return st_StepFail("Exec_cvacbz", 1, iRc, "ax_GetTol");
         return ax_ApproximateCrvInBody(adTol, b, 0);
     },
     [] {
         // The model form fetches the tolerances itself in the same way, and differs in its call,
         // which takes no body.
         double adTol[3] = {0.0, 0.0, 0.0};
         if (const int iRc = ax_GetTol(adTol))
             return st_StepFail("Exec_cvacbz", 1, iRc, "ax_GetTol");
         return ax_cvacbz(adTol, 0);
     }},  // heal 118
    {"Exec_RemoveSurfaceKnotAll", st_Eq<AX_SW_REMOVE_SRF_KNOT, 1>, "Removing knots from surfaces!!",
     st_OnEach<AX_LIST_BODY_TSUR, st_RemoveSurfaceKnot>},  // heal 119
    {"Exec_cvasbz", st_Eq<AX_SW_APPROXIMATE_SRF, 1>, "Approximating all NURBS surfaces into order 4!!",
     ax_ApproximateSurfInBody,
     [] {
         // Only the model form of the surface approximation is handed tolerances; the body form in
         // this row takes the body alone.
         double adTol[3] = {0.0, 0.0, 0.0};
         if (const int iRc = ax_GetTol(adTol))
             return st_StepFail("Exec_cvasbz", 1, iRc, "ax_GetTol");
         return ax_cvasbz(adTol, 0);
     }},  // heal 120
    {"Exec_RetrimSurfaceBoundaryWithReversal2", st_GateRetrimReversal, "Trimming surfaces whose boundary is reversed!!",
     ax_RetrimSurfaceBoundaryWithReversalInBody, ax_RetrimSurfaceBoundaryWithReversalAll},  // heal 121
    {"Exec_DivideRevSurfAll", st_Nz<AX_SW_DIVIDE_REV_BIG_ROT>, "Breaking surfaces with large rotation angle!!",
     [](AX_ELEMENT* b) { return ax_DivideRevSurfInBody(b, st_Sw(AX_SW_DIVIDE_REV_BIG_ROT)); },
     [] { return ax_DivideRevSurfAll(st_Sw(AX_SW_DIVIDE_REV_BIG_ROT)); }},  // heal 122
    {"Exec_DivideAnalyticSurfaceAll", st_Nz<AX_SW_DIVIDE_ANALYTIC_SRF>, "Dividing Closed Analytic Surfaces!!",
     [](AX_ELEMENT* b) { return ax_DivideAnalyticSrfInBody(b, st_Sw(AX_SW_DIVIDE_ANALYTIC_SRF)); },
     [] { return ax_DivideAnalyticSrfAll(st_Sw(AX_SW_DIVIDE_ANALYTIC_SRF)); }},  // heal 123
    {"Exec_RemoveDuplicateSurfaceAll", st_AnyBit<AX_SW_REMOVE_DUPLICATE_SURFACE, 0x1>, "Removing duplicate surfaces!!",
     ax_RemoveDuplicateSurfaceInBody, ax_RemoveDuplicateSurfaceAll},  // heal 124
    {"Exec_RemoveDuplicateFaceAll", st_AnyBit<AX_SW_REMOVE_DUPLICATE_FACE, 0x1>, "Removing duplicate faces!!",
     ax_RemoveDuplicateFaceInBody, ax_RemoveDuplicateFaceAll},  // heal 125
    {"Exec_cncval", st_Nz<AX_SW_CONNECT_TAN_CRV>, "Connecting curves!!", nullptr, nullptr,
     st_ConnectCurves},  // heal 126
    {"Exec_ExtendSurfaceToRelatedEdgeAll", st_All<st_Eq<AX_SW_EXTEND_SURF, 1>, st_NoBit<AX_SW_SKIP_EXTEND_SURF, 0x1>>,
     nullptr, nullptr, nullptr, Exec_ExtendSurfaceToRelatedEdgeAll},  // heal 127
    st_OwnStep("Exec_InsertCurveIntoInvalidLoop", Exec_InsertCurveIntoInvalidLoop),  // heal 128
    {"Exec_stbfal", st_Any<st_Nz<AX_SW_HEAL_EDGE_ON_FACE>, st_Eq<AX_SW_SET_BOUNDARY_FLAG, 1>>,
     "Setting boundary flags!!", ax_SetBndFlagInBody, ax_SetBndFlagAll},  // heal 129
    {"Exec_RemoveFullBndFace", st_Nz<AX_SW_REMOVE_FULL_BND_FACE>, "Remove isolated full boundary face!!",
     st_RemoveFullBndFaceInBody, st_RemoveFullBndFaceAll},  // heal 130
    {"Exec_bregpp", st_Nz<AX_SW_BRK_EDG_PAS_POLE>, "Breaking edges passing through the pole of base surface!!",
     [](AX_ELEMENT* b) { return ax_BreakEdgePassPoleInBody(b, 0, st_Sw(AX_SW_BRK_EDG_PAS_POLE)); }},  // heal 131
    st_OwnStep("Exec_RepairCurveSelfIntersectAll", Exec_RepairCurveSelfIntersectAll),  // heal 132
    {"Exec_MergeFilletCornerAll", st_Nz<AX_SW_MERGE_FILLET_CORNER_FACES>,
     "Merging splitted fillet corner patch into 1 face!!",
     [](AX_ELEMENT* b) { return ax_MergeFilletCornerInBody(b, st_Sw(AX_SW_MERGE_FILLET_CORNER_FACES)); },
     [] { return ax_MergeFilletCornerAll(st_Sw(AX_SW_MERGE_FILLET_CORNER_FACES)); }},  // heal 133
    st_OwnStep("Exec_hlega2", Exec_hlega2),  // heal 134
    {"Exec_CreateRefPntOnFaceInfoAll1", st_All<st_Nz<AX_SW_WRITE_SEAM_CURVE>, st_Nz<AX_SW_REFPNT_INFO_ON_FACE>>,
     "Creating reference point on face info!!",
     st_OnEachSw<AX_LIST_BODY_FACE, st_CreateRefPntOnFaceInfoFace, AX_SW_REFPNT_INFO_ON_FACE>},  // heal 135
    {"Exec_rmsmcv", st_Nz<AX_SW_WRITE_SEAM_CURVE>, "Controlling seam edge of closed face!!",
     [](AX_ELEMENT* b) { return ax_RemoveSeamInBody(b, st_Sw(AX_SW_WRITE_SEAM_CURVE), 0); },
     [] { return ax_rmsmcv(st_Sw(AX_SW_WRITE_SEAM_CURVE)); }},  // heal 136
    {"Exec_FitSurfNearlyFullBndAll", st_All<st_Bits<AX_SW_FIT_SRF_TO_BND_EDGE, 0x9>, st_Ge<AX_SW_HEAL_EDGE_ON_FACE, 2>>,
     "Fitting nearly boundaries of surfaces!!",
     [](AX_ELEMENT* b) {
         // The 1 selects nearly full boundaries, where heal 154 passes 0. This row makes the fit
         // alone, without the vertex refinement that follows it there.
         return ax_FitSurfFullBndInBody(b, 1, st_Sw(AX_SW_FIT_SURF_TO_BND_EDGE_GOOD_SRF_QUALITY) == 1);
     },
     [] { return ax_FitSurfFullBndAll(1, st_Sw(AX_SW_FIT_SURF_TO_BND_EDGE_GOOD_SRF_QUALITY) == 1); }},  // heal 137
    {"Exec_HealByExtensionAll", st_All<st_Eq<AX_SW_EXTEND_SURF, 1>, st_NoBit<AX_SW_SKIP_EXTEND_SURF, 0x2>>, nullptr,
     nullptr, nullptr, Exec_HealByExtensionAll},  // heal 138
    st_OwnStep("Exec_hlega2_AfterExtend", Exec_hlega2_AfterExtend),  // heal 139
    {"Exec_stvxcd", st_Eq<AX_SW_CALCULATE_VERTEX, 1>, "Calculating vertex coordinates!!", ax_RecalcVertexCodInBody,
     ax_stvxcd},  // heal 140
    {"Exec_trsfal3", st_All<st_Nz<AX_SW_TRIM_SURFACE>, st_Nz<AX_SW_CALCULATE_VERTEX>, st_Nz<AX_SW_EXTEND_SURF>>,
     "Trimming base surfaces by their effective parameter range!!",
     [](AX_ELEMENT* b) { return st_TrimBaseSrfInBody(b, st_TrimMode3(), st_Sw(AX_SW_CONTROL_REVSRF_TRIM)); },
     [] { return ax_TrimBaseSrfAll2(st_TrimMode3(), st_Sw(AX_SW_CONTROL_REVSRF_TRIM)); }},  // heal 141
    {"Exec_AdjustSpherePole", st_Eq<AX_SW_ADJUST_SPHERE_POLE, 1>, "Adjusting sphere pole to vertex!!",
     ax_AdjustSpherePoleInBody, ax_AdjustSpherePoleAll},  // heal 142
    {"Exec_MergeVertexRelatedFreeEdgeAll", st_Nz<AX_SW_MERGE_FREE_EDGE_VERTEX>,
     "Merging vertices related to free edge!!", ax_MergeVertexRelatedToIsoEdgeInBody,
     ax_MergeVertexRelatedFreeEdgeAll},  // heal 143
    {"Exec_RefineVertexCodOnDgnAll", st_Nz<AX_SW_FIT_VTX_ON_DGN>,
     "Fitting curve end points to their vertices at degenerate points!!", ax_RefineVertexCodOnDgnInBody,
     ax_RefineVertexCodOnDgnAll},  // heal 144
    {"Exec_adjvtx", st_Eq<AX_SW_FIT_VERTEX, 1>, "Fitting curve end points to their vertices!!", ax_AdjustVertexInBody,
     ax_AdjustVertexAll},  // heal 145
    {"Exec_bregpp2", st_Nz<AX_SW_BRK_EDG_PAS_POLE>, "Breaking edges passing through the pole of base surface!!",
     nullptr, nullptr, Exec_bregpp2},  // heal 146
    st_Repeat("Exec_HealEdgeRoughlyAll"),  // heal 147
    {"Exec_AdjustSeamInHeal", st_All<st_Nz<AX_SW_ADJUST_REVSRF_SEAM_IN_HEALING>, st_Zero<AX_SW_TRIM_SURFACE>>,
     "Modifying closed revolved surface!!", st_OnEach<AX_LIST_BODY_TSUR, st_AdjustSeamOfTSur>},  // heal 148
    {"Exec_BreakFaceAtHoleSideAll", st_Nz<AX_SW_BREAK_FACE_HOLE_SIDE>, "Breaking faces at hole side!!",
     ax_BreakFaceAtHoleSideInBody, ax_BreakFaceAtHoleSideAll},  // heal 149
    {"Exec_CleanFacesDuplicatePartlyAll", st_Nz<AX_SW_CLEAN_FACES_DUPLICATE_PARTLY>,
     "Cleaning partly duplicated faces!!", ax_CleanFacesDuplicatePartlyInBody,
     ax_CleanFacesDuplicatePartlyAll},  // heal 150
    st_Repeat("Exec_rcrsph"),  // heal 151
    {"Exec_mkfcis2", st_All<st_Nz<AX_SW_COLLAPSE_SKIN_GROUP>, st_NoBit<AX_SW_COLLAPSE_SKIN_GROUP, 0x8>>,
     "Creating isolated faces!!",
     [](AX_ELEMENT* b) {
         // The two options are passed as masked bits, not as 0 or 1: a switch of 7 gives 2 and 4,
         // a switch of 1 gives 0 and 0 and still runs the step. They are to be tested for
         // non-zero. Bit 0x8 keeps the whole row shut.
         const int iSkin = st_Sw(AX_SW_COLLAPSE_SKIN_GROUP);
         return ax_MakeFaceIsolatedInBody(b, iSkin & 0x2, iSkin & 0x4);
     },
     [] {
         // Same two bits as in the body form, read afresh since the lambdas share no state.
         const int iSkin = st_Sw(AX_SW_COLLAPSE_SKIN_GROUP);
         return ax_MakeFaceIsolatedAll(iSkin & 0x2, iSkin & 0x4);
     }},  // heal 152
    {"Exec_HealByExtensionAll1", st_All<st_Eq<AX_SW_EXTEND_SURF, 1>, st_NoBit<AX_SW_SKIP_EXTEND_SURF, 0x2>>, nullptr,
     nullptr, nullptr, Exec_HealByExtensionAll1},  // heal 153
    {"Exec_FitSurfFullBndAll", st_All<st_AnyBit<AX_SW_FIT_SRF_TO_BND_EDGE, 0x1>, st_Ge<AX_SW_HEAL_EDGE_ON_FACE, 2>>,
     "Fitting boundaries of surfaces!!", st_FitSurfFullBndInBody, st_FitSurfFullBndAll},  // heal 154
    {"Exec_RestoreConnectedVertexAll", st_Eq<AX_SW_CONNECT_TAN_CRV_KEEP_VTX, 1>, "Retrieving connected vertices!!",
     ax_RestoreConnectedVertexInBody, ax_RestoreConnectedVertexAll},  // heal 155
    {"Exec_BreakHighCurvatureCurve1", st_Eq<AX_SW_PARASOLID_CONVERSION_TYPE, 2>, nullptr, nullptr, nullptr,
     st_BreakHighCurvatureCurve},  // heal 156
    {"Exec_DivideSelfIntFaceAll", st_Nz<AX_SW_DIVIDE_SELFINT_FACE>,
     "Dividing faces whose outer loop is self-intersecting!!", nullptr, nullptr,
     Exec_DivideSelfIntFaceAll},  // heal 157
    st_OwnStep("Exec_CleanAllTouchingLoop", Exec_CleanAllTouchingLoop),  // heal 158
    st_OwnStep("Exec_SplitVertexByLoopsAll", Exec_SplitVertexByLoopsAll),  // heal 159
    {"Exec_RepairFaceBadAspect", st_Nz<AX_SW_REPAIR_FACE_BAD_ASPECT>,
     "Repairing faces whose base surface cause aspect ratio errors!!",
     [](AX_ELEMENT* b) { return ax_RepairFaceBadAspectInBody(b, st_Sw(AX_SW_REPAIR_FACE_BAD_ASPECT)); },
     [] { return ax_RepairFaceBadAspectAll(st_Sw(AX_SW_REPAIR_FACE_BAD_ASPECT)); }},  // heal 160
    {"Exec_BreakHighCurvatureCurve2", st_Ne<AX_SW_PARASOLID_CONVERSION_TYPE, 2>, nullptr, nullptr, nullptr,
     st_BreakHighCurvatureCurve},  // heal 161
    {"Exec_RemoveDegeneratedSurfaceAll", st_AnyBit<AX_SW_REMOVE_DEGEN_SURFACE, 0x1>, "Removing very small surfaces!!",
     [](AX_ELEMENT* b) { return ax_RemoveDegeneratedSurfaceInBody2(b, 1); },
     [] { return ax_RemoveDegeneratedSurfaceAll2(1); }},  // heal 162
    {"Exec_trsfal2", st_GateTrim2, "Trimming base surfaces by their effective parameter range!!",
     [](AX_ELEMENT* b) { return st_TrimBaseSrfInBody(b, st_Sw(AX_SW_TRIM_SURFACE), st_Sw(AX_SW_CONTROL_REVSRF_TRIM)); },
     [] { return ax_TrimBaseSrfAll2(st_Sw(AX_SW_TRIM_SURFACE), st_Sw(AX_SW_CONTROL_REVSRF_TRIM)); }},  // heal 163
    {"Exec_ExtendSurfWithEdgesNearBndAll", st_Nz<AX_SW_EXTEND_SURF_NEAR_EDGE>,
     "Extending surfaces if edges lies close to their boundaries!!", ax_ExtendSurfWithEdgesNearBndInBody,
     ax_ExtendSurfWithEdgesNearBndAll},  // heal 164
    st_OwnStep("Exec_RecalcIllegalSurfaceAll", Exec_RecalcIllegalSurfaceAll),  // heal 165
    {"Exec_RecalcHighCurvatureSurface", st_Nz<AX_SW_RECALC_HIGH_CURVATURE_SRF>,
     "Repairing surfaces with high curvature!!",
     ax_RecalcHighCurvatureSurfaceInBody, ax_RecalcHighCurvatureSurfaceAll},  // heal 166
    {"Exec_AvoidLoopStartingAtPoleAll",
     st_Any<st_Eq<AX_SW_LOOP_NOT_START_AT_POLE, 1>, st_In<AX_SW_UV_WRITE_SWITCH, 2, 3>>,
     "Modifying loop starting at pole of the surface!!",
     ax_AvoidLoopStartingAtPoleInBody, ax_AvoidLoopStartingAtPoleAll},  // heal 167
    {"Exec_BreakCuspInUvcAll", st_Nz<AX_SW_BREAK_CUSP_IN_UVC>, "Breaking edges at cusp in parameter space curve!!",
     [](AX_ELEMENT* b) { return ax_BreakCuspInUvcInBody(b, st_BreakCuspUseTol(), 0, st_BreakCuspDivide()); },
     [] { return ax_BreakCuspInUvcAll(st_BreakCuspUseTol(), 0, st_BreakCuspDivide()); }},  // heal 168
    {"Exec_dvclfc2", st_Nz<AX_SW_DIVIDE_CLOSED_FACE>, "Breaking all the closed faces !!",
     [](AX_ELEMENT* b) { return ax_DivideClosedFaceInBody(b, 1, st_Sw(AX_SW_TRIM_SURFACE) != 0 ? 1 : 0); },
     [] { return ax_DivideClosedFaceAll(1, st_Sw(AX_SW_TRIM_SURFACE) != 0 ? 1 : 0); }},  // heal 169
    {"Exec_dlshrt1", st_Nz<AX_SW_MERGE_SHORT_CURVE>, "Removing all the short curves!!", nullptr, nullptr,
     Exec_dlshrt1},  // heal 170
    {"Exec_DivideSpecificLengthEdgeAll", st_Nz<AX_SW_DIVIDE_SPECIFIC_LENGTH_EDGE>, "Dividing specific length edges!!",
     ax_DivideSpecificLengthEdgeInBody, ax_DivideSpecificLengthEdgeAll},  // heal 171
    {"Exec_ReduceCurveNumSegAll", st_Nz<AX_SW_REDUCE_CRV_NUM_SEG>, "Reducing number of curve segments!!",
     st_OnEach<AX_LIST_BODY_EDGE, st_ReduceCurveNumSeg>},  // heal 172
    {"Exec_AvoidCptConcentratedAll", st_Nz<AX_SW_AVOID_CPT_CONCENTRATED>,
     "Avoiding curves/surfaces with concentrated control points!!", nullptr, nullptr,
     st_AvoidCptConcentratedSteps},  // heal 173
    {"Exec_rmsgcv2", st_Eq<AX_SW_REMOVE_SEG_CRV, 2>, "Removing small segments from curves!!",
     st_RemoveSegmentThenAdjustInBody, st_RemoveSegmentThenAdjustAll},  // heal 174
    {"Exec_rmdgfc", st_Nz<AX_SW_REMOVE_SMALL_FACE>, "Removing very sliver faces!!", nullptr, nullptr,
     st_RemoveSliverFaces},  // heal 175
    {"Exec_RemoveFaceAcutePortionAll", st_Nz<AX_SW_REMOVE_ACUTE_PORTION>, "Removing acute portion in face!!", nullptr,
     nullptr, Exec_RemoveFaceAcutePortionAll},  // heal 176
    {"Exec_rmsgsf2", st_Eq<AX_SW_REMOVE_SEG_SRF, 2>, "Removing small patches from surfaces!!",
     ax_RemoveSmallPatchInBody, ax_rmsgsf},  // heal 177
    st_Repeat("Exec_AdjustSpherePole"),  // heal 178
    {"Exec_FitFaceDegenSurfToVertexAll", st_Ge<AX_SW_HEAL_EDGE_ON_FACE, 2>,
     "Fitting surfaces with pole to near vertices!!",
     [](AX_ELEMENT* b) { return ax_FitFaceDegenSurfToVertexInBody(b, 0); },
     [] { return ax_FitFaceDegenSurfToVertexAll(0); }},  // heal 179
    {"Exec_HealByExtensionAll2", st_All<st_Eq<AX_SW_EXTEND_SURF, 1>, st_NoBit<AX_SW_SKIP_EXTEND_SURF, 0x4>>, nullptr,
     nullptr, nullptr, Exec_HealByExtensionAll2},  // heal 180
    st_OwnStep("Exec_RecalcIllegalSurfaceAll2", Exec_RecalcIllegalSurfaceAll2),  // heal 181
    st_OwnStep("Exec_LimitPatchAngleOfRevolutionAll", Exec_LimitPatchAngleOfRevolutionAll),  // heal 182
    {"Exec_HealByProjectOnPriorityFaceAll",
     st_Any<st_Nz<AX_SW_PROJECT_ON_VERY_LARGE_FACE>,
            st_All<st_Eq<AX_SW_HEAL_EDGE_ON_FACE, 3>, st_Zero<AX_SW_KEEP_G1_CONTINUITY>>>,
     nullptr, nullptr, nullptr, Exec_HealByProjectOnPriorityFaceAll},  // heal 183
    {"Exec_DivideSelfIntFaceForMarkedFace", st_Nz<AX_SW_AVOID_LOOP_SELFINT_CREATION>,
     "Dividing faces whose outer loop is self-intersecting as post process!!", ax_DivideSelfIntFaceForMarkedFaceInBody,
     ax_DivideSelfIntFaceForMarkedFaceAll},  // heal 184
    {"Exec_AvoidFaceWithAcuteConEdges", st_Nz<AX_SW_AVOID_EDGES_ACUTE_CON>, "Avoid face with acutely connected edges!!",
     ax_AvoidFaceWithAcuteConEdgesInBody, ax_AvoidFaceWithAcuteConEdgesAll},  // heal 185
    {"Exec_FitFaceDegenSurfToVertexAll2", st_Ge<AX_SW_HEAL_EDGE_ON_FACE, 2>,
     "Fitting surfaces with pole to near vertices!!",
     [](AX_ELEMENT* b) { return ax_FitFaceDegenSurfToVertexInBody(b, 1); },
     [] { return ax_FitFaceDegenSurfToVertexAll(1); }},  // heal 186
    st_OwnStep("Exec_RecalcInaccurateUvcAll", Exec_RecalcInaccurateUvcAll),  // heal 187
    {"Exec_FitSurfaceOfBadFaceAll", st_Eq<AX_SW_HEAL_EDGE_ON_FACE, 3>,
     "Fitting surfaces on bad faces to trimming edges!!",
     [](AX_ELEMENT* b) { return ax_FitSurfaceOfBadFaceInBody(b, 0); },
     [] { return ax_FitSurfaceOfBadFaceAll(0); }},  // heal 188
    {"Exec_HealByExtensionAll3",
     st_All<st_Eq<AX_SW_EXTEND_SURF, 1>, st_NoBit<AX_SW_SKIP_EXTEND_SURF, 0x4>, st_Eq<AX_SW_HEAL_EDGE_ON_FACE, 3>>,
     nullptr, nullptr, nullptr, Exec_HealByExtensionAll3},  // heal 189
    {"Exec_FitSurfaceOfBadFaceAll2", st_Eq<AX_SW_HEAL_EDGE_ON_FACE, 3>,
     "Fitting surfaces on bad faces after projecting edges!!",
     [](AX_ELEMENT* b) { return ax_FitSurfaceOfBadFaceInBody(b, 1); },
     [] { return ax_FitSurfaceOfBadFaceAll(1); }},  // heal 190
    st_Repeat("Exec_HealByExtensionAll3"),  // heal 191
    {"Exec_HealByExtendNarrowPortionNearPoleAll",
     st_All<st_Eq<AX_SW_EXTEND_SURF, 1>, st_NoBit<AX_SW_SKIP_EXTEND_SURF, 0x4>, st_Eq<AX_SW_HEAL_EDGE_ON_FACE, 3>>,
     nullptr, nullptr, nullptr, Exec_HealByExtendNarrowPortionNearPoleAll},  // heal 192
    {"Exec_ModifyFacesG1Continuity", st_Nz<AX_SW_MODIFY_G1_CONTINUITY>, "Modifying G1-discontinuity between faces!!",
     // The switch only opens the step: a non-zero flag would make it do nothing.
     [](AX_ELEMENT* b) { return ax_ModifyFacesG1ContinuityInBody(b, 0); },
     [] { return ax_ModifyFacesG1ContinuityAll(0); }},  // heal 193
    st_Repeat("Exec_DivideSelfIntInnerLoop"),  // heal 194
    {"Exec_BreakBendingEdge", st_AnyBit<AX_SW_AVOID_BENDING_SHAPE, 0x1>, "Breaking bending edges!!",
     ax_BreakBendingEdgeInBody, ax_BreakBendingEdgeAll},  // heal 195
    {"Exec_BreakBendingSurface", st_AnyBit<AX_SW_AVOID_BENDING_SHAPE, 0x2>, "Breaking bending surfaces!!",
     st_BreakBendingSurfaceInBody, st_BreakBendingSurfaceAll},  // heal 196
    st_Repeat("Exec_AdjustSeamInHeal"),  // heal 197
    {"Exec_ExtendSurfWithEdgesNearBndAll2",
     st_All<st_Nz<AX_SW_EXTEND_SURF_NEAR_EDGE>, st_Nz<AX_SW_BREAK_CUSP_IN_UVC>, st_Zero<AX_SW_MODIFY_UV_SHAPE>>,
     "Extending surfaces if edges lies close to their boundaries!!", ax_ExtendSurfWithEdgesNearBndInBody,
     ax_ExtendSurfWithEdgesNearBndAll},  // heal 198
    {"Exec_ExtendSurfWithDegenUvcAll", st_Nz<AX_SW_EXTEND_SURF_DEGEN>,
     "Extending surfaces if edges meet at their poles!!", ax_ExtendSurfWithDegenUvcInBody,
     ax_ExtendSurfWithDegenUvcAll},  // heal 199
    {"Exec_ExtendSurfWithUvParallelCornerAll", st_Nz<AX_SW_EXTEND_SURF_UV_PARALLEL>,
     "Extending surfaces if its corner is parallel!!", ax_ExtendSurfWithUvParallelCornerInBody,
     ax_ExtendSurfWithUvParallelCornerAll},  // heal 200
    st_OwnStep("Exec_ExtendSurfWithUvcCptOutRangeAll", Exec_ExtendSurfWithUvcCptOutRangeAll),  // heal 201
    st_Repeat("Exec_CleanNonmanifoldEdgesAll"),  // heal 202
    {"Exec_CleanNonmanifoldVerticesAll", st_Nz<AX_SW_CLEAN_NON_MANIFOLD_VERTEX>, "Cleaning non-manifold vertices!!",
     [](AX_ELEMENT* b) { return ax_CleanNonmanifoldVerticesInBody(b, st_Sw(AX_SW_CONNECT_TAN_CRV)); },
     [] { return ax_CleanNonmanifoldVerticesAll(st_Sw(AX_SW_CONNECT_TAN_CRV)); }},  // heal 203
    st_OwnStep("Exec_HealUvEdgeGapAll", Exec_HealUvEdgeGapAll),  // heal 204
    {"Exec_ApproximateCurveIntoBezierAll",
     st_All<st_Eq<AX_SW_APPROXIMATE_FOR_DATA_REDUCTION, 1>, st_Eq<AX_SW_NURBS_CV_BEZIER, 1>>,
     "Approximate curves into Bezier!!", ax_ApproximateCurveIntoBezierInBody,
     ax_ApproximateCurveIntoBezierAll},  // heal 205
    {"Exec_ApproximateSurfaceIntoBezierAll",
     st_All<st_Eq<AX_SW_APPROXIMATE_FOR_DATA_REDUCTION, 1>, st_Eq<AX_SW_NURBS_SF_BEZIER, 1>>,
     "Approximate surfaces into Bezier!!", ax_ApproximateSurfaceIntoBezierInBody,
     ax_ApproximateSurfaceIntoBezierAll},  // heal 206
    {"Exec_rcrvol", st_Any<st_Nz<AX_SW_RECREATE_VOLUME>, st_Nz<AX_SW_RECREATE_SHELL>>, "Creating volume again!!",
     st_RecreateVolumeInBody, st_RecreateVolumeAll},  // heal 207
    {"Exec_RemoveSmallShellAll", st_Nz<AX_SW_REMOVE_SMALL_SHELL>, "Removing shell of which the volume is zero!!",
     st_RemoveSmallShellOfBody, st_RemoveSmallShellEveryBody},  // heal 208
    {"Exec_CheckShellOpenClose", st_AnyBit<AX_SW_CHECK_SHELL_CLOSE, 0x1>, "Setting Shell Open / Close Flag!!",
     [](AX_ELEMENT* b) { return ax_CheckShellOpenCloseInBody2(b, st_Sw(AX_SW_CHECK_SHELL_CLOSE)); },
     [] { return ax_CheckShellOpenCloseAll2(st_Sw(AX_SW_CHECK_SHELL_CLOSE)); }},  // heal 209
    {"Exec_MarkFaceWithChangedSurfaceTypeAll", st_GateChangedSurfaceType, "Mark face whose surface type has changed",
     ax_MarkFaceWithChangedSurfaceTypeInBody, ax_MarkFaceWithChangedSurfaceTypeAll},  // heal 210
    {"Exec_RemoveForbidChangeAttrRelatedElemAll", nullptr,
     "Removing attribute from edge and vertex related to face forbidden to change!!",
     ax_RemoveForbidChangeAttrRelatedElemInBody, ax_RemoveForbidChangeAttrRelatedElemAll},  // heal 211
    {"Exec_CorrectFaceDirOfClosedVolume", st_Any<st_Eq<AX_SW_RECREATE_VOLUME, 3>, st_Eq<AX_SW_CHECK_TFACE_SENSE, 3>>,
     "Correcting all face directions in closed volume!!", ax_OrientClosedShellsInBody,
     ax_OrientClosedShellsInModel},  // heal 212
};
// A const at namespace scope is private to its file unless declared extern, so the keyword is what
// lets other files link to the count. It is worked out from the array, 106 for heal 107 to 212,
// and follows the table when rows are added or removed.
extern const int g_nHealRowsHeal107 = static_cast<int>(sizeof(g_azHealRowsHeal107) / sizeof(g_azHealRowsHeal107[0]));
