// Faces that duplicate each other exactly removed.
// Not built yet: the removal refuses with a record naming itself; the step's
// entries hand it their bodies.
#ifndef AX_REMOVE_DUPLICATE_FACE_IN_BODY2_H
#define AX_REMOVE_DUPLICATE_FACE_IN_BODY2_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_RemoveDuplicateFaceAll();
// The removal with the partly and adjacency flags 0, nothing handed out.
int ax_RemoveDuplicateFaceInBody(AX_ELEMENT* pzBody);
int ax_RemoveDuplicateFaceInBody2(AX_ELEMENT* pzBody, int iMode, int iSwitch, int* pnRemoved);

#endif
