// The precise UV curves of one loop from its edges' 3D curves, computed as
// one item of the UV-curve policy (UvCurveGeneratorForLoop) on the calling
// thread.
#ifndef AX_SET_PRECISE_UV_CURVE_TO_LOOP_H
#define AX_SET_PRECISE_UV_CURVE_TO_LOOP_H

#include "hdr/ax_ElementRecord.h"

// The UV curves of the loop that lack 2D geometry (see UvcLoopCommand.h),
// stored with geometry status 1, then the loop's vertex-surface gaps.
// iContinue 0 stops the loop at its first failing UV curve; iKeepMode the
// keep mode of the boundary-flag decision. *pfChanged (optional) 1 when
// some UV curve got new geometry. 0 when the loop is complete; 1 null
// argument; the number of UV curves that could not be made ("failed to
// create uv for some uv curves"); the code of a failed step; 99 an
// exception.
int ax_SetPreciseUVCurveToLoop3(const double adTol[3], double dLoopTol, int iContinue, int iKeepMode,
                                AX_ELEMENT* pLoop, int* pfChanged);
// Keep mode 0.
int ax_SetPreciseUVCurveToLoop2(const double adTol[3], double dLoopTol, int iContinue, AX_ELEMENT* pLoop);
// iContinue 1.
int ax_SetPreciseUVCurveToLoop(const double adTol[3], double dLoopTol, AX_ELEMENT* pLoop);

#endif
