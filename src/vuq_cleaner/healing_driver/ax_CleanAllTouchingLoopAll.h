// Inner loops touching their outer loop cleaned, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_CLEAN_ALL_TOUCHING_LOOP_ALL_H
#define AX_CLEAN_ALL_TOUCHING_LOOP_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CleanAllTouchingLoopInBody(AX_ELEMENT* pzBody);
int ax_CleanAllTouchingLoopAll();

#endif
