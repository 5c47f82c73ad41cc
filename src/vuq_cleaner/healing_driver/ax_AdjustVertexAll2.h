// Curve end points fitted to their vertices, in a body or in all loaded bodies.
// The body form is not built yet: it refuses with a record naming itself;
// the model form runs it on every loaded body.
#ifndef AX_ADJUST_VERTEX_ALL2_H
#define AX_ADJUST_VERTEX_ALL2_H

#include "hdr/ax_ElementRecord.h"

int ax_AdjustVertexInBody2(AX_ELEMENT* pzBody, int iFlag);
// The body form with the flag for every loaded body of the current model,
// error mode 0; the walk's code.
int ax_AdjustVertexAll2(int iFlag);

#endif
