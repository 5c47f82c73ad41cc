// Filling with minimum cleaning on cubes whose top lost a tile: the gap's
// temporary loops go, the hole is closed to the whole cube, and neither the
// temporary free-edge marks nor work-edge marks on closed edges nor faceless
// loops stay behind.
#include "vuq_simplify/fillet_removal/sp_FillFreeEdgesWithMinimumCleaning.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/free_edge_filling/FreeEdgeFillingTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

const int ATTR_TYPE_FREE_EDGE_ERROR = 102;
const int ATTR_TYPE_WORK_EDGE = 1000073;

class MinimumCleaningTest : public fefilltest::FreeEdgeFillingFixture {
protected:
    void SetUp() override
    {
        fefilltest::FreeEdgeFillingFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {0.0, 0.0, 0.0};
};

// A strip and a ring around an island (two loops) are filled to the whole
// cube; the loop entries are cleared.
TEST_F(MinimumCleaningTest, GapsAreClosedWithNothingStrayLeft)
{
    struct Case {
        const char* acName;
        std::vector<degentest::TopTile> vTile;
    } const aCase[] = {
        {"strip", fefilltest::StripTop()},
        {"ring around an island", fefilltest::RingTop()},
    };
    for (const Case& c : aCase) {
        std::vector<AX_ELEMENT*> vLoop = GapLoops(c.vTile, 1);
        ASSERT_FALSE(vLoop.empty()) << c.acName;
        ASSERT_GT(FreeEdgeCount(), 0) << c.acName;
        EXPECT_EQ(0, sp_FillFreeEdgesWithMinimumCleaning(m_adTol, static_cast<int>(vLoop.size()), vLoop.data(), 0,
                                                         nullptr, 0, 0))
            << c.acName;
        erClear();
        for (AX_ELEMENT* pzLoop : vLoop)
            EXPECT_EQ(nullptr, pzLoop) << c.acName;
        EXPECT_EQ(0, FreeEdgeCount()) << c.acName;
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody)) << c.acName;
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-9) << c.acName;
        EXPECT_EQ(0, rmtest::FacelessLoops(Body())) << c.acName;
        std::map<int, int> mAttr = rmtest::AttributeTypes(m_pzBody);
        EXPECT_EQ(0, mAttr[ATTR_TYPE_FREE_EDGE_ERROR]) << c.acName;
        EXPECT_EQ(0, mAttr[ATTR_TYPE_WORK_EDGE]) << c.acName;
    }
}

// No loop is no work, whatever the other arguments.
TEST_F(MinimumCleaningTest, NoLoopIsNoWork)
{
    EXPECT_EQ(0, sp_FillFreeEdgesWithMinimumCleaning(nullptr, 0, nullptr, 0, nullptr, 0, 0));
    EXPECT_EQ(0, sp_FillFreeEdgesWithMinimumCleaning(m_adTol, 0, nullptr, 3, nullptr, 1, 1));
}

TEST_F(MinimumCleaningTest, ParallelBridgeSwitchStartsOffAndKeepsWhatIsSet)
{
    EXPECT_EQ(0, sp_GetParallelBridgeSwitch());
    EXPECT_EQ(0, sp_SetParallelBridgeSwitch(1));
    EXPECT_EQ(1, sp_GetParallelBridgeSwitch());
    EXPECT_EQ(0, sp_SetParallelBridgeSwitch(0));
    EXPECT_EQ(0, sp_GetParallelBridgeSwitch());
}

} // namespace
