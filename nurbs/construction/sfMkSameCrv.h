// Two curves made compatible: equal order and equal interior knots, so
// that their control polygons correspond one to one.
#ifndef SF_MK_SAME_CRV_H
#define SF_MK_SAME_CRV_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// New copies of A and B (the inputs are kept): the lower order raised to
// the higher, and each interior knot inserted into the other curve until
// both have it as often. Knots within undflw are equal. The curves are not
// reparametrised. 0; 1 an out pointer missing; 11, 12 copy; 13, 14 order
// raise of B, A; 21, 22 insertion into B, A. On failure nothing is written.
int sfMkSameCrv(const ZB_TOL* pzTol, const NW_CURVE* pzA, const NW_CURVE* pzB, NW_CURVE** ppzA, NW_CURVE** ppzB);

} // extern "C"

#endif
