// Folded faces on the plane x = 10 u, y = 10 v: a loop of three edges along
// the x axis, (0, 0) -> (10, 0) -> (5, 0) -> (0, 0), whose second and third
// edges lie on the first, goes to the division at level 2; a triangle of
// three different lines, two folded loops in one face and a clean square
// do not. The fold encloses no area, so the division removes the face.
#include "vuq_cleaner/topology_repair/ax_DivideSmallSelfIntFaceAll.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_list/ax_CurrentBody.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class SmallSelfIntFaceTest : public illegaltest::IllegalFaceFixture {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_F(SmallSelfIntFaceTest, OnlyAFaceFoldedOntoOneOfItsCurvesIsDivided)
{
    const struct {
        const char* acName;
        std::vector<uvtest::P3> v;
        std::vector<std::array<int, 2>> vEnd;
        std::vector<std::vector<uvtest::EdgeUse>> vvUse;
        bool bDivided;
    } azCase[] = {
        {"FoldedOntoTheFirstEdge", {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, {{0, 1}, {1, 2}, {2, 0}},
         {{{0, 1}, {1, 1}, {2, 1}}}, true},
        // The longest edge comes last: the first two are on it.
        {"FoldedOntoTheLastEdge", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {{0, 1}, {1, 2}, {2, 0}},
         {{{0, 1}, {1, 1}, {2, 1}}}, true},
        {"Triangle", {{0, 0, 0}, {10, 0, 0}, {5, 5, 0}}, {{0, 1}, {1, 2}, {2, 0}}, {{{0, 1}, {1, 1}, {2, 1}}},
         false},
        {"TwoFoldedLoops", {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {0, 5, 0}, {10, 5, 0}, {5, 5, 0}},
         {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}}, {{{0, 1}, {1, 1}, {2, 1}}, {{3, 1}, {4, 1}, {5, 1}}},
         false},
        {"Square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
         {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}, false},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewRings(c.v, c.vEnd, c.vvUse);
        const axtest::BrepArchiveBytes vBefore = Archive();
        AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
        EXPECT_EQ(0, ax_DivideSmallSelfIntFaceInBody(pBody));
        if (c.bDivided) {
            // The fold encloses no area: the division leaves nothing of it
            // (the face's handle is gone with it).
            EXPECT_EQ(0, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        } else {
            EXPECT_EQ(0, ax_GetCheckLevelOfSelfIntersectingLoop(m_pFace));
            EXPECT_TRUE(vBefore == Archive());
        }
        EXPECT_EQ(0, m_zLog.Count());
    }
}

// The body entry divides the folded face of the body it is given, also
// while another body is current, and leaves that one current.
TEST_F(SmallSelfIntFaceTest, TheBodyGivenIsDividedWhileAnotherIsCurrent)
{
    NewRings({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, {{0, 1}, {1, 2}, {2, 0}}, {{{0, 1}, {1, 1}, {2, 1}}});
    _AX_BODY* pzFolded = m_pzBody;
    _AX_BODY* pzOther = NewBody();
    axtest::BrepBodyBuilder b(pzOther);
    axtest::AddCube(b);
    const std::vector<AX_ELEMENT*> vOther = axtest::BrepListOf(pzOther, AX_LIST_BODY_FACE);
    EXPECT_EQ(0, ax_DivideSmallSelfIntFaceInBody(reinterpret_cast<AX_ELEMENT*>(pzFolded)));
    EXPECT_EQ(0, axtest::BrepCount(pzFolded, AX_LIST_BODY_FACE));
    EXPECT_EQ(vOther, axtest::BrepListOf(pzOther, AX_LIST_BODY_FACE));
    EXPECT_EQ(0, m_zLog.Count());
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

TEST_F(SmallSelfIntFaceTest, ModelEntryAndAForbiddenFace)
{
    NewRings({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, {{0, 1}, {1, 2}, {2, 0}}, {{{0, 1}, {1, 1}, {2, 1}}});
    ASSERT_EQ(0, ax_MarkForbidChangeElement(m_pFace, 1));
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(-100, st_DivideSmallSelfIntFace(m_pFace));
    // The walk passes the negative code over without a record.
    EXPECT_EQ(0, ax_DivideSmallSelfIntFaceAll());
    EXPECT_TRUE(vBefore == Archive());
    ASSERT_EQ(0, ax_UnlinkForbidChangeElement(m_pFace));
    EXPECT_EQ(0, ax_DivideSmallSelfIntFaceAll());
    EXPECT_EQ(0, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

// The closed cylinder: its side face runs along its seam edge twice, and
// each end disc is bounded by one circle, which lies along itself only.
class SmallSelfIntSeamTest : public shapetest::ElementShapesFixture {};

TEST_F(SmallSelfIntSeamTest, SeamFacesAndOneCurveDiscsAreLeftAlone)
{
    BuildSeamCylinder();
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    QrvErrorLogScope zLog;
    for (AX_ELEMENT* pFace : {m_pSide, m_pBottom, m_pTop}) {
        EXPECT_EQ(0, st_DivideSmallSelfIntFace(pFace));
        EXPECT_EQ(0, ax_GetCheckLevelOfSelfIntersectingLoop(pFace));
    }
    EXPECT_EQ(0, ax_DivideSmallSelfIntFaceInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody)));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    EXPECT_EQ(0, zLog.Count());
}

} // namespace
