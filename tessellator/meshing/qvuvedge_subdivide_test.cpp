// The uv march against hand-worked values: an arc on a plane is cut within
// the chord height (sagitta r(1 - cos(s/2))) and the angle limit (each end
// tangent within the limit of the chord, so a sweep of at most twice the
// limit), a straight uv line stays one segment on a plane and is split on
// a cylinder, a closed edge starts with a third of its range, and a
// maximum length bounds every chord.
#include "tessellator/meshing/qvsubdivide.h"
#include "tessellator/meshing/qvuvedge.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/meshing/QvShapesTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace QvTess;
using namespace QvTestShapes;

class QvUvSubdivide : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    EvScopedPool m_zPool;

    struct March {
        std::vector<double> vdUv;
        std::vector<EvPoint3> vzPnt;
        int32_t n = 0;
    };
    March Run(const EvSurface* pzSurface, const EvCurve* pzUv, bool bClosed, QvTessCrit zCrit,
              int32_t nEdgeCpt = 0)
    {
        March z;
        const UvMarchContext zCtx{pzSurface, 1e-9, nEdgeCpt};
        z.n = st_MarchUvCurve(zCtx, pzUv, bClosed, zCrit, z.vdUv, z.vzPnt);
        return z;
    }
};

// Sweeps in degrees of the segments of a march along an arc about (cx, cy).
std::vector<double> Sweeps(const std::vector<double>& vdUv, double cx, double cy)
{
    std::vector<double> v;
    for (size_t k = 2; k + 1 < vdUv.size(); k += 2) {
        const double a0 = std::atan2(vdUv[k - 1] - cy, vdUv[k - 2] - cx);
        const double a1 = std::atan2(vdUv[k + 1] - cy, vdUv[k] - cx);
        double d = std::fabs(a1 - a0) * 180.0 / kPi;
        if (d > 180.0) d = 360.0 - d;
        v.push_back(d);
    }
    return v;
}

TEST_F(QvUvSubdivide, ArcOnPlaneKeepsChordHeightAndAngle)
{
    struct Case {
        const char* acName;
        double dChord, dAngle;
        double dMinSweep, dMaxSweep;  // hand-worked per segment (degrees)
    };
    // r = 1. Chord-bound: sagitta <= h gives s <= 2 acos(1 - h); growth
    // stops at h / 2. Angle-bound: half the sweep between 0.8 and 1 of the
    // limit.
    const Case aCase[] = {
        {"chord 0.01", 0.01, 45.0, 0.0, 2 * std::acos(1 - 0.01) * 180 / kPi},
        {"chord 0.001", 0.001, 45.0, 0.0, 2 * std::acos(1 - 0.001) * 180 / kPi},
        {"chord 1e-6, hundreds of points", 1e-6, 45.0, 0.0, 2 * std::acos(1 - 1e-6) * 180 / kPi},
        {"angle 5", 0.1, 5.0, 0.0, 10.0},
        {"angle 2", 0.1, 2.0, 0.0, 4.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const EvSurface* pzPlane = Plane(4, 4, m_zPool.Get());
        const EvCurve* pzArc = Arc(1.0, 2.0, 2.0, 0.0, kPi / 2, m_zPool.Get());
        const March z = Run(pzPlane, pzArc, false, {c.dChord, c.dAngle, 0, 0});
        ASSERT_GE(z.n, 3);
        ASSERT_EQ(size_t(2 * z.n), z.vdUv.size());
        ASSERT_EQ(size_t(z.n), z.vzPnt.size());
        EXPECT_DOUBLE_EQ(3.0, z.vdUv[0]);
        EXPECT_DOUBLE_EQ(2.0, z.vdUv[1]);
        EXPECT_NEAR(2.0, z.vdUv[2 * z.n - 2], 1e-12);
        EXPECT_NEAR(3.0, z.vdUv[2 * z.n - 1], 1e-12);
        double dSum = 0.0;
        for (double s : Sweeps(z.vdUv, 2.0, 2.0)) {
            EXPECT_LE(s, c.dMaxSweep + 1e-6);
            EXPECT_GT(s, 0.0);
            dSum += s;
        }
        EXPECT_NEAR(90.0, dSum, 1e-9);
        // Every point on the circle, and on the plane at its uv.
        for (int32_t k = 0; k < z.n; ++k) {
            EXPECT_NEAR(1.0, std::hypot(z.vdUv[2 * k] - 2, z.vdUv[2 * k + 1] - 2), 1e-12);
            EXPECT_NEAR(z.vdUv[2 * k], z.vzPnt[k].x, 1e-12);
            EXPECT_NEAR(z.vdUv[2 * k + 1], z.vzPnt[k].y, 1e-12);
        }
        // Not wasteful: the count stays within a segment or two of the
        // fewest that the limit allows.
        EXPECT_LE(z.n - 1, static_cast<int32_t>(std::ceil(90.0 / c.dMaxSweep)) * 2 + 1);
    }
}

TEST_F(QvUvSubdivide, AngleBoundArcTakesSegmentsInTheWindow)
{
    // Half the sweep in [0.8, 1] x 5 degrees: 8 to 10 degrees per segment,
    // so 90 degrees take 9 to 12 segments.
    const EvSurface* pzPlane = Plane(4, 4, m_zPool.Get());
    const EvCurve* pzArc = Arc(1.0, 2.0, 2.0, 0.0, kPi / 2, m_zPool.Get());
    const March z = Run(pzPlane, pzArc, false, {0.5, 5.0, 0, 0});
    EXPECT_GE(z.n - 1, 9);
    EXPECT_LE(z.n - 1, 12);
}

TEST_F(QvUvSubdivide, StraightLineOnPlaneIsOneSegment)
{
    const EvSurface* pzPlane = Plane(4, 4, m_zPool.Get());
    const EvCurve* pzLine = Line(0.5, 0.5, 0, 3.5, 2.5, 0, m_zPool.Get());
    const March z = Run(pzPlane, pzLine, false, {0.01, 10.0, 0, 0});
    ASSERT_EQ(2, z.n);
    EXPECT_DOUBLE_EQ(0.5, z.vdUv[0]);
    EXPECT_DOUBLE_EQ(2.5, z.vdUv[3]);
    EXPECT_DOUBLE_EQ(3.5, z.vzPnt[1].x);
}

TEST_F(QvUvSubdivide, DegenerateLineGivesNothing)
{
    const EvSurface* pzPlane = Plane(4, 4, m_zPool.Get());
    const EvCurve* pzLine = Line(1, 1, 0, 1, 1 + 1e-8, 0, m_zPool.Get());
    EXPECT_EQ(0, Run(pzPlane, pzLine, false, {0.01, 10.0, 0, 0}).n);
}

TEST_F(QvUvSubdivide, StraightUvLineOnCylinderFollowsTheCircle)
{
    // u runs a quarter turn of a cylinder of radius 2: the uv line at v =
    // 0.5 is a 3D arc; every chord keeps the sagitta within h.
    const EvSurface* pzCyl = Cylinder(2.0, 1.0, 0.0, kPi / 2, m_zPool.Get());
    const EvCurve* pzLine = Line(0, 0.5, 0, 1, 0.5, 0, m_zPool.Get());
    const double h = 0.005;
    const March z = Run(pzCyl, pzLine, false, {h, 45.0, 0, 0});
    ASSERT_GT(z.n, 2);
    const double dMaxSweep = 2 * std::acos(1 - h / 2.0);  // radians
    for (int32_t k = 0; k < z.n; ++k) {
        EXPECT_NEAR(2.0, std::hypot(z.vzPnt[k].x, z.vzPnt[k].y), 1e-9);
        EXPECT_NEAR(0.5, z.vzPnt[k].z, 1e-12);
        if (k > 0) {
            const double s = EvDistance(z.vzPnt[k - 1], z.vzPnt[k]) / 2.0 / 2.0;  // sin(half sweep)
            EXPECT_LE(2 * std::asin(s), dMaxSweep + 1e-9);
        }
    }
}

TEST_F(QvUvSubdivide, MaxLengthBoundsEveryChord)
{
    const EvSurface* pzPlane = Plane(10, 4, m_zPool.Get());
    const EvCurve* pzLine = Line(0, 1, 0, 10, 1, 0, m_zPool.Get());
    const March z = Run(pzPlane, pzLine, false, {0.01, 10.0, 0, 1.5});
    ASSERT_GE(z.n, 8);  // 10 / 1.5 -> at least 7 segments
    for (int32_t k = 1; k < z.n; ++k) {
        EXPECT_LE(EvDistance(z.vzPnt[k - 1], z.vzPnt[k]), 1.5);
    }
}

TEST_F(QvUvSubdivide, ClosedEdgeStepsAtMostAThird)
{
    // A full circle with a loose chord height and no angle limit: a closed
    // edge starts with a third of its range and never grows beyond it.
    const EvSurface* pzPlane = Plane(4, 4, m_zPool.Get());
    const EvCurve* pzCircle = Arc(1.0, 2.0, 2.0, 0.0, 2 * kPi, m_zPool.Get());
    const March z = Run(pzPlane, pzCircle, true, {0.9, 90.0, 0, 0});
    ASSERT_EQ(4, z.n);
    for (int k = 1; k <= 2; ++k) {
        EvPoint3 zAt;
        ASSERT_EQ(0, N_CUREVN(pzCircle, k / 3.0, 1, &zAt));
        EXPECT_NEAR(zAt.x, z.vdUv[2 * k], 1e-12);
        EXPECT_NEAR(zAt.y, z.vdUv[2 * k + 1], 1e-12);
    }
}

TEST_F(QvUvSubdivide, UvLineTestMeasuresTheMiddleOfTheChord)
{
    // On the cylinder of radius 2 a uv line over a quarter turn leaves its
    // chord by 2 (1 - cos 45) at the middle.
    const EvSurface* pzCyl = Cylinder(2.0, 1.0, 0.0, kPi / 2, m_zPool.Get());
    const double adA[2] = {0, 0}, adB[2] = {1, 0};
    const EvPoint3 zA{2, 0, 0}, zB{0, 2, 0};
    const double dSag = 2 * (1 - std::cos(kPi / 4));
    EXPECT_TRUE(st_IsUvLineApproximated(1e-9, dSag + 1e-9, pzCyl, adA, adB, zA, zB));
    EXPECT_FALSE(st_IsUvLineApproximated(1e-9, dSag - 1e-6, pzCyl, adA, adB, zA, zB));
}

TEST_F(QvUvSubdivide, AdjustForAngleShortensToTheLimit)
{
    // A half circle seen from its start: end tangents at 90 degrees to the
    // chord; with a 30 degree limit the step shrinks by 3/4 until the half
    // sweep is within 30 degrees (a sweep of at most 60).
    const EvCurve* pzArc = Arc(1.0, 0.0, 0.0, 0.0, kPi, m_zPool.Get());
    double adSeg[4];
    EvPoint3 azBez[4], azEnds[2];
    double t1 = 1.0, dStep = 1.0;
    CQvUvEdge::FitBezier(pzArc, nullptr, 0.0, t1, adSeg, azBez);
    const double dCos = st_AdjustForAngle(1e-12, pzArc, nullptr, std::cos(kPi / 6), 1e-6, 0.0, &t1, &dStep, azBez,
                                          adSeg, azEnds);
    EXPECT_GE(dCos, std::cos(kPi / 6));
    EXPECT_LT(dStep, 1.0);
    EXPECT_DOUBLE_EQ(t1, dStep);
    EvPoint3 zEnd;
    ASSERT_EQ(0, N_CUREVN(pzArc, t1, 1, &zEnd));
    EXPECT_NEAR(zEnd.x, azEnds[1].x, 1e-12);
    EXPECT_LE(std::atan2(zEnd.y, zEnd.x), kPi / 3 + 1e-9);
    // One step of 3/4 less would have been too long.
    EvPoint3 zLonger;
    ASSERT_EQ(0, N_CUREVN(pzArc, t1 / 0.75, 1, &zLonger));
    EXPECT_GT(std::atan2(zLonger.y, zLonger.x), kPi / 3 - 1e-9);
}

TEST_F(QvUvSubdivide, CornerEndsTheMarchAtTheMinimumStep)
{
    // A uv polyline with a right-angled corner and a chord height no
    // segment across the corner can keep: the steps shrink to the minimum
    // there, the segment is taken, and the march goes on to the end.
    const EvSurface* pzPlane = Plane(4, 4, m_zPool.Get());
    const EvCurve* pzCorner =
        MakeCurve({0, 0, 0.7, 2, 2}, {{1, 1, 0, 1}, {2, 1, 0, 1}, {2, 2, 0, 1}}, 1, m_zPool.Get());
    for (double dAngle : {30.0, 90.0}) {
        SCOPED_TRACE(dAngle);
        const March z = Run(pzPlane, pzCorner, false, {1e-10, dAngle, 0, 0});
        ASSERT_GE(z.n, 3);
        EXPECT_LT(z.n, 200);
        EXPECT_DOUBLE_EQ(2.0, z.vdUv[2 * z.n - 2]);
        EXPECT_DOUBLE_EQ(2.0, z.vdUv[2 * z.n - 1]);
        for (int32_t k = 0; k < z.n; ++k) {
            const double u = z.vdUv[2 * k], v = z.vdUv[2 * k + 1];
            EXPECT_TRUE(std::fabs(v - 1.0) < 1e-12 || std::fabs(u - 2.0) < 1e-12) << u << " " << v;
        }
    }
}

}  // namespace
