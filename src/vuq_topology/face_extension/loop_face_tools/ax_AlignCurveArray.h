// Three or four curves of a loop turned into the corners of a patch, and
// the point routines the alignment uses.
#ifndef AX_ALIGN_CURVE_ARRAY_H
#define AX_ALIGN_CURVE_ARRAY_H

#include "nurbs/zb/zb_types.h"

// New aligned copies of the nCurve (3 or 4) curves of a loop (the caller
// frees each, nwFreNbs), normalised to [0, 1]: the first two start at
// their common corner and every further one starts where the one before
// ends; each joint is closed by moving the later curve's end control
// point. Three curves: K->A, K->B, B->A. Four: K->A, K->B, B->C, A->C,
// so that opposite sides run in the same sense. Failures free the outputs
// and are recorded under "ax_AlignCurveArray" on the NURBS error stack: 1
// "incorrect number of curves."; 2 "No input NURBS curve ??"; 3, 4 a
// degenerate curve (within model tolerance 2); 5, 6, 19, 20, 25, 26 end
// points; 7 a closed first or second curve (within model tolerance 5); 10
// to 17, 23, 24, 29 copies and reversals; 18 "unexpected dstflg1."; 21,
// 27, 22, 28 the curves make no loop; 30 normalising.
int ax_AlignCurveArray(int nCurve, NW_CURVE* const* apzCurve, NW_CURVE** apzAligned);

// The start and end point of the curve. 0; 1 null argument; 2 evaluation.
int ap_posend(const NW_CURVE* pzCurve, double adStart[3], double adEnd[3]);
// *piAnswer 1 when a is nearer to b than to c (also for equal distances),
// 2 when nearer to c, 0 when the distances cannot be compared. 0; 1 null
// argument.
int ap_dist3p(const double a[3], const double b[3], const double c[3], int* piAnswer);
// The nearest pair of ends of two curves: *piCase 1 start-start, 2 end of
// the first to start of the second, 3 start of the first to end of the
// second, 4 end-end (a tie goes to the lower case). A curve whose ends lie
// within dClosedTol is refused: 1 the first, 2 the second ("(ap_dist4p)
// a curve is closed."); 3 null argument.
int ap_dist4p(double dClosedTol, const double adS0[3], const double adE0[3], const double adS1[3],
              const double adE1[3], int* piCase);

#endif
