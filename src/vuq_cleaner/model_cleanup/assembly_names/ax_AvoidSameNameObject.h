// Objects of the format-3 model renamed so that no two of a group carry
// the same name, every new name kept within 79 bytes (see
// st_AvoidSameNameObject for the flags).
#ifndef AX_AVOID_SAME_NAME_OBJECT_H
#define AX_AVOID_SAME_NAME_OBJECT_H

#include "hdr/ax_ElementRecord.h"

// Limits of 79 bytes for assemblies, parts and instances. 0; 99 an
// exception.
int ax_AvoidSameNameObject(int iFlags);
// With aiNameLengthMax ([0] assemblies, [1] parts) every part and assembly
// name is first cut to its positive limit and cleaned of
// acForbiddenCharacters (each replaced by the ASCII iFillCharacter, when the
// set is given), then the step runs with the smaller of 79 and each limit
// (instances 79). Without it, the one-argument form. 0; 99 an exception.
int ax_AvoidSameNameObject(int iFlags, const char* acForbiddenCharacters, int iFillCharacter,
                           const int* aiNameLengthMax);

#endif
