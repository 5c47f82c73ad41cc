// Faces built from directed edges: loops traced turning sharpest left,
// faces divided by edges inside them, inner loops merged, holes kept, and
// nothing new left behind after a failure.
#include "vuq_topology/wireframe_faces/ax_MakeFacesEnclosedByEdges.h"

#include "vuq_topology/wireframe_faces/WireframeFacesTestSupport.h"
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tjtest::P3;
using vuq::KtpDirectedEdge;
using Loops = std::vector<std::vector<int>>;

class MakeFacesTest : public wftest::WireframeFacesFixture {
protected:
    KtpDirectedEdge D(int iEdge, int iDir) const { return KtpDirectedEdge(m_vEdge.at(iEdge), iDir); }
};

// The square's sides counter-clockwise and the diagonal both ways: the
// trace from side 0 turns at corner 2 onto the diagonal back (triangle 0,
// 1, diagonal reversed); from side 2 it gives the other triangle. Every
// other directed edge is then used.
TEST_F(MakeFacesTest, TracedLoopsKeepTheirRegionOnTheLeft)
{
    NewWireSquare();
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_pzTSur, &pzSurface));
    const struct {
        const char* acName;
        std::vector<std::pair<int, int>> vEdge;
        Loops vvExpected;
    } azCase[] = {
        {"SquareAndDiagonal", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {8, 1}, {8, -1}}, {{1, 2, -9}, {3, 4, 9}}},
        {"SquareWithDanglingEdge", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, {{1, 2, 3, 4}}},
        // Run clockwise the loop closes all the same: its region (the
        // outside) lies on its left.
        {"Clockwise", {{3, -1}, {2, -1}, {1, -1}, {0, -1}}, {{-1, -4, -3, -2}}},
        {"NoLoop", {{8, 1}, {4, 1}}, {}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        std::vector<KtpDirectedEdge> vEdge;
        for (const auto& e : c.vEdge)
            vEdge.push_back(D(e.first, e.second));
        st_VertexMap zMap;
        ASSERT_EQ(0, st_CollectVertexData(adTol, 0.01, m_pzTSur, vEdge, zMap));
        st_SortVertexData(adTol, 0.01, pzSurface, zMap);
        AX_ELEMENT* pzFace = nullptr;
        ASSERT_EQ(0, st_MakeFaceWithEnclosedEdgeLoops(vEdge, zMap, m_pzTSur, nullptr, &pzFace));
        EXPECT_EQ(c.vvExpected, LoopsOf(pzFace));
        ASSERT_EQ(0, ax_delfac(1, pzFace));
    }
}

TEST_F(MakeFacesTest, ASquareDividedByItsDiagonalGivesTwoTriangles)
{
    NewSquareFaces({{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}});
    AX_ELEMENT* const pzSquare = m_vFace[0];
    const int iMaxBefore = MaxFaceId();
    AX_ELEMENT* pzDiagonal = m_vEdge[8];
    std::vector<AX_ELEMENT*> vFace = {pzSquare};
    ASSERT_EQ(0, ax_DivideFaceByEdgesIncludedInFace(adTol, -1.0, pzSquare, 1, &pzDiagonal, &vFace));
    ASSERT_EQ(2u, vFace.size());
    Loops vvAll;
    for (AX_ELEMENT* pzFace : vFace) {
        EXPECT_GT(IdOf(pzFace), iMaxBefore);
        EXPECT_NEAR(50.0, Area(pzFace), 1e-6);
        for (const auto& v : LoopsOf(pzFace))
            vvAll.push_back(v);
    }
    EXPECT_EQ((Loops{{1, 2, -9}, {3, 4, 9}}), vvAll);
    // The square stays for the caller; no other face was left behind.
    EXPECT_NEAR(100.0, Area(pzSquare), 1e-6);
    EXPECT_EQ(3u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
}

// A given edge on the boundary adds only the missing direction; a face
// with a hole divided by a cut from its corner to the hole keeps one loop
// running out along the cut and back.
TEST_F(MakeFacesTest, DivisionByAnEdgeOnTheBoundaryOrAcrossToTheHole)
{
    NewSquareFaces({{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{7, -1}, {6, -1}, {5, -1}, {4, -1}}}});
    AX_ELEMENT* pzSide = m_vEdge[0];
    std::vector<AX_ELEMENT*> vFace;
    ASSERT_EQ(0, ax_DivideFaceByEdgesIncludedInFace(adTol, -1.0, m_vFace[0], 1, &pzSide, &vFace));
    ASSERT_EQ(1u, vFace.size());
    EXPECT_NEAR(84.0, Area(vFace[0]), 1e-6);
    EXPECT_EQ((Loops{{1, 2, 3, 4}, {-5, -8, -7, -6}}), LoopsOf(vFace[0]));
}

TEST_F(MakeFacesTest, FreeEdgesOfASquareWithAHoleMakeOneFaceWithAHole)
{
    NewWireSquare();
    const std::vector<KtpDirectedEdge> vEdge = {D(0, 1), D(1, 1),  D(2, 1),  D(3, 1),
                                                D(7, -1), D(6, -1), D(5, -1), D(4, -1)};
    std::vector<AX_ELEMENT*> vFace;
    std::vector<std::vector<KtpDirectedEdge>> vvPiece;
    ASSERT_EQ(0, ax_MakeFacesEnclosedByEdges(adTol, -1.0, m_pzTSur, vEdge, std::vector<int>(8, 0), &vFace, &vvPiece));
    ASSERT_EQ(1u, vFace.size());
    EXPECT_NEAR(84.0, Area(vFace[0]), 1e-6);
    EXPECT_EQ((Loops{{1, 2, 3, 4}, {-5, -8, -7, -6}}), LoopsOf(vFace[0]));
    // Nothing to break: every edge is its own single piece, run as given.
    ASSERT_EQ(8u, vvPiece.size());
    for (size_t i = 0; i < vvPiece.size(); ++i) {
        ASSERT_EQ(1u, vvPiece[i].size()) << i;
        EXPECT_TRUE(vvPiece[i][0] == vEdge[i]) << i;
    }
}

// Edges that close no loop give a face without loops, which cannot be
// divided: the call fails, leaves no face behind and keeps the edges.
TEST_F(MakeFacesTest, AFailureLeavesNoNewFaceAndKeepsTheEdges)
{
    NewWireSquare();
    const int iMaxBefore = MaxFaceId();
    const struct {
        const char* acName;
        std::vector<KtpDirectedEdge> vEdge;
    } azCase[] = {
        {"NoClosedLoop", {D(8, 1), D(4, 1)}},
        {"NoEdge", {}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        std::vector<AX_ELEMENT*> vFace = {nullptr};
        EXPECT_EQ(99, ax_MakeFacesEnclosedByEdges(adTol, -1.0, m_pzTSur, c.vEdge,
                                                   std::vector<int>(c.vEdge.size(), 0), &vFace, nullptr));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_MakeFacesEnclosedByEdges", "st_MakeFacesEnclosedByEdges"));
        for (int iId = iMaxBefore + 1; iId <= MaxFaceId(); ++iId) {
            AX_ELEMENT* pz = nullptr;
            EXPECT_TRUE(ax_ckfcid(iId, &pz) != 0 || pz == nullptr) << iId;
        }
        // The uniting broke the diagonal at the hole's corner on it; that
        // stays, and every edge is a free edge again.
        const std::vector<AX_ELEMENT*> vEdge = EdgesOf(m_pzBody);
        EXPECT_EQ(10u, vEdge.size());
        for (AX_ELEMENT* pzEdge : vEdge)
            EXPECT_TRUE(axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC).empty()) << IdOf(pzEdge);
    }
}

// Two holes sharing their middle edge become one hole without it; the
// given face is replaced.
TEST_F(MakeFacesTest, InnerLoopsSharingAnEdgeMerge)
{
    const std::vector<P3> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {3, 3, 0},
                               {5, 3, 0}, {7, 3, 0},  {7, 7, 0},   {5, 7, 0},  {3, 7, 0}};
    std::vector<uvtest::EdgeDef> vEdge;
    const std::vector<std::pair<int, int>> vEnd = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                                   {6, 7}, {7, 8}, {8, 9}, {9, 4}, {5, 8}};
    for (const auto& e : vEnd)
        vEdge.push_back({e.first, e.second, uvtest::Line(v[e.first], v[e.second])});
    // Holes clockwise: left (4, 5, 8, 9) and right (5, 6, 7, 8).
    m_pzBody = NewBody(v, vEdge,
            {{{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{9, -1}, {8, -1}, {10, -1}, {4, -1}}, {{10, 1}, {7, -1}, {6, -1}, {5, -1}}}}});
    ASSERT_EQ(0, ax_stfcpu(m_vFace[0]));
    const int32_t iGivenId = IdOf(m_vFace[0]);
    std::vector<AX_ELEMENT*> vFace;
    ASSERT_EQ(0, st_MergeInnerLoopsInFace(m_vFace[0], &vFace));
    ASSERT_EQ(1u, vFace.size());
    EXPECT_NEAR(84.0, Area(vFace[0]), 1e-6);
    const Loops vv = LoopsOf(vFace[0]);
    ASSERT_EQ(2u, vv.size());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), vv[0]);
    EXPECT_EQ(6u, vv[1].size());
    EXPECT_EQ(vv[1].end(), std::find_if(vv[1].begin(), vv[1].end(), [](int i) { return std::abs(i) == 11; }));
    AX_ELEMENT* pz = nullptr;
    EXPECT_TRUE(ax_ckfcid(iGivenId, &pz) != 0 || pz == nullptr);
}

TEST_F(MakeFacesTest, FaceWithoutSharedInnerEdgesStays)
{
    NewSquareFaces({{{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{7, -1}, {6, -1}, {5, -1}, {4, -1}}}});
    std::vector<AX_ELEMENT*> vFace;
    ASSERT_EQ(0, st_CleanSliverInnerLoopInFace(m_vFace[0]));
    ASSERT_EQ(0, st_MergeInnerLoopsInFace(m_vFace[0], &vFace));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vFace[0]}, vFace);
    EXPECT_EQ(2u, LoopsOf(m_vFace[0]).size());
}

} // namespace
