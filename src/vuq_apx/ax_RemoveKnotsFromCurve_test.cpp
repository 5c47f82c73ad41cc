// Knot removal within the fitting tolerance.
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using P2 = std::array<double, 2>;

const double TOL[3] = {1e-7, 1e-14, 1e-6};

NW_CURVE* Planar(int k, const std::vector<P2>& vPoint, const std::vector<double>& vKnot)
{
    std::vector<double> v;
    for (const P2& p : vPoint)
        v.insert(v.end(), {p[0], p[1], 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(k, static_cast<int32_t>(vPoint.size()), v.data(), vKnot.data(), 3, 0, &pz));
    return pz;
}

std::array<double, 4> ControlPoint(const NW_CURVE* pz, int i)
{
    std::array<double, 4> a{};
    EXPECT_EQ(0, nwGetXYZW(pz, i, a.data()));
    return a;
}

// The Bezier (0,0) (1,2) (3,2) (4,0) split at 0.5 by de Casteljau: halves
// (0,0) (0.5,1) (1.25,1.5) (2,1.5) and (2,1.5) (2.75,1.5) (3.5,1) (4,0).
// All three occurrences of the joint knot go and the Bezier comes back.
TEST(RemoveKnotsFromCurve, SplitBezierComesBackWhole)
{
    NW_CURVE* pz = Planar(4, {{0, 0}, {0.5, 1}, {1.25, 1.5}, {2, 1.5}, {2.75, 1.5}, {3.5, 1}, {4, 0}},
                          {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1});
    int nRemoved = -1;
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_RemoveKnotsFromCurve(TOL, pz, &nRemoved, &pzOut));
    EXPECT_EQ(3, nRemoved);
    ASSERT_NE(nullptr, pzOut);
    ASSERT_EQ(4, pzOut->ncpnt);
    const P2 aExpect[4] = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    for (int i = 0; i < 4; ++i) {
        const auto a = ControlPoint(pzOut, i);
        EXPECT_NEAR(aExpect[i][0], a[0] / a[3], 1e-12) << i;
        EXPECT_NEAR(aExpect[i][1], a[1] / a[3], 1e-12) << i;
    }
    nwFreNbs(&pzOut);
    nwFreNbs(&pz);
}

struct PolylineCase {
    const char* acName;
    double dMiddleY;  // of the middle control point (1, y)
    int nRemoved;
};

class RemoveKnotsPolylineTest : public ::testing::TestWithParam<PolylineCase> {};

// A polyline (0,0) (1,y) (2,0): its knot goes only when the middle point
// lies within the fitting tolerance of the chord.
TEST_P(RemoveKnotsPolylineTest, MiddleKnotGoesOnlyOnTheChord)
{
    NW_CURVE* pz = Planar(2, {{0, 0}, {1, GetParam().dMiddleY}, {2, 0}}, {0, 0, 0.5, 1, 1});
    int nRemoved = -1;
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_RemoveKnotsFromCurve(TOL, pz, &nRemoved, &pzOut));
    EXPECT_EQ(GetParam().nRemoved, nRemoved);
    EXPECT_EQ(GetParam().nRemoved > 0, pzOut != nullptr);
    if (pzOut != nullptr) {
        EXPECT_EQ(2, pzOut->ncpnt);
        nwFreNbs(&pzOut);
    }
    nwFreNbs(&pz);
}

INSTANTIATE_TEST_SUITE_P(Polylines, RemoveKnotsPolylineTest,
                         ::testing::Values(PolylineCase{"Straight", 0.0, 1}, PolylineCase{"WithinTolerance", 4e-7, 1},
                                           PolylineCase{"Kinked", 1e-3, 0}, PolylineCase{"Corner", 1.0, 0}),
                         [](const ::testing::TestParamInfo<PolylineCase>& info) {
                             return std::string(info.param.acName);
                         });

TEST(RemoveKnotsFromCurve, NullArgumentsAreRefused)
{
    int n = 0;
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(1, ax_RemoveKnotsFromCurve(TOL, nullptr, &n, &pzOut));
    erClear();
}

} // namespace
