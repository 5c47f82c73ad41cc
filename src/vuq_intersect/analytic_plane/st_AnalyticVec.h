// Small 3D vector helpers shared by the exact plane intersections.
#ifndef ST_ANALYTIC_VEC_H
#define ST_ANALYTIC_VEC_H

#include <cmath>

namespace anvec {

inline double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline void Cross(const double* a, const double* b, double* c)
{
    // All three components are computed before c is written, so c may be the same array as a or b.
    const double x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2], z = a[0] * b[1] - a[1] * b[0];
    c[0] = x, c[1] = y, c[2] = z;
}
inline void Sub(const double* a, const double* b, double* c)
{
    // Component i depends only on component i of the inputs, so c may be a or b itself.
    for (int i = 0; i < 3; ++i)
        c[i] = a[i] - b[i];
}
// c = a + s b
inline void AddScaled(const double* a, double s, const double* b, double* c)
{
    for (int i = 0; i < 3; ++i)
        c[i] = a[i] + s * b[i];
}
inline double Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(Dot(d, d));
}
// A zero vector gives 0, so test the result before dividing by it.
inline double Len(const double* a) { return std::sqrt(Dot(a, a)); }

} // namespace anvec

#endif
