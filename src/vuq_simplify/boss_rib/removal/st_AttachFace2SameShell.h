// Puts the new face into the shell of the existing face, in the same
// direction. 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_ATTACH_FACE2_SAME_SHELL_H
#define ST_ATTACH_FACE2_SAME_SHELL_H

#include "hdr/ax_ElementRecord.h"

int st_AttachFace2SameShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace);

#endif
