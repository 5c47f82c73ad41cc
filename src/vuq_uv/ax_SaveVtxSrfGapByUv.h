// Vertex-surface gap marks of a loop's vertices taken from its UV curves:
// the UV point of a vertex is the end of a 2D curve that starts there, so
// no projection is needed.
#ifndef AX_SAVE_VTX_SRF_GAP_BY_UV_H
#define AX_SAVE_VTX_SRF_GAP_BY_UV_H

#include "hdr/ax_ElementRecord.h"

// For every UV curve with 2D geometry, the vertex at its loop-start gets a
// mark for the loop's face unless it has one: the UV point (clamped into
// the surface's range) and the distance of the vertex from the surface
// there. Only when the vertex lies within the distance tolerance of the
// edge curve's end, and, for a rough 2D curve, the surface point too. A
// failing UV curve is logged and the others go on. 0; 1 the loop's face;
// 2 the walk.
int ax_SaveVtxSrfGapByUv(AX_ELEMENT* pzLoop);

#endif
