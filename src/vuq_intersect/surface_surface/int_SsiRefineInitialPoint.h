// A guessed point of two surfaces moved onto both of them.
#ifndef INT_SSI_REFINE_INITIAL_POINT_H
#define INT_SSI_REFINE_INITIAL_POINT_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting; adUv (in/out) the point's (u, v)
// on A, then on B. The point is iterated onto both surfaces (mcItePnt2,
// moving it at most dDistBound); when that fails the error stack is
// emptied and the fitting tolerance doubled, while it stays within
// dStepLimit. 0 with the point; 1 none found (outputs untouched).
int int_SsiRefineInitialPoint(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurfA,
                              NF_SURFACE* pzSurfB, double adUv[4], double dStepLimit, double dDistBound,
                              double adOut[3]);

#endif
