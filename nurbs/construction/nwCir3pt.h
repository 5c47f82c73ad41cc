// The circle through three points, and three well-separated sample
// parameters of a circle approximated by quintic Bezier arcs.
#ifndef NW_CIR3PT_H
#define NW_CIR3PT_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Centre and unit plane normal of the circle through p1, p2, p3 (points that
// run counter-clockwise about +z give -z), under undflw of the pair. 0; 1
// "can not define circle" when two points coincide or the three are collinear.
int nwCir3pt(const ZB_TOL* pzTol, const double adP1[3], const double adP2[3], const double adP3[3],
             double adCentre[3], double adNormal[3]);

// For a non-rational order-6 curve whose interior knots all have
// multiplicity 3 or more (the joints of its Bezier arcs): (start, the middle
// joint, end), the last joint in place of the end for a closed curve, and
// (start, midway to the joint, the joint) for a closed curve of one joint.
// Settles the curve's rational and closed flags in place when unset. 0; -1
// not of that shape; -2 no interior knot (neither pushes); 1 "nwStRatF",
// 2 "nwSchMnt", 3 "malloc", 4 "nwStClsF".
int nwGet3ptFromBezier5Circle(const ZB_TOL* pzTol, NW_CURVE* pzCurve, double adT[3]);

} // extern "C"

#endif
