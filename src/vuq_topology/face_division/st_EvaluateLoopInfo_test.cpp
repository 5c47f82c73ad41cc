// Evaluating the loops around a vertex of a closed body: which gaps make a
// split, which do not, and a clustering that cannot grow its tolerance.
#include "vuq_topology/face_division/st_EvaluateLoopInfo.h"

#include "vuq_topology/face_division/GapVertexTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using gvtest::P3;

constexpr double kTol = 0.01;  // model tolerance 0 of the fixture

class EvaluateLoopInfoTest : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        FreeLoopInfoTable(m_n, &m_ppzInfo);
        void* pv = m_ppzLoop;
        ax_free(&pv);
        erClear();
        BrepBodyFixture::TearDown();
    }
    // The sorted records of the vertex.
    void Collect(AX_ELEMENT* pVertex)
    {
        ASSERT_EQ(0, CreateLoopTableRelatedToVertex(pVertex, &m_n, &m_ppzLoop));
        ASSERT_EQ(0, CreateLoopInfoData(pVertex, m_n, m_ppzLoop, &m_ppzInfo));
        ASSERT_EQ(0, SortInfoTableByDistance(m_n, m_ppzInfo));
    }
    size_t Count(int iList) const { return axtest::BrepListOf(m_pzBody, iList).size(); }

    _AX_BODY* m_pzBody = nullptr;
    int m_n = 0;
    AX_ELEMENT** m_ppzLoop = nullptr;
    LOOP_INFO** m_ppzInfo = nullptr;
};

TEST_F(EvaluateLoopInfoTest, CandidatesPutTheLargerDistanceFirst)
{
    const INSERT_CANDIDATE a{0, 1, 0.5, 0.0}, b{0, 2, 0.25, 20.0}, c{1, 2, 0.5, 3.0};
    EXPECT_EQ(-1, st_CompareInsertCandidate(&a, &b));
    EXPECT_EQ(1, st_CompareInsertCandidate(&b, &a));
    EXPECT_EQ(0, st_CompareInsertCandidate(&a, &c));
}

// The corner's vertical edge ends 0.05 beside the corner, along the normal
// of the front face: the new edge would stand on that face, so there is no
// candidate and nothing is split.
TEST_F(EvaluateLoopInfoTest, GapAlongAFaceNormalIsNotBridged)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    gvtest::Solid z = gvtest::OffsetCorner(zBuilder, 0.0);
    gvtest::GiveLine(z, 0, 4, {0, 0, 0}, {0, -0.05, 1});
    Collect(z.vVertex[gvtest::kCorner]);
    ASSERT_EQ(3, m_n);
    for (int iMode : {0, 1}) {
        int iChanged = 9;
        int32_t aiId[2] = {9, 9};
        EXPECT_EQ(0, EvaluateLoopInfoNew(kTol, z.vVertex[gvtest::kCorner], iMode, m_n, m_ppzInfo, &iChanged, aiId));
        EXPECT_EQ(0, iChanged);
        EXPECT_EQ(0, aiId[0]);
        // The records hold the vertex's elements: stop if it was split.
        ASSERT_EQ(8u, Count(AX_LIST_BODY_VERTEX));
    }
}

// The three edges at the corner each end somewhere else: no cluster has
// more than two ends. A tolerance of 0 or below cannot grow, so the
// clustering ends at once with nothing done (it used to repeat for ever in
// the older form).
TEST_F(EvaluateLoopInfoTest, ClusteringEndsForEveryTolerance)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    gvtest::Solid z = gvtest::OffsetCorner(zBuilder, 0.05);
    gvtest::GiveLine(z, 4, 5, {0.03, 0, 1}, {1, 0, 1});
    gvtest::GiveLine(z, 7, 4, {0, 1, 1}, {0, 0.04, 1});
    AX_ELEMENT* pCorner = z.vVertex[gvtest::kCorner];
    Collect(pCorner);
    ASSERT_EQ(3, m_n);
    for (double dTol : {kTol, 0.0, -1.0}) {
        SCOPED_TRACE(dTol);
        int iChanged = 9;
        EXPECT_EQ(0, EvaluateLoopInfoNew(dTol, pCorner, 1, m_n, m_ppzInfo, &iChanged, nullptr));
        EXPECT_EQ(0, iChanged);
        iChanged = 9;
        EXPECT_EQ(0, EvaluateLoopInfo(dTol, pCorner, 1, m_n, m_ppzInfo, &iChanged));
        EXPECT_EQ(0, iChanged);
        ASSERT_EQ(8u, Count(AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12u, Count(AX_LIST_BODY_EDGE));
    }
}

// Mode 0 splits only edges whose two ends lie at the vertex; the step's
// vertex has none, so it stays, and no T-intersection is tried.
TEST_F(EvaluateLoopInfoTest, ModeZeroLeavesAVertexWithoutClosedEdges)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const gvtest::Solid z = gvtest::Step(zBuilder, 0.05);
    Collect(z.vVertex[gvtest::kStepVertex]);
    ASSERT_EQ(4, m_n);
    int iChanged = 9;
    EXPECT_EQ(0, EvaluateLoopInfoNew(kTol, z.vVertex[gvtest::kStepVertex], 0, m_n, m_ppzInfo, &iChanged, nullptr));
    EXPECT_EQ(0, iChanged);
    EXPECT_EQ(11u, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(17u, Count(AX_LIST_BODY_EDGE));
}

} // namespace
