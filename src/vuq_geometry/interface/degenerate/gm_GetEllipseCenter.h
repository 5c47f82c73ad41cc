// The centre of an ellipse form record.
#ifndef GM_GET_ELLIPSE_CENTER_H
#define GM_GET_ELLIPSE_CENTER_H

#include "nurbs/zb/zb_types.h"

// 0; 1 "Ellipse pointer is NULL"; 2 "Result pointer is NULL"; 3 "Bad ellipse
// definition". Failures go to the NURBS library's error stack.
int gm_GetEllipseCenter(const NW_ELLIPSE* pzEllipse, double adCenter[3]);

#endif
