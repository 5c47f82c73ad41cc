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

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_utility/ax_Memory.h"

namespace {

class KinkListTest : public axtest::KernelModelFixture {};

// The kink lists under the special angle tolerance of 5 degrees: places,
// angles in degrees and the count of C0 knots looked at.
TEST_F(KinkListTest, PlacesAnglesAndC0Counts)
{
    ax_SetAngleTolCheckCurveCusp(ax_GetModel(), 5.0);
    const double d4 = 4.0 * M_PI / 180, d6 = 6.0 * M_PI / 180;
    struct Case {
        const char* acName;
        int k;
        std::vector<std::array<double, 2>> vPoint;
        std::vector<double> vKnot;
        int iCls;
        std::vector<double> vParam, vAngle;
        int nC0;
    };
    const Case aCase[] = {
        {"right angle", 2, {{0, 0}, {1, 0}, {1, 1}}, {0, 0, 0.5, 1, 1}, 0, {0.5}, {90}, 1},
        {"six degrees", 2, {{0, 0}, {1, 0}, {1 + std::cos(d6), std::sin(d6)}}, {0, 0, 0.5, 1, 1}, 0, {0.5}, {6}, 1},
        {"four degrees", 2, {{0, 0}, {1, 0}, {1 + std::cos(d4), std::sin(d4)}}, {0, 0, 0.5, 1, 1}, 0, {}, {}, 1},
        // Knots 0.5 and 0.5 + 1e-16 are one run of multiplicity 2 (C0 for
        // a cubic is 3): never looked at.
        {"cubic double knot",
         4,
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}},
         {0, 0, 0, 0, 0.5, 0.5 + 1e-16, 1, 1, 1, 1},
         0,
         {},
         {},
         0},
        {"a vanishing leg", 2, {{0, 0}, {1, 0}, {1, 0}, {2, 0}}, {0, 0, 0.25, 0.75, 1, 1}, 0, {0.25, 0.75}, {-1, -1}, 2},
        // The closed square, periodic: its three corners and the junction
        // of its end with its start.
        {"periodic square",
         2,
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
         {0, 0, 0.25, 0.5, 0.75, 1, 1},
         2,
         {0.25, 0.5, 0.75, 1.0},
         {90, 90, 90, 90},
         3},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<double> v;
        for (const auto& p : c.vPoint)
            v.insert(v.end(), {p[0], p[1], 0.0, 1.0});
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB2(c.k, static_cast<int32_t>(c.vPoint.size()), v.data(), c.vKnot.data(), 3, 0, &pz));
        pz->clsflg = c.iCls;
        int n = -1, nC0 = -1;
        double* adParam = nullptr;
        double* adAngle = nullptr;
        ASSERT_EQ(0, ax_ckktdp(TOL, pz, &n, &adParam, &nC0, &adAngle));
        ASSERT_EQ(static_cast<int>(c.vParam.size()), n);
        EXPECT_EQ(c.nC0, nC0);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(c.vParam[static_cast<size_t>(i)], adParam[i], 1e-12) << i;
            EXPECT_NEAR(c.vAngle[static_cast<size_t>(i)], adAngle[i], 1e-9) << i;
        }
        void* pv = adParam;
        ax_free(&pv);
        pv = adAngle;
        ax_free(&pv);
        nwFreNbs(&pz);
    }
}

} // namespace
