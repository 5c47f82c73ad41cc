// Objects of the format-3 model renamed so that no two of a group carry
// the same name, without length limits (see st_AvoidSameNameObject for the
// flags).
#ifndef Q3_AVOID_SAME_NAME_COMPONENT_H
#define Q3_AVOID_SAME_NAME_COMPONENT_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 an exception.
int q3_AvoidSameNameComponent(int iFlags);

#endif
