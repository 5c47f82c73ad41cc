// Closing a pair of boundary loops that a face removal left: one new face
// on a trimmed surface that carries both loops (merged with mergeable
// neighbours), else free-edge filling of the pair, else a face grown from
// an outer loop to its inner one, else each loop filled on its own.
#ifndef ST_CONNECT_2_BOUNDARY_LOOPS_H
#define ST_CONNECT_2_BOUNDARY_LOOPS_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances; apzPair the two temporary loops, whose
// entries are cleared as the loops are used up (none is left behind). The
// search and filling modes go to free-edge filling; iFillMethod 0 skips
// the filling of the pair as a whole. 0 when no edge of the pair is free
// any more; -1 when some are (logged); 1 a null argument ("NULL pointer");
// 11 model tolerance 0; 31 the edges of a loop; 32 a loop not deleted; 99
// an exception. A method that fails is logged and the next one runs.
int st_Connect2Loops(const double adTol[3], AX_ELEMENT* pzBody, AX_ELEMENT* apzPair[2], int iSearchMode,
                     int iFillMode, int iFillMethod);

#endif
