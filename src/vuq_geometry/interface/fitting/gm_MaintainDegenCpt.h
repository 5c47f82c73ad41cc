// Collapsing the pole boundaries of a NURBS surface: the control points of
// each boundary that the pole flags name are moved onto their common point
// (their average), their weights kept, and the flags stored on the surface.
#ifndef GM_MAINTAIN_DEGEN_CPT_H
#define GM_MAINTAIN_DEGEN_CPT_H

#include "nurbs/zb/zb_types.h"

// Pole flags per direction: 0 none, 1 the start boundary, 2 the end one, 3
// both (u flag: the boundaries u = start and u = end). 0; 1 null arguments
// or a flag outside 0 .. 3; 2 a control point with a weight below the
// underflow tolerance.
int gm_MaintainDegenCpt(const double adTol[3], int iUPole, int iVPole, NF_SURFACE* pzSurface);

#endif
