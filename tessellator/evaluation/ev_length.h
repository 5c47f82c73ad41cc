// Arc length, short spans and control-point boxes of the evaluation
// routines.
#ifndef EV_LENGTH_H
#define EV_LENGTH_H

#include "tessellator/evaluation/ev_records.h"

struct EvPointList {
    int32_t k;
    EvPoint3* pzPoint;
};
struct EvPointGrid {
    int32_t nu;
    int32_t nv;
    EvPoint3** ppzRow;
};
// Minimum x, maximum x, minimum y, maximum y, minimum z, maximum z.
struct EvBox {
    double ad[6];
};

// Cartesian forms of control points i0..i1 (code 7 for a bad range).
EvStatus U_MAPCPL(const EvCurve* pzCurve, int32_t i0, int32_t i1, EvPointList* pzList, EvBlockPool* pzPool);
EvStatus U_MAPCNT(const EvSurface* pzSurface, int32_t i0, int32_t i1, int32_t j0, int32_t j1, EvPointGrid* pzGrid,
                  EvBlockPool* pzPool);
EvBox EvBoxOf(const EvPointList& z);
EvBox EvBoxOf(const EvPointGrid& z);
double EvDiagonal(const EvBox& z);
EvStatus EvPolygonBox(const EvCurve* pzCurve, EvBox* pzBox);
EvStatus EvNetBox(const EvSurface* pzSurface, EvBox* pzBox);
// The diagonal of the polygon box.
EvStatus EvPolygonSize(const EvCurve* pzCurve, double* pdSize);

// Length of a Bezier piece P[0..p] within eps, by halving.
EvStatus B_CLNGTH(const EvWeightedPoint* P, int16_t p, double eps, double* pdLength);
// Length of the curve over [a, b]; iKind 1: eps absolute, 2: relative to
// the piece's polygon box diagonal. Lines and arcs are measured exactly.
EvStatus N_GPRCLE(const EvCurve* pzCurve, double a, double b, double eps, int16_t iKind, double* pdLength);
// Runs of consecutive spans no longer than L together, as rows (start, end)
// of a list in the pool; *pnLast -1 when there is none.
EvStatus N_CURSSI(const EvCurve* pzCurve, double L, double*** pppdRun, int32_t* pnLast, EvBlockPool* pzPool);

#endif
