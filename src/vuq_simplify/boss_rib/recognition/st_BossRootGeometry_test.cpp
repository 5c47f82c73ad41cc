// The root of a boss on a tower built through the B-rep factory (a plate
// of height 2 carrying a cone from radius 1 at z = 2 to 0.5 at z = 3, then
// a pin of radius 0.25 up to z = 4), against hand-worked values: the
// cone's profile is r(h) = 1 - (h - 2) / 2.
#include "vuq_simplify/boss_rib/recognition/st_BossRootGeometry.h"

#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/sp_ApproximateFaceBaseSurfIntoAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcBossHighestRootCoord.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcBossLowestRootCoord.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcBoundaryEdgeAngleOfFaces.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcFaceAxisData.h"
#include "vuq_simplify/boss_rib/recognition/st_BossSurfaceGuards.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;

constexpr double kInf = std::numeric_limits<double>::infinity();

class BossRootGeometryTest : public bosstower::BossBodyFixture {
protected:
    void SetUp() override
    {
        BossBodyFixture::SetUp();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_z = bosstower::AddTower(b, {{1.0, 0.5, 1.0}, {0.25, 0.25, 1.0}});
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        m_pzGuard = std::make_unique<AutoRestoreAnalytic>();
        m_pzGuard->Store(static_cast<int>(m_z.vFace.size()), m_z.vFace.data());
        // The walls carry their analytic forms, as recognition installs them.
        for (AX_ELEMENT* pzWall : m_z.vWall)
            ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, pzWall, 0, 0, nullptr));
        const int aiKind[3] = {2, 3, 5};
        ASSERT_EQ(0, st_CalcFaceAxisData(m_adTol, 0.01, m_z.vWall[0], true, 3, aiKind, &m_zAxis));
        // Oriented up, so that the senses below read as heights.
        if (m_zAxis.m_adDirection[2] < 0.0)
            for (int k = 0; k < 3; ++k) {
                m_zAxis.m_adDirection[k] = -m_zAxis.m_adDirection[k];
                m_zAxis.m_adYDirection[k] = -m_zAxis.m_adYDirection[k];
            }
        m_pzCone = std::make_unique<st_SideFaceGroup>(m_adTol[1], m_adTol[1], m_z.vWall[0], m_zAxis);
        m_pzPin = std::make_unique<st_SideFaceGroup>(m_adTol[1], m_adTol[1], m_z.vWall[1], m_zAxis);
    }
    void TearDown() override
    {
        m_pzGuard.reset();
        BossBodyFixture::TearDown();
    }
    // The edge between two faces.
    static AX_ELEMENT* EdgeBetween(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
    {
        std::vector<AX_ELEMENT*> v;
        st_GetCommonEdgesOfFaceSets(st_FaceSet{pzA}, st_FaceSet{pzB}, v);
        EXPECT_EQ(1u, v.size());
        return v.empty() ? nullptr : v[0];
    }
    bosstower::Tower m_z;
    std::unique_ptr<AutoRestoreAnalytic> m_pzGuard;
    st_AxisData m_zAxis;
    std::unique_ptr<st_SideFaceGroup> m_pzCone, m_pzPin;
};

TEST_F(BossRootGeometryTest, ProfilesOfTheWalls)
{
    EXPECT_NEAR(2.0, m_pzCone->m_dBottom, 1e-6);
    EXPECT_NEAR(3.0, m_pzCone->m_dTop, 1e-6);
    EXPECT_NEAR(1.0, m_pzCone->m_dBottomRadius, 1e-6);
    EXPECT_NEAR(0.5, m_pzCone->m_dTopRadius, 1e-6);
    struct Case {
        double h, r;
    };
    for (const Case& c : {Case{2.0, 1.0}, Case{2.5, 0.75}, Case{3.0, 0.5}, Case{4.0, 0.0}}) {
        SCOPED_TRACE(c.h);
        EXPECT_NEAR(c.r, m_pzCone->CalcRadiusByTopHeight(c.h), 1e-6);
        EXPECT_NEAR(0.25, m_pzPin->CalcRadiusByTopHeight(c.h), 1e-6);
    }
    // A profile squeezed to one height has no slope: it gives its top
    // radius, not a division by zero.
    st_SideFaceGroup zFlat = *m_pzCone;
    zFlat.m_dBottom = zFlat.m_dTop;
    for (const double h : {2.0, 3.0, 7.0}) {
        const double r = zFlat.CalcRadiusByTopHeight(h);
        EXPECT_TRUE(std::isfinite(r));
        EXPECT_DOUBLE_EQ(zFlat.m_dTopRadius, r);
    }
}

TEST_F(BossRootGeometryTest, RootWhereTheProfileMeetsABasePlane)
{
    st_SideFaceGroup zTorusWithoutSense = *m_pzCone;
    zTorusWithoutSense.m_uSurfaceKind = 5;
    zTorusWithoutSense.m_iTorusSense = 0;
    struct Case {
        const char* acName;
        const st_SideFaceGroup* pzGroup;
        double adPoint[3], adNormal[3];
        bool bRoot;
        double dHeight, dRadius;
    };
    const Case aCase[] = {
        {"plate top", m_pzCone.get(), {1.5, 0, 2}, {0, 0, 1}, true, 2.0, 1.0},
        {"raised base", m_pzCone.get(), {0, -1.5, 2.5}, {0, 0, 1}, true, 2.5, 0.75},
        // The base through P = (1, 0, 2.5) tilted to h = 2.5 + (r - 1) / 2
        // meets the profile h = 4 - 2 r at r = 0.8, h = 2.4.
        {"tilted base", m_pzCone.get(), {1, 0, 2.5}, {-0.5, 0, 1}, true, 2.4, 0.8},
        {"pin on the plate top", m_pzPin.get(), {-1, 1, 2}, {0, 0, 1}, true, 2.0, 0.25},
        {"point on the axis", m_pzCone.get(), {0, 0, 2}, {0, 0, 1}, false, 0, 0},
        {"base through the axis", m_pzCone.get(), {1.5, 0, 2}, {0, 1, 0}, false, 0, 0},
        {"wall parallel to the pin", m_pzPin.get(), {1.5, 0, 2.5}, {1, 0, 0}, false, 0, 0},
        {"torus without sense", &zTorusWithoutSense, {1.5, 0, 2}, {0, 0, 1}, false, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double adP[3] = {c.adPoint[0], c.adPoint[1], c.adPoint[2]};
        double h = -7, r = -7;
        ASSERT_EQ(c.bRoot, st_CalcIntersectionOfRoot(m_adTol, m_zAxis, c.pzGroup, adP, c.adNormal, &h, &r));
        if (c.bRoot) {
            EXPECT_NEAR(c.dHeight, h, 1e-6);
            EXPECT_NEAR(c.dRadius, r, 1e-6);
        } else {
            EXPECT_EQ(-7, h);
        }
    }
}

TEST_F(BossRootGeometryTest, LowestRootFromTheFootEdges)
{
    AX_ELEMENT* pzFoot = EdgeBetween(m_z.vWall[0], m_z.pzPlateTop);
    AX_ELEMENT* pzShoulder = EdgeBetween(m_z.vWall[0], m_z.vHead[0]);
    const st_FaceSet zBase = {m_z.pzPlateTop};
    struct Case {
        const char* acName;
        double dAngle;
        bool bGroupEnd;
        int iSense;
        st_EdgeSet zEdges;
        bool bRoot;
        double dHeight, dRadius;
    };
    const Case aCase[] = {
        {"foot on the plate", 10.0, false, 1, {pzFoot, pzShoulder}, true, 2.0, 1.0},
        {"no normal passes 0 degrees", 0.0, false, 1, {pzFoot}, false, 0, 0},
        {"nor above 90 degrees", 100.0, false, 1, {pzFoot}, false, 0, 0},
        {"then the group's bottom", 100.0, true, 1, {pzFoot}, true, 2.0, 1.0},
        {"or its top downwards", 100.0, true, -1, {pzFoot}, true, 3.0, 0.5},
        // Downwards the shoulder is lowest, and the ring does not belong to
        // the base faces.
        {"shoulder has no base face", 10.0, false, -1, {pzShoulder}, false, 0, 0},
        {"invalid sense", 10.0, true, 0, {}, false, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double h = -7, r = -7;
        EXPECT_EQ(c.bRoot, st_CalcBossLowestRootCoord(m_adTol, 0.01, c.dAngle, c.bGroupEnd, c.iSense, &m_zAxis,
                                                      m_pzCone.get(), zBase, c.zEdges, &h, &r));
        if (c.bRoot) {
            EXPECT_NEAR(c.dHeight, h, 1e-6);
            EXPECT_NEAR(c.dRadius, r, 1e-6);
        }
    }
}

// The root on a curved base asks for a base that faces the boss all along
// the root and lies across the axis somewhere along it. The plate does so
// all round the foot, so the root is the foot; seen along an axis tilted by
// 10 degrees it lies across only within a wider angle tolerance.
TEST_F(BossRootGeometryTest, SaddleRootNeedsABaseFacingTheBossAndAcrossSomewhere)
{
    AX_ELEMENT* pzFoot = EdgeBetween(m_z.vWall[0], m_z.pzPlateTop);
    const st_FaceSet zBase = {m_z.pzPlateTop}, zNone;
    st_AxisData zTilted = m_zAxis;
    const double dTilt = 10.0 * M_PI / 180.0;
    zTilted.m_adDirection[0] = std::sin(dTilt);
    zTilted.m_adDirection[1] = 0.0;
    zTilted.m_adDirection[2] = std::cos(dTilt);
    struct Case {
        const char* acName;
        const st_AxisData* pzAxis;
        double dAngle;
        int iSense;
        const st_FaceSet* pzBase;
        bool bRoot;
    };
    const Case aCase[] = {
        {"foot on the plate", &m_zAxis, 1.0, 1, &zBase, true},
        {"the plate faces away downwards", &m_zAxis, 1.0, -1, &zBase, false},
        {"no normal passes 0 degrees", &m_zAxis, 0.0, 1, &zBase, false},
        {"the foot has no base face", &m_zAxis, 1.0, 1, &zNone, false},
        {"tilted axis, 1 degree", &zTilted, 1.0, 1, &zBase, false},
        {"tilted axis, 15 degrees", &zTilted, 15.0, 1, &zBase, true},
        {"invalid sense", &m_zAxis, 1.0, 0, &zBase, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double h = -7, r = -7;
        EXPECT_EQ(c.bRoot, st_CalcBossSaddleRootCoord(m_adTol, c.dAngle, c.iSense, c.pzAxis, m_pzCone.get(),
                                                      *c.pzBase, st_EdgeSet{pzFoot}, &h, &r));
        if (!c.bRoot) {
            EXPECT_EQ(-7, h);
            EXPECT_EQ(-7, r);
        } else if (c.pzAxis == &m_zAxis) {
            EXPECT_NEAR(2.0, h, 1e-6);
            EXPECT_NEAR(1.0, r, 1e-6);
        }
    }
}

TEST_F(BossRootGeometryTest, HighestRootFromTheEdgesOfTheWall)
{
    const st_FaceSet zCone = {m_z.vWall[0]}, zNone;
    struct Case {
        const char* acName;
        st_FaceSet zScan;
        double dLimit;
        double dHeight, dRadius;
    };
    const Case aCase[] = {
        // The concave foot counts; the convex edge to the shoulder does not.
        {"cone on the plate", zCone, 10.0, 2.0, 1.0},
        {"capped by the limit", zCone, 1.5, 1.5, 1.0},
        {"nothing scanned", zNone, 10.0, 10.0, 0.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double h = -7, r = -7;
        st_CalcBossHighestRootCoord(m_adTol, 0.0, 1.0, 10.0, 1, &m_zAxis, zCone, c.dLimit, c.zScan, true, 0.0, zNone,
                                    &h, &r);
        EXPECT_NEAR(c.dHeight, h, 1e-6);
        EXPECT_NEAR(c.dRadius, r, 1e-6);
    }
}

TEST_F(BossRootGeometryTest, EdgeHighestRootAndFilletBottom)
{
    AX_ELEMENT* pzFoot = EdgeBetween(m_z.vWall[0], m_z.pzPlateTop);
    double h = 0, r = 0;
    st_CalcEdgeHighestRootCoord(m_adTol, 1, &m_zAxis, pzFoot, m_z.pzPlateTop, -1.0, &h, &r);
    EXPECT_NEAR(2.0, h, 1e-6);
    EXPECT_NEAR(1.0, r, 1e-6);
    st_CalcEdgeHighestRootCoord(m_adTol, 0, &m_zAxis, pzFoot, m_z.pzPlateTop, -1.0, &h, &r);
    EXPECT_EQ(kInf, h);
    EXPECT_EQ(0.0, r);
    // A fillet of radius 0.1 from the pin down to the shoulder: it starts on
    // the pin at its foot and its bottom lies 0.1 out and 0.1 down.
    AX_ELEMENT* pzPinFoot = EdgeBetween(m_z.vWall[1], m_z.vHead[0]);
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzPinFoot, &pzCurve));
    double t0 = 0, t1 = 0;
    ASSERT_EQ(0, ac_GetNbcParamRange(pzCurve, &t0, &t1));
    double adP[3] = {0, 0, 0}, adT[3] = {0, 0, 0}, adQ[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_gtptvc(m_adTol, 1, t0, pzCurve, adP, adT, nullptr));
    ASSERT_TRUE(st_CalculateConcaveFilletBottomCoord(m_adTol, m_zAxis.m_adDirection, m_z.vWall[1], 0.1, pzPinFoot,
                                                     t0, adP, adT, adQ));
    EXPECT_NEAR(2.9, adQ[2], 1e-6);
    EXPECT_NEAR(0.35, std::hypot(adQ[0], adQ[1]), 1e-6);
    // Through the fillet the edge's root lies at its bottom.
    st_CalcEdgeHighestRootCoord(m_adTol, 1, &m_zAxis, pzPinFoot, m_z.vWall[1], 0.1, &h, &r);
    EXPECT_NEAR(2.9, h, 1e-6);
    EXPECT_NEAR(0.25, r, 1e-6);
    const double adAlong[3] = {0, 0, 1};
    EXPECT_FALSE(st_CalculateConcaveFilletBottomCoord(m_adTol, m_zAxis.m_adDirection, m_z.vWall[1], 0.1, pzPinFoot,
                                                      t0, adP, adAlong, adQ));
}

TEST_F(BossRootGeometryTest, OpenAngleLeftByBoundaryEdges)
{
    const st_FaceSet zCone = {m_z.vWall[0]};
    // The whole foot circle closes the turn.
    EXPECT_NEAR(0.0, st_CalcBoundaryEdgeAngleOfFaces(m_adTol, &m_zAxis, zCone, {m_z.vWall[0], m_z.pzPlateTop}),
                1e-6);
    EXPECT_NEAR(2.0 * M_PI, st_CalcBoundaryEdgeAngleOfFaces(m_adTol, &m_zAxis, zCone, zCone), 1e-12);
    EXPECT_NEAR(2.0 * M_PI, st_CalcBoundaryEdgeAngleOfFaces(m_adTol, &m_zAxis, zCone, {m_z.pzBottom}), 1e-12);
}

} // namespace
