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
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"
#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"
#include "vuq_check/items/ck_CheckUv3dGap.h"
#include "vuq_check/items/ck_CheckUvCurveGap.h"
#include "vuq_check/items/ck_CheckUvCurveItems.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"
#include "vuq_check/items/curve_form/ck_CheckCurveFormItems.h"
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

// A slot without a log writer holds none: its writer is not built yet.
const CkItemSlot g_azCkItemSlot[] = {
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
    {AX_CHECK_EDGES_ACUTE_CONNECTION, &ck_CheckEdgesAcuteConnectionInBody, nullptr},
    {AX_CHECK_CURVE_SELF_INT, &ck_CheckCurveSelfIntInBody, nullptr},
    {AX_CHECK_CURVE_MAX_ORDER, &ck_CheckCurveMaxOrderInBody, &ck_WriteLogCurveMaxOrder},
    {AX_CHECK_CURVE_ANALYTIC, &ck_CheckCurveAnalyticInBody, &ck_WriteLogCurveAnalytic},
    {AX_CHECK_CURVE_INFLECTION, &ck_CheckCurveInflectionInBody, &ck_WriteLogCurveInflection},
    {AX_CHECK_EDGES_G1_CON, &ck_CheckEdgesG1ConInBody, &ck_WriteLogEdgesG1Con},
    {AX_CHECK_EDGES_G2_CON, &ck_CheckEdgesG2ConInBody, &ck_WriteLogEdgesG2Con},
    {AX_CHECK_LOOP_MAX_NUM_SEG, &ck_CheckLoopMaxNumSegInBody, &ck_WriteLogLoopMaxNumSeg},
    {AX_CHECK_FACE_DIR, &ck_CheckFaceDirInBody, &ck_WriteLogFaceDir},
    {AX_CHECK_FACES_G1_CON, &ck_CheckFacesG1ConInBody, &ck_WriteLogFacesG1Con},
    {AX_CHECK_FACES_G2_CON, &ck_CheckFacesG2ConInBody, &ck_WriteLogFacesG2Con},
    {AX_CHECK_EDGE_CLOSED, &ck_CheckEdgeClosedInBody, &ck_WriteLogEdgeClosed},
    {AX_CHECK_FACE_CLOSED, &ck_CheckFaceClosedInBody, &ck_WriteLogFaceClosed},
    {AX_CHECK_CURVES_G1_CON, &ck_CheckCurvesG1ConInBody, &ck_WriteLogCurvesG1Con},
    {AX_CHECK_CURVES_G2_CON, &ck_CheckCurvesG2ConInBody, &ck_WriteLogCurvesG2Con},
    {AX_CHECK_EDGE_DIR, &ck_CheckEdgeDirInBody, &ck_WriteLogEdgeDir},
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
    {AX_CHECK_FACE_WITH_DEGEN_UVC, &ck_CheckFaceWithDegenUvcInBody, &ck_WriteLogFaceWithDegenUvc},
    {AX_CHECK_FACE_WITH_ON_BND_UVC, &ck_CheckFaceWithOnBndUvcInBody, &ck_WriteLogFaceWithOnBndUvc},
    {AX_CHECK_EDGE_UV_GAP, &ck_CheckEdgeUvGapInBody, &ck_WriteLogEdgeUvGap},
    {AX_CHECK_EDGE_WITHOUT_UV, &ck_CheckEdgeWithoutUvInBody, &ck_WriteLogEdgeWithoutUv},
    {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &ck_CheckEdgesFreeConnectedArrayInBody, nullptr},
    {AX_CHECK_SURFACE_REVERSED_NORMAL, &ck_CheckSurfaceReversedNormalInBody, &ck_WriteLogSurfaceReversedNormal},
    {AX_CHECK_LOOPS_INTERSECT_WITH_UV3D, &ck_CheckLoopsIntersectWithUv3dInBody, &ck_WriteLogLoopsIntersectWithUv3d},
    {AX_CHECK_CURVE_HIGH_DEGREE_CONIC, &ck_CheckCurveHighDegreeConicInBody, &ck_WriteLogCurveHighDegreeConic},
    {AX_CHECK_SURFACE_ZERO_NORMAL, &ck_CheckSurfaceZeroNormalInBody, &ck_WriteLogSurfaceZeroNormal},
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

const int g_nCkItemSlot = static_cast<int>(sizeof g_azCkItemSlot / sizeof g_azCkItemSlot[0]);
