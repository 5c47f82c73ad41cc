// Whether a surface is long in one direction, judged by the lengths of its
// boundary curves.
#ifndef GR_SURFACE_SIDE_RATIO_H
#define GR_SURFACE_SIDE_RATIO_H

#include "nurbs/zb/zb_types.h"

// *piLong 1 when the boundaries running in u (3, 4) are more than ten
// times longer than those running in v (1, 2), 2 the other way, else 0;
// 0 too for poles at both ends of u or v. A side below 1e-6 counts as
// none: the other side then needs to exceed dX. The flag and the four
// lengths (optional) are written on every return. 0; 1 null argument; 2 a
// pole flag outside -1 to 3; else the callee's code.
int gr_CheckAspectOfSurface(const double adTol[3], double dX, NF_SURFACE* pzSurface, int* piLong, double* pdLen1,
                            double* pdLen2, double* pdLen3, double* pdLen4);

#endif
