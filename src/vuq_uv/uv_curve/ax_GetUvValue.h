// The UV point of a UV curve at one of its ends: from its 2D curve, else
// from the vertex-surface gap record of the end vertex, else by projecting
// the edge curve's end onto the surface.
#ifndef AX_GET_UV_VALUE_H
#define AX_GET_UV_VALUE_H

#include "hdr/ax_ElementRecord.h"

// Terminal flag: 0 the start as the loop runs, 1 its end; 2 the start of the
// 2D geometry (at the edge's start vertex), 3 its end. adUv gets (u, v). 0;
// the direction-flag read's code; 3 an invalid terminal flag (nothing
// written); else the projection's code: 1 a degenerate edge, or the failing
// call's code. Only the projection's failure is reported; the failures of
// the first two sources are logged and passed over. The gap record may be
// computed and stored on the way.
int ax_GetUvValue(int iTerminalFlag, AX_ELEMENT* pzUvc, double adUv[2]);

#endif
