// The steps around the trimming of the face extension on planar faces: the
// unit square at the origin (plane z = 0) extended along its edge x = 1,
// with a rib rising from its edge y = 1 and a target wall at x = 1 beyond
// it; two triangles touching at one corner; squares crossed by
// intersection edges; side edges around a T-connection edge.
#include "vuq_simplify/extension_bridge/st_AppendRibRootToTargetFace.h"

#include "vuq_simplify/extension_bridge/sp_HealAroundTConnectionEdges.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;

class RibRootTest : public fetest::ExtendingFaceTrimFixture {
protected:
    void TearDown() override
    {
        for (KtpExtendingFace& z : m_dzFace)
            z.DeleteTrimInfoAttr();
        m_dzFace.clear();
        ExtendingFaceTrimFixture::TearDown();
    }
    // At x offset ox: the square, the rib R on its edge y = 1 (plane y = 1,
    // up to z = 1), the target wall T (plane x = 1, y from 1 to 2) beside
    // the rib and, when asked, the flat face G continuing the square
    // beyond y = 1 (so that the edge y = 1 has three faces). The square is
    // extended along its edge x = 1 (from (1, 0) to (1, 1)).
    void Build(double ox, bool bFlatNeighbour)
    {
        m_zSquare = Square({ox, 0, 0}, 1.0, false);
        AX_ELEMENT* v2 = m_zSquare.vVertex[2]; // (1, 1, 0)
        AX_ELEMENT* v3 = m_zSquare.vVertex[3]; // (0, 1, 0)
        AX_ELEMENT* e2 = m_zSquare.vEdge[2];   // v2 to v3
        AX_ELEMENT* a = Vertex({ox + 0, 1, 1});
        AX_ELEMENT* b = Vertex({ox + 1, 1, 1});
        AX_ELEMENT* c = Vertex({ox + 1, 2, 1});
        AX_ELEMENT* d = Vertex({ox + 1, 2, 0});
        AX_ELEMENT* v2b = Edge(v2, b);
        AX_ELEMENT* dv2 = Edge(d, v2);
        m_pzRib = PlanarFace({{e2, -1}, {v2b, 1}, {Edge(b, a), 1}, {Edge(a, v3), 1}});
        m_pzTarget = PlanarFace({{v2b, -1}, {dv2, -1}, {Edge(c, d), -1}, {Edge(b, c), -1}});
        m_pzFlat = nullptr;
        if (bFlatNeighbour) {
            AX_ELEMENT* f = Vertex({ox + 0, 2, 0});
            m_pzFlat = PlanarFace({{e2, -1}, {dv2, -1}, {Edge(d, f), 1}, {Edge(f, v3), 1}});
        }
        m_dzFace.clear();
        m_dzFace.emplace_back(m_zSquare.pFace);
        m_dzFace.back().AddEdge(KtpDirectedEdge(m_zSquare.vEdge[1], 1));
    }
    static int FFICount(AX_ELEMENT* pzFace)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetFaceFFIEdge(pzFace, &n, nullptr));
        return n;
    }

    SquareFace m_zSquare;
    AX_ELEMENT* m_pzRib = nullptr;
    AX_ELEMENT* m_pzTarget = nullptr;
    AX_ELEMENT* m_pzFlat = nullptr;
    std::deque<KtpExtendingFace> m_dzFace;
};

TEST_F(RibRootTest, RibOnANonManifoldEdgeJoinsTheTargets)
{
    struct Case {
        const char* acName;
        bool bFlat;
        bool bRibAsTarget;
        bool bRibAdded;
    };
    const Case aCase[] = {
        {"three faces on the edge", true, false, true},
        {"rib already a target", true, true, true},
        {"a manifold edge", false, false, false},
    };
    double ox = 0;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(ox, c.bFlat);
        ox += 5;
        std::vector<AX_ELEMENT*> vpzTarget = {m_pzTarget};
        if (c.bRibAsTarget)
            vpzTarget.insert(vpzTarget.begin(), m_pzRib);
        std::vector<AX_ELEMENT*> vpzOut = {m_zSquare.pFace};
        ASSERT_EQ(0, st_AppendRibRootToTargetFace(m_adTol, m_dzFace, static_cast<int>(vpzTarget.size()),
                                                  vpzTarget.data(), &vpzOut));
        // The flat face is tangent to the square and never added.
        std::vector<AX_ELEMENT*> vpzWant = {m_pzTarget};
        if (c.bRibAdded)
            vpzWant.push_back(m_pzRib);
        std::sort(vpzWant.begin(), vpzWant.end(), KelCompareIdElementPtr());
        EXPECT_EQ(vpzWant, vpzOut);
        for (KtpExtendingFace& z : m_dzFace)
            z.DeleteTrimInfoAttr();
    }
    EXPECT_EQ(99, st_AppendRibRootToTargetFace(m_adTol, m_dzFace, 0, nullptr, nullptr));
    erClear();
}

// Two triangles touching only at their common corner o: an intersection
// edge of the first face that ends at o has o split, so the triangles no
// longer share a vertex, and the face's list of intersection edges is gone.
TEST_F(RibRootTest, SeparateVertexSplitsACornerSharedByTwoLoops)
{
    AX_ELEMENT* o = Vertex({0, 0, 0});
    AX_ELEMENT* a1 = Vertex({1, 0, 0});
    AX_ELEMENT* a2 = Vertex({0, 1, 0});
    AX_ELEMENT* b1 = Vertex({-1, 0, 0});
    AX_ELEMENT* b2 = Vertex({0, -1, 0});
    AX_ELEMENT* oa = Edge(o, a1);
    AX_ELEMENT* ob = Edge(o, b1);
    AX_ELEMENT* pA = PlanarFace({{oa, 1}, {Edge(a1, a2), 1}, {Edge(a2, o), 1}});
    PlanarFace({{ob, 1}, {Edge(b1, b2), 1}, {Edge(b2, o), 1}});
    ASSERT_EQ(Ends(oa).first, Ends(ob).first);
    ASSERT_EQ(0, ax_AddFaceFFIEdge(pA, 1, &oa));
    ASSERT_EQ(1, FFICount(pA));
    EXPECT_EQ(0, st_SeparateVertex(1, &pA));
    EXPECT_EQ(0, FFICount(pA));
    EXPECT_NE(Ends(oa).first, Ends(ob).first);
    EXPECT_EQ(0, PointOf(Ends(oa).first)[0]);
    EXPECT_EQ(99, st_SeparateVertex(1, nullptr));
    erClear();
}

// Two squares, each crossed at x = 0.5 by an intersection edge from its
// bottom to its top: each is divided in two. The array keeps no handle of
// a face the division replaced; a face without intersection edges stays.
TEST_F(RibRootTest, FacesDividedByTheirIntersectionEdges)
{
    AX_ELEMENT* apzFace[3] = {};
    for (int i = 0; i < 2; ++i) {
        const double ox = 3.0 * i;
        const SquareFace z = Square({ox, 0, 0}, 1.0, false);
        AX_ELEMENT* pzCross = Edge(Vertex({ox + 0.5, 0, 0}), Vertex({ox + 0.5, 1, 0}));
        ASSERT_EQ(0, ax_AddFaceFFIEdge(z.pFace, 1, &pzCross));
        apzFace[i] = z.pFace;
    }
    AX_ELEMENT* pzPlain = Square({6, 0, 0}, 1.0, false).pFace;
    apzFace[2] = pzPlain;
    ASSERT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    st_DivideFacesByFFIEdges(3, apzFace);
    const std::vector<AX_ELEMENT*> vpzBodyFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    EXPECT_EQ(5u, vpzBodyFace.size());
    for (AX_ELEMENT* pz : apzFace) {
        if (pz != nullptr) {
            EXPECT_NE(vpzBodyFace.end(), std::find(vpzBodyFace.begin(), vpzBodyFace.end(), pz));
        }
    }
    EXPECT_EQ(pzPlain, apzFace[2]);
    EXPECT_THROW(st_DivideFacesByFFIEdges(1, nullptr), KxuException);
    erClear();
}

// T-connection edges t0 from (0, 0) to (1, 0) and t1 from (5, 0) to (6, 0);
// new edges: t0 itself, s1 from t0's end, s2 ending at t0's start, s3
// between t0 and t1 and s4 far from both. The side edges are s1 (start),
// s2 (end) and s3 once (start).
TEST_F(RibRootTest, SideEdgesAtTConnections)
{
    AX_ELEMENT* p0 = Vertex({0, 0, 0});
    AX_ELEMENT* p1 = Vertex({1, 0, 0});
    AX_ELEMENT* p5 = Vertex({5, 0, 0});
    AX_ELEMENT* t0 = Edge(p0, p1);
    AX_ELEMENT* t1 = Edge(p5, Vertex({6, 0, 0}));
    AX_ELEMENT* s1 = Edge(p1, Vertex({1, 1, 0}));
    AX_ELEMENT* s2 = Edge(Vertex({-1, 1, 0}), p0);
    AX_ELEMENT* s3 = Edge(p1, p5);
    AX_ELEMENT* s4 = Edge(Vertex({10, 10, 0}), Vertex({11, 10, 0}));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateTConnectionEdgesAttr(m_pzBody, &pzAttr));
    AX_ELEMENT* apzT[2] = {t0, t1};
    ASSERT_EQ(0, ax_AddTConnectionEdges(pzAttr, 2, apzT));
    const std::vector<int32_t> viNew = {axtest::BrepIdOf(s4), axtest::BrepIdOf(s3), axtest::BrepIdOf(t0),
                                        axtest::BrepIdOf(s2), axtest::BrepIdOf(s1), 999999};
    std::vector<StTConnectionSideEdge> vzSide;
    ASSERT_EQ(0, st_GetSideEdgesAtTConnections(m_pzBody, viNew, pzAttr, &vzSide));
    ASSERT_EQ(3u, vzSide.size());
    const std::pair<AX_ELEMENT*, int> aWant[3] = {{s1, 1}, {s2, 2}, {s3, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(axtest::BrepIdOf(aWant[i].first), vzSide[static_cast<size_t>(i)].iEdgeId);
        EXPECT_EQ(aWant[i].second, vzSide[static_cast<size_t>(i)].iEnd);
    }
    EXPECT_EQ(99, st_GetSideEdgesAtTConnections(m_pzBody, viNew, pzAttr, nullptr));
    erClear();
}

} // namespace
