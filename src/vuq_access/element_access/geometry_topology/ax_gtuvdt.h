// The data of a uv-curve in one call.
#ifndef AX_GTUVDT_H
#define AX_GTUVDT_H

#include "hdr/ax_ElementRecord.h"

// Each requested item (every output may be null), in this order: edge,
// trimmed surface, loop, boundary flag, direction flag. 1 (no record) for
// a null uv-curve; else the first failing getter's code, with a record
// naming it.
int ax_gtuvdt2(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzTSur, AX_ELEMENT** ppzLoop, int* piBndFlag,
               int* piDirFlag);

#endif
