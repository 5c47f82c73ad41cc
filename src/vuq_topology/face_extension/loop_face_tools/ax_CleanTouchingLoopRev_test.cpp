#include "vuq_topology/face_extension/loop_face_tools/ax_CleanTouchingLoopRev.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"

#include <gtest/gtest.h>

namespace {

using illegaltest::IllegalFaceFixture;

class TouchingLoopRevTest : public IllegalFaceFixture {
protected:
    // The square (0, 0) .. (10, 10) whose bottom side passes vertex 1 =
    // (5, 0) twice: between the two passes the loop runs clockwise round
    // the triangle (5, 0), (4, 3), (6, 3), a hole touching the boundary.
    void NewSquareWithTouchingHole()
    {
        NewRings({{0, 0, 0}, {5, 0, 0}, {4, 3, 0}, {6, 3, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 6}, {6, 0}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}});
    }
};

// Faces the clean-up must leave as they are: already checked, made with
// create status 3 (neither gets marked), a figure eight whose lobes lie
// side by side (no split is taken; once the scan has passed the vertex the
// face counts as checked) and a plain square.
TEST_F(TouchingLoopRevTest, FacesWithoutHoleKeepTheirLoop)
{
    struct Case {
        const char* acName;
        int iShape;  // 0 figure eight, 1 square
        int iPreMark;
        int iStatus;
        int iLevelAfter;
    };
    const Case aCase[] = {
        {"already checked", 0, 1, 0, 1},
        {"create status 3", 0, 0, 3, 0},
        {"lobes side by side", 0, 0, 0, 1},
        {"plain square", 1, 0, 0, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        if (c.iShape == 0)
            NewFigureEight();
        else
            NewSquare();
        if (c.iPreMark > 0) {
            ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(m_pFace, c.iPreMark));
        }
        if (c.iStatus != 0) {
            ASSERT_EQ(0, ax_SetFaceCreateStatus(m_pFace, c.iStatus));
        }
        const std::vector<size_t> vBefore = LoopSizes(m_pFace);
        AX_ELEMENT* pzFace = m_pFace;
        EXPECT_EQ(0, ax_CleanTouchingLoopRev(&pzFace));
        ASSERT_EQ(m_pFace, pzFace);
        EXPECT_EQ(vBefore, LoopSizes(m_pFace));
        EXPECT_EQ(c.iLevelAfter, ax_GetCheckLevelOfSelfIntersectingLoop(m_pFace));
    }
}

// The touching hole is split off: the face keeps the square (five UV
// curves, counter-clockwise, first) and the triangle as a loop of its own
// (clockwise), and the repeated clean-up marks the face.
TEST_F(TouchingLoopRevTest, TouchingHoleBecomesALoopOfItsOwn)
{
    NewSquareWithTouchingHole();
    AX_ELEMENT* pzFace = m_pFace;
    ASSERT_EQ(0, ax_CleanTouchingLoopRev(&pzFace));
    ASSERT_EQ(m_pFace, pzFace);
    EXPECT_EQ((std::vector<size_t>{5, 3}), LoopSizes(m_pFace));
    const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP);
    ASSERT_EQ(2u, vLoop.size());
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    // Plane x = 10 u, y = 10 v: the square's UV area 1 less the hole's 0.03.
    EXPECT_NEAR(2.0 * 1.0, Area(vLoop[0]), 1e-6);
    EXPECT_NEAR(-2.0 * 0.03, Area(vLoop[1]), 1e-6);
    EXPECT_EQ(1, ax_GetCheckLevelOfSelfIntersectingLoop(m_pFace));
    // Clean now: a second run changes nothing.
    EXPECT_EQ(0, ax_CleanTouchingLoopRev(&pzFace));
    EXPECT_EQ((std::vector<size_t>{5, 3}), LoopSizes(m_pFace));
}

// A loop that is nothing but a spike (one edge there and back) vanishes
// and the caller's handle is cleared.
TEST_F(TouchingLoopRevTest, SpikeOnlyLoopVanishes)
{
    NewRings({{1, 1, 0}, {8, 2, 0}}, {{0, 1}}, {{{0, 1}, {0, -1}}});
    AX_ELEMENT* pzFace = m_pFace;
    EXPECT_EQ(0, ax_CleanTouchingLoopRev(&pzFace));
    EXPECT_EQ(nullptr, pzFace);
}

TEST_F(TouchingLoopRevTest, BadInputRefused)
{
    EXPECT_EQ(5, ax_CleanTouchingLoopRev(nullptr));
    AX_ELEMENT* pzNull = nullptr;
    EXPECT_EQ(5, ax_CleanTouchingLoopRev(&pzNull));
}

} // namespace
