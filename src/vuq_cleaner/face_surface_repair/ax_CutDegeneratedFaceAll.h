// Faces cut at their degenerate points to avoid narrow patches.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_CUT_DEGENERATED_FACE_ALL_H
#define AX_CUT_DEGENERATED_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CutDegeneratedFaceInBody(AX_ELEMENT* pzBody);
int ax_CutDegeneratedFaceAll();

#endif
