// Whether a face is closed on its closed surface in u and in v. This form
// cannot tell yet: it refuses with AX_RC_NOT_AVAILABLE (logged).
#ifndef AX_CKFCCL3_H
#define AX_CKFCCL3_H

#include "hdr/ax_ElementRecord.h"

int ax_ckfccl3(AX_ELEMENT* pzFace, int iOption, int* piClosedU, int* piClosedV);

#endif
