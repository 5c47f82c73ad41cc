// Trimming the unit square extended across its right edge (corner 1 to
// corner 2) to the rectangle [0, 2] x [0, 1]: by a new loop when the
// trimming edges close, by edge data when they run open, and nothing for
// faces whose trimming edges are not to be applied.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/ExtendingFaceTrimTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;

class ExecTrimTest : public fetest::ExtendingFaceTrimFixture {
protected:
    void SetUp() override
    {
        ExtendingFaceTrimFixture::SetUp();
        ExtendSquare();
        const std::vector<AX_ELEMENT*>& v = m_zSq.vVertex;
        AX_ELEMENT* pzP = Vertex({2, 0, 0});
        AX_ELEMENT* pzQ = Vertex({2, 1, 0});
        m_pzA = Edge(v[1], pzP);
        m_pzB = Edge(pzP, pzQ);
        m_pzC = Edge(pzQ, v[2]);
        m_pzClose = Edge(pzQ, v[3]);
        m_pzOpenStart = Edge(v[0], pzP);
    }
    std::vector<AX_ELEMENT*> Loops() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceAllLoop(m_zSq.pFace, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    static std::vector<AX_ELEMENT*> LoopEdges(AX_ELEMENT* pzLoop)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetLoopAllEdge(pzLoop, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // The loop's edges from the one given, in loop order.
    static std::vector<AX_ELEMENT*> From(std::vector<AX_ELEMENT*> v, AX_ELEMENT* pzFirst)
    {
        const auto it = std::find(v.begin(), v.end(), pzFirst);
        EXPECT_NE(v.end(), it);
        if (it != v.end())
            std::rotate(v.begin(), it, v.end());
        return v;
    }
    void Determine(const std::vector<KtpDirectedEdge>& vzTrim)
    {
        m_pzExt->SetTrimEdges(vzTrim);
        m_pzExt->SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
    }

    AX_ELEMENT *m_pzA = nullptr, *m_pzB = nullptr, *m_pzC = nullptr, *m_pzClose = nullptr;
    AX_ELEMENT* m_pzOpenStart = nullptr;
};

// Status 0 or 2, or status 1 without trimming edges: nothing changes.
TEST_F(ExecTrimTest, NothingToApply)
{
    const std::vector<AX_ELEMENT*> vLoops = Loops();
    const std::vector<AX_ELEMENT*> vEdges = LoopEdges(vLoops.at(0));
    struct Case {
        int32_t iStatus;
        bool bEdges;
    };
    for (const Case& c : {Case{KtpExtendingFace::TRIM_STATUS_UNDETERMINED, true},
                          Case{KtpExtendingFace::TRIM_STATUS_KEEP_BOUNDARY, true},
                          Case{KtpExtendingFace::TRIM_STATUS_TO_TRIM, false}}) {
        SCOPED_TRACE(c.iStatus);
        m_pzExt->SetTrimEdges(c.bEdges ? std::vector<KtpDirectedEdge>{KtpDirectedEdge(m_pzA, 1),
                                                                     KtpDirectedEdge(m_pzB, 1),
                                                                     KtpDirectedEdge(m_pzC, 1)}
                                       : std::vector<KtpDirectedEdge>{});
        m_pzExt->SetTrimStatus(c.iStatus);
        EXPECT_EQ(0, m_pzExt->ExecTrim());
        EXPECT_EQ(vLoops, Loops());
        EXPECT_EQ(vEdges, LoopEdges(Loops().at(0)));
    }
}

// Trimming edges that close replace the outer loop: the new loop is outer
// (type 0), first, and runs (0,0) (2,0) (2,1) (0,1); the old right edge is
// no face's any more.
TEST_F(ExecTrimTest, ClosedTrimmingEdgesReplaceTheLoop)
{
    AX_ELEMENT* pzOld = Loops().at(0);
    Determine({KtpDirectedEdge(m_pzOpenStart, 1), KtpDirectedEdge(m_pzB, 1), KtpDirectedEdge(m_pzClose, 1),
               KtpDirectedEdge(m_zSq.vEdge[3], 1)});
    ASSERT_EQ(0, m_pzExt->ExecTrim());
    const std::vector<AX_ELEMENT*> vLoops = Loops();
    ASSERT_EQ(1u, vLoops.size());
    EXPECT_NE(pzOld, vLoops[0]);
    AX_ELEMENT* pzFirst = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(m_zSq.pFace, &pzFirst));
    EXPECT_EQ(vLoops[0], pzFirst);
    int iType = -2;
    ASSERT_EQ(0, ax_GetLoopType(vLoops[0], &iType));
    EXPECT_EQ(0, iType);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_pzOpenStart, m_pzB, m_pzClose, m_zSq.vEdge[3]}),
              From(LoopEdges(vLoops[0]), m_pzOpenStart));
}

// An open run from corner 1 round (2, 0) and (2, 1) to corner 2 on a face
// whose reference edge is open re-trims the face by edge data: the loop
// runs the run and then the old loop from corner 2 back to corner 1, the
// old right edge is gone, and the face's trim status is 0.
TEST_F(ExecTrimTest, OpenTrimmingEdgesRetrimTheFace)
{
    const KtpDirectedEdge zOldRight(m_zSq.vEdge[1], 1);
    ASSERT_EQ(0, ax_SetFaceTrimStatus(m_zSq.pFace, 1));
    Determine({KtpDirectedEdge(m_pzA, 1), KtpDirectedEdge(m_pzB, 1), KtpDirectedEdge(m_pzC, 1)});
    ASSERT_EQ(0, m_pzExt->ExecTrim());
    const std::vector<AX_ELEMENT*> vLoops = Loops();
    ASSERT_EQ(1u, vLoops.size());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_pzA, m_pzB, m_pzC, m_zSq.vEdge[2], m_zSq.vEdge[3], m_zSq.vEdge[0]}),
              From(LoopEdges(vLoops[0]), m_pzA));
    EXPECT_FALSE(zOldRight.IsValid());
    int iStatus = -1;
    ASSERT_EQ(0, ax_GetFaceTrimStatus(m_zSq.pFace, &iStatus));
    EXPECT_EQ(0, iStatus);
}

// A closed run of reference edges whose trimming edges make no closed
// loop: -1 and the face as it was.
TEST_F(ExecTrimTest, NoClosedLoopLeavesTheFace)
{
    TearDown();
    ExtendingFaceTrimFixture::SetUp();
    m_zSq = Square({0, 0, 0}, 1.0, false);
    m_pzExt = std::make_unique<KtpExtendingFace>(m_zSq.pFace);
    for (AX_ELEMENT* pzEdge : m_zSq.vEdge)
        m_pzExt->AddEdge(KtpDirectedEdge(pzEdge, 1));
    AX_ELEMENT* pzP = Vertex({2, 0, 0});
    AX_ELEMENT* pzQ = Vertex({2, 1, 0});
    Determine({KtpDirectedEdge(Edge(m_zSq.vVertex[1], pzP), 1), KtpDirectedEdge(Edge(pzP, pzQ), 1),
               KtpDirectedEdge(Edge(pzQ, m_zSq.vVertex[2]), 1)});
    const std::vector<AX_ELEMENT*> vLoops = Loops();
    const std::vector<AX_ELEMENT*> vEdges = LoopEdges(vLoops.at(0));
    EXPECT_EQ(-1, m_pzExt->ExecTrim());
    EXPECT_EQ(vLoops, Loops());
    EXPECT_EQ(vEdges, LoopEdges(Loops().at(0)));
    EXPECT_EQ(KtpExtendingFace::TRIM_STATUS_TO_TRIM, m_pzExt->GetTrimStatus());
}

} // namespace
