// Whether a loop (a face) has a uv-curve without precise uv geometry, for the items
// that check such loops in 3D even when their selection would skip them.
#ifndef AX_LOOP_HAS_EDGE_WITHOUT_UV_H
#define AX_LOOP_HAS_EDGE_WITHOUT_UV_H

#include "hdr/ax_ElementRecord.h"

// *pbHas 1 at the first uv-curve whose geometry status is not precise (1)
// or that has no 2D curve, else 0. 0; 1 null output ("NULL pointer"); 11
// the uv-curves cannot be listed; 12 one cannot be read.
int ax_LoopHasEdgeWithoutUv(AX_ELEMENT* pzLoop, int* pbHas);
// The same over the face's loops in order, stopping at the first that has
// one. 0; 1 null output; 11 the loops cannot be listed; 12 a loop's answer
// cannot be had.
int ax_FaceHasEdgeWithoutUv(AX_ELEMENT* pzFace, int* pbHas);

#endif
