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
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

// A slot without a log writer holds none: its writer is not built yet.
const CkItemSlot g_azCkItemSlot[] = {
    {AX_CHECK_CURVE_SHORT, &ck_CheckCurveShortInBody, &ck_WriteLogCurveShort},
    {AX_CHECK_FACE_SMALL, &ck_CheckFaceSmallInBody, &ck_WriteLogFaceSmall},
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
    {AX_CHECK_LOOP_DIRECTION, &ck_CheckLoopDirectionInBody, &ck_WriteLogLoopDirection},
    {AX_CHECK_FACE_MULTI_REGION, &ck_CheckFaceMultiRegionInBody, &ck_WriteLogFaceMultiRegion},
    {AX_CHECK_BODY_MULTI_VOLUME, &ck_CheckBodyMultiVolumeInBody, &ck_WriteLogBodyMultiVolume},
    {AX_CHECK_VOLUME_VOID, &ck_CheckVolumeVoidInBody, &ck_WriteLogVolumeVoid},
    {AX_CHECK_EDGE_ANALYTIC, &ck_CheckEdgeAnalyticInBody, &ck_WriteLogEdgeAnalytic},
    {AX_CHECK_FACE_ANALYTIC, &ck_CheckFaceAnalyticInBody, &ck_WriteLogFaceAnalytic},
    {AX_CHECK_UV3D_SHORT, &ck_CheckUv3dShortInBody, &ck_WriteLogUv3dShort},
    {AX_CHECK_FACE_SMALL_WITH_UV3D, &ck_CheckFaceSmallWithUv3dInBody, &ck_WriteLogFaceSmallWithUv3d},
    {AX_CHECK_EDGE_SMALL_STEP, &ck_CheckEdgeSmallStepInBody, &ck_WriteLogEdgeSmallStep},
    {AX_CHECK_FACE_WITH_DEGEN_UVC, &ck_CheckFaceWithDegenUvcInBody, &ck_WriteLogFaceWithDegenUvc},
    {AX_CHECK_FACE_WITH_ON_BND_UVC, &ck_CheckFaceWithOnBndUvcInBody, &ck_WriteLogFaceWithOnBndUvc},
    {AX_CHECK_EDGE_UV_GAP, &ck_CheckEdgeUvGapInBody, &ck_WriteLogEdgeUvGap},
    {AX_CHECK_EDGE_WITHOUT_UV, &ck_CheckEdgeWithoutUvInBody, &ck_WriteLogEdgeWithoutUv},
    {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &ck_CheckEdgesFreeConnectedArrayInBody, nullptr},
    {AX_CHECK_FACE_NARROW_EVERYWHERE, &ck_CheckFaceNarrowEverywhereInBody, &ck_WriteLogFaceNarrowEverywhere},
    {AX_CHECK_SURFACE_REVERSED_NORMAL, &ck_CheckSurfaceReversedNormalInBody, &ck_WriteLogSurfaceReversedNormal},
    {AX_CHECK_VOLUME_ENTIRELY_NARROW, &ck_CheckVolumeEntirelyNarrowInBody, &ck_WriteLogVolumeEntirelyNarrow},
    {AX_CHECK_FACE_PARTLY_SMALL, &ck_CheckFacePartlySmallInBody, &ck_WriteLogFacePartlySmall},
    {AX_CHECK_FACE_SMALL_IN_UV, &ck_CheckFaceSmallInUvInBody, &ck_WriteLogFaceSmallInUv},
};

const int g_nCkItemSlot = static_cast<int>(sizeof g_azCkItemSlot / sizeof g_azCkItemSlot[0]);
