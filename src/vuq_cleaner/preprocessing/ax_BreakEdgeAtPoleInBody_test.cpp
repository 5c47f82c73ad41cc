// Breaking edges at poles over a body built with the kernel's builder: a
// face on the triangle patch whose side u = 0 collapses to the pole
// (0, 0, 0), with a loop (-1,0,0) -> (1,0,0) -> (1,1,0) whose first edge
// runs through the pole, beside a box without poles. The through edge is
// split at the pole (3 + 12 edges become 4 + 12, a vertex at the pole);
// without the pole nothing changes.
#include "vuq_cleaner/preprocessing/ax_BreakEdgeAtPoleInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

class BreakEdgeAtPoleInBodyTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.01));
    }
    void Build(bool bPole)
    {
        m_pzBody = NewKernelBody();
        BrepBodyBuilder b(m_pzBody);
        AddBox(b, {5, 5, 5}, {2, 2, 2});
        AX_ELEMENT* a = b.AddVertex({-1, 0, 0});
        AX_ELEMENT* c = b.AddVertex({1, 0, 0});
        AX_ELEMENT* d = b.AddVertex({1, 1, 0});
        AX_ELEMENT* e1 = b.AddLineEdge(a, c);
        AX_ELEMENT* e2 = b.AddLineEdge(c, d);
        AX_ELEMENT* e3 = b.AddLineEdge(d, a);
        const double y0 = bPole ? 0.0 : -0.5, y1 = bPole ? 0.0 : 0.5;
        const double adCpnt[16] = {0, y0, 0, 1, 0, y1, 0, 1, 1, -1, 0, 1, 1, 1, 0, 1};
        const double adKnot[4] = {0, 0, 1, 1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pz));
        geotest::SetFlags(pz, 0);
        pz->upolflg = bPole ? 1 : 0;
        fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), geotest::SurfacePtr(pz),
                                 {{e1, 1, {0.5, 0}, {0.5, 1}, 0}, {e2, 1, {0.5, 1}, {1, 1}, 0},
                                  {e3, 1, {1, 1}, {0.5, 0}, 0}});
        b.AddVolume();  // gives the builder's elements their ids back
    }
    std::vector<std::array<double, 3>> VertexPoints()
    {
        std::vector<std::array<double, 3>> v;
        for (AX_ELEMENT* pVertex : BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
            std::array<double, 3> p{};
            EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
            v.push_back(p);
        }
        return v;
    }
    // The end points of every edge, in list order.
    std::vector<std::array<double, 6>> EdgeEnds()
    {
        std::vector<std::array<double, 6>> v;
        for (AX_ELEMENT* pEdge : BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
            AX_ELEMENT* apz[2] = {nullptr, nullptr};
            EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &apz[0], &apz[1]));
            std::array<double, 6> e{};
            EXPECT_EQ(0, ax_GetVertexGeometry(apz[0], e.data()));
            EXPECT_EQ(0, ax_GetVertexGeometry(apz[1], e.data() + 3));
            v.push_back(e);
        }
        return v;
    }
    AX_ELEMENT* Body() { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(BreakEdgeAtPoleInBodyTest, AnEdgeThroughAPoleIsSplitThere)
{
    Build(true);
    ASSERT_EQ(15, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    ASSERT_EQ(0, ax_BreakEdgeAtPoleInBody(Body(), 0, 1));
    EXPECT_EQ(16, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    int nAtPole = 0;
    for (const auto& p : VertexPoints())
        nAtPole += std::hypot(p[0], std::hypot(p[1], p[2])) < 1e-9 ? 1 : 0;
    EXPECT_EQ(1, nAtPole);
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, false));
    // The pole lies on a vertex now: a second walk breaks nothing.
    ASSERT_EQ(0, ax_BreakEdgeAtPoleInBody(Body(), 0, 0));
    EXPECT_EQ(16, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
}

TEST_F(BreakEdgeAtPoleInBodyTest, ABodyWithoutPolesIsLeftAsItWas)
{
    Build(false);
    const auto vVertex = VertexPoints();
    const auto vEdge = EdgeEnds();
    ASSERT_EQ(0, ax_BreakEdgeAtPoleInBody(Body(), 0, 1));
    EXPECT_EQ(vVertex, VertexPoints());
    EXPECT_EQ(vEdge, EdgeEnds());
}

TEST_F(BreakEdgeAtPoleInBodyTest, ANullBodyIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_NE(0, ax_BreakEdgeAtPoleInBody(nullptr, 0, 1));
}

} // namespace
