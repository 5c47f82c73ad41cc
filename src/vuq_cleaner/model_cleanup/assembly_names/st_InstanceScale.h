// The uniform scale of an instance matrix, shared by both forms of the
// unscaling.
#ifndef ST_INSTANCE_SCALE_H
#define ST_INSTANCE_SCALE_H

#include "nurbs/ft/gr_CalcDeterminant.h"

#include <cmath>

// A scale further than this from 1 is one; last-row entries further than
// this from 0 0 0 1 make the matrix invalid.
constexpr double TOL_FOR_SCALE = 1e-6;

// The cube root of |det| of the 4x4 matrix, whose last row the caller has
// set to 0 0 0 1; 0 for a singular one (pivots below dPivotTol).
inline double st_ScaleOfMatrix(const double adMatrix[16], double dPivotTol)
{
    return std::cbrt(std::fabs(gr_CalcDeterminant(dPivotTol, 4, adMatrix)));
}

inline bool st_IsScaled(double dScale)
{
    return std::fabs(dScale - 1.0) > TOL_FOR_SCALE;
}

#endif
