// Components of the neutral-format-3 model renamed so that no two carry the
// same name.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_AVOID_SAME_NAME_COMPONENT_H
#define Q3_AVOID_SAME_NAME_COMPONENT_H

#include "hdr/ax_ElementRecord.h"

int q3_AvoidSameNameComponent(int iFlags);

#endif
