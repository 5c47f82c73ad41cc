// Walking round an edge inside one shell, on two faces sharing an edge.
#include "vuq_element/heal_helper/ax_GetUvcNextInEdgeAndShell.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds two faces folded along a shared edge inside one shell, plus a second shell in a new
// volume that uses neither face.
class UvcInShellTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        BuildFacePair(shapetest::FacePairKind::FOLD_UP);
        m_pShell = m_zShape.vShell.at(0);
        axtest::BrepBodyBuilder b(m_pzBody);
        m_pOtherShell = b.AddShell(b.AddVolume());
        m_vShared = axtest::BrepListOf(m_pShared, AX_LIST_EDGE_UVC);
        // Exactly two uv-curves on the shared edge let the tests name the neighbour of index i as
        // 1 - i.
        ASSERT_EQ(2u, m_vShared.size());
    }
    // Returns the answer itself, so that each expectation fits on one line; a nonzero code is
    // recorded as a test failure.
    static AX_ELEMENT* Next(AX_ELEMENT* pUvc, AX_ELEMENT* pShell)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcNextInEdgeAndShell(pUvc, pShell, &p));
        return p;
    }
    AX_ELEMENT* m_pShell = nullptr;
    AX_ELEMENT* m_pOtherShell = nullptr;
    std::vector<AX_ELEMENT*> m_vShared;
    QrvErrorLogScope m_zLog;
};

TEST_F(UvcInShellTest, NextAroundSharedEdgeStaysInTheShell)
{
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        AX_ELEMENT* pUvc = m_vShared[i];
        AX_ELEMENT* pOther = m_vShared[1 - i];
        EXPECT_EQ(pOther, Next(pUvc, nullptr));
        EXPECT_EQ(pOther, Next(pUvc, m_pShell));
        // The walk passes the neighbour, whose face is not in the other shell, and returns to its
        // start.
        EXPECT_EQ(pUvc, Next(pUvc, m_pOtherShell)) << "no face of that shell: back to itself";
    }
}

TEST_F(UvcInShellTest, UvcAloneOnItsEdgeAnswersItself)
{
    AX_ELEMENT* pFree = nullptr;
    // Any edge except the shared one borders a single face, so its uv-curve has no neighbour to
    // move to.
    for (AX_ELEMENT* pEdge : m_zShape.vEdge)
        if (pEdge != m_pShared) {
            pFree = axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).at(0);
            break;
        }
    ASSERT_NE(nullptr, pFree);
    EXPECT_EQ(pFree, Next(pFree, nullptr));
    EXPECT_EQ(pFree, Next(pFree, m_pShell));
}

TEST_F(UvcInShellTest, FaceInShellByItsUses)
{
    AX_ELEMENT* pFace = m_zShape.vFace.at(0);
    struct Case {
        const char* acName;
        AX_ELEMENT* pShell;
        int bIn;
    };
    // The null shell answers 0 here because this face already has a use in the first shell.
    const Case aCase[] = {{"own shell", m_pShell, 1}, {"other shell", m_pOtherShell, 0}, {"no shell", nullptr, 0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int bIn = -1;
        // Starting from a non-null handle proves that the function clears the output when it finds
        // no use.
        AX_ELEMENT* pTFace = pFace;
        ASSERT_EQ(0, ax_IsFaceInShell(pFace, c.pShell, &bIn, &pTFace));
        EXPECT_EQ(c.bIn, bIn);
        EXPECT_EQ(c.bIn != 0 ? m_zShape.vTFace.at(0) : nullptr, pTFace);
    }
    // A face no shell uses is "in" the null shell only.
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v1 = b.AddVertex({0, 0, 5});
    AX_ELEMENT* v2 = b.AddVertex({1, 0, 5});
    AX_ELEMENT* v3 = b.AddVertex({0, 1, 5});
    // Adding the triangle with a null shell leaves it without any use, which is the state the next
    // checks need.
    AX_ELEMENT* pLone =
        b.AddPlanarFace(nullptr, {{b.AddLineEdge(v1, v2), 1}, {b.AddLineEdge(v2, v3), 1}, {b.AddLineEdge(v3, v1), 1}});
    // The value -1 is neither answer, so the expected 1 must have been written by the call.
    int bIn = -1;
    EXPECT_EQ(0, ax_IsFaceInShell(pLone, nullptr, &bIn, nullptr));
    EXPECT_EQ(1, bIn);
    EXPECT_EQ(0, ax_IsFaceInShell(pLone, m_pShell, &bIn, nullptr));
    EXPECT_EQ(0, bIn);
}

// Each call leaves out one required argument, and the logged text shows which check stopped it.
// The optional use output is null in the face calls and is not what fails.
TEST_F(UvcInShellTest, MissingArgumentsAreLoggedFailures)
{
    int bIn = 0;
    AX_ELEMENT* p = nullptr;
    EXPECT_EQ(99, ax_IsFaceInShell(nullptr, m_pShell, &bIn, nullptr));
    EXPECT_TRUE(m_zLog.Has("ax_IsFaceInShell", "0 != pzFace"));
    EXPECT_EQ(99, ax_IsFaceInShell(m_zShape.vFace.at(0), m_pShell, nullptr, nullptr));
    EXPECT_TRUE(m_zLog.Has("ax_IsFaceInShell", "0 != pbIsIn"));
    EXPECT_EQ(99, ax_GetUvcNextInEdgeAndShell(nullptr, m_pShell, &p));
    EXPECT_TRUE(m_zLog.Has("ax_GetUvcNextInEdgeAndShell", "pzUvc != 0"));
    EXPECT_EQ(99, ax_GetUvcNextInEdgeAndShell(m_vShared[0], m_pShell, nullptr));
    EXPECT_TRUE(m_zLog.Has("ax_GetUvcNextInEdgeAndShell", "ppzUvcNext != 0"));
}

} // namespace
