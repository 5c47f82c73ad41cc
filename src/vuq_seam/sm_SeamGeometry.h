// Small geometric helpers of seam creation. Private to this directory.
#ifndef SM_SEAM_GEOMETRY_H
#define SM_SEAM_GEOMETRY_H

#include "nurbs/zb/zb_types.h"

#include <cmath>

inline ZB_TOL sm_ZbTol(const double adTol[3])
{
    ZB_TOL z;
    z.pnttol = adTol[0];
    z.undflw = adTol[1];
    z.fittol = adTol[2];
    return z;
}

inline double sm_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Point (and first derivative when adD1 is given) of a curve; 0 or the
// evaluator's code.
int sm_CurvePoint(const double adTol[3], double t, const NW_CURVE* pzCurve, double adPoint[3],
                  double* adD1 = nullptr);

// The distance of a point from a curve: projected from the nearest of a few
// samples. 0 or the projection's code.
int sm_PointCurveDistance(const NW_CURVE* pzCurve, const double adPoint[3], double* pdDist, double* pdParam = nullptr);

#endif
