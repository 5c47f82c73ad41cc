// Surface parameters of a sequence of 3D points (the vertices of a polyline
// edge, say): each point continues from the one before so that the sequence
// stays on one sheet of the surface, and a call may continue from the
// previous one on the same surface through the thread's reference.
#ifndef UV_MK_PAR3_H
#define UV_MK_PAR3_H

#include <cstdint>

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// iNext 0 starts on the surface (it becomes the thread's reference
// surface), 1 continues from the reference (u, v) on the same surface.
// iBnd 1 to 4 puts the points onto that boundary of the surface (as
// nfEdgeCv numbers them). Outputs per point: the foot (3 doubles) and
// (u, v, 0); *pdMaxGap the largest gap (-1 when no point is output); the
// terminal pole and seam codes of the sequence. The reference (u, v)
// becomes that of the last point. The surface may gain cached data. 0 or a
// code logged under "uvMkPar3".
int uvMkPar3(int32_t iNext, NF_SURFACE* pzSurface, int32_t iBnd, int32_t nPoint, const double* adPoint,
             double* adFoot, double* adUv, double* pdMaxGap, int32_t* piPole, int32_t* piSeam);

// Foot of point i of adPoint on boundary iBnd from the start (u, v) (a
// seam-closed boundary is searched whole); *pdThreshold rises to the foot's
// distance when that is larger. 0 or a code.
int ap_CalcFootPointOnBoundary(NF_SURFACE* pzSurface, int32_t iBnd, double u0, double v0, int32_t i,
                               const double* adPoint, const UV_PASS_TABLE* pzTable, double* pdThreshold, double* pdU,
                               double* pdV, double adFoot[3], double* pdGap);

// Projects points a, a - 1, ... 0 of the table again, each from the (u, v)
// of the one after it, while that brings them nearer; *pdMaxGap the largest
// new gap (-1 when none moved). 0 or a code.
int ap_RecoverResults(UV_PASS_TABLE* pzTable, const double* adPoint, int32_t a, double u, double v,
                      double* pdMaxGap);

} // extern "C"

#endif
