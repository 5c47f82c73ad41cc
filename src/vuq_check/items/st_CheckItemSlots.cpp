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
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"
#include "vuq_check/items/ck_CheckUv3dGap.h"
#include "vuq_check/items/ck_CheckUvCurveGap.h"
#include "vuq_check/items/ck_CheckUvCurveItems.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_check/items/solids/ck_CheckShellSelfIntersect.h"
#include "vuq_check/items/solids/ck_CheckShellsInterfere.h"
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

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
    {AX_CHECK_EDGES_ACUTE_CONNECTION, &ck_CheckEdgesAcuteConnectionInBody, nullptr},
    {AX_CHECK_CURVE_SELF_INT, &ck_CheckCurveSelfIntInBody, nullptr},
    {AX_CHECK_EDGE_CLOSED, &ck_CheckEdgeClosedInBody, &ck_WriteLogEdgeClosed},
    {AX_CHECK_FACE_CLOSED, &ck_CheckFaceClosedInBody, &ck_WriteLogFaceClosed},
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
    {AX_CHECK_VOLUME_SMALL_VOLUME, &ck_CheckVolumeSmallVolumeInBody, &ck_WriteLogVolumeSmallVolume},
    {AX_CHECK_FACE_WITH_DEGEN_UVC, &ck_CheckFaceWithDegenUvcInBody, &ck_WriteLogFaceWithDegenUvc},
    {AX_CHECK_FACE_WITH_ON_BND_UVC, &ck_CheckFaceWithOnBndUvcInBody, &ck_WriteLogFaceWithOnBndUvc},
    {AX_CHECK_EDGE_UV_GAP, &ck_CheckEdgeUvGapInBody, &ck_WriteLogEdgeUvGap},
    {AX_CHECK_EDGE_WITHOUT_UV, &ck_CheckEdgeWithoutUvInBody, &ck_WriteLogEdgeWithoutUv},
    {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &ck_CheckEdgesFreeConnectedArrayInBody, nullptr},
    {AX_CHECK_SURFACE_REVERSED_NORMAL, &ck_CheckSurfaceReversedNormalInBody, &ck_WriteLogSurfaceReversedNormal},
    {AX_CHECK_VERTEX_NON_MANIFOLD, &ck_CheckVertexNonManifoldInBody, &ck_WriteLogVertexNonManifold},
    {AX_CHECK_SHELL_DISCONNECTED, &ck_CheckShellDisconnectedInBody, &ck_WriteLogShellDisconnected},
    {AX_CHECK_LOOPS_INTERSECT_WITH_UV3D, &ck_CheckLoopsIntersectWithUv3dInBody, &ck_WriteLogLoopsIntersectWithUv3d},
};

const int g_nCkItemSlot = static_cast<int>(sizeof g_azCkItemSlot / sizeof g_azCkItemSlot[0]);
