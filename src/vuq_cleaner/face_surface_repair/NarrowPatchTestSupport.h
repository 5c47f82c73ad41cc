// Test support of the narrow-patch measuring and moving: hand-made surfaces
// whose knot vectors leave one very narrow span, their exact record
// comparison and the sampled distance between two surfaces of one shape.
//
//   TaperedStrip      the plane z = 0 over x in [0, 10], y in [0, 5], bilinear:
//                     u spans of widths 4, 0.01 .. 0.05 and 5.99 .. 5.95 (the
//                     middle strip widening from 0.01 at v = 0 through 0.02
//                     at v = 0.5 to 0.05 at v = 1), v spans of 2.5 each.
//   NarrowRowBicubic  a bicubic piecewise Bezier surface, curved in z, whose
//                     middle u segment is 0.01 wide; v is one cubic segment.
#ifndef NARROW_PATCH_TEST_SUPPORT_H
#define NARROW_PATCH_TEST_SUPPORT_H

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace narrowtest {

// Tolerance record: coincidence, parameter, fit.
inline const double* Tol()
{
    static const double ad[3] = {1e-6, 1e-12, 1e-3};
    return ad;
}

// A non-rational surface from points given (u outer, v fastest, x y z).
inline NF_SURFACE* MakeSurface(int iUOrd, int iVOrd, int nU, int nV, const std::vector<double>& vdXyz,
                               const std::vector<double>& vdU, const std::vector<double>& vdV)
{
    std::vector<double> vd;
    for (size_t i = 0; i < vdXyz.size(); i += 3)
        vd.insert(vd.end(), {vdXyz[i], vdXyz[i + 1], vdXyz[i + 2], 1.0});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iUOrd, iVOrd, nU, nV, vd.data(), vdU.data(), vdV.data(), &pz));
    if (pz != nullptr)
        pz->uratflg = pz->vratflg = 0;
    return pz;
}

inline NF_SURFACE* TaperedStrip()
{
    const double adX[4][3] = {{0, 0, 0}, {4, 4, 4}, {4.01, 4.02, 4.05}, {10, 10, 10}};
    std::vector<double> v;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            v.insert(v.end(), {adX[i][k], 2.5 * k, 0.0});
    return MakeSurface(2, 2, 4, 3, v, {0, 0, 0.4, 0.41, 1, 1}, {0, 0, 0.5, 1, 1});
}

// x of the u control columns: segment [0, 0.45] over x 0 .. 4.5, the narrow
// one [0.45, 0.46] over 4.5 .. 4.51, the last over 4.51 .. 10; y = 2 k on
// row k and z = x^2 / 20 + 0.1 k^2, so that every segment bends.
inline NF_SURFACE* NarrowRowBicubic()
{
    const double adX[10] = {0, 1.5, 3, 4.5, 4.5033, 4.5066, 4.51, 6.34, 8.17, 10};
    std::vector<double> v;
    for (double x : adX)
        for (int k = 0; k < 4; ++k)
            v.insert(v.end(), {x, 2.0 * k, x * x / 20.0 + 0.1 * k * k});
    return MakeSurface(4, 4, 10, 4, v, {0, 0, 0, 0, 0.45, 0.45, 0.45, 0.46, 0.46, 0.46, 1, 1, 1, 1},
                       {0, 0, 0, 0, 1, 1, 1, 1});
}

// Orders, counts, points and knots alike.
inline bool SameSurface(const NF_SURFACE* pzA, const NF_SURFACE* pzB)
{
    int32_t a[6] = {}, b[6] = {};
    if (nfGetInt(pzA, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]) != 0 ||
        nfGetInt(pzB, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) != 0)
        return false;
    if (!std::equal(a, a + 4, b))
        return false;
    std::vector<double> vA(4 * static_cast<size_t>(a[2]) * a[3]), vB(vA.size());
    std::vector<double> vUA(a[0] + a[2]), vUB(vUA.size()), vVA(a[1] + a[3]), vVB(vVA.size());
    if (nfGetDbl(pzA, vA.data(), vUA.data(), vVA.data()) != 0 || nfGetDbl(pzB, vB.data(), vUB.data(), vVB.data()) != 0)
        return false;
    return vA == vB && vUA == vUB && vVA == vVB;
}

inline std::vector<double> Point(const NF_SURFACE* pz, double u, double v)
{
    const ZB_TOL zTol{1e-6, 1e-12, 1e-3};
    std::vector<double> p(3);
    EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

// How far A strays from B when both differ only in the knots of direction
// iDir (0 u, 1 v): each iso-curve of A across that direction lies on the
// same iso-curve of B, so the distance of A's point to B's iso-curve at the
// same other parameter (a polyline of 2001 points) bounds the deviation.
inline double IsoDeviation(const NF_SURFACE* pzA, const NF_SURFACE* pzB, int iDir = 0, int nLine = 6,
                           int nSample = 201)
{
    auto At = [&](const NF_SURFACE* pz, double t, double s) { return iDir == 0 ? Point(pz, t, s) : Point(pz, s, t); };
    double dMax = 0.0;
    for (int l = 0; l < nLine; ++l) {
        const double s = l / double(nLine - 1);
        std::vector<std::vector<double>> vB;
        for (int i = 0; i <= 2000; ++i)
            vB.push_back(At(pzB, i / 2000.0, s));
        for (int i = 0; i < nSample; ++i) {
            const std::vector<double> p = At(pzA, i / double(nSample - 1), s);
            double dMin = 1e300;
            for (size_t j = 1; j < vB.size(); ++j) {
                const std::vector<double>& a = vB[j - 1];
                const std::vector<double>& b = vB[j];
                const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
                const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                double f = dd > 0 ? ((p[0] - a[0]) * d[0] + (p[1] - a[1]) * d[1] + (p[2] - a[2]) * d[2]) / dd : 0.0;
                f = std::clamp(f, 0.0, 1.0);
                dMin = std::min(dMin, std::hypot(p[0] - a[0] - f * d[0], p[1] - a[1] - f * d[1], p[2] - a[2] - f * d[2]));
            }
            dMax = std::max(dMax, dMin);
        }
    }
    return dMax;
}

struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    SurfaceHolder() = default;
    explicit SurfaceHolder(NF_SURFACE* pz) : p(pz) {}
    SurfaceHolder(const SurfaceHolder&) = delete;
    SurfaceHolder& operator=(const SurfaceHolder&) = delete;
    ~SurfaceHolder() { nfFreNbf(&p); }
};

}  // namespace narrowtest

#endif
