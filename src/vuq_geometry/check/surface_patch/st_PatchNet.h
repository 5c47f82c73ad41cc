// Small helpers shared by the patch checks: the tolerance record, control
// points by index and the plain vector arithmetic they need.
#ifndef ST_PATCH_NET_H
#define ST_PATCH_NET_H

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_types.h"

#include <cmath>

namespace patchnet {

inline ZB_TOL Tol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Cartesian control point (i, j); false when it cannot be read.
inline bool Cpt(const NF_SURFACE* pzSurface, int i, int j, double adP[3])
{
    return ac_GetNbfCptOrd(1e-300, pzSurface, i, j, adP) == 0;
}

inline void Sub(const double* a, const double* b, double* r)
{
    for (int k = 0; k < 3; ++k)
        r[k] = a[k] - b[k];
}

inline void Cross(const double* a, const double* b, double* r)
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

inline double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline double Len(const double* a)
{
    return std::sqrt(Dot(a, a));
}

inline double Dist(const double* a, const double* b)
{
    double d[3];
    Sub(a, b, d);
    return Len(d);
}

} // namespace patchnet

#endif
