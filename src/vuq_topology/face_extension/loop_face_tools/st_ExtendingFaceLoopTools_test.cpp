#include "vuq_topology/face_extension/loop_face_tools/st_ExtendingFaceLoopTools.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"
#include "vuq_topology/offset_intersection/OffsetCurveTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ofstest::P3;
using vuq::KtpDirectedEdge;

class ExtendingFaceLoopToolsTest : public fetest::FaceExtensionFixture {
protected:
    void SetUp() override
    {
        fetest::FaceExtensionFixture::SetUp();
        m_zCube = axtest::AddCube(*m_pzBuilder);
    }
    // Edge i of the unit cube along (+1) or against (-1) itself: 0 v0-v1,
    // 1 v1-v2, 2 v2-v3, 3 v3-v0 (the bottom square), 4 to 7 the top one,
    // 8 v0-v4, 9 v1-v5.
    KtpDirectedEdge D(int i, int iDir) const { return KtpDirectedEdge(m_zCube.vEdge[static_cast<size_t>(i)], iDir); }
    axtest::BrepHandles m_zCube;
};

// Chains from the edge of lowest id; pairs run both ways cancel; only
// pairs, or edges left outside a closed chain, give -1 and no chain.
TEST_F(ExtendingFaceLoopToolsTest, DirectedClosedLoop)
{
    struct Case {
        const char* acName;
        std::vector<KtpDirectedEdge> vIn;
        int iRc;
        std::vector<KtpDirectedEdge> vOut;
    };
    const Case aCase[] = {
        {"square shuffled", {D(2, 1), D(0, 1), D(3, 1), D(1, 1)}, 0, {D(0, 1), D(1, 1), D(2, 1), D(3, 1)}},
        {"square reversed", {D(3, -1), D(2, -1), D(1, -1), D(0, -1)}, 0, {D(0, -1), D(3, -1), D(2, -1), D(1, -1)}},
        {"pair cancels", {D(0, 1), D(8, 1), D(1, 1), D(8, -1), D(2, 1), D(3, 1)}, 0,
         {D(0, 1), D(1, 1), D(2, 1), D(3, 1)}},
        {"only pairs", {D(0, 1), D(0, -1), D(5, -1), D(5, 1)}, -1, {}},
        {"two squares", {D(0, 1), D(1, 1), D(2, 1), D(3, 1), D(4, 1), D(5, 1), D(6, 1), D(7, 1)}, -1, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<KtpDirectedEdge> vOut{D(11, 1)};
        ASSERT_EQ(c.iRc, st_MakeDirectedClosedLoop(c.vIn, &vOut));
        if (c.iRc == 0)
            EXPECT_TRUE(c.vOut == vOut);
        else
            EXPECT_TRUE(vOut == std::vector<KtpDirectedEdge>{D(11, 1)});
    }
    QrvErrorLogScope zLog;
    std::vector<KtpDirectedEdge> vOut;
    EXPECT_EQ(99, st_MakeDirectedClosedLoop({D(0, 1), D(1, 1), D(9, 1)}, &vOut));
    EXPECT_TRUE(zLog.Has(nullptr, "Couldn't find next edge in loop"));
    EXPECT_TRUE(vOut.empty());
    EXPECT_EQ(99, st_MakeDirectedClosedLoop({D(0, 1)}, nullptr));
}

TEST_F(ExtendingFaceLoopToolsTest, SurfacesOfRevolution)
{
    geotest::SurfacePtr pz = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const bool abRev[10] = {false, false, true, true, true, true, true, false, false, false};
    for (int iType = 0; iType < 10; ++iType) {
        pz->type = iType;
        EXPECT_EQ(abRev[iType], st_IsRevSurf(pz.get())) << iType;
    }
    pz->type = NF_TYPE_PLANE;
    EXPECT_THROW(st_IsRevSurf(nullptr), KxuException);
}

// At each end of an arc the unit vector points into the edge; an edge that
// is a single point has no direction.
TEST_F(ExtendingFaceLoopToolsTest, EdgeTerminalVectors)
{
    AX_ELEMENT* pzArc = Edge(Vertex({kR, 0, 0}), Vertex({0, kR, 0}), CylinderArc(0, M_PI / 2, 0));
    P3 p, v;
    ASSERT_EQ(0, st_GetEdgeTerminalVector(m_adTol, pzArc, ST_EDGE_START, p.data(), v.data()));
    ofstest::ExpectNear({kR, 0, 0}, p, 1e-9);
    ofstest::ExpectNear({0, 1, 0}, v, 1e-9);
    ASSERT_EQ(0, st_GetEdgeTerminalVector(m_adTol, pzArc, ST_EDGE_END, p.data(), v.data()));
    ofstest::ExpectNear({0, kR, 0}, p, 1e-9);
    ofstest::ExpectNear({1, 0, 0}, v, 1e-9);

    AX_ELEMENT* pzPoint = m_pzBuilder->AddLineEdge(m_zCube.vVertex[0], m_zCube.vVertex[0]);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetEdgeTerminalVector(m_adTol, pzPoint, ST_EDGE_START, p.data(), v.data()));
    EXPECT_TRUE(zLog.Has(nullptr, "cannot get direction"));
}

// Walks round a square face: a walk that meets its stop vertex first finds
// nothing; the hole's corners (sharp on the outside of the material) are
// passed at the start of the walk.
TEST_F(ExtendingFaceLoopToolsTest, OutwardWalkStops)
{
    const SquareFace z = Square({0, 0, 0}, 4, true);
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(z.pFace, AX_LIST_FACE_LOOP);
    ASSERT_EQ(2u, vLoop.size());
    const std::vector<AX_ELEMENT*> vOuter = axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
    const std::vector<AX_ELEMENT*> vHole = axtest::BrepListOf(vLoop[1], AX_LIST_LOOP_UVC);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzStart;
        int iWalk;
        AX_ELEMENT* pzStop;
    };
    // The outer loop runs counter-clockwise from vertex 0 (edges 0 to 3),
    // the hole clockwise through vertices 4 to 7.
    AX_ELEMENT* pzHoleSecondEnd = nullptr;
    ASSERT_EQ(0, ax_GetUvcInfoInLoop(vHole[1], nullptr, nullptr, nullptr, &pzHoleSecondEnd, nullptr, nullptr));
    const Case aCase[] = {
        {"outer, stop at the first corner", vOuter[0], ST_WALK_FORWARD, z.vVertex[1]},
        {"outer backwards, stop at the first corner", vOuter[0], ST_WALK_BACKWARD, z.vVertex[0]},
        {"hole, sharp first corner passed", vHole[0], ST_WALK_FORWARD, pzHoleSecondEnd},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        bool bFound = true;
        AX_ELEMENT* pzVertex = nullptr;
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, st_SearchRefOutwardCurveInLoop(m_adTol, 0.01, c.pzStart, c.iWalk, c.pzStop, &bFound, &pzVertex,
                                                    &pzCurve));
        EXPECT_FALSE(bFound);
        EXPECT_EQ(nullptr, pzCurve);
    }
}

// At the square's first corner (4, 0) the outward curve leaves along the
// bisector of the outside, (1, -1) / sqrt 2, on the face's plane (once the
// face-face tracer is linked in).
TEST_F(ExtendingFaceLoopToolsTest, OutwardCurveAtAConvexCorner)
{
    const SquareFace z = Square({0, 0, 0}, 4, false);
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(z.pFace, AX_LIST_FACE_LOOP);
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(vLoop.at(0), AX_LIST_LOOP_UVC);
    bool bFound = false;
    AX_ELEMENT* pzVertex = nullptr;
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, st_SearchRefOutwardCurveInLoop(m_adTol, 0.01, vUvc.at(0), ST_WALK_FORWARD, nullptr, &bFound,
                                                &pzVertex, &pzCurve));
    ASSERT_TRUE(bFound);
    EXPECT_EQ(z.vVertex[1], pzVertex);
    ASSERT_NE(nullptr, pzCurve);
    const P3 s = ofstest::StartOf(pzCurve), e = ofstest::EndOf(pzCurve);
    ofstest::ExpectNear({4, 0, 0}, s, 1e-6);
    const double d = ofstest::Distance(s, e);
    ASSERT_GT(d, 0.0);
    ofstest::ExpectNear({std::sqrt(0.5), -std::sqrt(0.5), 0}, {(e[0] - s[0]) / d, (e[1] - s[1]) / d, (e[2] - s[2]) / d},
                        1e-6);
    nwFreNbs(&pzCurve);
}

} // namespace
