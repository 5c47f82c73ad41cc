// Component names that are not valid file names on Windows replaced.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_AVOID_PROHIBITED_NAME_ON_WINDOWS_H
#define Q3_AVOID_PROHIBITED_NAME_ON_WINDOWS_H

#include "hdr/ax_ElementRecord.h"

int q3_AvoidProhibitedNameOnWindows(int iFlags);

#endif
