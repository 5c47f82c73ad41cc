// Reference axes and half or infinite lines of a body removed.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_REMOVE_REFERENCE_AXIS_AND_LINE_IN_BODY_H
#define AX_REMOVE_REFERENCE_AXIS_AND_LINE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveReferenceAxisAndLineInBody(AX_ELEMENT* pzBody);

#endif
