// Chains of edges between the same two faces on factory bodies: the unit
// cube whose top meets the front face along three edges (the top's outline
// has corners at x = 1/3 and 2/3 on y = 0) gets one edge there on the line
// where the two planes meet; the cube is whole again (12 edges, closed,
// volume 1).
#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFaces.h"

#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFacesInBody.h"
#include "vuq_simplify/face_merge/FaceMergeTestSupport.h"

#include "vuq_cleaner/healing_driver/faces_slivers/TiledTopBoxTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

class SimplifyEdgesOnSameFacesTest : public degentest::DegenerateRepairFixture {
protected:
    // The cube whose top edge along the front (y = 0) is split at the
    // given x positions.
    degentest::TiledTopBox SplitFrontTop(const std::vector<double>& vX)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        degentest::TopTile t;
        t.vOuter.push_back({0, 0});
        for (double x : vX)
            t.vOuter.push_back({x, 0});
        t.vOuter.insert(t.vOuter.end(), {{1, 0}, {1, 1}, {0, 1}});
        degentest::TiledTopBox z = degentest::AddTiledTopBox(b, {t});
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        return z;
    }
    // The edges whose ends both lie on the line y = 0, z = 1.
    std::vector<AX_ELEMENT*> FrontTopEdges()
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            AX_ELEMENT* apVertex[2] = {nullptr, nullptr};
            EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &apVertex[0], &apVertex[1]));
            bool bOn = true;
            for (AX_ELEMENT* pVertex : apVertex) {
                double ad[3] = {0, 0, 0};
                EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, ad));
                bOn = bOn && std::fabs(ad[1]) < 1e-12 && std::fabs(ad[2] - 1.0) < 1e-12;
            }
            if (bOn)
                v.push_back(pEdge);
        }
        return v;
    }
};

// One, two and three split points: the chain of edges between the top and
// the front becomes one edge from (0, 0, 1) to (1, 0, 1) whose curve lies on
// the line; each face keeps one loop of four uses; the shell stays closed
// with volume 1.
TEST_F(SimplifyEdgesOnSameFacesTest, ChainAlongOneIntersectionBecomesOneEdge)
{
    for (const std::vector<double>& vX : {std::vector<double>{0.5}, std::vector<double>{1.0 / 3, 2.0 / 3},
                                          std::vector<double>{0.25, 0.5, 0.75}}) {
        SCOPED_TRACE(vX.size());
        const degentest::TiledTopBox z = SplitFrontTop(vX);
        std::vector<AX_ELEMENT*> vChain = FrontTopEdges();
        ASSERT_EQ(vX.size() + 1, vChain.size());
        EXPECT_EQ(0, sp_SimplifyEdgesOnSameFaces(static_cast<int>(vChain.size()), vChain.data(), 0.01, -1.0));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
        const std::vector<AX_ELEMENT*> vNew = FrontTopEdges();
        ASSERT_EQ(1u, vNew.size());
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(vNew[0], &pzCurve));
        double adTol[3] = {1e-9, 1e-12, 1e-6};
        for (int i = 0; i <= 10; ++i) {
            double t0 = 0, t1 = 0, adP[3];
            ASSERT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
            ASSERT_EQ(0, ax_gtptvc(adTol, 0, t0 + (t1 - t0) * i / 10.0, pzCurve, adP, nullptr, nullptr));
            EXPECT_NEAR(0.0, adP[1], 1e-6);
            EXPECT_NEAR(1.0, adP[2], 1e-6);
        }
        for (AX_ELEMENT* pFace : {z.vTile[0], z.vSide[1]}) {
            const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP);
            ASSERT_EQ(1u, vLoop.size());
            EXPECT_EQ(4u, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
        }
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
        EXPECT_NEAR(1.0, degentest::FaceArea(z.vTile[0]), 1e-12);
        EXPECT_EQ(std::vector<int32_t>{}, fmtest::CheckFindings(Body()));
    }
}

// Only edges above the minimum id start or extend chains: with every edge
// of the body older than the minimum nothing changes; with no minimum the
// whole body is searched and the chain goes.
TEST_F(SimplifyEdgesOnSameFacesTest, MinimumIdKeepsOlderEdges)
{
    SplitFrontTop({1.0 / 3, 2.0 / 3});
    const std::string strBefore = degentest::ShapeOf(Body());
    int32_t iMax = 0;
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
        iMax = std::max(iMax, axtest::BrepIdOf(pEdge));
    EXPECT_EQ(0, sp_SimplifyEdgesOnSameFacesInBody(Body(), 0.01, -1.0, iMax));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    EXPECT_EQ(0, sp_SimplifyEdgesOnSameFacesInBody(Body(), 0.01, -1.0, 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(1u, FrontTopEdges().size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
}

// The chain's own curves joined: the three edges along the front's top
// become one edge from (0, 0, 1) to (1, 0, 1), the slots of the deleted
// edges are null, and the cube is whole again.
TEST_F(SimplifyEdgesOnSameFacesTest, ChainIsReplacedByItsJoinedCurves)
{
    const degentest::TiledTopBox z = SplitFrontTop({1.0 / 3, 2.0 / 3});
    std::vector<AX_ELEMENT*> vChain = FrontTopEdges();
    ASSERT_EQ(3u, vChain.size());
    EXPECT_EQ(0, sp_ApproximateEdgesOnSameFaces(3, vChain.data(), -1.0));
    EXPECT_EQ(0, TakeErrors());
    for (AX_ELEMENT* pEdge : vChain)
        EXPECT_EQ(nullptr, pEdge);
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    ASSERT_EQ(1u, FrontTopEdges().size());
    for (AX_ELEMENT* pFace : {z.vTile[0], z.vSide[1]})
        EXPECT_EQ(4u, axtest::BrepListOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-12);
    EXPECT_EQ(std::vector<int32_t>{}, fmtest::CheckFindings(Body()));
}

// Refused with the body unchanged: two pieces of the front's top that do
// not meet (-1); the front's top with the front's right side, which also
// borders the right face (-2).
TEST_F(SimplifyEdgesOnSameFacesTest, ChainsItCannotReplaceAreRefused)
{
    SplitFrontTop({1.0 / 3, 2.0 / 3});
    const std::string strBefore = degentest::ShapeOf(Body());
    std::vector<AX_ELEMENT*> vChain = FrontTopEdges();
    ASSERT_EQ(3u, vChain.size());
    std::vector<AX_ELEMENT*> vApart;
    AX_ELEMENT* pRight = nullptr;
    for (AX_ELEMENT* pEdge : vChain) {
        AX_ELEMENT* apVertex[2] = {nullptr, nullptr};
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &apVertex[0], &apVertex[1]));
        double a[3], b[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(apVertex[0], a));
        ASSERT_EQ(0, ax_GetVertexGeometry(apVertex[1], b));
        const double dMid = 0.5 * (a[0] + b[0]);
        if (dMid < 1.0 / 3 || dMid > 2.0 / 3)
            vApart.push_back(pEdge);
        if (dMid > 2.0 / 3)
            pRight = pEdge;
    }
    ASSERT_EQ(2u, vApart.size());
    EXPECT_EQ(-1, sp_ApproximateEdgesOnSameFaces(2, vApart.data(), -1.0));
    AX_ELEMENT* pSide = nullptr;
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        AX_ELEMENT* apVertex[2] = {nullptr, nullptr};
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &apVertex[0], &apVertex[1]));
        double a[3], b[3];
        ASSERT_EQ(0, ax_GetVertexGeometry(apVertex[0], a));
        ASSERT_EQ(0, ax_GetVertexGeometry(apVertex[1], b));
        if (a[0] == 1.0 && b[0] == 1.0 && a[1] == 0.0 && b[1] == 0.0)
            pSide = pEdge;
    }
    ASSERT_NE(nullptr, pSide);
    AX_ELEMENT* apMixed[2] = {pRight, pSide};
    EXPECT_EQ(-2, sp_ApproximateEdgesOnSameFaces(2, apMixed, -1.0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
}

// A closed cylinder of radius 2 and height 1 whose bottom circle is three
// arcs of 120 degrees between the side and the bottom disc: the closed chain
// is opened at its longest arc, which stays, and the other two become
// one edge on the circle where the cylinder meets the plane. The shell
// stays closed and the checks find nothing.
TEST_F(SimplifyEdgesOnSameFacesTest, ClosedChainOnACircleKeepsItsLongestEdge)
{
    const double R = 2.0;
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* p[3];
    for (int i = 0; i < 3; ++i)
        p[i] = b.AddVertex({R * std::cos(2 * M_PI * i / 3), R * std::sin(2 * M_PI * i / 3), 0});
    AX_ELEMENT* q = b.AddVertex({R, 0, 1});
    AX_ELEMENT* pSeam = b.AddLineEdge(p[0], q);
    AX_ELEMENT* pTop = b.AddLineEdge(q, q);
    fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, R, 0, 2 * M_PI, 4));
    AX_ELEMENT* a[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = b.AddLineEdge(p[i], p[(i + 1) % 3]);
        fptest::SetEdgeCurve(a[i], geotest::Arc({0, 0, 0}, R, 2 * M_PI * i / 3, 2 * M_PI * (i + 1) / 3, 2));
    }
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, R, 0, 1),
                             {{a[0], 1, {0, 0}, {1.0 / 3, 0}, 1},
                              {a[1], 1, {1.0 / 3, 0}, {2.0 / 3, 0}, 1},
                              {a[2], 1, {2.0 / 3, 0}, {1, 0}, 1},
                              {pSeam, 1, {1, 0}, {1, 1}, 4},
                              {pTop, -1, {0, 1}, {1, 1}, 2},
                              {pSeam, -1, {0, 0}, {0, 1}, 3}});
    // The discs: u = (y + R) / 2R, v = (x + R) / 2R below (normal -z).
    auto uvBelow = [&](AX_ELEMENT* pVertex) {
        double ad[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, ad));
        return std::array<double, 2>{(ad[1] + R) / (2 * R), (ad[0] + R) / (2 * R)};
    };
    fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-R, -R, 0}, {0, 2 * R, 0}, {2 * R, 0, 0}),
                             {{a[2], -1, uvBelow(p[2]), uvBelow(p[0]), 0},
                              {a[1], -1, uvBelow(p[1]), uvBelow(p[2]), 0},
                              {a[0], -1, uvBelow(p[0]), uvBelow(p[1]), 0}});
    fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-R, -R, 1}, {2 * R, 0, 0}, {0, 2 * R, 0}),
                             {{pTop, 1, {1, 0.5}, {1, 0.5}, 0}});
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    std::vector<AX_ELEMENT*> vChain(a, a + 3);
    EXPECT_EQ(0, sp_SimplifyEdgesOnSameFaces(3, vChain.data(), 0.01, -1.0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(3, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(4, Count(AX_LIST_BODY_EDGE));
    const std::vector<AX_ELEMENT*> vEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE);
    // The arcs are equally long up to rounding: one of them stays.
    EXPECT_EQ(1, std::count_if(vEdge.begin(), vEdge.end(), [&](AX_ELEMENT* pEdge) {
                  return pEdge == a[0] || pEdge == a[1] || pEdge == a[2];
              }));
    for (AX_ELEMENT* pEdge : vEdge) {
        if (pEdge == pSeam || pEdge == pTop || pEdge == a[0] || pEdge == a[1] || pEdge == a[2])
            continue;
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzCurve));
        double adTol[3] = {1e-9, 1e-12, 1e-6}, t0 = 0, t1 = 0;
        ASSERT_EQ(0, gm_GetCurveParamRange(pzCurve, &t0, &t1));
        for (int i = 0; i <= 10; ++i) {
            double adP[3];
            ASSERT_EQ(0, ax_gtptvc(adTol, 0, t0 + (t1 - t0) * i / 10.0, pzCurve, adP, nullptr, nullptr));
            EXPECT_NEAR(R, std::hypot(adP[0], adP[1]), 1e-3);
            EXPECT_NEAR(0.0, adP[2], 1e-3);
        }
    }
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(std::vector<int32_t>{}, fmtest::CheckFindings(Body()));
}

// A closed cylinder of radius 2 and height 1 whose seam is two lines, split
// at half height: both uses of the chain lie on the side face, which is not
// a pair of faces to re-thread. Asked for the whole body or for the two seam
// edges, nothing changes; every edge keeps its two uses and the shell stays
// closed.
TEST_F(SimplifyEdgesOnSameFacesTest, SeamSplitInTwoIsLeftAlone)
{
    const double R = 2.0;
    for (const bool bWholeBody : {true, false}) {
        SCOPED_TRACE(bWholeBody ? "whole body" : "seam edges");
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* p = b.AddVertex({R, 0, 0});
        AX_ELEMENT* m = b.AddVertex({R, 0, 0.5});
        AX_ELEMENT* q = b.AddVertex({R, 0, 1});
        AX_ELEMENT* apSeam[2] = {b.AddLineEdge(p, m), b.AddLineEdge(m, q)};
        AX_ELEMENT* pBottom = b.AddLineEdge(p, p);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, R, 0, 2 * M_PI, 4));
        AX_ELEMENT* pTop = b.AddLineEdge(q, q);
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, R, 0, 2 * M_PI, 4));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        fptest::AddFaceOnSurface(b, pShell, geotest::FullCylinder({0, 0, 0}, R, 0, 1),
                                 {{pBottom, 1, {0, 0}, {1, 0}, 1},
                                  {apSeam[0], 1, {1, 0}, {1, 0.5}, 4},
                                  {apSeam[1], 1, {1, 0.5}, {1, 1}, 4},
                                  {pTop, -1, {0, 1}, {1, 1}, 2},
                                  {apSeam[1], -1, {0, 0.5}, {0, 1}, 3},
                                  {apSeam[0], -1, {0, 0}, {0, 0.5}, 3}});
        fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-R, -R, 0}, {0, 2 * R, 0}, {2 * R, 0, 0}),
                                 {{pBottom, -1, {0.5, 1}, {0.5, 1}, 0}});
        fptest::AddFaceOnSurface(b, pShell, geotest::Plane({-R, -R, 1}, {2 * R, 0, 0}, {0, 2 * R, 0}),
                                 {{pTop, 1, {1, 0.5}, {1, 0.5}, 0}});
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        const std::string strBefore = degentest::ShapeOf(Body());
        if (bWholeBody)
            EXPECT_EQ(0, sp_SimplifyEdgesOnSameFacesInBody(Body(), 0.01, -1.0, 0));
        else
            EXPECT_EQ(0, sp_SimplifyEdgesOnSameFaces(2, apSeam, 0.01, -1.0));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(4, Count(AX_LIST_BODY_EDGE));
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            int nUvc = 0;
            EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &nUvc));
            EXPECT_EQ(2, nUvc);
        }
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    }
}

// The front's top edge split at x = 1/2, where a slit runs into the top: the
// top's loop holds the two chain edges with the slit between them, so the
// chain cannot be re-threaded there. The call fails (99) before any face is
// changed, also the front, whose loop could take the new edge.
TEST_F(SimplifyEdgesOnSameFacesTest, ChainThatOneFaceCannotTakeChangesNoFace)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    degentest::AddTiledTopBox(b, {{{{0, 0}, {0.5, 0}, {0.5, 0.3}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}, {}}});
    std::vector<AX_ELEMENT*> vChain = FrontTopEdges();
    ASSERT_EQ(2u, vChain.size());
    const std::string strBefore = degentest::ShapeOf(Body());
    const int nEdge = Count(AX_LIST_BODY_EDGE);
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, sp_ApproximateEdgesOnSameFaces(2, vChain.data(), -1.0));
        EXPECT_TRUE(QrvErrorLogScope::HasName("sp_ApproximateEdgesOnSameFaces"));
    }
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    EXPECT_EQ(nEdge, Count(AX_LIST_BODY_EDGE));
}

// Nothing given is no work; a null body is refused.
TEST_F(SimplifyEdgesOnSameFacesTest, NothingToDo)
{
    EXPECT_EQ(0, sp_SimplifyEdgesOnSameFaces(0, nullptr, 0.01, -1.0));
    EXPECT_EQ(0, sp_ApproximateEdgesOnSameFaces(0, nullptr, -1.0));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_SimplifyEdgesOnSameFacesInBody(nullptr, 0.01, -1.0, 0));
    EXPECT_TRUE(QrvErrorLogScope::HasName("sp_SimplifyEdgesOnSameFacesInBody"));
}

} // namespace
