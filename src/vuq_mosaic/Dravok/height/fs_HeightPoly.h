// Height polynomials of type (degree) 1 to 4 over a local frame: evaluation,
// the choice of the degree that best matches the points' normals, and the
// second-derivative terms that place breakpoints where the data bends. The
// coefficient layout is that of fs_HeightFit.h.
#ifndef FS_HEIGHT_POLY_H
#define FS_HEIGHT_POLY_H

#include <cstdint>

// f(x, y); 0 for a type outside 1..4.
double fs_EvalHeightPoly(const double adXY[2], int32_t nType, const double* adCoef);

// Fits every type whose point threshold (3, 9, 27, 81 points) is met and
// keeps the one with the smallest mean distance between the points' unit
// normals and the polynomial's (either orientation); ties go to the lower
// degree. Fewer than 3 points give type 1, zero coefficients and 1e100.
// 1 n < 0 or missing arrays; else 0 or the code of the first failed solve
// (a point set that does not determine that degree's model).
int fs_FitBestHeightPoly(int32_t n, const double* adPoints, const double* adNormals, int32_t* pnType,
                         double adCoef[15], double* pdMeanDeviation);

// Second-derivative vector (0, 0, f_xx) or (0, 0, f_yy) and its dot product
// with the unit normal at (x, y), one member per direction and type.
void fs_CalcPlaneCurvatureX(const double adXY[2], const double adCoef[3], double* pdValue, double adVector[3]);
void fs_CalcPlaneCurvatureY(const double adXY[2], const double adCoef[3], double* pdValue, double adVector[3]);
void fs_CalcQuadraticCurvatureX(const double adXY[2], const double adCoef[6], double* pdValue, double adVector[3]);
void fs_CalcQuadraticCurvatureY(const double adXY[2], const double adCoef[6], double* pdValue, double adVector[3]);
void fs_CalcCubicCurvatureX(const double adXY[2], const double adCoef[10], double* pdValue, double adVector[3]);
void fs_CalcCubicCurvatureY(const double adXY[2], const double adCoef[10], double* pdValue, double adVector[3]);
void fs_CalcQuarticCurvatureX(const double adXY[2], const double adCoef[15], double* pdValue, double adVector[3]);
// fs_CalcQuarticCurvatureY is one of the fit kernels (fs_HeightFit.h).

#endif
