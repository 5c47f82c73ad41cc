// Removing an edge of a square face and merging its two vertices.
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"

#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uvtest::P3;

enum class Extra { None, ForbidEnd, ForbidBoth, WireAtEnd };

struct KeepCase {
    const char* acName;
    int iKeepId;
    Extra eExtra;
    int iKeptId;  // vertex 1 is the edge's start, 2 its end
};

class RemoveEdgeTest : public uvtest::UvFaceFixture, public ::testing::WithParamInterface<KeepCase> {
protected:
    // The square 0..4 on the plane; edge 0 runs from vertex 1 to vertex 2.
    void NewSquare()
    {
        m_v = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
        std::vector<uvtest::EdgeDef> vEdge;
        for (int i = 0; i < 4; ++i)
            vEdge.push_back({i, (i + 1) % 4, uvtest::Line(m_v[i], m_v[(i + 1) % 4])});
        m_pzBody = NewFace(geotest::Plane({0, 0, 0}, {4, 0, 0}, {0, 4, 0}).release(), m_v, vEdge,
                           {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    // A wire edge from the vertex to a new one, or closed on the vertex.
    AX_ELEMENT* AddWire(AX_ELEMENT* pVertex, bool bClosed, int iId)
    {
        AX_ELEMENT* pOther = pVertex;
        const double ad[3] = {2, -2, 0};
        if (!bClosed) {
            EXPECT_EQ(0, ax_AddVertex(iId, 0, 1, 1, 0, -1, ad, &pOther));
        }
        NW_CURVE* pz = uvtest::Line({4, 0, 0}, {2, -2, 0});
        AX_ELEMENT* pEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEdge2(iId, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1, 0, 4, pz->mord, pz->ncpnt, nullptr, nullptr,
                                    pz, &pEdge));
        nwFreNbs(&pz);
        EXPECT_EQ(0, ax_AttachVertexToEdge(pEdge, pVertex, pOther));
        return pEdge;
    }
    static bool Exists(int iId)
    {
        AX_ELEMENT* p = nullptr;
        const bool b = ax_ckvxid(iId, &p) == 0 && p != nullptr;
        erClear();
        return b;
    }
    std::vector<P3> m_v;
    _AX_BODY* m_pzBody = nullptr;
};

// The kept vertex: the one asked for, the one that must not change, the
// one with more edges, the start on a tie.
TEST_P(RemoveEdgeTest, KeepsTheChosenVertex)
{
    const KeepCase& z = GetParam();
    NewSquare();
    AX_ELEMENT* apV[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_GetEdgeVertices(m_vEdge[0], &apV[0], &apV[1]));
    if (z.eExtra == Extra::ForbidEnd || z.eExtra == Extra::ForbidBoth) {
        ASSERT_EQ(0, ax_MarkForbidChangeElement(apV[1], AX_FORBID_TYPE_PLAIN));
    }
    if (z.eExtra == Extra::ForbidBoth) {
        ASSERT_EQ(0, ax_MarkForbidChangeElement(apV[0], AX_FORBID_TYPE_PLAIN));
    }
    if (z.eExtra == Extra::WireAtEnd)
        AddWire(apV[1], false, 9);
    AX_ELEMENT* pEdge = m_vEdge[0];
    ASSERT_EQ(0, ax_RemoveEdgeAndMergeVertex2(0, 0, z.iKeepId, &pEdge));
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_TRUE(Exists(z.iKeptId));
    EXPECT_FALSE(Exists(3 - z.iKeptId));
    EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE) - (z.eExtra == Extra::WireAtEnd ? 1 : 0));
    ASSERT_EQ(3u, UvcsOf(m_vLoop.at(0)).size());
    // The neighbours meet at the kept vertex.
    AX_ELEMENT* pEnd = nullptr;
    AX_ELEMENT* pStart = nullptr;
    ASSERT_EQ(0, ax_GetEdgeEndVertex(m_vEdge[3], &pEnd));
    ASSERT_EQ(0, ax_GetEdgeStartVertex(m_vEdge[1], &pStart));
    EXPECT_EQ(pStart, pEnd);
}

INSTANTIATE_TEST_SUITE_P(Choices, RemoveEdgeTest,
                         ::testing::Values(KeepCase{"TieKeepsStart", -1, Extra::None, 1},
                                           KeepCase{"AskedForEnd", 2, Extra::None, 2},
                                           KeepCase{"ForbiddenEndKept", -1, Extra::ForbidEnd, 2},
                                           KeepCase{"BothForbiddenTieKeepsStart", -1, Extra::ForbidBoth, 1},
                                           KeepCase{"MoreEdgesAtEnd", -1, Extra::WireAtEnd, 2}),
                         [](const ::testing::TestParamInfo<KeepCase>& info) {
                             return std::string(info.param.acName);
                         });

// An edge closed on one vertex takes the vertex with it when nothing else
// uses it; a null handle is refused.
TEST_F(RemoveEdgeTest, ClosedEdgeTakesItsLoneVertex)
{
    NewSquare();
    const double ad[3] = {9, 9, 9};
    AX_ELEMENT* pLone = nullptr;
    ASSERT_EQ(0, ax_AddVertex(7, 0, 1, 1, 0, -1, ad, &pLone));
    AX_ELEMENT* pEdge = AddWire(pLone, true, 8);
    ASSERT_TRUE(Exists(7));
    ASSERT_EQ(0, ax_RemoveEdgeAndMergeVertex(0, &pEdge));
    EXPECT_EQ(nullptr, pEdge);
    EXPECT_FALSE(Exists(7));
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(1, ax_RemoveEdgeAndMergeVertex(0, nullptr));
    AX_ELEMENT* pNull = nullptr;
    EXPECT_EQ(1, ax_RemoveEdgeAndMergeVertex(0, &pNull));
}

// Bodies number their vertices each from 1. With switch 116 CHECK_ALL_INDEX
// set, which has id lookups search every body of the model in list order,
// removing an edge of the second square still merges that square's own
// vertices and leaves the first square whole.
TEST_F(RemoveEdgeTest, MergesInTheEdgesOwnBody)
{
    NewSquare();
    _AX_BODY* pzFirst = m_pzBody;
    NewSquare();
    ASSERT_NE(pzFirst, m_pzBody);
    ax_SetSwitch(AX_SW_CHECK_ALL_INDEX, 1);
    AX_ELEMENT* pEdge = m_vEdge[0];
    const int iRc = ax_RemoveEdgeAndMergeVertex(0, &pEdge);
    ax_SetSwitch(AX_SW_CHECK_ALL_INDEX, 0);
    ASSERT_EQ(0, iRc);
    EXPECT_EQ(4, axtest::BrepCount(pzFirst, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(4, axtest::BrepCount(pzFirst, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckBodyTopology(pzFirst, false));
    EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    AX_ELEMENT* pEnd = nullptr;
    AX_ELEMENT* pStart = nullptr;
    ASSERT_EQ(0, ax_GetEdgeEndVertex(m_vEdge[3], &pEnd));
    ASSERT_EQ(0, ax_GetEdgeStartVertex(m_vEdge[1], &pStart));
    EXPECT_EQ(pStart, pEnd);
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

} // namespace
