// Whether a self-intersection of a shell, as a check-174 error attribute
// records it, is only an acute connection of two faces or a neighbour's
// self-intersecting loop: two free edges of the faces meet at an angle
// below the angle limit (model tolerance 3, at least 5 degrees) with the
// intersection points on them, or a common neighbour meets both at an
// acute corner, or a common neighbour's loop runs into itself (model
// tolerance 6).
#ifndef SP_IS_SHELL_SELFINTERSECTION_BY_SELF_INTERSECTING_LOOP_H
#define SP_IS_SHELL_SELFINTERSECTION_BY_SELF_INTERSECTING_LOOP_H

#include "hdr/ax_ElementRecord.h"

// *pbExplained 1 when explained, else 0. 0; 99 (logged).
int sp_IsShellSelfintersectionBySelfIntersectingLoop(AX_ELEMENT* pzErrorAttr, int* pbExplained);

#endif
