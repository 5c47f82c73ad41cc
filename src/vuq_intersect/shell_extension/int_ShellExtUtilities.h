// Helpers of the extension of faces to shells: moving curve ends onto
// points, and opening a closed face surface so that it can be extended.
#ifndef INT_SHELL_EXT_UTILITIES_H
#define INT_SHELL_EXT_UTILITIES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. *ppzOut (nwFreNbs): a copy
// of the curve (parameters 0 to 1) whose start lies on adStart and whose
// end lies on adEnd where each was farther than dDist; a null point leaves
// its end alone. *ppzOut is null on entry and set on success only. 0; 1 a
// null curve or output; 12, 22 an end cannot be evaluated; 35, 45 fitting
// the start or the end failed.
int int_FitCrvIfNeed(const double adTol[3], double dDist, NW_CURVE* pzCurve, const double adStart[3],
                     const double adEnd[3], NW_CURVE** ppzOut);

// Trims the face's surface to the face when the surface is closed or
// periodic in u or v. 0 (also when nothing was to be done); 11 the surface;
// 12 the open/closed test; 21 the trim.
int int_TrimSurfaceIfClosed(const double adTol[3], AX_ELEMENT* pzFace);

#endif
