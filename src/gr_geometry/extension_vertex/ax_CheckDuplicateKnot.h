// The distinct values of a knot vector and their multiplicities.
#ifndef AX_CHECK_DUPLICATE_KNOT_H
#define AX_CHECK_DUPLICATE_KNOT_H

// Knots no more than dTol above the first value of a group join it. Both
// arrays (n entries, ts_free) pass to the caller. 0; 1, 2 no memory
// (values, multiplicities); 3 a null argument or n < 1.
int ax_CheckDuplicateKnot(double dTol, int n, const double* adKnot, int* pnDistinct, double** ppdValue,
                          int** ppiMult);

#endif
