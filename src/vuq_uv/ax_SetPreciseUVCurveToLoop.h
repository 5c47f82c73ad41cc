// The precise UV curves of one loop from its edges' 3D curves.
//
// Each UV curve that lacks precise 2D geometry gets the parameter curve of
// its edge's curve on the face's surface within the loop tolerance (on a
// parallelogram plane the exact image of the curve). On a surface closed in
// u or v a new curve is placed in the period of its neighbour in the loop
// (the previous curve's loop-end, else the next curve's loop-start), so
// that the loop runs on continuously; a curve without placed neighbour has
// its middle in the surface's range. Degenerate edges (poles) and edges
// shorter than the fine tolerance get the straight segment between their
// neighbours' ends.
#ifndef AX_SET_PRECISE_UV_CURVE_TO_LOOP_H
#define AX_SET_PRECISE_UV_CURVE_TO_LOOP_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; dLoopTol the 3D accuracy of the curves.
// iContinue 0 stops at the first UV curve that fails; the keep mode is not
// read. What was made is stored with geometry status 1 even when another
// curve fails. *pfChanged (optional) 1 when some UV curve got new geometry.
// 0 when every UV curve of the loop has precise geometry afterwards; 1 null
// argument; 2 the loop, its UV curves or its surface cannot be read; 3 a UV
// curve cannot be stored; 4 some UV curve could not be made ("failed to
// create uv for some uv curves", after a record per curve: "edge curve off
// the surface of the face", "edge curve off the plane of the face", "no
// parameter curve of the edge curve" (no fit within the tolerance, or a
// loop tolerance below the fine tolerance), "no UV curve for a degenerate
// edge"); 99 an exception.
int ax_SetPreciseUVCurveToLoop3(const double adTol[3], double dLoopTol, int iContinue, int iKeepMode,
                                AX_ELEMENT* pLoop, int* pfChanged);

// iContinue 1, keep mode 0.
int ax_SetPreciseUVCurveToLoop(const double adTol[3], double dLoopTol, AX_ELEMENT* pLoop);

#endif
