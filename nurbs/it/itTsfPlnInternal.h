// Small helpers shared by the sources of the trimmed-surface and plane
// intersection (private: no public header includes this).
#ifndef IT_TSF_PLN_INTERNAL_H
#define IT_TSF_PLN_INTERNAL_H

#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_types.h"

#include <cmath>

namespace itpln {

inline double Dot3(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline double Dist3(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(Dot3(d, d));
}

// Parameter range of a surface: (u0, u1, v0, v1).
inline void SurfaceRange(const NF_SURFACE* s, double* adBox)
{
    adBox[0] = s->uknot[s->uord - 1];
    adBox[1] = s->uknot[s->ucpnt];
    adBox[2] = s->vknot[s->vord - 1];
    adBox[3] = s->vknot[s->vcpnt];
}

// Cartesian (u, v, 0) of control point i of a parameter curve; false for a
// zero weight.
inline bool ControlUv(const NW_CURVE* c, int32_t i, double* adUv)
{
    const int32_t nc = zb::Components(c);
    const double* p = c->cpnt + static_cast<size_t>(i) * nc;
    const double w = (c->ratflg != 0 && nc > 2) ? p[nc - 1] : 1.0;
    if (w == 0.0)
        return false;
    adUv[0] = p[0] / w;
    adUv[1] = p[1] / w;
    adUv[2] = 0.0;
    return true;
}

} // namespace itpln

#endif
