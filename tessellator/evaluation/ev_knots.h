// Knot spans, basis functions and point evaluation of the tessellator's
// curves and surfaces, with the closed, collapsed and pole tests. Side 1
// takes the span right of an interior knot, side 2 the span left of it.
#ifndef EV_KNOTS_H
#define EV_KNOTS_H

#include "tessellator/evaluation/ev_records.h"

// Degrees up to this are evaluated in fixed local arrays.
constexpr int kEvMaxDegree = 29;

// Code 6 under acTag when u lies outside [U[0], U[m]].
EvStatus N_KNTRNG(const EvKnotVector* pzKnot, double u, const char* acTag);
// The span i of u among [U[p], U[m - p]], the first or last span for a u
// outside it.
EvStatus N_KNTFSP(const EvKnotVector* pzKnot, int16_t p, double u, int16_t iSide, int32_t* piSpan);
// The span and the multiplicity of u.
EvStatus N_KNTFSM(const EvKnotVector* pzKnot, int16_t p, double u, int16_t iSide, int32_t* piSpan, int32_t* piMult);
// adN[0..p], the basis functions not zero at u, and the span; parameters
// within the parameter tolerance of the domain ends snap to them.
EvStatus N_KNTALB(const EvKnotVector* pzKnot, int16_t p, double u, int16_t iSide, double* adN, int32_t* piSpan);
// Distinct knots and their multiplicities (arrays from the pool), last
// index *pk.
EvStatus N_KNTDKM(const EvKnotVector* pzKnot, double** padKnot, int32_t** paiMult, int32_t* pk, EvBlockPool* pzPool);
// Smallest and largest span of non-zero length among the curve's spans.
void N_KNTSPR(const EvKnotVector* pzKnot, int16_t p, double* pdMin, double* pdMax);
EvStatus N_CUREVN(const EvCurve* pzCurve, double u, int16_t iSide, EvPoint3* pzPoint);
EvStatus N_SUREVN(const EvSurface* pzSurface, double u, double v, int16_t iSideU, int16_t iSideV, EvPoint3* pzPoint);
// The surface point from basis functions that N_KNTALB gave for u (span iu)
// and v (span iv): N_SUREVN's sum, for callers that evaluate a grid of
// parameters and take each basis once. The net must fit the knots.
EvStatus EvSurfacePointFromBasis(const EvSurface* pzSurface, const double* adNu, int32_t iu, const double* adNv,
                                 int32_t iv, EvPoint3* pzPoint);
// 1 when the first and last control points coincide.
int N_CURCLS(const EvCurve* pzCurve);
// 1 when all control points coincide.
int N_CURDGN(const EvCurve* pzCurve);
// 1 when boundary iSide (1 first u row, 2 last u row, 3 first v column, 4
// last v column) is collapsed to a point.
int N_SURPOL(const EvSurface* pzSurface, int16_t iSide);

#endif
