// The uv-curves of a face from its edges, with the current model's
// calculation tolerances.
#ifndef AX_STFCPU_H
#define AX_STFCPU_H

#include "hdr/ax_ElementRecord.h"

// ax_CreateUVCurveOnFace with the distance tolerance as fit tolerance. 0;
// 1 null face; the code of the tolerance read or of the computation (4 when
// some uv-curve could not be made), logged.
int ax_stfcpu(AX_ELEMENT* pzFace);

#endif
