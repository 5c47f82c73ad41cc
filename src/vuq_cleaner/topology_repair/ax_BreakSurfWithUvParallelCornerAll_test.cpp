// The UV-parallel break on flat faces over nets of order 2 in u (knots 0,
// 0.25, ..., 1), linear in v. Along the side u = 0 the iso line runs from
// (0, 0) to (0.2, 0) and the next one, at u = 0.25, from (0.002, 0) to
// (0.2, 0.002): u and v are parallel at the corner (0, 0), the span
// between the two lines is narrow (0.002 apart at v = 0), and beyond
// u = 0.25 the corner angle opens to about 51 degrees. The face is broken
// at u = 0.25 into the strip and the rest, whose areas add up to the
// face's. Sides that are not parallel or not narrow leave the face alone.
#include "vuq_cleaner/topology_repair/ax_BreakSurfWithUvParallelCornerAll.h"

#include "vuq_cleaner/face_surface_repair/FoldedSurfaceTestSupport.h"
#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using foldtest::PointRow;

class BreakUvParallelCornerTest : public foldtest::FoldedSurfaceFixture {
protected:
    void SetUp() override
    {
        FoldedSurfaceFixture::SetUp();
        // The strip's short side, 0.002, is an edge of its own.
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.0005));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
};

// The strip (0, 0) (0.002, 0) (0.2, 0.002) (0.2, 0): area 0.000198 by the
// shoelace rule of its (planar) bilinear patch.
const PointRow kRow0 = {{0, 0}, {0.002, 0}, {0, 1}, {0, 2}, {0, 3}};
const PointRow kRow1 = {{0.2, 0}, {0.2, 0.002}, {1, 1}, {1, 2}, {1, 3}};

TEST_F(BreakUvParallelCornerTest, AParallelSideIsBrokenOffAtTheLineWhereTheCornerOpens)
{
    for (bool bModel : {false, true}) {
        SCOPED_TRACE(bModel ? "model" : "body");
        NewPointNetFace(2, kRow0, kRow1);
        const double dWhole = SurfaceArea(m_pFace);
        EXPECT_EQ(0, bModel ? ax_BreakSurfWithUvParallelCornerAll() : ax_BreakSurfWithUvParallelCornerInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        const std::vector<double> v = SortedAreas();
        ASSERT_EQ(2u, v.size());
        EXPECT_NEAR(0.000198, v[0], 1e-7);
        // Midpoint sums on different grids: well below the strip's area.
        EXPECT_NEAR(dWhole, v[0] + v[1], 1e-5);
        EXPECT_EQ(2u, TSurs().size());
        erClear();
    }
}

TEST_F(BreakUvParallelCornerTest, SidesWithoutAStripKeepTheArchive)
{
    const struct {
        const char* acName;
        PointRow r0, r1;
    } azCase[] = {
        // Anti-parallel at (0, 0), but the iso lines of the first span stay
        // 0.0135 apart: not narrow.
        {"NotNarrow", {{0, 0}, {-0.02, 0}, {0, 1}, {0, 2}, {0, 3}}, {{0.2, 0}, {0.2, 0.2}, {1, 1}, {1, 2}, {1, 3}}},
        // No corner where u and v are parallel.
        {"NoParallelCorner", {{0, 0}, {0, 0.002}, {0, 1}, {0, 2}, {0, 3}}, {{1, 0}, {1, 0.002}, {1, 1}, {1, 2}, {1, 3}}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NewPointNetFace(2, c.r0, c.r1);
        const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
        EXPECT_EQ(0, ax_BreakSurfWithUvParallelCornerInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    }
    CleanCube();
    const axtest::BrepArchiveBytes vCube = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_BreakSurfWithUvParallelCornerInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vCube == axtest::BodyArchive(m_pzBody));
}

TEST_F(BreakUvParallelCornerTest, LogForBdfLineOnlyFor147)
{
    for (int32_t iCad : {147, 117}) {
        SCOPED_TRACE(iCad);
        NewPointNetFace(2, kRow0, kRow1);
        ASSERT_EQ(0, ax_SetModelDstCadId(ax_GetModel(), iCad));
        axtest::MessageCapture zLog(1);
        EXPECT_EQ(0, ax_BreakSurfWithUvParallelCornerInBody(Body()));
        EXPECT_EQ(2u, Faces().size());
        const std::vector<std::string> v = axtest::MessageCapture::Lines("LogForBDF,");
        ASSERT_EQ(iCad == 147 ? 1u : 0u, v.size());
        if (!v.empty()) {
            EXPECT_EQ(0u, v[0].find("LogForBDF,BreakFaceUvParallel,"));
        }
        erClear();
    }
}

// A face that would break, marked forbid-change, is passed over without a
// record.
TEST_F(BreakUvParallelCornerTest, ForbidChangeFaceKeepsTheArchive)
{
    NewPointNetFace(2, kRow0, kRow1);
    ASSERT_EQ(0, ax_MarkForbidChangeFace(m_pFace));
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_BreakSurfWithUvParallelCornerInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    EXPECT_EQ(1u, Faces().size());
}

TEST_F(BreakUvParallelCornerTest, NoBodyIsRefused)
{
    EXPECT_EQ(1, ax_BreakSurfWithUvParallelCornerInBody(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

}  // namespace
