// Boundary questions of the projection on the unit cube. The bottom face's
// plane has u along y and v along x, so its UV point (u, v) is the 3D point
// (v, u, 0); its loop runs v1 -> v4 -> v3 -> v2 -> v1 over edges 4, 3, 2, 1,
// each against its edge.
#include "vuq_topology/curve_projection/st_ProjectionBoundaryTests.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using projtest::P3;

class BoundaryTestsTest : public projtest::ProjectionCubeFixture {
protected:
    AX_ELEMENT* LoopOf(int iFace) const { return axtest::BrepListOf(Face(iFace), AX_LIST_FACE_LOOP).at(0); }
    NF_SURFACE* SurfaceOf(int iFace) const
    {
        NF_SURFACE* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(Face(iFace), &p));
        return p;
    }
    st_ElementIdSet Targets(std::initializer_list<int> l) const
    {
        st_ElementIdSet set;
        for (int i : l)
            set.insert(Face(i));
        return set;
    }
};

TEST_F(BoundaryTestsTest, UvPointOnTheLoop)
{
    const struct {
        double u, v;
        bool bOn;
        int iEdge;  // of the nearest UV curve when on the loop
        double dEdgeParam, dDistance;
    } akCase[] = {
        {0.5, 0.0005, true, 4, 0.5, 0.0005},  // (0.0005, 0.5, 0) by edge 4 (0,1,0) -> (0,0,0)
        {0.25, 0.9996, true, 2, 0.25, 0.0004}, // by edge 2 (1,0,0) -> (1,1,0)
        {0.0, 0.0, true, 4, 1.0, 0.0},         // the corner v1
        {0.5, 0.002, false, 0, 0, 0},
        {0.5, 0.5, false, 0, 0, 0},
        {0.5, -0.5, false, 0, 0, 0},  // outside every UV curve's box
    };
    for (const auto& k : akCase) {
        const double adUv[2] = {k.u, k.v};
        st_NearestUvcFinder zFinder;
        EXPECT_EQ(k.bOn, st_IsUVPntOnLoop(m_adTol, 0.001, adUv, LoopOf(1), &zFinder)) << k.u << ", " << k.v;
        if (!k.bOn)
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(zFinder.pzNearestUvc, &pzEdge));
        if (k.dDistance > 0.0) {
            EXPECT_EQ(Edge(k.iEdge), pzEdge) << k.u << ", " << k.v;
            EXPECT_NEAR(k.dEdgeParam, zFinder.dEdgeParam, 1e-6);
        }
        EXPECT_NEAR(k.dDistance, zFinder.dDistance, 1e-6);
    }
    const double adUv[2] = {0.5, 0.0005};
    EXPECT_TRUE(st_IsUVPntOnLoop(m_adTol, 0.001, adUv, LoopOf(1), nullptr));
}

TEST_F(BoundaryTestsTest, LoopTerminals)
{
    const struct {
        int iEdgeA, iFaceA, iEdgeB, iFaceB;
        bool bValid;
    } akCase[] = {
        {1, 1, 1, 1, true},   // the same
        {1, 1, 2, 1, true},   // neighbours in the bottom loop
        {1, 1, 4, 1, true},   // across the loop's first UV curve
        {1, 1, 3, 1, false},  // opposite sides
        {1, 1, 9, 3, true},   // other loops, a common vertex v1
        {3, 1, 9, 3, false},
    };
    for (const auto& k : akCase)
        EXPECT_EQ(k.bValid, st_IsValidLoopTerminal(UvcOf(k.iEdgeA, k.iFaceA), UvcOf(k.iEdgeB, k.iFaceB)))
            << k.iEdgeA << "/" << k.iFaceA << " " << k.iEdgeB << "/" << k.iFaceB;
}

TEST_F(BoundaryTestsTest, FacesHoldingATermination)
{
    st_Termination zFree;
    zFree.m_iKind = ST_TERM_FREE;
    const st_Termination zInside = st_Termination::FromEdge(Edge(1), 0.5);
    const st_Termination zAtEnd = st_Termination::FromEdge(Edge(1), 1.0);  // at v2
    const st_Termination zVertex = st_Termination::FromVertex(Vertex(7));
    const struct {
        const st_Termination* pz;
        std::vector<int> viHolding;  // of the faces 1 .. 6
    } akCase[] = {{&zFree, {1, 2, 3, 4, 5, 6}}, {&zInside, {1, 3}}, {&zAtEnd, {1, 3, 4}}, {&zVertex, {2, 4, 5}}};
    for (const auto& k : akCase) {
        std::vector<int> vi;
        for (int f = 1; f <= 6; ++f)
            if (st_IsFaceValidTermination(Face(f), *k.pz))
                vi.push_back(f);
        EXPECT_EQ(k.viHolding, vi) << "kind " << k.pz->m_iKind;
    }
    QrvErrorLogScope zLog;
    st_Termination zBad;
    EXPECT_THROW(st_IsFaceValidTermination(Face(1), zBad), KxuException);
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "unknown termination"));
    EXPECT_TRUE(zLog.Has("st_IsFaceValidTermination", ""));
}

// Edge 1 lies between the bottom (1) and the front (3), edge 2 between the
// bottom and the right (4), edge 6 between the top (2) and the right.
TEST_F(BoundaryTestsTest, RimOfTheTargetFaces)
{
    const struct {
        std::initializer_list<int> liTarget;
        int iEdge;
        bool bRim;
    } akEdge[] = {{{1}, 1, true}, {{1, 3}, 1, false}, {{1, 3}, 2, true}, {{1, 3}, 6, false}, {{2, 4}, 6, false}, {{2, 5}, 6, true}};
    for (const auto& k : akEdge) {
        const st_ElementIdSet set = Targets(k.liTarget);
        EXPECT_EQ(k.bRim, st_IsBoundaryUvcOfTargetFaces(Edge(k.iEdge), set)) << "edge " << k.iEdge;
        EXPECT_EQ(k.bRim, st_IsBoundaryUvcOfTargetFaces(UvcOf(k.iEdge, k.iEdge == 6 ? 2 : 1), set)) << k.iEdge;
    }
    // A point of edge 1 inside it is on the rim of {1, 3} only when the edge
    // is; at v2 the edge 2 there is.
    const st_ElementIdSet set = Targets({1, 3});
    EXPECT_FALSE(st_IsBoundaryOfTargetFaces(UvcOf(1, 1), 0.5, set));
    EXPECT_TRUE(st_IsBoundaryOfTargetFaces(UvcOf(1, 1), 1.0, set));
    EXPECT_FALSE(st_IsBoundaryOfTargetFaces(UvcOf(1, 1), 1.0, Targets({1, 2, 3, 4, 5, 6})));
    EXPECT_TRUE(st_IsBoundaryOfTargetFaces(UvcOf(1, 1), 0.5, Targets({1})));

    QrvErrorLogScope zLog;
    EXPECT_THROW(st_IsBoundaryOfTargetFaces(nullptr, 0.5, set), KxuException);
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "pzUvc != 0"));
    EXPECT_THROW(st_IsBoundaryUvcOfTargetFaces(nullptr, set), KxuException);
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "pzEdge != 0"));
}

// From v2 along edge 1 towards v1: a line along the edge runs along the
// loop; a line off into the face leaves it in the middle of edge 1.
TEST_F(BoundaryTestsTest, StretchAlongTheLoop)
{
    projtest::Curve off = projtest::Line({1, 0, 0}, {0.5, 0.3, 0});
    projtest::Curve along = projtest::Line({1, 0, 0}, {0.2, 0, 0});
    const st_BoundaryRun zRun{0.0, UvcOf(1, 1), 1.0};
    const struct {
        const char* acName;
        NW_CURVE* pz;
        double dEnd;
        int iLoopEnd;  // edge of the loop's end UV curve
        int bDuplicated;
    } akCase[] = {
        {"AlongOneEdge", along.get(), 1.0, 1, 1},
        {"EndingNextToTheLoopEnd", along.get(), 1.0, 4, 1},
        {"IntoTheFace", off.get(), 1.0, 1, 0},
        {"TooShort", along.get(), 1e-5, 1, 0},
    };
    for (const auto& k : akCase) {
        int bDup = -1;
        EXPECT_EQ(0, st_IsDuplicatedNbcWithLoop(m_adTol, m_adTol[2], zRun, k.pz, k.dEnd, UvcOf(k.iLoopEnd, 1),
                                                SurfaceOf(1), &bDup))
            << k.acName;
        EXPECT_EQ(k.bDuplicated, bDup) << k.acName;
    }
    // Along the loop, but ending far from the given loop end.
    QrvErrorLogScope zLog;
    int bDup = -1;
    EXPECT_EQ(99, st_IsDuplicatedNbcWithLoop(m_adTol, m_adTol[2], zRun, along.get(), 1.0, UvcOf(3, 1), SurfaceOf(1),
                                             &bDup));
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "st_IsValidLoopTerminal( pzCurrentUvc, pzLoopEnd )"));
    EXPECT_EQ(99, st_IsDuplicatedNbcWithLoop(m_adTol, m_adTol[2], zRun, along.get(), 1.0, UvcOf(1, 1), SurfaceOf(1),
                                             nullptr));
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "pbDuplicated != 0"));
}

// Edge 1 broken at (0.5, 0, 0): the bottom loop runs from v2 to the new
// vertex and on to v1 in two UV curves. A line from v2 to (0.2, 0, 0) goes
// over the new vertex into the second one.
TEST_F(BoundaryTestsTest, StretchAlongTheLoopOverAVertex)
{
    AX_ELEMENT* apzHalf[2] = {nullptr, nullptr};
    AX_ELEMENT* pzMiddle = nullptr;
    st_BreakEdge(m_adTol, Edge(1), 0.5, apzHalf, &pzMiddle);
    ASSERT_NE(nullptr, apzHalf[0]);
    ASSERT_NE(nullptr, apzHalf[1]);
    auto uvcInBottom = [&](AX_ELEMENT* pzEdge) {
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) == 0 && pzFace == Face(1))
                return pzUvc;
        }
        return static_cast<AX_ELEMENT*>(nullptr);
    };
    AX_ELEMENT* pzFirst = uvcInBottom(apzHalf[1]);  // (0.5,0,0) -> (1,0,0), run from v2
    AX_ELEMENT* pzSecond = uvcInBottom(apzHalf[0]);
    ASSERT_NE(nullptr, pzFirst);
    ASSERT_NE(nullptr, pzSecond);
    const std::array<P3, 2> ends = projtest::EdgeEnds(apzHalf[1]);
    ASSERT_LT(projtest::Distance(ends[1], {1, 0, 0}), 1e-9);
    double t1 = 0.0;
    ASSERT_EQ(0, ac_GetNbcEndParam(projtest::EdgeCurve(apzHalf[1]), &t1));

    projtest::Curve along = projtest::Line({1, 0, 0}, {0.2, 0, 0});
    const st_BoundaryRun zRun{0.0, pzFirst, t1};
    int bDup = -1;
    EXPECT_EQ(0, st_IsDuplicatedNbcWithLoop(m_adTol, m_adTol[2], zRun, along.get(), 1.0, pzSecond, SurfaceOf(1),
                                            &bDup));
    EXPECT_EQ(1, bDup);
    // Not as far as the vertex: the loop end is the first UV curve.
    EXPECT_EQ(0, st_IsDuplicatedNbcWithLoop(m_adTol, m_adTol[2], zRun, along.get(), 0.5, pzFirst, SurfaceOf(1),
                                            &bDup));
    EXPECT_EQ(1, bDup);
}

} // namespace
