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
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &m_s));
    }
    std::vector<AX_ELEMENT*> m_v;
    double m_adTol[3] = {0, 0, 0};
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
