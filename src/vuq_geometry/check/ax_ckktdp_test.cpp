// Cusp knots: C0 joints where the tangent turns.
#include "vuq_geometry/check/ax_ckktdp.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double TOL[3] = {1e-7, 1e-14, 1e-6};

struct CuspCase {
    const char* acName;
    int k;
    std::vector<std::array<double, 2>> vPoint;
    std::vector<double> vKnot;
    int nCusp;
};

class CuspKnotTest : public ::testing::TestWithParam<CuspCase> {};

// With a 5 degree limit: a polyline turning by 45 degrees has a cusp at its
// knot, a straight one none; a quadratic joint of multiplicity 2 turning by
// 90 degrees is a cusp, one of multiplicity 1 (C1) is not looked at; a
// joint whose derivative vanishes on one side counts.
TEST_P(CuspKnotTest, CountsTurningJoints)
{
    const CuspCase& z = GetParam();
    std::vector<double> v;
    for (const auto& p : z.vPoint)
        v.insert(v.end(), {p[0], p[1], 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(z.k, static_cast<int32_t>(z.vPoint.size()), v.data(), z.vKnot.data(), 3, 0, &pz));
    int n = -1;
    EXPECT_EQ(0, ax_ckktdp(TOL, 5.0, pz, &n));
    EXPECT_EQ(z.nCusp, n);
    nwFreNbs(&pz);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CuspKnotTest,
    ::testing::Values(CuspCase{"StraightPolyline", 2, {{0, 0}, {1, 0}, {2, 0}}, {0, 0, 0.5, 1, 1}, 0},
                      CuspCase{"TurnedPolyline", 2, {{0, 0}, {1, 0}, {2, 1}}, {0, 0, 0.5, 1, 1}, 1},
                      CuspCase{"SlightTurn", 2, {{0, 0}, {1, 0}, {2, 0.05}}, {0, 0, 0.5, 1, 1}, 0},
                      CuspCase{"TwoTurns", 2, {{0, 0}, {1, 0}, {2, 1}, {2, 2}}, {0, 0, 0.3, 0.6, 1, 1}, 2},
                      CuspCase{"QuadraticCorner", 3, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},
                               {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 1},
                      CuspCase{"QuadraticC1", 3, {{0, 0}, {1, 0}, {2, 1}, {2, 2}}, {0, 0, 0, 0.5, 1, 1, 1}, 0},
                      // The curve stops at (1, 0) before it turns: no direction
                      // into the joint.
                      CuspCase{"VanishingDerivative", 3, {{0, 0}, {1, 0}, {1, 0}, {2, 1}, {2, 2}},
                               {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 1}),
    [](const ::testing::TestParamInfo<CuspCase>& info) { return std::string(info.param.acName); });

TEST(CuspKnot, NullArgumentsAreRefused)
{
    int n = 0;
    EXPECT_EQ(1, ax_ckktdp(TOL, 5.0, nullptr, &n));
    erClear();
}

} // namespace
