// Value and derivative of a polynomial.
#ifndef AX_EVALUATE_H
#define AX_EVALUATE_H

// p(x) = c[0] x^n + c[1] x^(n-1) + ... + c[n] and p'(x) by Horner's scheme
// (c holds n + 1 coefficients). A constant (n = 0) has derivative 0.
// 0; 1 for n < 0 or a null argument.
int ax_Evaluate(double x, int n, const double* c, double* pdValue, double* pdDerivative);

#endif
