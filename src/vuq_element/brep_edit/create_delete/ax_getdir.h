// The sense in which a uv-curve runs along its edge as its loop is walked:
// 1 along (in at the edge's start vertex, out at its end), -1 against. A
// flag not yet determined (0) is found from the neighbours in the loop and
// stored on the uv-curve.
#ifndef AX_GETDIR_H
#define AX_GETDIR_H

#include "hdr/ax_ElementRecord.h"

// 0 with *piDir 1 or -1; -1 undetermined (a loop of one or two uv-curves,
// or two edges between the same vertices on both sides), nothing stored;
// 1 a stored flag other than 0, 1, -1, or no vertex shared with the
// neighbour asked; 2 null output or not a uv-curve; 3 the uv-curve is in no
// loop; 4 an edge or its vertices missing; 99 exception.
int ax_getdir(AX_ELEMENT* pzUvc, int* piDir);

#endif
