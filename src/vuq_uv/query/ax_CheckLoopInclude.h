// Whether one loop (or a set of 2D curves) lies inside another loop in the
// UV space of a face, by classifying samples of the first against the
// other loop's polylines (ax_CreatePolylineFromLoop).
#ifndef AX_CHECK_LOOP_INCLUDE_H
#define AX_CHECK_LOOP_INCLUDE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *piResult 1 the loop lies inside the polylines, 0 it does not; code -1
// (result -1) when every sample lies on them (the same loop). The
// midpoints of the UV curves decide first; when all lie on the polylines,
// samples along the curves do. 0; -1; 1 "NULL Input"; 11, 12 a pass
// failed; 21 "Invalid Flag".
int ax_CheckLoopInclude(AX_ELEMENT* pzLoop, int nPolyline, NW_CURVE* const* apzPolyline, int* piResult);
// The UV curves in the skip list take no part.
int ax_CheckLoopInclude2(AX_ELEMENT* pzLoop, int nSkip, AX_ELEMENT* const* apzSkipUvc, int nPolyline,
                         NW_CURVE* const* apzPolyline, int* piResult);

// aiSeen = {some sample inside, on, outside}, each 0 or 1, over samples
// of every curve (at least nSample + 1 per single-span curve, the order
// per span). 0; 1 "null pointer"; 11 sampling.
int ax_CheckLoopIncludeForAllPoint(int nCurve, NW_CURVE* const* apzCurve, int nPolyline,
                                   NW_CURVE* const* apzPolyline, int nSample, int aiSeen[3]);

// *piResult 1 some sample inside and none outside, 0 a sample outside;
// code -1 (result -1) when every sample lies on the polylines. 0; -1; 1
// "null pointer"; 11 sampling.
int ax_CheckLoopIncludePrecisely(int nCurve, NW_CURVE* const* apzCurve, int nPolyline,
                                 NW_CURVE* const* apzPolyline, int* piResult);

#endif
