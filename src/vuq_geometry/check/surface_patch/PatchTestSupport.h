// Test support of the patch checks: NURBS surfaces from a control-point
// function over clamped knot vectors, so each fixture states its net.
//
//   ProfileSurface(a)  the surface swept along y from a profile in x and z:
//                      the two cubic Bezier pieces a[0..3] and a[3..6] in u
//                      (knot 0.5 of multiplicity 3), straight along y from
//                      0 to kProfileWidth in v: x = a[i][0], z = a[i][1].
//   kCrease            flat from x = 0 to 3, then up at 45 degrees to
//                      (6, 3): a crease at u = 0.5; area 9 + 9 sqrt 2.
//   kCurvatureJump     flat from x = 0 to 3, then bending up to (6, 3) with
//                      the tangent kept: G1 at u = 0.5, curved on one side.
//   ProfileRow(a, y)   the profile at height y as a curve over [0, 1].
//   ProfileLength(a)   its length.
#ifndef PATCH_TEST_SUPPORT_H
#define PATCH_TEST_SUPPORT_H

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace patchtest {

using geotest::Point3;
using geotest::SurfacePtr;

// Knots of order k with the given interior knots over [0, 1].
inline std::vector<double> Knots(int k, const std::vector<double>& vInterior)
{
    std::vector<double> v(k, 0.0);
    v.insert(v.end(), vInterior.begin(), vInterior.end());
    v.insert(v.end(), k, 1.0);
    return v;
}

// A non-rational surface with control point P(i, j), i along u.
inline SurfacePtr Net(int ku, int kv, const std::vector<double>& vKu, const std::vector<double>& vKv,
                      const std::function<Point3(int, int)>& P)
{
    const int nu = static_cast<int>(vKu.size()) - ku, nv = static_cast<int>(vKv.size()) - kv;
    std::vector<double> v;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const Point3 p = P(i, j);
            v.insert(v.end(), {p[0], p[1], p[2], 1.0});
        }
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(ku, kv, nu, nv, v.data(), vKu.data(), vKv.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// A bilinear patch through four corners.
inline SurfacePtr Bilinear(const Point3& p00, const Point3& p10, const Point3& p01, const Point3& p11)
{
    return Net(2, 2, Knots(2, {}), Knots(2, {}), [&](int i, int j) { return i == 0 ? (j == 0 ? p00 : p01) : (j == 0 ? p10 : p11); });
}

using P2 = std::array<double, 2>;
using Profile7 = std::array<P2, 7>;

const Profile7 kCrease = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}}};
const Profile7 kCurvatureJump = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 3}}};
constexpr double kProfileWidth = 3.0;

inline SurfacePtr ProfileSurface(const Profile7& a)
{
    return Net(4, 2, Knots(4, {0.5, 0.5, 0.5}), Knots(2, {}),
               [&](int i, int j) { return Point3{a[i][0], kProfileWidth * j, a[i][1]}; });
}

// Reversed on request; not closed.
inline geotest::CurvePtr ProfileRow(const Profile7& a, double y, bool bReverse)
{
    std::vector<double> vCpnt;
    for (int i = 0; i < 7; ++i) {
        const P2& p = a[bReverse ? 6 - i : i];
        vCpnt.insert(vCpnt.end(), {p[0], y, p[1], 1.0});
    }
    // Symmetric about 1/2: the reversed curve keeps the knots.
    const std::vector<double> vKnot = Knots(4, {0.5, 0.5, 0.5});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, 7, vCpnt.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

// Both Bezier pieces by Simpson's rule.
inline double ProfileLength(const Profile7& a)
{
    double dLength = 0.0;
    for (int iPiece = 0; iPiece < 2; ++iPiece) {
        const P2* q = &a[3 * iPiece];
        auto Speed = [&](double t) {
            const double s = 1.0 - t;
            double d[2];
            for (int k = 0; k < 2; ++k)
                d[k] = 3.0 * (s * s * (q[1][k] - q[0][k]) + 2.0 * s * t * (q[2][k] - q[1][k]) +
                              t * t * (q[3][k] - q[2][k]));
            return std::hypot(d[0], d[1]);
        };
        const int n = 2000;
        double dSum = Speed(0.0) + Speed(1.0);
        for (int i = 1; i < n; ++i)
            dSum += (i % 2 == 1 ? 4.0 : 2.0) * Speed(double(i) / n);
        dLength += dSum / (3.0 * n);
    }
    return dLength;
}

} // namespace patchtest

#endif
