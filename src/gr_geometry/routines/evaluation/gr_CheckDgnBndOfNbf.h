// Which boundary rows of a surface's control net have collapsed to a point.
#ifndef GR_CHECK_DGN_BND_OF_NBF_H
#define GR_CHECK_DGN_BND_OF_NBF_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. The flags, in the order
// u-min, u-max, v-min, v-max, are 1 when every control point of that
// boundary row lies within the fitting tolerance of its first one, else 0.
// 0; 101 a null argument; 100 x code + 2 a control point cannot be read.
int gr_CheckDgnBndOfNbf(const double adTol[3], const NF_SURFACE* pzSurface, int* pbUMin, int* pbUMax, int* pbVMin,
                        int* pbVMax);

#endif
