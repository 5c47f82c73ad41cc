// The tolerance of a wire body (neither volume nor face): coincidence from
// the largest gap between a vertex and the ends of its edges, fit half of
// it; ForcedVolumeTolerance, when above 0, replaces it.
#ifndef AX_UPDATE_WIRE_TOL_IN_BODY_H
#define AX_UPDATE_WIRE_TOL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// A body with a volume or a face is left alone. 0; 1 null body; 11, 12 the
// first volume or face cannot be read; 13 the vertex walk; 21, 22 storing
// the coincidence or fit tolerance.
int ax_UpdateWireTolInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the walk's code.
int ax_UpdateWireTolAll();

#endif
