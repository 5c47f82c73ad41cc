// Part and assembly component names of the format-3 model that are no valid
// Windows file names made valid: bit 2 first replaces the characters that
// file names may not hold (\ / : * ? " < > |) by "_", then a device name
// ("con", "aux.prt", ...) gets an underscore before its first period or at
// the end. Each renamed component is marked with the log-information
// attribute.
#ifndef Q3_AVOID_PROHIBITED_NAME_ON_WINDOWS_H
#define Q3_AVOID_PROHIBITED_NAME_ON_WINDOWS_H

#include "hdr/ax_ElementRecord.h"

// Bit 0 the parts, bit 1 the assembly components, bit 2 the character
// replacement; version 3 takes the names as they are, version 2 reads them
// cut to 80 bytes and leaves a device name of 79 bytes or more as it is.
// Throws.
void st_AvoidProhibitedNameOnWindows(int iFlags, int iVersion);
// Version 3. 0 (also when no kind is selected); 99 on failure.
int q3_AvoidProhibitedNameOnWindows(int iFlags);

#endif
