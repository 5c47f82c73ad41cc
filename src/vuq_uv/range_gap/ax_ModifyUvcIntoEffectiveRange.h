// A UV curve brought into its surface's parameter range, as a new curve:
// parts outside replaced by lines on the sides, and control polygons that
// stick out refined by knot insertion until they lie inside.
#ifndef AX_MODIFY_UVC_INTO_EFFECTIVE_RANGE_H
#define AX_MODIFY_UVC_INTO_EFFECTIVE_RANGE_H

#include "nurbs/zb/zb_types.h"

// iMode 0 only replaces the parts outside; otherwise a polygon that still
// sticks out gets knots at the Greville parameters of its outside control
// points (iMode 1 with multiplicity order - 1, else once each, moved off
// existing knots), at most order passes. *ppzNew (the caller's, freed with
// nwFreNbs) stays null when nothing changed. The input is never changed.
// 0; 1 "NULL output"; 11 range or the outside-part step; 12, 21 control
// boxes; 22 copy; 31 knot insertion.
int ax_ModifyUvcIntoEffectiveRange(const double adTol[3], const NW_CURVE* pzUvCurve, NF_SURFACE* pzSurface,
                                   int iMode, int* piModified, NW_CURVE** ppzNew);

// The parts of the curve outside the range replaced by lines on the sides
// it crosses. dCrossTol: the crossing tolerance; dExtraTol not positive
// reads model tolerance 0. The surface's closed and pole flags are
// refreshed. A curve that stays within the range gives 0 and no new curve.
// 0; 1 null output; 2 model tolerance; 3 thread tolerances; 11, 12 closed
// and pole flags; 21 samples; 31 the division.
int ax_CheckAndModifyUvcIntoRange(const double adTol[3], double dCrossTol, double dExtraTol, NF_SURFACE* pzSurface,
                                  const NW_CURVE* pzUvCurve, int* piChanged, NW_CURVE** ppzNew);

#endif
