// Runs of coinciding knots that break a NURBS curve or surface direction
// into pieces.
#ifndef AX_FIND_DUP_KNOT_H
#define AX_FIND_DUP_KNOT_H

// dTol: knots within this of a run's first knot belong to the run. k:
// the order. *pnRun (required) counts the interior runs of at least k knots;
// piFirst and piLast (room for nKnot / k entries each; may be null) get the
// index of each run's first and last knot. piFlag (room for nKnot - k
// entries, one per control point; may be null) is 0 for the control points
// that a run of more than k knots (also at the ends) leaves redundant, else
// 1. 0; 1 null count; 2 "Too small knot range"; 3, 4 "Invalid Knot array".
int ax_FindDupKnot(double dTol, int k, int nKnot, const double* adKnot, int* pnRun, int* piFirst, int* piLast,
                   int* piFlag);

#endif
