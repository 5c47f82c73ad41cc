// The format-3 names made valid Windows file names within the version-2
// limit of 80 bytes (st_AvoidProhibitedNameOnWindows, version 2).
#ifndef AX_AVOID_PROHIBITED_NAME_ON_WINDOWS2_H
#define AX_AVOID_PROHIBITED_NAME_ON_WINDOWS2_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 on failure.
int ax_AvoidProhibitedNameOnWindows2(int iFlags);

#endif
