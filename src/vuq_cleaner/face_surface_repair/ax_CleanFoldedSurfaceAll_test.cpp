// The folded-surface step on flat faces over hand-made nets of order 2 in u
// (knots 0, 0.2, ..., 1): the span u in [0.4, 0.6] narrows to a crossing of
// its iso lines at y = 0.5. Folded back on one side (row 0 runs 2 -> 1.9
// while row 1 runs 2 -> 2.1), the normal along y = 0 turns over at u = 0.4
// and back at u = 0.6: the face is broken there into the strip (area 0.05)
// and the two sides (area 2 each), areas as integrals of |Su x Sv|. A U-turn (one turn-over), a fold in the
// first span and a plain sheet are left as they were.
#include "vuq_cleaner/face_surface_repair/ax_CleanFoldedSurfaceAll.h"

#include "vuq_cleaner/face_surface_repair/FoldedSurfaceTestSupport.h"
#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class CleanFoldedSurfaceTest : public foldtest::FoldedSurfaceFixture {
protected:
};

const foldtest::Row kStraight = {0, 1, 2, 2.1, 3, 4};

TEST_F(CleanFoldedSurfaceTest, AFoldIsBrokenAtItsTwoKnotsAndTheAreasAddUp)
{
    for (bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model" : "body");
        NewNetFace(2, {0, 1, 2, 1.9, 3, 4}, kStraight);
        const double dWhole = SurfaceArea(m_pFace);
        EXPECT_NEAR(4.05, dWhole, 1e-6);
        EXPECT_EQ(0, bModel ? ax_CleanFoldedSurfaceAll() : ax_CleanFoldedSurfaceInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        const std::vector<double> v = SortedAreas();
        ASSERT_EQ(3u, v.size());
        EXPECT_NEAR(0.05, v[0], 1e-6);
        EXPECT_NEAR(2.0, v[1], 1e-6);
        EXPECT_NEAR(2.0, v[2], 1e-6);
        EXPECT_NEAR(dWhole, v[0] + v[1] + v[2], 1e-6);
        EXPECT_EQ(3u, TSurs().size());
        // Nothing is folded any more.
        EXPECT_EQ(0, ax_CleanFoldedSurfaceInBody(Body()));
        EXPECT_EQ(3u, Faces().size());
        erClear();
    }
}

TEST_F(CleanFoldedSurfaceTest, SurfacesWithoutAFoldKeepTheArchive)
{
    const struct {
        const char* acName;
        foldtest::Row r0, r1;
    } azCase[] = {
        // One turn-over on each side: the sheet turns back for good.
        {"UTurn", {0, 1, 2, 1.9, 0.9, -0.1}, {0, 1, 2, 2.1, 1.1, 0.1}},
        // No distinct knot before the narrow span.
        {"FoldInTheFirstSpan", {0, -0.1, 1, 2, 3, 4}, {0, 0.1, 1, 2, 3, 4}},
        {"NoNarrowSpan", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewNetFace(2, c.r0, c.r1);
        const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
        EXPECT_EQ(0, ax_CleanFoldedSurfaceInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    }
    CleanCube();
    const axtest::BrepArchiveBytes vCube = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_CleanFoldedSurfaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vCube == axtest::BodyArchive(m_pzBody));
}

// The break leaves one line for destination 147 and none for others.
TEST_F(CleanFoldedSurfaceTest, LogForBdfLineOnlyFor147)
{
    for (int32_t iCad : {147, 117}) {
        SCOPED_TRACE(iCad);
        NewNetFace(2, {0, 1, 2, 1.9, 3, 4}, kStraight);
        ASSERT_EQ(0, ax_SetModelDstCadId(ax_GetModel(), iCad));
        axtest::MessageCapture zLog(1);
        EXPECT_EQ(0, ax_CleanFoldedSurfaceInBody(Body()));
        EXPECT_EQ(3u, Faces().size());
        const std::vector<std::string> v = axtest::MessageCapture::Lines("LogForBDF,");
        ASSERT_EQ(iCad == 147 ? 1u : 0u, v.size());
        if (!v.empty()) {
            EXPECT_EQ(0u, v[0].find("LogForBDF,BreakFaceFolded,"));
        }
        erClear();
    }
}

// A folded face marked forbid-change is passed over without a record.
TEST_F(CleanFoldedSurfaceTest, ForbidChangeFaceKeepsTheArchive)
{
    NewNetFace(2, {0, 1, 2, 1.9, 3, 4}, kStraight);
    ASSERT_EQ(0, ax_MarkForbidChangeFace(m_pFace));
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_CleanFoldedSurfaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    EXPECT_EQ(1u, Faces().size());
}

TEST_F(CleanFoldedSurfaceTest, NoBodyIsRefused)
{
    EXPECT_EQ(1, ax_CleanFoldedSurfaceInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

}  // namespace
