// Body and assembly names of the current model (version-2 form) that
// Windows reserves for devices ("con", "aux.prt", "com1.x", ...) made valid
// file names by an underscore before the first period or at the end; each
// renamed element is marked with the log-information attribute.
#ifndef AX_AVOID_PROHIBITED_NAME_ON_WINDOWS_H
#define AX_AVOID_PROHIBITED_NAME_ON_WINDOWS_H

#include "hdr/ax_ElementRecord.h"

// Bit 0 the bodies, bit 1 the assemblies. Every name is read before any
// changes. A name that would pass 80 bytes with its underscore stays as it
// is. 0 (also for flags 0); 99 for flags above 3 ("flag value invalid") or
// a failure (names changed before it stay changed).
int ax_AvoidProhibitedNameOnWindows(unsigned int uFlags);

#endif
