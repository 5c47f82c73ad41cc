// Tracing bosses and a hole from their root side group, on towers and a
// drilled disc built through the B-rep factory: steps, top coordinates,
// tip faces and the candidates that are dropped.
#include "vuq_simplify/boss_rib/recognition/st_SearchFromRootFaceGroup.h"

#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/sp_ApproximateFaceBaseSurfIntoAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/st_BossSurfaceGuards.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcFaceAxisData.h"
#include "vuq_simplify/boss_rib/recognition/st_InitializeSideFaceGroup.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;

class BossSearchTest : public bosstower::BossBodyFixture {
protected:
    void TearDown() override
    {
        m_pzGuard.reset();
        BossBodyFixture::TearDown();
    }
    // The side groups of every face of the body around the axis of pzWall
    // (pointing up); the group holding pzRoot becomes the traced root, its
    // faces checked and collected together with the base face.
    void Prepare(AX_ELEMENT* pzRoot, AX_ELEMENT* pzBase, bool bOuter)
    {
        const std::vector<AX_ELEMENT*> vFace =
            axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_LIST_BODY_FACE);
        m_pzGuard = std::make_unique<AutoRestoreAnalytic>();
        m_pzGuard->Store(static_cast<int>(vFace.size()), vFace.data());
        std::vector<AX_ELEMENT*> vTSur;
        // As the surface groups of recognition: cylinders, cones and tori.
        for (AX_ELEMENT* pzFace : vFace) {
            ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, pzFace, 0, 0, nullptr));
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
            int iType = 0;
            ASSERT_EQ(0, ac_GetNbfType(pzSurface, &iType));
            if (iType != 2 && iType != 3 && iType != 5)
                continue;
            AX_ELEMENT* pzTSur = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(pzFace, &pzTSur));
            vTSur.push_back(pzTSur);
        }
        const int aiKind[2] = {2, 3};
        ASSERT_EQ(0, st_CalcFaceAxisData(m_adTol, 0.01, pzRoot, true, 2, aiKind, &m_zAxis));
        if (m_zAxis.m_adDirection[2] < 0.0)
            for (int k = 0; k < 3; ++k) {
                m_zAxis.m_adDirection[k] = -m_zAxis.m_adDirection[k];
                m_zAxis.m_adYDirection[k] = -m_zAxis.m_adYDirection[k];
            }
        {
            QrvErrorLogScope zLog;
            st_InitializeSideFaceGroup(m_adTol[0], m_adTol[1], 1.0, m_zAxis, vTSur, &m_zInner, &m_zOuter);
        }
        for (const st_SideFaceGroup& g : m_zOuter)
            m_zOuterFaces.insert(g.m_zFaces.begin(), g.m_zFaces.end());
        st_SideFaceGroupList& zList = bOuter ? m_zOuter : m_zInner;
        for (auto it = zList.begin(); it != zList.end(); ++it)
            if (it->m_zFaces.count(pzRoot) != 0) {
                m_zChecked = it->m_zFaces;
                m_zCollected = it->m_zFaces;
                if (bOuter)
                    m_zTraced.splice(m_zTraced.end(), zList, it);
                else
                    m_zTraced.push_back(*it);
                break;
            }
        ASSERT_EQ(1u, m_zTraced.size());
        m_zChecked.insert(pzBase);
    }
    bool Search(bool bOuter, int iDirection, bool bStrict = false, bool bCheck = false)
    {
        return st_SearchFromRootFaceGroup(m_adTol, 0.01, 1.0, 0.0, 1.0, 10.0, 100.0, bStrict, bOuter, bCheck,
                                          iDirection, &m_zAxis, &m_zOuterFaces, bOuter ? &m_zOuter : &m_zInner,
                                          &m_zTraced, &m_vStep, &m_zChecked, &m_zCollected, &m_zLast, &m_dTip,
                                          &m_dTipRadius, &m_bSpherical);
    }
    // A fresh body and empty lists for the next case.
    void Reset()
    {
        m_pzGuard.reset();
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        m_zInner.clear();
        m_zOuter.clear();
        m_zTraced.clear();
        m_zOuterFaces.clear();
        m_zChecked.clear();
        m_zCollected.clear();
        m_zLast.clear();
        m_vStep.clear();
    }
    bosstower::Tower Tower(const std::vector<bosstower::Tier>& vTier)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        bosstower::Tower z = bosstower::AddTower(b, vTier);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        return z;
    }
    std::unique_ptr<AutoRestoreAnalytic> m_pzGuard;
    st_AxisData m_zAxis;
    st_SideFaceGroupList m_zInner, m_zOuter, m_zTraced;
    st_FaceSet m_zOuterFaces, m_zChecked, m_zCollected, m_zLast;
    std::vector<st_OuterStepInfo> m_vStep;
    double m_dTip = -7, m_dTipRadius = -7;
    bool m_bSpherical = true;
};

// With or without the slot check: the wall's edges to its top run across
// the axis.
TEST_F(BossSearchTest, PlainCylinderToItsFlatTop)
{
    for (const bool bCheck : {false, true}) {
        SCOPED_TRACE(bCheck);
        Reset();
        const bosstower::Tower z = Tower({{1.0, 1.0, 1.5}});
        Prepare(z.vWall[0], z.pzPlateTop, true);
        ASSERT_TRUE(Search(true, 1, false, bCheck));
        ASSERT_EQ(1u, m_vStep.size());
        EXPECT_NEAR(3.5, m_vStep[0].m_dTopCoord, 1e-3);
        EXPECT_EQ(st_FaceSet{z.vHead[0]}, m_vStep[0].m_zTopFaces);
        EXPECT_EQ(st_FaceSet{z.vHead[0]}, m_zLast);
        EXPECT_EQ((st_FaceSet{z.vWall[0], z.vHead[0]}), m_zCollected);
        EXPECT_NEAR(3.5, m_dTip, 1e-3);
        EXPECT_NEAR(1.0, m_dTipRadius, 1e-3);
        EXPECT_FALSE(m_bSpherical);
    }
}

// Through the shoulder of a stepped boss to the top of its pin: two steps,
// the first topped at the shoulder; the cone between keeps to its step.
TEST_F(BossSearchTest, SteppedBossThroughItsShoulders)
{
    struct Case {
        const char* acName;
        std::vector<bosstower::Tier> vTier;
        std::vector<double> vTop;
        double dTipRadius;
    };
    const Case aCase[] = {
        {"two cylinders", {{1.0, 1.0, 1.0}, {0.5, 0.5, 1.0}}, {3.0, 4.0}, 0.5},
        {"cylinder, cone, pin", {{1.0, 1.0, 0.5}, {0.75, 0.5, 0.5}, {0.25, 0.25, 1.0}}, {2.5, 3.0, 4.0}, 0.25},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Reset();
        const bosstower::Tower z = Tower(c.vTier);
        Prepare(z.vWall[0], z.pzPlateTop, true);
        ASSERT_TRUE(Search(true, 1));
        ASSERT_EQ(c.vTop.size(), m_vStep.size());
        for (size_t i = 0; i < m_vStep.size(); ++i) {
            EXPECT_NEAR(c.vTop[i], m_vStep[i].m_dTopCoord, 1e-3) << "step " << i;
            EXPECT_EQ(1u, m_vStep[i].m_vSideGroups.size());
            EXPECT_EQ(1u, m_vStep[i].m_zStepFaces.count(z.vWall[i]));
        }
        EXPECT_EQ(st_FaceSet{z.vHead.back()}, m_zLast);
        st_FaceSet zBoss(z.vWall.begin(), z.vWall.end());
        zBoss.insert(z.vHead.begin(), z.vHead.end());
        EXPECT_EQ(zBoss, m_zCollected);
        EXPECT_EQ(c.vTier.size(), m_zTraced.size());
        EXPECT_NEAR(c.vTop.back(), m_dTip, 1e-3);
        EXPECT_NEAR(c.dTipRadius, m_dTipRadius, 1e-3);
    }
}

TEST_F(BossSearchTest, TaperedInDirection)
{
    const bosstower::Tower z = Tower({{1.0, 0.5, 1.0}});
    Prepare(z.vWall[0], z.pzPlateTop, true);
    const st_SideFaceGroup& zCone = m_zTraced.front();
    struct Case {
        double r0, r1;
        int iSense;
        bool bTapered;
    };
    const Case aCase[] = {{1.0, 2.0, 1, true},  {1.0, 2.0, -1, false}, {2.0, 1.0, -1, true}, {2.0, 1.0, 1, false},
                          {2.0, 1.0, 7, true},  {1.0, 2.0, 0, false},  {1.0, 1.005, 1, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.r0 << " " << c.r1 << " " << c.iSense);
        st_SideFaceGroup zGroup = zCone;
        zGroup.m_dBottomRadius = c.r0;
        zGroup.m_dTopRadius = c.r1;
        EXPECT_EQ(c.bTapered, st_IsTaperedInDirection(0.01, zGroup, c.iSense));
    }
}

// With the top out of reach (checked already) the strict search drops the
// candidate; the lenient one ends at the wall's head, looking for a dome
// that is not there.
TEST_F(BossSearchTest, NoTopFound)
{
    for (const bool bStrict : {true, false}) {
        SCOPED_TRACE(bStrict);
        Reset();
        const bosstower::Tower z = Tower({{1.0, 1.0, 1.5}});
        Prepare(z.vWall[0], z.pzPlateTop, true);
        m_zChecked.insert(z.vHead[0]);
        const bool bFound = Search(true, 1, bStrict);
        EXPECT_EQ(!bStrict, bFound);
        if (bStrict) {
            EXPECT_TRUE(m_zCollected.empty());
            continue;
        }
        EXPECT_EQ(st_FaceSet{z.vWall[0]}, m_zLast);
        EXPECT_EQ(st_FaceSet{z.vWall[0]}, m_zCollected);
        EXPECT_NEAR(3.5, m_dTip, 1e-6);
        ASSERT_EQ(1u, m_vStep.size());
        EXPECT_NEAR(3.5, m_vStep[0].m_dTopCoord, 1e-6);
        EXPECT_FALSE(m_bSpherical);
    }
}

TEST_F(BossSearchTest, WallWideningToTheTipIsDropped)
{
    const bosstower::Tower z = Tower({{0.5, 1.0, 1.0}});
    Prepare(z.vWall[0], z.pzPlateTop, true);
    EXPECT_FALSE(Search(true, 1));
    EXPECT_TRUE(m_zCollected.empty());
    EXPECT_EQ(1u, m_zChecked.count(z.vWall[0]));
}

// Into a blind hole from its opening: to the floor at depth 1.
TEST_F(BossSearchTest, HoleToItsFloor)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const rhdisc::Disc zHole = rhdisc::AddDisc(b, reinterpret_cast<AX_ELEMENT*>(m_pzBody), rhdisc::Kind::Blind, 1.0,
                                               1.0);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    Prepare(zHole.vHole[0], zHole.vOther[1], false);
    ASSERT_TRUE(st_SearchFromRootFaceGroup(m_adTol, 0.01, 1.0, 0.0, 1.0, 10.0, 100.0, false, false, false, -1, &m_zAxis,
                                           &m_zOuterFaces, &m_zInner, &m_zTraced, nullptr, &m_zChecked,
                                           &m_zCollected, &m_zLast, &m_dTip, nullptr, nullptr));
    EXPECT_EQ(st_FaceSet{zHole.vHole[1]}, m_zLast);
    EXPECT_EQ((st_FaceSet{zHole.vHole[0], zHole.vHole[1]}), m_zCollected);
    EXPECT_NEAR(1.0, m_dTip, 1e-3);
    // The hole's group stays available to others.
    EXPECT_EQ(1u, m_zInner.size());
}

// Conical blind holes traced from the opening down: one narrowing inwards
// ends at its floor; one that widens inwards (an undercut) turns, finds no
// top facing the way back and ends at its wall.
TEST_F(BossSearchTest, ConicalHolesNarrowingAndWidening)
{
    struct Case {
        const char* acName;
        double rOpening, rFloor;
        bool bFloorCollected;
    };
    const Case aCase[] = {{"narrowing inwards", 1.0, 0.5, true}, {"widening inwards", 0.5, 1.0, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Reset();
        axtest::BrepBodyBuilder b(m_pzBody);
        const bosstower::Drilled z = bosstower::AddDrilled(b, c.rOpening, c.rFloor, 1.0);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(z.dVolume, bosstower::MeshVolume(reinterpret_cast<AX_ELEMENT*>(m_pzBody)), 2e-3 * z.dVolume);
        Prepare(z.pzHoleWall, z.pzPlateTop, false);
        ASSERT_TRUE(st_SearchFromRootFaceGroup(m_adTol, 0.01, 1.0, 0.0, 1.0, 10.0, 100.0, false, false, false, -1,
                                               &m_zAxis, &m_zOuterFaces, &m_zInner, &m_zTraced, nullptr, &m_zChecked,
                                               &m_zCollected, &m_zLast, &m_dTip, nullptr, nullptr));
        EXPECT_NEAR(1.0, m_dTip, 1e-3);
        if (c.bFloorCollected) {
            EXPECT_EQ(st_FaceSet{z.pzFloor}, m_zLast);
            EXPECT_EQ((st_FaceSet{z.pzHoleWall, z.pzFloor}), m_zCollected);
        } else {
            EXPECT_EQ(st_FaceSet{z.pzHoleWall}, m_zLast);
            EXPECT_EQ(st_FaceSet{z.pzHoleWall}, m_zCollected);
        }
    }
}

// A pin ending in a spherical head: no flat top across the smooth edge, so
// the dome is collected and the tip is the sphere's top.
TEST_F(BossSearchTest, PinWithASphericalHead)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const bosstower::DomedPin z = bosstower::AddDomedPin(b, 1.0, 1.0);
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(z.dVolume, bosstower::MeshVolume(reinterpret_cast<AX_ELEMENT*>(m_pzBody)), 2e-3 * z.dVolume);
    Prepare(z.pzPin, z.pzPlateTop, true);
    ASSERT_TRUE(Search(true, 1));
    EXPECT_TRUE(m_bSpherical);
    EXPECT_NEAR(4.0, m_dTip, 1e-3);
    EXPECT_EQ(st_FaceSet{z.pzZone}, m_zLast);
    EXPECT_EQ((st_FaceSet{z.pzPin, z.pzZone}), m_zCollected);
    ASSERT_EQ(1u, m_vStep.size());
    EXPECT_NEAR(4.0, m_vStep[0].m_dTopCoord, 1e-3);
}

TEST_F(BossSearchTest, MissingPointersAreRefused)
{
    QrvErrorLogScope zLog;
    st_FaceSet z;
    EXPECT_THROW(st_SearchFromRootFaceGroup(m_adTol, 0.01, 1.0, 0.0, 1.0, 10.0, 100.0, false, true, false, 1,
                                            &m_zAxis, &z, nullptr, &m_zTraced, nullptr, &z, &z, &z, &m_dTip,
                                            nullptr, nullptr),
                 KxuException);
    EXPECT_TRUE(zLog.Raised("pzSideFaceGroupList != 0"));
    EXPECT_TRUE(zLog.HasName("st_SearchFromRootFaceGroup"));
}

} // namespace
