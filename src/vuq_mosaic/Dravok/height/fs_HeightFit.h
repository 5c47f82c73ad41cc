// Least-squares kernels of the height polynomials z = f(x, y) of degree 1 to
// 4. Monomials run by falling total degree, within one degree by falling
// power of x: x^4, x^3 y, x^2 y^2, x y^3, y^4, x^3, x^2 y, x y^2, y^3, x^2,
// x y, y^2, x, y, 1. A model of degree d uses the trailing 3, 6, 10 or 15 of
// them, and its coefficient j belongs to the j-th monomial of that block.
#ifndef FS_HEIGHT_FIT_H
#define FS_HEIGHT_FIT_H

#include <cstdint>

constexpr int FS_HEIGHT_MONOMIALS = 15;

// Row-major S[i][j] = sum m_i m_j and r[i] = sum m_i z over the points; the
// normal equations of degree d are the trailing square block of S.
struct HeightFitMoments {
    double s[FS_HEIGHT_MONOMIALS * FS_HEIGHT_MONOMIALS];
    double r[FS_HEIGHT_MONOMIALS];
};

// Clears the sums and adds every (x, y, z) point; 1 when n < 0 or points are
// missing for n > 0 (sums cleared); else 0.
int fs_AccumulateHeightMoments(int32_t n, const double* adPoints, double adS[225], double adR[15]);

// 1 (coefficients zero) when the 3 x 3 determinant is below 1e-100.
int fs_SolvePlaneHeight(const double adS[225], const double adR[15], double adCoef[3]);
// The fixed-size solver's code: 1 zero row, 2 zero column, 3 no usable pivot.
int fs_SolveQuadraticHeight(const double adS[225], const double adR[15], double adCoef[6]);
int fs_SolveCubicHeight(const double adS[225], const double adR[15], double adCoef[10]);
// Solves on S and r themselves, which the elimination overwrites.
int fs_SolveQuarticHeight(double adS[225], double adR[15], double adCoef[15]);

// Unit normal (-f_x, -f_y, 1) / length at (x, y); always 0.
int fs_CalcPlaneHeightNormal(const double adXY[2], const double adCoef[3], double adNormal[3]);
int fs_CalcQuadraticHeightNormal(const double adXY[2], const double adCoef[6], double adNormal[3]);
int fs_CalcCubicHeightNormal(const double adXY[2], const double adCoef[10], double adNormal[3]);
int fs_CalcQuarticHeightNormal(const double adXY[2], const double adCoef[15], double adNormal[3]);

// (0, 0, f_yy) of the quartic and its dot product with the unit normal.
int fs_CalcQuarticCurvatureY(const double adXY[2], const double adCoef[15], double* pdValue, double adVector[3]);

#endif
