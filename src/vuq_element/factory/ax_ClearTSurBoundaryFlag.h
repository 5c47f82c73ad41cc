// After a surface changed: the boundary flags of the UV curves of the first
// outer loop of every face on it become -1 (faces without outer loop are
// left alone).
#ifndef AX_CLEAR_TSUR_BOUNDARY_FLAG_H
#define AX_CLEAR_TSUR_BOUNDARY_FLAG_H

#include "hdr/ax_ElementRecord.h"

// Every face of the trimmed surface. 0; the failing face's code; 99 the
// walk could not run.
int ax_ClearTSurBoundaryFlag(AX_ELEMENT* pzTSur);
// The surface's trimmed surface. 0; 1 it cannot be read; 2 the clearing
// failed.
int ax_ClearSurfBoundaryFlag(AX_ELEMENT* pzSurface);

#endif
