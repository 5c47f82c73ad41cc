// The loops through a vertex, on planar faces of z = 0 around the origin
// (vertex 0): a bow tie of two triangles touching there, the same bow tie
// as one figure-eight face whose loop passes the origin twice, and a
// triangle with a degenerate edge at the origin.
#include "vuq_heal/primitives/vertex_terminal/hl_CollectLoopAroundVertex.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tjtest::P3;

class CollectLoopTest : public tjtest::TangentJoinFixture {
protected:
    void TearDown() override
    {
        erClear();
        TangentJoinFixture::TearDown();
    }
    // Triangles right (x >= |y|) and left of the origin; bOneFace joins
    // them into one loop 0 1 2 3 4 5.
    void NewBowTie(bool bOneFace)
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}};
        std::vector<uvtest::EdgeDef> vEdge = {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])},
                                              {2, 0, Line(v[2], v[0])}, {0, 3, Line(v[0], v[3])},
                                              {3, 4, Line(v[3], v[4])}, {4, 0, Line(v[4], v[0])}};
        if (bOneFace)
            m_pzBody = NewBody(v, vEdge, {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}}});
        else
            m_pzBody = NewBody(v, vEdge, {{{{{0, 1}, {1, 1}, {2, 1}}}}, {{{{3, 1}, {4, 1}, {5, 1}}}}});
    }
    // The right triangle with a degenerate edge 3 at the origin after edge 2.
    void NewTriangleWithDegenerateEdge(int iBndFlag)
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, -1, 0}, {1, 1, 0}};
        m_pzBody = NewBody(v,
                {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}, {2, 0, Line(v[2], v[0])},
                 {0, 0, Line(v[0], v[0])}},
                {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}}});
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[3], &pzCurve));
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pzCurve, 1));
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(m_vEdge[3], AX_LIST_EDGE_UVC))
            ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, iBndFlag));
    }
    // The loops listed for vertex 0.
    std::vector<AX_ELEMENT*> Collect()
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, hl_CollectLoopAroundVertex(m_vVertex.at(0), &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        if (apz == nullptr) {
            EXPECT_EQ(0, n);
        }
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    AX_ELEMENT* LoopOf(size_t iFace) const { return axtest::BrepListOf(m_vFace.at(iFace), AX_LIST_FACE_LOOP).front(); }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(CollectLoopTest, EachLoopOnceForEveryPass)
{
    // Two triangles: each loop once, though two of its UV curves touch.
    NewBowTie(false);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{LoopOf(0), LoopOf(1)}), Collect());

    // The figure eight passes twice, but only a face of status 3 is listed
    // for both passes.
    for (int iStatus : {0, 3}) {
        SCOPED_TRACE(iStatus);
        NewBowTie(true);
        ASSERT_EQ(0, ax_SetFaceCreateStatus(m_vFace.at(0), iStatus));
        const std::vector<AX_ELEMENT*> v = Collect();
        EXPECT_EQ(iStatus == 3 ? 2u : 1u, v.size());
        EXPECT_TRUE(std::all_of(v.begin(), v.end(), [&](AX_ELEMENT* p) { return p == LoopOf(0); }));
    }
}

TEST_F(CollectLoopTest, VertexWithoutUvCurvesGivesNoArray)
{
    using uvtest::Line;
    NewBody({{0, 0, 0}, {1, 0, 0}}, {{0, 1, Line({0, 0, 0}, {1, 0, 0})}}, {});
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, hl_CollectLoopAroundVertex(m_vVertex.at(0), &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

struct DegenCase {
    const char* name;
    int iBndFlag;
    bool bKept;
};

class CollectLoopDegenTest : public CollectLoopTest, public ::testing::WithParamInterface<DegenCase> {};

// A degenerate edge inside the surface is closure clutter and goes with its
// UV curve; one on the surface boundary stays.
TEST_P(CollectLoopDegenTest, InnerDegenerateEdgeIsCleanedUp)
{
    const DegenCase& c = GetParam();
    NewTriangleWithDegenerateEdge(c.iBndFlag);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{LoopOf(0)}, Collect());
    EXPECT_EQ(c.bKept ? 4u : 3u, EdgesOf(m_pzBody).size());
    EXPECT_EQ(c.bKept ? 4u : 3u, axtest::BrepListOf(LoopOf(0), AX_LIST_LOOP_UVC).size());
}

INSTANTIATE_TEST_SUITE_P(Flags, CollectLoopDegenTest,
                         ::testing::Values(DegenCase{"Inside", 0, false}, DegenCase{"Unknown", -1, false},
                                           DegenCase{"OnSide", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every corner of the clean unit cube lies on three loops, one per face,
// and collecting them leaves the body as it was.
class CollectLoopCubeTest : public axtest::RepairStepCubeFixture {};

TEST_F(CollectLoopCubeTest, CleanCubeCornerHasThreeLoops)
{
    const axtest::BrepArchiveBytes zBefore = Archive();
    for (AX_ELEMENT* pVertex : m_zCube.vVertex) {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, hl_CollectLoopAroundVertex(pVertex, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
        std::sort(v.begin(), v.end());
        EXPECT_EQ(3u, v.size());
        EXPECT_EQ(v.end(), std::adjacent_find(v.begin(), v.end()));
    }
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(zBefore, Archive());
}

} // namespace
