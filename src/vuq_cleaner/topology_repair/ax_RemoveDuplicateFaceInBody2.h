// Faces that duplicate each other exactly removed.
// Not built yet: it refuses with a record naming itself.
#ifndef AX_REMOVE_DUPLICATE_FACE_IN_BODY2_H
#define AX_REMOVE_DUPLICATE_FACE_IN_BODY2_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveDuplicateFaceInBody2(AX_ELEMENT* pzBody, int iMode, int iSwitch, int* pnRemoved);

#endif
