// The isolated body groups of a body removed (see ax_RemoveIsoGroup.h).
#ifndef AX_REMOVE_BODY_ISO_GROUP_H
#define AX_REMOVE_BODY_ISO_GROUP_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model: 0, or the walk's own code.
int ax_RemoveBodyIsoGroupAll();
// The groups the body owns. 0; 1 the groups; 2 the protection test; 3 a
// failed deletion (logged; the other groups are still visited).
int ax_RemoveBodyIsoGroup(AX_ELEMENT* pzBody);

#endif
