// Curves that close the gaps the first-generation surface-surface
// intersection leaves between its curves: open ends are extended along
// their tangent in the first face's parameter plane up to the next curve,
// and ends still open are joined in pairs, nearest first; a candidate is
// kept only when it lies on the second face's surface.
#ifndef ST_FILL_SSI_CURVE_GAP_H
#define ST_FILL_SSI_CURVE_GAP_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The new curves for the nNbc curves of apzNbc (not changed): *pnResult
// and *papzResult (ax_calloc, each curve nwFreNbs; null when none). 0; -1
// when a short curve has no UV curve (nothing handed out); 99 on failure.
int st_CalcCurveFillingSSICurveGap(double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, int nNbc,
                                   NW_CURVE* const* apzNbc, int* pnResult, NW_CURVE*** papzResult);
// The new curves appended to the caller's (the array is replaced, the
// curves kept). 0 also when nothing is added or the computation gives up;
// 99 on failure (the caller's curves unchanged).
int st_AddCurveFillingSSICurveGap(double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, int* pnNbc,
                                  NW_CURVE*** papzNbc);

#endif
