// The repair steps of duplicate-face cleaning, shared by the files of the
// cleaning: they prepare faces for the comparison (edge ends on their
// vertices, degenerate leftovers gone, faces closing around a seam divided)
// and tidy them afterwards. Each basic step works on one element; the
// wrappers reach it from a face use, a face or a UV curve, so that one step
// runs over any list of the for-all layer (AX_LIST_VISITOR forms).
//
// Every step returns 0, or 99 after pushing a record under its own name;
// st_DivideClosedFace returns 33 when interrupted. Steps delete and divide
// elements in place: handles the caller held may be stale afterwards.
#ifndef ST_CLEAN_FACES_DUPLICATE_STEPS_H
#define ST_CLEAN_FACES_DUPLICATE_STEPS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The edge's curve ends on its vertices (refined first when their status is
// 0), the edge deleted when short. A degenerate edge is left alone. The
// convergence flag of vertex calculations is 1 and the maximum vertex
// movement twice model tolerance 0 meanwhile.
int st_HealGapBetweenEdgeAndRemoveShortEdge(AX_ELEMENT* pzEdge);
int st_HealGapBetweenEdgeAndRemoveShortEdgeInUvc(AX_ELEMENT* pzUvc);
int st_HealGapBetweenEdgeAndRemoveShortEdgeInFace(AX_ELEMENT* pzFace);
int st_HealGapBetweenEdgeAndRemoveShortEdgeInTFace(AX_ELEMENT* pzTFace);

// Temporary degenerate edges removed from the face, then the face removed
// when it degenerated; *pnCounter (may be null) counts a face that went.
int st_RemoveTempDegenEdgeAndSliverFace(AX_ELEMENT* pzFace, int* pnCounter);
int st_RemoveTempDegenEdgeAndSliverFaceInTFace(AX_ELEMENT* pzTFace);
// The counting form for the for-all layer: lUserData is an int*.
int st_RemoveTempDegenEdgeAndSliverFaceWithCount(AX_ELEMENT* pzFace, int64_t lUserData);

// A degenerate edge without any UV curve deleted.
int st_RemoveIsolatedDegenEdge(AX_ELEMENT* pzEdge);
int st_RemoveIsolatedDegenEdgeInUvc(AX_ELEMENT* pzUvc);
int st_RemoveIsolatedDegenEdgeInFace(AX_ELEMENT* pzFace);
int st_RemoveIsolatedDegenEdgeInTFace(AX_ELEMENT* pzTFace);

// The seam of a surface of revolution moved where the faces want it; the
// result of the adjustment.
int st_AdjustSeamOfRevSrf(AX_ELEMENT* pzTSur);
int st_AdjustSeamOfRevSrfInTFace(AX_ELEMENT* pzTFace);

// A face closed in u or v divided along its surface's closure (switch
// TRIM_SURFACE 1 meanwhile); the new faces are added to *pnCounter. A
// failed test or division is reported and leaves the face: 0, or 33 when
// the user asked to stop.
int st_DivideClosedFace(AX_ELEMENT* pzFace, int* pnCounter);
// For the for-all layer: lUserData is an int* counter.
int st_DivideClosedFaceWithCount(AX_ELEMENT* pzFace, int64_t lUserData);
int st_DivideClosedFaceInTFace(AX_ELEMENT* pzTFace, int64_t lUserData);
// At most six passes over the faces, until one divides nothing; then the
// edges whose vertices or curves the divisions changed are healed.
int st_DivideClosedFaceInBody(AX_ELEMENT* pzBody);
int st_DivideClosedFaceInShell(AX_ELEMENT* pzShell);

// The shell split into its edge-connected islands (no new volume); a null
// shell is nothing to do.
int st_SeparateShellIslands(AX_ELEMENT* pzShell);

// The bridge edges of the face of the face use removed.
int st_RemoveBridgeInTFace(AX_ELEMENT* pzTFace);

#endif
