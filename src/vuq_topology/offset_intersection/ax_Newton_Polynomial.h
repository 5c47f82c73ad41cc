// A root of a polynomial by Newton's method.
#ifndef AX_NEWTON_POLYNOMIAL_H
#define AX_NEWTON_POLYNOMIAL_H

// From dStart, at most nMaxIter steps d -= p(d) / p'(d) on the polynomial of
// degree n with coefficients c[0..n] in descending powers (ax_Evaluate). A
// step whose value is below dTol in size ends the iteration: *pdRoot is the
// updated d, 0. 2 when the limit is reached ("Not Converge") or the
// derivative is zero or not finite before a root is reached ("Zero
// derivative"), with the last finite d; 1 when the polynomial cannot be
// evaluated (n < 0, null coefficients: "ax_Evaluate"), with the current d;
// 1 for a null *pdRoot. Failures go on the NURBS error stack.
int ax_Newton_Polynomial(double dTol, int n, int nMaxIter, const double* c, double dStart, double* pdRoot);

#endif
