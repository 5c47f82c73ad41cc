// Trim vertices of the unit square extended across its right edge towards
// an intersection edge along x = 1.5: vertices in the face merged or kept
// apart by their distance, try curves accepted or refused by their
// crossing angle, the retry mode, and a closed sequence that replaces the
// loop of a closed run.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "testing/ErrorLogScope.h"

#include "mox_model/brep/KxmBrepVertex.h"

#include <gtest/gtest.h>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;
using vuq::KtpIntTryPos;
using VertexRef = mox::KxmSmartPtr<mox::KxmBrepVertex>;

constexpr double kTol = 0.01; // model tolerance 0 of the fixture

class TrimXEdgesTest : public fetest::ExtendingFaceTrimFixture {
protected:
    void SetUp() override
    {
        ExtendingFaceTrimFixture::SetUp();
        ExtendSquare();
        m_pzSeqEdge = Edge(Vertex({1.5, -0.5, 0}), Vertex({1.5, 1.5, 0}));
        m_vzSeq.assign(1, KtpEdgeSequence());
        m_vzSeq[0].AddEdge(KtpDirectedEdge(m_pzSeqEdge, 1));
    }
    // The sequences and trim vertices refer to the model: they go first.
    void TearDown() override
    {
        m_vzSeq.clear();
        m_apzTrim[0] = m_apzTrim[1] = VertexRef();
        ExtendingFaceTrimFixture::TearDown();
    }
    int Run(int iMode, int* pbRetry = nullptr)
    {
        int bRetry = 0;
        const int rc =
            m_pzExt->TrimXEdgesByIntCrvPair(&m_vzSeq, iMode, nullptr, m_aiTrimSeq, m_apzTrim, &bRetry, nullptr);
        if (pbRetry != nullptr)
            *pbRetry = bRetry;
        return rc;
    }
    static int32_t StatusOf(const KtpIntTryPos* p)
    {
        int32_t i = 0;
        p->GetIntTryCurve(&i, nullptr);
        return i;
    }
    static AX_ELEMENT* HandleOf(const VertexRef& z)
    {
        return z.IsNull() ? nullptr : ax_HandleOfHeader(z.GetObjectHeader());
    }
    // A straight try curve from the position's vertex at the angle from
    // the sequence's direction (+y), long enough to cross it.
    void GiveTryCurve(int k, int32_t iStatus, double dDeg)
    {
        const axtest::BrepPoint3 p = PointOf(m_apzTryPos[k]->GetVertex());
        const double a = dDeg * M_PI / 180.0, s = k == 0 ? 1.0 : -1.0;
        const double dLen = 3.0;
        geotest::CurvePtr pz = Polyline({p, {p[0] + dLen * std::sin(a), p[1] + s * dLen * std::cos(a), 0}});
        m_apzTryPos[k]->SetIntTryCurve(pz.get());
        m_apzTryPos[k]->SetStatus(iStatus);
    }
    void ResolveByVertex(int k, const axtest::BrepPoint3& p)
    {
        AX_ELEMENT* pzW = Vertex(p);
        m_apzTryPos[k]->SetResolvedByVtxInFace(pzW);
    }

    AX_ELEMENT* m_pzSeqEdge = nullptr;
    std::vector<KtpEdgeSequence> m_vzSeq;
    int m_aiTrimSeq[2] = {-2, -2};
    VertexRef m_apzTrim[2];
};

// A vertex in the face 9 tolerances from the sequence is merged with the
// sequence's vertex there; at 11 tolerances the merge is refused (-1).
TEST_F(TrimXEdgesTest, VertexInFaceIsMergedOnlyWhenNear)
{
    struct Case {
        double dOff;
        int iRc;
    };
    for (const Case& c : {Case{9.0 * kTol, 0}, Case{11.0 * kTol, -1}}) {
        SCOPED_TRACE(c.dOff);
        TearDown();
        SetUp();
        ResolveByVertex(0, {1.5 - c.dOff, 0.2, 0});
        ResolveByVertex(1, {1.5, 0.8, 0});
        AX_ELEMENT* pzW0 = m_apzTryPos[0]->GetVtxInFace();
        QrvErrorLogScope zLog;
        ASSERT_EQ(c.iRc, Run(0));
        if (c.iRc != 0) {
            EXPECT_LT(m_vzSeq[0].GetVertexId(pzW0), 0) << "the far vertex stays apart";
            continue;
        }
        EXPECT_EQ(pzW0, HandleOf(m_apzTrim[0]));
        EXPECT_EQ(m_apzTryPos[1]->GetVtxInFace(), HandleOf(m_apzTrim[1]));
        EXPECT_EQ(0, m_aiTrimSeq[0]);
        EXPECT_EQ(0, m_aiTrimSeq[1]);
        ASSERT_EQ(3, m_vzSeq[0].CountEdge());
        EXPECT_EQ(1, m_vzSeq[0].GetVertexId(pzW0));
        EXPECT_EQ(2, m_vzSeq[0].GetVertexId(HandleOf(m_apzTrim[1])));
        EXPECT_TRUE(m_vzSeq[0].Validate());
    }
}

// A free-edge try curve that meets the sequence at 20 degrees is refused:
// the position gets the connection to the nearest sequence point instead
// (from (1, 0) to (1.5, 0)); at 35 degrees the curve itself is cut where
// it meets the sequence and becomes the intersection edge.
TEST_F(TrimXEdgesTest, FlatTryCurvesAreRefused)
{
    struct Case {
        double dDeg;
        axtest::BrepPoint3 trim;
    };
    for (const Case& c : {Case{20.0, {1.5, 0, 0}}, Case{35.0, {1.5, 0.5 / std::tan(35.0 * M_PI / 180.0), 0}}}) {
        SCOPED_TRACE(c.dDeg);
        TearDown();
        SetUp();
        GiveTryCurve(0, KtpIntTryPos::STATUS_FREE_EDGE_SECTION, c.dDeg);
        ResolveByVertex(1, {1.5, 1.0, 0});
        ASSERT_EQ(0, Run(0));
        EXPECT_EQ(KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE, StatusOf(m_apzTryPos[0]));
        AX_ELEMENT* pzInt = m_apzTryPos[0]->GetIntEdge();
        ASSERT_NE(nullptr, pzInt);
        const auto ends = Ends(pzInt);
        EXPECT_EQ(m_zSq.vVertex[1], ends.first);
        EXPECT_EQ(HandleOf(m_apzTrim[0]), ends.second);
        EXPECT_LT(Dist(c.trim, PointOf(ends.second)), 1e-6);
        EXPECT_EQ(0, m_aiTrimSeq[0]);
        EXPECT_GE(m_vzSeq[0].GetVertexId(ends.second), 1) << "the trim vertex lies on the sequence";
    }
}

// A smooth-section try curve (state 1) that stops 20 tolerances short of
// the sequence still meets it (40 tolerances apply): the position keeps
// the curve up to x = 1.3; a surface-intersection curve (state 2) does not,
// and the position is connected straight to (1.5, 0) instead.
TEST_F(TrimXEdgesTest, SmoothSectionsMeetWithinFortyTolerances)
{
    struct Case {
        int32_t iStatus;
        double dEndX;
    };
    for (const Case& c : {Case{KtpIntTryPos::STATUS_SMOOTH_SECTION, 1.5 - 20.0 * kTol},
                          Case{KtpIntTryPos::STATUS_SURFACE_INTERSECTION, 1.5}}) {
        SCOPED_TRACE(c.iStatus);
        TearDown();
        SetUp();
        geotest::CurvePtr pz = Polyline({{1, 0, 0}, {1.5 - 20.0 * kTol, 0, 0}});
        m_apzTryPos[0]->SetIntTryCurve(pz.get());
        m_apzTryPos[0]->SetStatus(c.iStatus);
        ResolveByVertex(1, {1.5, 1.0, 0});
        ASSERT_EQ(0, Run(0));
        NW_CURVE* pzCurve = nullptr;
        int32_t iStatus = -2;
        m_apzTryPos[0]->GetIntTryCurve(&iStatus, &pzCurve);
        EXPECT_EQ(KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE, iStatus);
        ASSERT_NE(nullptr, pzCurve);
        double adS[3], adE[3];
        ASSERT_EQ(0, gm_GetNbcTerminals(m_adTol, pzCurve, 0, adS, adE, nullptr, nullptr));
        EXPECT_NEAR(c.dEndX, adE[0], 1e-6);
        EXPECT_LT(Dist({1.5, 0, 0}, PointOf(HandleOf(m_apzTrim[0]))), 1e-6);
    }
}

// In the retry mode a position left without result gets its try curve and
// state back and nothing is connected; the short form never asks for a
// retry: it connects instead.
TEST_F(TrimXEdgesTest, RetryModeRestoresTheTryCurve)
{
    GiveTryCurve(0, KtpIntTryPos::STATUS_FREE_EDGE_SECTION, 20.0);
    ResolveByVertex(1, {1.5, 1.0, 0});
    int bRetry = 0;
    ASSERT_EQ(0, Run(2, &bRetry));
    EXPECT_EQ(1, bRetry);
    NW_CURVE* pzCurve = nullptr;
    int32_t iStatus = -2;
    m_apzTryPos[0]->GetIntTryCurve(&iStatus, &pzCurve);
    EXPECT_EQ(KtpIntTryPos::STATUS_FREE_EDGE_SECTION, iStatus);
    EXPECT_NE(nullptr, pzCurve);
    EXPECT_EQ(nullptr, m_apzTryPos[0]->GetIntEdge());

    ASSERT_EQ(0, m_pzExt->TrimXEdgesByIntCrvPair(&m_vzSeq, false, nullptr, m_aiTrimSeq, m_apzTrim));
    EXPECT_EQ(KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE, StatusOf(m_apzTryPos[0]));
}

// The vertex of a position near the sequence is itself the trim vertex.
TEST_F(TrimXEdgesTest, NearVertexBecomesTheTrimVertex)
{
    TearDown();
    ExtendingFaceTrimFixture::SetUp();
    ExtendSquare();
    m_pzSeqEdge = Edge(Vertex({1.0 + kTol, -0.5, 0}), Vertex({1.0 + kTol, 1.5, 0}));
    m_vzSeq.assign(1, KtpEdgeSequence());
    m_vzSeq[0].AddEdge(KtpDirectedEdge(m_pzSeqEdge, 1));
    ASSERT_EQ(0, Run(0));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE, StatusOf(m_apzTryPos[k])) << k;
        EXPECT_EQ(m_zSq.vVertex[1 + k], HandleOf(m_apzTrim[k])) << k;
        EXPECT_GE(m_vzSeq[0].GetVertexId(m_zSq.vVertex[1 + k]), 1) << k;
    }
}

// A closed run whose one closed sequence replaces the face's loop: no trim
// vertices, the try position without result.
TEST_F(TrimXEdgesTest, ClosedSequenceReplacingTheLoop)
{
    TearDown();
    ExtendingFaceTrimFixture::SetUp();
    m_zSq = Square({0, 0, 0}, 1.0, false);
    m_pzExt = std::make_unique<vuq::KtpExtendingFace>(m_zSq.pFace);
    for (AX_ELEMENT* pzEdge : m_zSq.vEdge)
        m_pzExt->AddEdge(KtpDirectedEdge(pzEdge, 1));
    m_dzTryPos.emplace_back(m_pzExt.get(), m_pzExt.get());
    m_apzTryPos[0] = m_apzTryPos[1] = &m_dzTryPos[0];
    m_pzExt->SetIntTryPos(0, m_apzTryPos[0]);
    m_pzExt->SetIntTryPos(1, m_apzTryPos[0]);
    GiveTryCurve(0, KtpIntTryPos::STATUS_SURFACE_INTERSECTION, 45.0);
    std::vector<AX_ELEMENT*> vV;
    for (const axtest::BrepPoint3& p :
         {axtest::BrepPoint3{-1, -1, 0}, axtest::BrepPoint3{2, -1, 0}, axtest::BrepPoint3{2, 2, 0},
          axtest::BrepPoint3{-1, 2, 0}})
        vV.push_back(Vertex(p));
    m_vzSeq.assign(1, KtpEdgeSequence());
    for (int i = 0; i < 4; ++i)
        m_vzSeq[0].AddEdge(KtpDirectedEdge(Edge(vV[i], vV[(i + 1) % 4]), 1));
    m_apzTrim[0] = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepVertex>(vV[0]);
    ASSERT_EQ(0, Run(0));
    EXPECT_EQ(-1, m_aiTrimSeq[0]);
    EXPECT_EQ(-1, m_aiTrimSeq[1]);
    EXPECT_TRUE(m_apzTrim[0].IsNull());
    EXPECT_TRUE(m_apzTrim[1].IsNull());
    EXPECT_EQ(KtpIntTryPos::STATUS_NONE, StatusOf(m_apzTryPos[0]));
    EXPECT_EQ(4, m_vzSeq[0].CountEdge());
}

} // namespace
