// Exact extension of a torus form at one boundary of its surface.
#ifndef GR_EXTEND_TORUS_H
#define GR_EXTEND_TORUS_H

#include "nurbs/zb/zb_types.h"

// Angular boundaries widen the angle about the axis by length over the
// radius of the boundary circle nearest the axis; tube boundaries widen
// the tube angle by length / minrad, a self-intersecting torus never
// crossing the axis; without a major radius (a sphere) the angle goes
// over the radius of the band's middle circle. *ppzNew: a new form
// (nfFreGeo). 0; 1 "NULL pointer (pzTrsNew)"; 2 nfSetTol; 4 rotation
// flag; 5 normal-direction flag; 6 ac_GetTorusAll; 7 position; 8
// nfTorusIsLemon; 11, 12, 14, 16 ac_CreateTorus at position 1 to 4; 17
// "Internal error" (also a vanishing band radius).
int gr_ExtendTorus(const double adTol[3], double dTolDist, double dTolAngle, const NF_SURFACE* pzSurface,
                   const NF_TORUS* pzForm, int iBnd, double dLength, NF_TORUS** ppzNew);

#endif
