// Sweep direction of the tabulated cylinders set by the sweep code.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_FXSWDR_ALL_H
#define AX_FXSWDR_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_fxswdrInBody(AX_ELEMENT* pzBody, int iSweep);
int ax_fxswdrAll(int iSweep);

#endif
