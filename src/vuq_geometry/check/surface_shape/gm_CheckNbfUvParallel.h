// Corners of a NURBS surface where the u and v directions become parallel
// or anti-parallel, and, on request, degenerate sides whose fan of cross
// directions has collapsed.
#ifndef GM_CHECK_NBF_UV_PARALLEL_H
#define GM_CHECK_NBF_UV_PARALLEL_H

#include "nurbs/zb/zb_types.h"

// dAngleTol in degrees. With the current model's tolerances. Up to 4
// entries: (u, v) pairs in adParams (8 doubles) and angles in degrees in
// adAngles (4 doubles, may be null); *pnCount their number, 0 on entry and
// kept at the entries found when a later step fails. 0; 1 "NULL pointer";
// 2 tolerances; 11 range; 12 poles or a corner; 13 model tolerance 0; 14
// open/closed flags; 22 a pole side; 31 "Internal error" (a fifth entry).
int gm_CheckNbfUvParallel(double dAngleTol, NF_SURFACE* pzSurface, int bCheckPoles, int* pnCount, double* adParams,
                          double* adAngles);

#endif
