// Sliver faces merged or removed, then inner seams removed.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_REMOVE_DEGENERATED_FACE_ALL_H
#define AX_REMOVE_DEGENERATED_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveDegeneratedFaceInBody(AX_ELEMENT* pzBody);
int ax_RemoveDegeneratedFaceAll();

#endif
