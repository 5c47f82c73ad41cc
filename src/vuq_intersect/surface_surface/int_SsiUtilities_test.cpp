// The closing and self-intersection test of traced polylines, the range
// and boundary tests of intersection points, the normals of two surfaces
// and array growth.
#include "vuq_intersect/surface_surface/int_SsiUtilities.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_intersect/surface_surface/int_SsiNormVecs.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace aptest;

// Owns a vector of traced points for one test and deletes it with the object. Only the positions
// are filled, so the parameters of every point stay zero. The checks are EXPECT because gtest's
// ASSERT macros return from the function, which a constructor does not allow.
struct Polyline {
    QVector* p = nullptr;
    explicit Polyline(const std::vector<P3>& v)
    {
        EXPECT_EQ(0, ax_QVectorNew(&p, static_cast<int>(sizeof(SSIPoint))));
        for (const P3& q : v) {
            SSIPoint z{};
            z.adPnt[0] = q[0], z.adPnt[1] = q[1], z.adPnt[2] = q[2];
            EXPECT_EQ(0, ax_QVectorPushBack(p, &z));
        }
    }
    ~Polyline() { ax_QVectorDelete(&p); }
};

// n points of the unit circle from angle 0 on, dA apart.
std::vector<P3> Arc(int n, double dA)
{
    // The points are at i * dA radians and the end is not joined: Arc(12, 0.2) stops at 2.2, well
    // short of a full turn.
    std::vector<P3> v;
    for (int i = 0; i < n; ++i)
        v.push_back({std::cos(i * dA), std::sin(i * dA), 0.0});
    return v;
}

struct SelfIntCase {
    const char* acName;
    std::vector<P3> vPoints;
    int bCheckClose;
    int bSelf, iPos;
};

// Shared by the table cases and by a plain TEST_F, which has no parameter and so must not call
// GetParam().
class SsiPolyline : public ::testing::TestWithParam<SelfIntCase> {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_P(SsiPolyline, FindsWhereTheLastPointComesBack)
{
    const SelfIntCase& c = GetParam();
    Polyline z(c.vPoints);
    // Neither start value is a valid result (the flag is 0 or 1, the position -1 or an index), so
    // an output left unwritten fails the comparison.
    int bSelf = -1, iPos = -2;
    ASSERT_EQ(0, int_CheckPolylineSelfIntAtLastPoint(kTol, 1e-3, z.p, c.bCheckClose, &bSelf, &iPos));
    EXPECT_EQ(c.bSelf, bSelf);
    EXPECT_EQ(c.iPos, iPos);
}

std::vector<P3> Loop(int n)
{
    // A closed polygon of n + 1 points, the last back on the first.
    std::vector<P3> v = Arc(n, 2 * M_PI / n);
    // Copying the first point closes the loop exactly, without the rounding of cos and sin at a
    // full turn. Loop(24) has 25 points 15 degrees apart, and index 24 repeats index 0.
    v.push_back(v.front());
    return v;
}

std::vector<P3> BackToTen()
{
    // A straight run of 15 points, then a turn back through point 9.
    std::vector<P3> v;
    for (int i = 0; i < 15; ++i)
        v.push_back({0.1 * i, 0.0, 0.0});
    // x steps back through 1.3, 1.2, 1.1, 1.0 to 0.9 while y falls through 0.08, 0.06, 0.04, 0.02
    // to 0, so only the last point meets the run again.
    for (int k = 1; k <= 5; ++k)
        v.push_back({1.4 - 0.1 * k, 0.1 * (5 - k) / 5.0 * 0.0 + 0.02 * (5 - k), 0.0});
    // Set outright so that the end sits on point 9 (x = 0.1 * 9) without the rounding of 1.4 -
    // 0.5.
    v.back() = {0.9, 0.0, 0.0};
    return v;
}

std::vector<P3> LongStepPastNine()
{
    // A straight run of 10 points, a detour, then one long step back that
    // ends within its own length of point 5 but passes it at a distance.
    std::vector<P3> v;
    for (int i = 0; i < 10; ++i)
        v.push_back({0.1 * i, 0.0, 0.0});
    v.push_back({2.0, 1.0, 0.0});
    v.push_back({3.0, 1.0, 0.0});
    // The last step, from (3, 1) to (0.5, 1), is 2.5 long, and point 5 at (0.5, 0) is 1.0 away:
    // less than the step, but far more than the 1e-3 tolerance.
    v.push_back({0.5, 1.0, 0.0});
    return v;
}

// The case name becomes part of the gtest name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SsiPolyline,
    ::testing::Values(SelfIntCase{"FourPoints", Arc(4, 1.5), 1, 0, -1},
                      SelfIntCase{"OpenArc", Arc(12, 0.2), 1, 0, -1},
                      SelfIntCase{"ClosedLoop", Loop(24), 1, 1, 0},
                      // Without the closing test the start point is still the
                      // nearest earlier point.
                      SelfIntCase{"ClosedLoopUnchecked", Loop(24), 0, 1, 0},
                      SelfIntCase{"BackToPointNine", BackToTen(), 1, 1, 9},
                      SelfIntCase{"LongStepPassingByIsNoReturn", LongStepPastNine(), 1, 0, -1}),
    [](const ::testing::TestParamInfo<SelfIntCase>& i) { return std::string(i.param.acName); });

TEST_F(SsiPolyline, RefusesMissingOutputs)
{
    Polyline z(Arc(6, 0.2));
    int iPos = 0;
    EXPECT_EQ(99, int_CheckPolylineSelfIntAtLastPoint(kTol, 1e-3, z.p, 1, nullptr, &iPos));
    EXPECT_TRUE(m_zLog.Has("int_CheckPolylineSelfIntAtLastPoint", "pbIsSelfInt != 0"));
    int bSelf = 0;
    EXPECT_EQ(99, int_CheckPolylineSelfIntAtLastPoint(kTol, 1e-3, z.p, 1, &bSelf, nullptr));
    EXPECT_TRUE(m_zLog.Has("int_CheckPolylineSelfIntAtLastPoint", "piPos != 0"));
}

TEST(SsiRange, ShrunkBoundsAreInside)
{
    // The range 0..1 shrinks to e..1 - e. Both shrunk bounds count as inside, while 1.0, a bound
    // of the full range, is already outside.
    const double e = kTol[1];
    struct Row {
        double u;
        int bIn;
    } aRows[] = {{0.0 + e, 1}, {0.0 + e - 1e-9, 0}, {0.5, 1}, {1.0 - e, 1}, {1.0, 0}};
    for (const Row& r : aRows) {
        const double adParam[4] = {r.u, 0.5, 0.5, 0.5};
        int bIn = -1;
        EXPECT_EQ(r.bIn, int_SsiCheckUvInParamRange(kTol, 0, 1, 0, 1, 0, 1, 0, 1, adParam, &bIn)) << r.u;
        EXPECT_EQ(r.bIn, bIn);
        // The second pair is tested just the same.
        const double adSwap[4] = {0.5, 0.5, 0.5, r.u};
        EXPECT_EQ(r.bIn, int_SsiCheckUvInParamRange(kTol, 0, 1, 0, 1, 0, 1, 0, 1, adSwap, nullptr)) << r.u;
    }
    double adUv1[2], adUv2[2];
    // Four different values show where the quadruple is split: 2 must end the first pair and 3
    // must begin the second.
    const double adParam[4] = {1, 2, 3, 4};
    EXPECT_EQ(0, int_SsiConvertUVParam(adParam, adUv1, adUv2));
    EXPECT_EQ(2.0, adUv1[1]);
    EXPECT_EQ(3.0, adUv2[0]);
}

TEST(SsiGrowArray, GrowsInWholeBlocksKeepingTheContents)
{
    QrvErrorLogScope zLog;
    void* pv = nullptr;
    int nCap = 0;
    // Index 5 needs six elements, which rounds up to one block of 10; index 25 below needs 26,
    // which rounds up to 30.
    ASSERT_EQ(0, int_SsiGrowArray(&pv, 10, sizeof(int), &nCap, 5));
    EXPECT_EQ(10, nCap);
    // The last element of the first block is the marker that must survive the move to a larger
    // array.
    static_cast<int*>(pv)[9] = 7;
    ASSERT_EQ(0, int_SsiGrowArray(&pv, 10, sizeof(int), &nCap, 25));
    EXPECT_EQ(30, nCap);
    EXPECT_EQ(7, static_cast<int*>(pv)[9]);
    EXPECT_EQ(0, static_cast<int*>(pv)[29]);
    // Index 29 is the last one that 30 elements hold, so the capacity must not grow.
    ASSERT_EQ(0, int_SsiGrowArray(&pv, 10, sizeof(int), &nCap, 29));
    EXPECT_EQ(30, nCap);
    // A block of zero is refused as bad input, and the array is still there to be freed below.
    EXPECT_EQ(1, int_SsiGrowArray(&pv, 0, sizeof(int), &nCap, 29));
    EXPECT_EQ(0, ax_free(&pv));
}

// Gives each test a plane at z = 0 and a cylinder of radius 2 about the z axis, both as NURBS. The
// pointers start null because gtest runs TearDown even when an ASSERT in SetUp has failed.
class SsiSurfacePoint : public ::testing::Test {
protected:
    void SetUp() override
    {
        const NF_PLANE zPlane = Plane({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
        ASSERT_EQ(0, gr_CnvPlaneToNURB(kTol, &zPlane, &m_pzPlane));
        const NF_CYLINDER zCyl = Cylinder({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.0, -1.0, 3.0);
        ASSERT_EQ(0, gr_CnvCylinderToNURB(kTol, kTol[0], 0, 0, &zCyl, &m_pzCyl));
    }
    void TearDown() override
    {
        nfFreNbf(&m_pzPlane);
        nfFreNbf(&m_pzCyl);
    }
    NF_SURFACE* m_pzPlane = nullptr;
    NF_SURFACE* m_pzCyl = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(SsiSurfacePoint, NormalsOfPlaneAndCylinderArePerpendicular)
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(m_pzCyl, &u0, &u1, &v0, &v1));
    const double adUvPlane[2] = {0.5, 0.5};
    const double adUvCyl[2] = {0.5 * (u0 + u1), 0.5 * (v0 + v1)};
    // 2.0 is no cosine, so a value left unwritten cannot pass for the expected 0.
    double N1[3], N2[3], Su[3], dCos = 2.0;
    ASSERT_EQ(0, int_SsiNormVecs(kTol, m_pzPlane, m_pzCyl, adUvPlane, adUvCyl, N1, N2, &dCos));
    EXPECT_NEAR(0.0, dCos, 1e-9);
    // The absolute value accepts either direction of the plane's normal along z. The cylinder's
    // normal is radial, so its x and y parts alone must have length 1.
    EXPECT_NEAR(1.0, std::fabs(N1[2]), 1e-12);
    EXPECT_NEAR(1.0, std::hypot(N2[0], N2[1]), 1e-9);
    // Only the second surface's u derivative is requested; it must be tangent to the cylinder,
    // hence perpendicular to N2.
    ASSERT_EQ(0, int_SsiNormalAndTangentVectors(kTol, m_pzPlane, m_pzCyl, adUvPlane, adUvCyl, nullptr, nullptr,
                                                nullptr, Su, nullptr, nullptr, nullptr));
    EXPECT_NEAR(0.0, Su[0] * N2[0] + Su[1] * N2[1] + Su[2] * N2[2], 1e-9);
    EXPECT_EQ(11, int_SsiNormVecs(kTol, nullptr, m_pzCyl, adUvPlane, adUvCyl, N1, N2, &dCos));
}

TEST_F(SsiSurfacePoint, PointsNearABorderAreOnTheBoundary)
{
    // Cylinder v runs over the height -1..3 (4 units): 5 percent from the
    // bottom is 0.2 from the border, 15 percent is not tested in v.
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, gm_GetSurfParamRange(m_pzCyl, &u0, &u1, &v0, &v1));
    // The middle of the u range is outside the outer tenths, so only v can put the point near a
    // border of the cylinder.
    const double uMid = 0.5 * (u0 + u1);
    struct Row {
        double dFrac, dDist;
        int bFlag;
    } aRows[] = {{0.05, 0.3, 0}, {0.05, 0.1, 1}, {0.15, 0.7, 1}};
    // At 5 percent the 0.2 gap is within 0.3 but not within 0.1. At 15 percent the gap of 0.6 is
    // within 0.7, yet the flag stays 1 because v is past the outer tenth.
    for (const Row& r : aRows) {
        const double adParam[4] = {0.5, 0.5, uMid, v0 + r.dFrac * (v1 - v0)};
        int bFlag = -2;
        ASSERT_EQ(0, int_SsiCheckPntOnBoundary(kTol, r.dDist, m_pzPlane, m_pzCyl, adParam, &bFlag));
        EXPECT_EQ(r.bFlag, bFlag) << r.dFrac << " " << r.dDist;
    }
    const double adParam[4] = {0.5, 0.5, uMid, v0};
    EXPECT_EQ(99, int_SsiCheckPntOnBoundary(kTol, 0.1, m_pzPlane, m_pzCyl, adParam, nullptr));
    EXPECT_TRUE(m_zLog.Has("int_SsiCheckPntOnBoundary", "pbParamFlag"));
}

} // namespace
