// Faces cut at their degenerate points to avoid narrow patches.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CUT_DEGENERATED_FACE_ALL_H
#define AX_CUT_DEGENERATED_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CutDegeneratedFaceInBody(AX_ELEMENT* pzBody);
int ax_CutDegeneratedFaceAll();

#endif
