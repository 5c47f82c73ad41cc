// Aspect of a surface judged by the lengths of its boundary curves.
#ifndef GR_CHECK_ASPECT_OF_SURFACE_H
#define GR_CHECK_ASPECT_OF_SURFACE_H

#include "nurbs/zb/zb_types.h"

// *piAspect 1 when the boundaries running in u (3, 4) are more than ten
// times longer than those running in v (1, 2), 2 the other way, else 0;
// 0 too for poles at both ends of u or v. A side below 1e-6 counts as
// none: the other side then needs to exceed dX. The aspect and the four
// lengths (optional) are written on every return. 0; 1 null argument; 2 a
// pole flag outside -1 to 3; else the callee's code.
int gr_CheckAspectOfSurface(const double adTol[3], double dX, NF_SURFACE* pzSurface, int* piAspect, double* pdLen1,
                            double* pdLen2, double* pdLen3, double* pdLen4);

#endif
