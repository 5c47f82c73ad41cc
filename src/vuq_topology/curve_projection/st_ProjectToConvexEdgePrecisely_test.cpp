// Boundary edges in place of a projected piece, on the unit cube: the
// bottom face's loop runs v1 (0,0,0) -> v4 (0,1,0) -> v3 (1,1,0) -> v2
// (1,0,0) -> v1, so from v1 to v3 one way passes v4 and the other v2.
#include "vuq_topology/curve_projection/st_ProjectToConvexEdgePrecisely.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "testing/ErrorLogScope.h"

#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using projtest::At;
using projtest::Distance;
using projtest::P3;

class ConvexEdgeTest : public projtest::ProjectionCubeFixture {
protected:
    std::set<AX_ELEMENT*> FacesAt(AX_ELEMENT* pzVertex) const
    {
        std::set<AX_ELEMENT*> set;
        for (int f = 1; f <= 6; ++f)
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(Face(f), AX_LIST_FACE_LOOP))
                for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                    AX_ELEMENT* pzEdge = nullptr;
                    AX_ELEMENT* pzS = nullptr;
                    AX_ELEMENT* pzE = nullptr;
                    EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                    EXPECT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
                    if (pzS == pzVertex || pzE == pzVertex)
                        set.insert(Face(f));
                }
        return set;
    }
    // A new edge between the two vertices: its ends at their points, its
    // middle on the straight line between them, and no UV curve.
    void ExpectEdgeBetween(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo) const
    {
        AX_ELEMENT* pzS = nullptr;
        AX_ELEMENT* pzE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
        EXPECT_EQ(pzFrom, pzS);
        EXPECT_EQ(pzTo, pzE);
        const P3 a = projtest::VertexPoint(pzFrom), b = projtest::VertexPoint(pzTo);
        const std::array<P3, 2> ends = projtest::EdgeEnds(pzEdge);
        EXPECT_LT(Distance(a, ends[0]), 1e-6);
        EXPECT_LT(Distance(b, ends[1]), 1e-6);
        NW_CURVE* pzCurve = projtest::EdgeCurve(pzEdge);
        double t0 = 0.0, t1 = 0.0;
        ASSERT_EQ(0, ac_GetNbcStartParam(pzCurve, &t0));
        ASSERT_EQ(0, ac_GetNbcEndParam(pzCurve, &t1));
        const P3 m = At(pzCurve, 0.5 * (t0 + t1));
        EXPECT_LT(Distance(m, {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0.5 * (a[2] + b[2])}), 1e-3);
        int nUvc = -1;
        EXPECT_EQ(0, ax_GetEdgeNumUvc(pzEdge, &nUvc));
        EXPECT_EQ(0, nUvc);
        EXPECT_EQ(m_zCube.vEdge.end(), std::find(m_zCube.vEdge.begin(), m_zCube.vEdge.end(), pzEdge));
    }
};

TEST_F(ConvexEdgeTest, CommonFaceOfTwoVertices)
{
    const struct {
        int iA, iB;
        int iCommon;  // 0: none
    } akCase[] = {{1, 3, 1}, {1, 2, 1}, {2, 7, 4}, {5, 7, 2}, {1, 7, 0}, {3, 3, 1}};
    for (const auto& k : akCase) {
        AX_ELEMENT* apzVtx[2] = {Vertex(k.iA), Vertex(k.iB)};
        AX_ELEMENT* pzCommon = reinterpret_cast<AX_ELEMENT*>(1);
        AX_ELEMENT* apzRef[2] = {nullptr, nullptr};
        ASSERT_EQ(0, st_GetCommonFace(apzVtx, &pzCommon, apzRef)) << k.iA << "-" << k.iB;
        EXPECT_EQ(k.iCommon == 0 ? nullptr : Face(k.iCommon), pzCommon) << k.iA << "-" << k.iB;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(1u, FacesAt(apzVtx[i]).count(apzRef[i])) << k.iA << "-" << k.iB << " ref " << i;
    }

    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* apzVtx[2] = {Vertex(1), b.AddVertex({5, 5, 5})};
    AX_ELEMENT* pzCommon = nullptr;
    AX_ELEMENT* apzRef[2] = {nullptr, nullptr};
    EXPECT_EQ(-1, st_GetCommonFace(apzVtx, &pzCommon, apzRef));

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetCommonFace(apzVtx, nullptr, apzRef));
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "ppzCommonFace != 0"));
}

// An upright at v1: edge 1 (v1 -> v2) runs against the bottom face's loop
// (from v2) and along the front face's (from v1); only the UV curve's start
// and middle count, never its end.
TEST_F(ConvexEdgeTest, DistanceOfAUvcFromThePiece)
{
    projtest::Curve c = projtest::Line({0, 0, 0}, {0, 0, 1});
    const struct {
        int iEdge, iFace;
        double dDist;
    } akCase[] = {{1, 1, 1.0}, {1, 3, 0.5}, {4, 1, 0.5}, {2, 1, std::sqrt(2.0)}};
    for (const auto& k : akCase) {
        int bCalc = 0;
        double d = -1.0;
        ASSERT_EQ(0, st_GetDistUvcToRefCrv(m_adTol, c.get(), UvcOf(k.iEdge, k.iFace), &bCalc, &d));
        EXPECT_EQ(1, bCalc);
        EXPECT_NEAR(k.dDist, d, 1e-6) << "edge " << k.iEdge << " in face " << k.iFace;
    }
    QrvErrorLogScope zLog;
    double d = 0.0;
    EXPECT_EQ(99, st_GetDistUvcToRefCrv(m_adTol, c.get(), UvcOf(1, 1), nullptr, &d));
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "pbCalc != 0"));
}

struct ChainCase {
    const char* acName;
    P3 a, b, c;                 // the piece, a quadratic
    std::vector<int> viVertex;  // the chain's vertices from the first
};

class ChainTest : public ConvexEdgeTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, BoundaryEdgesOnTheNearerSide)
{
    const ChainCase& k = GetParam();
    projtest::Curve c = projtest::Bezier(k.a, k.b, k.c);
    std::vector<AX_ELEMENT*> vChain = {nullptr};  // appended to
    st_ProjectToConvexEdgePrecisely(m_adTol, c.get(), Vertex(1), Vertex(3), Face(1), &vChain);
    ASSERT_EQ(k.viVertex.size(), vChain.size());
    EXPECT_EQ(nullptr, vChain[0]);
    for (size_t i = 1; i < vChain.size(); ++i)
        ExpectEdgeBetween(vChain[i], Vertex(k.viVertex[i - 1]), Vertex(k.viVertex[i]));
    EXPECT_EQ(12 + static_cast<int>(k.viVertex.size()) - 1, EdgeCount());
    EXPECT_EQ(8, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

INSTANTIATE_TEST_SUITE_P(Cases, ChainTest,
                         ::testing::Values(ChainCase{"NearV4", {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 4, 3}},
                                           ChainCase{"NearV2", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 3}},
                                           // Both ways as far: the way from the second vertex back.
                                           ChainCase{"Diagonal", {0, 0, 0}, {0.5, 0.5, 0}, {1, 1, 0}, {1, 2, 3}}),
                         [](const ::testing::TestParamInfo<ChainCase>& i) { return i.param.acName; });

// A first vertex 0.0004 from v1 on a wire edge, shorter than adTol[2]: the
// chain starts at v1. The far side of the loop: from v2 to v4.
TEST_F(ConvexEdgeTest, FirstVertexAShortEdgeAwayAndOtherPairs)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pzNear = b.AddVertex({-0.0004, 0, 0});
    b.AddLineEdge(pzNear, Vertex(1));
    projtest::Curve c = projtest::Line({0, 0, 0}, {1, 1, 0});
    std::vector<AX_ELEMENT*> vChain;
    st_ProjectToConvexEdgePrecisely(m_adTol, c.get(), pzNear, Vertex(3), Face(1), &vChain);
    ASSERT_EQ(2u, vChain.size());
    ExpectEdgeBetween(vChain[0], Vertex(1), Vertex(2));
    ExpectEdgeBetween(vChain[1], Vertex(2), Vertex(3));

    // From v2 to v4 near v1: v2 -> v1 -> v4.
    projtest::Curve d = projtest::Bezier({1, 0, 0}, {0, 0, 0}, {0, 1, 0});
    vChain.clear();
    st_ProjectToConvexEdgePrecisely(m_adTol, d.get(), Vertex(2), Vertex(4), Face(1), &vChain);
    ASSERT_EQ(2u, vChain.size());
    ExpectEdgeBetween(vChain[0], Vertex(2), Vertex(1));
    ExpectEdgeBetween(vChain[1], Vertex(1), Vertex(4));

    // A vertex the face does not pass.
    QrvErrorLogScope zLog;
    vChain.clear();
    EXPECT_THROW(st_ProjectToConvexEdgePrecisely(m_adTol, c.get(), Vertex(5), Vertex(3), Face(1), &vChain),
                 KxuException);
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "pzFirstUvc != 0"));
    EXPECT_TRUE(zLog.Has("st_ProjectToConvexEdgePrecisely", ""));
    EXPECT_TRUE(vChain.empty());
}

// The new edge takes the next id, ends at the given vertex, gets a new
// vertex at its free end and leaves the caller's curve alone.
TEST_F(ConvexEdgeTest, NewIsolatedEdgeForACurve)
{
    projtest::Curve c = projtest::Bezier({0, 0, 0}, {0.5, 0.5, 0.3}, {0.2, 0.9, 0.1});
    const std::vector<double> vdBefore(c->cpnt, c->cpnt + 12);
    AX_ELEMENT* pzEdge = nullptr;
    ASSERT_EQ(0, st_CreateNewIsoEdgeForNbc(m_adTol, c.get(), Vertex(1), nullptr, &pzEdge));
    EXPECT_EQ(13, axtest::BrepIdOf(pzEdge));
    AX_ELEMENT* pzS = nullptr;
    AX_ELEMENT* pzE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pzEdge, &pzS, &pzE));
    EXPECT_EQ(Vertex(1), pzS);
    ASSERT_NE(nullptr, pzE);
    EXPECT_LT(Distance({0.2, 0.9, 0.1}, projtest::VertexPoint(pzE)), 1e-6);
    EXPECT_EQ(9, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    NW_CURVE* pzCurve = projtest::EdgeCurve(pzEdge);
    for (double t : {0.0, 0.3, 0.7, 1.0}) {
        double dBest = 1e9;
        for (int j = 0; j <= 1000; ++j)
            dBest = std::min(dBest, Distance(At(c.get(), t), At(pzCurve, j / 1000.0)));
        EXPECT_LT(dBest, 2e-3) << t;
    }
    EXPECT_EQ(vdBefore, std::vector<double>(c->cpnt, c->cpnt + 12));
    EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
}

} // namespace
