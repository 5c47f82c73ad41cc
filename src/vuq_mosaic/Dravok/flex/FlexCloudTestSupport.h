// Test support: points with unit normals sampled from a sphere cap, a
// cylinder patch or a bicubic NURBS patch in a tilted frame, with a small
// deterministic noise, and the distance of any point to the untrimmed truth
// (exact for the sphere and cylinder, by Gauss-Newton for the patch).
#ifndef FLEX_CLOUD_TEST_SUPPORT_H
#define FLEX_CLOUD_TEST_SUPPORT_H

#include "vuq_mosaic/Dravok/primitive/PrimitiveCloudTestSupport.h"

#include <cmath>
#include <vector>

namespace flextest {

enum class Shape { Sphere, Cylinder, Patch };

struct Truth {
    Shape eShape = Shape::Sphere;
    primtest::Truth zFrame;  // o, a (out of the surface), b, c
    double dRadius = 8.0;    // sphere
    double adS[2] = {-4.0, 4.0};  // sphere: along b; cylinder: along the axis; patch: u
    double adT[2] = {-2.5, 2.5};  // sphere: along c; cylinder: angle; patch: v
    double dSize = 6.0;            // patch: edge length of its square
    double adH[16] = {0.0, 0.3, -0.2, 0.1, 0.4, 0.9, 0.6, -0.1, 0.2, 1.1, 0.8, 0.3, -0.3, 0.2, 0.5, 0.4};
};

inline double Bern(int i, double t)
{
    const double s = 1.0 - t;
    const double c[4] = {s * s * s, 3 * t * s * s, 3 * t * t * s, t * t * t};
    return c[i];
}
inline double BernD(int i, double t)
{
    const double s = 1.0 - t;
    const double c[4] = {-3 * s * s, 3 * s * s - 6 * t * s, 6 * t * s - 3 * t * t, 3 * t * t};
    return c[i];
}

inline Truth Make(Shape e)
{
    Truth z;
    z.eShape = e;
    z.zFrame = primtest::Tilted(e == Shape::Cylinder ? primtest::Shape::Cylinder : primtest::Shape::Plane);
    if (e == Shape::Cylinder) {
        z.dRadius = z.zFrame.dRadius;
        for (int k = 0; k < 2; ++k) {
            z.adS[k] = z.zFrame.adS[k];
            z.adT[k] = z.zFrame.adT[k];
        }
    } else if (e == Shape::Patch) {
        z.adS[0] = z.adT[0] = 0.0;
        z.adS[1] = z.adT[1] = 1.0;
    }
    return z;
}

// Patch point and its derivatives at (u, v); the polynomial continues
// beyond the unit square.
inline void PatchEval(const Truth& z, double u, double v, double p[3], double du[3], double dv[3])
{
    double h = 0.0, hu = 0.0, hv = 0.0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            h += z.adH[i + 4 * j] * Bern(i, u) * Bern(j, v);
            hu += z.adH[i + 4 * j] * BernD(i, u) * Bern(j, v);
            hv += z.adH[i + 4 * j] * Bern(i, u) * BernD(j, v);
        }
    const primtest::Truth& f = z.zFrame;
    for (int k = 0; k < 3; ++k) {
        p[k] = f.o[k] + z.dSize * (u * f.b[k] + v * f.c[k]) + h * f.a[k];
        du[k] = z.dSize * f.b[k] + hu * f.a[k];
        dv[k] = z.dSize * f.c[k] + hv * f.a[k];
    }
}

// The patch's control net as nfStNURB takes it (v fastest, w = 1) and its
// clamped Bezier knots.
inline void PatchNet(const Truth& z, std::vector<double>& net, std::vector<double>& knots)
{
    const primtest::Truth& f = z.zFrame;
    net.clear();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 3; ++k)
                net.push_back(f.o[k] + z.dSize * (i / 3.0 * f.b[k] + j / 3.0 * f.c[k]) + z.adH[i + 4 * j] * f.a[k]);
            net.push_back(1.0);
        }
    knots = {0, 0, 0, 0, 1, 1, 1, 1};
}

inline void Eval(const Truth& z, double s, double t, double p[3], double n[3])
{
    const primtest::Truth& f = z.zFrame;
    if (z.eShape == Shape::Cylinder) {
        primtest::Eval(f, s, t, p, n);
        return;
    }
    if (z.eShape == Shape::Sphere) {
        const double h = std::sqrt(z.dRadius * z.dRadius - s * s - t * t);
        for (int k = 0; k < 3; ++k) {
            const double d = s * f.b[k] + t * f.c[k] + h * f.a[k];
            p[k] = f.o[k] + d;
            n[k] = d / z.dRadius;
        }
        return;
    }
    double du[3], dv[3];
    PatchEval(z, s, t, p, du, dv);
    const double c[3] = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2], du[0] * dv[1] - du[1] * dv[0]};
    const double l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    for (int k = 0; k < 3; ++k)
        n[k] = c[k] / l;
}

// *pbInside tells whether the foot point lies in the sampled region.
inline double Distance(const Truth& z, const double p[3], bool* pbInside = nullptr)
{
    const primtest::Truth& f = z.zFrame;
    const double d0[3] = {p[0] - f.o[0], p[1] - f.o[1], p[2] - f.o[2]};
    auto dot = [](const double* x, const double* y) { return x[0] * y[0] + x[1] * y[1] + x[2] * y[2]; };
    auto in = [&](double s, double t) {
        if (pbInside != nullptr)
            *pbInside = s >= z.adS[0] && s <= z.adS[1] && t >= z.adT[0] && t <= z.adT[1];
    };
    if (z.eShape == Shape::Cylinder) {
        in(dot(d0, f.a), std::atan2(dot(d0, f.c), dot(d0, f.b)));
        return primtest::Distance(f, p);
    }
    if (z.eShape == Shape::Sphere) {
        const double r = std::sqrt(dot(d0, d0));
        in(dot(d0, f.b) * z.dRadius / r, dot(d0, f.c) * z.dRadius / r);
        return std::fabs(r - z.dRadius);
    }
    // Gauss-Newton on |p - P(u, v)|^2 from the point's place over the plane.
    double u = (d0[0] * f.b[0] + d0[1] * f.b[1] + d0[2] * f.b[2]) / z.dSize;
    double v = (d0[0] * f.c[0] + d0[1] * f.c[1] + d0[2] * f.c[2]) / z.dSize;
    double q[3], du[3], dv[3];
    for (int it = 0; it < 50; ++it) {
        PatchEval(z, u, v, q, du, dv);
        const double r[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
        double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
        for (int k = 0; k < 3; ++k) {
            a11 += du[k] * du[k];
            a12 += du[k] * dv[k];
            a22 += dv[k] * dv[k];
            b1 += du[k] * r[k];
            b2 += dv[k] * r[k];
        }
        const double det = a11 * a22 - a12 * a12;
        const double su = (a22 * b1 - a12 * b2) / det, sv = (a11 * b2 - a12 * b1) / det;
        u += su;
        v += sv;
        if (std::fabs(su) + std::fabs(sv) < 1e-14)
            break;
    }
    PatchEval(z, u, v, q, du, dv);
    in(u, v);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

// ns x nt samples over the truth's ranges, moved along the normal by a
// deterministic noise of amplitude dNoise.
inline primtest::Cloud Sample(const Truth& z, int ns, int nt, double dNoise)
{
    return primtest::SampleRanges(z, ns, nt, dNoise, &Eval);
}

} // namespace flextest

#endif
