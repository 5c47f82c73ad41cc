// Touching loops cleaned face by face in reverse, and faces with
// self-intersecting inner loops broken or split, in a body or in all
// loaded bodies.
#ifndef AX_CLEAN_TOUCHING_LOOP_REV_ALL_H
#define AX_CLEAN_TOUCHING_LOOP_REV_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 the reverse cleaning; 12 the inner-loop division (switch 257
// DIVIDE_SELFINT_INNER_LOOP 0 only).
int st_CleanTouchingLoopRev(AX_ELEMENT* pzFace);
int ax_CleanTouchingLoopRevInBody(AX_ELEMENT* pzBody);
int ax_CleanTouchingLoopRevAll();

#endif
