// The face, direction and shell of a face use in one call.
#ifndef AX_GTTFDT_H
#define AX_GTTFDT_H

#include "hdr/ax_ElementRecord.h"

// Fills all three through the face-use getters, whose results are not
// looked at. 1 without a record when any argument is null; else 0.
int ax_gttfdt(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzFace, int* piDirection, AX_ELEMENT** ppzShell);

#endif
