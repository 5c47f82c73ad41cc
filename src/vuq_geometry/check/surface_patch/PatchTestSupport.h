// Test support of the patch checks: NURBS surfaces from a control-point
// function over clamped knot vectors, so each fixture states its net.
#ifndef PATCH_TEST_SUPPORT_H
#define PATCH_TEST_SUPPORT_H

#include "vuq_geometry/check/SurfaceTestSupport.h"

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

} // namespace patchtest

#endif
