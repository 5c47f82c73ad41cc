// Small 3D vector helpers shared by the analysis sources (private).
#ifndef NA_VEC_H
#define NA_VEC_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "nurbs/zb/er_stack.h"

namespace na {

inline double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline double Norm(const double* a)
{
    return std::sqrt(Dot(a, a));
}

inline void Sub(const double* a, const double* b, double* c)
{
    c[0] = a[0] - b[0];
    c[1] = a[1] - b[1];
    c[2] = a[2] - b[2];
}

inline double Dist(const double* a, const double* b)
{
    double d[3];
    Sub(a, b, d);
    return Norm(d);
}

inline void Cross(const double* a, const double* b, double* c)
{
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    c[0] = x;
    c[1] = y;
    c[2] = z;
}

// c = a + s b
inline void AddScaled(const double* a, double s, const double* b, double* c)
{
    c[0] = a[0] + s * b[0];
    c[1] = a[1] + s * b[1];
    c[2] = a[2] + s * b[2];
}

inline void Copy3(double* adTo, const double* adFrom)
{
    if (adTo != nullptr)
        std::memcpy(adTo, adFrom, 3 * sizeof(double));
}

template <typename T>
inline void Put(T* p, T value)
{
    if (p != nullptr)
        *p = value;
}

// Entries on the calling thread's error stack.
inline int32_t ErrorMark()
{
    int32_t n = 0;
    erGetNum(&n);
    return n;
}

// Drops what a tried-and-abandoned step pushed, keeping the caller's entries
// (clearing the whole stack would lose them).
inline void DropErrorsTo(int32_t nMark)
{
    while (ErrorMark() > nMark)
        erPop(nullptr, nullptr, nullptr);
}

} // namespace na

#endif
