// Small 3D vector helpers shared by the analysis sources (private).
#ifndef NA_VEC_H
#define NA_VEC_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vec3_internal.h"

namespace na {

using hx::Cross;
using hx::Dist;
using hx::Dot;
using hx::Sub;

inline double Norm(const double* a)
{
    return hx::Len(a);
}

// c = a + s b
inline void AddScaled(const double* a, double s, const double* b, double* c)
{
    c[0] = a[0] + s * b[0];
    c[1] = a[1] + s * b[1];
    c[2] = a[2] + s * b[2];
}

// Copy to an optional output.
inline void Copy3(double* adTo, const double* adFrom)
{
    hx::Put3(adTo, adFrom);
}

template <typename T>
inline void Put(T* p, T value)
{
    if (p != nullptr)
        *p = value;
}

using zb::DropErrorsTo;
using zb::ErrorMark;

} // namespace na

#endif
