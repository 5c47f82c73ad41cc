// Reachability checks of S-brep elements for debugging: they gather what
// hangs on the element and print nothing.
#ifndef AX_DEBUG_SFACE_H
#define AX_DEBUG_SFACE_H

#include "hdr/ax_ElementRecord.h"

// 0 when the SFace's faces can be gathered; 99 after a failure.
int ax_DebugSFace(AX_ELEMENT* pzSFace);
// 0 when the STEdge's uv-curves with their senses, and the edge and face of
// each, can be gathered; 99 after a failure.
int ax_DebugSTEdge(AX_ELEMENT* pzSTEdge);

#endif
