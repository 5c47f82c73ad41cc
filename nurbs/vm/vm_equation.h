// Real roots of polynomial equations up to degree three in closed form.
#ifndef VM_EQUATION_H
#define VM_EQUATION_H

extern "C" {

// Real roots of c0 x^3 + c1 x^2 + c2 x + c3 = 0; leading coefficients not
// above tol drop the degree. Three real roots come ascending; nearly equal
// ones are counted once, the duplicate moved behind the distinct ones (the
// array keeps all three). Always 0.
int vmSolEqu3(double dTol, const double adCoef[4], int* pnRoot, double adRoot[3]);

} // extern "C"

#endif
