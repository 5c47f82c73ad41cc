// The determinant of a square matrix by LU decomposition with scaled
// partial pivoting.
#ifndef GR_CALC_DETERMINANT_H
#define GR_CALC_DETERMINANT_H

// adMatrix: n x n doubles row by row (not changed). A row whose largest
// magnitude, or a pivot, is below max(dTol, 1e-15) makes the matrix
// singular: 0. A null matrix, n below 1 or a failed allocation give 0.
double gr_CalcDeterminant(double dTol, int n, const double* adMatrix);

#endif
