// Holes of open sheets: every loop of free edges of a body whose hole length
// is within a maximum size is recorded as a sheet-hole attribute on its
// edges.
#ifndef SP_CHECK_ALL_SHEET_HOLE_H
#define SP_CHECK_ALL_SHEET_HOLE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Every body of the current model through st_CheckSheetHoleInOneBody (a
// failing body is reported and the next one taken); the walk's result.
int sp_CheckAllSheetHole(double dMaxSize);

// One body; lUserData points at the maximum size (a double). A loop is
// recorded when its length <= maximum size + model tolerance 0. 0; 10 the
// faces; 20 the free edges; 30 the loops; 31 the model tolerance; 35 a
// loop's length; 40 the attribute; 99 an interrupt or an exception. Holes
// recorded before a failure stay.
int st_CheckSheetHoleInOneBody(AX_ELEMENT* pzBody, int64_t lUserData);

#endif
