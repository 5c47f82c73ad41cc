// Half and infinite lines of a body turned into reference axes.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_CONVERT_LINE_TO_REFERENCE_AXIS_IN_BODY_H
#define AX_CONVERT_LINE_TO_REFERENCE_AXIS_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ConvertLineToReferenceAxisInBody(AX_ELEMENT* pzBody);

#endif
