// Control points of the cubic through a point row with given end tangents,
// and the tridiagonal solver behind them.
#ifndef GR_MC_CR_NB00_H
#define GR_MC_CR_NB00_H

// Solves the m x m tridiagonal system (sub-diagonal a, a[0] not read;
// diagonal b; super-diagonal c, c[m-1] not read) for three right-hand
// sides at once: adRhs and adSolution hold m points of three doubles. 0; -1
// a pivot below dPivotLimit or not finite ("Degenerate point array"); 1 a
// null argument or m < 1; 2 no memory.
int gr_mcClTriD(double dPivotLimit, int m, const double* a, const double* b, const double* c, const double* adRhs,
                double* adSolution);

// The steps of gr_mcCrNb00 for callers that solve the system themselves.
// The four control points the end points and tangents fix: P0, P1, P(n),
// P(n + 1) of adControls (room for n + 2 points).
void gr_mcCrNb00EndControls(int n, const double* adPoints, const double adStartTangent[3],
                            const double adEndTangent[3], double* adControls);
// The tridiagonal system of the inner control points P2 .. P(n - 1) for
// n > 2: sub-diagonal a, diagonal b, super-diagonal c (n - 2 each) and the
// right-hand side (n - 2 points), its first and last rows reduced by P1 and
// P(n) of adControls. false when a knot span the system needs vanishes:
// that row is left all zero, a zero pivot for the solver.
bool gr_mcCrNb00System(int n, const double* adKnot, const double* adPoints, const double* adControls, double* a,
                       double* b, double* c, double* adRhs);

// adKnot: the n + 6 knots of the clamped cubic (t0 four times, t1 ... t(n-2),
// t(n-1) four times; not read for n = 2). adPoints: n points of three
// doubles; the tangents are used unchanged, so P1 = Q0 + start / 3 and
// P(n) = Q(n-1) - end / 3 (callers scale unit tangents by the adjacent
// chords). adControls: room for n + 2 points. dTol is the pivot limit. 0;
// 1 no memory or a null argument or n < 2; 2 the system is degenerate
// (also a knot span that vanishes).
int gr_mcCrNb00(double dTol, int n, const double* adKnot, const double* adPoints, const double adStartTangent[3],
                const double adEndTangent[3], double* adControls);

#endif
