// Touching loops on plane faces (x = 10 u, y = 10 v) in the square (0, 0)
// .. (10, 10): two clockwise holes (2, 2) .. (5, 5) and (5, 5) .. (8, 8)
// share the vertex (5, 5) (area 100 - 9 - 9 = 82).
#include "vuq_cleaner/healing_driver/self_intersection/ax_CleanAllTouchingLoopAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CleanTouchingLoopRevAll.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class TouchingLoopTest : public illegaltest::IllegalFaceFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The square with the two holes as loops of their own.
    void NewTouchingHoles()
    {
        NewRings({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}, {5, 2, 0}, {2, 2, 0}, {2, 5, 0},
                  {8, 5, 0}, {8, 8, 0}, {5, 8, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {4, 10}, {10, 9}, {9, 8}, {8, 4}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}, {{8, 1}, {9, 1}, {10, 1}, {11, 1}}});
    }
    std::vector<size_t> SortedLoopSizes() const
    {
        std::vector<size_t> v = LoopSizes(m_pFace);
        std::sort(v.begin(), v.end());
        return v;
    }
    void TearDown() override
    {
        for (int i : {AX_SW_DIVIDE_SELFINT_FACE, AX_SW_DIVIDE_SELFINT_FACE_USING_TOL_COINC})
            ax_SetSwitch(i, 0);
        IllegalFaceFixture::TearDown();
    }
};

TEST_F(TouchingLoopTest, TwoHolesSharingAVertexBecomeOneLoop)
{
    NewTouchingHoles();
    ASSERT_EQ((std::vector<size_t>{4, 4, 4}), SortedLoopSizes());
    ASSERT_NEAR(82.0, FaceArea(m_pFace) * 50.0, 1e-6);
    ASSERT_EQ(0, ax_CleanAllTouchingLoopInBody(Body()));
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
    ASSERT_EQ(1u, vFace.size());
    m_pFace = vFace[0];
    // The outer loop, and the holes joined at (5, 5) into one loop.
    EXPECT_EQ((std::vector<size_t>{4, 8}), SortedLoopSizes());
    EXPECT_NEAR(82.0, FaceArea(m_pFace) * 50.0, 1e-6);
}

// The square's UV curves get their 2D geometry on the way (the fixture
// has none); its topology and area stay.
TEST_F(TouchingLoopTest, ACleanSquareKeepsItsLoopAndArea)
{
    NewSquare();
    EXPECT_EQ(0, ax_CleanAllTouchingLoopInBody(Body()));
    EXPECT_EQ(0, ax_CleanTouchingLoopRevInBody(Body()));
    const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
    ASSERT_EQ(1u, vFace.size());
    m_pFace = vFace[0];
    EXPECT_EQ((std::vector<size_t>{4}), SortedLoopSizes());
    EXPECT_NEAR(100.0, FaceArea(m_pFace) * 50.0, 1e-6);
}

TEST_F(TouchingLoopTest, TolerancesChangedBySwitch271AreRestored)
{
    NewTouchingHoles();
    _AX_MODEL* pzModel = ax_GetModel();
    ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 5, 0.02));
    ASSERT_EQ(0, ax_SetModelTolerance(pzModel, 6, 0.03));
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE_USING_TOL_COINC, 1);
    ASSERT_EQ(0, ax_CleanAllTouchingLoopInBody(Body()));
    double d5 = 0, d6 = 0;
    ASSERT_EQ(0, ax_GetModelTolerance(pzModel, 5, &d5));
    ASSERT_EQ(0, ax_GetModelTolerance(pzModel, 6, &d6));
    EXPECT_DOUBLE_EQ(0.02, d5);
    EXPECT_DOUBLE_EQ(0.03, d6);
}

TEST_F(TouchingLoopTest, AVertexCountsAsMultipleOnlyWhenTwoUvCurvesTooMany)
{
    struct Case {
        const char* acName;
        int iShape;
        int bMulti;
    } const aCase[] = {
        // Six UV curves, five vertices.
        {"figure eight", 0, 0},
        // Nine UV curves, seven vertices: (5, 5) three times.
        {"three lobes at one vertex", 1, 1},
        {"square", 2, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        if (c.iShape == 0)
            NewFigureEight();
        else if (c.iShape == 1)
            NewRings({{5, 5, 0}, {1, 9, 0}, {1, 1, 0}, {9, 1, 0}, {9, 4, 0}, {9, 6, 0}, {9, 9, 0}},
                     {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}, {0, 5}, {5, 6}, {6, 0}},
                     {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}});
        else
            NewSquare();
        int bMulti = -1;
        EXPECT_EQ(0, st_CheckVertexAppearingMultiTimes(m_pFace, &bMulti));
        EXPECT_EQ(c.bMulti, bMulti);
    }
}

// Triangles (0, 0), (2, 1), (1, 2) and (10, 10), (8, 9), (9, 8), clockwise,
// each touching a corner of the square (area 1.5 each): joined to the
// outer loop, the face passes two vertices twice and is divided; whatever
// the pieces, they cover the 97 the face covered.
TEST_F(TouchingLoopTest, HolesTouchingTheOuterLoopKeepTheArea)
{
    for (int iSwitch : {0, 2}) {
        SCOPED_TRACE(iSwitch);
        TearDown();
        SetUp();
        NewRings({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {1, 2, 0}, {2, 1, 0}, {9, 8, 0}, {8, 9, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 0}, {2, 6}, {6, 7}, {7, 2}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{4, 1}, {5, 1}, {6, 1}}, {{7, 1}, {8, 1}, {9, 1}}});
        ASSERT_NEAR(97.0, FaceArea(m_pFace) * 50.0, 1e-6);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, iSwitch);
        EXPECT_EQ(0, ax_CleanAllTouchingLoopInBody(Body()));
        double dSum = 0;
        for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            const double d = FaceArea(p) * 50.0;
            EXPECT_GT(d, 0.0);
            dSum += d;
        }
        EXPECT_NEAR(97.0, dSum, 1e-6);
    }
}

TEST_F(TouchingLoopTest, NullArgumentsAreRefused)
{
    int b = 0;
    EXPECT_EQ(1, ax_CleanAllTouchingLoopInBody(nullptr));
    EXPECT_EQ(1, ax_CleanTouchingLoopRevInBody(nullptr));
    EXPECT_EQ(1, st_CheckVertexAppearingMultiTimes(nullptr, &b));
    erClear();
}

} // namespace
