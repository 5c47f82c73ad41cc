// The width of the face's surface in one direction.
// A least form until its own work is built: it refuses.
#ifndef SP_CALCWIDTHOFNBF_H
#define SP_CALCWIDTHOFNBF_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_CalcWidthOfNbf(const double adTol[3], AX_ELEMENT* pzFace, int iDirection, double* pdWidth);

#endif
