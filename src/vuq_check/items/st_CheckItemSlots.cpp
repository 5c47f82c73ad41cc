#include "vuq_check/framework/st_CheckItemSlots.h"

#include "vuq_check/framework/ck_CheckEdgesFreeConnectedArrayInBody.h"
#include "vuq_check/items/ck_Check3dGaps.h"
#include "vuq_check/items/ck_CheckAnalyticAndClosed.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"
#include "vuq_check/items/ck_CheckUvCurveItems.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"
#include "vuq_check/items/uv_curves_3d/ck_Uv3dSpanItems.h"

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
    {AX_CHECK_EDGES_ACUTE_CONNECTION, &ck_CheckEdgesAcuteConnectionInBody, nullptr},
    {AX_CHECK_CURVE_SELF_INT, &ck_CheckCurveSelfIntInBody, nullptr},
    {AX_CHECK_EDGE_CLOSED, &ck_CheckEdgeClosedInBody, &ck_WriteLogEdgeClosed},
    {AX_CHECK_FACE_CLOSED, &ck_CheckFaceClosedInBody, &ck_WriteLogFaceClosed},
    {AX_CHECK_CURVE_SMALL_KNOT_GAP, &ck_CheckCurveSmallKnotGapInBody, &ck_WriteLogCurveSmallKnotGap},
    {AX_CHECK_SURFACE_SMALL_AREA, &ck_CheckSurfaceSmallAreaInBody, &ck_WriteLogSurfaceSmallArea},
    {AX_CHECK_SURFACE_PATCH_SMALL_AREA, &ck_CheckSurfacePatchSmallAreaInBody, &ck_WriteLogSurfacePatchSmallArea},
    {AX_CHECK_SURFACE_SMALL_BND, &ck_CheckSurfaceSmallBndInBody, &ck_WriteLogSurfaceSmallBnd},
    {AX_CHECK_SURFACE_PATCH_SMALL_BND, &ck_CheckSurfacePatchSmallBndInBody, &ck_WriteLogSurfacePatchSmallBnd},
    {AX_CHECK_SURFACE_SMALL_KNOT_GAP, &ck_CheckSurfaceSmallKnotGapInBody, &ck_WriteLogSurfaceSmallKnotGap},
    {AX_CHECK_FACE_SMALL_AREA, &ck_CheckFaceSmallAreaInBody, &ck_WriteLogFaceSmallArea},
    {AX_CHECK_EDGE_ANALYTIC, &ck_CheckEdgeAnalyticInBody, &ck_WriteLogEdgeAnalytic},
    {AX_CHECK_FACE_ANALYTIC, &ck_CheckFaceAnalyticInBody, &ck_WriteLogFaceAnalytic},
    {AX_CHECK_FACE_WITH_DEGEN_UVC, &ck_CheckFaceWithDegenUvcInBody, &ck_WriteLogFaceWithDegenUvc},
    {AX_CHECK_FACE_WITH_ON_BND_UVC, &ck_CheckFaceWithOnBndUvcInBody, &ck_WriteLogFaceWithOnBndUvc},
    {AX_CHECK_EDGE_UV_GAP, &ck_CheckEdgeUvGapInBody, &ck_WriteLogEdgeUvGap},
    {AX_CHECK_UV3D_SHORT_SEG, &ck_CheckUv3dShortSegInBody, &ck_WriteLogUv3dShortSeg},
    {AX_CHECK_UV3D_CUSP, &ck_CheckUv3dCuspInBody, &ck_WriteLogUv3dCusp},
    {AX_CHECK_EDGE_WITHOUT_UV, &ck_CheckEdgeWithoutUvInBody, &ck_WriteLogEdgeWithoutUv},
    {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &ck_CheckEdgesFreeConnectedArrayInBody, nullptr},
    {AX_CHECK_SURFACE_REVERSED_NORMAL, &ck_CheckSurfaceReversedNormalInBody, &ck_WriteLogSurfaceReversedNormal},
};

const int g_nCkItemSlot = static_cast<int>(sizeof g_azCkItemSlot / sizeof g_azCkItemSlot[0]);
