// Inline 3D vector helpers for the kernel's own sources (private: no public
// header includes this). The exported hx_ functions check their pointers;
// these do not, so that inner loops pay for no call and no test.
#ifndef HX_VEC3_INTERNAL_H
#define HX_VEC3_INTERNAL_H

#include <cmath>
#include <cstring>

namespace hx {

inline double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline double Len(const double* a)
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
    return Len(d);
}

// c = a + s b; c may be a or b.
inline void AddScaled(const double* a, double s, const double* b, double* c)
{
    c[0] = a[0] + s * b[0];
    c[1] = a[1] + s * b[1];
    c[2] = a[2] + s * b[2];
}

// c may be a or b.
inline void Cross(const double* a, const double* b, double* c)
{
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    c[0] = x;
    c[1] = y;
    c[2] = z;
}

// Right-handed rotation of d about the unit axis n (Rodrigues).
inline void Rotate(const double* n, double dAngle, const double* d, double* adOut)
{
    const double c = std::cos(dAngle);
    const double s = std::sin(dAngle);
    const double dot = n[0] * d[0] + n[1] * d[1] + n[2] * d[2];
    double x[3];
    Cross(n, d, x);
    for (int i = 0; i < 3; ++i)
        adOut[i] = c * d[i] + (1.0 - c) * dot * n[i] + s * x[i];
}

inline void Copy3(double* adTo, const double* adFrom)
{
    adTo[0] = adFrom[0];
    adTo[1] = adFrom[1];
    adTo[2] = adFrom[2];
}

// Copy to an optional output.
inline void Put3(double* adTo, const double* adFrom)
{
    if (adTo != nullptr)
        std::memcpy(adTo, adFrom, 3 * sizeof(double));
}

} // namespace hx

#endif
