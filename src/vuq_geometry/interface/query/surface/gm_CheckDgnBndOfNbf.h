// Which boundary rows of a surface's control net have collapsed to a point.
#ifndef GM_CHECK_DGN_BND_OF_NBF_H
#define GM_CHECK_DGN_BND_OF_NBF_H

#include "nurbs/zb/zb_types.h"

// The flags u-min, u-max, v-min, v-max of gr_CheckDgnBndOfNbf, and its code.
int gm_CheckDgnBndOfNbf(const double adTol[3], const NF_SURFACE* pzSurface, int* pbUMin, int* pbUMax, int* pbVMin,
                        int* pbVMax);

#endif
