// UV curves of degenerate edges: the pole edge of a half sphere gets the
// segment between its neighbours' ends, laid onto its boundary line.
#include "vuq_uv/uv_repair/UvRepairTestSupport.h"

#include "vuq_uv/ax_CalculateUVOfDegEdge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using uvtest::Uv;

class DegEdgeUvTest : public uvtest::UvFaceFixture {
protected:
    // Loop: equator, meridian up, pole (degenerate), meridian down. The
    // meridian up ends at (0.0, 0.2), the meridian down (used against its
    // edge) starts at (0.01, 0.8) as the loop runs.
    void NewSphereLoop(int iPoleFlag, int iPrevFlag = 0)
    {
        NewHalfSphereFace(1.0);
        m_v = UvcsOf(m_vLoop.at(0));
        ASSERT_EQ(4u, m_v.size());
        uvtest::AttachPolyline(m_v[1], {{0.3, 0.1}, {0.0, 0.2}});
        uvtest::AttachPolyline(m_v[3], {{0.5, 0.5}, {0.01, 0.8}});
        ASSERT_EQ(0, ax_SetUvcBndFlag(m_v[1], iPrevFlag));
        ASSERT_EQ(0, ax_SetUvcBndFlag(m_v[2], iPoleFlag));
        ASSERT_EQ(0, ax_SetUvcBndFlag(m_v[3], 0));
    }
    std::vector<AX_ELEMENT*> m_v;
};

TEST_F(DegEdgeUvTest, SegmentSnapsOntoTheFlaggedLine)
{
    const double q = 0.5 * uvtest::PI;
    const struct {
        int iFlag;
        Uv a, b;
    } aCase[] = {
        {13, {0.0, 0.2}, {0.0, 0.8}},  // u-min line (u = 0)
        {3, {0.0, 0.2}, {0.0, 0.8}},
        {14, {2 * uvtest::PI, 0.2}, {2 * uvtest::PI, 0.8}},
        {2, {0.0, q}, {0.01, q}},  // v-max: the pole
        {11, {0.0, 0.0}, {0.01, 0.0}},
        {0, {0.0, 0.2}, {0.01, 0.8}},  // no line: the neighbours' ends
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iFlag);
        NewSphereLoop(c.iFlag);
        int bCreated = -1;
        ASSERT_EQ(0, ax_CalculateUVOfDegEdge2(m_vLoop.at(0), 0, &bCreated));
        EXPECT_EQ(1, bCreated);
        const std::vector<Uv> v = uvtest::ControlPointsOf(m_v[2]);
        ASSERT_EQ(2u, v.size());
        EXPECT_NEAR(c.a[0], v[0][0], 1e-12);
        EXPECT_NEAR(c.a[1], v[0][1], 1e-12);
        EXPECT_NEAR(c.b[0], v[1][0], 1e-12);
        EXPECT_NEAR(c.b[1], v[1][1], 1e-12);
        EXPECT_EQ(1, uvtest::StatusOf(m_v[2]));
        int iDir = 0;
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(m_v[2], &iDir));
        EXPECT_EQ(1, iDir);
    }
}

// Cases in which nothing is built.
TEST_F(DegEdgeUvTest, LeftAloneNextToSeamsOrWithoutNeighbourGeometry)
{
    // A seam neighbour.
    for (int iSeam : {5, 6}) {
        NewSphereLoop(2, iSeam);
        int bCreated = -1;
        ASSERT_EQ(0, ax_CalculateUVOfDegEdge2(m_vLoop.at(0), 0, &bCreated));
        EXPECT_EQ(0, bCreated);
        EXPECT_EQ(nullptr, Curve2DOf(m_v[2]));
    }
    // With the status check, a successor without 2D geometry.
    NewHalfSphereFace(1.0);
    m_v = UvcsOf(m_vLoop.at(0));
    uvtest::AttachPolyline(m_v[1], {{0.3, 0.1}, {0.0, 0.2}});
    for (AX_ELEMENT* p : m_v)
        ASSERT_EQ(0, ax_SetUvcBndFlag(p, 0));
    int bCreated = -1;
    ASSERT_EQ(0, ax_CalculateUVOfDegEdge2(m_vLoop.at(0), 1, &bCreated));
    EXPECT_EQ(0, bCreated);
    EXPECT_EQ(nullptr, Curve2DOf(m_v[2]));
}

TEST_F(DegEdgeUvTest, ExistingGeometryAndLoopsWithoutDegenerateEdgesStay)
{
    NewSphereLoop(2);
    uvtest::AttachPolyline(m_v[2], {{0.7, 0.7}, {0.9, 0.9}});
    const NW_CURVE* pzBefore = Curve2DOf(m_v[2]);
    int bCreated = -1;
    ASSERT_EQ(0, ax_CalculateUVOfDegEdge2(m_vLoop.at(0), 0, &bCreated));
    EXPECT_EQ(0, bCreated);
    EXPECT_EQ(pzBefore, Curve2DOf(m_v[2]));

    NewCylinderFace(1.0, 2.0);
    ASSERT_EQ(0, ax_CalculateUVOfDegEdge2(m_vLoop.at(0), 0, &bCreated));
    EXPECT_EQ(0, bCreated);
    for (AX_ELEMENT* p : UvcsOf(m_vLoop.at(0)))
        EXPECT_EQ(nullptr, Curve2DOf(p));
    EXPECT_EQ(1, ax_CalculateUVOfDegEdge2(nullptr, 0, &bCreated));
}

} // namespace
