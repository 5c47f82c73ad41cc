// Division of a face by edges lying in it: the pieces cover the face, each
// dividing edge bounds two pieces in opposite senses, the loops close and
// run the right way, degenerate edges lose only this face's UV curves, and
// a refused division leaves the face as it was.
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"

#include "vuq_topology/shell_path_extrusion/ShellPathExtrusionTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using spetest::DivisionFixture;
using Loops = std::vector<std::vector<int>>;

class DivideFaceByEdgesTest : public DivisionFixture {};

// Edges 9 from corner 0 to the hole's corner 4 (a bridge), 4 to 7 the
// hole's sides, 8 the diagonal; the square's boundary is edges 0 to 3.
TEST_F(DivideFaceByEdgesTest, PiecesCoverTheFaceAndShareTheDividingEdges)
{
    const struct {
        const char* acName;
        std::vector<int> viEdge;
        bool bReplaced;
        std::vector<double> vdArea;  // of the pieces, in result order
        // A piece runs out along an edge and back: its loop touches itself.
        bool bSlit;
    } azCase[] = {
        {"NoDividingEdge", {}, false, {100}, false},
        {"Diagonal", {8}, true, {50, 50}, false},
        {"DanglingEdge", {9}, false, {100}, true},
        {"ClosedLoopInside", {4, 5, 6, 7}, true, {16, 84}, false},
        {"LoopBridgedToTheBoundary", {9, 4, 5, 6, 7}, true, {84, 16}, true},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewSquare();
        AX_ELEMENT* pzFace = m_vFace[0];
        std::vector<AX_ELEMENT*> vEdge;
        for (int i : c.viEdge)
            vEdge.push_back(m_vEdge[i]);
        bool bDivided = false;
        std::vector<AX_ELEMENT*> vFace = {nullptr, nullptr, nullptr};
        ASSERT_EQ(0, ax_DivideFaceByEdges(adTol, 0.01, &pzFace, static_cast<int>(vEdge.size()), vEdge.data(),
                                          &bDivided, &vFace));
        EXPECT_TRUE(bDivided);
        EXPECT_EQ(c.bReplaced, pzFace == nullptr);
        if (!c.bReplaced) {
            EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace}, vFace);
        }
        ASSERT_EQ(c.vdArea.size(), vFace.size());
        double dSum = 0.0;
        for (size_t i = 0; i < vFace.size(); ++i) {
            const double dArea = Area(vFace[i]);
            EXPECT_NEAR(c.vdArea[i], dArea, 1e-6) << i;
            dSum += dArea;
            ExpectCleanFace(vFace[i], !c.bSlit);
        }
        EXPECT_NEAR(100.0, dSum, 1e-6);
        ExpectEdgeUses(vFace, {0, 1, 2, 3}, c.viEdge);
    }
}

// The dangling edge is walked out and back inside the boundary loop.
TEST_F(DivideFaceByEdgesTest, ADanglingEdgeIsWalkedOutAndBack)
{
    NewSquare();
    AX_ELEMENT* pzFace = m_vFace[0];
    AX_ELEMENT* pzBridge = m_vEdge[9];
    ASSERT_EQ(0, ax_DivideFaceByEdges(adTol, 0.01, &pzFace, 1, &pzBridge, nullptr, nullptr));
    ASSERT_EQ(m_vFace[0], pzFace);
    EXPECT_EQ((Loops{{1, 2, 3, 4, 10, -10}}), LoopsOf(pzFace));
}

// Two faces share the degenerate edge 7 at corner 1. Dividing the first
// takes only its own UV curve of that edge; the edge goes when the second
// face no longer uses it either.
TEST_F(DivideFaceByEdgesTest, ASharedDegenerateEdgeLosesOnlyThisFacesUse)
{
    NewTwoSquaresWithDegenerateCorner();
    AX_ELEMENT* pzLeft = m_vFaces[0];
    AX_ELEMENT* pzRight = m_vFaces[1];
    const int32_t iDegenId = IdOf(m_vEdge[7]);
    const int32_t iRightId = IdOf(pzRight);

    AX_ELEMENT* pzDiagonal = m_vEdge[8];
    std::vector<AX_ELEMENT*> vLeft;
    ASSERT_EQ(0, ax_DivideFaceByEdges(adTol, 0.01, &pzLeft, 1, &pzDiagonal, nullptr, &vLeft));
    ASSERT_EQ(2u, vLeft.size());
    AX_ELEMENT* pzDegen = nullptr;
    ASSERT_EQ(0, ax_ckegid(iDegenId, &pzDegen));
    EXPECT_EQ(m_vEdge[7], pzDegen);
    EXPECT_EQ(std::vector<int>{iRightId}, FaceIdsUsing(pzDegen));
    const auto id = [&](int i) { return IdOf(m_vEdge[i]); };
    EXPECT_EQ((Loops{Rotated({id(4), id(5), id(6), -id(1), id(7)})}), LoopsOf(pzRight));
    EXPECT_NEAR(50.0 + 50.0, Area(vLeft[0]) + Area(vLeft[1]), 1e-6);

    AX_ELEMENT* pzRightDiagonal = m_vEdge[9];
    std::vector<AX_ELEMENT*> vRight;
    ASSERT_EQ(0, ax_DivideFaceByEdges(adTol, 0.01, &pzRight, 1, &pzRightDiagonal, nullptr, &vRight));
    ASSERT_EQ(2u, vRight.size());
    pzDegen = nullptr;
    EXPECT_TRUE(ax_ckegid(iDegenId, &pzDegen) != 0 || pzDegen == nullptr);
    EXPECT_NEAR(50.0 + 50.0, Area(vRight[0]) + Area(vRight[1]), 1e-6);
    for (AX_ELEMENT* pz : {vLeft[0], vLeft[1], vRight[0], vRight[1]})
        ExpectCleanFace(pz, true);
}

// A dividing edge flagged degenerate is ignored.
TEST_F(DivideFaceByEdgesTest, ADegenerateDividingEdgeIsIgnored)
{
    NewSquare();
    SetDegenerate(m_vEdge[8]);
    AX_ELEMENT* pzFace = m_vFace[0];
    AX_ELEMENT* pzDiagonal = m_vEdge[8];
    std::vector<AX_ELEMENT*> vFace;
    ASSERT_EQ(0, ax_DivideFaceByEdges(adTol, 0.01, &pzFace, 1, &pzDiagonal, nullptr, &vFace));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vFace[0]}, vFace);
    EXPECT_EQ((Loops{{1, 2, 3, 4}}), LoopsOf(m_vFace[0]));
}

// Refused inputs and a boundary without senses end in 99 with a record
// before anything changes.
TEST_F(DivideFaceByEdgesTest, ARefusalLeavesTheFaceAsItWas)
{
    const struct {
        const char* acName;
        bool bUnknownSense;  // one UV curve of the boundary has no sense
        int nEdge;
        bool bNullEntry;
        bool bNullFace;
        const char* acText;
    } azCase[] = {
        {"UnknownSense", true, 1, false, false, "eDir != AX_DIR_UNKNOWN"},
        {"NullEdge", false, 1, true, false, "apzEdge[i] != 0"},
        {"NegativeCount", false, -1, false, false, "nEdge >= 0"},
        {"NullFace", false, 1, false, true, "adTol != 0 && ppzFace != 0 && *ppzFace != 0"},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewSquare(c.bUnknownSense);
        const Loops vvBefore = LoopsOf(m_vFace[0]);
        AX_ELEMENT* pzFace = c.bNullFace ? nullptr : m_vFace[0];
        AX_ELEMENT* apzEdge[1] = {c.bNullEntry ? nullptr : m_vEdge[8]};
        bool bDivided = false;
        std::vector<AX_ELEMENT*> vFace = {m_vFace[0], m_vFace[0]};
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, ax_DivideFaceByEdges(adTol, 0.01, &pzFace, c.nEdge, apzEdge, &bDivided, &vFace));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_DivideFaceByEdges", ""));
        EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, c.acText));
        EXPECT_FALSE(bDivided);
        EXPECT_EQ(2u, vFace.size());
        EXPECT_EQ(vvBefore, LoopsOf(m_vFace[0]));
        EXPECT_EQ(1u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    }
}

} // namespace
