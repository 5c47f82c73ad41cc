// The 2D box test on a table of cases, and the breaking of a cube's top by
// two boxes, judged by face counts, free edges and the volume.
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneBreaking.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace {

TEST(AreIntersecting2DBoxesTest, OverlapOrAGapUpToTheLimitInBothDirections)
{
    struct Case {
        const char* acName;
        ST_2D_BOX zB;
        double dGap;
        bool bExpected;
    };
    const ST_2D_BOX zA = {0, 0, 2, 1};
    const Case aCase[] = {
        {"overlapping", {1, 0.5, 3, 2}, 0.0, true},
        {"touching in u", {2, 0, 3, 1}, 0.0, true},
        {"apart by exactly the gap", {2.5, 0, 3, 1}, 0.5, true},
        {"apart by more than the gap", {2.6, 0, 3, 1}, 0.5, false},
        {"overlapping in u, apart in v", {0, 1.2, 2, 2}, 0.1, false},
        {"inside", {0.5, 0.25, 1, 0.5}, 0.0, true},
        {"corner to corner", {2, 1, 3, 2}, 0.0, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bExpected, st_AreIntersecting2DBoxes(zA, c.zB, c.dGap));
        EXPECT_EQ(c.bExpected, st_AreIntersecting2DBoxes(c.zB, zA, c.dGap));
    }
}

class PlaneBreakingTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b, 10, 10, 10);
        m_zOpt.m_dTolDeviation = 0.1;
        m_zOpt.m_dParamC = 0.4;
        m_zOpt.m_dTolGap = 0.2;
    }
    // The faces whose vertices all lie at z = dLevel.
    std::vector<AX_ELEMENT*> FacesAtZ(double dLevel)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(m_zBox.pzBody, AX_LIST_BODY_FACE)) {
            int nVertex = 0;
            AX_ELEMENT** apzVertex = nullptr;
            EXPECT_EQ(0, ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex));
            bool bAll = nVertex > 0;
            for (AX_ELEMENT* pzVertex : steptest::TakeArray(nVertex, apzVertex)) {
                double p[3];
                EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p));
                bAll = bAll && std::fabs(p[2] - dLevel) < 1e-9;
            }
            if (bAll)
                v.push_back(pzFace);
        }
        return v;
    }
    size_t FaceCount() { return axtest::BrepListOf(m_zBox.pzBody, AX_LIST_BODY_FACE).size(); }
    size_t FreeEdgeCount()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectFreeEdgeInBody(reinterpret_cast<AX_ELEMENT*>(m_zBox.pzBody), &n, &apz));
        return steptest::TakeArray(n, apz).size();
    }
    std::set<int32_t> Indices(const std::vector<AX_ELEMENT*>& v)
    {
        std::set<int32_t> set;
        for (AX_ELEMENT* p : v) {
            int32_t i = 0;
            EXPECT_EQ(0, ax_getidx(p, &i));
            set.insert(i);
        }
        return set;
    }
    steptest::PlainBox m_zBox;
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{};
};

TEST_F(PlaneBreakingTest, NoNeighbourBoxesLeaveThePlaneUnbroken)
{
    const std::vector<AX_ELEMENT*> vTop = FacesAtZ(10);
    ASSERT_EQ(1u, vTop.size());
    const double adPnt[3] = {5, 5, 10};
    const ST_2D_BOX zPlane = {0, 0, 10, 10};
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, st_BreakPlaneByNeighborPlane(m_zBox.pzBody, nullptr, 2, Indices(vTop), adPnt, zPlane, {}, &m_zOpt));
    EXPECT_EQ(6u, FaceCount());
    EXPECT_EQ(vTop, FacesAtZ(10));
}

// Walls along two boxes on the top of a 10 x 10 x 10 cube cut it into the
// two boxes' squares and the rest; no piece of a wall, nor the rectangle
// under the walls, stays; the cube stays closed with its volume.
TEST_F(PlaneBreakingTest, TwoBoxesBreakTheTopAndNoWallStays)
{
    std::vector<AX_ELEMENT*> vTop = FacesAtZ(10);
    ASSERT_EQ(1u, vTop.size());
    const double adPnt[3] = {5, 5, 10};
    const std::vector<ST_2D_BOX> vBox = {{2, 2, 4, 4}, {6, 6, 8, 8}};
    // The hand-over of attributes to the new pieces comes last; its result
    // is not judged here, the body is.
    st_BreakPlaneByMergedBox(m_zBox.pzBody, nullptr, 2, 1, vTop.data(), adPnt, vBox, &m_zOpt);
    EXPECT_EQ(3u, FacesAtZ(10).size());
    EXPECT_EQ(8u, FaceCount());
    EXPECT_EQ(0u, FreeEdgeCount());
    EXPECT_TRUE(FacesAtZ(9.5).empty());
    EXPECT_NEAR(1000.0, steptest::PlanarBodyVolume(m_zBox.pzBody), 1e-6);
}

} // namespace
