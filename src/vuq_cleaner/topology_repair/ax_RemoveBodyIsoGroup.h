// Isolated body groups of a body removed.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_REMOVE_BODY_ISO_GROUP_H
#define AX_REMOVE_BODY_ISO_GROUP_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveBodyIsoGroup(AX_ELEMENT* pzBody);

#endif
