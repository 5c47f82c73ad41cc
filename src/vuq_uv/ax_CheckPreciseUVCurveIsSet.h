// Whether a face's UV curves already hold their 2D geometry.
#ifndef AX_CHECK_PRECISE_UV_CURVE_IS_SET_H
#define AX_CHECK_PRECISE_UV_CURVE_IS_SET_H

#include "hdr/ax_ElementRecord.h"

// *pfIsSet 1 when every UV curve of every loop of the face holds a 2D
// curve (a face without loops counts as set), else 0. 0; 1 null argument
// ("NULL pointer"); 2 the face's loops or a loop's UV curves cannot be
// listed.
int ax_CheckPreciseUVCurveIsSet(AX_ELEMENT* pFace, int* pfIsSet);

#endif
