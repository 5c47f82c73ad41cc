// The clamped cubic through a row of intersection points, shared by the
// recalculations against two surfaces and against a plane and a surface.
#ifndef INT_RECALC_CUBIC_H
#define INT_RECALC_CUBIC_H

#include "nurbs/zb/zb_types.h"

#include <vector>

// Clamped cubic knots over [0, 1] for n points (3 per point in adP): the
// interior knot of point j is the share of the chord sum (square roots of
// the chords when centripetal) up to it; n + 6 knots. False, knots left as
// they were, when two consecutive points lie within dCoin.
bool int_ChordKnots(const double* adP, int n, double dCoin, bool bCentripetal, std::vector<double>* pvKnot);

// The end derivatives of the cubic through the n points: the unit vectors
// adU0 and adU1 scaled by the first and last chords.
void int_EndDerivatives(const double* adP, int n, const double adU0[3], const double adU1[3], double adD0[3],
                        double adD1[3]);

// The cubic through the n points on those knots with end derivatives adD0
// and adD1. 0; 100 c + 7 the control points; 100 c + 8 the curve record.
int int_CubicThroughPoints(int n, const double* adKnot, const double* adP, const double adD0[3],
                           const double adD1[3], NW_CURVE** ppzOut);

#endif
