// The NURBS library's tolerance record from a tolerance pair (point
// tolerance, underflow tolerance); the fitting tolerance is the thread's.
#ifndef GM_ZB_TOL_H
#define GM_ZB_TOL_H

#include "nurbs/zb/zb_tolerance.h"
#include "nurbs/zb/zb_types.h"

inline ZB_TOL gmMakeZbTol(const double adTol[2])
{
    double adPair[2] = {0.0, 0.0};
    double dFit = 0.0;
    nfGetTol(adPair, &dFit);
    return ZB_TOL{adTol[0], adTol[1], dFit};
}

#endif
