// Junctions of curves: the G2 test between two curve ends, the rating of
// the knots of one curve, the forced join and the matching of curve
// arrays, on arcs and lines whose curvatures are worked out by hand.
#include "vuq_geometry/check/curve/ax_Compare2NbcArray.h"
#include "vuq_geometry/check/curve/gm_CheckCurveG2.h"
#include "vuq_geometry/check/curve/gm_CheckG2BetweenCurves.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/check/gm_CalcCurvatureRadiusDifference.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::Point3;

const double kTol[3] = {1e-6, 1e-12, 1e-4};
const double kAngle = 1.0 * M_PI / 180.0;

// A quadratic rational curve from points (x, y, w) in the plane z = 0 and
// its knots.
CurvePtr Quadratic(const std::vector<std::array<double, 3>>& v, const std::vector<double>& vKnot)
{
    std::vector<double> c;
    for (const auto& p : v)
        c.insert(c.end(), {p[0] * p[2], p[1] * p[2], 0.0, p[2]});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, static_cast<int>(v.size()), c.data(), vKnot.data(), 3, 1, &pz));
    return CurvePtr(pz);
}

const double kH = std::sqrt(0.5);

// The unit quarter arc about the origin from (0, -1) to (1, 0), then a
// second piece joined at the double knot 1/2.
CurvePtr ArcThen(const std::vector<std::array<double, 3>>& vSecond)
{
    std::vector<std::array<double, 3>> v = {{0, -1, 1}, {1, -1, kH}, {1, 0, 1}};
    v.insert(v.end(), vSecond.begin(), vSecond.end());
    return Quadratic(v, {0, 0, 0, 0.5, 0.5, 1, 1, 1});
}

TEST(CurveJunctionTest, G2BetweenCurveEnds)
{
    // Quarter arcs of radius 1 and 2 that continue each other at (1, 0):
    // the first about the origin, the second about (-1, 0).
    CurvePtr pA = Quadratic({{0, -1, 1}, {1, -1, kH}, {1, 0, 1}}, {0, 0, 0, 1, 1, 1});
    CurvePtr pB = Quadratic({{1, 0, 1}, {1, 2, kH}, {-1, 2, 1}}, {0, 0, 0, 1, 1, 1});
    CurvePtr pUp = Quadratic({{0, -1, 1}, {-2, -1, kH}, {-2, 1, 1}}, {0, 0, 0, 1, 1, 1});
    CurvePtr pDown = Quadratic({{0, -1, 1}, {-1, -1, kH}, {-1, -2, 1}}, {0, 0, 0, 1, 1, 1});
    CurvePtr pL1 = geotest::Line({0, 0, 0}, {1, 0, 0});
    CurvePtr pL2 = geotest::Line({1, 0, 0}, {2, 0, 0});
    CurvePtr pL3 = geotest::Line({1, 0, 0}, {1, 1, 0});
    struct Case {
        const char* acName;
        const NW_CURVE* p1;
        const NW_CURVE* p2;
        int aiEnd[2];
        int iNotG1;
        double k1, k2;
    };
    const Case aCase[] = {
        {"arc end to arc start", pA.get(), pB.get(), {1, 0}, 0, 1.0, 0.5},
        // Both starts: the tangents must be opposite, and here they agree.
        {"arc end to arc end", pA.get(), pB.get(), {1, 1}, 1, -9, -9},
        // From (0, -1) the other way round a circle of radius 2 about
        // (0, 1): both bend towards +y.
        {"arc start to arc start", pA.get(), pUp.get(), {0, 0}, 0, 1.0, 0.5},
        // Bending towards -y instead: the curvature directions are opposed.
        {"arc start to arc start bending away", pA.get(), pDown.get(), {0, 0}, 0, 1.0, -1.0},
        {"straight ends", pL1.get(), pL2.get(), {1, 0}, 0, 0.0, 0.0},
        {"line end to line start at a right angle", pL1.get(), pL3.get(), {1, 0}, 1, -9, -9},
        {"apart", pL2.get(), pL1.get(), {1, 0}, 1, -9, -9},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int iNotG1 = -1;
        double k1 = -9, k2 = -9;
        ASSERT_EQ(0, gm_CheckG2BetweenCurves(kTol, kAngle, c.aiEnd, c.p1, c.p2, &iNotG1, &k1, &k2));
        EXPECT_EQ(c.iNotG1, iNotG1);
        EXPECT_NEAR(c.k1, k1, 1e-9);
        EXPECT_NEAR(c.k2, k2, 1e-9);
    }
    int iNotG1 = -1;
    double k1 = 0, k2 = 0;
    const int aiEnd[2] = {1, 0};
    EXPECT_EQ(1, gm_CheckG2BetweenCurves(kTol, kAngle, aiEnd, pA.get(), pB.get(), nullptr, &k1, &k2));
    EXPECT_EQ(1, gm_CheckG2BetweenCurves(kTol, kAngle, aiEnd, pA.get(), nullptr, &iNotG1, &k1, &k2));
}

TEST(CurveJunctionTest, RadiusDifference)
{
    const struct {
        double k1, k2, d;
    } aCase[] = {{0.1, 0.05, 10.0 / 15.0}, {0.0, 0.0, 0.0}, {0.0, 0.5, 2.0}, {0.25, 0.25, 0.0}};
    for (const auto& c : aCase) {
        double d = -1;
        EXPECT_NEAR(c.d, gm_CalcCurvatureRadiusDiff(1e-12, c.k1, c.k2, &d), 1e-15) << c.k1 << " " << c.k2;
        EXPECT_NEAR(c.d, d, 1e-15);
    }
}

TEST(CurveJunctionTest, KnotRatings)
{
    struct Case {
        const char* acName;
        CurvePtr p;
        int n;
        double dRating;
    };
    Case aCase[] = {
        // The unit arc continued by its next quarter: the same circle.
        {"arc then arc", ArcThen({{1, 1, kH}, {0, 1, 1}}), 1, 0.0},
        // A radius-2 quarter about (-1, 0) after it: radii 1 and 2.
        {"arc then larger arc", ArcThen({{1, 2, kH}, {-1, 2, 1}}), 1, 2.0 / 3.0},
        // A straight piece on along the tangent.
        {"arc then line", ArcThen({{1, 0.5, 1}, {1, 1, 1}}), 1, 3.0},
        // A turn by a right angle.
        {"arc then kink", ArcThen({{0.5, 0, 1}, {0, 0, 1}}), 1, 2.0},
        // Simple interior knots of a cubic are never looked at.
        {"cubic with simple knots", nullptr, 0, 0.0},
    };
    {
        const double c[] = {0, 0, 0, 1, 1, 1, 0, 1, 2, 0, 0, 1, 3, 1, 0, 1, 4, 0, 0, 1};
        const double t[] = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB(4, 5, c, t, &pz));
        aCase[4].p.reset(pz);
    }
    for (Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int n = -1, iMin = -7, iMax = -7;
        double* adKnot = nullptr;
        double* adRating = nullptr;
        ASSERT_EQ(0, gm_CheckCurveG2(kTol, kAngle, c.p.get(), &n, &adKnot, &adRating, &iMin, &iMax));
        ASSERT_EQ(c.n, n);
        if (n == 0) {
            EXPECT_EQ(nullptr, adKnot);
            EXPECT_EQ(-7, iMin);
            EXPECT_EQ(-7, iMax);
            continue;
        }
        EXPECT_EQ(0.5, adKnot[0]);
        EXPECT_NEAR(c.dRating, adRating[0], 1e-9);
        EXPECT_EQ(0, iMin);
        EXPECT_EQ(0, iMax);
        void* pv = adKnot;
        ax_free(&pv);
        pv = adRating;
        ax_free(&pv);
    }
}

TEST(CurveJunctionTest, TiedRatingsKeepTheFirstIndex)
{
    // Three unit quarters of one circle: two knots, both rated 0; a radius-2
    // piece last makes the second knot the largest.
    CurvePtr pSame = Quadratic({{0, -1, 1}, {1, -1, kH}, {1, 0, 1}, {1, 1, kH}, {0, 1, 1}, {-1, 1, kH}, {-1, 0, 1}},
                               {0, 0, 0, 1, 1, 2, 2, 3, 3, 3});
    int n = 0, iMin = -1, iMax = -1;
    double* adRating = nullptr;
    ASSERT_EQ(0, gm_CheckCurveG2(kTol, kAngle, pSame.get(), &n, nullptr, &adRating, &iMin, &iMax));
    ASSERT_EQ(2, n);
    EXPECT_NEAR(0.0, adRating[0], 1e-9);
    EXPECT_NEAR(0.0, adRating[1], 1e-9);
    EXPECT_EQ(0, iMin);
    EXPECT_EQ(0, iMax);
    void* pv = adRating;
    ax_free(&pv);
    EXPECT_EQ(1, gm_CheckCurveG2(kTol, kAngle, pSame.get(), nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST(CurveJunctionTest, ForcedJoinBridgesTheGap)
{
    // Ends 0.5 apart: a join tolerance of 0.6 lets the library close it.
    CurvePtr p1 = geotest::Line({0, 0, 0}, {1, 0, 0});
    CurvePtr p2 = geotest::Line({1.5, 0, 0}, {3, 0, 0});
    NW_CURVE* pzJoined = reinterpret_cast<NW_CURVE*>(&p1);
    ASSERT_EQ(0, gm_ForceToConnect2Nbs(kTol, p1.get(), p2.get(), &pzJoined));
    CurvePtr pJoined(pzJoined);
    ASSERT_NE(nullptr, pzJoined);
    const ZB_TOL z{kTol[0], kTol[1], kTol[2]};
    double a[3], b[3];
    ASSERT_EQ(0, nwGtPtVc(&z, 0, pzJoined->knot[pzJoined->mord - 1], pzJoined, a, nullptr, nullptr));
    ASSERT_EQ(0, nwGtPtVc(&z, 0, pzJoined->knot[pzJoined->ncpnt], pzJoined, b, nullptr, nullptr));
    const double dLo = std::fmin(a[0], b[0]), dHi = std::fmax(a[0], b[0]);
    EXPECT_NEAR(0.0, dLo, 1e-12);
    EXPECT_NEAR(3.0, dHi, 1e-12);
    // A failed read leaves the output null.
    pzJoined = reinterpret_cast<NW_CURVE*>(&p1);
    EXPECT_EQ(1, gm_ForceToConnect2Nbs(kTol, nullptr, p2.get(), &pzJoined));
    EXPECT_EQ(nullptr, pzJoined);
}

class CurveArrayMatchTest : public axtest::KernelModelFixture {};

TEST_F(CurveArrayMatchTest, TwinsAndLoners)
{
    CurvePtr a0 = geotest::Line({0, 0, 0}, {1, 0, 0});
    CurvePtr a1 = Quadratic({{1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, {0, 0, 0, 1, 1, 1});
    CurvePtr a2 = geotest::Line({5, 5, 0}, {6, 5, 0});
    // The second array: the bend's twin, a line over the same ends read the
    // other way, and a line that touches nothing of the first array.
    CurvePtr b0 = Quadratic({{1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, {0, 0, 0, 1, 1, 1});
    CurvePtr b1 = geotest::Line({1, 0, 0}, {0, 0, 0});
    CurvePtr b2 = geotest::Line({9, 9, 0}, {9, 8, 0});
    NW_CURVE* ap1[3] = {a0.get(), a1.get(), a2.get()};
    NW_CURVE* ap2[3] = {b0.get(), b1.get(), b2.get()};
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const struct {
        int iMode;
        int aiMatch[3];
        int nLeft;
    } aCase[] = {{0, {1, 0, -1}, 1}, {1, {-1, 0, -1}, 2}};
    for (const auto& c : aCase) {
        int aiMatch[3] = {7, 7, 7}, nLeft = -1;
        ASSERT_EQ(0, ax_Compare2NbcArray2(adTol, 1e-6, 3, ap1, 3, ap2, c.iMode, aiMatch, &nLeft));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.aiMatch[i], aiMatch[i]) << "mode " << c.iMode << " curve " << i;
        EXPECT_EQ(c.nLeft, nLeft);
    }
    int aiMatch[3];
    ASSERT_EQ(0, ax_Compare2NbcArray(adTol, 1e-6, 3, ap1, 3, ap1, aiMatch, nullptr));
    EXPECT_EQ(0, aiMatch[0]);
    EXPECT_EQ(1, aiMatch[1]);
    EXPECT_EQ(2, aiMatch[2]);
}

} // namespace
