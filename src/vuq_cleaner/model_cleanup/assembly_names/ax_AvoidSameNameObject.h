// Objects of the current model renamed so that no two carry the same name.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_AVOID_SAME_NAME_OBJECT_H
#define AX_AVOID_SAME_NAME_OBJECT_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidSameNameObject(int iFlags);

#endif
