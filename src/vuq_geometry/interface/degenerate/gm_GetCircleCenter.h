// The centre of a circle form record.
#ifndef GM_GET_CIRCLE_CENTER_H
#define GM_GET_CIRCLE_CENTER_H

#include "nurbs/zb/zb_types.h"

// 0; 1 "Circle pointer is NULL"; 2 "Result pointer is NULL"; 3 "Bad circle
// definition". Failures go to the NURBS library's error stack.
int gm_GetCircleCenter(const NW_CIRCLE* pzCircle, double adCenter[3]);

#endif
