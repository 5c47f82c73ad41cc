#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"

#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/BossRecognitionTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;

constexpr double kTwoPi = 6.283185307179586;

// The plate with a stepped boss around a blind hole (and a cylinder boss
// and ribs beside it), its faces given their analytic forms.
class BossSteppedPlateTest : public bossrec::BossPlateFixture {
protected:
    void SetUp() override
    {
        BossPlateFixture::SetUp();
        m_pzBody = NewBody();
        m_z = brplate::BossRibPlateBuilder(m_pzBody, m_d).Build();
        ASSERT_TRUE(m_z.bOk);
        ASSERT_TRUE(bossrec::AttachAnalyticForms(Body(), m_adTol, false));
    }
    st_AxisData StepAxis() const
    {
        const double p[3] = {m_d.adStepCentre[0], m_d.adStepCentre[1], 0.0}, n[3] = {0, 0, 1};
        return st_AxisData(m_adTol[1], p, n);
    }
    st_SideFaceGroup Group(AX_ELEMENT* pFace) const { return st_SideFaceGroup(m_adTol[1], 1e-6, pFace, StepAxis()); }

    brplate::Dimensions m_d;
    brplate::Built m_z;
};

TEST_F(BossSteppedPlateTest, TheStepsAndTheHoleWallGiveTheirProfiles)
{
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const brplate::SteppedBoss& s = m_z.zStep;
    struct Case {
        const char* acName;
        AX_ELEMENT* pFace;
        double dBottom, dTop, dRadius;
    };
    const Case aCase[] = {
        {"lower wall", s.pzLowerWall, m_d.dThickness, m_d.dStepZ, m_d.dLowerRadius},
        {"upper wall", s.pzUpperWall, m_d.dStepZ, m_d.dStepTop, m_d.dUpperRadius},
        {"hole wall", s.pzHoleWall, m_d.dStepTop - m_d.dHoleDepth, m_d.dStepTop, m_d.dHoleRadius},
    };
    for (const Case& c : aCase) {
        const st_SideFaceGroup z = Group(c.pFace);
        EXPECT_EQ(2u, z.m_uSurfaceKind) << c.acName;
        EXPECT_NEAR(c.dBottom, z.m_dBottom, 1e-9) << c.acName;
        EXPECT_NEAR(c.dTop, z.m_dTop, 1e-9) << c.acName;
        EXPECT_NEAR(c.dRadius, z.m_dBottomRadius, 1e-9) << c.acName;
        EXPECT_NEAR(c.dRadius, z.m_dTopRadius, 1e-9) << c.acName;
        EXPECT_EQ((st_AngleRangeSet{{0.0, kTwoPi}}), z.m_zAngleRanges) << c.acName;
    }
    // The rings and the floor are vertical to the axis.
    const QrvErrorLogScope zLog;
    for (AX_ELEMENT* p : {s.pzStep, s.pzTop, s.pzHoleFloor}) {
        EXPECT_THROW(Group(p), KxuException);
        EXPECT_TRUE(QrvErrorLogScope::Raised("planar face (vertical to axis)"));
        QrvErrorLogScope::Clear();
    }
    // Stacked steps touch end to end only and so stay apart, as do the
    // lower wall and the hole wall above it.
    EXPECT_FALSE(Group(s.pzLowerWall).CanMerge(1e-3, 1e-9, 5.0, Group(s.pzUpperWall)));
    EXPECT_FALSE(Group(s.pzLowerWall).CanMerge(1e-3, 1e-9, 5.0, Group(s.pzHoleWall)));
    // Two steps root to top; walls without taper are no chamfers.
    const st_OuterStepInfo zLower(Group(s.pzLowerWall)), zUpper(Group(s.pzUpperWall));
    EXPECT_EQ(st_FaceSet{s.pzLowerWall}, zLower.m_zStepFaces);
    EXPECT_FALSE(zUpper.IsChamferBetween(30.0, 10.0, 0, &zLower.m_vSideGroups.back(), nullptr));
}

TEST_F(BossSteppedPlateTest, RingsJoinTwoWallsAndAHeightWindowPicksOne)
{
    const brplate::SteppedBoss& s = m_z.zStep;
    st_SideFaceGroupList lGroups;
    for (AX_ELEMENT* p : {s.pzLowerWall, s.pzUpperWall, s.pzHoleWall})
        lGroups.push_back(Group(p));
    const auto itLower = lGroups.begin(), itUpper = std::next(itLower), itHole = std::next(itUpper);
    // Mid-heights: lower 0.7, upper 1.3, hole 1.4.
    const double adLow[2] = {0.5, 0.8}, adMid[2] = {1.2, 1.35}, adHigh[2] = {1.35, 1.5};
    struct Case {
        const char* acName;
        AX_ELEMENT* pFace;
        const double* adWindow;
        st_SideFaceGroupList::iterator itExpected;
    };
    const Case aCase[] = {
        {"the step ring", s.pzStep, nullptr, lGroups.end()},
        {"the step ring, low window", s.pzStep, adLow, itLower},
        {"the step ring, middle window", s.pzStep, adMid, itUpper},
        {"the top ring", s.pzTop, nullptr, lGroups.end()},
        {"the top ring, high window", s.pzTop, adHigh, itHole},
        {"the top ring, middle window", s.pzTop, adMid, itUpper},
        {"the floor", s.pzHoleFloor, nullptr, itHole},
        {"the floor, low window", s.pzHoleFloor, adLow, lGroups.end()},
    };
    for (const Case& c : aCase) {
        // The faces of each group joined to the face: one ring around it.
        st_FaceSet zRing;
        st_CollectConnectedFaces(m_adTol, {c.pFace}, {}, &zRing, nullptr);
        st_SideFaceGroupList::iterator it = lGroups.begin();
        st_FindConnectedFaceGroup(it, zRing, &lGroups, 0, c.adWindow);
        EXPECT_TRUE(c.itExpected == it) << c.acName;
    }
    // Around the axis the stepped boss spans the plate's top to its top
    // ring, from the hole's radius to the lower wall's.
    double adAxial[2], adRadial[2];
    const std::vector<AX_ELEMENT*> v = s.Faces();
    st_GetMinMaxCylindricalCodOfFaceSet(m_adTol[1], StepAxis(), st_FaceSet(v.begin(), v.end()), adAxial, adRadial);
    EXPECT_NEAR(m_d.dThickness, adAxial[0], 1e-9);
    EXPECT_NEAR(m_d.dStepTop, adAxial[1], 1e-9);
    EXPECT_NEAR(m_d.dHoleRadius, adRadial[0], 1e-6);
    EXPECT_NEAR(m_d.dLowerRadius, adRadial[1], 1e-6);
    double dCoord = 0.0, dRadius = 0.0;
    st_GetRadiusFromEdgeSet(m_adTol, 0.01, StepAxis(), -1, {s.pzRoot}, &dCoord, &dRadius);
    EXPECT_NEAR(m_d.dThickness, dCoord, 1e-9);
    EXPECT_NEAR(m_d.dLowerRadius, dRadius, 1e-6);
}

TEST_F(BossSteppedPlateTest, PlanesAboveAStepAreToldFromTheStepItself)
{
    const brplate::SteppedBoss& s = m_z.zStep;
    const double up[3] = {0, 0, 1};
    const double adStepLevel[3] = {0, 0, m_d.dStepZ};
    const st_FaceSet zWalls = {s.pzUpperWall, s.pzHoleWall, s.pzLowerWall};
    struct Case {
        const char* acName;
        bool bOver;
        st_FaceSet zExpected;
        double dMin, dMax;
    };
    const Case aCase[] = {
        {"vertical planes", false, {s.pzStep, s.pzTop, s.pzHoleFloor, m_z.zPlate.pzTop}, m_d.dThickness, m_d.dStepTop},
        {"planes over the step", true, {s.pzTop, s.pzHoleFloor}, m_d.dStepTop - m_d.dHoleDepth, m_d.dStepTop},
    };
    for (const Case& c : aCase) {
        st_FaceSet zOut;
        if (c.bOver) {
            st_IsParallelPlaneOverPlane zIs(m_adTol, 1.0, adStepLevel, up);
            st_CollectConnectedFacesIf(m_adTol, zWalls, {}, zIs, &zOut, nullptr);
            EXPECT_NEAR(c.dMin, zIs.m_dMinAxial, 1e-9) << c.acName;
            EXPECT_NEAR(c.dMax, zIs.m_dMaxAxial, 1e-9) << c.acName;
        } else {
            st_IsVerticalPlaneToAxis zIs(m_adTol, 1.0, up);
            st_CollectConnectedFacesIf(m_adTol, zWalls, {}, zIs, &zOut, nullptr);
            EXPECT_NEAR(c.dMin, zIs.m_dMinAxial, 1e-9) << c.acName;
            EXPECT_NEAR(c.dMax, zIs.m_dMaxAxial, 1e-9) << c.acName;
        }
        EXPECT_EQ(c.zExpected, zOut) << c.acName;
    }
    // Grown through planes facing up from the top ring: the walls stop it.
    // Another order of the body's faces gives the same.
    for (int iOrder = 0; iOrder < 2; ++iOrder) {
        SCOPED_TRACE(iOrder);
        st_IsVerticalPlaneToAxis zIs(m_adTol, 1.0, up);
        st_FaceSet zChecked, zCollected;
        st_CollectConnectedFacesRecursivelyIf(m_adTol, {s.pzTop, s.pzHoleFloor}, zIs, &zChecked, &zCollected);
        EXPECT_EQ((st_FaceSet{s.pzTop, s.pzHoleFloor}), zCollected);
        st_FaceSet zRing;
        st_EdgeSet zEdges;
        st_CollectConnectedFaces(m_adTol, {s.pzUpperWall}, {}, &zRing, &zEdges);
        EXPECT_EQ((st_FaceSet{s.pzStep, s.pzTop}), zRing);
        EXPECT_EQ(2u, zEdges.size());
        ASSERT_TRUE(brplate::ReverseFaceList(Body()));
    }
}

}  // namespace
