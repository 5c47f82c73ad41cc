// Short-segment removal from a surface, for callers of the kernel interface.
#ifndef MK_RMV_SEG_H
#define MK_RMV_SEG_H

#include "nurbs/zb/zb_types.h"

// adTol: fine, parameter, distance (the length limit). 0 and a new surface
// in *ppzResult (nfFreNbf); negative: nothing to remove, nothing handed out;
// positive: failure.
int mkRmvSeg(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

#endif
