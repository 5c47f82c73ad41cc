/*
 * Exercises SLoops and STEdges with GoogleTest on real bodies. The fixture supplies one SFace with
 * one empty SLoop, and helpers that add SEdges and read the loop back. The tests cover list order
 * with cyclic neighbours, refused calls that must leave the model as it was, and the tie between
 * STEdges and the uv-curves, edges and vertices of a box. Expected failures go through Fails,
 * which is given a piece of text from the check or call that refuses, so rewording such a check
 * means changing the test too.
 */
#include "vuq_sbrep/ax_HandleSLoop.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using sbreptest::DumpSbrep;
using sbreptest::Fails;
using sbreptest::Take;
using Util = vuq::KsbSbrepAccessorUtil;

// Starts a test with m_pzSFace in m_pzBody and the empty m_pzSLoop in it. Add and Loop work on
// m_pzSLoop only; a test that needs a second loop makes it itself.
class SLoopTest : public sbreptest::SbrepFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the SFace is created in the body it provides.
        SbrepFixture::SetUp();
        ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &m_pzSFace));
        ASSERT_EQ(0, ax_CreateEmptySLoop(m_pzSFace, &m_pzSLoop));
    }
    AX_ELEMENT* NewSEdge(int eType)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(m_pzBody, eType, &pz));
        return pz;
    }
    // Appends to m_pzSLoop. The default direction 1 is along the SEdge, and -1 against it.
    AX_ELEMENT* Add(AX_ELEMENT* pzSEdge, int eDir = 1)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_AddSLoopSEdge(m_pzSLoop, pzSEdge, eDir, &pz));
        return pz;
    }
    std::vector<AX_ELEMENT*> Loop() const
    {
        // Starting at -1 lets an empty loop, which must report 0, be told from a count that was
        // not written.
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetSLoopAllSTEdge(m_pzSLoop, &n, &apz));
        return Take(n, apz);
    }
    AX_ELEMENT* m_pzSFace = nullptr;
    AX_ELEMENT* m_pzSLoop = nullptr;
};

// STEdges go in before a position or at the end; the neighbours are
// cyclic, over all STEdges or over those of non-degenerate SEdges.
TEST_F(SLoopTest, OrderAndNeighbours)
{
    // A loop without STEdges is a valid state and gives success with nothing in it.
    EXPECT_TRUE(Loop().empty());
    AX_ELEMENT* pzSharp = NewSEdge(AX_SEDGE_TYPE_SHARP);
    AX_ELEMENT* pzDegen = NewSEdge(AX_SEDGE_TYPE_DEGENERATE);
    AX_ELEMENT* pzNone = NewSEdge(AX_SEDGE_TYPE_NONE);
    AX_ELEMENT* pzS1 = Add(pzSharp);
    AX_ELEMENT* pzS2 = Add(pzDegen);
    // The direction belongs to the STEdge, not to the SEdge, so -1 here leaves pzNone itself
    // unchanged.
    AX_ELEMENT* pzS3 = Add(pzNone, -1);
    AX_ELEMENT* pzX = nullptr;
    // pzX goes before pzS2 and shares pzSharp with pzS1, so one SEdge now has two STEdges in the
    // same loop.
    ASSERT_EQ(0, ax_InsertSLoopSEdge(m_pzSLoop, pzS2, pzSharp, -1, &pzX));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzS1, pzX, pzS2, pzS3}), Loop());
    // A bare skeleton has neither SEdge nor direction, yet it may enter a loop.
    AX_ELEMENT* pzLoose = Util::CreateSbrepSkeleton(m_pzBody, AX_STEDGE);
    ASSERT_EQ(0, ax_InsertSLoopSTEdge(m_pzSLoop, nullptr, pzLoose));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzS1, pzX, pzS2, pzS3, pzLoose}), Loop());
    // The null output is refused before the direction is read; with a valid output the read itself
    // fails, because the property was not set.
    EXPECT_TRUE(Fails([&] { return ax_GetSTEdgeDirection(pzLoose, nullptr); }, "peDir != 0"));
    int eDir = 0;
    EXPECT_TRUE(Fails([&] { return ax_GetSTEdgeDirection(pzLoose, &eDir); }, "q3_GetElementIntegerProperty"));
    // The non-degenerate queries below ask every STEdge of the loop for its SEdge, so the loose
    // one needs its own first. It also becomes the third STEdge of pzSharp.
    ASSERT_EQ(0, ax_SetSTEdgeSEdge(pzLoose, pzSharp));
    ASSERT_EQ(0, ax_SetSTEdgeDirection(pzLoose, 1));

    AX_ELEMENT* pzN = nullptr;
    // Position 4 of 5 wraps round: (4 + 1) % 5 is 0, which is pzS1. The next call goes back from
    // 0: (0 + 5 - 1) % 5 is 4, which is pzLoose.
    ASSERT_EQ(0, ax_GetSTEdgeNextInLoop(pzLoose, 0, &pzN));
    EXPECT_EQ(pzS1, pzN);
    ASSERT_EQ(0, ax_GetSTEdgePrevInSLoop(pzS1, 0, &pzN));
    EXPECT_EQ(pzLoose, pzN);
    // Without the degenerate pzS2 the list is pzS1, pzX, pzS3, pzLoose, so pzS3 follows pzX
    // directly.
    ASSERT_EQ(0, ax_GetSTEdgeNextInLoop(pzX, 1, &pzN));
    EXPECT_EQ(pzS3, pzN) << "the degenerate SEdge stepped over, type -1 kept";
    // Set to a real STEdge beforehand, so that the null below proves the output was cleared. pzS2
    // is degenerate and thus not in the filtered list, which gives -1.
    pzN = pzS1;
    EXPECT_EQ(-1, ax_GetSTEdgeNextInLoop(pzS2, 1, &pzN));
    EXPECT_EQ(nullptr, pzN);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSLoopAllNonDegenSTEdge(m_pzSLoop, &n, &apz));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzS1, pzX, pzS3, pzLoose}), Take(n, apz));

    AX_ELEMENT* pzSEdge = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeSEdge(pzX, &pzSEdge));
    EXPECT_EQ(pzSharp, pzSEdge);
    ASSERT_EQ(0, ax_GetSTEdgeDirection(pzX, &eDir));
    EXPECT_EQ(-1, eDir);
    AX_ELEMENT* pzSFace = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeSFace(pzX, &pzSFace));
    EXPECT_EQ(m_pzSFace, pzSFace);
    // An SEdge of three STEdges has no partner.
    AX_ELEMENT* pzPartner = pzS1;
    // pzSharp is used by pzS1, pzX and pzLoose, and a partner is defined only for exactly two.
    ASSERT_EQ(0, ax_GetSTEdgeNeighborSFace(pzS1, &pzPartner, &pzSFace));
    EXPECT_EQ(nullptr, pzPartner);
    EXPECT_EQ(nullptr, pzSFace);
    int eEnd = 0;
    // At the start of pzX the neighbour is pzS1, which has no partner. The call still succeeds,
    // with the end unknown and the SEdge null.
    ASSERT_EQ(0, ax_GetNextSTEdgePairAroundPsudoSVertex(pzX, 1, &pzSEdge, nullptr, nullptr, &eEnd));
    EXPECT_EQ(AX_CON_UNKNOWN, eEnd);
    EXPECT_EQ(nullptr, pzSEdge);
    // All four outputs may be null; the result alone tells that a degenerate STEdge has no place
    // in the filtered list.
    EXPECT_EQ(-1, ax_GetNextSTEdgePairAroundPsudoSVertex(pzS2, 1, nullptr, nullptr, nullptr, nullptr));

    // One STEdge alone is its own neighbour.
    AX_ELEMENT* pzSLoop2 = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySLoop(m_pzSFace, &pzSLoop2));
    AX_ELEMENT* pzOnly = nullptr;
    ASSERT_EQ(0, ax_AddSLoopSEdge(pzSLoop2, pzNone, 1, &pzOnly));
    // In a list of one, (0 + 1 - 1) % 1 is 0, the STEdge itself.
    ASSERT_EQ(0, ax_GetSTEdgePrevInSLoop(pzOnly, 1, &pzN));
    EXPECT_EQ(pzOnly, pzN);
}

// Refused insertions leave nothing behind.
TEST_F(SLoopTest, RefusedInsertionsMakeNothing)
{
    AX_ELEMENT* pzSharp = NewSEdge(AX_SEDGE_TYPE_SHARP);
    AX_ELEMENT* pzS1 = Add(pzSharp);
    AX_ELEMENT* pzOtherLoop = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySLoop(m_pzSFace, &pzOtherLoop));
    // An STEdge of the right type and body but in another loop, so that only the holder check can
    // refuse it as a position.
    AX_ELEMENT* pzElsewhere = nullptr;
    ASSERT_EQ(0, ax_AddSLoopSEdge(pzOtherLoop, pzSharp, 1, &pzElsewhere));
    AX_ELEMENT* pzForeign = nullptr;
    ASSERT_EQ(0, ax_CreateEmptySEdge(AddBody(2), AX_SEDGE_TYPE_SHARP, &pzForeign));
    // Taken after the setup is complete; the refused calls below must leave this text unchanged.
    const std::string strBefore = DumpSbrep(m_pzBody);
    AX_ELEMENT* pzOut = nullptr;
    EXPECT_TRUE(Fails([&] { return ax_AddSLoopSEdge(m_pzSLoop, pzForeign, 1, &pzOut); },
                      "pzBody == Util::GetSbrepBody( pzSEdge, AX_SEDGE )"));
    // This refusal comes after the new STEdge was created, so the dump compared at the end also
    // covers its removal.
    EXPECT_TRUE(Fails([&] { return ax_InsertSLoopSEdge(m_pzSLoop, pzElsewhere, pzSharp, 1, &pzOut); },
                      "pzHolder == pzSLoop"));
    // An SEdge given as position, then an STEdge given as SEdge: both are stopped by the type
    // check.
    EXPECT_TRUE(Fails([&] { return ax_InsertSLoopSEdge(m_pzSLoop, pzSharp, pzSharp, 1, &pzOut); },
                      "eExpectedType == eActualType"));
    EXPECT_TRUE(Fails([&] { return ax_AddSLoopSEdge(m_pzSLoop, pzS1, 1, &pzOut); }, "eExpectedType == eActualType"));
    EXPECT_TRUE(Fails([&] { return ax_AddSLoopSEdge(m_pzSLoop, pzSharp, 0, &pzOut); }, "invalid direction"));
    EXPECT_TRUE(Fails([&] { return ax_SetSTEdgeDirection(pzS1, 0); }, "invalid direction"));
    EXPECT_TRUE(Fails([&] { return ax_CreateEmptySLoop(m_pzSFace, nullptr); }, "ppzSLoop != 0"));
    EXPECT_TRUE(Fails([&] { return ax_CreateEmptySLoop(pzSharp, &pzOut); }, "eExpectedType == eActualType"));
    // One variable served all the calls, so null here means that none of them wrote its output.
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));
}

// The B-rep vertex at an STEdge end follows the uv-curve's sense along its
// edge, a flag not yet determined included; a temporary loop follows the
// STEdges.
TEST_F(SLoopTest, TerminalVerticesAndTheTemporaryLoop)
{
    sbreptest::BoxSbrep zBox = sbreptest::BuildBoxSbrep(m_pzBody, m_zCube);
    // An STEdge whose uv-curve runs along its edge: a flag read as -1 would
    // give the other vertex.
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    AX_ELEMENT* pzSLoop = nullptr;
    std::vector<AX_ELEMENT*> vSTEdge;
    AX_ELEMENT* pzSTEdge = nullptr;
    AX_ELEMENT* pzUvc = nullptr;
    int eFlag = 0;
    // Both loops stop at the first uv-curve with flag 1. pzSLoop and vSTEdge then still belong to
    // that face and are used again for the temporary loop.
    for (AX_ELEMENT* pzFace : m_zCube.vFace) {
        ASSERT_EQ(0, ax_GetSFaceAllSLoop(zBox.mapSFace[pzFace], &n, &apz));
        pzSLoop = Take(n, apz)[0];
        ASSERT_EQ(0, ax_GetSLoopAllSTEdgeWithUvc(pzSLoop, &n, &apz));
        vSTEdge = Take(n, apz);
        ASSERT_EQ(4u, vSTEdge.size());
        for (AX_ELEMENT* pzCandidate : vSTEdge) {
            AX_ELEMENT** apzUvc = nullptr;
            ASSERT_EQ(0, ax_GetSTEdgeAllUVCrvWithDirection(pzCandidate, &n, &apzUvc, nullptr));
            AX_ELEMENT* pzFirst = Take(n, apzUvc)[0];
            ASSERT_EQ(0, ax_GetUvcDirectionFlag(pzFirst, &eFlag));
            if (eFlag == 1) {
                pzSTEdge = pzCandidate;
                pzUvc = pzFirst;
                break;
            }
        }
        if (pzSTEdge != nullptr)
            break;
    }
    ASSERT_NE(nullptr, pzSTEdge);
    AX_ELEMENT* pzFound = nullptr;
    ASSERT_EQ(0, ax_GetUvcSTEdge(pzUvc, &pzFound));
    EXPECT_EQ(pzSTEdge, pzFound);
    AX_ELEMENT* pzEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
    AX_ELEMENT* apzVertex[2] = {};
    ASSERT_EQ(0, ax_GetEdgeVertex(pzEdge, 1, &apzVertex[0]));
    ASSERT_EQ(0, ax_GetEdgeVertex(pzEdge, 2, &apzVertex[1]));
    // The search has left eFlag at 1, so the edge's first vertex is expected.
    AX_ELEMENT* pzExpectedStart = eFlag == 1 ? apzVertex[0] : apzVertex[1];
    AX_ELEMENT* pzStart = nullptr;
    ASSERT_EQ(0, ax_GetSTEdgeTerminalVertex(pzSTEdge, 1, &pzStart));
    EXPECT_EQ(pzExpectedStart, pzStart);
    // The same once the flag is forgotten: it is found from the loop again.
    ASSERT_EQ(0, ax_SetUvcDirectionFlag(pzUvc, 0));
    ASSERT_EQ(0, ax_GetSTEdgeTerminalVertex(pzSTEdge, 1, &pzStart));
    EXPECT_EQ(pzExpectedStart, pzStart);

    // This STEdge goes into the fixture's own SLoop and has no uv-curve, so there is no edge to
    // take a vertex from. pzVertex starts non-null to show that it is cleared.
    AX_ELEMENT* pzBare = Add(NewSEdge(AX_SEDGE_TYPE_SHARP));
    AX_ELEMENT* pzVertex = m_zCube.vVertex[0];
    EXPECT_EQ(-1, ax_GetSTEdgeTerminalVertex(pzBare, 2, &pzVertex));
    EXPECT_EQ(nullptr, pzVertex);

    // The temporary loop is made in the current body, which therefore has to be the cube before
    // the call.
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzCube));
    std::map<AX_ELEMENT*, AX_ELEMENT*> mapUvc;
    AX_ELEMENT* pzTemp = nullptr;
    ASSERT_EQ(0, ax_CreateSLoopTemporaryLoop(pzSLoop, &pzTemp, &mapUvc));
    ASSERT_NE(nullptr, pzTemp);
    const std::vector<AX_ELEMENT*> vTempUvc = axtest::BrepListOf(pzTemp, AX_LIST_LOOP_UVC);
    // Four STEdges with one uv-curve each give four new ones, so index i means the same STEdge in
    // both lists.
    ASSERT_EQ(4u, vTempUvc.size());
    EXPECT_EQ(4u, mapUvc.size());
    for (size_t i = 0; i < vTempUvc.size(); ++i) {
        // A uv-curve missing from the map would read as null here and fail the comparison.
        EXPECT_EQ(vSTEdge[i], mapUvc[vTempUvc[i]]);
        // The new uv-curve runs along the STEdge: from its start vertex.
        AX_ELEMENT* pzEdgeOfNew = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(vTempUvc[i], &pzEdgeOfNew));
        int eNewFlag = 0;
        ASSERT_EQ(0, ax_GetUvcDirectionFlag(vTempUvc[i], &eNewFlag));
        AX_ELEMENT* pzFrom = nullptr;
        // With flag 1 the uv-curve starts at the edge's vertex 1, otherwise at vertex 2.
        ASSERT_EQ(0, ax_GetEdgeVertex(pzEdgeOfNew, eNewFlag == 1 ? 1 : 2, &pzFrom));
        AX_ELEMENT* pzSTEdgeStart = nullptr;
        ASSERT_EQ(0, ax_GetSTEdgeTerminalVertex(vSTEdge[i], 1, &pzSTEdgeStart));
        EXPECT_EQ(pzSTEdgeStart, pzFrom) << i;
    }
    // The loop hangs in no face, so the test has to delete it.
    EXPECT_EQ(0, ax_dellop(1, pzTemp));
}

} // namespace
