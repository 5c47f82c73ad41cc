// Degree reduction of NURBS surfaces: the rows and then the columns of the
// control net are reduced as curves within the allowed deviation (inner
// ones within half of it); a second pass reduces the input refined at the
// breaks the first pass created, so that rows and columns split alike.
#ifndef AX_REDUCE_BEZIER_SURFACE_DEGREE_H
#define AX_REDUCE_BEZIER_SURFACE_DEGREE_H

#include "nurbs/zb/zb_types.h"

// adTol: distance, small tolerance, allowed deviation. On success *pbDone
// is 1 and *ppzResult a new surface of orders at most targetOrder in Bezier
// form (or the Bezier-form approximation of a rational surface), or 0 when
// both orders are already within targetOrder. 0; 1 null; 11 the weights;
// 21, 22 the orders; 12 mkApNb38; 13, 14 nfMdfKnt in u, v; 31 the first
// pass; 32 the refinement or the second pass.
int ax_ReduceBezierSurfaceDegree(const double adTol[3], const NF_SURFACE* pzSrf, int targetOrder, int iAlpha,
                                 int* pbDone, NF_SURFACE** ppzResult);

#endif
