// The exact rational form of a surface of revolution (or cylinder, cone,
// sphere, torus) that was stored as a non-rational approximation.
#ifndef GM_AVOID_NON_RATIONAL_REVOLUTION_H
#define GM_AVOID_NON_RATIONAL_REVOLUTION_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow (merges knots), fitting. Only a
// surface of type 2 to 6 whose rotation direction is non-rational, of
// order 6, with every interior distinct knot of multiplicity 3 is rebuilt
// from its analytic form; *ppzNew (must hold null on entry; nfFreNbf) then
// receives the rebuilt surface, otherwise it stays null. 0; 1 null
// out-parameter; 2 "should be NULL"; 11 type; 15 rotation direction; 16
// rational flag or order; 17 knots; 21 the rebuild failed.
int gm_AvoidNonRationalRevolution(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);

#endif
