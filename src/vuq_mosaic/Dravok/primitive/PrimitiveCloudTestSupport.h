// Test support: points with unit normals sampled from a plane, a cylinder
// or a cone, with a small deterministic noise, and the exact distance of
// any point to the sampled surface.
#ifndef PRIMITIVE_CLOUD_TEST_SUPPORT_H
#define PRIMITIVE_CLOUD_TEST_SUPPORT_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace primtest {

constexpr double kPi = 3.14159265358979323846;

enum class Shape { Plane, Cylinder, Cone };

// A tilted frame: origin o, axis a (plane normal, cylinder or cone axis),
// across-directions b and c.
struct Truth {
    Shape eShape = Shape::Plane;
    double o[3] = {1.0, -2.0, 0.5};
    double a[3] = {0.0, 0.0, 1.0};
    double b[3] = {1.0, 0.0, 0.0};
    double c[3] = {0.0, 1.0, 0.0};
    double dRadius = 4.0;  // cylinder
    double dHalf = 0.5;    // cone half-angle, radians
    double adS[2] = {-3.0, 3.0};  // plane: along b; cylinder/cone: height along a
    double adT[2] = {-2.0, 2.0};  // plane: along c; others: angle in radians
};

inline Truth Tilted(Shape e)
{
    Truth z;
    z.eShape = e;
    // Rotate the standard frame by 30 degrees about (1, 1, 0) / sqrt 2.
    const double th = kPi / 6.0, ct = std::cos(th), st = std::sin(th), r = 1.0 / std::sqrt(2.0);
    const double k[3] = {r, r, 0.0};
    auto rot = [&](const double v[3], double out[3]) {
        const double kv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
        const double kx[3] = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
        for (int i = 0; i < 3; ++i)
            out[i] = v[i] * ct + kx[i] * st + k[i] * kv * (1.0 - ct);
    };
    const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
    rot(ez, z.a);
    rot(ex, z.b);
    rot(ey, z.c);
    if (e == Shape::Cylinder) {
        z.adS[0] = -2.0;
        z.adS[1] = 3.0;
        z.adT[0] = 0.2;
        z.adT[1] = 0.2 + 50.0 * kPi / 180.0;
    } else if (e == Shape::Cone) {
        z.adS[0] = 2.0;
        z.adS[1] = 5.0;
        z.adT[0] = -0.4;
        z.adT[1] = 0.9;
    }
    return z;
}

// The truth point and unit normal at (s, t).
inline void Eval(const Truth& z, double s, double t, double p[3], double n[3])
{
    for (int i = 0; i < 3; ++i) {
        if (z.eShape == Shape::Plane) {
            p[i] = z.o[i] + s * z.b[i] + t * z.c[i];
            n[i] = z.a[i];
        } else {
            const double radial = std::cos(t) * z.b[i] + std::sin(t) * z.c[i];
            if (z.eShape == Shape::Cylinder) {
                p[i] = z.o[i] + s * z.a[i] + z.dRadius * radial;
                n[i] = radial;
            } else {
                p[i] = z.o[i] + s * z.a[i] + s * std::tan(z.dHalf) * radial;
                n[i] = std::cos(z.dHalf) * radial - std::sin(z.dHalf) * z.a[i];
            }
        }
    }
}

// Exact distance of p to the (untrimmed) truth surface.
inline double Distance(const Truth& z, const double p[3])
{
    const double d[3] = {p[0] - z.o[0], p[1] - z.o[1], p[2] - z.o[2]};
    const double h = d[0] * z.a[0] + d[1] * z.a[1] + d[2] * z.a[2];
    if (z.eShape == Shape::Plane)
        return std::fabs(h);
    const double r[3] = {d[0] - h * z.a[0], d[1] - h * z.a[1], d[2] - h * z.a[2]};
    const double rho = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    if (z.eShape == Shape::Cylinder)
        return std::fabs(rho - z.dRadius);
    const double ca = std::cos(z.dHalf), sa = std::sin(z.dHalf);
    return h * ca + rho * sa >= 0.0 ? std::fabs(rho * ca - h * sa) : std::sqrt(h * h + rho * rho);
}

struct Cloud {
    std::vector<double> pts, nrm;
    int Count() const { return int(pts.size() / 3); }
};

// ns x nt samples of eval over the truth's ranges z.adS x z.adT, moved
// along the normal by a deterministic noise of amplitude dNoise.
template <class TruthT>
Cloud SampleRanges(const TruthT& z, int ns, int nt, double dNoise,
                   void (*eval)(const TruthT&, double, double, double[3], double[3]))
{
    Cloud c;
    int k = 0;
    for (int j = 0; j < nt; ++j)
        for (int i = 0; i < ns; ++i, ++k) {
            const double s = z.adS[0] + (z.adS[1] - z.adS[0]) * i / (ns - 1);
            const double t = z.adT[0] + (z.adT[1] - z.adT[0]) * j / (nt - 1);
            double p[3], n[3];
            eval(z, s, t, p, n);
            const double e = dNoise * std::sin(12.9898 * k + 78.233 * (k % 7));
            for (int m = 0; m < 3; ++m) {
                c.pts.push_back(p[m] + e * n[m]);
                c.nrm.push_back(n[m]);
            }
        }
    return c;
}

inline Cloud Sample(const Truth& z, int ns, int nt, double dNoise)
{
    return SampleRanges(z, ns, nt, dNoise, &Eval);
}

} // namespace primtest

#endif
