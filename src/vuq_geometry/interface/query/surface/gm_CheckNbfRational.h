// The rational flags of a NURBS surface (-1 undecided, 0 polynomial, 1
// rational): undecided ones decided and stored by gr_CheckNbfRational2,
// whose codes these return. Outputs may be null.
#ifndef GM_CHECK_NBF_RATIONAL_H
#define GM_CHECK_NBF_RATIONAL_H

#include "nurbs/zb/zb_types.h"

// iMode non-zero decides by the library's rule (nfStRatF), 0 by comparing
// the weights (underflow tolerance).
int gm_CheckNbfRational2(const double adTol[3], NF_SURFACE* pzSurface, int iMode, int* piU, int* piV);
// The library's rule.
int gm_CheckNbfRational(const double adTol[3], NF_SURFACE* pzSurface, int* piU, int* piV);

#endif
