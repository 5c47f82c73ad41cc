// Polylines of curves within a deviation, and the parity test of a UV
// point against a loop of straight edges.
#include "vuq_geometry/check/curve/gm_xwApxPyl.h"
#include "vuq_geometry/check/curve/gm_xwLioChk.h"

#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using geotest::CurvePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

TEST(PolylineTest, ArcWithinTheDeviation)
{
    // The unit quarter arc: every vertex on the circle, and the sagitta of
    // each chord, 1 - cos(half its angle), near or below the deviation.
    CurvePtr pArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    NW_CURVE* pz = reinterpret_cast<NW_CURVE*>(&pArc);
    ASSERT_EQ(0, gm_xwApxPyl(kTol, 0.01, pArc.get(), &pz));
    CurvePtr pPoly(pz);
    ASSERT_EQ(2, pz->mord);
    ASSERT_GE(pz->ncpnt, 4);
    double dWorst = 0;
    std::vector<std::array<double, 3>> v;
    for (int i = 0; i < pz->ncpnt; ++i) {
        double q[4];
        ASSERT_EQ(0, nwGetXYZW(pz, i, q));
        v.push_back({q[0], q[1], q[2]});
        EXPECT_NEAR(1.0, std::hypot(q[0], q[1]), 1e-12) << i;
    }
    double dTotal = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        const double L = std::hypot(v[i][0] - v[i - 1][0], v[i][1] - v[i - 1][1]);
        dTotal += L;
        dWorst = std::fmax(dWorst, 1.0 - std::sqrt(1.0 - 0.25 * L * L));
    }
    EXPECT_LT(dWorst, 0.0125);
    EXPECT_EQ(0.0, pz->knot[1]);
    EXPECT_EQ(1.0, pz->knot[pz->ncpnt]);
    // Chord-length knots: the first interior knot is the first chord over
    // the whole length.
    EXPECT_NEAR(std::hypot(v[1][0] - v[0][0], v[1][1] - v[0][1]) / dTotal, pz->knot[2], 1e-12);
}

TEST(PolylineTest, CopiesLimitsAndForcedSampling)
{
    CurvePtr pLine = geotest::Line({0, 0, 0}, {3, 4, 0});
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, gm_xwApxPyl(kTol, 0.01, pLine.get(), &pz));
    CurvePtr pCopy(pz);
    ASSERT_EQ(2, pz->ncpnt);
    EXPECT_NE(pLine.get(), pz);

    // A tiny deviation with three divisions at most.
    CurvePtr pArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    pz = nullptr;
    EXPECT_EQ(-1, gm_xwApxPyl2D(kTol, 1e-9, 0, 0.0, nullptr, pArc.get(), 3, &pz));
    EXPECT_EQ(11, gm_xwApxPyl2(kTol, 1e-9, pArc.get(), 3, 0, &pz));
    EXPECT_EQ(nullptr, pz);
    // Forced: a rational quadratic span sampled in 3 x 30 steps.
    ASSERT_EQ(0, gm_xwApxPyl2(kTol, 1e-9, pArc.get(), 3, 1, &pz));
    CurvePtr pDense(pz);
    EXPECT_EQ(91, pz->ncpnt);

    // All control points in one place: no length for the knots.
    const double c[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const double t[] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzDot = nullptr;
    ASSERT_EQ(0, nwStNURB(3, 3, c, t, &pzDot));
    CurvePtr pDot(pzDot);
    pz = nullptr;
    EXPECT_EQ(13, gm_xwApxPyl(kTol, 0.01, pzDot, &pz));
    EXPECT_EQ(nullptr, pz);
    // Nor with zero tolerances, where no point is merged away: two spans
    // give an inner knot that has no length to be measured by.
    const double adZeroTol[3] = {0.0, 0.0, 0.0};
    const double t2[] = {0, 0, 0, 0.5, 1, 1, 1};
    NW_CURVE* pzDot2 = nullptr;
    ASSERT_EQ(0, nwStNURB(3, 4, c, t2, &pzDot2));
    CurvePtr pDot2(pzDot2);
    const int iZeroTol = gm_xwApxPyl(adZeroTol, 0.01, pzDot2, &pz);
    CurvePtr pMade(pz);
    EXPECT_EQ(13, iZeroTol);
    EXPECT_EQ(nullptr, pz);
    // The 3D check needs a surface.
    EXPECT_EQ(10, gm_xwApxPyl2D(kTol, 0.01, 1, 0.01, nullptr, pArc.get(), 10, &pz));
}

TEST(PolylineTest, UvCurveCheckedInSpaceOnTheSurface)
{
    // On the plane stretched 10 times in u, a UV arc's deviation in space
    // is up to 10 times its UV deviation: more vertices are needed.
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 1, 0});
    CurvePtr pUv = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    NW_CURVE* pzFlat = nullptr;
    NW_CURVE* pzSpace = nullptr;
    ASSERT_EQ(0, gm_xwApxPyl2D(kTol, 0.01, 0, 0.0, pPlane.get(), pUv.get(), 100, &pzFlat));
    CurvePtr pFlat(pzFlat);
    ASSERT_EQ(0, gm_xwApxPyl2D(kTol, 0.01, 1, 0.01, pPlane.get(), pUv.get(), 100, &pzSpace));
    CurvePtr pSpace(pzSpace);
    EXPECT_GT(pzSpace->ncpnt, pzFlat->ncpnt);
    // Every vertex stays inside the unit parameter square.
    for (int i = 0; i < pzSpace->ncpnt; ++i) {
        double q[4];
        ASSERT_EQ(0, nwGetXYZW(pzSpace, i, q));
        EXPECT_GE(q[0], 0.0);
        EXPECT_LE(q[0], 1.0);
        EXPECT_GE(q[1], 0.0);
        EXPECT_LE(q[1], 1.0);
    }
}

TEST(PointInLoopTest, SquareLoop)
{
    CurvePtr e0 = geotest::Line({0, 0, 0}, {1, 0, 0});
    CurvePtr e1 = geotest::Line({1, 0, 0}, {1, 1, 0});
    CurvePtr e2 = geotest::Line({1, 1, 0}, {0, 1, 0});
    CurvePtr e3 = geotest::Line({0, 1, 0}, {0, 0, 0});
    NW_CURVE* ap[4] = {e0.get(), e1.get(), e2.get(), e3.get()};
    const struct {
        double u, v;
        int iPos;
    } aCase[] = {
        {0.5, 0.5, -1}, {2.0, 0.5, 1},  {-0.5, 0.5, 1}, {1.0, 0.5, 0}, {0.0, 0.0, 0},
        {0.5, 0.0, 0},  {-1.0, 1.0, 1}, {-1.0, 0.0, 1}, {0.5, 2.0, 1}, {0.999, 0.001, -1},
    };
    for (const auto& c : aCase) {
        const double adUV[2] = {c.u, c.v};
        int iPos = 9;
        ASSERT_EQ(0, gm_xwLioChk(kTol, adUV, 4, ap, &iPos));
        EXPECT_EQ(c.iPos, iPos) << c.u << " " << c.v;
    }
    // A curved edge cannot be walked as a polyline; no edges at all is
    // refused.
    CurvePtr pArc = geotest::Arc({0, 0, 0}, 1.0, 0.0, M_PI / 2, 1);
    NW_CURVE* apBad[2] = {e0.get(), pArc.get()};
    const double adUV[2] = {0.5, 0.5};
    int iPos = 9;
    EXPECT_EQ(2, gm_xwLioChk(kTol, adUV, 2, apBad, &iPos));
    EXPECT_EQ(1, gm_xwLioChk(kTol, adUV, 0, ap, &iPos));
    EXPECT_EQ(9, iPos);
}

// Zero tolerances: a point level with a vertex of the loop (the right side
// split at (1, 0.5)) is judged by the side the vertex's edges lie on.
TEST(PointInLoopTest, PointLevelWithAVertexUnderZeroTolerances)
{
    const double adZero[3] = {0, 0, 0};
    CurvePtr e0 = geotest::Line({0, 0, 0}, {1, 0, 0});
    CurvePtr e1 = geotest::Line({1, 0, 0}, {1, 0.5, 0});
    CurvePtr e2 = geotest::Line({1, 0.5, 0}, {1, 1, 0});
    CurvePtr e3 = geotest::Line({1, 1, 0}, {0, 1, 0});
    CurvePtr e4 = geotest::Line({0, 1, 0}, {0, 0, 0});
    NW_CURVE* ap[5] = {e0.get(), e1.get(), e2.get(), e3.get(), e4.get()};
    const struct {
        double u, v;
        int iPos;
    } aCase[] = {{0.5, 0.5, -1}, {0.9, 0.5, -1}, {-0.5, 0.5, 1}, {1.5, 0.5, 1}, {0.5, 0.25, -1}};
    for (const auto& c : aCase) {
        const double adUV[2] = {c.u, c.v};
        int iPos = 9;
        ASSERT_EQ(0, gm_xwLioChk(adZero, adUV, 5, ap, &iPos));
        EXPECT_EQ(c.iPos, iPos) << c.u << " " << c.v;
    }
}

} // namespace
