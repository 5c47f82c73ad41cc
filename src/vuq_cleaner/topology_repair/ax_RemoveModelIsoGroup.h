// The isolated body groups that the current model owns removed (see
// ax_RemoveIsoGroup.h).
#ifndef AX_REMOVE_MODEL_ISO_GROUP_H
#define AX_REMOVE_MODEL_ISO_GROUP_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 the groups; 2 the protection test; 3 a failed deletion (logged; the
// other groups are still visited).
int ax_RemoveModelIsoGroup();

#endif
