// Rough UV curves of a loop: where a UV curve is only needed roughly
// (boxes, loop classification, direction checks), the control points of
// its edge's 3D curve mapped onto the surface stand for its 2D curve
// (geometry status 2).
#ifndef AX_SET_ROUGH_UV_CURVE_TO_LOOP_H
#define AX_SET_ROUGH_UV_CURVE_TO_LOOP_H

#include "hdr/ax_ElementRecord.h"

// Every UV curve of the loop without 2D geometry that is not degenerate
// gets a rough curve, each starting near where the one before ended; a
// rough curve on a seam of a closed direction gets boundary flag 6 (u) or
// 5 (v) unless its flag already names a side of that direction, and then
// the side of the seam its loop comes from. Degenerate UV curves get the
// segments between their neighbours, and, unless the model skips them, the
// loop's vertices their gap marks from the new curves. With bCleaning,
// when some UV curve lacks 2D geometry, the small patches of its trimmed
// surface are removed first (a failed removal is logged and the curves are
// made on the surface as it is). UV curves handled before a failure keep
// their rough curves. 0; 1 null arguments, or the loop went with the
// cleaning; the failing step's code otherwise.
int ax_SetRoughUVCurveToLoop(const double adTol[3], AX_ELEMENT* pzLoop, int bCleaning);
// Cleaning 1.
int ax_SetRoughUVCurveToLoop(const double adTol[3], AX_ELEMENT* pzLoop);
// With the current model's calculation tolerances.
int ax_stlpru(AX_ELEMENT* pzLoop);

#endif
