// Walls that are their own grandchildren: SFaces laid by hand over the
// unit cube so that two of them share SEdges in one or in two SLoops.
#include "vuq_simplify/hole_recognition/st_HoleCandidate.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"

#include <gtest/gtest.h>

namespace {

class CandidateSLoopTest : public holetest::HoleSbrepFixture {
protected:
    AX_ELEMENT* NewSharp() const
    {
        AX_ELEMENT* pzSEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &pzSEdge));
        return pzSEdge;
    }
    std::vector<AX_ELEMENT*> SLoopsOf(AX_ELEMENT* pzSFace) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &n, &apz));
        return sbreptest::Take(n, apz);
    }
    void UseIn(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzSEdge, int eDir) const
    {
        AX_ELEMENT* pzSTEdge = nullptr;
        ASSERT_EQ(0, ax_AddSLoopSEdge(pzSLoop, pzSEdge, eDir, &pzSTEdge));
    }
};

// A (the top, two SLoops) and B (the front, one SLoop) share the SEdges e1
// and e2; B holds both in its one SLoop, A in one SLoop or in two.
TEST_F(CandidateSLoopTest, AWallTouchingItsChildAtTwoSLoopsLeavesTheCandidate)
{
    struct Case {
        const char* acName;
        bool bSplitInA;
        bool bMultiple;
    };
    const Case aCase[] = {
        {"both shared SEdges in one SLoop of each", false, false},
        {"the shared SEdges in two SLoops of A", true, true},
    };
    for (const Case& c : aCase) {
        AX_ELEMENT* pzA = NewSFace({1});
        AX_ELEMENT* pzB = NewSFace({2});
        AX_ELEMENT* pzSecond = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySLoop(pzA, &pzSecond));
        const std::vector<AX_ELEMENT*> vSLoopA = SLoopsOf(pzA);
        ASSERT_EQ(2u, vSLoopA.size());
        AX_ELEMENT* pzE1 = NewSharp();
        AX_ELEMENT* pzE2 = NewSharp();
        UseIn(vSLoopA[0], pzE1, AX_SBREP_DIR_ALONG);
        UseIn(vSLoopA[c.bSplitInA ? 1 : 0], pzE2, AX_SBREP_DIR_ALONG);
        UseIn(SLoopsOf(pzB).at(0), pzE1, AX_SBREP_DIR_AGAINST);
        UseIn(SLoopsOf(pzB).at(0), pzE2, AX_SBREP_DIR_AGAINST);
        bool bMultiple = !c.bMultiple;
        EXPECT_EQ(0, st_CountCommonSLoopBetweenSFace(pzA, pzB, &bMultiple)) << c.acName;
        EXPECT_EQ(c.bMultiple, bMultiple) << c.acName;
        bMultiple = !c.bMultiple;
        EXPECT_EQ(0, st_CountCommonSLoopBetweenSFace(pzB, pzA, &bMultiple)) << c.acName;
        EXPECT_EQ(c.bMultiple, bMultiple) << c.acName << ", the other way round";

        // A and B parent and child of each other: A is its own grandchild.
        ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzA, pzB));
        ASSERT_EQ(0, st_SetSFaceGeneralHoleSearchRelation(pzB, pzA));
        ST_HOLE_CANDIDATE zCandidate;
        zCandidate.m_zFaceSet = {Face(1), Face(3)};
        st_ElementIdSet setWall{pzA};
        EXPECT_EQ(0, st_CheckGrandChildIsCurrentParent(&zCandidate, setWall)) << c.acName;
        const st_ElementIdSet setExpected =
            c.bMultiple ? st_ElementIdSet{Face(3)} : st_ElementIdSet{Face(1), Face(3)};
        EXPECT_EQ(setExpected, zCandidate.m_zFaceSet) << c.acName;
        ASSERT_EQ(0, ax_ClearSbrepStructureInBody(m_pzBody, 1)) << c.acName;
    }
}

TEST_F(CandidateSLoopTest, OneSharedSEdgeOrSingleSLoopsAreNeverSeveral)
{
    AX_ELEMENT* pzA = NewSFace({1});
    AX_ELEMENT* pzB = NewSFace({2});
    AX_ELEMENT* pzE1 = NewSharp();
    AX_ELEMENT* pzE2 = NewSharp();
    // Single SLoops on both sides, two shared SEdges: no.
    UseIn(SLoopsOf(pzA).at(0), pzE1, AX_SBREP_DIR_ALONG);
    UseIn(SLoopsOf(pzA).at(0), pzE2, AX_SBREP_DIR_ALONG);
    UseIn(SLoopsOf(pzB).at(0), pzE1, AX_SBREP_DIR_AGAINST);
    UseIn(SLoopsOf(pzB).at(0), pzE2, AX_SBREP_DIR_AGAINST);
    bool bMultiple = true;
    EXPECT_EQ(0, st_CountCommonSLoopBetweenSFace(pzA, pzB, &bMultiple));
    EXPECT_FALSE(bMultiple);
    // A second SLoop of A holding a third SEdge that B lacks: one common
    // SEdge in each of A's SLoops is needed, so still no.
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySLoop(pzA, &pzSecond));
    UseIn(pzSecond, NewSharp(), AX_SBREP_DIR_ALONG);
    bMultiple = true;
    EXPECT_EQ(0, st_CountCommonSLoopBetweenSFace(pzA, pzB, &bMultiple));
    EXPECT_FALSE(bMultiple);
    EXPECT_EQ(99, st_CountCommonSLoopBetweenSFace(pzA, pzB, nullptr));
}

} // namespace
