// Inner loops separated from a self-intersecting outer loop, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_CLEAN_TOUCHING_LOOP_REV_ALL_H
#define AX_CLEAN_TOUCHING_LOOP_REV_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanTouchingLoopRevInBody(AX_ELEMENT* pzBody);
int ax_CleanTouchingLoopRevAll();

#endif
