// The no-colour value of a body's elements converted.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_CONV_NO_COLOR_VALUE_IN_BODY_H
#define AX_CONV_NO_COLOR_VALUE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ConvNoColorValueInBody(AX_ELEMENT* pzBody);

#endif
