// Shrinking a passing wall group: groups without a long mixed loop stay whole.
#include "vuq_simplify/hole_recognition/st_RemoveUnnecessaryFacesFromWallRegion.h"

#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RemoveUnnecessaryWallFacesTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
    }
    void TearDown() override
    {
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::BrepBodyFixture::TearDown();
    }
};

// The walls of a square through hole: two convex rims, no mixed loop, so the
// group is kept as it is and the call succeeds.
TEST_F(RemoveUnnecessaryWallFacesTest, AThroughHoleWithOnlyConvexRimsStaysWhole)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder b(pzBody);
    rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b, {});
    ASSERT_TRUE(axtest::CheckClosedShell(pzBody));
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0.2, 10.0, 20.0, 1, 1));
    std::vector<AX_ELEMENT*> vWall(z.apzWall.begin(), z.apzWall.end());
    const std::vector<AX_ELEMENT*> vBefore = vWall;
    int nFace = static_cast<int>(vWall.size());
    const st_ElementIdSet setCandidate(vWall.begin(), vWall.end());
    EXPECT_EQ(0, st_RemoveUnnecessaryFacesFromWallRegion(0, nullptr, nullptr, nullptr, 100.0, 0, setCandidate, &nFace,
                                                         vWall.data()));
    EXPECT_EQ(static_cast<int>(vBefore.size()), nFace);
    EXPECT_EQ(vBefore, vWall);
}

TEST_F(RemoveUnnecessaryWallFacesTest, AMissingCountIsRefused)
{
    const st_ElementIdSet setCandidate;
    EXPECT_EQ(99, st_RemoveUnnecessaryFacesFromWallRegion(0, nullptr, nullptr, nullptr, 1.0, 0, setCandidate, nullptr,
                                                          nullptr));
}

} // namespace
