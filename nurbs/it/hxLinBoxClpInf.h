// Clipping of a line (point and direction) against an axis box by slabs.
// Parameters are distances along the normalised direction. Box: minimum
// corner then maximum corner. Outputs may be null.
#ifndef HX_LIN_BOX_CLP_INF_H
#define HX_LIN_BOX_CLP_INF_H

extern "C" {

// 1 when the line meets the box for parameters in [s0, +inf), else 0 and
// nothing written. A direction component below dTol counts as parallel to
// its slab (a point on a bound is inside).
int hxLinBoxClp(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double s0,
                double* pdEntry, double adEntry[3], double* pdExit, double adExit[3]);
// The whole line: lower bound minus infinity.
int hxLinBoxClpInf(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double* pdEntry,
                   double adEntry[3], double* pdExit, double adExit[3]);

} // extern "C"

#endif
