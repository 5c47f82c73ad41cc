// Parameters for fitting points and the linear systems of the fits: a
// square matrix, full or banded, factored into LU form in place without
// pivoting, and solved for right-hand sides that are points.
#ifndef EV_LINEAR_H
#define EV_LINEAR_H

#include "tessellator/evaluation/ev_records.h"

enum EvMatrixKind : int32_t {
    EV_MATRIX_FULL = 0,
    // Row i holds columns i - e .. i + e (e = w / 2) at positions 0 .. 2e.
    EV_MATRIX_BAND = 3,
};

// After M_LUDCMP: L below the diagonal (its unit diagonal not stored), U on
// and above it.
struct EvMatrix {
    int32_t n;
    int32_t nCol;
    double** ppdRow;
    int32_t iKind;
    int32_t w;
};

inline EvMatrix EvMakeMatrix(int32_t n, int32_t nCol, double** ppdRow, int32_t iKind, int32_t w)
{
    return {n, nCol, ppdRow, iKind, w};
}

// What a point array passed with a kind holds.
enum EvPointKind : int16_t {
    EV_POINTS_CARTESIAN = 1, // EvPoint3
    EV_POINTS_WEIGHTED = 2,  // EvWeightedPoint
};

enum EvParamMethod : int16_t {
    EV_PARAM_UNIFORM = 1,
    EV_PARAM_CHORD = 2,
    EV_PARAM_CENTRIPETAL = 3,
};

// adT[0..n] from 0 to 1 for the points P[0..n] of kind iKind.
EvStatus N_FITCPA(const void* pPoints, int32_t n, int16_t iKind, int16_t iMethod, double* adT);
// Doolittle factors in place; a pivot below the pivot tolerance is code 11.
EvStatus M_LUDCMP(EvMatrix* pzA);
// x[0..n] with L U x = b for b[0..n] of kind iKind; Cartesian right-hand
// sides give points without weight. Scratch comes from the pool and goes
// back to it.
EvStatus M_FORBAC(const EvMatrix* pzA, const void* pB, int16_t iKind, EvWeightedPoint* pzX, EvBlockPool* pzPool);
// M_FORBAC for Cartesian points with the caller's work room for 2 (n + 1)
// points instead of a pool: the same checks, the same sums.
EvStatus EvSolveFactorisedCartesian(const EvMatrix* pzA, const EvPoint3* pzB, EvWeightedPoint* pzX, EvPoint3* pzWork);

#endif
