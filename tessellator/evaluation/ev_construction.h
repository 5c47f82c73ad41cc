// Curves made or rewritten by the evaluation routines: a line, the
// reversed curve, a local cubic interpolant, a cubic Bezier through four
// points, and points at equal arc length. Targets are prepared under the
// routine's tag: one with room is reused, an empty one gets storage from
// the pool, a smaller one is code 9. Control points made from Cartesian
// points carry no weight.
#ifndef EV_CONSTRUCTION_H
#define EV_CONSTRUCTION_H

#include "tessellator/evaluation/ev_records.h"

enum EvTangentMethod : int16_t {
    EV_TANGENT_CHORD = 1, // weighted difference quotients on chord-length parameters
    EV_TANGENT_AKIMA = 2,
};

// The degree-1 line from P to P + D on [0, 1].
EvStatus N_CURLIN(const EvPoint3* pzP, const EvPoint3* pzD, EvCurve* pzTarget, EvBlockPool* pzPool);
// The curve run backwards over the same knot range: target(U[0] + U[m] - u)
// = source(u). pzTarget may be pzCurve.
EvStatus N_CURREV(const EvCurve* pzCurve, EvCurve* pzTarget, EvBlockPool* pzPool);
// A C1 cubic through Q[0..n] on [0, 1], Q[k] at a double knot and the
// estimated unit tangent along the curve there. A row whose ends coincide
// is closed: both ends get one tangent.
EvStatus N_FITCLC(const EvPoint3* Q, int32_t n, int16_t iMethod, EvCurve* pzTarget, EvBlockPool* pzPool);
// The control points of a cubic Bezier through Q[0..3] at chord-length
// parameters (1/3 and 2/3 when those are degenerate).
EvStatus N_FITCB4(const EvPoint3* Q, EvWeightedPoint* pzControl);
// N + 1 parameters (adT) and points (pzP) on [a, b] whose chords differ from
// their mean by at most tau relatively, or those of the last pass allowed;
// either output may be null.
EvStatus N_CURESP(const EvCurve* pzCurve, double a, double b, int32_t N, double tau, double* adT, EvPoint3* pzP);

#endif
