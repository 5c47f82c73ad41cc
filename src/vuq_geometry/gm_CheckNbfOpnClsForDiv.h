// The closed state of a surface's two directions as face division sees it:
// 0 open, 1 closed, 2 periodic (1 and 2 both count as closed).
#ifndef GM_CHECK_NBF_OPN_CLS_FOR_DIV_H
#define GM_CHECK_NBF_OPN_CLS_FOR_DIV_H

#include "nurbs/zb/zb_types.h"

// adTol: the calculation tolerances (fine, parameter, distance); opposite
// boundaries closer than the distance tolerance make a direction closed.
// With iMode non-zero a direction the surface holds as periodic is
// reported and kept periodic. Outputs may be null. 0; 1 null arguments;
// 2 the decision failed.
int gm_CheckNbfOpnClsForDiv_opt(const double adTol[3], NF_SURFACE* pzSurface, int iMode, int* piU, int* piV);
// Mode 0.
int gm_CheckNbfOpnClsForDiv(const double adTol[3], NF_SURFACE* pzSurface, int* piU, int* piV);

#endif
