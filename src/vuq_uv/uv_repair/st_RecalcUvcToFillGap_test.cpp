// UV gaps between consecutive UV curves: the coincidence test that tells a
// true joint from two points on either side of a seam, the closed-loop test
// built on it, and the gap walk on a loop that needs nothing.
#include "vuq_uv/uv_repair/UvRepairTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_uv/uv_repair/ax_IsCoincidentUv.h"
#include "vuq_uv/uv_repair/st_RecalcUvcToFillGap.h"
#include "vuq_uv/uv_repair/st_RevocerUnstableResultAtFirstOfLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using uvtest::Uv;

class UvGapTest : public uvtest::UvFaceFixture {
protected:
    // The cylinder loop closed in UV: bottom (0, 0)-(2 pi, 0), seam up at
    // u = 2 pi, top (against its edge), seam down at u = 0.
    void NewClosedLoop()
    {
        NewCylinderFace(1.0, 2.0);
        m_v = UvcsOf(m_vLoop.at(0));
        ASSERT_EQ(4u, m_v.size());
        const double t = 2 * uvtest::PI;
        uvtest::AttachPolyline(m_v[0], {{0.0, 0.0}, {t, 0.0}});
        uvtest::AttachPolyline(m_v[1], {{t, 0.0}, {t, 2.0}});
        uvtest::AttachPolyline(m_v[2], {{0.0, 2.0}, {t, 2.0}});
        uvtest::AttachPolyline(m_v[3], {{0.0, 0.0}, {0.0, 2.0}});
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        // On the unit cylinder a UV distance is a 3D one: the distance
        // tolerance bounds both.
        m_dUvTol = m_adTol[2];
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &m_s));
    }
    std::vector<AX_ELEMENT*> m_v;
    double m_adTol[3] = {0, 0, 0};
    double m_dUvTol = 0.0;
    NF_SURFACE* m_s = nullptr;
};

TEST_F(UvGapTest, CoincidenceNeedsTheSurfaceBetweenThePoints)
{
    NewClosedLoop();
    const double t = 2 * uvtest::PI, d = m_adTol[2];
    const struct {
        Uv a, b;
        int bExpected;
    } aCase[] = {
        {{1.0, 1.0}, {1.0, 1.0}, 1},
        {{1.0, 1.0}, {1.0 + 0.1 * d, 1.0}, 1},   // within the distance on the surface
        {{0.0, 1.0}, {t, 1.0}, 0},               // the seam's two lines: one 3D point
        {{0.0, 0.0}, {t, 0.0}, 0},
        {{1.0, 1.0}, {1.0, 1.0 + 10 * d}, 0},    // apart in space
    };
    for (const auto& c : aCase) {
        int bCoincident = -1;
        ASSERT_EQ(0, ax_IsCoincidentUv(m_adTol, d, m_s, c.a.data(), c.b.data(), &bCoincident));
        EXPECT_EQ(c.bExpected, bCoincident) << c.a[0] << "," << c.a[1] << " " << c.b[0] << "," << c.b[1];
    }
}

TEST_F(UvGapTest, ClosedLoopAndItsFirstOpenCurve)
{
    NewClosedLoop();
    int bClosed = -1;
    AX_ELEMENT* pOpen = m_v[0];
    ASSERT_EQ(0, ax_IsClosedLoopInUvSpace(m_adTol, m_adTol[2], m_vLoop.at(0), &bClosed, &pOpen));
    EXPECT_EQ(1, bClosed);
    EXPECT_EQ(nullptr, pOpen);
    // The seam down moved onto the other seam line: the bottom circle no
    // longer starts where it ends.
    uvtest::AttachPolyline(m_v[3], {{2 * uvtest::PI, 0.0}, {2 * uvtest::PI, 2.0}});
    ASSERT_EQ(0, ax_IsClosedLoopInUvSpace(m_adTol, m_adTol[2], m_vLoop.at(0), &bClosed, &pOpen));
    EXPECT_EQ(0, bClosed);
    EXPECT_EQ(m_v[0], pOpen);
}

// A loop closed in UV is left as it is, and so are the curves of seam edges.
TEST_F(UvGapTest, NothingToFillLeavesTheCurves)
{
    NewClosedLoop();
    std::vector<const NW_CURVE*> vBefore;
    for (AX_ELEMENT* p : m_v)
        vBefore.push_back(Curve2DOf(p));
    int bChanged = 0;
    ASSERT_EQ(0, st_RecalcUvcToFillGap(m_adTol, m_adTol[2], m_vLoop.at(0), 0, nullptr, &bChanged));
    EXPECT_EQ(0, bChanged);
    for (size_t i = 0; i < m_v.size(); ++i)
        EXPECT_EQ(vBefore[i], Curve2DOf(m_v[i]));
}

// One circle of the closed loop made on the wrong side of the seam at one
// end (it runs back to where it started through the wrong half): the gap at
// that vertex is filled by computing the circle again from its neighbour's
// end, through the pair of the last and first curves for the bottom and
// from the far end for the top, whose seam neighbour cannot move.
TEST_F(UvGapTest, CurveMovedAcrossTheSeamIsComputedAgainOnItsEdge)
{
    const double t = 2 * uvtest::PI;
    const struct {
        size_t iMoved;
        std::vector<Uv> vWrong;  // in the geometry's order
    } aCase[] = {
        {0, {{t, 0.0}, {0.5 * t, 0.0}, {t, 0.0}}},  // starts on the far seam line
        {2, {{t, 2.0}, {0.5 * t, 2.0}, {t, 2.0}}},  // ends (in loop order) there
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iMoved);
        NewClosedLoop();
        uvtest::AttachPolyline(m_v[c.iMoved], c.vWrong);
        int bClosed = -1;
        ASSERT_EQ(0, ax_IsClosedLoopInUvSpace(m_adTol, m_adTol[2], m_vLoop.at(0), &bClosed, nullptr));
        ASSERT_EQ(0, bClosed);
        std::vector<const NW_CURVE*> vBefore;
        for (AX_ELEMENT* p : m_v)
            vBefore.push_back(Curve2DOf(p));
        int bChanged = 0;
        ASSERT_EQ(0, st_RecalcUvcToFillGap(m_adTol, m_adTol[2], m_vLoop.at(0), 0, nullptr, &bChanged));
        EXPECT_EQ(1, bChanged);
        for (size_t i = 0; i < m_v.size(); ++i) {
            if (i != c.iMoved) {
                EXPECT_EQ(vBefore[i], Curve2DOf(m_v[i])) << i;
            }
        }
        EXPECT_EQ(-1, uvtest::FlagOf(m_v[c.iMoved]));
        EXPECT_EQ(1, uvtest::StatusOf(m_v[c.iMoved]));
        EXPECT_LT(LoopGap(m_vLoop.at(0)), m_dUvTol);
        ASSERT_EQ(0, ax_IsClosedLoopInUvSpace(m_adTol, m_adTol[2], m_vLoop.at(0), &bClosed, nullptr));
        EXPECT_EQ(1, bClosed);
        EXPECT_LT(MaxImageGap(m_v[c.iMoved], m_s, 256), m_adTol[2]);
        // Once around: u runs from one seam line to the other.
        const NW_CURVE* pz = Curve2DOf(m_v[c.iMoved]);
        ASSERT_NE(nullptr, pz);
        EXPECT_NEAR(t, std::fabs(EndOf(pz)[0] - StartOf(pz)[0]), m_dUvTol);
        for (const Uv& p : uvtest::ControlPointsOf(m_v[c.iMoved])) {
            EXPECT_GE(p[0], -m_dUvTol);
            EXPECT_LE(p[0], t + m_dUvTol);
        }
    }
}

TEST(UvRangeTest, PointsAreClampedIntoTheRange)
{
    const double r[4] = {0.0, 2.0, -1.0, 1.0};
    const struct {
        Uv in, out;
    } aCase[] = {{{0.5, 0.5}, {0.5, 0.5}}, {{-0.1, 0.5}, {0.0, 0.5}}, {{2.5, -3.0}, {2.0, -1.0}}, {{1.0, 1.5}, {1.0, 1.0}}};
    for (const auto& c : aCase) {
        double ad[2];
        st_ValidateUvIntoRange(r, c.in.data(), ad);
        EXPECT_DOUBLE_EQ(c.out[0], ad[0]);
        EXPECT_DOUBLE_EQ(c.out[1], ad[1]);
    }
}

} // namespace
