// Refining one meeting of two curves.
#ifndef ST_MODIFY_INTERSECTION_H
#define ST_MODIFY_INTERSECTION_H

#include "nurbs/zb/zb_types.h"

// (*pt1, *pt2) move to the result of a search from them when it is closer;
// with adTol[0] above 1e-4 a second search at (1e-4, 1e-12, 5e-5) is kept
// when closer still (its failure only logged). 0; 176, 177 points; 179 the
// first search.
int st_ModifyIntersection(const double adTol[3], const NW_CURVE* pzC1, const NW_CURVE* pzC2, double* pt1,
                          double* pt2);

#endif
