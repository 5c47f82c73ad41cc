// The tolerance of a body's wires updated.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_UPDATE_WIRE_TOL_IN_BODY_H
#define AX_UPDATE_WIRE_TOL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_UpdateWireTolInBody(AX_ELEMENT* pzBody);

#endif
