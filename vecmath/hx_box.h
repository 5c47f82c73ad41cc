// Axis-aligned boxes of any dimension n: 2n doubles, the n minima first, then
// the n maxima. Tests answer 1 or 0 (0 also for bad input), codes 0 or 1.
#ifndef HX_BOX_H
#define HX_BOX_H

extern "C" {

int hxBxnInc(double dTol, int nDim, const double* adPoint, const double* adBox);
int hxBoxInc(double dTol, const double* adPoint, const double* adBox);
int hxBxnInt(double dTol, int nDim, const double* adBoxA, const double* adBoxB);
int hxBoxInt(double dTol, const double* adBoxA, const double* adBoxB);
// Union; the output may be either input.
int hxBxnAdd(int nDim, const double* adBoxA, const double* adBoxB, double* adOut);
int hxBoxAdd(const double* adBoxA, const double* adBoxB, double* adOut);

int hxBxnPnt(int nPoint, int nDim, const double* adPoints, double* adBox);
int hxBoxPnt(int nPoint, const double (*aadPoints)[3], double* adBox);
int hxBxnCpy(int nDim, const double* adSrc, double* adDst);
int hxBoxCpy(const double* adSrc, double* adDst);
int hxBxnIni(int nDim, double* adBox);

// Separating-axis test of the segment p0-p1 against a 3D box; the tolerance
// widens only the three cross-axis tests. 1 when they meet.
int hxBoxSegInt(double dTol, const double* adBox, const double* adP0, const double* adP1);
int hxSegBoxInt(double dTol, const double* adBox, const double* adP0, const double* adP1);

} // extern "C"

#endif
