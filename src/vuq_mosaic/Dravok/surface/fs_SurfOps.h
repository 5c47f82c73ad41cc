// Operations in the parameter space of the working surface: basis values
// with derivatives, knot insertion into a polygon and into the surface,
// evaluation, domain extension and a point grid widened over a box.
#ifndef FS_SURF_OPS_H
#define FS_SURF_OPS_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

// Largest order the fixed work areas of the basis and insertion routines hold.
constexpr int32_t FS_MAX_ORDER = 64;

// Both ends of both knot vectors at full multiplicity and the counts in
// step: the span search then stays inside the knot and control arrays.
bool fs_IsClampedSurfData(const FitSurfaceData& s);

// Rows r = 0 .. n of the table hold the r-th derivatives of the p + 1 basis
// functions that do not vanish on the span of t (breakpoint form; outside
// the domain the end span's polynomials are extrapolated); *piSpan is one
// more than the index of the span's left knot, so the functions belong to
// control points *piSpan - p - 1 .. *piSpan - 1. 0; 1 degree outside
// 1 .. FS_MAX_ORDER - 1, no spans or a missing array; 2 n negative.
int fs_CalcBasisDerivs(int32_t iDegree, int32_t nSpan, int32_t nUniform, const double* adKnot,
                       const double* adBreak, const int32_t* piMult, double t, int32_t nDeriv, double* adOut,
                       int32_t* piSpan);

// Boehm's insertion of x once; both arrays need room for one more entry.
// 0; 1 x outside the knot range; 2 x not inside a valid span; 3 an order
// outside 2 .. FS_MAX_ORDER or counts that do not fit.
int fs_InsertKnotInPolygon(double x, int32_t iOrder, int32_t* pnCtrl, double* adCtrl, int32_t* pnKnot,
                           double* adKnot);

// Widens a polynomial surface onto [u0, u1] x [v0, v1], unchanged on its old
// rectangle. 0; 1 a rational or inconsistent record; 2 a zero-length or
// reversed range; 3 an extension failed; else 10 + the allocation's code or
// 20 + the fill's code.
int fs_ExtendSurfDataDomain(const double adRangeU[2], const double adRangeV[2], FitSurfaceData* pzData);

// nU x nV points (v outer, u inner) over the breakpoint rectangle widened in
// steps of 2 % (at most 25 each side) until the local x-y box is covered.
// adOut holds 3 nU nV doubles. 0; 1 fewer than 2 samples a way; else
// 10 + the evaluator's code.
int fs_SampleSurfDataOverBox(FitSurfaceData zData, const double adRangeX[2], const double adRangeY[2], int32_t nU,
                             int32_t nV, int32_t* pnOut, double* adOut);

// Inserts a u knots and b v knots (non-positive counts insert nothing);
// weights are refined with the points. 0; 1 a row, 2 a column refused;
// 10 + a single insertion's code; 20 + the allocation's, 30 + the fill's.
int srfitInsertKnots(int32_t nNewU, const double* adNewU, int32_t nNewV, const double* adNewV,
                     FitSurfaceData* pzData);

// The surface point at (u, v). 0; 1 a degree below 1 or arrays missing;
// 2 weights claimed but absent; 3 knot vectors that are not clamped or do
// not match the control-point counts.
int srfitEvalSurfData(const FitSurfaceData* pzData, const double adUV[2], double adOut[3]);

// Widens the domain by the fraction f of its width on every side when the
// flag is set and the record is polynomial. 0 or the extension's code.
int srfitExtendDomain(double dFraction, int32_t bFlag, FitSurfaceData* pzData);

#endif
