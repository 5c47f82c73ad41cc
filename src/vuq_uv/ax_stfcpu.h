// The uv-curves of a face from its edges.
#ifndef AX_STFCPU_H
#define AX_STFCPU_H

#include "hdr/ax_ElementRecord.h"

// 0 when every uv-curve of the face holds its 2D geometry. This form does
// not compute missing uv-curves yet: a face that lacks one gives
// AX_RC_NOT_AVAILABLE (logged), the face unchanged; 1 null face; 2 the
// check failed.
int ax_stfcpu(AX_ELEMENT* pzFace);

#endif
