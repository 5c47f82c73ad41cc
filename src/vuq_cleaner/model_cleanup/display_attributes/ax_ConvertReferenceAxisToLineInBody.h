// Reference axes of a body turned into lines.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_CONVERT_REFERENCE_AXIS_TO_LINE_IN_BODY_H
#define AX_CONVERT_REFERENCE_AXIS_TO_LINE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_ConvertReferenceAxisToLineInBody(AX_ELEMENT* pzBody);

#endif
