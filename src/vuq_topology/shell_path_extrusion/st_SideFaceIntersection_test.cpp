// The side faces of an extrusion that run into each other: an L shape with
// its sides leaning out meets itself above the inner corner, two chains
// crossing on one face, and the removal of side-face pieces that reach no
// edge of the loop.
#include "vuq_topology/shell_path_extrusion/st_ExtrusionSideFaceIntersection.h"

#include "vuq_topology/shell_path_extrusion/ExtrusionSideFaceTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/shell_path_extrusion/st_GroupMembers.h"
#include "vuq_list/ax_ElementType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using extest::ExtrusionSideFaceTest;
using ofstest::P3;

class SideFaceIntersection : public ExtrusionSideFaceTest {
protected:
    // The groups of an extrusion: its side faces, their far-end edges and
    // the loop's own edges.
    void Groups(AX_ELEMENT* pFace, const st_ExtrudedEdgeSequenceList& vv)
    {
        m_pzSide = KtpTempFaceGroup::Create();
        m_pzTop = KtpTempEdgeGroup::Create();
        m_pzLoop = KtpTempEdgeGroup::Create();
        for (const st_ExtrudedEdgeSequence& v : vv)
            for (const st_ExtrudedEdgePtr& p : v) {
                if (p->GetSideFace() != nullptr)
                    m_pzSide->AddElement(reinterpret_cast<_AX_FACE*>(p->GetSideFace()));
                if (!p->GetTopEdges().IsNull())
                    for (AX_ELEMENT* pTop : st_Members(p->GetTopEdges()))
                        m_pzTop->AddElement(reinterpret_cast<_AX_EDGE*>(pTop));
            }
        for (AX_ELEMENT* pEdge : EdgesOf(pFace))
            m_pzLoop->AddElement(reinterpret_cast<_AX_EDGE*>(pEdge));
    }
    double SideArea() const
    {
        double d = 0.0;
        for (AX_ELEMENT* pFace : st_Members(m_pzSide))
            d += Area(pFace);
        return d;
    }
    // The groups' attributes belong to the session: they go before it.
    void TearDown() override
    {
        m_pzSide.Reset();
        m_pzTop.Reset();
        m_pzLoop.Reset();
        ExtrusionSideFaceTest::TearDown();
    }
    KtpTempFaceGroup::Ptr m_pzSide;
    KtpTempEdgeGroup::Ptr m_pzTop;
    KtpTempEdgeGroup::Ptr m_pzLoop;
};

// The L's inner corner (2, 2) gets no arc: the side over (4, 2) -> (2, 2)
// leans to y = 2 + t z and the one over (2, 2) -> (2, 4) to x = 2 + t z
// (t = tan 20 deg). They meet on the line from (2, 2, 0) to (2 + t, 2 + t,
// d), and each loses the triangle beyond it: t sqrt(1 + t^2) / 2 for d = 1.
class LShape : public SideFaceIntersection, public ::testing::WithParamInterface<double> {};

TEST_P(LShape, MeetsItselfAboveTheInnerCorner)
{
    const double dDistance = GetParam();
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}});
    const st_ExtrudedEdgeSequenceList vv = Extrude(pFace, dDistance, 20);
    ASSERT_FALSE(m_bClosed);
    Groups(pFace, vv);
    const double t = std::tan(20 * ofstest::PI / 180);
    const double dBefore = SideArea();
    QrvErrorLogScope zLog;
    st_CalcSideFacesIntersection(m_adTol, kModelTol, m_zOption, m_pzSide, m_pzTop, m_pzLoop, vv, &m_zFactory);
    EXPECT_NEAR(dBefore - t * std::sqrt(1 + t * t), SideArea(), 0.01);

    // The chain's top vertex joins the two trimmed faces' tops.
    AX_ELEMENT* pzTop = nullptr;
    AX_ELEMENT* pzCorner = nullptr;
    int nVertex = 0;
    for (int iId = 1; iId < 1000 && nVertex < 2; ++iId) {
        AX_ELEMENT* pz = nullptr;
        if (ax_ckvxid(iId, &pz) != 0 || pz == nullptr)
            continue;
        const P3 p = axtest::BrepBodyBuilder::PointOf(pz);
        if (std::hypot(p[0] - 2 - t, p[1] - 2 - t) < 1e-4 && std::fabs(p[2] - dDistance) < 1e-4)
            pzTop = pz, ++nVertex;
        if (std::hypot(p[0] - 2, p[1] - 2) < 1e-9 && std::fabs(p[2]) < 1e-9)
            pzCorner = pz, ++nVertex;
    }
    zLog.Clear();
    ASSERT_NE(nullptr, pzTop);
    ASSERT_NE(nullptr, pzCorner);
    AX_ELEMENT** apzEdge = nullptr;
    int nEdge = 0;
    ASSERT_EQ(0, ax_GetVertexAllEdge(pzTop, &nEdge, &apzEdge));
    bool bChain = false;
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
        ASSERT_EQ(0, ax_GetEdgeStartVertex(apzEdge[i], &pzS));
        ASSERT_EQ(0, ax_GetEdgeEndVertex(apzEdge[i], &pzE));
        if (pzS == pzCorner || pzE == pzCorner) {
            bChain = true;
            EXPECT_EQ(2u, UseCount(apzEdge[i])) << "the chain edge bounds both trimmed faces";
        }
    }
    KtpFreeElementArray(&apzEdge);
    EXPECT_TRUE(bChain);
}

// Below the face the same happens mirrored.
INSTANTIATE_TEST_SUITE_P(Distances, LShape, ::testing::Values(1.0, -1.0));

// The diagonals of the square [0, 2]^2 cross at its centre; a third chain
// near the corner (0, 2) misses the first.
TEST_F(SideFaceIntersection, ChainsOnOneFaceAreBrokenWhereTheyCross)
{
    AX_ELEMENT* pFace = NewPolygonFace({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    axtest::BrepBodyBuilder& b = *m_pBuilder;
    auto chain = [&](const P3& p, const P3& q) {
        return vuq::KtpEdgeSequence({vuq::KtpDirectedEdge(b.AddLineEdge(b.AddVertex(p), b.AddVertex(q)), 1)});
    };
    vuq::KtpEdgeSequence zA = chain({0, 0, 0}, {2, 2, 0});
    vuq::KtpEdgeSequence zB = chain({0, 2, 0}, {2, 0, 0});
    vuq::KtpEdgeSequence zLow = chain({0.2, 1.8, 0}, {0.6, 1.9, 0});
    const vuq::KtpEdgeSequence zLowBefore = zLow;
    EXPECT_EQ(nullptr, st_CalculateEdgeSequenceIntersection(m_adTol, kModelTol, pFace, &zA, &zLow));
    EXPECT_EQ(1, zA.CountEdge());
    EXPECT_TRUE(zLow.GetDirectedEdge(0) == zLowBefore.GetDirectedEdge(0));

    AX_ELEMENT* pzCross = st_CalculateEdgeSequenceIntersection(m_adTol, kModelTol, pFace, &zA, &zB);
    ASSERT_NE(nullptr, pzCross);
    ofstest::ExpectNear({1, 1, 0}, axtest::BrepBodyBuilder::PointOf(pzCross), 1e-6);
    for (const vuq::KtpEdgeSequence* pz : {&zA, &zB}) {
        ASSERT_EQ(2, pz->CountEdge());
        EXPECT_TRUE(pz->Validate());
        EXPECT_EQ(pzCross, pz->GetDirectedEdge(0).GetEndVertex());
    }
}

// Of two chains ending at one vertex with one next face each, a new chain
// starts between those faces; a third such chain makes it ambiguous.
TEST_F(SideFaceIntersection, WaitingVertexStartsAChainBetweenTheNextFaces)
{
    AX_ELEMENT* pF = NewPolygonFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AX_ELEMENT* pG = NewPolygonFace({{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}});
    axtest::BrepBodyBuilder& b = *m_pBuilder;
    AX_ELEMENT* pzV = b.AddVertex({5, 5, 5});
    auto result = [&](AX_ELEMENT* pzNext1, AX_ELEMENT* pzNext2) {
        st_IntResult z;
        z.zEdgeSequence =
            vuq::KtpEdgeSequence({vuq::KtpDirectedEdge(b.AddLineEdge(b.AddVertex({5, 5, 0}), pzV), 1)});
        z.apzNextFace[0] = pzNext1;
        z.apzNextFace[1] = pzNext2;
        return z;
    };
    const double adUp[3] = {0, 0, 1};
    st_IntResultList v = {result(pF, nullptr), result(nullptr, pG), result(pF, pG)};
    const st_IntSeed z = st_CalculateIntersectionFrom1Vertex(pzV, v, adUp);
    ASSERT_TRUE(z.IsComplete());
    EXPECT_EQ(pzV, z.pzVertex);
    EXPECT_EQ(pF, z.apzFace[0]);
    EXPECT_EQ(pG, z.apzFace[1]);
    v.push_back(result(nullptr, pF));
    EXPECT_FALSE(st_CalculateIntersectionFrom1Vertex(pzV, v, adUp).IsComplete());
}

// A side-face piece is kept while one of its free edges is a loop edge.
TEST_F(SideFaceIntersection, PiecesThatReachNoLoopEdgeAreDeleted)
{
    AX_ELEMENT* pKept = NewPolygonFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AX_ELEMENT* pGone = NewPolygonFace({{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}});
    int32_t iKept = 0, iGone = 0;
    ASSERT_EQ(0, ax_getidx(pKept, &iKept));
    ASSERT_EQ(0, ax_getidx(pGone, &iGone));
    KtpTempFaceGroup::Ptr pzFaces = KtpTempFaceGroup::Create();
    pzFaces->AddElement(reinterpret_cast<_AX_FACE*>(pKept));
    pzFaces->AddElement(reinterpret_cast<_AX_FACE*>(pGone));
    KtpTempEdgeGroup::Ptr pzTarget = KtpTempEdgeGroup::Create();
    pzTarget->AddElement(reinterpret_cast<_AX_EDGE*>(EdgesOf(pKept).at(2)));
    st_DeleteFacesDisconnectedFromTargetEdge(pzFaces, pzTarget);
    QrvErrorLogScope zLog;
    AX_ELEMENT* pz = nullptr;
    EXPECT_EQ(0, ax_ckfcid(iKept, &pz));
    EXPECT_EQ(pKept, pz);
    pz = nullptr;
    EXPECT_NE(0, ax_ckfcid(iGone, &pz));
    EXPECT_EQ(1u, st_Members(pzFaces).size());
}

} // namespace
