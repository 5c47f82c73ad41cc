// Puts a new face into the shell of an existing face, used in the same
// direction as the existing face's first use. 0; 99 (logged).
#ifndef ST_ATTACH_FACE_2_SAME_SHELL_H
#define ST_ATTACH_FACE_2_SAME_SHELL_H

#include "hdr/ax_ElementRecord.h"

int st_AttachFace2SameShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace);

#endif
