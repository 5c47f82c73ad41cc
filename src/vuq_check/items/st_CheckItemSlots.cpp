/*
 * Holds the table that ties a check id to the function that runs the check and the function that
 * writes the log text of its records. A new check joins by adding a row, and the three entries
 * must be matched by hand, since the compiler compares only their types. Functions may serve
 * several rows: the crease check and its precise run share both, while the two shell interference
 * checks share only the writer. A function pointer therefore does not tell which check is meant;
 * the id does.
 */
#include "vuq_check/framework/st_CheckItemSlots.h"

#include "vuq_check/framework/ck_CheckEdgesFreeConnectedArrayInBody.h"
#include "vuq_check/items/ck_Check3dGaps.h"
#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_CheckLoopGapWithUv3d.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectWithUv3d.h"
#include "vuq_check/items/ck_CheckLoopsIntersect.h"
#include "vuq_check/items/ck_CheckLoopsIntersectWithUv3d.h"
#include "vuq_check/items/ck_CheckSurfaceManyFaces.h"
#include "vuq_check/items/ck_CheckSurfacePatchG2.h"
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"
#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"
#include "vuq_check/items/ck_CheckUv3dGap.h"
#include "vuq_check/items/ck_CheckUvCurveGap.h"
#include "vuq_check/items/ck_CheckUvCurveItems.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_check/items/connections/ck_ConnectionItems.h"
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"
#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"
#include "vuq_check/items/direction/ck_CheckDirectionItems.h"
#include "vuq_check/items/duplicates/ck_CheckCurvesDuplicate.h"
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"
#include "vuq_check/items/duplicates/ck_CheckFacesDuplicate.h"
#include "vuq_check/items/duplicates/ck_CheckPartlyDuplicated.h"
#include "vuq_check/items/duplicates/ck_CheckShellsDuplicate.h"
#include "vuq_check/items/duplicates/ck_CheckSurfacesDuplicate.h"
#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"
#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"
#include "vuq_check/items/segments_patches/ck_CheckPatchUsageAndPole.h"
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"
#include "vuq_check/items/solids/ck_CheckBodyThin.h"
#include "vuq_check/items/solids/ck_CheckShellSelfIntersect.h"
#include "vuq_check/items/solids/ck_CheckShellsInterfere.h"
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"
#include "vuq_check/items/uv_curves/ck_CheckUvCurveEndItems.h"
#include "vuq_check/items/uv_curves_3d/ck_Uv3dSpanItems.h"

// A slot without a log writer holds none: its writer is not built yet.
const CkItemSlot g_azCkItemSlot[] = {
    {AX_CHECK_CURVE_SHORT, &ck_CheckCurveShortInBody, &ck_WriteLogCurveShort},
    {AX_CHECK_FACE_SMALL, &ck_CheckFaceSmallInBody, &ck_WriteLogFaceSmall},
    {AX_CHECK_EDGE_FREE, &ck_CheckEdgeFreeInBody, &ck_WriteLogEdgeFree},
    {AX_CHECK_EDGE_MANY_FACES, &ck_CheckEdgeManyFacesInBody, &ck_WriteLogEdgeManyFaces},
    {AX_CHECK_EDGE_BAD_DIR, &ck_CheckEdgeBadDirInBody, &ck_WriteLogEdgeBadDir},
    {AX_CHECK_EDGE_SURFACE_GAP, &ck_CheckEdgeSurfaceGapInBody, &ck_WriteLogEdgeSurfaceGap},
    {AX_CHECK_UV_CURVE_GAP, &ck_CheckUvCurveGapInBody, &ck_WriteLogUvCurveGap},
    {AX_CHECK_EDGE_TERMINAL_GAP, &ck_CheckEdgeTerminalGapInBody, &ck_WriteLogEdgeTerminalGap},
    {AX_CHECK_EDGE_VERTEX_GAP, &ck_CheckEdgeVertexGapInBody, &ck_WriteLogEdgeVertexGap},
    {AX_CHECK_LOOP_GAP, &ck_CheckLoopGapInBody, &ck_WriteLogLoopGap},
    {AX_CHECK_VERTEX_SURFACE_GAP, &ck_CheckVertexSurfaceGapInBody, &ck_WriteLogVertexSurfaceGap},
    {AX_CHECK_LOOP_SELF_INTERSECT, &ck_CheckLoopSelfIntersectInBody, &ck_WriteLogLoopSelfIntersect},
    {AX_CHECK_LOOPS_INTERSECT, &ck_CheckLoopsIntersectInBody, &ck_WriteLogLoopsIntersect},
    {AX_CHECK_SURFACE_SELF_INTERSECT, &ck_CheckSurfaceSelfIntersectInBody, &ck_WriteLogSurfaceSelfIntersect},
    {AX_CHECK_CURVE_CUSP, &ck_CheckCurveCuspInBody, &ck_WriteLogCurveCusp},
    {AX_CHECK_SURFACE_CREASE, &ck_CheckSurfaceCreaseInBody, &ck_WriteLogSurfaceCrease},
    {AX_CHECK_SURFACE_UV_PARALLEL, &ck_CheckSurfaceUvParallelInBody, &ck_WriteLogSurfaceUvParallel},
    {AX_CHECK_EDGE_PASS_POLE, &ck_CheckEdgePassPoleInBody, &ck_WriteLogEdgePassPole},
    {AX_CHECK_CURVE_SHORT_SEG, &ck_CheckCurveShortSegInBody, &ck_WriteLogCurveShortSeg},
    {AX_CHECK_SURFACE_NARROW_PATCH, &ck_CheckSurfaceNarrowPatchInBody, &ck_WriteLogSurfaceNarrowPatch},
    {AX_CHECK_CURVE_MAX_NUM_SEG, &ck_CheckCurveMaxNumSegInBody, &ck_WriteLogCurveMaxNumSeg},
    {AX_CHECK_SURFACE_MAX_NUM_PATCH, &ck_CheckSurfaceMaxNumPatchInBody, &ck_WriteLogSurfaceMaxNumPatch},
    {AX_CHECK_SURFACE_BAD_ASPECT_PATCH, &ck_CheckSurfaceBadAspectPatchInBody, &ck_WriteLogSurfaceBadAspectPatch},
    {AX_CHECK_SURFACE_BAD_ASPECT, &ck_CheckSurfaceBadAspectInBody, &ck_WriteLogSurfaceBadAspect},
    {AX_CHECK_CURVE_MAX_ORDER, &ck_CheckCurveMaxOrderInBody, &ck_WriteLogCurveMaxOrder},
    {AX_CHECK_CURVE_ANALYTIC, &ck_CheckCurveAnalyticInBody, &ck_WriteLogCurveAnalytic},
    {AX_CHECK_CURVE_INFLECTION, &ck_CheckCurveInflectionInBody, &ck_WriteLogCurveInflection},
    {AX_CHECK_EDGES_G1_CON, &ck_CheckEdgesG1ConInBody, &ck_WriteLogEdgesG1Con},
    {AX_CHECK_EDGES_G2_CON, &ck_CheckEdgesG2ConInBody, &ck_WriteLogEdgesG2Con},
    {AX_CHECK_LOOP_MAX_NUM_SEG, &ck_CheckLoopMaxNumSegInBody, &ck_WriteLogLoopMaxNumSeg},
    {AX_CHECK_FACE_DIR, &ck_CheckFaceDirInBody, &ck_WriteLogFaceDir},
    {AX_CHECK_FACES_G1_CON, &ck_CheckFacesG1ConInBody, &ck_WriteLogFacesG1Con},
    {AX_CHECK_FACES_G2_CON, &ck_CheckFacesG2ConInBody, &ck_WriteLogFacesG2Con},
    {AX_CHECK_VERTICES_CONCENTRATED, &ck_CheckVerticesConcentratedInBody, &ck_WriteLogVerticesConcentrated},
    {AX_CHECK_EDGES_COINCIDENT_POINT, &ck_CheckEdgesCoincidentPoint, &ck_WriteLogEdgesCoincidentPoint},
    {AX_CHECK_EDGES_ACUTE_CONNECTION, &ck_CheckEdgesAcuteConnectionInBody, &ck_WriteLogEdgesAcuteConnection},
    {AX_CHECK_FACES_ACUTE_CONNECTION, &ck_CheckFacesAcuteConnectionInBody, &ck_WriteLogFacesAcuteConnection},
    {AX_CHECK_CURVE_SEG_G0, &ck_CheckCurveSegG0InBody, &ck_WriteLogCurveSegG0},
    {AX_CHECK_CURVE_SEG_G2, &ck_CheckCurveSegG2InBody, &ck_WriteLogCurveSegG2},
    {AX_CHECK_CURVE_SELF_INT, &ck_CheckCurveSelfIntInBody, &ck_WriteLogCurveSelfInt},
    {AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, &ck_CheckCurveMinCurvatureRadiusInBody, &ck_WriteLogCurveMinCurvatureRadius},
    {AX_CHECK_SURFACE_PATCH_G0, &ck_CheckSurfacePatchG0InBody, &ck_WriteLogSurfacePatchG0},
    {AX_CHECK_SURFACE_PATCH_G2, &ck_CheckSurfacePatchG2InBody, &ck_WriteLogSurfacePatchG2},
    {AX_CHECK_SURFACE_SMALL, &ck_CheckSurfaceSmallInBody, &ck_WriteLogSurfaceSmall},
    {AX_CHECK_SURFACE_MAX_ORDER, &ck_CheckSurfaceMaxOrderInBody, &ck_WriteLogSurfaceMaxOrder},
    {AX_CHECK_SURFACE_ANALYTIC, &ck_CheckSurfaceAnalyticInBody, &ck_WriteLogSurfaceAnalytic},
    {AX_CHECK_SURFACE_TWIST, &ck_CheckSurfaceTwistInBody, &ck_WriteLogSurfaceTwist},
    {AX_CHECK_SURFACE_INFLECTION, &ck_CheckSurfaceInflectionInBody, &ck_WriteLogSurfaceInflection},
    {AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, &ck_CheckSurfaceMinCurvatureRadiusInBody,
     &ck_WriteLogSurfaceMinCurvatureRadius},
    {AX_CHECK_EDGE_CLOSED, &ck_CheckEdgeClosedInBody, &ck_WriteLogEdgeClosed},
    {AX_CHECK_FACE_CLOSED, &ck_CheckFaceClosedInBody, &ck_WriteLogFaceClosed},
    {AX_CHECK_CURVES_G1_CON, &ck_CheckCurvesG1ConInBody, &ck_WriteLogCurvesG1Con},
    {AX_CHECK_CURVES_G2_CON, &ck_CheckCurvesG2ConInBody, &ck_WriteLogCurvesG2Con},
    {AX_CHECK_EDGE_DIR, &ck_CheckEdgeDirInBody, &ck_WriteLogEdgeDir},
    {AX_CHECK_CURVE_SMALL_KNOT_GAP, &ck_CheckCurveSmallKnotGapInBody, &ck_WriteLogCurveSmallKnotGap},
    {AX_CHECK_SURFACE_SMALL_AREA, &ck_CheckSurfaceSmallAreaInBody, &ck_WriteLogSurfaceSmallArea},
    {AX_CHECK_SURFACE_PATCH_SMALL_AREA, &ck_CheckSurfacePatchSmallAreaInBody, &ck_WriteLogSurfacePatchSmallArea},
    {AX_CHECK_SURFACE_SMALL_BND, &ck_CheckSurfaceSmallBndInBody, &ck_WriteLogSurfaceSmallBnd},
    {AX_CHECK_SURFACE_PATCH_SMALL_BND, &ck_CheckSurfacePatchSmallBndInBody, &ck_WriteLogSurfacePatchSmallBnd},
    {AX_CHECK_SURFACE_SMALL_KNOT_GAP, &ck_CheckSurfaceSmallKnotGapInBody, &ck_WriteLogSurfaceSmallKnotGap},
    {AX_CHECK_FACE_SMALL_AREA, &ck_CheckFaceSmallAreaInBody, &ck_WriteLogFaceSmallArea},
    {AX_CHECK_SURFACE_MANY_FACES, &ck_CheckSurfaceManyFacesInBody, &ck_WriteLogSurfaceManyFaces},
    {AX_CHECK_SHELL_SELF_INTERSECT, &ck_CheckShellSelfIntersectInBody, &ck_WriteLogShellSelfIntersect},
    {AX_CHECK_VERTEX_MANY_EDGES, &ck_CheckVertexManyEdgesInBody, &ck_WriteLogVertexManyEdges},
    {AX_CHECK_SHELL_SMALL_VOLUME, &ck_CheckShellSmallVolumeInBody, &ck_WriteLogShellSmallVolume},
    {AX_CHECK_SHELLS_INTERFERE, &ck_CheckShellsInterfereInBody, &ck_WriteLogShellsInterfere},
    {AX_CHECK_SHELLS_INTERFERE_IN_BODY, &ck_CheckShellsInBodyInterfereInBody, &ck_WriteLogShellsInterfere},
    {AX_CHECK_EDGE_ANALYTIC, &ck_CheckEdgeAnalyticInBody, &ck_WriteLogEdgeAnalytic},
    {AX_CHECK_FACE_ANALYTIC, &ck_CheckFaceAnalyticInBody, &ck_WriteLogFaceAnalytic},
    {AX_CHECK_UV3D_GAP, &ck_CheckUv3dGapInBody, &ck_WriteLogUv3dGap},
    {AX_CHECK_LOOP_GAP_WITH_UV3D, &ck_CheckLoopGapWithUv3dInBody, &ck_WriteLogLoopGapWithUv3d},
    {AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D, &ck_CheckLoopSelfIntersectWithUv3dInBody,
     &ck_WriteLogLoopSelfIntersectWithUv3d},
    {AX_CHECK_CURVE_LINEAR_HIGH_DEGREE, &ck_CheckCurveLinearHighDegreeInBody, &ck_WriteLogCurveLinearHighDegree},
    // 142 is the precise run of 115: its own thresholds, 115's test, records and log.
    {AX_CHECK_SURFACE_CREASE_PRECISE, &ck_CheckSurfaceCreaseInBody, &ck_WriteLogSurfaceCrease},
    {AX_CHECK_SURFACE_RELATIVELY_NARROW_PATCH, &ck_CheckSurfaceRelativelyNarrowPatchInBody,
     &ck_WriteLogSurfaceRelativelyNarrowPatch},
    {AX_CHECK_SURFACE_UNUSED_PATCH, &ck_CheckSurfaceUnusedPatchInBody, &ck_WriteLogSurfaceUnusedPatch},
    {AX_CHECK_UV3D_MAX_NUM_SEG, &ck_CheckUv3dMaxNumSegInBody, &ck_WriteLogUv3dMaxNumSeg},
    {AX_CHECK_LOOP_DIRECTION, &ck_CheckLoopDirectionInBody, &ck_WriteLogLoopDirection},
    {AX_CHECK_FACE_MULTI_REGION, &ck_CheckFaceMultiRegionInBody, &ck_WriteLogFaceMultiRegion},
    {AX_CHECK_BODY_MULTI_VOLUME, &ck_CheckBodyMultiVolumeInBody, &ck_WriteLogBodyMultiVolume},
    {AX_CHECK_VOLUME_VOID, &ck_CheckVolumeVoidInBody, &ck_WriteLogVolumeVoid},
    {AX_CHECK_UV3D_SHORT, &ck_CheckUv3dShortInBody, &ck_WriteLogUv3dShort},
    {AX_CHECK_FACE_SMALL_WITH_UV3D, &ck_CheckFaceSmallWithUv3dInBody, &ck_WriteLogFaceSmallWithUv3d},
    {AX_CHECK_EDGE_SMALL_STEP, &ck_CheckEdgeSmallStepInBody, &ck_WriteLogEdgeSmallStep},
    {AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE, &ck_CheckSurfacePlanarHighDegreeInBody,
     &ck_WriteLogSurfacePlanarHighDegree},
    {AX_CHECK_VOLUME_SMALL_VOLUME, &ck_CheckVolumeSmallVolumeInBody, &ck_WriteLogVolumeSmallVolume},
    {AX_CHECK_FACE_WITH_DEGEN_UVC, &ck_CheckFaceWithDegenUvcInBody, &ck_WriteLogFaceWithDegenUvc},
    {AX_CHECK_FACE_WITH_ON_BND_UVC, &ck_CheckFaceWithOnBndUvcInBody, &ck_WriteLogFaceWithOnBndUvc},
    {AX_CHECK_EDGE_UV_GAP, &ck_CheckEdgeUvGapInBody, &ck_WriteLogEdgeUvGap},
    {AX_CHECK_UV3D_SHORT_SEG, &ck_CheckUv3dShortSegInBody, &ck_WriteLogUv3dShortSeg},
    {AX_CHECK_UV3D_CUSP, &ck_CheckUv3dCuspInBody, &ck_WriteLogUv3dCusp},
    {AX_CHECK_EDGE_WITHOUT_UV, &ck_CheckEdgeWithoutUvInBody, &ck_WriteLogEdgeWithoutUv},
    {AX_CHECK_FACE_NARROW_EVERYWHERE, &ck_CheckFaceNarrowEverywhereInBody, &ck_WriteLogFaceNarrowEverywhere},
    {AX_CHECK_BODY_THIN, &ck_CheckBodyThinInBody, &ck_WriteLogBodyThin},
    {AX_CHECK_THIN_PART, &ck_CheckThinPartInBody, &ck_WriteLogThinPart},
    {AX_CHECK_UV3D_SELF_INT, &ck_CheckUv3dSelfIntInBody, &ck_WriteLogUv3dSelfInt},
    {AX_CHECK_EDGE_UV3D_TERMINAL_GAP, &ck_CheckEdgeUv3dTerminalGapInBody, &ck_WriteLogEdgeUv3dTerminalGap},
    {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &ck_CheckEdgesFreeConnectedArrayInBody,
     &ck_WriteLogEdgesFreeConnectedArray},
    {AX_CHECK_SURFACE_REVERSED_NORMAL, &ck_CheckSurfaceReversedNormalInBody, &ck_WriteLogSurfaceReversedNormal},
    {AX_CHECK_VERTEX_NON_MANIFOLD, &ck_CheckVertexNonManifoldInBody, &ck_WriteLogVertexNonManifold},
    {AX_CHECK_SHELL_DISCONNECTED, &ck_CheckShellDisconnectedInBody, &ck_WriteLogShellDisconnected},
    {AX_CHECK_LOOPS_INTERSECT_WITH_UV3D, &ck_CheckLoopsIntersectWithUv3dInBody, &ck_WriteLogLoopsIntersectWithUv3d},
    {AX_CHECK_CURVE_HIGH_DEGREE_CONIC, &ck_CheckCurveHighDegreeConicInBody, &ck_WriteLogCurveHighDegreeConic},
    {AX_CHECK_SURFACE_ZERO_NORMAL, &ck_CheckSurfaceZeroNormalInBody, &ck_WriteLogSurfaceZeroNormal},
    {AX_CHECK_VOLUME_ENTIRELY_NARROW, &ck_CheckVolumeEntirelyNarrowInBody, &ck_WriteLogVolumeEntirelyNarrow},
    {AX_CHECK_FACE_PARTLY_SMALL, &ck_CheckFacePartlySmallInBody, &ck_WriteLogFacePartlySmall},
    {AX_CHECK_FACE_SMALL_IN_UV, &ck_CheckFaceSmallInUvInBody, &ck_WriteLogFaceSmallInUv},
    {AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE, &ck_CheckSurfaceRevolutionHighDegreeInBody,
     &ck_WriteLogSurfaceRevolutionHighDegree},
    {AX_CHECK_CURVES_DUPLICATE, &ck_CheckCurvesDuplicateInBody, &ck_WriteLogCurvesDuplicate},
    {AX_CHECK_SURFACES_DUPLICATE, &ck_CheckSurfacesDuplicateInBody, &ck_WriteLogSurfacesDuplicate},
    {AX_CHECK_FACES_DUPLICATE, &ck_CheckFacesDuplicateInBody, &ck_WriteLogFacesDuplicate},
    {AX_CHECK_SHELLS_DUPLICATE, &ck_CheckShellsDuplicateInBody, &ck_WriteLogShellsDuplicate},
    {AX_CHECK_SURFACES_DUPLICATE_EXACTLY, &ck_CheckSurfacesDuplicateExactlyInBody,
     &ck_WriteLogSurfacesDuplicateExactly},
    {AX_CHECK_FACES_DUPLICATE_EXACTLY, &ck_CheckFacesDuplicateExactlyInBody, &ck_WriteLogFacesDuplicateExactly},
    {AX_CHECK_SHELLS_DUPLICATE_EXACTLY, &ck_CheckShellsDuplicateExactlyInBody, &ck_WriteLogShellsDuplicateExactly},
    {AX_CHECK_CURVES_DUPLICATE_EXACTLY, &ck_CheckCurvesDuplicateExactlyInBody, &ck_WriteLogCurvesDuplicateExactly},
    {AX_CHECK_FACES_DUPLICATE_PARTLY, &ck_CheckFacesDuplicatePartlyInBody, &ck_WriteLogFacesDuplicatePartly},
    {AX_CHECK_CURVES_DUPLICATE_PARTLY, &ck_CheckCurvesDuplicatePartlyInBody, &ck_WriteLogCurvesDuplicatePartly},
    {AX_CHECK_SURFACES_DUPLICATE_PARTLY, &ck_CheckSurfacesDuplicatePartlyInBody,
     &ck_WriteLogSurfacesDuplicatePartly},
};

// The count follows the table, so adding or removing a row needs no edit here. It has to be worked
// out where the initialiser is visible, because an extern array declared with empty brackets has
// no size to divide. If a row took 24 bytes, three rows would give 72 / 24 = 3, with valid indices
// 0 to 2. In C++ a const at namespace scope is private to its file unless an extern declaration
// came first, so other files can link to the table and this count only if such declarations are
// seen above.
const int g_nCkItemSlot = static_cast<int>(sizeof g_azCkItemSlot / sizeof g_azCkItemSlot[0]);
