// Whether a face's UV curves already hold precise 2D geometry.
#ifndef AX_CHECK_PRECISE_UV_CURVE_IS_SET_H
#define AX_CHECK_PRECISE_UV_CURVE_IS_SET_H

#include "hdr/ax_ElementRecord.h"

// *pfIsSet 1 when every UV curve of every loop of the face has geometry
// status 1 (precise): one without 2D geometry (status 0) or with rough
// geometry (status 2) makes it 0; a face without loops is precise. 0; 1 null
// argument ("NULL pointer"); 2 the tolerances cannot be read (not precise);
// 11 the face's loops, 12 a loop's UV curves, 13 a geometry status cannot
// be read (the answer so far is kept).
int ax_CheckPreciseUVCurveIsSet(AX_ELEMENT* pFace, int* pfIsSet);

#endif
