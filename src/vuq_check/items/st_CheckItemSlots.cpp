#include "vuq_check/framework/st_CheckItemSlots.h"

#include "vuq_check/framework/ck_CheckEdgesFreeConnectedArrayInBody.h"
#include "vuq_check/items/ck_Check3dGaps.h"
#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_CheckSurfacePatchG2.h"
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"
#include "vuq_check/items/ck_CheckUvCurveItems.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_check/items/connections/ck_ConnectionItems.h"
#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"
#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

// A slot without a log writer holds none: its writer is not built yet.
const CkItemSlot g_azCkItemSlot[] = {
    {AX_CHECK_EDGE_FREE, &ck_CheckEdgeFreeInBody, &ck_WriteLogEdgeFree},
    {AX_CHECK_EDGE_MANY_FACES, &ck_CheckEdgeManyFacesInBody, &ck_WriteLogEdgeManyFaces},
    {AX_CHECK_EDGE_BAD_DIR, &ck_CheckEdgeBadDirInBody, &ck_WriteLogEdgeBadDir},
    {AX_CHECK_EDGE_SURFACE_GAP, &ck_CheckEdgeSurfaceGapInBody, &ck_WriteLogEdgeSurfaceGap},
    {AX_CHECK_EDGE_TERMINAL_GAP, &ck_CheckEdgeTerminalGapInBody, &ck_WriteLogEdgeTerminalGap},
    {AX_CHECK_EDGE_VERTEX_GAP, &ck_CheckEdgeVertexGapInBody, &ck_WriteLogEdgeVertexGap},
    {AX_CHECK_LOOP_GAP, &ck_CheckLoopGapInBody, nullptr},
    {AX_CHECK_VERTEX_SURFACE_GAP, &ck_CheckVertexSurfaceGapInBody, &ck_WriteLogVertexSurfaceGap},
    {AX_CHECK_SURFACE_SELF_INTERSECT, &ck_CheckSurfaceSelfIntersectInBody, &ck_WriteLogSurfaceSelfIntersect},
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
    {AX_CHECK_EDGE_ANALYTIC, &ck_CheckEdgeAnalyticInBody, &ck_WriteLogEdgeAnalytic},
    {AX_CHECK_FACE_ANALYTIC, &ck_CheckFaceAnalyticInBody, &ck_WriteLogFaceAnalytic},
    {AX_CHECK_SURFACE_PLANAR_HIGH_DEGREE, &ck_CheckSurfacePlanarHighDegreeInBody,
     &ck_WriteLogSurfacePlanarHighDegree},
    {AX_CHECK_FACE_WITH_DEGEN_UVC, &ck_CheckFaceWithDegenUvcInBody, &ck_WriteLogFaceWithDegenUvc},
    {AX_CHECK_FACE_WITH_ON_BND_UVC, &ck_CheckFaceWithOnBndUvcInBody, &ck_WriteLogFaceWithOnBndUvc},
    {AX_CHECK_EDGE_UV_GAP, &ck_CheckEdgeUvGapInBody, &ck_WriteLogEdgeUvGap},
    {AX_CHECK_EDGE_WITHOUT_UV, &ck_CheckEdgeWithoutUvInBody, &ck_WriteLogEdgeWithoutUv},
    {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &ck_CheckEdgesFreeConnectedArrayInBody, nullptr},
    {AX_CHECK_SURFACE_REVERSED_NORMAL, &ck_CheckSurfaceReversedNormalInBody, &ck_WriteLogSurfaceReversedNormal},
    {AX_CHECK_SURFACE_REVOLUTION_HIGH_DEGREE, &ck_CheckSurfaceRevolutionHighDegreeInBody,
     &ck_WriteLogSurfaceRevolutionHighDegree},
};

const int g_nCkItemSlot = static_cast<int>(sizeof g_azCkItemSlot / sizeof g_azCkItemSlot[0]);
