// Recovery of UV curves that the precise computation of their loop left
// without precise 2D geometry: each gets a 2D curve from the end of the UV
// curve before it to the start of the one after it.
#ifndef ST_RECOVER_FAILURE_H
#define ST_RECOVER_FAILURE_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

// Every UV curve of the loop that is neither precise (status 1) nor
// degenerate and whose neighbours are no seams (flags 5, 6): a straight
// segment for an edge shorter than the fine tolerance, else the parameter
// curve of its 3D curve on a patch of the surface around the two points.
// One that cannot be made keeps its state (logged, code 2001). *pbChanged
// (may be null) 1 when one was attached. 0, or the code of the loop read or
// attachment that ended the walk.
int st_RecoverFailure(const double adTol[3], AX_ELEMENT* pzLoop, int* pbChanged);

// The UV curve's end points in the order of its geometry as its neighbours
// see them: the previous curve's loop-end and the next one's loop-start,
// exchanged for direction -1. aiFlag (may be null) the previous and the
// next curve's boundary flags (-1 when not read). 0; 2001 for a direction
// other than 1 and -1; else the failing read's code.
int st_GetStartEndOfUvFromLoop(AX_ELEMENT* pzUvc, double adStart[2], double adEnd[2], int aiFlag[2]);

// The new 2D curve from adStart to adEnd (*ppz2D must hold null; the
// caller frees it). Sets the UV curve's boundary flag to 0 before a patch
// computation. 0; 1 when no patch gave a curve; else the failing call's code.
int st_GetUvCurveFromStartEndCod(const double adTol[3], AX_ELEMENT* pzUvc, const double adStart[2],
                                 const double adEnd[2], NW_CURVE** ppz2D);

// The 2D curve mapped from the unit square onto [u0, u1] x [v0, v1]
// (*ppzOut must hold null); knots and weights stay. 0; 1 null input;
// 2 control points; 3 building the curve.
int st_ScaleUvc(const NW_CURVE* pz2D, double u0, double u1, double v0, double v1, NW_CURVE** ppzOut);

#endif
