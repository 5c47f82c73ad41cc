// Rotation direction of the surfaces of revolution set by the rotation code.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_FXRTDR_H
#define AX_FXRTDR_H

#include "hdr/ax_ElementRecord.h"

int ax_fxrtdrInBody(const double adTol[3], AX_ELEMENT* pzBody, int iRotation);
int ax_fxrtdr(const double adTol[3], int iRotation);

#endif
