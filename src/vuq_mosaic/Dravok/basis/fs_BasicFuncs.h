// The fitting library's own B-spline arithmetic over caller-owned arrays:
// clamped knot vectors from breakpoints, span searches in the full and the
// breakpoint form, all basis values (or derivatives) at a parameter, and
// knot vectors back to breakpoints with multiplicities.
#ifndef FS_BASIC_FUNCS_H
#define FS_BASIC_FUNCS_H

#include <cstdint>

// The basis evaluation works in a fixed area of this many values, which
// bounds control-point count + order per direction.
constexpr int32_t FS_BASIS_WORK_SIZE = 2048;

// Writes bp[0] p + 1 times, each interior breakpoint p - c times and
// bp[nb-1] p + 1 times into the caller-sized array (n + p + 1 values).
// 1 degree < 1 or continuity outside 0 .. p - 1, 2 nb < 2, 3 breakpoints
// not strictly ascending, 4 a knot count beyond 32 bits (nothing written);
// else 0.
int fs_MakeKnotVector(int32_t iDegree, int32_t iContinuity, int32_t nBreak, const double* adBreak, int32_t* pnKnot,
                      double* adKnot);
// p + (nb - 2)(p - c) + 1, or 0 for a degree, continuity or count that
// fs_MakeKnotVector refuses (also for sizes beyond 32 bits).
int32_t fs_CalcCtrlPntCount(int32_t iDegree, int32_t iContinuity, int32_t nBreak);
// The span i (k - 1 <= i <= m - k) with t[i] < t[i+1] and t[i] <= x <= t[i+1],
// the left one at an interior knot; k - 1 before the domain, m - k beyond it.
int32_t fs_FindKnotSpan(int32_t iOrder, int32_t nKnot, const double* adKnot, double x);
// aiOut[0] = knots up to the span, aiOut[1] = the span number 1 .. s; the
// right span at an interior breakpoint. nUniform > 0 is the interior
// multiplicity of every breakpoint, else piMult is read.
void fs_FindBreakpointSpan(int32_t iDegree, int32_t nSpan, int32_t nUniform, const double* adBreak,
                           const int32_t* piMult, double u, int32_t aiOut[2]);
// Every basis function (derivative order 0, 1 or 2) at u, clamped into the
// domain; the left span at an interior knot. 1 order < 1, count below the
// order or count + order beyond the work area, 2 derivative order outside
// 0 .. 2 (the output, when there is one, is zeroed); else 0.
int fs_CalcBasisFuncs(int32_t iOrder, int32_t nCtrl, int32_t iDeriv, const double* adKnot, double u,
                      double* adOut);
// Sorts the knots in place and writes the distinct values and their
// multiplicities (arrays sized for nKnot). 0.
int fs_CollapseKnots(int32_t nKnot, double* adKnot, int32_t* pnBreak, double* adBreak, int32_t* piMult);
// 1 for fewer than two values, else the number of distinct values.
int32_t fs_CountDistinctValues(int32_t nCount, const double* adValues);

#endif
