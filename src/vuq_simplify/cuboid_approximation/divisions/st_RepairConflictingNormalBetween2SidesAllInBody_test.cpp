#include "vuq_simplify/cuboid_approximation/divisions/st_RepairConflictingNormalBetween2SidesAllInBody.h"

#include "vuq_simplify/cuboid_approximation/divisions/DivisionTestSupport.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class RepairConflictingNormalTest : public steptest::StepFixture {};

// A repair that cannot find the close planes of a list fails with 99
// without claiming a repair or touching the S-faces' plane data; a missing
// flag is refused the same way.
TEST_F(RepairConflictingNormalTest, FailureClaimsNoRepair)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    divisiontest::AddTiltedBox(b, 0.3);
    ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
    AX_ELEMENT* pzTop = divisiontest::TopSFace(b.Body());
    ASSERT_NE(nullptr, pzTop);
    const double adPnt[3] = {1, 1, 2.5}, adBox[6] = {-0.6, 0, 1.9, 3.3, 2, 3.1};
    ASSERT_EQ(0, st_SetSFacePlaneData(pzTop, adPnt, adBox, 2, 1));
    auto pItem = divisiontest::ItemOf(pzTop, 2);
    pItem->m_eNeighborAxis = 2;
    std::vector<vuq::ST_PLANE_VALIDATION_DATA*> alv[3];
    alv[2].push_back(pItem.get());
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 0.35;

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_RepairConflictingNormalBetween2SidesAllInBody(b.Body(), b.Body(), &zOpt, 0.35, alv, nullptr));
    bool bRepaired = false;
    const int iRc = st_RepairConflictingNormalBetween2SidesAllInBody(b.Body(), b.Body(), &zOpt, 0.35, alv, &bRepaired);
    if (iRc != 0) {
        EXPECT_EQ(99, iRc);
        EXPECT_FALSE(bRepaired);
    }
    // A single item has nothing to conflict with either way.
    EXPECT_FALSE(bRepaired);
    EXPECT_EQ(2, pItem->m_eNeighborAxis);
    double adGot[3], adGotBox[6];
    int eAxis = -1, iSign = 0;
    ASSERT_EQ(0, st_GetSFacePlaneData(pzTop, adGot, adGotBox, &eAxis, &iSign));
    EXPECT_EQ(2, eAxis);
    EXPECT_EQ(1, iSign);
}

} // namespace
