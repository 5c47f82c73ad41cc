// Object names, part names and part numbers of the assemblies and bodies of
// the current model (version-2 form) copied into each other by the rules of
// switches 184 (object name from part name 1 or part number 2), 185 (part
// name from object name 1 or part number 2) and 186 (part number from
// object name 1 or part name 2); a tens digit keeps a target whose source
// is blank. Every rule takes the values as they were before the step.
#ifndef AX_REPLACE_OBJECT_NAME_H
#define AX_REPLACE_OBJECT_NAME_H

#include "hdr/ax_ElementRecord.h"

// Always 0: a failing element is recorded and the next one taken, and a
// rule above 2 is recorded ("Invalid value of switch!!") and does nothing.
int ax_ReplaceObjectName();

#endif
