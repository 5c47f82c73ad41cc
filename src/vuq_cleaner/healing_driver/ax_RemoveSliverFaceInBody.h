// Removal of the sliver faces of a body (narrower than the tolerance).
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the body is left as it is.
#ifndef AX_REMOVE_SLIVER_FACE_IN_BODY_H
#define AX_REMOVE_SLIVER_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null body; 90 not available yet.
int ax_RemoveSliverFaceInBody(AX_ELEMENT* pzBody, double dTol);
// The body entry for every loaded body of the current model, error mode 0
// (a refusing body is reported and the walk goes on). 0, or the walk's code.
int ax_RemoveSliverFaceAll(double dTol);

#endif
