// Whether a uv-curve lies on a wire-frame edge (an edge no face uses).
#ifndef AX_IS_WIRE_FRAME_UVC_H
#define AX_IS_WIRE_FRAME_UVC_H

#include "hdr/ax_ElementRecord.h"

// *pbWire 1 when the uv-curve's edge belongs to no face (its uv-curves lie
// in loops without face only), else 0. 0; 1 "NULL pointer"; 11 the edge
// or its faces cannot be read.
int ax_IsWireFrameUvc(AX_ELEMENT* pzUvc, int* pbWire);

#endif
