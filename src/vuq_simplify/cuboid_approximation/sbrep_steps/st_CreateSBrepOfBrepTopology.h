// The plainest S-brep of a body: one S-face per face, one S-loop per loop,
// one S-edge per edge with a non-degenerate UV curve, one S-vertex per
// vertex.
#ifndef ST_CREATESBREPOFBREPTOPOLOGY_H
#define ST_CREATESBREPOFBREPTOPOLOGY_H

#include "hdr/ax_ElementRecord.h"

// Deletes the body's S-brep and builds one S-face per face, in face order.
// A face whose S-face fails is logged and the others go on; the result is
// then 99, as it is when the S-brep cannot be deleted or the faces listed.
// 0 when every face got its S-face.
int st_CreateSBrepOfBrepTopology(_AX_BODY* pzBody);

// Builds the S-face of one face, with its S-loops, ST-edges and the S-edges
// and S-vertices not made yet; *ppzSFace (may be null) receives it. An
// S-edge gets the convexity 0, 1 (convex), 2 (concave), or 3 when its edge
// does not have exactly two UV curves or cannot be classified. 0; 99
// (logged; the S-face built so far stays).
int st_CreateSFace4Face(_AX_BODY* pzBody, AX_ELEMENT* pzFace, AX_ELEMENT** ppzSFace);

#endif
