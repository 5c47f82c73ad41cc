// The check and division of one face on plane faces (x = 10 u, y = 10 v)
// with planted defects: a figure eight touching itself at (5, 5), and a
// bow tie whose edges (0, 0)-(10, 10) and (10, 0)-(0, 10) cross at (5, 5)
// without a vertex there. Each lobe of the figure eight is a triangle of
// base 8 and height 4 (area 16); each lobe of the bow tie one of base 10
// and height 5 (area 25).
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOverlapLevel.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class CheckAndDivideSelfIntFaceTest : public illegaltest::IllegalFaceFixture {
protected:
    void NewBowTie()
    {
        NewRings({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    struct Outcome {
        int iRc = -1;
        std::vector<AX_ELEMENT*> vFace;
    };
    Outcome Check(int iLevel, int bCheckOverlap = 0)
    {
        Outcome z;
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        z.iRc = ax_CheckAndDivideSelfIntFace3(m_pFace, iLevel, bCheckOverlap, &n, &apz);
        for (int i = 0; i < n; ++i)
            z.vFace.push_back(apz[i]);
        void* pv = apz;
        ax_free(&pv);
        return z;
    }
    // The area in the plane: the loops' measure is twice the UV area, and
    // one UV unit is 100 plane units.
    static double PlaneArea(AX_ELEMENT* pzFace) { return FaceArea(pzFace) * 50.0; }
    // The areas of the faces, smallest first.
    static std::vector<double> Areas(const std::vector<AX_ELEMENT*>& vFace)
    {
        std::vector<double> v;
        for (AX_ELEMENT* p : vFace)
            v.push_back(PlaneArea(p));
        std::sort(v.begin(), v.end());
        return v;
    }
};

// Level 1 divides the figure eight into its lobes and deletes the face
// that was divided; none of the pieces is deleted, and each is a face.
TEST_F(CheckAndDivideSelfIntFaceTest, FigureEightDividedAtLevel1)
{
    NewFigureEight();
    const int32_t iId = axtest::BrepIdOf(m_pFace);
    const Outcome z = Check(1);
    ASSERT_EQ(0, z.iRc);
    ASSERT_EQ(2u, z.vFace.size());
    for (AX_ELEMENT* p : z.vFace) {
        EXPECT_TRUE(FaceExists(p));
        EXPECT_EQ((std::vector<size_t>{3}), LoopSizes(p));
    }
    const std::vector<double> v = Areas(z.vFace);
    EXPECT_NEAR(16.0, v[0], 1e-9);
    EXPECT_NEAR(16.0, v[1], 1e-9);
    AX_ELEMENT* pzOld = nullptr;
    const bool bOldFound = ax_cmoxid(iId, &pzOld) == 0;
    erClear();
    EXPECT_TRUE(!bOldFound || std::find(z.vFace.begin(), z.vFace.end(), pzOld) != z.vFace.end());
    EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

// Level 3 turns the crossing into a vertex and divides the bow tie into
// its two triangles; the caller's overlap-check level is back afterwards.
TEST_F(CheckAndDivideSelfIntFaceTest, BowTieDividedAtLevel3)
{
    for (int bOverlap : {0, 1}) {
        SCOPED_TRACE(bOverlap);
        TearDown();
        SetUp();
        NewBowTie();
        ASSERT_EQ(0, gm_SetCheckOverlapLevel(1));
        QrvErrorLogScope zLog;
        const Outcome z = Check(3, bOverlap);
        EXPECT_EQ(1, gm_GetCheckOverlapLevel());
        gm_SetCheckOverlapLevel(0);
        ASSERT_EQ(0, z.iRc);
        ASSERT_EQ(2u, z.vFace.size());
        const std::vector<double> v = Areas(z.vFace);
        EXPECT_NEAR(25.0, v[0], 1e-6);
        EXPECT_NEAR(25.0, v[1], 1e-6);
        EXPECT_EQ(2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    }
}

// A clean square passes every level unchanged and keeps the level; a face
// marked at a level is not checked again below it; level 4 only marks.
TEST_F(CheckAndDivideSelfIntFaceTest, CleanFaceAndLevels)
{
    NewSquare();
    const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    for (int iLevel : {1, 2, 3}) {
        SCOPED_TRACE(iLevel);
        const Outcome z = Check(iLevel);
        EXPECT_EQ(0, z.iRc);
        EXPECT_EQ(iLevel, ax_GetCheckLevelOfSelfIntersectingLoop(m_pFace));
    }
    EXPECT_NEAR(100.0, PlaneArea(m_pFace), 1e-9);
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, Check(4).iRc);
    EXPECT_EQ(4, ax_GetCheckLevelOfSelfIntersectingLoop(m_pFace));

    // A figure eight marked at level 3 is left as it is at levels 1 to 3.
    TearDown();
    SetUp();
    NewFigureEight();
    ASSERT_EQ(0, ax_MarkFaceWithoutSelfIntersection(m_pFace, 3));
    for (int iLevel : {1, 2, 3}) {
        const Outcome z = Check(iLevel);
        EXPECT_EQ(0, z.iRc);
        EXPECT_TRUE(z.vFace.empty());
    }
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

TEST_F(CheckAndDivideSelfIntFaceTest, RefusalsAndTheOverlapFlag)
{
    QrvErrorLogScope zLog;
    int n = -1;
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
    EXPECT_EQ(1, ax_CheckAndDivideSelfIntFace3(nullptr, 1, 0, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(1, ax_CleanIllegalFaceAtIntersection(nullptr, 0.01, nullptr, nullptr));
    EXPECT_EQ(0, ax_GetFlagToCheckOverlapAtConnectionInLoop());
    EXPECT_EQ(1, ax_SetFlagToCheckOverlapAtConnectionInLoop(2));
    EXPECT_EQ(0, ax_GetFlagToCheckOverlapAtConnectionInLoop());
    EXPECT_EQ(0, ax_SetFlagToCheckOverlapAtConnectionInLoop(1));
    EXPECT_EQ(1, ax_GetFlagToCheckOverlapAtConnectionInLoop());
    EXPECT_EQ(0, ax_SetFlagToCheckOverlapAtConnectionInLoop(0));
    EXPECT_EQ(1, gm_SetCheckOverlapLevel(3));
    EXPECT_EQ(0, gm_GetCheckOverlapLevel());
}

} // namespace
