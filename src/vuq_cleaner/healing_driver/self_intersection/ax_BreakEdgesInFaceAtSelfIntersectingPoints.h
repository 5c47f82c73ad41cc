// Turning the recorded crossings of a face's loops into vertices: the
// parameters at which each edge of the face takes part in a crossing of
// its loop with itself (check 111) or with another loop (check 112) are
// collected from the check records on the face's UV curves, cleaned, and
// the edge is broken there; the vertices of the face's edges that then
// coincide are merged.
#ifndef AX_BREAK_EDGES_IN_FACE_AT_SELF_INTERSECTING_POINTS_H
#define AX_BREAK_EDGES_IN_FACE_AT_SELF_INTERSECTING_POINTS_H

#include "hdr/ax_ElementRecord.h"

// dTolA: the distance of the slit and duplicated-edge tests. bOnlyModified:
// use only crossings where the curve of either edge has a non-zero modify
// number. Switch 72 MODIFY_TOUCHING_LOOP at 1 drops the parameters whose
// break would fill a slit of the face; switch 296 PARASOLID_CONVERSION_TYPE
// at 2 gives a two-edge loop whose edges lie on each other one crossing.
// *ppzFace null afterwards when the face is gone. A failure on one UV curve
// or one edge is logged and the others go on.
// 0; 1 tolerances; 2 face id; 11 edge count; 12 allocation; 13 the visit
// of the UV curves; 21 parameter cleaning; 31 collecting the edges again;
// 32 their vertices.
int ax_BreakEdgesInFaceAtSelfIntersectingPoints(double dTolA, int bOnlyModified, AX_ELEMENT** ppzFace);

#endif
