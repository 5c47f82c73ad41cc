// The intersection of a plane and a spline surface recalculated from an
// old curve, against the exact section of a graph surface.
#include "vuq_intersect/recalculation/int_ReCalcIntPlaneSpl.h"

#include "vuq_geometry/interface/query/curve/CurveFitTestSupport.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fittest::CurveFitFixture;
using fittest::Eval;
using fittest::kCalcTol;
using geotest::CurvePtr;
using geotest::SurfacePtr;

// S(u, v) = (u, v, h(u, v)) with h a bicubic Bernstein sum; the plane
// x = 0.5 cuts it in the curve (0.5, y, h(0.5, y)).
const double kZ[4][4] = {{0, 0.1, -0.1, 0}, {0.2, 0.3, 0.1, 0.1}, {-0.1, 0, 0.2, -0.2}, {0.1, -0.1, 0, 0.1}};

// The reference height, computed apart from the surface code: i goes with x and j with y, so H(0,
// 1) is kZ[0][3] = 0.
double H(double x, double y)
{
    static const double c[4] = {1, 3, 3, 1};
    double r = 0.0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r += kZ[i][j] * c[i] * std::pow(x, i) * std::pow(1 - x, 3 - i) * c[j] * std::pow(y, j) *
                 std::pow(1 - y, 3 - j);
    return r;
}

SurfacePtr Graph()
{
    std::vector<double> v;
    // Control points evenly spaced in x and y give x = u and y = v on the patch, which makes it
    // the graph of H.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            v.insert(v.end(), {i / 3.0, j / 3.0, kZ[i][j], 1.0});
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* pz = nullptr;
    // EXPECT rather than ASSERT, since the function returns a value; after a failure the pointer
    // handed back may be null.
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, v.data(), adKnot, adKnot, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

using RecalcPlaneSplineTest = CurveFitFixture;

TEST_F(RecalcPlaneSplineTest, TheNewCurveIsTheSectionWithinFitting)
{
    auto pSurf = Graph();
    NF_PLANE zPlane{};
    zPlane.type = NF_TYPE_PLANE;
    zPlane.origin[0] = 0.5;
    zPlane.n_vec[0] = 1.0;
    zPlane.u_vec[1] = 1.0;
    zPlane.v_vec[2] = 1.0;
    // Once from points on the section and once from points moved off it by 0.01 in x and z, so
    // that the iteration has real work to do.
    for (double dOff : {0.0, 0.01}) {
        std::vector<double> vPass, vPar;
        for (int k = 0; k <= 4; ++k) {
            const double y = 0.1 + 0.2 * k;
            vPass.insert(vPass.end(), {0.5 + dOff, y, H(0.5, y) - dOff, 1.0});
            vPar.push_back(k / 4.0);
        }
        NW_CURVE* pzOld = nullptr;
        ASSERT_EQ(0, gm_InterpolatePointByCubicSpline(5, vPass.data(), vPar.data(), &pzOld));
        CurvePtr pOld(pzOld);
        NW_CURVE* pzNew = nullptr;
        ASSERT_EQ(0, int_ReCalcIntPlaneSpl(kCalcTol, pOld.get(), nullptr, &zPlane, pSurf.get(), &pzNew)) << dOff;
        CurvePtr pNew(pzNew);
        ASSERT_TRUE(pNew);
        double dWorst = 0.0;
        for (int i = 0; i <= 200; ++i) {
            const auto p = Eval(pNew.get(), i / 200.0);
            // Compared at the point's own y, so a shift along the section does not count here. The
            // end checks below bound that shift by 0.02.
            dWorst = std::max(dWorst, std::max(std::fabs(p[0] - 0.5), std::fabs(p[2] - H(0.5, p[1]))));
        }
        EXPECT_LE(dWorst, kCalcTol[2]) << dOff;
        const auto s = Eval(pNew.get(), 0.0), e = Eval(pNew.get(), 1.0);
        EXPECT_NEAR(s[1], 0.1, 0.02) << dOff;
        EXPECT_NEAR(e[1], 0.9, 0.02) << dOff;
    }
}

TEST_F(RecalcPlaneSplineTest, APlaneMissingTheSurfaceGivesUpWithoutACurve)
{
    auto pSurf = Graph();
    NF_PLANE zPlane{};
    zPlane.type = NF_TYPE_PLANE;
    // The control heights of the surface lie between -0.2 and 0.3, and the patch stays within
    // them, so the plane z = 5 cannot meet it.
    zPlane.origin[2] = 5.0;
    zPlane.n_vec[2] = 1.0;
    zPlane.u_vec[0] = 1.0;
    zPlane.v_vec[1] = 1.0;
    auto pOld = geotest::Line({0.2, 0.5, 0}, {0.8, 0.5, 0});
    // A non-null marker that is not dereferenced here; it shows that the slot is nulled even when
    // no curve is found.
    NW_CURVE* pzNew = reinterpret_cast<NW_CURVE*>(0x1);
    EXPECT_EQ(-1, int_ReCalcIntPlaneSpl(kCalcTol, pOld.get(), nullptr, &zPlane, pSurf.get(), &pzNew));
    EXPECT_EQ(nullptr, pzNew);
}

} // namespace
