// The surfaces of the faces around a temporary loop extended far enough
// across the gap that they can be intersected to close it. Not built yet
// beyond its contract: it refuses with AX_RC_NOT_AVAILABLE and a record
// naming itself, the surfaces unchanged.
#ifndef SP_EXTEND_UNDERLYING_SURFACES_AROUND_TEMP_LOOP_ENOUGH_H
#define SP_EXTEND_UNDERLYING_SURFACES_AROUND_TEMP_LOOP_ENOUGH_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; the loop's edges and the loop.
int sp_ExtendUnderlyingSurfacesAroundTempLoopEnough(const double adTol[3], int nEdge, AX_ELEMENT** apzEdge,
                                                    AX_ELEMENT* pzLoop);

#endif
