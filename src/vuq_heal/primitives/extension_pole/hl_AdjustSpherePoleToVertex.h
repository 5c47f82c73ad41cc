// A spherical face surface turned about its centre so that a pole with a
// vertex of the face near it lies on that vertex.
#ifndef HL_ADJUST_SPHERE_POLE_TO_VERTEX_H
#define HL_ADJUST_SPHERE_POLE_TO_VERTEX_H

#include "hdr/ax_ElementRecord.h"

// Only a pole that carries a degenerate point of the surface counts, and
// only a vertex of the outer loop closer to it than the larger of model
// tolerances 0 and 6 but not within tolerance 0. Of two such poles the one
// with the nearer vertex moves (the second on a tie); when the other pole
// then loses its vertex the face keeps its surface. Faces made by merging
// or by removing a seam are left alone. The face's uv curves are computed
// again on the turned surface. *pbAdjusted (may be null) 1 when the
// surface was replaced. 0, refusals included; 1 tolerances; 11 the target
// test; 12 tolerances or the surface element; 21, 22 the trimmed surface
// and its geometry; 23 the vertex search; 31 the new sphere or its
// storing; 32 its poles; 33 the gap marks; 34 the uv curves.
int hl_AdjustSpherePoleToVertex(AX_ELEMENT* pzFace, int* pbAdjusted);

#endif
