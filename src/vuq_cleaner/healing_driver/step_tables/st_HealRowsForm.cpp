// The form table.
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanUvShapeInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_CutDegeneratedFaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_AvoidShortSegmentAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CheckAndModifyBadTabCylSurfAll.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvcCptOutRangeInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_RepairFaceBadRatioAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_LimitPatchAngleOfRevolutionAll2.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/KclAutoRestoreQox3Assembly.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_cluval.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_isktcv.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/Exec_isktsf.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AlignFaceDirAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AvoidOpenVolumeWithShellAll.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckShellOpenCloseInBody.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ConvertCurveIntoBezierInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateDegenCrvAll.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCurveAll2.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_FixNormalDirectionOfRevolutionAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_MarkG1ToG0EdgeAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_MarkSurfaceAlmostPlaneAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ModifyParamOfSurfAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/st_RemoveDegenCrvInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveIsolatedDegenCurveInBody.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortSegmentInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_RemoveUnchangedElmInBody.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_UpdateShortestCrvLengthAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_fxrtdr.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_fxswdrAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_isktsf.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_mntpln.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rcrvol.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/st_EnvLimit.h"
#include "vuq_cleaner/healing_driver/faces_slivers/st_RemoveDegenCrvInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ApproximateColorAll2.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_AssignDispAttrToFaceInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_AssignDispAttrToSurfaceInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_BreakBodyNoteHierarchy.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CalculateElementVolumeAll.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_CompleteFeatureGroupCatiaV5InBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvNoColorValueInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvertLineToReferenceAxisInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ConvertReferenceAxisToLineInBody.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CreateRefPntOnFaceInfoAll.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_RemoveGapUvcGeomInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_RemoveReferenceAxisAndLineInBody.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_UnstitchAllGapEdgeInBody.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_UpdateWireTolInBody.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RestoreShellOpenCloseAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_UpdateVolTolInBody.h"
#include "vuq_cleaner/repair_steps/Exec_ModifySurfCptLocallyToAvoidNarrowPatch.h"
#include "vuq_cleaner/repair_steps/Exec_ModifySurfCptToAvoidNarrowPatch.h"
#include "vuq_cleaner/repair_steps/ax_ChangeConeAxisDir.h"
#include "vuq_cleaner/repair_steps/ax_LimitSegmentAngleOfCircleAll.h"
#include "vuq_cleaner/repair_steps/ax_LimitSrfTypeNurbsAll.h"
#include "vuq_cleaner/repair_steps/ax_MakeGeomPeriodicAll.h"
#include "vuq_cleaner/repair_steps/ax_MarkGeomNegativeWeightAll.h"
#include "vuq_cleaner/repair_steps/ax_ModifySurfaceIntoFergusonAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcRationalUvc.h"
#include "vuq_cleaner/representation_fix/ax_AnalyticFormSteps.h"
#include "vuq_cleaner/representation_fix/ax_AvoidCptConcentratedAll.h"
#include "vuq_cleaner/representation_fix/ax_ControlNetSteps.h"
#include "vuq_cleaner/representation_fix/ax_DegreeStepsAll.h"
#include "vuq_cleaner/representation_fix/ax_ResetBadUvc.h"
#include "vuq_cleaner/representation_fix/ax_UvCurveForm.h"
#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyEdgesInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideHeavyEdgeAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideHeavyFaceInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideHeavySurfaceInBody.h"
#include "vuq_cleaner/topology_repair/ax_RemoveBodyIsoGroup.h"
#include "vuq_cleaner/topology_repair/ax_RemoveVertexLoopInBody.h"
#include "vuq_cleaner/topology_repair/ax_AttachLineAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyInnerLoopsAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideWidePatchAll.h"
#include "vuq_element/conversion/ax_RemoveAttributeAll.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/heal_helper/ax_SetElementColor.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListType.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// Limits of the face division by edge count, and their sane range.
const int ST_MAX_LOOP_CRV_DEFAULT = 1000;
// Default for the whole face, handed over with MAXNUM_FACE_CRV. It is twice the loop default, so
// two loops of 1000 edges add up to exactly this number.
const int ST_MAX_FACE_CRV_DEFAULT = 2000;
// Lower end of the range for both edge counts, the loop's and the face's.
const int ST_MAX_EDGE_COUNT_MIN = 3;  // a triangle is never divided again
// Upper end of the same range. Both defaults, 1000 and 2000, lie between 3 and this value, and a
// new default has to do so too.
const int ST_MAX_EDGE_COUNT_MAX = 1000000;
// The model's maximum number of inner loops per face when none is set.
const int ST_NO_MAX_INNER_LOOP = -1;
// Bits of the model's extended error-information switch.
const int ST_EXTEND_ERROR_G1_TO_G0 = 0x8;
// Attribute types removed by Exec_RemoveAttribute.
const int ST_ATTR_AXIS = 1;
// The attribute types are template arguments of RemoveAttributeOwner, so they must stay
// compile-time constants.
const int ST_ATTR_BODY_GROUP = 3;
const int ST_ATTR_NOTE = 6;

// Tells a model target from a body target. Most steps leave that choice to st_ForTarget;
// ControlDegeneratedCurve asks here because its operations also need the tolerances.
bool IsModel(const HealStepTarget& zTarget)
{
    return zTarget.iKind == AX_HEAL_TARGET_MODEL;
}

// "On every body of the model": the model's list of bodies, loaded or not.
int OnModelBodies(AX_HEAL_BODY_OP pfBody)
{
    // Form 7 uses this for the model because it has only a body operation to offer.
    // PostProcessDividingAll walks with st_OnEveryLoadedBody instead, so the two walks should not
    // be swapped without checking which bodies a step has to reach.
    return ax_DoForAllByTable(ax_GetModel(), AX_LIST_MODEL_BODY, pfBody, AX_WALK_GO_ON);
}

// The mask is a template parameter so that each instance is a plain function without arguments,
// which is the shape st_Any takes for a gate. With M = 0x8 a model value of 12 gives true, since
// 12 & 8 is 8, and a value of 7 gives false.
template <int M>
bool ExtendErrorBit()
{
    return (ax_GetSwitchExtendErrorInfo(ax_GetModel()) & M) != 0;
}

// ---- form 5 ----
int AssignColorToFace(const HealStepTarget& zTarget)
{
    // The two switches are tested differently: the reset counts only when it is exactly 1, the
    // assignment with any nonzero value. A reset of 2 with an assignment of 0 therefore leaves
    // here, with no line shown and nothing changed.
    if (st_Sw(AX_SW_RESET_FACE_COLOR) != 1 && st_Sw(AX_SW_ASSIGN_COLOR_TO_FACE) == 0)
        return 0;
    // One text serves both halves below, so a run with both switches set reports it twice.
    static const char* const acStatus = "Setting color for faces without color!!";
    int iRc = 0;
    // The two halves are independent, not alternatives. With both switches set, the conversion of
    // colorless values runs over the whole target before the assignment starts.
    if (st_Sw(AX_SW_RESET_FACE_COLOR) == 1) {
        ax_ReportStatus(acStatus);
        iRc = st_ForTarget(zTarget, ax_ConvNoColorValueInBody, ax_ConvNoColorValueAll);
    }
    if (st_Sw(AX_SW_ASSIGN_COLOR_TO_FACE) != 0) {
        ax_ReportStatus(acStatus);
        // The lambdas capture nothing and read the switch when they are called, because a body
        // operation receives the element alone and a model operation receives nothing. The switch
        // value goes on unchanged, so the operation can tell its settings apart.
        iRc = st_ForTarget(
            zTarget, [](AX_ELEMENT* b) { return ax_AssignDispAttrToFaceInBody(b, st_Sw(AX_SW_ASSIGN_COLOR_TO_FACE)); },
            [] { return ax_AssignDispAttrToFaceAll(st_Sw(AX_SW_ASSIGN_COLOR_TO_FACE)); });
    }
    return iRc;
}

// ---- form 8 ----
int MaxLoopEdges()
{
    // The loop limit and the face limit share one range but have separate names and defaults, so
    // either can be changed without moving the other.
    return st_GetEnvIntLimit("MAXNUM_LOOP_CRV", ST_MAX_LOOP_CRV_DEFAULT, ST_MAX_EDGE_COUNT_MIN,
                             ST_MAX_EDGE_COUNT_MAX);
}

// Counterpart of MaxLoopEdges for the edges of a whole face, with 2000 as its default.
int MaxFaceEdges()
{
    return st_GetEnvIntLimit("MAXNUM_FACE_CRV", ST_MAX_FACE_CRV_DEFAULT, ST_MAX_EDGE_COUNT_MIN,
                             ST_MAX_EDGE_COUNT_MAX);
}

// Gives form 8 its one-argument body operation. Either of two switches opens that form, but both
// limits are passed whichever one did.
int DivideFaceWithManyEdges(AX_ELEMENT* pzBody)
{
    // The trim switch is reduced to a yes or no: 1 and 2 both arrive as true, 0 as false.
    return ax_DivideFaceWithManyEdgesInBody(pzBody, MaxLoopEdges(), MaxFaceEdges(), st_Sw(AX_SW_TRIM_SURFACE) != 0);
}

// Model form of the function above. It has to pass the same limits and trim flag, or a body would
// be divided differently alone than as part of the model.
int DivideFaceWithManyEdgesAll()
{
    return ax_DivideFaceWithManyEdgesAll(MaxLoopEdges(), MaxFaceEdges(), st_Sw(AX_SW_TRIM_SURFACE) != 0);
}

// ---- form 9 ----
bool HasMaxInnerLoop()
{
    // Although its name says Set, the function is used as a reader here: only the model goes in,
    // and the result is compared with -1. A stored limit of 0 counts as set and lets form 9 run.
    return ax_SetMaxNumInnerLoopInFace(ax_GetModel()) != ST_NO_MAX_INNER_LOOP;
}

// Relies on the gate of form 9 having asked HasMaxInnerLoop first. Called without that test, it
// would hand on -1, the mark for no limit, as if it were a limit.
int DivideFaceWithManyInnerLoops(AX_ELEMENT* pzBody)
{
    // The limit is read from the model again, since the gate returns only yes or no and keeps no
    // value for the operation.
    return ax_DivideFaceWithManyInnerLoopsInBody(pzBody, ax_SetMaxNumInnerLoopInFace(ax_GetModel()),
                                                 st_Sw(AX_SW_TRIM_SURFACE) != 0);
}

// Needs the same gate as the body form, because it too passes the model's limit without testing it
// for -1.
int DivideFaceWithManyInnerLoopsAll()
{
    return ax_DivideFaceWithManyInnerLoopsAll(ax_SetMaxNumInnerLoopInFace(ax_GetModel()),
                                              st_Sw(AX_SW_TRIM_SURFACE) != 0);
}

// ---- form 13 ----
int FixRotationDirInBody(AX_ELEMENT* pzBody)
{
    // The tolerances are fetched before anything is changed. If that fails, the step ends with the
    // code from ax_Fail under the name of its table row, and neither fix runs.
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("Exec_fxrtdr", iRc, "ax_GetTol");
    // This iRc is a new variable; the one in the test above ends with its if statement. It holds
    // the result of the rotation fix, which the normal fix below may replace only while it is 0.
    int iRc = ax_fxrtdrInBody(adTol, pzBody, st_Sw(AX_SW_ROTATE_UV_DIR));
    // The normal fix also runs after a failed rotation fix. Its switch does not open form 13 by
    // itself: the row's gate asks for a nonzero AX_SW_ROTATE_UV_DIR, so this one only adds to a
    // run already under way.
    if (st_Sw(AX_SW_MODIFY_REV_SURFACE_NORMAL) != 0) {
        // The rotation fix's failure is not hidden by the normal fix.
        const int iNormal = ax_FixNormalDirectionOfRevolutionInBody(pzBody);
        // The first nonzero code wins. A rotation result of 5 and a normal result of 7 give 5,
        // while 0 and 7 give 7.
        if (iRc == 0)
            iRc = iNormal;
    }
    return iRc;
}

// Follows the same sequence as the body form, with the model-wide operations: tolerances,
// rotation, then normals if asked for. A change to the order or to the choice of the result
// belongs in both.
int FixRotationDirAll()
{
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("Exec_fxrtdr", iRc, "ax_GetTol");
    // The rotation fix covers the whole model before the first normal is touched.
    int iRc = ax_fxrtdr(adTol, st_Sw(AX_SW_ROTATE_UV_DIR));
    if (st_Sw(AX_SW_MODIFY_REV_SURFACE_NORMAL) != 0) {
        // The rotation fix's failure is not hidden by the normal fix.
        const int iNormal = ax_FixNormalDirectionOfRevolutionAll();
        // As in the body form, a later code is taken only when the rotation fix gave 0.
        if (iRc == 0)
            iRc = iNormal;
    }
    return iRc;
}

// ---- form 27 ----
int RepairFaceBadAspectInBody(AX_ELEMENT* pzBody)
{
    // The gate of form 27 accepts only the setting 1, so 1 is the value handed on when the table
    // runs this. Other settings would reach the operation only if the gate were widened.
    return ax_RepairFaceBadAspectInBody(pzBody, st_Sw(AX_SW_REPAIR_FACE_BAD_ASPECT));
}

int RepairFaceBadAspectAll()
{
    return ax_RepairFaceBadAspectAll(st_Sw(AX_SW_REPAIR_FACE_BAD_ASPECT));
}

// ---- form 30 ----
// 1: curves then surfaces, each approximating only when its switch is 0;
// 2: the curves alone, never approximated; 3: the surfaces alone.
int AvoidCptConcentrated(AX_ELEMENT* pzBody)
{
    // The caller decides about approximation here, because mode 1 follows the switch and mode 2
    // forbids it. Surfaces has no such case and reads its switch itself.
    const auto Curves = [&](int bApprox, int iMode) {
        const AX_CPT_CONCENTRATED z{bApprox, iMode};
        // The settings travel as the address of the local z, cast to an integer. They are valid
        // only while this lambda runs, so the walk must not keep the pointer after it returns.
        return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_AvoidCurveWithCptConcentrated, AX_WALK_GO_ON,
                                     reinterpret_cast<int64_t>(&z), 0, 100);
    };
    // The approximation flag is the inverse of the switch: a setting of 0 gives 1 and any other
    // setting gives 0. The mode is passed through so that the edge and surface operations can tell
    // a combined run from a single one.
    const auto Surfaces = [&](int iMode) {
        const AX_CPT_CONCENTRATED z{st_Sw(AX_SW_APPROXIMATE_SRF) == 0, iMode};
        return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_AvoidSurfaceWithCptConcentrated, AX_WALK_GO_ON,
                                     reinterpret_cast<int64_t>(&z), 0, 100);
    };
    // The gate of form 30 lets any nonzero setting through, so the real selection of modes is made
    // here.
    switch (st_Sw(AX_SW_AVOID_CPT_CONCENTRATED)) {
    case 1:
        // Curves come before surfaces. With AX_SW_APPROXIMATE_CRV at 0 this call is Curves(1, 1),
        // and with that switch at 1 it is Curves(0, 1).
        Curves(st_Sw(AX_SW_APPROXIMATE_CRV) == 0, 1);
        return Surfaces(1);
    case 2:
        // The fixed 0 overrides AX_SW_APPROXIMATE_CRV, so that switch has no effect in this mode.
        return Curves(0, 2);
    case 3:
        return Surfaces(3);
    // A setting such as 4 passes the nonzero gate but matches no mode, so the step changes nothing
    // and reports success.
    default:
        return 0;
    }
}

// ---- form 39 ----
bool DivideHeavyCurve2Gate()
{
    // Form 39 repeats the operations of form 24 and needs the same setting, exactly 1, plus one of
    // two further switches. Values 1, 0, 2 in the order written open it; 1, 0, 0 leave it closed,
    // and so does 2 in first place whatever follows.
    return st_Sw(AX_SW_DIVIDE_LARGE_CV) == 1 &&
           (st_Sw(AX_SW_NURBS_CV_BEZIER) != 0 || st_Sw(AX_SW_MAX_SEG_CIR) != 0);
}

// ---- forms 25 and 41 ----
bool DivideHeavySurface2Gate()
{
    // The conditions differ from the curve gate: the heavy surface switch may have any nonzero
    // value, but the Bezier switch must be exactly 1. A Bezier setting of 2 does not open form 41
    // unless the wide patch switch is 1 or the patch angle switch is nonzero.
    return st_Sw(AX_SW_DIVIDE_LARGE_SF) != 0 &&
           (st_Sw(AX_SW_NURBS_SF_BEZIER) == 1 || st_Sw(AX_SW_DIVIDE_WIDE_PATCH) == 1 || st_Sw(AX_SW_MAX_PATCH_REV) != 0);
}

// Forms 25 and 41 share this operation and differ only in their gates, so a change here affects
// both runs.
int DivideHeavySurface(AX_ELEMENT* pzBody)
{
    return ax_DivideHeavySurfaceInBody(pzBody, st_Sw(AX_SW_DIVIDE_LARGE_SF), 0);
}

// Model form for the same two rows. Its switch value and closing 0 must match those of the body
// form.
int DivideHeavySurfaceAll()
{
    return ax_DivideHeavySurfaceAll(st_Sw(AX_SW_DIVIDE_LARGE_SF), 0);
}

// ---- form 43 ----
bool PostProcessDividingGate()
{
    // These two conditions veto the step before the dividing switches are looked at, so no
    // combination of those can open form 43 while either one holds.
    if (st_Sw(AX_SW_AVOID_NARROW_PATCH) != 0 || ax_GetFlagToConvertFromProeToProe(ax_GetModel()) != 0)
        return false;
    // At least one dividing step must have been asked for. The tests mirror the gates of those
    // steps: AX_SW_DIVIDE_LARGE_FACE set to 2 does not count, as form 26 wants exactly 1, while
    // any nonzero AX_SW_DIVIDE_LARGE_SF does, as in form 25.
    return st_Sw(AX_SW_DIVIDE_LARGE_SF) != 0 || st_Sw(AX_SW_DIVIDE_MANY_LOOP_CV) == 1 ||
           st_Sw(AX_SW_DIVIDE_MANY_FACE_CV) == 1 || st_Sw(AX_SW_DIVIDE_LARGE_FACE) == 1 ||
           st_Sw(AX_SW_DIVIDE_MANY_INNER_LOOP) != 0;
}

// Binds the knot switch so that the conversion takes only the body. It can then be called directly
// for one body and also be passed to st_OnEveryLoadedBody.
int ConvertCurveIntoBezier(AX_ELEMENT* pzBody)
{
    return ax_ConvertCurveIntoBezierInBody(pzBody, st_Sw(AX_SW_RESET_BEZIER_KNOT));
}

// Cleans up in a fixed order: small faces, short segments, Bezier conversion, short curves. Each
// later operation works on what the earlier ones left, and PostProcessDividingAll keeps the same
// order.
int PostProcessDividingInBody(AX_ELEMENT* pzBody)
{
    // Stays 0 when the gate is open but none of the cleanup switches is set, so the step then
    // succeeds without changing anything.
    int iRc = 0;
    if (st_Sw(AX_SW_REMOVE_SMALL_FACE) != 0)
        iRc = ax_RemoveDegeneratedFaceInBody(pzBody);
    if (st_Sw(AX_SW_REMOVE_SEG_CRV) != 0) {
        iRc = ax_RemoveShortSegmentInBody(pzBody);
        // The conversion belongs to the segment removal. With AX_SW_REMOVE_SEG_CRV at 0 it does
        // not run here, even if the Bezier switch is set.
        if (st_Sw(AX_SW_NURBS_CV_BEZIER) != 0)
            iRc = ConvertCurveIntoBezier(pzBody);
    }
    // The arguments 1, 1, 0, 1 are the ones the model form passes to ax_DeleteShortCurveAll2 and
    // have to change together with them.
    if (st_Sw(AX_SW_MERGE_SHORT_CURVE) != 0)
        iRc = ax_DeleteShortCurveInBody(pzBody, 1, 1, 0, 1);
    return iRc;
}

// Here each operation goes through the whole model before the next begins, whereas the body form
// completes all of them on its one body.
int PostProcessDividingAll()
{
    int iRc = 0;
    if (st_Sw(AX_SW_REMOVE_SMALL_FACE) != 0)
        iRc = ax_RemoveDegeneratedFaceAll();
    if (st_Sw(AX_SW_REMOVE_SEG_CRV) != 0) {
        iRc = ax_RemoveShortSegmentAll();
        // The model has no conversion call of its own here, so the body adapter is applied to each
        // loaded body.
        if (st_Sw(AX_SW_NURBS_CV_BEZIER) != 0)
            iRc = st_OnEveryLoadedBody(ConvertCurveIntoBezier);
    }
    if (st_Sw(AX_SW_MERGE_SHORT_CURVE) != 0)
        iRc = ax_DeleteShortCurveAll2(1, 1, 0, 1);
    return iRc;
}

// ---- form 47 (also run by form 50) ----
int ControlDegeneratedCurve(const HealStepTarget& zTarget)
{
    // This step has no gate and runs for every setting. Isolated degenerated curves are removed
    // first in either case; the switch only decides what happens to the others.
    int iRc = st_ForTarget(zTarget, ax_RemoveIsolatedDegenCurveInBody, ax_RemoveIsolatedDegenCurve);
    // A setting of 0 is an instruction too: it selects suppression and does not skip the step.
    if (st_Sw(AX_SW_DEGENERATE_CURVE) != 0) {
        ax_ReportStatus("Generating all degenerated curve!!");
        double adTol[3];
        // Only generating needs the tolerances, so a failure to get them cannot stop the
        // suppressing branch. When it happens, the isolated curves have already been removed.
        if (const int iTol = ax_GetTol(adTol))
            return ax_Fail("Exec_ControlDegeneratedCurve", iTol, "ax_GetTol");
        // Both calls take the tolerances along with the target, which does not fit the operations
        // passed to st_ForTarget, so the target is told apart by hand. The closing 1 is the same
        // for both.
        iRc = IsModel(zTarget) ? ax_CreateDegenCrvAll(adTol, 1) : ax_CreateDegenCrvInBody(adTol, zTarget.pzElement, 1);
    } else {
        ax_ReportStatus("Suppressing all degenerated curve!!");
        iRc = st_ForTarget(zTarget, st_RemoveDegenCrvInBody, ax_RemoveDegenCrvAll);
    }
    return iRc;
}

// ---- form 50 ----
int UpdateVolTol(const HealStepTarget& zTarget)
{
    // The test stands at the top because rows made with st_OwnStep have no gate or line in the
    // table. It also covers the degenerated curve run below, which has no gate of its own.
    if (st_Sw(AX_SW_UPDATE_VOL_TOL) == 0)
        return 0;
    ax_ReportStatus("Updating volume tolerance!!");
    _AX_MODEL* pzModel = ax_GetModel();
    // The model's flag is saved because the volume tolerance update has to run with it at 0, and
    // later steps must find the earlier value again.
    const int32_t iKeep = ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(pzModel);
    ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(pzModel, 0);
    st_ForTarget(zTarget, ax_UpdateVolTolInBody, ax_UpdateVolTolAll);
    // Only a nonzero value needs to be put back: 1 becomes 0 for the update and then 1 again,
    // while 0 was never altered. The restore comes before the curve and wire work, which therefore
    // see the model's own setting.
    if (iKeep != 0)
        ax_SetFlagToKeepFullBndFaceForFitSurfToBndEdge(pzModel, iKeep);
    // Repeats form 47 after the tolerances have changed. Its own line, for generating or for
    // suppressing, follows the volume tolerance line.
    ControlDegeneratedCurve(zTarget);
    return st_ForTarget(zTarget, ax_UpdateWireTolInBody, ax_UpdateWireTolAll);
}

// ---- form 52 ----
int RemoveIsoGroup(const HealStepTarget& zTarget)
{
    // Same text as the row's name in the table, so that an error is logged under the name by which
    // the step is known. Renaming the step means changing both.
    static const char* const acName = "Exec_RemoveIsoGroup";
    if (st_Sw(AX_SW_REMOVE_ISO_GROUP) == 0)
        return 0;
    ax_ReportStatus("Removing Isolated Groups!!");
    // The assembly guard is constructed inside the lambda, so a conversion that fails during
    // construction is still within what KXU_GUARD_RC covers, just like the removal itself.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // The groups live on the version-2 assembly forms.
        const KclAutoRestoreQox3Assembly zGuard(st_Sw(AX_SW_USE_EXTENDED_ASSEMBLY) != 0, "REMOVE_ISO_GROUP");
        // The result is computed while zGuard is alive, and its destructor runs after that. The
        // guard must remain a named local, since a temporary would be gone before the removal
        // starts.
        return st_ForTarget(zTarget, ax_RemoveBodyIsoGroup, ax_RemoveBodyIsoGroupAll);
    });
}

// ---- form 53 ----
template <int A>
int RemoveAttributeOwner(AX_ELEMENT* pzBody)
{
    // Fixing the attribute type as a template argument leaves a function of the body alone, which
    // st_ForTarget can take.
    return ax_RemoveAttributeOwnerAll(pzBody, A);
}

// Each of the three switches adds its own line and removal. With notes and axes set but not body
// groups, two lines appear, notes first. With none set the step shows nothing and returns 0.
int RemoveAttribute(const HealStepTarget& zTarget)
{
    int iRc = 0;
    if (st_Sw(AX_SW_REMOVE_NOTE) != 0) {
        ax_ReportStatus("Removing Notes!!");
        // No model operation is given, so the same body operation serves a body target and a model
        // target.
        iRc = st_ForTarget(zTarget, RemoveAttributeOwner<ST_ATTR_NOTE>);
    }
    if (st_Sw(AX_SW_REMOVE_BODYGRP) != 0) {
        ax_ReportStatus("Removing BodyGroup!!");
        iRc = st_ForTarget(zTarget, RemoveAttributeOwner<ST_ATTR_BODY_GROUP>);
    }
    if (st_Sw(AX_SW_REMOVE_AXIS) != 0) {
        ax_ReportStatus("Removing axes!!");
        iRc = st_ForTarget(zTarget, RemoveAttributeOwner<ST_ATTR_AXIS>);
    }
    return iRc;
}

// ---- form 54 ----
int HandleReferenceAxis(AX_ELEMENT* pzBody)
{
    // The row's gate admits only 1, 2 and 3. Settings 2 and 3 are opposite conversions, so this
    // has to be a choice of one and not a sequence.
    switch (st_Sw(AX_SW_HANDLE_REFERENCE_AXIS)) {
    case 1:
        return ax_RemoveReferenceAxisAndLineInBody(pzBody);
    case 2:
        return ax_ConvertLineToReferenceAxisInBody(pzBody);
    case 3:
        return ax_ConvertReferenceAxisToLineInBody(pzBody);
    // Not reached through form 54, whose gate already excludes other settings; it keeps a direct
    // call harmless by doing nothing.
    default:
        return 0;
    }
}

// ---- form 63 ----
int CleanUvShape(const HealStepTarget& zTarget)
{
    // Cleaning the shape takes precedence. It returns from inside the block, so the range
    // modification below is considered only when this switch is 0.
    if (st_Sw(AX_SW_MODIFY_UV_SHAPE) != 0) {
        ax_ReportStatus("Cleaning shape of UV curves to avoid PDQ errors !!");
        return st_ForTarget(
            zTarget, [](AX_ELEMENT* b) { return ax_CleanUvShapeInBody(b, st_Sw(AX_SW_MODIFY_UV_SHAPE)); },
            [] { return ax_CleanUvShapeAll(st_Sw(AX_SW_MODIFY_UV_SHAPE)); });
    }
    // The range modification is held back as soon as either surface extension is asked for. A
    // conversion type of 1 with both extensions at 0 runs it; the same type with
    // AX_SW_EXTEND_SURF_NEAR_EDGE at 1 ends in the plain return 0.
    if (st_Sw(AX_SW_PARASOLID_CONVERSION_TYPE) != 0 && st_Sw(AX_SW_EXTEND_SURF) == 0 &&
        st_Sw(AX_SW_EXTEND_SURF_NEAR_EDGE) == 0) {
        ax_ReportStatus("Modifying UV curves !!");
        return st_ForTarget(zTarget, ax_ModifyUvcIntoEffectiveRangeInBody, ax_ModifyUvcIntoEffectiveRangeAll);
    }
    return 0;
}

// ---- form 69 ----
int ModifyParamOfSurfInBody(AX_ELEMENT* pzBody)
{
    // The tolerances are fetched on each call, so a run over single bodies asks for them once per
    // body. A failure is reported under the row's name before the body is touched.
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("Exec_ModifySurfParam", iRc, "ax_GetTol");
    return ax_ModifyParamOfSurfInBody(adTol, pzBody);
}

// Fetches the tolerances once and uses them for the whole model.
int ModifyParamOfSurfAll()
{
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail("Exec_ModifySurfParam", iRc, "ax_GetTol");
    return ax_ModifyParamOfSurfAll(adTol);
}

// ---- form 73 ----
int RemoveUnchangedElm(const HealStepTarget& zTarget)
{
    // The early return also keeps the switch override below from being set up when there is
    // nothing to remove.
    if (st_Sw(AX_SW_REMOVE_UNCHANGED_ELM) == 0)
        return 0;
    ax_ReportStatus("Removing all unchanged elements!!");
    // The removed elements' attributes are not to be written for this call.
    const StSwitchOverride zNoWrite(AX_SW_WRITE_REMOVED_ATTR, 0);
    // The removal has to happen while zNoWrite is in scope. Moving this call out of the function,
    // or the override into an inner block, would let the attributes be written again.
    return st_ForTarget(zTarget, ax_RemoveUnchangedElmInBody, ax_RemoveUnchangedElmAll);
}

// ---- form 78 ----
int CompleteFeatureGroup(AX_ELEMENT* pzBody)
{
    return ax_CompleteFeatureGroupInBody(pzBody, st_Sw(AX_SW_COMPLETE_FEATURE_GROUP));
}

// ---- form 80 ----
int CalculateBodyVolumeAfter(AX_ELEMENT* pzBody)
{
    // The operation takes this value by address, so it needs a variable to point to. The variable
    // ends with this function, and the pointer is good only during the call.
    const int iAfter = 1;
    return st_CalculateBodyVolume(pzBody, &iAfter);
}

}  // namespace

// A full row holds the step's name, its gate, the line to show, the body operation and, where
// there is one, a model operation. A null gate (form 79) sets no condition and a null line (form
// 66) shows no text. Rows made with st_OwnStep test their switches and report by themselves; those
// made with st_Repeat carry only the name of a step. Order matters: form 39 divides curves again
// after form 24, and form 41 surfaces after form 25. The numbers at the row ends follow the
// position, so an inserted row shifts them.
const HealStepRow g_azHealRowsForm[] = {
    st_Repeat("Exec_UnShareElementsInVolumes"),  // form 0
    st_Repeat("Exec_UnShareElementsInShells"),  // form 1
    st_Repeat("Exec_ExtendSurfWithUvcCptOutRangeAll"),  // form 2
    {"Exec_ResetBadUvc2", st_AnyBit<AX_SW_RESET_BAD_UVC, 0x3d>, "Checking invalid UV curves!!",
     [](AX_ELEMENT* b) { return st_ScanBody(b, st_Sw(AX_SW_RESET_BAD_UVC)); }},  // form 3
    {"Exec_UnStitchAllGapEdge", st_Nz<AX_SW_UNSTITCH_GAP_EDGE>, "Unstitching edges with gap!!",
     [](AX_ELEMENT* b) {
         // The flag is true if healing uses 3D UV data at all or if the unstitch setting is 2.
         // With AX_SW_USE_UV3D_IN_HEALING at 0, a setting of 1 still opens the row but passes
         // false.
         return ax_UnstitchAllGapEdgeInBody(b, st_Sw(AX_SW_USE_UV3D_IN_HEALING) != 0 ||
                                                   st_Sw(AX_SW_UNSTITCH_GAP_EDGE) == 2);
     },
     [] {
         // Must remain the same expression as in the body operation, or a model run would treat
         // gaps differently from a body run.
         return ax_UnstitchAllGapEdge(st_Sw(AX_SW_USE_UV3D_IN_HEALING) != 0 || st_Sw(AX_SW_UNSTITCH_GAP_EDGE) == 2);
     }},  // form 4
    st_OwnStep("Exec_AssignColorToFaceAll", AssignColorToFace),  // form 5
    {"Exec_AssignColorToSurfaceAll", st_Nz<AX_SW_ASSIGN_COLOR_TO_SURFACE>,
     "Setting color for surfaces without color!!",
     [](AX_ELEMENT* b) { return ax_AssignDispAttrToSurfaceInBody(b, st_Sw(AX_SW_ASSIGN_COLOR_TO_SURFACE)); },
     [] { return ax_AssignDispAttrToSurfaceAll(st_Sw(AX_SW_ASSIGN_COLOR_TO_SURFACE)); }},  // form 6
    {"Exec_ForceDefaultColorToAll", st_Nz<AX_SW_FORCE_DEFAULT_COLOR_TO_ALL>,
     "Setting color for all elements ignoring current value!!", ax_ForceDefaultColorInBody,
     [] { return OnModelBodies(ax_ForceDefaultColorInBody); }},  // form 7
    {"Exec_DivideManyLoopCurve", st_Any<st_Eq<AX_SW_DIVIDE_MANY_LOOP_CV, 1>, st_Eq<AX_SW_DIVIDE_MANY_FACE_CV, 1>>,
     "Breaking all the face with too many trim curves !!", DivideFaceWithManyEdges, DivideFaceWithManyEdgesAll},  // form 8
    {"Exec_DivideFaceWithManyInnerLoopsAll", st_All<st_Nz<AX_SW_DIVIDE_MANY_INNER_LOOP>, HasMaxInnerLoop>,
     "Breaking faces with many inner loops !!", DivideFaceWithManyInnerLoops,
     DivideFaceWithManyInnerLoopsAll},  // form 9
    {"Exec_CutDegenFaceToAvoidNarrowPatch", st_Nz<AX_SW_AVOID_NARROW_PATCH>,
     "Cut faces at degenerated points to avoid narrow patch!!", ax_CutDegeneratedFaceInBody,
     ax_CutDegeneratedFaceAll},  // form 10
    {"Exec_ApproximateColorAll", st_Nz<AX_SW_APPROXIMATE_COLOR>, "Approximating elements' color into 0-12!!",
     [](AX_ELEMENT* b) { return ax_ApproximateColorInBody(b, st_Sw(AX_SW_APPROXIMATE_COLOR)); },
     [] { return ax_ApproximateColorAll2(st_Sw(AX_SW_APPROXIMATE_COLOR), 0); }},  // form 11
    {"Exec_cgfcdr", st_Nz<AX_SW_CHANGE_FACE_DIR>, "Modifying face direction!!", ax_AlignFaceDirInBody,
     ax_AlignFaceDirAll},  // form 12
    {"Exec_fxrtdr", st_Nz<AX_SW_ROTATE_UV_DIR>, "Modifying rotation direction!!", FixRotationDirInBody,
     FixRotationDirAll},  // form 13
    st_OwnStep("Exec_ChangeConeAxisDir", Exec_ChangeConeAxisDir),  // form 14
    {"Exec_fxswdr", st_Nz<AX_SW_TABCYL_UV_DIR>, "Modifying sweep direction!!",
     [](AX_ELEMENT* b) { return ax_fxswdrInBody(b, st_Sw(AX_SW_TABCYL_UV_DIR)); },
     [] { return ax_fxswdrAll(st_Sw(AX_SW_TABCYL_UV_DIR)); }},  // form 15
    {"Exec_mntpln", st_Eq<AX_SW_NON_LIMIT_PLANE, 1>, "Removing boundary flags from planar faces!!",
     ax_RemovePlaneBoundaryInfoInBody, ax_mntpln},  // form 16
    {"Exec_AvoidAnalyticDataOutOfRange", st_Eq<AX_SW_AVOID_ANALYTIC_OUTRANGE, 1>,
     "Converting analytic to NURBS if data are out of range which elements are allowed to exist in!!",
     ax_AvoidAnalyticDataOutOfRangeInBody},  // form 17
    {"Exec_AvoidAnalyticSurface", st_Nz<AX_SW_AVOID_ANALYTIC_SURFACE>, "Avoiding analytic surface in some condition!!",
     st_OnEach<AX_LIST_BODY_TSUR, st_AvoidAnalyticSurface>},  // form 18
    {"Exec_AvoidFlatCone", st_Nz<AX_SW_AVOID_FLAT_CONE>, "Modifying flat cones into NURBS!!",
     st_OnEach<AX_LIST_BODY_TSUR, st_AvoidFlatCone>},  // form 19
    {"Exec_ReduceCurveDegreeAll", st_Nz<AX_SW_APX_LMT_CRV_ORD>, "Reducing curve degree!!",
     [](AX_ELEMENT* b) {
         // The first switch both opens the row and supplies the degree limit, so 0 means no
         // reduction and not a limit of zero. The Bezier setting is passed along with it.
         return ax_ReduceCurveDegreeInBody(b, st_Sw(AX_SW_APX_LMT_CRV_ORD), st_Sw(AX_SW_NURBS_CV_BEZIER));
     }},  // form 20
    {"Exec_ReduceSurfaceDegreeAll", st_Nz<AX_SW_APX_LMT_SRF_ORD>, "Reducing surface degree!!",
     [](AX_ELEMENT* b) {
         // Same pattern as for curves, but with the surface limit and the surface Bezier switch,
         // so curves and surfaces can be limited independently.
         return ax_ReduceSurfaceDegreeInBody(b, st_Sw(AX_SW_APX_LMT_SRF_ORD), st_Sw(AX_SW_NURBS_SF_BEZIER));
     }},  // form 21
    {"Exec_IncreaseCurveDegreeAll", st_Nz<AX_SW_LMT_CRV_LOWER_ORD>, "Increasing curve degree!!",
     [](AX_ELEMENT* b) { return ax_IncreaseCurveDegreeInBody(b, st_Sw(AX_SW_LMT_CRV_LOWER_ORD)); }},  // form 22
    {"Exec_IncreaseSurfaceDegreeAll", st_Nz<AX_SW_LMT_SRF_LOWER_ORD>, "Increasing surface degree!!",
     [](AX_ELEMENT* b) { return ax_IncreaseSurfaceDegreeInBody(b, st_Sw(AX_SW_LMT_SRF_LOWER_ORD)); }},  // form 23
    {"Exec_DivideHeavyCurve", st_Eq<AX_SW_DIVIDE_LARGE_CV, 1>, "Breaking all the heavy curves !!",
     ax_DivideHeavyEdgeInBody, ax_DivideHeavyEdgeAll},  // form 24
    {"Exec_DivideHeavySurface", st_Nz<AX_SW_DIVIDE_LARGE_SF>, "Breaking all the heavy surfaces !!",
     DivideHeavySurface, DivideHeavySurfaceAll},  // form 25
    {"Exec_DivideHeavyFace", st_Eq<AX_SW_DIVIDE_LARGE_FACE, 1>, "Breaking all the heavy faces !!",
     ax_DivideHeavyFaceInBody, ax_DivideHeavyFaceAll},  // form 26
    {"Exec_RepairFaceBadAspect2", st_Eq<AX_SW_REPAIR_FACE_BAD_ASPECT, 1>,
     "Repairing faces whose base surface cause aspect ratio errors!!", RepairFaceBadAspectInBody,
     RepairFaceBadAspectAll},  // form 27
    st_OwnStep("Exec_isktcv", Exec_isktcv),  // form 28
    st_OwnStep("Exec_isktsf", Exec_isktsf),  // form 29
    {"Exec_AvoidCptConcentratedAll2", st_Nz<AX_SW_AVOID_CPT_CONCENTRATED>,
     "Avoiding curves/surfaces with concentrated control points!!", AvoidCptConcentrated},  // form 30
    {"Exec_DivideWidePatch", st_Eq<AX_SW_DIVIDE_WIDE_PATCH, 1>, "Divide surface patch with wide width!!",
     ax_DivideWidePatchInBody, ax_DivideWidePatchAll},  // form 31
    st_OwnStep("Exec_DividePatchForFerguson", Exec_DividePatchForFerguson),  // form 32
    st_OwnStep("Exec_MakeGeomClosedExactlyAll", Exec_MakeGeomClosedExactlyAll),  // form 33
    st_OwnStep("Exec_LimitSegmentAngleOfCircleAll", Exec_LimitSegmentAngleOfCircleAll),  // form 34
    st_OwnStep("Exec_LimitPatchAngleOfRevolutionAll2", Exec_LimitPatchAngleOfRevolutionAll2),  // form 35
    st_Repeat("Exec_AvoidFarCptAll"),  // form 36
    st_OwnStep("Exec_ModifySurfCptToAvoidNarrowPatch", Exec_ModifySurfCptToAvoidNarrowPatch),  // form 37
    {"Exec_AvoidShortSegment", st_Nz<AX_SW_AVOID_SHORT_SEGMENT>,
     "Extend curve a little to avoid curve with short segment!!",
     ax_AvoidShortSegmentInBody, ax_AvoidShortSegmentAll},  // form 38
    {"Exec_DivideHeavyCurve2", DivideHeavyCurve2Gate, "Breaking all the heavy curves !!", ax_DivideHeavyEdgeInBody,
     ax_DivideHeavyEdgeAll},  // form 39
    st_OwnStep("Exec_ModifySurfCptLocallyToAvoidNarrowPatch", Exec_ModifySurfCptLocallyToAvoidNarrowPatch),  // form 40
    {"Exec_DivideHeavySurface2", DivideHeavySurface2Gate, "Breaking all the heavy surfaces !!",
     DivideHeavySurface, DivideHeavySurfaceAll},  // form 41
    st_Repeat("Exec_DivideHeavyFace"),  // form 42
    {"Exec_PostProcessForDividingFaceInFormFunc", PostProcessDividingGate, "Post process for dividing large faces !!",
     PostProcessDividingInBody, PostProcessDividingAll},  // form 43
    st_OwnStep("Exec_ChangeSurfaceIntoFerguson", Exec_ChangeSurfaceIntoFerguson),  // form 44
    {"Exec_CheckAndModifyBadTabCylSurfAll", st_Eq<AX_SW_CHECK_SWEEPING_CURVE, 1>,
     "Checking sweeping curve of tabcyl surface!!",
     ax_CheckAndModifyBadTabCylSurfInBody, ax_CheckAndModifyBadTabCylSurfAll},  // form 45
    st_OwnStep("Exec_cluval", Exec_cluval),  // form 46
    st_OwnStep("Exec_ControlDegeneratedCurve", ControlDegeneratedCurve),  // form 47
    {"Exec_RemoveVertexLoopAll", st_Nz<AX_SW_REMOVE_VERTEX_LOOP>, "Removing vertex loops!!",
     ax_RemoveVertexLoopInBody, ax_RemoveVertexLoopAll},  // form 48
    {"Exec_stmncv", st_Eq<AX_SW_UPDATE_SHORTEST_CRV, 1>, "Updating shortest curve length!!",
     ax_UpdateShortestCrvLengthInBody, ax_UpdateShortestCrvLengthAll},  // form 49
    st_OwnStep("Exec_UpdateVolTol", UpdateVolTol),  // form 50
    {"Exec_BreakNoteHierarchyAll", st_Nz<AX_SW_BREAK_NOTE_HIERARCHY>, "Breaking note hierarchy!!",
     [](AX_ELEMENT* b) { return ax_BreakBodyNoteHierarchy(b, st_Sw(AX_SW_BREAK_NOTE_HIERARCHY)); },
     [] { return ax_BreakBodyNoteHierarchyAll(st_Sw(AX_SW_BREAK_NOTE_HIERARCHY)); }},  // form 51
    st_OwnStep("Exec_RemoveIsoGroup", RemoveIsoGroup),  // form 52
    st_OwnStep("Exec_RemoveAttribute", RemoveAttribute),  // form 53
    {"Exec_HandleReferenceAxisAll", st_In<AX_SW_HANDLE_REFERENCE_AXIS, 1, 2, 3>,
     "Handling all reference axes and half/infinite lines!!", HandleReferenceAxis},  // form 54
    {"Exec_RemoveHelixType", st_Zero<AX_SW_WRITE_HELIX_TYPE>, "Removing all helix surface types!!",
     st_OnEach<AX_LIST_BODY_FACE, st_RemoveHelixTypeInFace>},  // form 55
    st_OwnStep("Exec_ChangeSrfTypeByLimitation", Exec_ChangeSrfTypeByLimitation),  // form 56
    st_OwnStep("Exec_LimitSrfTypeNurbs", Exec_LimitSrfTypeNurbs),  // form 57
    {"Exec_AttachLineAll", st_Nz<AX_SW_LINE_FORM>, "Attaching analytic expression of line!!",
     ax_AttachLineInBody, ax_AttachLineAll},  // form 58
    {"Exec_AttachCircleAll", st_Nz<AX_SW_CIRCLE_FORM>, "Attaching analytic expression of circle!!",
     ax_AttachCircleInBody, ax_AttachCircleAll},  // form 59
    {"Exec_AttachEllipseAll", st_Nz<AX_SW_ELLIPSE_FORM>, "Attaching analytic expression of ellipse!!",
     ax_AttachEllipseInBody, ax_AttachEllipseAll},  // form 60
    st_OwnStep("Exec_RecalcRationalUvc", Exec_RecalcRationalUvc),  // form 61
    {"Exec_RecalcHighOrderUvc", st_Nz<AX_SW_LMT_UVC_ORD>, "Removing high order uv curves!!",
     [](AX_ELEMENT* b) { return ax_RemoveHighOrderUvcInBody(b, st_Sw(AX_SW_LMT_UVC_ORD)); }},  // form 62
    st_OwnStep("Exec_CleanUvShape", CleanUvShape),  // form 63
    {"Exec_CnvUvCrvIntoBezierAll", st_Eq<AX_SW_NURBS_CV_BEZIER, 2>, "Converting UV curve into Bezier!!",
     ax_CnvUvCrvIntoBezierInBody},  // form 64
    {"Exec_RemoveGapUvcGeomAll", st_All<st_Nz<AX_SW_USE_UV3D_IN_HEALING>, st_Nz<AX_SW_REMOVE_GAP_UVC>>,
     "Removing UV curve geometry for large gap edges!!", ax_RemoveGapUvcGeomInBody, ax_RemoveGapUvcGeomAll},  // form 65
    {"Exec_AvoidLinearNurbsAll", st_Nz<AX_SW_AVOID_LINEAR_NURBS_SRF>, nullptr,
     st_OnEach<AX_LIST_BODY_TSUR, st_CheckOneTSur>},  // form 66
    {"Exec_MapOneFaceToOneSrfAll", st_Nz<AX_SW_FACE_SRF_1TO1>, "Assigning one face for each surface!!",
     st_OnEach<AX_LIST_BODY_TSUR, st_MapOneFaceToOneSrf>},  // form 67
    {"Exec_CreateRefPntOnFaceInfoAll2", st_All<st_Zero<AX_SW_WRITE_SEAM_CURVE>, st_Nz<AX_SW_REFPNT_INFO_ON_FACE>>,
     "Creating reference point on face info!!",
     [](AX_ELEMENT* b) { return ax_CreateRefPntOnFaceInfoInBody(b, st_Sw(AX_SW_REFPNT_INFO_ON_FACE)); },
     [] { return ax_CreateRefPntOnFaceInfoAll(st_Sw(AX_SW_REFPNT_INFO_ON_FACE)); }},  // form 68
    {"Exec_ModifySurfParam", st_Nz<AX_SW_MODIFY_SURF_PARAM>, "Modifying surface parameters!!",
     ModifyParamOfSurfInBody, ModifyParamOfSurfAll},  // form 69
    {"Exec_MarkG1ToG0EdgeAll", st_Any<st_Nz<AX_SW_KEEP_G1_CONTINUITY>, ExtendErrorBit<ST_EXTEND_ERROR_G1_TO_G0>>,
     "Checking edges where G1 continuity between related faces were lost!!", ax_MarkG1ToG0EdgeInBody,
     ax_MarkG1ToG0EdgeAll},  // form 70
    st_OwnStep("Exec_MarkGeomNegativeWeightAll", Exec_MarkGeomNegativeWeightAll),  // form 71
    {"Exec_MarkSurfaceAlmostPlaneAll", st_Nz<AX_SW_MARK_SRF_ALMOST_PLANE>, "Checking surfaces which are almost plane!!",
     ax_MarkSurfaceAlmostPlaneInBody, ax_MarkSurfaceAlmostPlaneAll},  // form 72
    st_OwnStep("Exec_RemoveUnchangedElm", RemoveUnchangedElm),  // form 73
    {"Exec_CheckShellOpenClose2", st_Ge<AX_SW_CHECK_SHELL_CLOSE, 2>, "Setting Shell Open / Close Flag!!",
     [](AX_ELEMENT* b) { return ax_CheckShellOpenCloseInBody2(b, st_Sw(AX_SW_CHECK_SHELL_CLOSE)); },
     [] { return ax_CheckShellOpenCloseAll2(st_Sw(AX_SW_CHECK_SHELL_CLOSE)); }},  // form 74
    {"Exec_rcrshl", st_Nz<AX_SW_RECREATE_SHELL>, "Creating shell again!!",
     [](AX_ELEMENT* b) { return ax_RecreateVolumeInBody2(b, st_Sw(AX_SW_RECREATE_SHELL), 2, 0); },
     [] { return ax_rcrvol(2, st_Sw(AX_SW_RECREATE_SHELL)); }},  // form 75
    {"Exec_RemoveOpenVolume2", st_Nz<AX_SW_REMOVE_OPEN_VOL>, "Avoiding open volumes with 2 or more shells!!",
     ax_AvoidOpenVolumeWithShellInBody, ax_AvoidOpenVolumeWithShellAll},  // form 76
    {"Exec_RestoreShellOpenCloseAll", st_Nz<AX_SW_KEEP_ORG_SHL_OPCL>, "Restoring Shell Open / Close Flag!!",
     ax_RestoreShellOpenCloseInBody, ax_RestoreShellOpenCloseAll},  // form 77
    {"Exec_CompleteFeatureGroup", st_Nz<AX_SW_COMPLETE_FEATURE_GROUP>, "Adding Feature group and feature Tree!!",
     CompleteFeatureGroup, [] { return ax_CompleteFeatureGroup(st_Sw(AX_SW_COMPLETE_FEATURE_GROUP)); }},  // form 78
    {"Exec_RemoveGapAttribute", nullptr, "Removing gap attribute!!",
     [](AX_ELEMENT* b) { return ax_RemoveGapAttributeInBody(static_cast<_AX_BODY*>(b)); }},  // form 79
    {"Exec_CalculateElementVolumeAfterHealAll", st_Nz<AX_SW_CALCULATE_VOLUME>, "Calculating volume after healing!!",
     CalculateBodyVolumeAfter, [] { return ax_CalculateElementVolumeAll(0); }},  // form 80
};
// Without extern a constant at this level would be visible in this file only. The count is taken
// from the array itself, so adding or removing a row keeps it right; with forms 0 to 80 it is 81.
// It has to stand after the array, where the size is known.
extern const int g_nHealRowsForm = static_cast<int>(sizeof(g_azHealRowsForm) / sizeof(g_azHealRowsForm[0]));
