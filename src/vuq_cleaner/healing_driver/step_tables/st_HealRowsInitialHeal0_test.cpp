/*
 * Exercises healing steps through their table entries, checking when each one opens, which status
 * line it shows and whether it alters a test cube. A table of rows feeds one parameterized test,
 * which runs the step with its gate closed, then just beside the gate, then open, and compares the
 * cube's archive with a copy taken at the start. Switches, the error stack, the model's extended
 * error setting and one environment variable are shared state, so the tests clear or restore them
 * between runs. The remaining tests cover what a row can't express: completeness of the table,
 * order of lines, model bits, attribute removal and an environment setting.
 */
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace axtest;

// Each pair is a switch number and the value to give it. One list is a complete setting, applied
// on top of cleared switches, so a switch it doesn't name counts as zero.
typedef std::vector<std::pair<int, int>> Switches;

// One row of the initial and heal tables as the tests see it: the switches
// that open the step, the line it shows, settings just beside the gate that
// keep it closed, the least form that shows the call was made (null when the
// callee is real) and whether the real callee may change the cube.
struct RowCase {
    // Looked up by name in the step tables, so it has to match an entry exactly. It must also
    // start with a five-character prefix, which CaseName cuts off.
    const char* acStep;
    // An empty list means the step runs with all switches at zero. The test then skips its
    // all-zero closed pass, because that setting is already the open one.
    Switches vOpen;
    const char* acStatus;
    // Each inner list is tried alone and must hold at least one pair, since the failure message
    // reads v.front(). Watch the brace depth: {{{A, 1}}, {{B, 1}}} is two settings of one switch
    // each, while {{{A, 1}, {B, 1}}} is one setting of two switches. An empty outer list only
    // drops these extra tries; the all-zero pass still runs.
    std::vector<Switches> vClosed;
    // Compared with the names on the error stack after the open run on the body. Null skips that
    // comparison.
    const char* acLeastForm;
    // False demands that the archive after the open run on the body equals the one taken at the
    // start. True only drops the comparison; it doesn't demand a change, so a callee that finds
    // nothing to do on the cube still passes.
    bool bMayChange;
};

// Failures name the step, not the case's bytes.
void PrintTo(const RowCase& c, std::ostream* pOs)
{
    *pOs << c.acStep;
}

// A step that opens in several ways, or shows another line for another value, has one row for
// each, so names may recur: Exec_RemoveVol shows one text at 1 and another at 2. The closed lists
// pin down the gate. Exec_RecalcSelfIntSurfaceAll opens at 33, which is 32 + 1, and stays closed
// at 1 and at 32, so neither part is enough alone. Exec_MakeProfileAndAxisOfRevCoplanarAll needs 4
// in AX_SW_CLEAN_REVSRF and stays closed at 11, which is 8 + 2 + 1 and lacks that bit.
const RowCase g_aRowCase[] = {
    {"Exec_UpdateRelativeTolModel", {{AX_SW_CHECK_RELATIVE_TOL, 1}}, "Using relative tolerances regarding model size!!", {}, nullptr, false},
    {"Exec_CalculateElementVolumeBeforeHealAll", {{AX_SW_CALCULATE_VOLUME, 1}}, "Calculating volume before healing!!", {}, nullptr, true},
    {"Exec_RemoveUV3DAll", {}, "Remove all UV3D!!", {{{AX_SW_USE_UV3D_IN_HEALING, 1}}, {{AX_SW_UV3D_WRITE_SWITCH, 1}}, {{AX_SW_RESET_BAD_UVC, 8}}}, nullptr, false},
    {"Exec_PrepareAnalyticData", {{AX_SW_PREPARE_ANALYTIC_DATA, 1}}, "Preparing analytic data for curves and surfaces!!", {}, nullptr, true},
    {"Exec_SetOrgShellOpenCloseAll", {{AX_SW_KEEP_ORG_SHL_OPCL, 1}}, "Setting Original Shell Open / Close Flag!!", {}, nullptr, true},
    {"Exec_SetOrgShellOpenCloseAll", {{AX_SW_KEEP_ORG_SHL_OPCL, 2}}, "Setting Original Shell Open / Close Flag!!", {}, nullptr, false},
    {"Exec_ConstrainFreeEdgesAll", {{AX_SW_CONSTRAIN_FREE_EDGES, 1}}, "Setting constraining attribute to free edges!!", {}, nullptr, false},
    {"Exec_SetForbidChangeAttrRelatedElemAll", {}, "Setting attribute to edge and vertex related to face forbidden to change!!", {}, nullptr, true},
    {"Exec_RecalcSrfLargeDeviationFromOrgAll", {{AX_SW_RECALC_SRF_LARGE_DEVIATION_FROM_ORG, 1}}, "Recalculating surface with large deviation from original surface!!", {}, nullptr, true},
    {"Exec_TrimSelfIntersectingSurfaceAll", {{AX_SW_TRIM_SURFACE, 1}}, "Trimming self-intersecting surfaces in advance!!", {}, nullptr, false},
    {"Exec_RecalcSelfIntSurfaceAll", {{AX_SW_RECALC_ILLEGAL_SURFACE, 33}}, "Recalculating self-intersecting surfaces by rectangular surfaces!!", {{{AX_SW_RECALC_ILLEGAL_SURFACE, 1}}, {{AX_SW_RECALC_ILLEGAL_SURFACE, 32}}}, nullptr, true},
    {"Exec_RecalcSelfIntSurfaceAll", {{AX_SW_RECALC_ILLEGAL_SURFACE, 33}, {AX_SW_REMOVE_SMALL_FACE, 1}}, "Recalculating self-intersecting surfaces by rectangular surfaces!!", {}, nullptr, true},
    {"Exec_AvoidGeomNegativeWeightAll", {{AX_SW_AVOID_GEOM_NEGATIVE_WEIGHT, 1}}, "Avoiding negative weight for 3D/uv/uv3D curves and surfaces!!", {}, nullptr, true},
    {"Exec_DivideHeavySurface3", {{AX_SW_DIVIDE_LARGE_SF, 3}}, "Breaking all the heavy surfaces !!", {{{AX_SW_DIVIDE_LARGE_SF, 1}}, {{AX_SW_DIVIDE_LARGE_SF, 2}}}, nullptr, false},
    {"Exec_CreateIdAttributeAll", {{AX_SW_CREATE_ID_ATTRIBUTE, 1}}, "Creating ID for original elements!!", {}, nullptr, true},
    {"Exec_FixIllegalDegenerateCrv", {{AX_SW_FIX_ILLEGAL_DEGEN_CRV, 1}}, "Fixing degenerate edges related to different vertices!!", {}, nullptr, true},
    {"Exec_RemoveNeedlessAttributeAll", {}, "Removing unnecessary attributes!!", {}, nullptr, false},
    {"Exec_RemoveIsolatedPlaneAll", {{AX_SW_REMOVE_ISO_PLANE, 1}}, "Removing all the isolated planes!!", {{{AX_SW_REMOVE_ISO_PLANE, 2}}}, nullptr, false},
    {"Exec_RemoveSpecificPlaneAll", {{AX_SW_REMOVE_SPECIFIC_PLANE, 1}}, "Removing all specific planes!!", {}, nullptr, false},
    {"Exec_MarkOrgVolAll", {{AX_SW_KEEP_VOL_ORG, 1}}, "Checking original Volume!!", {}, nullptr, true},
    {"Exec_CnvFacePartToVolAll", {{AX_SW_FACE_PART_TO_VOLUME, 1}}, "Converting face part to volume!!", {{{AX_SW_FACE_PART_TO_VOLUME, 2}}}, nullptr, false},
    {"Exec_MakeCrvC0All", {{AX_SW_MAKE_CRV_C0, 1}}, "Fixing C0 discontinuity of curves!!", {}, nullptr, true},
    {"Exec_MakeSrfC0All", {{AX_SW_MAKE_SRF_C0, 1}}, "Fixing C0 discontinuity of surfaces!!", {}, nullptr, true},
    {"Exec_ResetCrvRationalFlagAll", {{AX_SW_RESET_CRV_RATIONAL, 1}}, "Checking rational flag of curve!!", {}, nullptr, true},
    {"Exec_ResetSurRationalFlag", {{AX_SW_RESET_SUR_RATIONAL, 1}}, "Checking rational flag of surface!!", {}, nullptr, true},
    {"Exec_ResetSurClosedFlag", {{AX_SW_RESET_SUR_CLOSED, 1}}, "Checking closed flag of surface!!", {}, nullptr, true},
    {"Exec_ResetSurPole", {{AX_SW_RESET_SUR_POLE, 1}}, "Checking pole flag of surface!!", {}, nullptr, true},
    {"Exec_ResetSurPole", {{AX_SW_MAINTAIN_SUR_DEGEN, 1}}, "Checking pole flag of surface!!", {}, nullptr, true},
    {"Exec_ResetLoopTypeAll", {{AX_SW_RESET_LOOP_TYPE, 1}}, "Modifying loop type of faces!!", {}, nullptr, true},
    {"Exec_mkfcis1", {{AX_SW_COLLAPSE_SKIN_GROUP, 8}}, "Creating isolated faces!!", {{{AX_SW_COLLAPSE_SKIN_GROUP, 7}}}, nullptr, true},
    {"Exec_AvoidSurfInternalDegen", {{AX_SW_AVOID_SURF_INTERNAL_DEGEN, 1}}, "Breaking surfaces at internal degenerate points", {}, nullptr, true},
    {"Exec_TrimTooLargeAnalyticSrfAll", {{AX_SW_TRIM_LARGE_ANALYTIC_SRF, 1}}, "Trimming too large analytic base surfaces!!", {}, nullptr, true},
    {"Exec_ValidateAnalyticSrf", {{AX_SW_VALIDATE_ANALYTIC_SRF, 1}}, "Checking the analytic surfaces are identical to NURBS!!", {}, nullptr, true},
    {"Exec_RecalcSurfFromAnalyticAll", {{AX_SW_RECALC_ANALYTIC_SRF, 1}}, "Recalculating nurbs data from analytic data for surfaces!!", {}, nullptr, true},
    {"Exec_RecalculateUvc", {{AX_SW_RECALC_UVC, 1}}, "Recalculate UV with appropriate tolerance!!", {}, nullptr, true},
    {"Exec_ResetBadUvc", {{AX_SW_RESET_BAD_UVC, 1}}, "Checking invalid UV curves!!", {}, nullptr, true},
    {"Exec_ResetBadUv3d", {{AX_SW_USE_UV3D_IN_HEALING, 1}, {AX_SW_RESET_BAD_UV3D, 1}}, "Checking invalid UV3D curves!!", {{{AX_SW_USE_UV3D_IN_HEALING, 1}}, {{AX_SW_RESET_BAD_UV3D, 1}}}, nullptr, true},
    {"Exec_RemoveHighOrderUvCurve", {{AX_SW_LMT_UVC_ORD, 4}}, "Removing high order uv curves!!", {}, nullptr, true},
    {"Exec_CheckFullBndFlag", {{AX_SW_CHECK_FULL_BND_FLAG, 1}}, "Checking full boundary flag!!", {}, nullptr, false},
    {"Exec_mdfdir0", {{AX_SW_MODIFY_DIR_FLAG, 2}}, "Correcting invalid direction flag!!", {{{AX_SW_MODIFY_DIR_FLAG, 1}}}, nullptr, false},
    {"Exec_stsfal", {{AX_SW_NORMALIZE_SRF, 1}}, "Normalizing surface parameters!!", {{{AX_SW_NORMALIZE_SRF, 2}}}, nullptr, true},
    {"Exec_AvoidTooBadCurveAll", {{AX_SW_AVOID_TOO_BAD_CURVE, 1}}, "Modifying NURBS curve with too fast verocity at a point!!", {}, nullptr, true},
    {"Exec_AvoidFarCptAll", {{AX_SW_AVOID_FAR_CPT, 1}}, "Modifying NURBS expression to avoid control points far away from curves/surfaces!!", {}, nullptr, true},
    {"Exec_creltp", {{AX_SW_CREATE_TOPOLOGY, 1}}, "Creating topological data!!", {}, nullptr, true},
    {"Exec_MarkG1ContFaceAll", {{AX_SW_KEEP_G1_CONTINUITY, 1}}, "Checking G1 continuity of original surface!!", {}, nullptr, true},
    {"Exec_RefineFreeEdge", {{AX_SW_REFINE_FREE_EDGE, 1}}, "Refining free edge geometry!!", {}, nullptr, true},
    {"Exec_RecoverIllegalVertexCodAll", {{AX_SW_RECOVER_ILLEGAL_VTX_COD, 1}}, "Checking too bad vertices!!", {}, nullptr, true},
    {"Exec_TrimRevSrfWithProfileCrossAxisAll", {{AX_SW_CLEAN_REVSRF, 8}}, "Trimming revolution surface with profile crossing axis!!", {{{AX_SW_CLEAN_REVSRF, 7}}}, nullptr, false},
    {"Exec_MakeProfileAndAxisOfRevCoplanarAll", {{AX_SW_ADJUST_REVSRF_SEAM, 1}, {AX_SW_CLEAN_REVSRF, 4}}, "Making profile and axis of revolutional surface coplanar!!", {{{AX_SW_ADJUST_REVSRF_SEAM, 1}}, {{AX_SW_CLEAN_REVSRF, 4}}, {{AX_SW_ADJUST_REVSRF_SEAM, 1}, {AX_SW_CLEAN_REVSRF, 11}}}, nullptr, true},
    {"Exec_CleanRevolutionSurf", {{AX_SW_CLEAN_REVSRF, 1}}, "Cleaning revolved surface!!", {{{AX_SW_CLEAN_REVSRF, 17}}}, nullptr, false},
    {"Exec_AdjustSeamOfRevSrfAll", {{AX_SW_ADJUST_REVSRF_SEAM, 1}}, "Modifying closed revolved surface!!", {}, nullptr, true},
    {"Exec_CreateSeamAll", {{AX_SW_CREATE_SEAM, 1}}, "Creating seam curves!!", {}, nullptr, true},
    {"Exec_CreateSeamAll", {{AX_SW_CREATE_SEAM, 2}}, "Creating seam curves!!", {}, nullptr, true},
    {"Exec_ckancv", {{AX_SW_CHECK_AN_CRV, 1}}, "Checking analytic expression of curve data !!", {}, nullptr, false},
    {"Exec_ExtendSurfPoleCutOffAll", {{AX_SW_EXTEND_SURF_POLE_CUTOFF, 1}}, "Extending surface which has small cutoff around pole !!", {}, nullptr, false},
    {"Exec_rcrsph", {{AX_SW_NON_SEAM_SPHERE, 1}}, "Recreating Sphere with no-pole!!", {}, nullptr, false},
    {"Exec_RemoveDegeneratedLoop", {{AX_SW_REMOVE_DEGEN_LOOP, 1}}, "Removing degenerated loop!!", {{{AX_SW_REMOVE_DEGEN_LOOP, 2}}}, nullptr, true},
    {"Exec_RemoveSpikeUvc", {{AX_SW_REMOVE_SPIKE_UVC, 1}}, "Removing illegal edges!!", {{{AX_SW_REMOVE_SPIKE_UVC, 3}}}, nullptr, false},
    {"Exec_RemoveSpikeUvc", {{AX_SW_REMOVE_SPIKE_UVC, 2}}, "Removing illegal edges!!", {}, nullptr, false},
    {"Exec_ckrvsf", {{AX_SW_CHECK_REV_SURFACE, 1}}, "Checking Revolution Surface !!", {{{AX_SW_CHECK_REV_SURFACE, 2}}}, nullptr, false},
    {"Exec_cptsur", {{AX_SW_COPY_SUR_SHOW, 1}}, "Copying displayed surfaces!!", {}, nullptr, true},
    {"Exec_cptsur", {{AX_SW_COPY_SUR_SHOW, 2}}, "Copying displayed surfaces!!", {}, nullptr, true},
    {"Exec_ModifyConeCylinderHeightAll", {{AX_SW_MODIFY_REVSRF_HEIGHT, 1}}, "Modify height of cone and cylinder!!", {{{AX_SW_MODIFY_REVSRF_HEIGHT, 2}}}, nullptr, true},
    {"Exec_mdfdir", {{AX_SW_MODIFY_DIR_FLAG, 1}}, "Correcting invalid direction flag!!", {}, nullptr, false},
    {"Exec_CleanCurveOnSeamAll", {{AX_SW_CLEAN_SEAM_EDGE, 1}}, "Cleaning curves on seam!!", {{{AX_SW_CLEAN_SEAM_EDGE, 2}}}, nullptr, true},
    {"Exec_SeparateOuterLoops", {{AX_SW_SEPARATE_OUTER_LOOPS, 1}}, "Separating Outer Loops in One Face!!", {{{AX_SW_SEPARATE_OUTER_LOOPS, 2}}}, nullptr, true},
    {"Exec_cklpdr", {{AX_SW_CHECK_LOOP_DIR, 1}}, "Checking direction of loop and surface!!", {}, nullptr, true},
    {"Exec_cklpdr", {{AX_SW_CHECK_TFACE_SENSE, 2}}, "Checking direction of loop and surface!!", {}, nullptr, true},
    {"Exec_CopyDisplayedEdgeAll", {{AX_SW_COPY_CRV_SHOW, 1}}, "Copying edges!!", {{{AX_SW_COPY_CRV_SHOW, 2}}}, nullptr, true},
    {"Exec_ChangeShowFlag", {{AX_SW_CHANGE_SHOW_FLAG, 1}}, "Changing show flag of elements!!", {}, nullptr, true},
    {"Exec_crfcsf", {{AX_SW_ISOSUR_TO_FACE, 1}}, "Creating fullboundary faces from isolated surfaces!!", {}, nullptr, false},
    {"Exec_RemoveDegeneratedSurfaceAll2", {{AX_SW_REMOVE_DEGEN_SURFACE, 2}}, "Removing very small surfaces!!", {{{AX_SW_REMOVE_DEGEN_SURFACE, 1}}}, nullptr, false},
    {"Exec_ckstal", {{AX_SW_CHECK_SRF_TYPE, 1}}, "Checking surface types!!", {}, nullptr, true},
    {"Exec_ckstal", {{AX_SW_CHECK_SRF_TYPE, 2}, {AX_SW_TRIM_SURFACE, 3}, {AX_SW_APP_SURFACE_INTO_ANALYTIC, 1}}, "Checking surface types!!", {}, nullptr, true},
    {"Exec_CheckRevProfileAll", {{AX_SW_CHECK_PROFILE_AXIS, 1}}, "Checking profile and axis of revolved surface!!", {{{AX_SW_CHECK_PROFILE_AXIS, 2}}}, nullptr, false},
    {"Exec_CreateAxisEdgeForRevSrfAll", {{AX_SW_CREATE_AXIS_REV, 1}}, "Creating axis line of revolution surface!!", {}, nullptr, false},
    {"Exec_MergeSkinVolume", {{AX_SW_MERGE_SKIN_VOLUME, 1}}, "merge skin volume!!", {}, nullptr, false},
    {"Exec_UnShareElementsInVolumes", {{AX_SW_NOT_SHARE_AMONG_VOL, 1}}, "Split elements shared by different volumes!!", {}, nullptr, false},
    {"Exec_UnShareElementsInShells", {{AX_SW_NOT_SHARE_AMONG_SHL, 1}}, "Split elements shared by different shells!!", {}, nullptr, false},
    {"Exec_CleanNonmanifoldEdgesAll", {{AX_SW_CLEAN_NON_MANIFOLD_EDGE, 1}}, "Cleaning non-manifold edges!!", {}, nullptr, false},
    {"Exec_StitchAll", {{AX_SW_STITCH_FREE_EDGE, 1}}, "Stitching free edges!!", {{{AX_SW_STITCH_FREE_EDGE, 2}}}, nullptr, true},
    {"Exec_CopyDisplayedEdgeAllAfterStitch", {{AX_SW_COPY_CRV_SHOW, 2}}, "Copying edges ignoring displayed flag!!", {{{AX_SW_COPY_CRV_SHOW, 1}}}, nullptr, true},
    {"Exec_RemoveVol", {{AX_SW_REMOVE_VOL, 1}}, "Suppressing volumes with only a face!!", {{{AX_SW_REMOVE_VOL, 3}}}, nullptr, false},
    {"Exec_RemoveVol", {{AX_SW_REMOVE_VOL, 2}}, "Suppressing all volumes!!", {}, nullptr, true},
    {"Exec_RemoveOpenVolume", {{AX_SW_REMOVE_OPEN_VOL, 1}}, "Suppressing volumes with open shell!!", {}, nullptr, false},
    {"Exec_CreateSkinGroup", {{AX_SW_CREATE_SKIN_GROUP, 2}}, "Creating Skin Group as Volume!!", {{{AX_SW_CREATE_SKIN_GROUP, 2}, {AX_SW_STITCH_FREE_EDGE, 1}}}, nullptr, true},
    {"Exec_cvnbln", {{AX_SW_APP_CURVE_INTO_LINE, 1}}, "Approximating free form curves into lines!!", {{{AX_SW_APP_CURVE_INTO_LINE, 2}}}, nullptr, false},
    {"Exec_ConvertNurbsToCircle", {{AX_SW_APP_CURVE_INTO_CIRCLE, 1}}, "Approximating curves into circles!!", {}, nullptr, false},
    {"Exec_CheckCurveType", {{AX_SW_CHECK_CRV_TYPE, 1}}, "Checking curve types!!", {}, nullptr, true},
    {"Exec_HealEdgeRoughlyAll", {{AX_SW_HEAL_EDGE_ROUGHLY, 1}}, "Healing gap edge roughly!!", {}, nullptr, true},
    {"Exec_brkc0c", {{AX_SW_DIVIDE_CREASE_CRV, 1}}, "Breaking all the cusp curves!!", {}, nullptr, false},
    {"Exec_brkc0c", {{AX_SW_DIVIDE_CREASE_CRV, 1}, {AX_SW_DIVIDE_CREASE_CRV_CX_DISCONTINUITY, 1}}, "Breaking all C1 discontinuous curves!!", {}, nullptr, false},
    {"Exec_BreakG2DiscontinuousCurve", {{AX_SW_DIVIDE_CREASE_CRV, 2}}, "Breaking all G2 discontinuous curves!!", {{{AX_SW_DIVIDE_CREASE_CRV, 1}}, {{AX_SW_DIVIDE_CREASE_CRV, 3}}}, nullptr, false},
    {"Exec_BreakG2DiscontinuousCurve", {{AX_SW_DIVIDE_CREASE_CRV, 4}, {AX_SW_DIVIDE_CREASE_CRV_CX_DISCONTINUITY, 2}}, "Breaking all C2 discontinuous curves!!", {}, nullptr, false},
    {"Exec_BreakGeometricCuspAll", {{AX_SW_BREAK_GEOMETRIC_CUSP, 1}}, "Breaking edges at geometric cusp!!", {}, nullptr, true},
    {"Exec_DivideSpiralSurface", {{AX_SW_CHECK_SPIRAL, 1}}, "Dividing spiral surface!!", {}, nullptr, false},
    {"Exec_DivideSpiralSurface", {{AX_SW_CHECK_SPIRAL, 4}}, "Dividing spiral surface!!", {}, nullptr, false},
    {"Exec_stbfal2", {{AX_SW_TRIM_SURFACE, 1}, {AX_SW_CALCULATE_VERTEX, 1}, {AX_SW_HEAL_EDGE_ON_FACE, 1}}, "Setting boundary flags!!", {{{AX_SW_TRIM_SURFACE, 1}, {AX_SW_CALCULATE_VERTEX, 1}}, {{AX_SW_TRIM_SURFACE, 1}, {AX_SW_HEAL_EDGE_ON_FACE, 1}}, {{AX_SW_CALCULATE_VERTEX, 1}, {AX_SW_HEAL_EDGE_ON_FACE, 1}}, {{AX_SW_TRIM_SURFACE, 1}, {AX_SW_CALCULATE_VERTEX, 1}, {AX_SW_SET_BOUNDARY_FLAG, 2}}}, nullptr, false},
    {"Exec_stbfal2", {{AX_SW_TRIM_SURFACE, 1}, {AX_SW_CALCULATE_VERTEX, 1}, {AX_SW_SET_BOUNDARY_FLAG, 1}}, "Setting boundary flags!!", {}, nullptr, false},
    {"Exec_trsfal0", {{AX_SW_TRIM_SURFACE, 1}}, "Trimming base surfaces by their effective parameter range!!", {{{AX_SW_TRIM_SURFACE, 1}, {AX_SW_RESET_BAD_UVC, 128}}, {{AX_SW_TRIM_SURFACE, 1}, {AX_SW_CALCULATE_VERTEX, 1}}, {{AX_SW_CONTROL_REVSRF_TRIM, 2}}}, nullptr, false},
    {"Exec_trsfal0", {{AX_SW_CONTROL_REVSRF_TRIM, 1}}, "Trimming base surfaces by their effective parameter range!!", {}, nullptr, false},
    {"Exec_AdjustSeamInHeal2", {{AX_SW_ADJUST_REVSRF_SEAM_IN_HEALING, 1}}, "Modifying closed revolved surface!!", {{{AX_SW_ADJUST_REVSRF_SEAM_IN_HEALING, 1}, {AX_SW_TRIM_SURFACE, 1}}}, nullptr, true},
    {"Exec_AdjustSeamInHeal2", {{AX_SW_ADJUST_REVSRF_SEAM_IN_HEALING, 3}, {AX_SW_TRIM_SURFACE, 1}, {AX_SW_CALCULATE_VERTEX, 1}}, "Modifying closed revolved surface!!", {}, nullptr, true},
    {"Exec_dvncfc", {{AX_SW_DIVIDE_CLOSING_FACE, 1}}, "Dividing faces that might be closed after removing short curve and sliver faces!!", {}, nullptr, false},
    {"Exec_AvoidBadSeamEdgeAll", {{AX_SW_AVOID_BAD_SEAM_EDGE, 1}}, "Avoiding bad position of edge on seam!!", {}, nullptr, false},
    {"Exec_dlshrt0", {{AX_SW_REMOVE_DEGEN_SURFACE, 1}}, "Removing very small surfaces!!", {{{AX_SW_REMOVE_DEGEN_SURFACE, 2}}}, nullptr, false},
    {"Exec_dlshrt0", {{AX_SW_MERGE_SHORT_CURVE, 1}}, "Removing all the short curves!!", {}, nullptr, false},
    {"Exec_ApproximateTinyCurveIntoLine", {{AX_SW_APP_CURVE_INTO_LINE, 2}}, "Approximating tiny free form curves into lines!!", {{{AX_SW_APP_CURVE_INTO_LINE, 1}}}, nullptr, false},
    {"Exec_rmdpcv", {{AX_SW_REMOVE_DPL_EDGE, 1}}, "Merging identical edges into 1!!", {{{AX_SW_REMOVE_DPL_EDGE, 2}}}, nullptr, false},
    {"Exec_ApproximateCreasedSurfaceAll", {{AX_SW_APP_CREASE_SRF, 1}}, "Approximating creased surfaces !!", {}, nullptr, false},
    {"Exec_DivideSelfIntInnerLoop", {{AX_SW_DIVIDE_SELFINT_INNER_LOOP, 1}}, "Separating touching 2 inner loop into several loops !!", {}, nullptr, false},
    {"Exec_CleanFoldedSurface", {{AX_SW_CLEAN_FOLDED_SURFACE, 1}}, "Clean folded surfaces!!", {}, nullptr, false},
    {"Exec_BreakSurfWithUvParallelCornerAll", {{AX_SW_RECALC_ILLEGAL_SURFACE, 16}}, "Breaking surfaces if its corner is parallel!!", {{{AX_SW_RECALC_ILLEGAL_SURFACE, 32}}}, nullptr, false},
    {"Exec_RemoveTooBadSelfIntSurface", {{AX_SW_AVOID_BENDING_SHAPE, 2}}, "Removing too bad self-intersecting surfaces!!", {{{AX_SW_AVOID_BENDING_SHAPE, 1}}}, nullptr, false},
    {"Exec_RetrimSurfaceBoundaryWithReversal", {{AX_SW_TRIM_SURFACE_BOUNDARY_REVERSAL, 1}}, "Trimming surfaces whose boundary is reversed!!", {}, nullptr, false},
    {"Exec_brc0sf", {{AX_SW_DIVIDE_CREASE_SRF, 1}}, "Breaking all the crease surfaces !!", {}, nullptr, false},
    {"Exec_BreakG2DiscontinuousSurface", {{AX_SW_DIVIDE_CREASE_SRF, 3}}, "Breaking all G2 discontinuous surfaces!!", {{{AX_SW_DIVIDE_CREASE_SRF, 2}}}, nullptr, false},
    {"Exec_ImproveBezierParam", {{AX_SW_RESET_BEZIER_KNOT, 1}}, "Improving parameterization of Bezier curve!!", {}, nullptr, true},
    {"Exec_DivideSelfIntFaceForRemoveSeam", {{AX_SW_WRITE_SEAM_CURVE, 1}}, "Merging seam edge of closed face!!", {}, nullptr, false},
    {"Exec_DividePrimitiveSurface", {{AX_SW_DIVIDE_CLOSE_PRIMIVIVE, 1}}, "Dividing all the closed surface in primitives!!", {{{AX_SW_DIVIDE_CLOSE_PRIMIVIVE, 2}}}, nullptr, false},
};

// The names of the records on the error stack, which is then cleared.
std::set<std::string> TakeErrorNames()
{
    // The names are copied into strings before erClear() empties the stack, so the result outlives
    // the records. Being a set, it keeps one copy of a name recorded several times and loses the
    // order of the records. An empty stack gives an empty set.
    std::set<std::string> s;
    const ER_STACK* pzStack = zbGetErrorStack();
    for (int32_t i = 0; i < pzStack->nEntry; ++i)
        s.insert(pzStack->aEntry[i].acName);
    erClear();
    return s;
}

// A record of the function: the stack keeps names cut to its field size.
bool Names(const std::set<std::string>& sName, const std::string& strFunction)
{
    // A shortened match is accepted only for a name that fills its field, leaving one place for
    // the terminator. If ER_NAME_SIZE were 32, a recorded name of 31 characters would match any
    // function name that begins with it, while one of 30 characters would have to match in full.
    // The call rfind(s, 0) == 0 is the prefix test. Without the length condition, a short name
    // would wrongly match every longer function that starts the same way.
    for (const std::string& s : sName)
        if (s == strFunction || (s.size() + 1 == ER_NAME_SIZE && strFunction.rfind(s, 0) == 0))
            return true;
    return false;
}

// Tells the test whether the all-zero setting is an open or a closed one for this row.
bool OpenWithAllZero(const RowCase& c)
{
    return c.vOpen.empty();
}

// Joins the cube and step helpers of the common fixture with one RowCase per test, which
// GetParam() returns.
class HealRowsInitialHeal0Test : public HealStepFixture, public ::testing::WithParamInterface<RowCase> {
};

// Closed gates show nothing and do nothing; the open gate shows the line
// once and reaches its operation, for the body and for the model.
TEST_P(HealRowsInitialHeal0Test, GateLineAndCall)
{
    const RowCase& c = GetParam();
    // A misspelt or missing step ends the test here, before any run is judged by its name.
    ASSERT_NE(nullptr, st_FindHealStep(c.acStep));
    // Taken before the first run and used for all later comparisons. The closed runs have to leave
    // the cube equal to it, so it is still the right reference when the gate opens.
    const BrepArchiveBytes vClean = Archive();
    // Here the switches are not cleared first, so the pass relies on the fixture starting with
    // them at zero. Rows with an empty vOpen, such as Exec_RemoveUV3DAll, would run in this state
    // and are left out.
    if (!OpenWithAllZero(c)) {
        for (const bool bModel : {false, true}) {
            // Starts at -1 so that the check for 0 also proves that the step was really run and
            // returned, not just that nothing went wrong.
            int iRc = -1;
            EXPECT_TRUE(Shown([&] { iRc = RunStep(c.acStep, bModel); }).empty());
            EXPECT_EQ(0, iRc);
        }
        // Errors and archive are checked once after both forms, so a failure here may come from
        // the body run or the model run.
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vClean == Archive());
    }
    // This pass uses the body form only, and asks less of the output than the all-zero pass: the
    // row's own line must not be shown once, but other text is not rejected.
    for (const Switches& v : c.vClosed) {
        // Clears what the previous list set. In the Exec_MakeProfileAndAxisOfRevCoplanarAll row
        // the first list sets AX_SW_ADJUST_REVSRF_SEAM to 1 and the second sets AX_SW_CLEAN_REVSRF
        // to 4; without this call both would be set during the second try and the gate would open.
        ax_ClearAllSwitch();
        SetSwitches(v);
        int iRc = -1;
        const std::vector<std::string> vLine = Shown([&] { iRc = RunStep(c.acStep); });
        EXPECT_FALSE(ShownOnce(vLine, c.acStatus)) << v.front().first << "=" << v.front().second;
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vClean == Archive());
    }
    // The last closed list is still in force at this point. For Exec_CreateSkinGroup it leaves
    // AX_SW_STITCH_FREE_EDGE at 1, which would keep the step closed although
    // AX_SW_CREATE_SKIN_GROUP is 2.
    ax_ClearAllSwitch();
    SetSwitches(c.vOpen);
    // The return code of the open run is not checked: the row promises the line and, through
    // bMayChange, the state of the cube, but not that the operation succeeds.
    EXPECT_TRUE(ShownOnce(Shown([&] { RunStep(c.acStep); }), c.acStatus));
    // Empties the stack as well as reading it, so records of the body run can't mix with those of
    // the model run below.
    const std::set<std::string> sName = TakeErrorNames();
    if (c.acLeastForm != nullptr) {
        EXPECT_TRUE(Names(sName, c.acLeastForm)) << c.acLeastForm;
    }
    // Has to come before the model run, because the promise is tested for the body form alone.
    if (!c.bMayChange) {
        EXPECT_TRUE(vClean == Archive());
    }
    // Runs on the cube as the body run left it, changed or not, so only the status line is
    // checked.
    EXPECT_TRUE(ShownOnce(Shown([&] { RunStep(c.acStep, true); }), c.acStatus));
    // Called for its clearing effect; the records left by the model run are dropped without a
    // check.
    TakeErrors();
}

// The row index keeps the names unique, since GoogleTest refuses duplicates and several steps have
// more than one row. The call substr(5) drops the leading "Exec_", so the first row becomes
// "0_UpdateRelativeTolModel". A step name shorter than five characters would make substr throw.
std::string CaseName(const ::testing::TestParamInfo<RowCase>& z)
{
    return std::to_string(z.index) + "_" + std::string(z.param.acStep).substr(5);
}

// Makes one test per row. Inserting a row in the middle of the table shifts the index, and so the
// test name, of each row after it.
INSTANTIATE_TEST_SUITE_P(Rows, HealRowsInitialHeal0Test, ::testing::ValuesIn(g_aRowCase), CaseName);

// Has no parameter interface because these tests take no row; GetParam() is meant for tests
// written with TEST_P.
class HealRowsInitialHeal0StepTest : public HealStepFixture {
};

// Every placeholder is gone: each step of the file is found and no entry
// of the initial table or of heal 0 to 106 is left that never runs.
TEST_F(HealRowsInitialHeal0StepTest, EveryEntryHasItsStep)
{
    // Walks the table itself, not the rows above, so an entry added to the table is checked here
    // even if no RowCase names it.
    for (int i = 0; i < g_nHealRowsInitialHeal0; ++i) {
        const HealStepRow& z = g_azHealRowsInitialHeal0[i];
        SCOPED_TRACE(z.acName);
        EXPECT_NE(st_Never, z.pfGate);
        // An entry marked bRepeat may lack functions of its own. Any other entry needs at least
        // one of the three, or opening its gate would have nothing to call.
        EXPECT_TRUE(z.bRepeat || z.pfStep != nullptr || z.pfBody != nullptr || z.pfModel != nullptr);
        // Fatal, because the next line dereferences the result of the same lookup.
        ASSERT_NE(nullptr, st_FindHealStep(z.acName));
        // The lookup must return an entry that is not a repeat. When z is itself a repeat, its
        // name therefore has to lead to a different entry, one that passes the function check
        // above by having a function.
        EXPECT_FALSE(st_FindHealStep(z.acName)->bRepeat);
    }
}

// The two lines of the Bezier step come in order, the surfaces first.
TEST_F(HealRowsInitialHeal0StepTest, BezierStepShowsSurfacesThenCurves)
{
    ax_SetSwitch(AX_SW_RESET_BEZIER_KNOT, 1);
    const std::vector<std::string> vLine = Shown([&] { RunStep("Exec_ImproveBezierParam"); });
    EXPECT_TRUE(ShownOnce(vLine, "Improving parameterization of Bezier surface!!"));
    EXPECT_TRUE(ShownOnce(vLine, "Improving parameterization of Bezier curve!!"));
    // Both positions start one past the last line, meaning not found. If the surface line is
    // missing, iSurface stays at the size and can't be less than iCurve, so the order check fails.
    // If only the curve line is missing, the order check would pass, and the ShownOnce check above
    // is what catches it.
    size_t iSurface = vLine.size(), iCurve = vLine.size();
    for (size_t i = 0; i < vLine.size(); ++i) {
        if (vLine[i].find("Bezier surface") != std::string::npos)
            iSurface = i;
        if (vLine[i].find("Bezier curve") != std::string::npos)
            iCurve = i;
    }
    EXPECT_LT(iSurface, iCurve);
    TakeErrors();
}

// The steps gated by the model's extended error-information switch: bit
// 0x100 stores the surface types, bit 0x8 marks G1-continuous faces; other
// bits keep them closed.
TEST_F(HealRowsInitialHeal0StepTest, ExtendedErrorInfoBitsOpenTheirSteps)
{
    // One step, the single bit that opens it and the line it then shows.
    struct Case {
        const char* acStep;
        int32_t iBit;
        const char* acStatus;
    };
    // Exec_MarkG1ContFaceAll also has a row in the table above, where the switch
    // AX_SW_KEEP_G1_CONTINUITY opens it. Here that switch is not set, so the model's bit has to
    // open the gate by itself.
    const Case aCase[] = {
        {"Exec_StoreOriginalSurfaceTypeAll", 0x100, "Storing original surface type for faces"},
        {"Exec_MarkG1ContFaceAll", 0x8, "Checking G1 continuity of original surface!!"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acStep);
        ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0);
        EXPECT_TRUE(Shown([&] { EXPECT_EQ(0, RunStep(c.acStep)); }).empty());
        // Sets the low eight bits except the one under test. For 0x8 this gives 0xf7; for 0x100 it
        // gives 0xff, as that bit lies above the low byte. A gate that tested for any non-zero
        // value would open here and fail the check.
        ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0xff & ~c.iBit);
        EXPECT_FALSE(ShownOnce(Shown([&] { RunStep(c.acStep); }), c.acStatus));
        // The bit alone must be enough, with all the others at zero.
        ax_SetSwitchExtendErrorInfo(ax_GetModel(), c.iBit);
        EXPECT_TRUE(ShownOnce(Shown([&] { RunStep(c.acStep); }), c.acStatus));
        // Drops the records of the open run so that the next step starts with an empty stack.
        TakeErrors();
    }
    // The value is kept on the model and not among the switches, so it is put back to 0
    // explicitly.
    ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0);
}

// The always-run attribute clean-up takes the check records (ids 100 to
// 220) off the body and its faces, and leaves the cancelled-check record
// (type 98) and other attributes; the model form does the same for every
// loaded body.
TEST_F(HealRowsInitialHeal0StepTest, NeedlessAttributeStepRemovesOnlyCheckRecords)
{
    // Both ids lie inside the range that is removed. Of the two kept ids, 98 lies just below its
    // lower end, which guards that limit.
    const int aiRemoved[] = {102, 174};
    const int aiKept[] = {98, 50};
    // Both passes work on the same cube and in this order; the expected counts below depend on it.
    for (const bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model" : "body");
        AX_ELEMENT* pzFace = m_zCube.vFace[0];
        AX_ELEMENT* apz[1] = {pzFace};
        // Creation has to succeed, or the test stops: a record that was never made would look the
        // same as one that was removed.
        for (const int i : aiRemoved)
            ASSERT_EQ(0, ax_CreateAttributeWithRelElm(i, 1, apz, nullptr));
        for (const int i : aiKept)
            ASSERT_EQ(0, ax_CreateAttributeWithRelElm(i, 1, apz, nullptr));
        EXPECT_TRUE(ShownOnce(Shown([&] { EXPECT_EQ(0, RunStep("Exec_RemoveNeedlessAttributeAll", bModel)); }),
                              "Removing unnecessary attributes!!"));
        // The second pass creates these records anew, so the model form has something of its own
        // to remove.
        for (const int i : aiRemoved)
            EXPECT_TRUE(MarksOf(pzFace, i).empty()) << i;
        for (const int i : aiKept) {
            // Each pass adds one record of each kept type and the step removes none of them. After
            // the body pass the face has 1, and after the model pass it has 1 + 1 = 2.
            EXPECT_EQ(static_cast<size_t>(bModel ? 2 : 1), MarksOf(pzFace, i).size()) << i;
        }
        EXPECT_EQ(0, TakeErrors());
    }
}

// The far-control-point ratio of heal 41 read from the environment: a value
// below 1, which the far test refuses, counts as 1; one that is not a
// whole integer keeps the default. Either way every edge of the cube is
// checked without a failure (the edge walk prints and clears what fails).
std::vector<std::string> g_vPrinted;

// Receives each line printed through the error callback. The context pointer is ignored, as the
// lines go to the shared list.
void st_CollectPrinted(void*, const char* acLine)
{
    // Copies the text, so the list doesn't depend on how long the caller's buffer lives. A null
    // line becomes an empty string, because building a std::string from null is undefined; it
    // still counts as an entry and so as a failure.
    g_vPrinted.emplace_back(acLine != nullptr ? acLine : "");
}

// The ratio itself is not read back. For each value the evidence is that the step returns 0,
// leaves no error record and prints nothing.
TEST_F(HealRowsInitialHeal0StepTest, FarControlPointRatioFromTheEnvironmentIsKeptInRange)
{
    // Covers values below 1, a number with blanks around it, a number with trailing text, plain
    // text, and a twenty-digit number that is too large for a 64-bit integer.
    const char* const aacValue[] = {"0", "-5", " 20 ", "12x", "abc", "99999999999999999999"};
    // Without this switch the gate stays closed, and each value would pass without the step having
    // looked at an edge.
    ax_SetSwitch(AX_SW_AVOID_FAR_CPT, 1);
    for (const char* ac : aacValue) {
        SCOPED_TRACE(ac);
        // The last argument, 1, makes setenv replace the value of the previous round.
        setenv("QRV_MAX_RATIO_FAR_CPT", ac, 1);
        // Lines from an earlier value must not be reported under the trace of this one.
        g_vPrinted.clear();
        // Needed beside the check of the error stack: failures that the edge walk prints and then
        // clears are gone from the stack when the step returns.
        erSetCallback(nullptr, st_CollectPrinted);
        int iRc = -1;
        Shown([&] { iRc = RunStep("Exec_AvoidFarCptAll"); });
        // Removed straight after the run, so that g_vPrinted holds just what this run printed.
        erSetCallback(nullptr, nullptr);
        EXPECT_EQ(0, iRc);
        EXPECT_TRUE(TakeErrorNames().empty());
        // Each printed line becomes a failure of its own with its text, so the report shows what
        // went wrong and not merely that the list wasn't empty.
        for (const std::string& s : g_vPrinted)
            ADD_FAILURE() << s;
    }
    // The environment belongs to the whole process, so the last value would otherwise reach later
    // tests that run the same step.
    unsetenv("QRV_MAX_RATIO_FAR_CPT");
}

}  // namespace
