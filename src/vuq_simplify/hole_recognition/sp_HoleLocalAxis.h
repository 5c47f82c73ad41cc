// The local axes of a general-hole attribute ("$GeneralHoleAxis"): an
// array of origins with three directions each, which only grows.
#ifndef SP_HOLE_LOCAL_AXIS_H
#define SP_HOLE_LOCAL_AXIS_H

#include "hdr/ax_ElementRecord.h"

// The number of axes; *pnAxis keeps its value when none was ever added.
// 0, or 99 (a null output is one).
int sp_GetHoleLocalAxisNumber(AX_ELEMENT* pzHole, int* pnAxis);
// Axis iIndex: 0; -1 when iIndex is outside the array (outputs untouched);
// 99 when one of its values is missing.
int sp_GetHoleLocalAxisProperty(AX_ELEMENT* pzHole, int iIndex, double adOrigin[3], double adVecX[3],
                                double adVecY[3], double adVecZ[3]);
// Appends one axis. 0, or 99.
int sp_SetHoleLocalAxisProperty(AX_ELEMENT* pzHole, const double adOrigin[3], const double adVecX[3],
                                const double adVecY[3], const double adVecZ[3]);

#endif
