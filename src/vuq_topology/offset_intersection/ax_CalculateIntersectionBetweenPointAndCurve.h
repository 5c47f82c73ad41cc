// Where the start vertex of one of two consecutive try positions lies on
// the intersection curve of the other.
#ifndef AX_CALCULATE_INTERSECTION_BETWEEN_POINT_AND_CURVE_H
#define AX_CALCULATE_INTERSECTION_BETWEEN_POINT_AND_CURVE_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// Exactly one of the two has a curve: the other's start vertex is
// projected onto it; a foot inside the curve becomes the first item's end
// (or the second item's start) meeting point with rank 2 and the distance
// as its gap. Otherwise nothing changes. The thread's NURBS tolerances are
// the calculation tolerances meanwhile. 0; 1 "NULL pointer"; 11
// tolerances; 12, 21 vertex geometry; 13, 22 projection.
int ax_CalculateIntersectionBetweenPointAndCurve(const double adTole[3], AX_INT_TRY_POS* pzItem0,
                                                 AX_INT_TRY_POS* pzItem1);

#endif
