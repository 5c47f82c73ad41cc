// Moving one end of a curve onto a target point while disturbing little of
// it: the displacement split along and across the end tangent, the knot at
// which to cut the curve back, the piece kept, and the end control point
// moved onto the target.
// Side flag: 1 the start, 2 the end. All return 0 or a positive code after
// one error-stack entry; outputs are cleared first.
#ifndef FT_CL_DISP_H
#define FT_CL_DISP_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

extern "C" {

// D_t along the end tangent, D_n across it; *piInward 1 when the target lies
// inward (the curve must get shorter).
int ftClDisp(const NW_CURVE* pzCurve, const double adTarget[3], int iSide, double adDt[3], double adDn[3],
             int* piInward);

// *piWhole 1: keep the whole curve; 0: cut at knot index *piKnot.
int ftSrchSg(const NW_CURVE* pzCurve, int iSide, double dLength, int iShorten, int* piWhole, int32_t* piKnot);

// A copy of the whole curve, or the piece beyond (start) or before (end) the
// knot of the index.
int ftPartCv(const NW_CURVE* pzCurve, int iSide, int iWhole, int32_t iKnot, NW_CURVE** ppzOut);

// The end control point moved onto the target, its weight kept.
int ftAdjSeg(NW_CURVE* pzCurve, int iSide, const double adTarget[3]);

} // extern "C"

#endif
