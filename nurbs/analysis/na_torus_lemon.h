// Whether a torus form is a lemon: the inner part of a self-intersecting
// (spindle) torus, whose minor radius exceeds its major radius and whose
// tube angles [botang, topang] keep every point on the axis side
// (majrad + minrad cos v <= point tolerance, v measured from the outer
// equator).
#ifndef NA_TORUS_LEMON_H
#define NA_TORUS_LEMON_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// 0 and the flag (1 lemon, 0 not); 1 for a null argument (one error-stack
// entry), the flag untouched.
int nfTorusIsLemon(const ZB_TOL* pzTol, const NF_TORUS* pzTorus, int* pbIsLemon);

} // extern "C"

#endif
