// Division of illegal faces: the validation of the loops that cutting a
// loop at a split vertex makes.
#ifndef AX_DIVIDE_ILLEGAL_FACE_H
#define AX_DIVIDE_ILLEGAL_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Whether the loop made of the run of UV curves from pzFrom to pzTo would
// wrap the closed surface: *pbWraps 1 when the two UV images of the split
// vertex lie apart in u or v (by more than dRatio, or by a run far longer
// than their distance) and the iso line halfway between them separates
// them; then *piDir 0 cut at constant u, 1 at constant v, *pdParam the
// cutting parameter (both optional). With bCheckMid the iso lines through
// the two images must not meet the halfway one.
int ax_ValidateUvc4CreatingNewLoop2(double dRatio, NF_SURFACE* pzSurface, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo,
                                    int bCheckMid, int* pbWraps, int* piDir, double* pdParam);
int ax_ValidateUvc4CreatingNewLoop(double dRatio, NF_SURFACE* pzSurface, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo,
                                   int* pbWraps, int* piDir, double* pdParam);
// Whether two new loops are acceptable and which are outer (type 0) and
// inner (type 1). Mode 0: the lobes of an outer loop (both become outer);
// mode 1: the lobes of an inner loop (the one containing the other, or
// the first counter-clockwise one, becomes outer). Clockwise lobes that
// must be outer are reversed and marked; aiReversed says which.
int ax_EvaluateNewLoops(AX_ELEMENT* apzLoop[2], int iMode, AX_ELEMENT* pzFace, int* pbOk, int aiReversed[2]);
// The mark of a loop that the evaluation reversed: 0; -1 no object; 99.
int ax_MarkReversedLoopInDividingSelfInt(AX_ELEMENT* pzLoop);
int ax_IsReversedLoopInDividingSelfInt(AX_ELEMENT* pzLoop);

#endif
