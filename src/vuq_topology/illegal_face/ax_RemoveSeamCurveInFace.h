// Removing the seam curves of a face: an edge that the face uses twice
// (on both sides of a closed surface's parameter boundary, or as a slit or
// bridge that a loop runs in and out along) is dropped from a face rebuilt
// on the same trimmed surface, whose loops are chained anew from the other
// uv-curves. The rebuilt face replaces the old one in its shells; the
// clean-up afterwards deletes the edges at the face's vertices that no
// uv-curve uses any more.
//
// The steps that make the rebuilt face's loops consistent (vertex loops at
// poles, loop direction on open surfaces, the outer loop first, the trim
// status) are declared here too, as their own callers in this file and
// their tests use them.
#ifndef AX_REMOVE_SEAM_CURVE_IN_FACE_H
#define AX_REMOVE_SEAM_CURVE_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// A uv-curve of the same edge, trimmed surface and direction flag without
// 2D geometry, in no loop; mode 1 copies the boundary flag, any other mode
// stores -1. 0, or the code of ax_adduv2 (logged).
int ax_CreateTempUVCurve(int iMode, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNewUvc);

// ax_RemoveSeamCurveInFace2 with every seam pair removed (validity 0).
int ax_RemoveSeamCurveInFace(int iMode, AX_ELEMENT** ppzFace);
// With iValidity 1 a seam pair goes only when its edge does not run along
// the parameter boundary of a direction in which both the surface and the
// face close, and the rebuilt face's loop orientation is adjusted when a
// run of uv-curves was turned round. On success *ppzFace is the rebuilt
// face (create status 3) and the old face is deleted with the edges and
// vertices only it used. The loops are chained anew from the first unused
// uv-curve through the uv-curves that go on at its open end; a loop that
// comes back to its first vertex is closed there, unless it goes on at
// once along a seam that stays, which keeps the loop of a closed face
// whole. 0; 10 the copy of the face; 12 nothing to remove
// or the rebuilding failed; 13 the trim status; 15 a face use of the old
// face; 16 a face use of the new face; 17 deleting the old face; the code
// of the face reads or of the pole avoidance. On every failure the new face
// is deleted again and the old one stays (apart from the loop starts that
// the pole avoidance moved), unless the old face was already deleted when
// the failure came: then the new face stays and is handed out.
int ax_RemoveSeamCurveInFace2(int iMode, AX_ELEMENT** ppzFace, int iValidity);
// Deletes the edges at the vertices of the face's loops that have no
// uv-curve left. 0; 1 tolerances; 2 loops; 3 a loop's vertices; 4 a
// vertex's edges; 5 no room for the ids; 6 an edge's uv-curves. Edges
// deleted before a failure stay deleted.
int ax_CleanRemovedSeamCurveInFace(AX_ELEMENT* pzFace);

// ---- Steps of the rebuilding ----

// *piClosed 1 when the face's surface is closed or periodic in u or v.
// 0; 99 (logged).
int st_IsBaseSurfaceClosed(AX_ELEMENT* pzFace, int* piClosed);
// A loop whose uv-curves are all degenerate gets type 2 and *pbVertexLoop
// (may be null) 1. 0; 12 first uv-curve; 13 degeneracy; 14 next uv-curve;
// 21 the type.
int st_SetLoopTypeIfVertexLoop(AX_ELEMENT* pzLoop, int* pbVertexLoop);
// Every vertex loop of the face gets type 2; one whose pole vertex another
// loop of the face passes through is deleted. 0; 11 loops; 12 no room;
// 21 a loop's test; 31 to 35 reading a vertex loop's vertex and loops.
int st_SetLoopTypeIfVertexLoopInFace(AX_ELEMENT* pzFace);
// On an open surface: the uv-curves computed from the edges and the loops
// directed (outer counter-clockwise). Nothing on a closed surface. 0; 99.
int st_AdjustLoopDirection(AX_ELEMENT* pzFace);
// Moves the only outer loop of a face on an open surface with holes to the
// front of its loops. 0; 1 loop count; 2 closed test; 13 classification;
// 14, 15 the move.
int CheckLoopType(AX_ELEMENT* pzFace);
// Trim status 0 for the new face when it has as many loops as the old,
// else 1. 0; 11, 12 the loop counts; 13, 14 setting the status.
int JudgeTrimStatus(AX_ELEMENT* pzOldFace, AX_ELEMENT* pzNewFace);

#endif
