/*
 * Checks the open or closed decision for curves and the collapse test for the four boundaries of a
 * surface's control net. Test curves are built from exact circular arcs, so the gap or overlap at
 * their ends follows from the sweeps alone. Both tests also pass a null object and expect code 1.
 */
#include "gr_geometry/routines/intersection/gr_CheckNbcOpnClsForDiv.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"

#include <gtest/gtest.h>

using namespace grtest;

namespace {

class OpnClsForDivTest : public EvalTest {};

// Unit circle arcs of the given sweeps joined into one rational quadratic,
// one parameter unit per arc, starting at angle 0.
CurvePtr Arcs(const std::vector<double>& vdSweep)
{
    std::vector<V4> v{{1, 0, 0, 1}};
    std::vector<double> k{0, 0, 0};
    double a = 0.0;
    for (size_t i = 0; i < vdSweep.size(); ++i) {
        const double h = 0.5 * vdSweep[i], c = std::cos(h);
        // Middle control point: the end tangents meet at distance 1/cos(h), and the weight cos(h)
        // makes the arc exact. Each sweep must stay below pi, where cos(h) reaches 0.
        v.push_back({std::cos(a + h) / c, std::sin(a + h) / c, 0.0, c});
        a += vdSweep[i];
        v.push_back({std::cos(a), std::sin(a), 0.0, 1.0});
        const double t = double(i + 1);
        // Inner joints get a double knot and the last a triple one: two arcs give 0 0 0 1 1 2 2 2,
        // eight knots for five points of order 3.
        k.insert(k.end(), i + 1 == vdSweep.size() ? 3 : 2, t);
    }
    return MakeCurve(3, v, k, 3, 1);
}

TEST_F(OpnClsForDivTest, ClosedAndOpenCurves)
{
    struct Case {
        const char* acWhat;
        CurvePtr c;
        int iFlag;
    };
    const double q = M_PI / 2;
    Case aCase[] = {
        {"full circle", Arcs({q, q, q, q}), 1},
        {"circle overlapping itself by 0.6", Arcs({q, q, q, q, 0.6}), 1},
        {"three quarters", Arcs({q, q, q}), 0},
        {"one span", Arcs({2.5}), 0},
        {"straight-ish", CubicWithKnots({0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1}), 0},
    };
    for (Case& c : aCase) {
        // -7 is none of the expected codes, so a call that returns 0 without writing the flag
        // fails the check below.
        int iFlag = -7;
        ASSERT_EQ(0, gr_CheckNbcOpnClsForDiv(nullptr, kTol3, 0.01, c.c.get(), &iFlag)) << c.acWhat;
        EXPECT_EQ(c.iFlag, iFlag) << c.acWhat;
    }
    int iFlag = -7;
    EXPECT_EQ(1, gr_CheckNbcOpnClsForDiv(nullptr, kTol3, 0.01, nullptr, &iFlag));
    EXPECT_EQ(-7, iFlag);
}

TEST_F(OpnClsForDivTest, CollapsedNetBoundaries)
{
    // u-index 0 collapses to the point (0, 0, 1).
    SurfacePtr s = GridSurface(3, 4, [](int i, int j) {
        return i == 0 ? V4{0, 0, 1, 1} : V4{double(i), double(j), 0.0, 1.0};
    });
    int a = -1, b = -1, c = -1, d = -1;
    ASSERT_EQ(0, gr_mkCkDgNf(kTol3, s.get(), &a, &b, &c, &d));
    EXPECT_EQ(1, a);
    EXPECT_EQ(0, b);
    EXPECT_EQ(0, c);
    EXPECT_EQ(0, d);
    // Last v-index: ends coincide but an inner point strays, so not collapsed.
    SurfacePtr t = GridSurface(3, 3, [](int i, int j) {
        return j == 2 ? V4{0, i == 1 ? 1.0 : 0.0, 5, 1} : V4{double(i), double(j), 0.0, 1.0};
    });
    ASSERT_EQ(0, gr_mkCkDgNf(kTol3, t.get(), &a, &b, &c, &d));
    EXPECT_EQ(0, d);
    EXPECT_EQ(1, gr_mkCkDgNf(kTol3, nullptr, &a, &b, &c, &d));
}

} // namespace
