// Test support of the surface-shape checks: Bezier and B-spline surfaces
// and curves from a point function over the net, in a model with the
// kernel fixture's tolerances (coincident 0.01, fitting 0.001).
#ifndef SHAPE_TEST_SUPPORT_H
#define SHAPE_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace shapetest {

using geotest::CurvePtr;
using geotest::Point3;
using geotest::SurfacePtr;

// Clamped uniform knots of a direction with n control points of order k
// over [0, 1].
inline std::vector<double> Knots(int k, int n)
{
    std::vector<double> v(k, 0.0);
    for (int i = 1; i < n - k + 1; ++i)
        v.push_back(double(i) / (n - k + 1));
    v.insert(v.end(), k, 1.0);
    return v;
}

// The non-rational surface of orders (ku, kv) with nu x nv control points
// f(i, j) and clamped uniform knots (or the u knots given).
inline SurfacePtr Net(int ku, int kv, int nu, int nv, const std::function<Point3(int, int)>& f,
                      std::vector<double> vu = {})
{
    std::vector<double> v;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const Point3 p = f(i, j);
            v.insert(v.end(), {p[0], p[1], p[2], 1.0});
        }
    if (vu.empty())
        vu = Knots(ku, nu);
    const std::vector<double> vv = Knots(kv, nv);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(ku, kv, nu, nv, v.data(), vu.data(), vv.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// The non-rational curve of order k through the control points with
// clamped uniform knots (or the knots given).
inline CurvePtr Curve(int k, const std::vector<Point3>& vp, std::vector<double> vKnot = {})
{
    std::vector<double> v;
    for (const Point3& p : vp)
        v.insert(v.end(), {p[0], p[1], p[2], 1.0});
    if (vKnot.empty())
        vKnot = Knots(k, static_cast<int>(vp.size()));
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(k, static_cast<int32_t>(vp.size()), v.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return CurvePtr(pz);
}

class ShapeFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {};
};

} // namespace shapetest

#endif
