// Splitting a surface at a parameter.
#ifndef NF_BRK_NBF_H
#define NF_BRK_NBF_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// The parts before and after t in direction iDir: the result of nfBrkNb2,
// which gets the arguments unchanged.
int nfBrkNbf(const ZB_TOL* pzTol, int iDir, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
             NF_SURFACE** ppzSecond);

} // extern "C"

#endif
