// Removal of the isolated body groups of the whole current model.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_REMOVE_MODEL_ISO_GROUP_H
#define AX_REMOVE_MODEL_ISO_GROUP_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveModelIsoGroup();

#endif
