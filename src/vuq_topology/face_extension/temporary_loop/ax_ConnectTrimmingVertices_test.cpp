// The seam crossing of curves on the radius-2 cylinder (closed in u, seam
// at angle 0): arcs across the seam, arcs that only start or end on it,
// and a surface without a seam. The connection of the trimming vertices of
// the chamfer hole's try positions, whose edges climb to the box's lost
// corners; the shape tests of runs of the hole's loop.
#include "vuq_topology/face_extension/temporary_loop/ax_ConnectTrimmingVertices.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/face_extension/temporary_loop/TryPosTestSupport.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CreateEdge4IntersectionCurve.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IsLineGoingInsideOfFace.h"
#include "vuq_topology/face_extension/temporary_loop/ax_IsUShapeCurves.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class CurveCrossingSeamTest : public fetest::FaceExtensionFixture {};

TEST_F(CurveCrossingSeamTest, OnlyCrossingsAwayFromTheCurvesEndsCount)
{
    geotest::SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
    geotest::SurfacePtr pzPlane = geotest::Plane({-5, -5, 0}, {10, 0, 0}, {0, 10, 0});
    const struct {
        const char* acName;
        NF_SURFACE* pzSurface;
        geotest::CurvePtr pzCurve;
        bool bCrossing;
    } aCase[] = {
        {"arc over the seam", pzCylinder.get(), CylinderArc(-M_PI / 4, M_PI / 4, 0.5), true},
        {"arc over the seam at the bottom", pzCylinder.get(), CylinderArc(-M_PI / 2, M_PI / 2, 0), true},
        {"arc starting on the seam", pzCylinder.get(), CylinderArc(0, M_PI, 0.5), false},
        {"arc ending on the seam", pzCylinder.get(), CylinderArc(-M_PI / 2, 0, 0.5), false},
        {"full turn from the seam to the seam", pzCylinder.get(), CylinderArc(0, 2 * M_PI, 0.5), false},
        {"arc away from the seam", pzCylinder.get(), CylinderArc(M_PI / 4, 3 * M_PI / 4, 0.5), false},
        {"no seam on a plane", pzPlane.get(), geotest::Line({-1, 0, 0}, {1, 0, 0}), false},
    };
    for (const auto& c : aCase) {
        bool bCrossing = !c.bCrossing;
        EXPECT_EQ(0, ax_IsCurveCrossingSeamOfNbf(m_adTol, c.pzSurface, c.pzCurve.get(), &bCrossing)) << c.acName;
        EXPECT_EQ(bCrossing, c.bCrossing) << c.acName;
    }
}

TEST_F(CurveCrossingSeamTest, NullFlagIsRefused)
{
    QrvErrorLogScope zLog;
    geotest::SurfacePtr pzCylinder = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
    geotest::CurvePtr pzArc = CylinderArc(-M_PI / 4, M_PI / 4, 0.5);
    EXPECT_EQ(99, ax_IsCurveCrossingSeamOfNbf(m_adTol, pzCylinder.get(), pzArc.get(), nullptr));
    EXPECT_TRUE(zLog.Has("ax_IsCurveCrossingSeamOfNbf", "pbIsCrossingSeam"));
}

using trypostest::Point;

class ConnectHoleCorners : public trypostest::HoleEdgesFixture {};

// Going round the hole: the front face gets the edge along its lost top
// edge, the right face none (both edges end in its lost corner, and the two
// end vertices are merged), the top face the edge along its lost front
// edge, and the left face none. Each record names the face's loop, keeps
// both try positions' edges and replaces the partner of the run's one hole
// edge; the hole edges run against their faces' loops.
TEST_F(ConnectHoleCorners, EachPairOfCornersIsConnectedOnTheFaceBetween)
{
    MakeAllEdges();
    const struct {
        trypostest::Face iFace;
        bool bEdge;
        Point a, b;
    } aPair[4] = {{trypostest::FRONT, true, {0, 0, 2}, {2, 0, 2}},
                  {trypostest::RIGHT, false, {}, {}},
                  {trypostest::TOP, true, {2, 0, 2}, {0, 0, 2}},
                  {trypostest::LEFT, false, {}, {}}};
    AX_TRIMMING_INFO aInfo[4] = {};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        AX_INT_TRY_POS& t1 = m_vItem[static_cast<size_t>(i)];
        AX_INT_TRY_POS& t2 = m_vItem[static_cast<size_t>((i + 1) % 4)];
        const int iMaxEdge = MaxEdgeId();
        ASSERT_EQ(0, ax_ConnectTrimmingVertices2(m_adTole, 0.001, &t1, &t2, 1, &aInfo[i], nullptr));
        const AX_TRIMMING_INFO& r = aInfo[i];
        EXPECT_EQ(LoopOf(f[aPair[i].iFace]), r.pzLoop);
        EXPECT_EQ(0u, r.fSameDirection);
        EXPECT_EQ(t1.pzEdge, r.pzStartIntEdgeUsed);
        EXPECT_EQ(t2.pzEdge, r.pzEndIntEdgeUsed);
        EXPECT_EQ(nullptr, r.pzStartIntEdgeNotUsed);
        EXPECT_EQ(nullptr, r.pzEndIntEdgeNotUsed);
        EXPECT_EQ(Partner(m_vWork[static_cast<size_t>(i)]), r.pzFirstUvc);
        EXPECT_EQ(r.pzFirstUvc, r.pzLastUvc);
        EXPECT_EQ(0, r.bHasNext);
        EXPECT_EQ(nullptr, r.pzNext);
        if (aPair[i].bEdge) {
            ASSERT_NE(nullptr, r.pzConnectEdge);
            EXPECT_EQ(iMaxEdge + 1, MaxEdgeId());
            const std::array<Point, 2> p = VertexPointsOf(r.pzConnectEdge);
            EXPECT_LT(Distance(p[0], aPair[i].a), 1e-9);
            EXPECT_LT(Distance(p[1], aPair[i].b), 1e-9);
            const std::array<Point, 2> c = EndsOf(r.pzConnectEdge);
            EXPECT_LT(Distance(c[0], aPair[i].a), 1e-6);
            EXPECT_LT(Distance(c[1], aPair[i].b), 1e-6);
        } else {
            EXPECT_EQ(nullptr, r.pzConnectEdge);
            EXPECT_EQ(iMaxEdge, MaxEdgeId());
            EXPECT_EQ(t1.pzEndVertex, t2.pzEndVertex) << "the second trimming vertex is the first one's";
        }
    }
    // The merged vertices carry both edges that end in the lost corner.
    for (int i : {1, 3}) {
        AX_ELEMENT *pS = nullptr, *pE = nullptr, *pS2 = nullptr, *pE2 = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(m_vItem[static_cast<size_t>(i)].pzEdge, &pS, &pE));
        ASSERT_EQ(0, ax_GetEdgeVertices(m_vItem[static_cast<size_t>((i + 1) % 4)].pzEdge, &pS2, &pE2));
        EXPECT_EQ(pE, pE2) << i;
    }
}

// Trimming vertices apart by less than model tolerance 5 in space are
// merged without a face to measure on; a first try position that is
// neither a try nor a trim position leaves the record but its loop and
// connecting edge alone; a negative mode keeps the caller's edge.
TEST_F(ConnectHoleCorners, MergedVerticesPlainPositionsAndGivenEdges)
{
    MakeAllEdges();
    AX_TRIMMING_INFO zPlain{};
    zPlain.pzFirstUvc = m_vWork[3];
    m_vItem[0].fTryPos = m_vItem[0].fTrimType = 0;
    ASSERT_EQ(0, ax_ConnectTrimmingVertices(m_adTole, 0.001, &m_vItem[0], &m_vItem[1], &zPlain));
    EXPECT_NE(nullptr, zPlain.pzConnectEdge);
    EXPECT_EQ(LoopOf(f[trypostest::FRONT]), zPlain.pzLoop);
    EXPECT_EQ(m_vWork[3], zPlain.pzFirstUvc) << "left as it was";
    EXPECT_EQ(nullptr, zPlain.pzLastUvc);
    EXPECT_EQ(nullptr, zPlain.pzStartIntEdgeUsed);

    AX_TRIMMING_INFO zGiven{};
    zGiven.pzConnectEdge = e[0];
    m_vItem[2].fTryPos = 1;
    AX_ELEMENT* pEnd3 = m_vItem[3].pzEndVertex;
    const int iMaxEdge = MaxEdgeId();
    ASSERT_EQ(0, ax_ConnectTrimmingVertices2(m_adTole, 0.001, &m_vItem[2], &m_vItem[3], -1, &zGiven, nullptr));
    EXPECT_EQ(e[0], zGiven.pzConnectEdge);
    EXPECT_EQ(iMaxEdge, MaxEdgeId());
    EXPECT_EQ(pEnd3, m_vItem[3].pzEndVertex);
    EXPECT_EQ(m_vItem[2].pzEdge, zGiven.pzStartIntEdgeUsed);
    EXPECT_EQ(m_vItem[3].pzEdge, zGiven.pzEndIntEdgeUsed);
    EXPECT_EQ(LoopOf(f[trypostest::TOP]), zGiven.pzLoop);
}

// A connecting curve that crosses the first try position's edge away from
// its end: below mode 3 the connection starts at that position's start
// vertex and its edge is recorded as not used; mode 3 keeps it.
TEST_F(ConnectHoleCorners, CrossingTheFirstEdgeMovesTheConnectionToItsStart)
{
    const struct {
        int iMode;
        bool bMoved;
    } aCase[] = {{1, true}, {0, true}, {3, false}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.iMode);
        // v4 up over the connection and back down to (0, 0, 2.5).
        MakeEdge(0, Polyline({{0, 0, 1}, {1, 0, 3}, {0, 0, 2.5}}));
        MakeEdge(1);
        AX_TRIMMING_INFO r{};
        ASSERT_EQ(0, ax_ConnectTrimmingVertices2(m_adTole, 0.001, &m_vItem[0], &m_vItem[1], c.iMode, &r, nullptr));
        ASSERT_NE(nullptr, r.pzConnectEdge);
        const std::array<Point, 2> p = VertexPointsOf(r.pzConnectEdge);
        EXPECT_LT(Distance(p[0], c.bMoved ? Point{0, 0, 1} : Point{0, 0, 2.5}), 1e-9);
        EXPECT_LT(Distance(p[1], {2, 0, 2}), 1e-9);
        EXPECT_LT(Distance(EndsOf(r.pzConnectEdge)[0], p[0]), 1e-6);
        EXPECT_EQ(c.bMoved ? nullptr : m_vItem[0].pzEdge, r.pzStartIntEdgeUsed);
        EXPECT_EQ(c.bMoved ? m_vItem[0].pzEdge : nullptr, r.pzStartIntEdgeNotUsed);
        EXPECT_EQ(m_vItem[1].pzEdge, r.pzEndIntEdgeUsed);
        for (int i : {0, 1}) {
            AX_INT_TRY_POS& z = m_vItem[static_cast<size_t>(i)];
            nwFreNbs(&z.pzIntCurve);
            z = Item(i);
        }
    }
}

// Along a free edge (a wire edge that replaces the front face's hole
// edge) the record has no loop and the connection is the straight segment.
TEST_F(ConnectHoleCorners, AlongAFreeEdgeOnlyTheSegmentIsMade)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pWire = b.AddLineEdge(Corner(0), Corner(1));
    AX_ELEMENT* pLoop = nullptr;
    std::vector<AX_ELEMENT*> vEdge = {pWire, e[13], e[9], e[14]};
    int bOpen = -1;
    ASSERT_EQ(0, ax_CreateTemporaryLoop(4, vEdge.data(), &pLoop, &bOpen));
    const std::vector<AX_ELEMENT*> vWork = shapetest::UvcsOf(pLoop);
    ASSERT_EQ(4u, vWork.size());
    AX_INT_TRY_POS t1 = Item(0), t2 = Item(1);
    t1.pzKeyUvc = t1.pzLastUvc = vWork[0];
    t2.pzKeyUvc = t2.pzLastUvc = vWork[1];
    t1.pzEndVertex = b.AddVertex({0, 0, 2});
    t2.pzEndVertex = b.AddVertex({2, 0, 3});
    AX_TRIMMING_INFO r{};
    ASSERT_EQ(0, ax_ConnectTrimmingVertices2(m_adTole, 0.001, &t1, &t2, 1, &r, nullptr));
    EXPECT_EQ(nullptr, r.pzLoop);
    ASSERT_NE(nullptr, r.pzConnectEdge);
    const std::array<Point, 2> c = EndsOf(r.pzConnectEdge);
    EXPECT_LT(Distance(c[0], {0, 0, 2}), 1e-9);
    EXPECT_LT(Distance(c[1], {2, 0, 3}), 1e-9);
    EXPECT_EQ(nullptr, r.pzStartIntEdgeUsed);
    EXPECT_EQ(nullptr, r.pzFirstUvc);
    EXPECT_EQ(0, ax_dellop(1, pLoop));
}

TEST_F(ConnectHoleCorners, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_ConnectTrimmingVertices2(m_adTole, 0.001, &m_vItem[0], &m_vItem[1], 1, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("ax_ConnectTrimmingVertices2", "NULL pointer"));
    AX_TRIMMING_INFO r{};
    AX_INT_TRY_POS zNoVertex = m_vItem[1];
    zNoVertex.pzStartVertex = nullptr;
    EXPECT_EQ(15, ax_ConnectTrimmingVertices2(m_adTole, 0.001, &m_vItem[0], &zNoVertex, 1, &r, nullptr));
    EXPECT_TRUE(zLog.Has("st_CalculateSimpleConnectingEdge", "NULL pointer for vertex"));
    EXPECT_EQ(99, ax_IsUShapeCurves(m_adTole, 2, m_vWork.data(), nullptr));
    EXPECT_TRUE(zLog.Raised("pbIsUShaped"));
    EXPECT_EQ(99, ax_IsLineGoingInsideOfFace(m_adTole, f[0], &m_vItem[0], &m_vItem[1], nullptr, nullptr));
    EXPECT_TRUE(zLog.Raised("pbIsIngoingLine"));
}

// Runs of the hole's loop: +x then up the right face is no U; going on to
// -x along the top is one, and so is coming down the left face after the
// top.
TEST_F(ConnectHoleCorners, RunsThatTurnBackAreUShaped)
{
    const struct {
        std::vector<int> vi;
        int bU;
    } aCase[] = {{{0}, 0}, {{0, 1}, 0}, {{0, 1, 2}, 1}, {{1, 2}, 0}, {{1, 2, 3}, 1}, {{1, 2, 3, 0}, 1}};
    for (const auto& c : aCase) {
        std::vector<AX_ELEMENT*> v;
        for (int i : c.vi)
            v.push_back(m_vWork[static_cast<size_t>(i)]);
        int bU = -1;
        ASSERT_EQ(0, ax_IsUShapeCurves(m_adTole, static_cast<int>(v.size()), v.data(), &bU));
        EXPECT_EQ(c.bU, bU) << c.vi.size() << " from " << c.vi[0];
    }
}

// The release helper frees a chain behind a record of an array.
TEST(TrimmingInfoChain, ReleaseFreesTheChainedRecords)
{
    AX_TRIMMING_INFO a[2] = {};
    void* pv = nullptr;
    ASSERT_EQ(0, ax_calloc(1, sizeof(AX_TRIMMING_INFO), &pv));
    a[1].pzNext = static_cast<AX_TRIMMING_INFO*>(pv);
    a[1].bHasNext = 1;
    ax_ReleaseTrimmingInfo(2, a);
    EXPECT_EQ(nullptr, a[1].pzNext);
    EXPECT_EQ(0, a[1].bHasNext);
    ax_ReleaseTrimmingInfo(0, nullptr);
}

} // namespace
