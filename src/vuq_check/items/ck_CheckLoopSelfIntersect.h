// Check 111 on one loop: the pairs of its UV curves whose edges' 3D curves
// cross or lie on each other, a curve crossing itself included. Least
// form: the loop test of the topology layer under the element selection of
// the checks; the PDQNP geometry settings and the exception for loops with
// edges without UV curves come with the full check.
#ifndef CK_CHECK_LOOP_SELF_INTERSECT_H
#define CK_CHECK_LOOP_SELF_INTERSECT_H

#include "hdr/ax_ElementRecord.h"

// dTol1 for single curves, dTol2 for pairs. One "Self-Intersecting Loop"
// record (ck_SetErrorLoopSelfIntersect) per pair found; *pbFound 1 when one
// was. 0 checked (or not to be checked); negative: the loop test's value,
// the loop was not checked; 99 any failure (null found, the selection, the
// loop test, a record).
int ck_CheckLoopSelfIntersect2(AX_ELEMENT* pzLoop, double dTol1, double dTol2, unsigned* pbFound);
// The tolerance given twice.
int ck_CheckLoopSelfIntersect(AX_ELEMENT* pzLoop, double dTol, unsigned* pbFound);

#endif
