// Every step of the face-surface and topology repair as the healing step
// tables reach it: the row opens on its switches, shows its line once, and
// calls the step's model entry for the whole model and its body entry for
// one body. The model holds three cubes, the third not loaded. A step that
// is not built yet refuses in its body entry, once for every loaded body
// under the model entry; a built one walks its list over every loaded body
// and no other, which the walks' element trace shows.
#include "vuq_cleaner/face_surface_repair/ax_AdjustSpherePoleAll.h"
#include "vuq_cleaner/face_surface_repair/ax_AvoidLoopStartingAtPoleAll.h"
#include "vuq_cleaner/face_surface_repair/ax_AvoidShortSegmentAll.h"
#include "vuq_cleaner/face_surface_repair/ax_AvoidSurfInternalDegenAll.h"
#include "vuq_cleaner/face_surface_repair/ax_BreakHighCurvatureCurveAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CheckAndModifyBadTabCylSurfAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CheckRevProfileAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanCurveOnSeamAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanFoldedSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanRevSurfAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CleanUvShapeInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_CreateAxisEdgeForRevSrfAll.h"
#include "vuq_cleaner/face_surface_repair/ax_CutDegeneratedFaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfPoleCutOffAll.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithDegenUvcInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithNarrowPatchAll.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvParallelCornerInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvcCptOutRangeInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_FitFaceDegenSurfToVertexInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_FitSurfFullBndInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_FitSurfaceOfBadFaceInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_HealByProjectOnPriorityFaceInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_HealByProjectVeryLargeFaceInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_HealUvGapAll.h"
#include "vuq_cleaner/face_surface_repair/ax_HealUvEdgeGapAll.h"
#include "vuq_cleaner/face_surface_repair/ax_MakeProfileAndAxisOfRevCoplanarAll.h"
#include "vuq_cleaner/face_surface_repair/ax_MarkFaceWithChangedSurfaceTypeAll.h"
#include "vuq_cleaner/face_surface_repair/ax_ModifyFacesG1ContinuityInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_RecalcHighCurvatureSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RefineVertexCodAgainInBody.h"
#include "vuq_cleaner/face_surface_repair/ax_RemoveForbidChangeAttrRelatedElemAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RemoveTooBadSelfIntSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RemoveUV3DAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RepairFaceBadRatioAll.h"
#include "vuq_cleaner/face_surface_repair/ax_RetrimSurfaceBoundaryWithReversalAll.h"
#include "vuq_cleaner/face_surface_repair/ax_SetForbidChangeAttrRelatedElemAll.h"
#include "vuq_cleaner/face_surface_repair/ax_SplitVertexByLoopsAll.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimFaceClosedProfileSubrevolutionSurfaceAll.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimRevSrfWithProfileCrossAxisAll.h"
#include "vuq_cleaner/face_surface_repair/ax_TrimSelfIntersectingTabcylAll.h"
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"
#include "vuq_cleaner/healing_driver/vertices_edges/Exec_HealUvEdgeGapAll.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ChangeShowFlagAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveVolAll.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RestoreShellOpenCloseAll.h"
#include "vuq_cleaner/repair_steps/ax_LimitSrfTypeNurbsAll.h"
#include "vuq_cleaner/repair_steps/ax_MakeGeomPeriodicAll.h"
#include "vuq_cleaner/repair_steps/ax_ModifySurfaceIntoFergusonAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcSurfFromAnalyticAll.h"
#include "vuq_cleaner/repair_steps/ax_RemoveIllegalUvGeometryAll.h"
#include "vuq_cleaner/repair_steps/ax_StoreOriginalSurfaceTypeAll.h"
#include "vuq_cleaner/representation_fix/ax_cptsur.h"
#include "vuq_cleaner/topology_repair/ax_AttachLineAll.h"
#include "vuq_cleaner/topology_repair/ax_AvoidFaceWithAcuteConEdgesAll.h"
#include "vuq_cleaner/topology_repair/ax_BreakBendingEdgeAll.h"
#include "vuq_cleaner/topology_repair/ax_BreakFaceAtHoleSideAll.h"
#include "vuq_cleaner/topology_repair/ax_BreakSurfWithUvParallelCornerAll.h"
#include "vuq_cleaner/topology_repair/ax_CleanFacesDuplicatePartlyInBody.h"
#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldEdgesAll.h"
#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldVerticesInBody.h"
#include "vuq_cleaner/topology_repair/ax_ConstrainFreeEdgesAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideAllClosedSurface.h"
#include "vuq_cleaner/topology_repair/ax_DivideAnalyticSrfInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideEdgeOfGivenLengthInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideFace2DegenAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyEdgesInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideFaceWithManyInnerLoopsAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideHeavyEdgeAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideHeavyFaceInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideHeavySurfaceInBody.h"
#include "vuq_cleaner/topology_repair/ax_DividePrimitiveSurfaceAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideRevSurfAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideSmallSelfIntFaceAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideWidePatchAll.h"
#include "vuq_cleaner/topology_repair/ax_MergeFilletCornerInBody.h"
#include "vuq_cleaner/topology_repair/ax_MergeVertexRelatedToIsoEdgeInBody.h"
#include "vuq_cleaner/topology_repair/ax_RefineVertexCodOnDgnInBody.h"
#include "vuq_cleaner/topology_repair/ax_RemoveBodyIsoGroup.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateFaceInBody2.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateSurfaceInBody.h"
#include "vuq_cleaner/topology_repair/ax_RemoveFaceAcutePortionAll.h"
#include "vuq_cleaner/topology_repair/ax_RemoveFullBndFaceAll.h"
#include "vuq_cleaner/topology_repair/ax_RemoveModelIsoGroup.h"
#include "vuq_cleaner/topology_repair/ax_RemoveVertexLoopInBody.h"
#include "vuq_cleaner/topology_repair/ax_RestoreConnectedVertexAll.h"
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTol.h"
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTolInBody.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_TraceElement.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace axtest;

// Each pair is a switch number and the value it is set to, so {{296, 2}, {153, 1}} sets switch 296
// to 2 and switch 153 to 1. An empty list is a valid setting too: the row is then called with the
// switches as Open() clears them, as for Exec_RemoveUV3DAll.
typedef std::vector<std::pair<int, int>> Settings;

// What opens a row besides its switches.
enum class Extra { None, ExtendErrorInfo, Cad114, MaxInnerLoop };

// A body entry that is not built yet is named; a built one walks the list
// (-1: several lists; -2: no walk the trace can see).
struct TableRow {
    // The name under which the step is looked up and run. It need not be unique here:
    // Exec_CleanUvShape has one row per switch setting, with a different entry and line in each,
    // while the two rows of Exec_TrimSelfIntersectingSurfaceAll share switches and line and differ
    // just in their entries. Anything that identifies a case must therefore not rest on the name
    // alone.
    const char* acWrapper;
    Settings vOpen;
    Extra eExtra;
    const char* acStatus;
    std::function<int()> fnModel;
    std::function<int(AX_ELEMENT*)> fnBody;
    const char* acRefusing;
    int iList;
    // The refusing entry is the model's own, also for one body.
    bool bModelOnly = false;
};

// GoogleTest finds this overload through the namespace of TableRow and uses it when it prints the
// parameter of a case. Without it the struct would come out as a dump of its raw bytes, and a
// failure would not show which step it belongs to.
void PrintTo(const TableRow& r, std::ostream* pOs)
{
    *pOs << r.acWrapper;
}

// Being negative, this makes BodiesOf() look up no list type, so the element types go unchecked.
// The set of bodies reached is still compared, so such a step must leave at least one traced
// element in each body it should visit.
const int kAnyList = -1;
// Ends the test before the trace is looked at, which leaves the return code and the shown line as
// the checks. The row of Exec_CleanRevolutionSurf2 spells the value out as -2, so a new value here
// must go there as well; otherwise that row would be handled like kAnyList.
const int kNoWalk = -2;

// Wraps a model entry that takes no argument. The function is a template argument, so the lambda
// needs no capture and the table can name the entry in a few characters. Entries with further
// arguments, such as ax_StitchAllWithTol(0.01), cannot go through it and stand in the table as
// lambdas of their own.
template <int (*F)()>
std::function<int()> M()
{
    // F is fixed at compile time, so each entry gets its own instantiation, and a function of
    // another signature is refused by the compiler instead of failing in a test run.
    return [] { return F(); };
}
// The counterpart of M for entries that take one body and nothing else. Where the body entry has
// more parameters, its row passes them in a lambda, and the values must agree with those of the
// model entry beside it: 5 and 0 in both lambdas of Exec_DivideFaceWithManyInnerLoopsAll.
template <int (*F)(AX_ELEMENT*)>
std::function<int(AX_ELEMENT*)> B()
{
    return [](AX_ELEMENT* p) { return F(p); };
}

// clang-format off
const TableRow g_aRow[] = {
    {"Exec_AdjustSpherePole", {{233, 1}}, Extra::None, "Adjusting sphere pole to vertex!!", M<ax_AdjustSpherePoleAll>(), B<ax_AdjustSpherePoleInBody>(), nullptr, 12},
    {"Exec_AttachCircleAll", {{31, 1}}, Extra::None, "Attaching analytic expression of circle!!", M<ax_AttachCircleAll>(), B<ax_AttachCircleInBody>(), nullptr, 9},
    {"Exec_AttachEllipseAll", {{32, 1}}, Extra::None, "Attaching analytic expression of ellipse!!", M<ax_AttachEllipseAll>(), B<ax_AttachEllipseInBody>(), nullptr, 9},
    {"Exec_AvoidFaceWithAcuteConEdges", {{241, 1}}, Extra::None, "Avoid face with acutely connected edges!!", M<ax_AvoidFaceWithAcuteConEdgesAll>(), B<ax_AvoidFaceWithAcuteConEdgesInBody>(), nullptr, 12},
    {"Exec_AvoidLoopStartingAtPoleAll", {{76, 1}}, Extra::None, "Modifying loop starting at pole of the surface!!", M<ax_AvoidLoopStartingAtPoleAll>(), B<ax_AvoidLoopStartingAtPoleInBody>(), nullptr, 10},
    {"Exec_AvoidShortSegment", {{285, 1}}, Extra::None, "Extend curve a little to avoid curve with short segment!!", M<ax_AvoidShortSegmentAll>(), B<ax_AvoidShortSegmentInBody>(), nullptr, 9},
    {"Exec_AvoidSurfInternalDegen", {{183, 1}}, Extra::None, "Breaking surfaces at internal degenerate points", [] { return ax_AvoidSurfInternalDegenAll(1); }, [](AX_ELEMENT* p) { return ax_AvoidSurfInternalDegenInBody(p, 1); }, nullptr, 10},
    {"Exec_BreakBendingEdge", {{312, 1}}, Extra::None, "Breaking bending edges!!", M<ax_BreakBendingEdgeAll>(), B<ax_BreakBendingEdgeInBody>(), nullptr, 12},
    {"Exec_BreakBendingSurface", {{312, 2}}, Extra::None, "Breaking bending surfaces!!", M<ax_BreakBendingSurfaceAll>(), B<ax_BreakBendingSurfaceInBody>(), nullptr, kAnyList},
    {"Exec_BreakFaceAtHoleSideAll", {{170, 1}}, Extra::None, "Breaking faces at hole side!!", M<ax_BreakFaceAtHoleSideAll>(), B<ax_BreakFaceAtHoleSideInBody>(), nullptr, 12},
    {"Exec_BreakHighCurvatureCurve1", {{296, 2}, {153, 1}}, Extra::None, "Breaking curves with high curvature!!", M<ax_BreakHighCurvatureCurveAll>(), B<ax_BreakHighCurvatureCurveInBody>(), nullptr, 9},
    {"Exec_BreakHighCurvatureCurve2", {{153, 1}}, Extra::None, "Breaking curves with high curvature!!", M<ax_BreakHighCurvatureCurveAll>(), B<ax_BreakHighCurvatureCurveInBody>(), nullptr, 9},
    {"Exec_BreakSurfWithUvParallelCornerAll", {{139, 16}}, Extra::None, "Breaking surfaces if its corner is parallel!!", M<ax_BreakSurfWithUvParallelCornerAll>(), B<ax_BreakSurfWithUvParallelCornerInBody>(), nullptr, 10},
    {"Exec_ChangeShowFlag", {{228, 1}}, Extra::None, "Changing show flag of elements!!", M<ax_ChangeShowFlagAll>(), B<ax_ChangeShowFlagInBody>(), nullptr, 9},
    {"Exec_ChangeSurfaceIntoFerguson", {{286, 1}}, Extra::None, "Converting NURBS surface into FERGUSON type representation!!", M<ax_ChangeSurfaceIntoFergusonAll>(), B<ax_ChangeSurfaceIntoFergusonInBody>(), nullptr, 10},
    {"Exec_CheckAndModifyBadTabCylSurfAll", {{309, 1}}, Extra::None, "Checking sweeping curve of tabcyl surface!!", M<ax_CheckAndModifyBadTabCylSurfAll>(), B<ax_CheckAndModifyBadTabCylSurfInBody>(), nullptr, 10},
    {"Exec_CheckRevProfileAll", {{94, 1}}, Extra::None, "Checking profile and axis of revolved surface!!", M<ax_CheckRevProfileAll>(), B<ax_CheckRevProfileInBody>(), nullptr, 10},
    {"Exec_CleanCurveOnSeamAll", {{58, 1}}, Extra::None, "Cleaning curves on seam!!", M<ax_CleanCurveOnSeamAll>(), B<ax_CleanCurveOnSeamInBody>(), nullptr, 12},
    {"Exec_CleanFacesDuplicatePartlyAll", {{322, 1}}, Extra::None, "Cleaning partly duplicated faces!!", M<ax_CleanFacesDuplicatePartlyAll>(), B<ax_CleanFacesDuplicatePartlyInBody>(), nullptr, kAnyList},
    {"Exec_CleanFoldedSurface", {{297, 1}}, Extra::None, "Clean folded surfaces!!", M<ax_CleanFoldedSurfaceAll>(), B<ax_CleanFoldedSurfaceInBody>(), nullptr, 10},
    {"Exec_CleanNonmanifoldEdgesAll", {{171, 1}}, Extra::None, "Cleaning non-manifold edges!!", M<ax_CleanNonmanifoldEdgesAll>(), B<ax_CleanNonmanifoldEdgesInBody>(), nullptr, kAnyList},
    {"Exec_CleanNonmanifoldVerticesAll", {{235, 1}}, Extra::None, "Cleaning non-manifold vertices!!", [] { return ax_CleanNonmanifoldVerticesAll(0); }, [](AX_ELEMENT* p) { return ax_CleanNonmanifoldVerticesInBody(p, 0); }, nullptr, 8},
    {"Exec_CleanRevolutionSurf", {{79, 1}}, Extra::None, "Cleaning revolved surface!!", M<ax_CleanRevolutionSurfAll>(), B<ax_CleanRevSurfInBody>(), nullptr, 10},
    {"Exec_CleanRevolutionSurf2", {{79, 16}}, Extra::None, "Cleaning revolved surface!!", M<ax_CleanRevolutionSurfAll>(), B<ax_CleanRevSurfInBody>(), nullptr, -2},
    {"Exec_CleanUvShape", {{291, 1}}, Extra::None, "Cleaning shape of UV curves to avoid PDQ errors !!", [] { return ax_CleanUvShapeAll(1); }, [](AX_ELEMENT* p) { return ax_CleanUvShapeInBody(p, 1); }, nullptr, kNoWalk},
    {"Exec_CleanUvShape", {{296, 1}}, Extra::None, "Modifying UV curves !!", M<ax_ModifyUvcIntoEffectiveRangeAll>(), B<ax_ModifyUvcIntoEffectiveRangeInBody>(), nullptr, kAnyList},
    {"Exec_cluval", {{44, 1}, {179, 1}}, Extra::None, nullptr, M<ax_RemoveIllegalUvGeometryAll>(), B<ax_RemoveIllegalUvGeometryInBody>(), nullptr, kAnyList},
    {"Exec_ConstrainFreeEdgesAll", {{321, 1}}, Extra::None, "Setting constraining attribute to free edges!!", [] { return ax_ConstrainFreeEdgesAll(1); }, [](AX_ELEMENT* p) { return ax_ConstrainFreeEdgesInBody(p, 1); }, nullptr, 9},
    {"Exec_cptsur", {{78, 1}}, Extra::None, "Copying displayed surfaces!!", [] { return ax_cptsur(1); }, [](AX_ELEMENT* p) { return ax_cptsurInBody(p, 1); }, nullptr, 10},
    {"Exec_CreateAxisEdgeForRevSrfAll", {{167, 1}}, Extra::None, "Creating axis line of revolution surface!!", [] { return ax_CreateAxisEdgeForRevSrfAll(1); }, [](AX_ELEMENT* p) { return ax_CreateAxisEdgeForRevSrfInBody(p, 1); }, nullptr, 10},
    {"Exec_CutDegenFaceToAvoidNarrowPatch", {{284, 1}}, Extra::None, "Cut faces at degenerated points to avoid narrow patch!!", M<ax_CutDegeneratedFaceAll>(), B<ax_CutDegeneratedFaceInBody>(), nullptr, kAnyList},
    {"Exec_DivideAllClosedSurface", {}, Extra::None, "Breaking all closed surfaces !!", [] { return ax_DivideAllClosedSurface(1); }, [](AX_ELEMENT* p) { return ax_DivideAllClosedSurfaceInBody(p, 1); }, nullptr, kAnyList},
    {"Exec_DivideAnalyticSurfaceAll", {{157, 1}}, Extra::None, "Dividing Closed Analytic Surfaces!!", [] { return ax_DivideAnalyticSrfAll(1); }, [](AX_ELEMENT* p) { return ax_DivideAnalyticSrfInBody(p, 1); }, nullptr, 12},
    {"Exec_DivideFace2DegenAll", {{90, 1}}, Extra::None, "Breaking all the faces with 2 degens!!", M<ax_DivideFace2DegenAll>(), B<ax_DivideFace2DegenInBody>(), nullptr, 12},
    {"Exec_DivideFaceWithManyInnerLoopsAll", {{287, 1}}, Extra::MaxInnerLoop, "Breaking faces with many inner loops !!", [] { return ax_DivideFaceWithManyInnerLoopsAll(5, 0); }, [](AX_ELEMENT* p) { return ax_DivideFaceWithManyInnerLoopsInBody(p, 5, 0); }, nullptr, 12},
    {"Exec_DivideHeavyCurve", {{272, 1}}, Extra::None, "Breaking all the heavy curves !!", M<ax_DivideHeavyEdgeAll>(), B<ax_DivideHeavyEdgeInBody>(), nullptr, 9},
    {"Exec_DivideHeavyCurve2", {{272, 1}, {46, 1}}, Extra::None, "Breaking all the heavy curves !!", M<ax_DivideHeavyEdgeAll>(), B<ax_DivideHeavyEdgeInBody>(), nullptr, 9},
    {"Exec_DivideHeavyFace", {{273, 1}}, Extra::None, "Breaking all the heavy faces !!", M<ax_DivideHeavyFaceAll>(), B<ax_DivideHeavyFaceInBody>(), nullptr, 12},
    {"Exec_DivideHeavySurface", {{114, 1}}, Extra::None, "Breaking all the heavy surfaces !!", [] { return ax_DivideHeavySurfaceAll(1, 0); }, [](AX_ELEMENT* p) { return ax_DivideHeavySurfaceInBody(p, 1, 0); }, nullptr, 10},
    {"Exec_DivideHeavySurface2", {{114, 1}, {47, 1}}, Extra::None, "Breaking all the heavy surfaces !!", [] { return ax_DivideHeavySurfaceAll(1, 0); }, [](AX_ELEMENT* p) { return ax_DivideHeavySurfaceInBody(p, 1, 0); }, nullptr, 10},
    {"Exec_DivideHeavySurface3", {{114, 3}}, Extra::None, "Breaking all the heavy surfaces !!", [] { return ax_DivideHeavySurfaceAll(3, 0); }, [](AX_ELEMENT* p) { return ax_DivideHeavySurfaceInBody(p, 3, 0); }, nullptr, 10},
    {"Exec_DivideManyLoopCurve", {{115, 1}}, Extra::None, "Breaking all the face with too many trim curves !!", [] { return ax_DivideFaceWithManyEdgesAll(1000, 2000, 0); }, [](AX_ELEMENT* p) { return ax_DivideFaceWithManyEdgesInBody(p, 1000, 2000, 0); }, nullptr, 12},
    {"Exec_DividePrimitiveSurface", {{111, 1}}, Extra::None, "Dividing all the closed surface in primitives!!", M<ax_DividePrimitiveSurfaceAll>(), B<ax_DividePrimitiveSurfaceInBody>(), nullptr, kNoWalk},
    {"Exec_DivideRevSurfAll", {{77, 1}}, Extra::None, "Breaking surfaces with large rotation angle!!", [] { return ax_DivideRevSurfAll(1); }, [](AX_ELEMENT* p) { return ax_DivideRevSurfInBody(p, 1); }, nullptr, 10},
    {"Exec_DivideSpecificLengthEdgeAll", {{266, 1}}, Extra::None, "Dividing specific length edges!!", M<ax_DivideSpecificLengthEdgeAll>(), B<ax_DivideSpecificLengthEdgeInBody>(), nullptr, 9},
    {"Exec_DivideWidePatch", {{288, 1}}, Extra::None, "Divide surface patch with wide width!!", M<ax_DivideWidePatchAll>(), B<ax_DivideWidePatchInBody>(), nullptr, 10},
    {"Exec_ExtendSurfPoleCutOffAll", {{224, 1}}, Extra::None, "Extending surface which has small cutoff around pole !!", [] { return ax_ExtendSurfPoleCutOffAll(1, 0, 0); }, [](AX_ELEMENT* p) { return ax_ExtendSurfPoleCutOffInBody(p, 1, 0, 0); }, nullptr, kAnyList},
    {"Exec_ExtendSurfWithDegenUvcAll", {{211, 1}}, Extra::None, "Extending surfaces if edges meet at their poles!!", M<ax_ExtendSurfWithDegenUvcAll>(), B<ax_ExtendSurfWithDegenUvcInBody>(), nullptr, 12},
    {"Exec_ExtendSurfWithUvcCptOutRangeAll", {{298, 1}}, Extra::None, "Extending surface if control point of uv curves is out of surface range!!", [] { return ax_ExtendSurfWithUvcCptOutRangeAll(1); }, [](AX_ELEMENT* p) { return ax_ExtendSurfWithUvcCptOutRangeInBody(p, 1); }, nullptr, kAnyList},
    {"Exec_ExtendSurfWithUvParallelCornerAll", {{219, 1}}, Extra::None, "Extending surfaces if its corner is parallel!!", M<ax_ExtendSurfWithUvParallelCornerAll>(), B<ax_ExtendSurfWithUvParallelCornerInBody>(), nullptr, 12},
    {"Exec_FitFaceDegenSurfToVertexAll", {{19, 2}}, Extra::None, "Fitting surfaces with pole to near vertices!!", [] { return ax_FitFaceDegenSurfToVertexAll(0); }, [](AX_ELEMENT* p) { return ax_FitFaceDegenSurfToVertexInBody(p, 0); }, nullptr, 12},
    {"Exec_FitFaceDegenSurfToVertexAll2", {{19, 2}}, Extra::None, "Fitting surfaces with pole to near vertices!!", [] { return ax_FitFaceDegenSurfToVertexAll(1); }, [](AX_ELEMENT* p) { return ax_FitFaceDegenSurfToVertexInBody(p, 1); }, nullptr, 12},
    {"Exec_FitSurfaceOfBadFaceAll", {{19, 3}}, Extra::None, "Fitting surfaces on bad faces to trimming edges!!", [] { return ax_FitSurfaceOfBadFaceAll(0); }, [](AX_ELEMENT* p) { return ax_FitSurfaceOfBadFaceInBody(p, 0); }, nullptr, 12},
    {"Exec_FitSurfaceOfBadFaceAll2", {{19, 3}}, Extra::None, "Fitting surfaces on bad faces after projecting edges!!", [] { return ax_FitSurfaceOfBadFaceAll(1); }, [](AX_ELEMENT* p) { return ax_FitSurfaceOfBadFaceInBody(p, 1); }, nullptr, 9},
    {"Exec_FitSurfFullBndAll", {{244, 1}, {19, 2}}, Extra::None, "Fitting boundaries of surfaces!!", [] { return ax_FitSurfFullBndAll(0, 0); }, [](AX_ELEMENT* p) { return ax_FitSurfFullBndInBody(p, 0, 0); }, nullptr, kAnyList},
    {"Exec_FitSurfFullBndAll", {{244, 1}, {19, 2}}, Extra::None, "Fitting boundaries of surfaces!!", M<ax_RefineVertexCodAgainAll>(), B<ax_RefineVertexCodAgainInBody>(), nullptr, kAnyList},
    {"Exec_FitSurfNearlyFullBndAll", {{244, 9}, {19, 2}}, Extra::None, "Fitting nearly boundaries of surfaces!!", [] { return ax_FitSurfFullBndAll(1, 0); }, [](AX_ELEMENT* p) { return ax_FitSurfFullBndInBody(p, 1, 0); }, nullptr, 12},
    {"Exec_HealByProjectOnPriorityFaceAll", {{245, 1}}, Extra::None, "Projecting edges onto very large surfaces!!", M<ax_HealByProjectVeryLargeFaceAll>(), B<ax_HealByProjectVeryLargeFaceInBody>(), nullptr, 12},
    {"Exec_HealByProjectOnPriorityFaceAll", {{19, 3}}, Extra::None, "Projecting edges onto high priority surfaces!!", M<ax_HealByProjectOnPriorityFaceAll>(), B<ax_HealByProjectOnPriorityFaceInBody>(), nullptr, 12},
    {"Exec_HealUvEdgeGapAll", {{255, 1}}, Extra::None, "check adjacent uv curve gap (using UV3D) and repair gap!!", M<ax_HealUvEdgeGapAll>(), B<ax_HealUvEdgeGapInBody>(), nullptr, kAnyList},
    {"Exec_hlega2", {{19, 3}, {196, 1}}, Extra::None, "Healing edges on faces!!", M<ax_HealUvGapAll>(), B<ax_HealUvGapInBody>(), nullptr, kAnyList},
    {"Exec_hlega2_AfterExtend", {{83, 1}, {19, 2}, {196, 1}}, Extra::None, "Healing edges on faces!!", M<ax_HealUvGapAll>(), B<ax_HealUvGapInBody>(), nullptr, kAnyList},
    {"Exec_InsertCurveIntoInvalidLoop", {{61, 1}}, Extra::None, "Inserting edges into loop gap!!", M<ax_SplitVertexByLoopsAll>(), B<ax_SplitVertexByLoopsInBody>(), nullptr, kAnyList},
    {"Exec_LimitSrfTypeNurbs", {{264, 1}}, Extra::None, "Setting surface type General!!", [] { return ax_LimitSrfTypeNurbsAll(1); }, [](AX_ELEMENT* p) { return ax_LimitSrfTypeNurbsInBody(p, 1); }, nullptr, 10},
    {"Exec_MakeGeomClosedExactlyAll", {{302, 1}}, Extra::None, "Making surface periodic!!", [] { return ax_MakeGeomClosedExactlyAll(0); }, [](AX_ELEMENT* p) { return ax_MakeGeomClosedExactlyInBody(p, 0); }, nullptr, 10},
    {"Exec_MakeProfileAndAxisOfRevCoplanarAll", {{85, 1}, {79, 4}}, Extra::None, "Making profile and axis of revolutional surface coplanar!!", M<ax_MakeProfileAndAxisOfRevCoplanarAll>(), B<ax_MakeProfileAndAxisOfRevCoplanarInBody>(), nullptr, 10},
    {"Exec_MarkFaceWithChangedSurfaceTypeAll", {}, Extra::ExtendErrorInfo, "Mark face whose surface type has changed", M<ax_MarkFaceWithChangedSurfaceTypeAll>(), B<ax_MarkFaceWithChangedSurfaceTypeInBody>(), nullptr, 12},
    {"Exec_MergeFilletCornerAll", {{301, 1}}, Extra::None, "Merging splitted fillet corner patch into 1 face!!", [] { return ax_MergeFilletCornerAll(1); }, [](AX_ELEMENT* p) { return ax_MergeFilletCornerInBody(p, 1); }, nullptr, kNoWalk},
    {"Exec_MergeVertexRelatedFreeEdgeAll", {{290, 1}}, Extra::None, "Merging vertices related to free edge!!", M<ax_MergeVertexRelatedFreeEdgeAll>(), B<ax_MergeVertexRelatedToIsoEdgeInBody>(), nullptr, kNoWalk},
    {"Exec_ModifyFacesG1Continuity", {{303, 1}}, Extra::None, "Modifying G1-discontinuity between faces!!", [] { return ax_ModifyFacesG1ContinuityAll(0); }, [](AX_ELEMENT* p) { return ax_ModifyFacesG1ContinuityInBody(p, 0); }, nullptr, kNoWalk},
    {"Exec_ModifySurfCptToAvoidNarrowPatch", {{284, 1}}, Extra::None, "Modify surface control points to avoid narrow patch!!", M<ax_CullNarrowPatchAll>(), B<ax_CullNarrowPatchInBody>(), nullptr, 12},
    {"Exec_ModifySurfCptToAvoidNarrowPatch", {{284, 1}}, Extra::None, "Modify surface control points to avoid narrow patch!!", M<ax_ExtendSurfWithNarrowPatchAll>(), B<ax_ExtendSurfWithNarrowPatchInBody>(), nullptr, 12},
    {"Exec_RecalcHighCurvatureSurface", {{155, 1}}, Extra::None, "Repairing surfaces with high curvature!!", M<ax_RecalcHighCurvatureSurfaceAll>(), B<ax_RecalcHighCurvatureSurfaceInBody>(), nullptr, 10},
    {"Exec_RecalcSurfFromAnalyticAll", {{236, 1}}, Extra::None, "Recalculating nurbs data from analytic data for surfaces!!", [] { return ax_RecalcSurfFromAnalyticAll(1); }, [](AX_ELEMENT* p) { return ax_RecalcSurfFromAnalyticInBody(p, 1); }, nullptr, 10},
    {"Exec_RefineVertexCodOnDgnAll", {{112, 1}}, Extra::None, "Fitting curve end points to their vertices at degenerate points!!", M<ax_RefineVertexCodOnDgnAll>(), B<ax_RefineVertexCodOnDgnInBody>(), nullptr, kAnyList},
    {"Exec_RemoveDuplicateFaceAll", {{251, 1}}, Extra::None, "Removing duplicate faces!!", M<ax_RemoveDuplicateFaceAll>(), B<ax_RemoveDuplicateFaceInBody>(), nullptr, kNoWalk},
    {"Exec_RemoveDuplicateSurfaceAll", {{172, 1}}, Extra::None, "Removing duplicate surfaces!!", M<ax_RemoveDuplicateSurfaceAll>(), B<ax_RemoveDuplicateSurfaceInBody>(), nullptr, kNoWalk},
    {"Exec_RemoveFaceAcutePortionAll", {{250, 1}}, Extra::None, "Removing acute portion in face!!", [] { return ax_RemoveFaceAcutePortionAll(1); }, [](AX_ELEMENT* p) { return ax_RemoveFaceAcutePortionInBody(p, 1); }, nullptr, kAnyList},
    {"Exec_RemoveForbidChangeAttrRelatedElemAll", {}, Extra::None, "Removing attribute from edge and vertex related to face forbidden to change!!", M<ax_RemoveForbidChangeAttrRelatedElemAll>(), B<ax_RemoveForbidChangeAttrRelatedElemInBody>(), nullptr, 12},
    {"Exec_RemoveFullBndFace", {{227, 1}}, Extra::None, "Remove isolated full boundary face!!", M<ax_RemoveFullBndFaceAll>(), B<ax_RemoveFullBndFaceInBody>(), nullptr, 12},
    {"Exec_RemoveIsoGroup", {{106, 1}}, Extra::None, "Removing Isolated Groups!!", M<ax_RemoveBodyIsoGroupAll>(), B<ax_RemoveBodyIsoGroup>(), nullptr, kNoWalk},
    {"Exec_RemoveModelIsoGroup", {{106, 1}}, Extra::None, "Removing Isolated Groups in model!!", M<ax_RemoveModelIsoGroup>(), [](AX_ELEMENT*) { return ax_RemoveModelIsoGroup(); }, nullptr, kNoWalk, true},
    {"Exec_RemoveTooBadSelfIntSurface", {{312, 2}}, Extra::None, "Removing too bad self-intersecting surfaces!!", M<ax_RemoveTooBadSelfIntSurfaceAll>(), B<ax_RemoveTooBadSelfIntSurfaceInBody>(), nullptr, 12},
    {"Exec_RemoveUV3DAll", {}, Extra::None, "Remove all UV3D!!", M<ax_RemoveUV3DAll>(), B<ax_RemoveUV3DInBody>(), nullptr, 12},
    {"Exec_RemoveVertexLoopAll", {{182, 1}}, Extra::None, "Removing vertex loops!!", M<ax_RemoveVertexLoopAll>(), B<ax_RemoveVertexLoopInBody>(), nullptr, 12},
    {"Exec_RemoveVol", {{49, 2}}, Extra::None, "Suppressing all volumes!!", M<ax_RemoveVolAll>(), B<ax_RemoveVolInBody>(), nullptr, 14},
    {"Exec_RepairFaceBadAspect", {{199, 1}}, Extra::None, "Repairing faces whose base surface cause aspect ratio errors!!", [] { return ax_RepairFaceBadAspectAll(1); }, [](AX_ELEMENT* p) { return ax_RepairFaceBadAspectInBody(p, 1); }, nullptr, 12},
    {"Exec_RepairFaceBadAspect2", {{199, 1}}, Extra::None, "Repairing faces whose base surface cause aspect ratio errors!!", [] { return ax_RepairFaceBadAspectAll(1); }, [](AX_ELEMENT* p) { return ax_RepairFaceBadAspectInBody(p, 1); }, nullptr, 12},
    {"Exec_RestoreConnectedVertexAll", {{232, 1}}, Extra::None, "Retrieving connected vertices!!", M<ax_RestoreConnectedVertexAll>(), B<ax_RestoreConnectedVertexInBody>(), nullptr, 9},
    {"Exec_RestoreShellOpenCloseAll", {{213, 1}}, Extra::None, "Restoring Shell Open / Close Flag!!", M<ax_RestoreShellOpenCloseAll>(), B<ax_RestoreShellOpenCloseInBody>(), nullptr, 13},
    {"Exec_RetrimSurfaceBoundaryWithReversal", {{222, 1}}, Extra::None, "Trimming surfaces whose boundary is reversed!!", M<ax_RetrimSurfaceBoundaryWithReversalAll>(), B<ax_RetrimSurfaceBoundaryWithReversalInBody>(), nullptr, 10},
    {"Exec_RetrimSurfaceBoundaryWithReversal2", {{222, 1}}, Extra::Cad114, "Trimming surfaces whose boundary is reversed!!", M<ax_RetrimSurfaceBoundaryWithReversalAll>(), B<ax_RetrimSurfaceBoundaryWithReversalInBody>(), nullptr, 10},
    {"Exec_rmdgfc", {{16, 1}, {237, 1}}, Extra::None, "Removing very sliver faces!!", M<ax_DivideSmallSelfIntFaceAll>(), B<ax_DivideSmallSelfIntFaceInBody>(), nullptr, 12},
    {"Exec_SetForbidChangeAttrRelatedElemAll", {}, Extra::None, "Setting attribute to edge and vertex related to face forbidden to change!!", M<ax_SetForbidChangeAttrRelatedElemAll>(), B<ax_SetForbidChangeAttrRelatedElemInBody>(), nullptr, 12},
    {"Exec_SplitVertexByLoopsAll", {{127, 1}}, Extra::None, "Split vertices shared by different loops!!", M<ax_SplitVertexByLoopsAll>(), B<ax_SplitVertexByLoopsInBody>(), nullptr, kAnyList},
    {"Exec_StitchAll", {{84, 1}}, Extra::None, "Stitching free edges!!", [] { return ax_StitchAllWithTol(0.01); }, [](AX_ELEMENT* p) { return ax_StitchAllWithTolInBody(p, 0.01, 0); }, nullptr, kNoWalk},
    {"Exec_StoreOriginalSurfaceTypeAll", {}, Extra::ExtendErrorInfo, "Storing original surface type for faces", M<ax_StoreOriginalSurfaceTypeAll>(), B<ax_StoreOriginalSurfaceTypeInBody>(), nullptr, 12},
    {"Exec_TrimRevSrfWithProfileCrossAxisAll", {{79, 8}}, Extra::None, "Trimming revolution surface with profile crossing axis!!", [] { return ax_TrimRevSrfWithProfileCrossAxisAll(1, 1); }, [](AX_ELEMENT* p) { return ax_TrimRevSrfWithProfileCrossAxisInBody(p, 1, 1); }, nullptr, 12},
    {"Exec_TrimSelfIntersectingSurfaceAll", {{12, 1}}, Extra::None, "Trimming self-intersecting surfaces in advance!!", [] { return st_ForEachLoadedBody(ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody); }, B<ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody>(), nullptr, 12},
    {"Exec_TrimSelfIntersectingSurfaceAll", {{12, 1}}, Extra::None, "Trimming self-intersecting surfaces in advance!!", [] { return st_ForEachLoadedBody(ax_TrimSelfIntersectingTabcylInBody); }, B<ax_TrimSelfIntersectingTabcylInBody>(), nullptr, 12},
};
// clang-format on

// The lines of the walks' element trace: "(start) " and the element as
// "type <t> body <id>".
std::vector<std::string> g_vTrace;

// Receives the trace text as a plain function without a context pointer, which is why the lines
// are gathered in the global g_vTrace and not in the fixture. Run() empties that list before each
// call, so one call's lines do not mix with those of the next.
void TakeTrace(int, int, const char* acText)
{
    // A std::string must not be built from a null pointer, so a null text becomes an empty one,
    // which fails the prefix test below and is dropped.
    const std::string s = acText != nullptr ? acText : "";
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test. The prefix is 8 characters long including its blank, hence substr(8): "(start) type 12
    // body 3" is stored as "type 12 body 3". Other trace lines are ignored.
    if (s.rfind("(start) ", 0) == 0)
        g_vTrace.push_back(s.substr(8));
}

// Supplies the element names that appear in the trace, so that a line tells the element's type and
// the body it lies in. BodiesOf() reads this text back with the same pattern; the two formats have
// to be changed together.
void NameByBody(mox::KxmQox2ElementHeadInfo* p, char* acText)
{
    // Both start values stand for an element whose body cannot be found. It is then named with
    // body -1, which does not get lost: BodiesOf() reports -1 as a body of its own, and the
    // comparison with the wanted ids fails.
    _AX_BODY* pzBody = nullptr;
    int32_t iBody = -1;
    // The id comes from ax_getidx, the same call that fills m_aiBody in SetUp(), so the ids in the
    // trace and the ids the test expects can be compared directly.
    if (ax_GetElementBody(p, &pzBody) == 0 && pzBody != nullptr)
        ax_getidx(pzBody, &iBody);
    // The buffer belongs to the caller and is taken to hold AX_ELEMENT_NAME_SIZE characters;
    // snprintf cuts a longer text to fit and still ends it with a zero. The casts give the
    // arguments the int type that %d demands.
    std::snprintf(acText, AX_ELEMENT_NAME_SIZE, "type %d body %d", static_cast<int>(p->m_eTypeSelf),
                  static_cast<int>(iBody));
}

// How a case calls the step: its model or body entry directly, or its row
// for the whole model or for one body. Each call starts from fresh bodies.
enum Call { kModelEntry, kBodyEntry, kModelRow, kBodyRow };

// Besides the bodies, the fixture holds what the library's callbacks and the changed model
// settings were before the test, so that TearDown() can put them back. It serves both the
// parameterized test and the plain one at the end; GetParam() may be called in the former alone,
// since a TEST_F case has no parameter.
class RepairStepTableTest : public HealStepFixture,
                            public ::testing::WithParamInterface<std::tuple<TableRow, int>> {
protected:
    // Builds the model first and hooks the callbacks in last, so that the work of setting up
    // reaches neither TakeTrace nor TakePrinted.
    void SetUp() override
    {
        // Has to run first: the base fixture provides m_pzBody, which becomes the first of the
        // three bodies below.
        HealStepFixture::SetUp();
        // Adds the second and third body. The cubes are given the offsets 3.0 * 1 = 3 and 3.0 * 2
        // = 6 along x, so the two do not lie in the same place.
        for (int i = 0; i < 2; ++i) {
            _AX_BODY* pz = NewBody();
            BrepBodyBuilder zBuilder(pz);
            AddCube(zBuilder, {3.0 * (i + 1), 0, 0});
            m_apzBody[i + 1] = pz;
        }
        // Index 0 is the base fixture's body, 1 and 2 are the ones made above. The order matters
        // in the whole test: 0 and 1 are loaded, 2 is not, and 1 is the body handed to the body
        // entries.
        m_apzBody[0] = m_pzBody;
        ASSERT_EQ(0, ax_SetBodyLoadF(m_apzBody[0], 1));
        ASSERT_EQ(0, ax_SetBodyLoadF(m_apzBody[1], 1));
        // The body that must stay untouched. A model entry that ignored the load flag would walk
        // it, and its id would turn up in the trace as one too many.
        ASSERT_EQ(0, ax_SetBodyLoadF(m_apzBody[2], 0));
        // Keeps each body's id under the same index as its pointer. The trace knows bodies by id
        // and not by pointer, so these are the values the expected sets are made of.
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(0, ax_getidx(m_apzBody[i], &m_aiBody[i]));
        // Both CAD ids are read before Open() can overwrite them with 114 for a row marked
        // Extra::Cad114.
        ax_GetModelOrgCadId(ax_GetModel(), &m_iOrgCad);
        ax_GetModelDstCadId(ax_GetModel(), &m_iDstCad);
        // The setters for the trace and name callbacks return the function that was set before,
        // which is all TearDown() needs. The print callback works differently: its old function
        // and context have to be fetched with erGetCallback before erSetCallback replaces them.
        m_pfTrace = ax_SetTraceCallback(TakeTrace);
        m_pfName = ax_SetElementNameCallback(NameByBody);
        erGetCallback(&m_pvPrint, &m_pfPrint);
        // The fixture passes itself as context, so the static TakePrinted can find the object to
        // store into. The pointer is good just as long as this test object lives, which makes the
        // matching call in TearDown() necessary.
        erSetCallback(this, &RepairStepTableTest::TakePrinted);
    }
    // Undoes what SetUp() and Open() changed in the library, whose settings outlive the single
    // test, and leaves the base fixture's part for the end, the reverse of the order in SetUp().
    void TearDown() override
    {
        // Tracing goes off before the callbacks are swapped back, so a test left early in the
        // middle of a traced call does not send its remaining lines to the earlier callback.
        ax_SetListTraceDepth(0);
        // Must happen before the fixture object goes away: GoogleTest makes a new object for each
        // test, and a print callback still holding the old one would write into freed memory.
        erSetCallback(m_pvPrint, m_pfPrint);
        ax_SetTraceCallback(m_pfTrace);
        ax_SetElementNameCallback(m_pfName);
        // The extended error information and, further down, the limit on inner loops go back to
        // fixed values, 0 and -1, while the CAD ids go back to the values read in SetUp(). All of
        // these are settings that Open() changes for some rows and not for others.
        ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0);
        ax_SetModelOrgCadId(ax_GetModel(), m_iOrgCad);
        ax_SetModelDstCadId(ax_GetModel(), m_iDstCad);
        ax_SetMaxNumInnerLoop(ax_GetModel(), -1);
        HealStepFixture::TearDown();
    }
    // Brings about the conditions under which the row is expected to run. The same settings are
    // made for direct calls of an entry too, so an entry that reads a switch itself finds the same
    // state whether it is called directly or through its row.
    void Open(const TableRow& r) const
    {
        // Clearing comes before setting, because the last test opens one row after another in a
        // single fixture. Exec_BreakHighCurvatureCurve1 sets 296 to 2 and 153 to 1,
        // Exec_BreakHighCurvatureCurve2 sets just 153; without the clearing the second would run
        // with the first one's 296 still in place.
        ax_ClearAllSwitch();
        SetSwitches(r.vOpen);
        // The two rows that use this, Exec_MarkFaceWithChangedSurfaceTypeAll and
        // Exec_StoreOriginalSurfaceTypeAll, have empty switch lists, so this value is the whole of
        // their setting.
        if (r.eExtra == Extra::ExtendErrorInfo)
            ax_SetSwitchExtendErrorInfo(ax_GetModel(), 0x100);
        // Sets the origin and the destination to the same id.
        // Exec_RetrimSurfaceBoundaryWithReversal and its second form have the same switch, line
        // and entries; this setting is what tells them apart here.
        if (r.eExtra == Extra::Cad114) {
            ax_SetModelOrgCadId(ax_GetModel(), 114);
            ax_SetModelDstCadId(ax_GetModel(), 114);
        }
        // The same 5 that the row's lambdas pass to the entries, so the direct calls and the call
        // through the row work with one limit.
        if (r.eExtra == Extra::MaxInnerLoop)
            ax_SetMaxNumInnerLoop(ax_GetModel(), 5);
    }
    // The target of the body calls. It is loaded but is not the first body, so an entry that
    // worked on the first body instead of its argument would show the wrong id in the trace. The
    // cast is needed because the entries take a general element pointer.
    AX_ELEMENT* Second() const { return reinterpret_cast<AX_ELEMENT*>(m_apzBody[1]); }

    // fn run with the walks traced iDepth levels down; what it printed and
    // left on the stack (the stack is cleared).
    struct Seen {
        // The "type <t> body <id>" texts as TakeTrace() stored them, in the order in which the
        // walks came to the elements.
        std::vector<std::string> vTrace;
        // Printed lines first, then the names of the records still on the error stack. Both are
        // needed: a refusal that a model walk has logged shows up in print, while one that comes
        // straight from a body entry may be found on the stack alone.
        std::vector<std::string> vError;
        std::vector<std::string> vShown;
        // Stays -1 if fn is never carried out, so a call that did not take place cannot pass for
        // one that answered 0.
        int iRc = -1;
    };
    // Surrounds one call with everything the tests observe: it empties the collectors, traces and
    // records while fn runs, and hands back copies. The result is independent of the library's
    // state afterwards, so several runs can follow one another in one test, as in the last test of
    // the file.
    template <class F>
    Seen Run(int iDepth, F fn)
    {
        Seen z;
        // Lines left from an earlier run or from setting up would otherwise be counted as this
        // call's, and the tests do compare exact numbers and exact sets.
        g_vTrace.clear();
        m_vPrinted.clear();
        erClear();
        ax_SetListTraceDepth(iDepth);
        // Shown() carries out the lambda and returns the lines displayed meanwhile. The return
        // code of fn is brought out by reference, since the return value of Shown() is taken up by
        // those lines.
        z.vShown = Shown([&] { z.iRc = fn(); });
        // Limits the trace to fn itself; walks made later by the test or by TearDown() leave no
        // lines.
        ax_SetListTraceDepth(0);
        z.vTrace = g_vTrace;
        z.vError = m_vPrinted;
        // The records are read before the erClear() below, which empties the stack. Each name is
        // copied into a string of its own, so nothing in the result points into the stack.
        const ER_STACK* pzStack = zbGetErrorStack();
        for (int32_t i = 0; i < pzStack->nEntry; ++i)
            z.vError.emplace_back(pzStack->aEntry[i].acName);
        erClear();
        return z;
    }
    // The number of printed lines or records that name the function.
    static int Count(const std::vector<std::string>& v, const char* ac)
    {
        // A record on the stack has room for ER_NAME_SIZE characters with the closing zero, so a
        // longer function name is found there in cut form. The search text is shortened to the
        // same length, or long names would never match. ac must not be null; the callers test
        // acRefusing first.
        const std::string str = std::string(ac).substr(0, ER_NAME_SIZE - 1);
        int n = 0;
        // Counts texts and not occurrences: a line that names the function twice adds 1. As the
        // name may stand anywhere in the text, a longer function name that contains it counts as
        // well.
        for (const std::string& s : v)
            n += s.find(str) != std::string::npos ? 1 : 0;
        return n;
    }
    // The bodies the traced elements lie in, and whether all are of the type.
    std::set<int32_t> BodiesOf(const std::vector<std::string>& v, int iList, bool* pbTypes) const
    {
        // A set, because a body contributes many elements of one type and each of them repeats its
        // id. With an empty trace the result is an empty set and *pbTypes stays true, so it is the
        // comparison of the bodies, not the type flag, that catches a step which walked nothing.
        std::set<int32_t> s;
        *pbTypes = true;
        // For a real list number the list's own description tells which element type belongs in
        // it. With kAnyList the pointer stays null, and the loop below then gathers the bodies
        // without judging the types.
        const KliListTypeInfo* pzInfo = iList >= 0 ? KliGetListTypeInfo(iList) : nullptr;
        for (const std::string& str : v) {
            int iType = -1, iBody = -1;
            // Both numbers have to be read. A traced text that was not made by NameByBody() is
            // passed over and affects neither the set nor the type flag.
            if (std::sscanf(str.c_str(), "type %d body %d", &iType, &iBody) != 2)
                continue;
            // The id goes in before the type is judged, so an element of a wrong type still counts
            // for its body, and the two checks in the test fail independently of each other.
            s.insert(iBody);
            if (pzInfo != nullptr && iType != pzInfo->ucElementType)
                *pbTypes = false;
        }
        return s;
    }

    // Three bodies under fixed indices, which m_aiBody shares. This class just keeps the pointers
    // and deletes nothing through them.
    _AX_BODY* m_apzBody[3] = {nullptr, nullptr, nullptr};
    int32_t m_aiBody[3] = {0, 0, 0};

private:
    // Static, because the error module calls a plain function with a context pointer; pv is the
    // fixture that SetUp() registered. A null text is kept as an empty entry, which Count() cannot
    // match with a function name.
    static void TakePrinted(void* pv, const char* ac)
    {
        static_cast<RepairStepTableTest*>(pv)->m_vPrinted.emplace_back(ac != nullptr ? ac : "");
    }
    // Grows with each line printed while the fixture is registered. Run() clears it at the start,
    // so what it copies out belongs to one call.
    std::vector<std::string> m_vPrinted;
    AX_TRACE_CALLBACK m_pfTrace = nullptr;
    AX_ELEMENT_NAME_CALLBACK m_pfName = nullptr;
    void* m_pvPrint = nullptr;
    ER_PRINT_CALLBACK m_pfPrint = nullptr;
    int32_t m_iOrgCad = 0;
    int32_t m_iDstCad = 0;
};

// The entries of the step, called directly and through the row: a step not
// built yet refuses in its body entry (the model entry hands it every
// loaded body, whose refusals the walk logs, and answers 0); a built one
// walks its list in every loaded body and in none other, or in the given
// body alone.
TEST_P(RepairStepTableTest, EntriesReachEveryLoadedBodyAndTheRowReachesThem)
{
    // The parameter pairs a table row with one of the four ways to call it. GoogleTest keeps it
    // alive for the whole test, so a reference is enough.
    const TableRow& r = std::get<0>(GetParam());
    const int eCall = std::get<1>(GetParam());
    // Checked for the direct calls as well, so a wrapper name absent from the step tables fails in
    // all four cases. It is a fatal check because the calls by name further down need the step to
    // exist.
    ASSERT_NE(nullptr, st_FindHealStep(r.acWrapper));
    const bool bModel = eCall == kModelEntry || eCall == kModelRow;
    const bool bRow = eCall == kModelRow || eCall == kBodyRow;
    Open(r);
    // A model call starts with the first body as the current one and still has to reach the
    // second, which shows that it is not confined to the current body. For a body call the current
    // body and the argument are the same.
    ASSERT_EQ(0, ax_SetCurrentBody(m_apzBody[bModel ? 0 : 1]));
    // A model entry comes to the elements through the bodies, one level further down than a body
    // entry that is handed its body. With depth 1 for both, the walks inside the bodies would be
    // missing from the trace of the model calls.
    const Seen z = Run(bModel ? 2 : 1, [&] {
        // The lambda has no declared return type, so all four branches must give exactly the same
        // type, here the int of the table's functions. The last way of calling, kBodyRow, is
        // written as default so that every path returns a value.
        switch (eCall) {
        case kModelEntry:
            return r.fnModel();
        case kBodyEntry:
            return r.fnBody(Second());
        case kModelRow:
            return st_RunHealStepByName(r.acWrapper, HealStepTarget{AX_HEAL_TARGET_MODEL, nullptr});
        default:
            return st_RunHealStepByName(r.acWrapper, HealStepTarget{AX_HEAL_TARGET_BODY, Second()});
        }
    });
    // The line belongs to the row and not to the entries, hence the check for row calls alone.
    // Exec_cluval has no line in the table, and for it nothing is checked here.
    if (bRow && r.acStatus != nullptr) {
        EXPECT_TRUE(ShownOnce(z.vShown, r.acStatus));
    }
    // For a row that names a refusing entry, the refusal is the whole expected result. Such an
    // entry gives no walk to look at, which is why this branch returns before the trace is
    // examined.
    if (r.acRefusing != nullptr) {
        const int n = Count(z.vError, r.acRefusing);
        if (bRow) {
            EXPECT_GE(n, 1) << r.acRefusing;
        } else if (bModel) {
            // Called directly, a model entry passes on the two loaded bodies, so the name must
            // appear exactly 2 times: 3 would mean that the unloaded body was visited, 1 that a
            // loaded one was missed. If the refusing entry is the model's own, it refuses once and
            // its code reaches the caller, where the walk over bodies answers 0.
            EXPECT_EQ(r.bModelOnly ? 1 : 2, n) << r.acRefusing;
            EXPECT_EQ(r.bModelOnly ? AX_RC_NOT_AVAILABLE : 0, z.iRc);
        } else {
            // One call may be seen both in print and on the stack, so at least one mention is
            // asked for and not exactly one. Here no walk stands between, and the refusal's own
            // code comes back.
            EXPECT_GE(n, 1) << r.acRefusing;
            EXPECT_EQ(AX_RC_NOT_AVAILABLE, z.iRc);
        }
        return;
    }
    // Just a direct call is held to the answer 0; what st_RunHealStepByName returned for a row is
    // not checked at this point.
    if (!bRow) {
        EXPECT_EQ(0, z.iRc);
    }
    // Such a step has passed once its return code and line are right; an empty trace says nothing
    // about it.
    if (r.iList == kNoWalk)
        return;
    bool bTypes = false;
    // The expected ids: both loaded bodies for a model call, the second alone for a body call.
    // Equality of sets catches either fault, a body left out as well as one too many.
    const std::set<int32_t> sWant =
        bModel ? std::set<int32_t>{m_aiBody[0], m_aiBody[1]} : std::set<int32_t>{m_aiBody[1]};
    // Has to stand before the check of bTypes, since BodiesOf() fills that flag while it gathers
    // the ids.
    EXPECT_EQ(sWant, BodiesOf(z.vTrace, r.iList, &bTypes));
    EXPECT_TRUE(bTypes);
}

// Builds the name of a case from row number, wrapper and way of calling. GoogleTest demands unique
// names, and the row number provides that where a wrapper has several rows. It also allows just
// letters, digits and underscores, so a wrapper name must contain nothing else.
std::string RowName(const ::testing::TestParamInfo<std::tuple<TableRow, int>>& z)
{
    // Indexed by the value of Call, so the order has to follow the enum: 0 is ModelEntry and 3 is
    // BodyRow.
    static const char* const aacCall[] = {"ModelEntry", "BodyEntry", "ModelRow", "BodyRow"};
    // Combine() varies its last list fastest, so four cases in a row share one table row and index
    // / 4 gives its number. Case 6 is row 6 / 4 = 1 with call 2, which yields
    // "1_AttachCircleAll_ModelRow"; substr(5) has removed "Exec_". A further way of calling would
    // need a new divisor here.
    return std::to_string(z.index / 4) + "_" + std::string(std::get<0>(z.param).acWrapper).substr(5) + "_" +
           aacCall[std::get<1>(z.param)];
}

// Makes four cases of each table row, each with its own SetUp() and thus its own bodies. A step
// that changes its body in one case cannot influence the next, and a new row in g_aRow is covered
// without further code.
INSTANTIATE_TEST_SUITE_P(Table, RepairStepTableTest,
                         ::testing::Combine(::testing::ValuesIn(g_aRow),
                                            ::testing::Values(kModelEntry, kBodyEntry, kModelRow, kBodyRow)),
                         RowName);

// A model entry with nothing loaded calls its body entry for no body.
TEST_F(RepairStepTableTest, NothingLoadedMeansNoBodyVisited)
{
    // Takes the load flag from all three bodies. The third is already without it, but going
    // through the whole array keeps the test right if SetUp() should load the bodies differently.
    for (_AX_BODY* pz : m_apzBody)
        ASSERT_EQ(0, ax_SetBodyLoadF(pz, 0));
    // All rows run in one fixture, which works because no body is to be visited and so none should
    // change from one row to the next.
    for (const TableRow& r : g_aRow) {
        // An entry that refuses for the model as a whole does so whatever is loaded, so the
        // expectations below do not apply to it.
        if (r.bModelOnly)
            continue;
        // The loop has no case name of its own, so this adds the wrapper to each failure message.
        // It holds until the end of the current pass.
        SCOPED_TRACE(r.acWrapper);
        Open(r);
        // Depth 2 as for the model calls above, so a walk inside a wrongly visited body would be
        // seen as well.
        const Seen z = Run(2, r.fnModel);
        EXPECT_EQ(0, z.iRc);
        EXPECT_TRUE(z.vTrace.empty());
        // A refusal would prove that the body entry was called after all, even though it leaves no
        // element in the trace.
        if (r.acRefusing != nullptr) {
            EXPECT_EQ(0, Count(z.vError, r.acRefusing));
        }
    }
}

}  // namespace
