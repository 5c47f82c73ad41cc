// The uv curve of a 3D curve lying on a surface.
#ifndef AX_MKUVC2_H
#define AX_MKUVC2_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// One attempt with fitting tolerance dTol. iNext 1 starts the curve at the
// calling thread's reference uv point; iDir 1 along the 3D curve, -1
// against it; iBndFlag the edge use's boundary flag (codes 0..6, 11..14,
// -1). The new 2D curve runs along the 3D curve's own parameter direction
// and belongs to the caller. *pdGap the gap of its image, *piExtra and
// *piSeam the uv function's integer and seam class (outs may be null but
// ppzUv). The thread's tolerances are restored; the seam tolerance is
// left as set. 0; 1 tolerances; 11, 12 curve copy; 13 direction not
// decided; 14 boundary curve; 21 uv function failed; -1 it made no curve;
// 31, 32 output copy; 99 exception.
int ax_mkuvc2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol, int32_t iNext, int32_t iDir,
              int32_t iBndFlag, const NW_CURVE* pzCurve, NF_SURFACE* pzSurface, NW_CURVE** ppzUv, double* pdGap,
              int32_t* piExtra, int32_t* piSeam);

// The boundary index handed to the uv function for a boundary flag:
// 3 for 1, 5, 11; 4 for 2, 12; 1 for 3, 6, 13; 2 for 4, 14; else 0.
int32_t gr_BoundaryIndexOfFlag(int32_t iBndFlag);

// The uv curve of a curve without edge information: a curve shorter than
// the coincidence value off every boundary gets a constant uv curve at the
// foot of its start; otherwise up to four attempts with 1, 3, 9, 27 times
// the fitting value. 0; 1 null out; 2 length or boundary flag; 3 start
// point; 4 projection; 5 constant curve; 11 every attempt failed.
int gr_CalculateUvcForNbc(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                          NW_CURVE* pzCurve, NF_SURFACE* pzSurface, NW_CURVE** ppzUv);

#endif
