// Pieces of one intersection curve joined where their ends meet: a trace
// stops at a pole and a plane section at a seam, so one curve can come as
// several pieces.
#ifndef INT_SSI_JOIN_CURVES_H
#define INT_SSI_JOIN_CURVES_H

#include "nurbs/zb/zb_types.h"

#include <vector>

// Two curve ends within dJoin of each other, and of no third end, are one
// point of one curve: the two curves are joined there (reversed where
// needed, the joint at the middle of the two ends), and a curve whose own
// two ends meet so is closed exactly. Where three or more ends meet (the
// branches of a crossing) nothing is joined. The vector's curves are
// replaced by the joined ones (nwFreNbs each); the order follows the first
// piece of each. 0; 1 a null vector or curve; 11 an end not evaluated; 12 a
// reversal; 13 a join.
int int_SsiJoinCurvesAtEnds(const double adTol[3], double dJoin, std::vector<NW_CURVE*>* pvpzCurve);

// The curve closed exactly: its last control point set to its first (in
// the curve's own weighting), its cached evaluation forms dropped. A null
// curve or one of fewer than two control points is left as it is.
void int_SsiCloseCurveAtStart(NW_CURVE* pzCurve);

#endif
