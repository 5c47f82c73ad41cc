// Knot removal from surfaces: a knot value goes only when every row of the
// control net accepts it, all rows keeping one knot vector.
#ifndef AX_REMOVE_KNOTS_FROM_SURFACE_H
#define AX_REMOVE_KNOTS_FROM_SURFACE_H

#include "nurbs/zb/zb_types.h"

// adTol: fine, parameter (knot equality, alphas, weights), distance. One
// removal may move a homogeneous control point of a row by less than the
// distance tolerance; the deviations summed over the rows and consecutive
// removals stay below fifteen times it. *ppzResult must be null: a new
// surface (nfFreNbf), made only when a knot went; *pnRemoved the count. 0
// (also when the removal broke down: the direction is kept); 1 null
// argument; 2 *ppzResult not null ("invalid input"); 11 the surface cannot
// be read; 21 the result cannot be built.
int ax_RemoveUKnotsFromSurface(const double adTol[3], const NF_SURFACE* pzSurface, int* pnRemoved,
                               NF_SURFACE** ppzResult);
int ax_RemoveVKnotsFromSurface(const double adTol[3], const NF_SURFACE* pzSurface, int* pnRemoved,
                               NF_SURFACE** ppzResult);
// u first, then v on the u result. *ppzResult (cleared first) carries both
// when anything went. 0; 1 a null pointer; 11 a direction failed.
int ax_RemoveKnotsFromSurface(const double adTol[3], const NF_SURFACE* pzSurface, int* pnURemoved, int* pnVRemoved,
                              NF_SURFACE** ppzResult);

#endif
