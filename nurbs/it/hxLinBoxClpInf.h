// Clipping of a line (point and direction) against an axis box by slabs, in
// space and in the plane. Parameters are distances along the normalised
// direction. Box: minimum corner then maximum corner (x, y(, z) minima, then
// maxima). Outputs may be null.
#ifndef HX_LIN_BOX_CLP_INF_H
#define HX_LIN_BOX_CLP_INF_H

extern "C" {

// 1 when the line meets the box for parameters in [s0, +inf), else 0 and
// nothing written. A direction shorter than max(dTol, 1e-15) gives 0; a
// direction component below dTol counts as parallel to its slab (a point on a
// bound is inside).
int hxLinBoxClp(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double s0,
                double* pdEntry, double adEntry[3], double* pdExit, double adExit[3]);
int hxLinBoxClp2D(double dTol, const double adBox[4], const double adPnt[2], const double adDir[2], double s0,
                  double* pdEntry, double adEntry[2], double* pdExit, double adExit[2]);

// The whole line: lower bound minus infinity.
int hxLinBoxClpInf(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double* pdEntry,
                   double adEntry[3], double* pdExit, double adExit[3]);
int hxLinBoxClpInf2D(double dTol, const double adBox[4], const double adPnt[2], const double adDir[2],
                     double* pdEntry, double adEntry[2], double* pdExit, double adExit[2]);

// A ray from the point (lower bound 0): entry only.
int hxLinBoxClpRay(double dTol, const double adBox[6], const double adPnt[3], const double adDir[3], double* pdEntry,
                   double adEntry[3]);
int hxLinBoxClpRay2D(double dTol, const double adBox[4], const double adPnt[2], const double adDir[2],
                     double* pdEntry, double adEntry[2]);

} // extern "C"

#endif
