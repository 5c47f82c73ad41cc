// Runs of coinciding knots that break a NURBS curve or surface direction
// into pieces.
#ifndef AX_FIND_DUP_KNOT_H
#define AX_FIND_DUP_KNOT_H

// One knot vector of nKnot non-decreasing knots of order k: m = nKnot - k
// control points over the domain from knot k - 1 (ts) to knot m (te). dTol:
// knots within this above a run's first knot belong to the run. *pnRun
// (required) counts the runs of at least k knots strictly inside the
// domain; piFirst and piLast (room for nKnot / k entries each; may be null)
// get the index of each run's first and last knot. piFlag (room for m
// entries; may be null) is 0 for the control points whose basis functions
// span no parameter interval (those a repeated start or end knot or a run
// longer than k leaves ineffective), else 1.
// 0; 1 null count; 2 "Too small knot range" (te - ts <= dTol); 3 "Invalid
// Knot array": order below 2, null knots, fewer than 2 k knots, or no knot
// above ts; 4 no knot below te. Failures go on the NURBS error stack.
int ax_FindDupKnot(double dTol, int k, int nKnot, const double* adKnot, int* pnRun, int* piFirst, int* piLast,
                   int* piFlag);

#endif
