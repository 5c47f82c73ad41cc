// Exact extension of a surface-of-revolution form at one boundary.
#ifndef GR_EXTEND_REVOLUTION_H
#define GR_EXTEND_REVOLUTION_H

#include "nurbs/zb/zb_types.h"

// Angular boundaries widen the angle by length over the profile's smallest
// distance from the axis (a full turn when it touches the axis); profile
// boundaries extend the profile curve by the surface's parameter increment
// for the length. *ppzNew: a new form (nfFreGeo). 0; 1 null output; 2
// nfSetTol; 5, 6 flags; 10 ac_GetRevolutionAll; 20 position; 25, 35 the
// angle at position 1, 2; 30, 40, 50, 70 ac_CreateRevolution; 42 ftDstPrm;
// 45 ftExtCrv; 46 nwStdKnt; 80 "Internal error".
int gr_ExtendRevolution(const double adTol[3], const NF_SURFACE* pzSurface, const NF_REVOLUTION* pzForm, int iBnd,
                        double dLength, NF_REVOLUTION** ppzNew);

#endif
