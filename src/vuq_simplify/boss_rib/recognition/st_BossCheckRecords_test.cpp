#include "vuq_simplify/boss_rib/recognition/st_BossCheckRecords.h"

#include "vuq_simplify/boss_rib/recognition/BossRecognitionTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/framework/sp_BossRecognitionSettings.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_access/model_data/ax_ModelData.h"

#include <gtest/gtest.h>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;

// Gives the boss settings the test changes their values back (the reset
// of the environment would change others that later tests read).
struct BossSettingsBack {
    double dAngle2 = sp_GetBossRibAngle2(), dValue1 = sp_GetBossRibValue1(), dAngle1 = sp_GetBossRibAngle1();
    double dValue2 = sp_GetBossRibValue2(), dChamfer = sp_GetBossChamferLength();
    int iMode = sp_GetBossRibMode(), iFlag1 = sp_GetBossRibFlag1(), iFlag2 = sp_GetBossRibFlag2();
    int iFlag3 = sp_GetBossRibFlag3(), iFlag4 = sp_GetBossRibFlag4();
    ~BossSettingsBack()
    {
        sp_SetBossRibAngle2(dAngle2);
        sp_SetBossRibValue1(dValue1);
        sp_SetBossRibAngle1(dAngle1);
        sp_SetBossRibValue2(dValue2);
        sp_SetBossChamferLength(dChamfer);
        sp_SetBossRibMode(iMode);
        sp_SetBossRibFlag1(iFlag1);
        sp_SetBossRibFlag2(iFlag2);
        sp_SetBossRibFlag3(iFlag3);
        sp_SetBossRibFlag4(iFlag4);
    }
};

// The boss rows start at their reset values, and no test of this binary
// leaves them changed.
TEST(BossCheckOption, TheDefaultsOfARunAreThoseOfTheSettings)
{
    const st_BossCheckOption z(2.0, 50.0, 0, 1);
    EXPECT_NEAR(45.0, z.m_dGapAngleDeg, 1e-12);
    EXPECT_EQ(2.0, z.m_dMinDiameter);
    EXPECT_EQ(50.0, z.m_dMaxDiameter);
    EXPECT_EQ(10.0, z.m_dFilletLength);
    EXPECT_EQ(10.0, z.m_dChamferLength);
    EXPECT_EQ(0.17453292519943295, z.m_dTaperLimit);
    EXPECT_EQ(0.1, z.m_dHeightRatio);
    EXPECT_EQ(0, z.m_iTopologyMode);
    EXPECT_EQ(0, z.m_iHoleMode);
    EXPECT_EQ(0, z.m_bUseHighestRoot);
    EXPECT_EQ(1, z.m_bExtendWithConnectedFaces);
    EXPECT_EQ(1, z.m_bCheckTopology);
    EXPECT_EQ(0, z.m_bTorusGroups);
    EXPECT_EQ(0, z.m_bLowestRootFlag);
    EXPECT_EQ(0, z.m_bStrictTopCheck);
    EXPECT_EQ(0, sp_GetSimpConvexFlag());
}

TEST(BossCheckOption, ChangedSettingsReachTheRecord)
{
    const BossSettingsBack zBack;
    ASSERT_EQ(0, sp_SetBossRibAngle2(0.5 * 3.14159265358979323846));
    ASSERT_EQ(0, sp_SetBossRibValue1(0.25));
    ASSERT_EQ(0, sp_SetBossRibAngle1(0.5));
    ASSERT_EQ(0, sp_SetBossRibValue2(3.0));
    ASSERT_EQ(0, sp_SetBossChamferLength(4.0));
    ASSERT_EQ(0, sp_SetBossRibMode(2));
    ASSERT_EQ(0, sp_SetBossRibFlag1(1));
    ASSERT_EQ(0, sp_SetBossRibFlag2(7));
    ASSERT_EQ(0, sp_SetBossRibFlag3(1));
    ASSERT_EQ(0, sp_SetBossRibFlag4(2));
    const st_BossCheckOption z(1.0, 9.0, 2, 0);
    EXPECT_NEAR(90.0, z.m_dGapAngleDeg, 1e-12);
    EXPECT_EQ(0.25, z.m_dHeightRatio);
    EXPECT_EQ(0.5, z.m_dTaperLimit);
    EXPECT_EQ(3.0, z.m_dFilletLength);
    EXPECT_EQ(4.0, z.m_dChamferLength);
    EXPECT_EQ(2, z.m_iHoleMode);
    EXPECT_EQ(2, z.m_iTopologyMode);
    EXPECT_EQ(0, z.m_bCheckTopology);
    // Switches read as non-zero tests are stored as 1.
    EXPECT_EQ(1, z.m_bStrictTopCheck);
    EXPECT_EQ(1, z.m_bUseHighestRoot);
    EXPECT_EQ(1, z.m_bTorusGroups);
    EXPECT_EQ(1, z.m_bLowestRootFlag);
}

TEST(BossMeasuredParams, ACandidateStartsFromZero)
{
    st_MeasuredParams z;
    z.m_dHeight = 3.0;
    z.m_adAxisDirection[2] = 1.0;
    z.m_dTopCoord = 5.0;
    z.Clear();
    EXPECT_EQ(0.0, z.m_dHeight);
    EXPECT_EQ(0.0, z.m_adAxisDirection[2]);
    EXPECT_EQ(0.0, z.m_dTopCoord);
}

class BossCheckTolerancesTest : public bossrec::BossPlateFixture {};

TEST_F(BossCheckTolerancesTest, TheRunReadsTheCurrentModelsTolerances)
{
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.02));
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 2.5));
    const st_BossCheckTolerances z = st_ReadBossCheckTolerances();
    EXPECT_EQ(0.02, z.m_dDistTol);
    EXPECT_EQ(2.5, z.m_dAngleTol);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(adTol[i], z.m_adTol[i]);
}

TEST_F(BossCheckTolerancesTest, GroupingByAxisStopsOnAnUnreadableFace)
{
    BuildPlate(1);
    const std::vector<AX_ELEMENT*> vFaces = {m_vBoss[0].pWall, m_vBoss[0].pFillet};
    st_SurfaceGroupVector vGroups;
    vGroups.emplace_back(Axis(0), std::vector<AX_ELEMENT*>{m_pPlateTop});
    std::vector<AX_ELEMENT*> vOthers = {m_pPlateTop};
    // The wall and its fillet share the boss's axis; the tori only when asked.
    for (const bool bWithTorus : {true, false}) {
        SCOPED_TRACE(bWithTorus);
        st_MakeSurfaceGroupByAxisCoincidence(m_adTol, 0.01, 1.0, 2, vFaces.data(), bWithTorus, &vGroups, &vOthers);
        ASSERT_EQ(1u, vGroups.size());
        EXPECT_EQ(bWithTorus ? vFaces : std::vector<AX_ELEMENT*>{m_vBoss[0].pWall}, vGroups[0].m_vElements);
        EXPECT_EQ(bWithTorus ? std::vector<AX_ELEMENT*>{} : std::vector<AX_ELEMENT*>{m_vBoss[0].pFillet}, vOthers);
    }
    // A face whose trimmed surface cannot be read fails the grouping as a
    // whole: nothing is handed out.
    const QrvErrorLogScope zLog;
    const std::vector<AX_ELEMENT*> vBroken = {m_vBoss[0].pWall, nullptr};
    EXPECT_THROW(st_MakeSurfaceGroupByAxisCoincidence(m_adTol, 0.01, 1.0, 2, vBroken.data(), true, &vGroups, &vOthers),
                 KxuException);
    ASSERT_EQ(1u, vGroups.size());
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vBoss[0].pWall}, vGroups[0].m_vElements);
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_MakeSurfaceGroupByAxisCoincidence"));
}

TEST_F(BossCheckTolerancesTest, FacesOfOneAxisFormOneGroupAndTheRestIsSetAside)
{
    // The wall and the fillet of the first boss share its axis; the second
    // boss' wall has its own; with tori left out the fillet is set aside.
    // While the face axes are refused the grouping fails as a whole and
    // leaves the caller's groups as they were.
    BuildPlate(2);
    const QrvErrorLogScope zLog;
    const std::vector<AX_ELEMENT*> vFaces = {m_vBoss[0].pWall, m_vBoss[0].pFillet, m_vBoss[1].pWall};
    for (bool bWithTorus : {true, false}) {
        SCOPED_TRACE(bWithTorus);
        st_SurfaceGroupVector vGroups;
        vGroups.emplace_back(Axis(0), std::vector<AX_ELEMENT*>{m_pPlateTop});
        std::vector<AX_ELEMENT*> vOthers = {m_pPlateTop};
        try {
            st_MakeSurfaceGroupByAxisCoincidence(m_adTol, 0.01, 1.0, 3, vFaces.data(), bWithTorus, &vGroups, &vOthers);
        } catch (const KxuException&) {
            ASSERT_EQ(1u, vGroups.size());
            EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pPlateTop}, vGroups[0].m_vElements);
            EXPECT_TRUE(QrvErrorLogScope::HasName("st_MakeSurfaceGroupByAxisCoincidence"));
            continue;
        }
        ASSERT_EQ(2u, vGroups.size());
        const std::vector<AX_ELEMENT*> vFirst =
            bWithTorus ? std::vector<AX_ELEMENT*>{m_vBoss[0].pWall, m_vBoss[0].pFillet}
                       : std::vector<AX_ELEMENT*>{m_vBoss[0].pWall};
        EXPECT_EQ(vFirst, vGroups[0].m_vElements);
        EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vBoss[1].pWall}, vGroups[1].m_vElements);
        EXPECT_EQ(bWithTorus ? std::vector<AX_ELEMENT*>{} : std::vector<AX_ELEMENT*>{m_vBoss[0].pFillet}, vOthers);
        // The first group's range covers both faces, from the plate up.
        EXPECT_LE(vGroups[0].m_zAxis.m_dRangeMin, m_d.dThickness + (bWithTorus ? 0.0 : m_d.dFillet));
        EXPECT_GE(vGroups[0].m_zAxis.m_dRangeMax, m_d.dTop);
    }
    // The trimmed surfaces of a range of faces, appended.
    std::vector<AX_ELEMENT*> vTSurs = {nullptr};
    st_AppendFaceTSurs(vFaces.begin(), vFaces.begin() + 2, vTSurs);
    ASSERT_EQ(3u, vTSurs.size());
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_vBoss[0].pFillet, &pzTSur));
    EXPECT_EQ(pzTSur, vTSurs[2]);
}

}  // namespace
