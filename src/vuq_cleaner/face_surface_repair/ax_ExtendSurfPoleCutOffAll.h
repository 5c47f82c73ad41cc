// Surfaces with a small cut-off around a pole extended to the pole.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_EXTEND_SURF_POLE_CUT_OFF_ALL_H
#define AX_EXTEND_SURF_POLE_CUT_OFF_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ExtendSurfPoleCutOffAll(int bExtend, int bCap, int bFitVertex);
int ax_ExtendSurfPoleCutOffInBody(AX_ELEMENT* pzBody, int bExtend, int bCap, int bFitVertex);

#endif
