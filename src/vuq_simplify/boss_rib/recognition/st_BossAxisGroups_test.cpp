// Side face groups and axis groups of boss recognition on towers, a
// drilled disc and a filleted boss built through the B-rep factory.
#include "vuq_simplify/boss_rib/recognition/st_InitializeSideFaceGroup.h"

#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/sp_ApproximateFaceBaseSurfIntoAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/sp_ClassifyFacesByConcentricSurface.h"
#include "vuq_simplify/boss_rib/recognition/sp_CollectConcentricFacesByAxis.h"
#include "vuq_simplify/boss_rib/recognition/st_BossSurfaceGuards.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcFaceAxisData.h"
#include "vuq_simplify/boss_rib/recognition/st_IsAngleRangeCompolementEachOther.h"
#include "vuq_simplify/boss_rib/sp_AxesAreSame.h"
#include "vuq_simplify/fillet_intersection/BossPlateTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;

// A pair counts as complementary when joining the two sets closes clearly more of the ring than
// either does alone. They need not close it fully, as the two quarters show, but a full ring
// leaves nothing for the other set to add.
TEST(BossAngleRanges, ComplementEachOther)
{
    const double kPi = M_PI;
    struct Case {
        const char* acName;
        st_AngleRangeSet zA, zB;
        double dTolDeg;
        bool bComplement;
    };
    // The ranges are in radians and the tolerance in degrees. The overlapping pair gains only 0.01
    // rad, about 0.57 degrees, which stays under the tolerance of 1 degree.
    const Case aCase[] = {
        {"two half rings", {{0, kPi}}, {{kPi, 2 * kPi}}, 1.0, true},
        {"one half ring twice", {{0, kPi}}, {{0, kPi}}, 1.0, false},
        {"quarters leaving a half open", {{0, 0.5 * kPi}}, {{0.5 * kPi, kPi}}, 1.0, true},
        // The union's gap must shrink by more than the tolerance.
        {"overlap by almost all", {{0, kPi}}, {{0, kPi + 0.01}}, 1.0, false},
        {"a full ring and anything", {{0, 2 * kPi}}, {{0, 1}}, 1.0, false},
        {"two empty sets", {}, {}, 1.0, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.bComplement, st_IsAngleRangeCompolementEachOther(c.dTolDeg, c.zA, c.zB));
        // The answer must not depend on which set comes first, so each case also runs with the two
        // exchanged.
        EXPECT_EQ(c.bComplement, st_IsAngleRangeCompolementEachOther(c.dTolDeg, c.zB, c.zA));
    }
}

class BossAxisGroupsTest : public bosstower::BossBodyFixture {
protected:
    void TearDown() override
    {
        // The guard holds faces of the body, so it goes before the base class tears down. Left to
        // the destructor, it would outlive TearDown, because members die only with the fixture
        // object.
        m_pzGuard.reset();
        BossBodyFixture::TearDown();
    }
    // Every face of the body, guarded, its revolved walls made analytic.
    std::vector<AX_ELEMENT*> Prepare()
    {
        // The faces come back in the body's own order, which the expected lists of the concentric
        // face test rely on.
        std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(BodyElm(), AX_LIST_BODY_FACE);
        m_pzGuard = std::make_unique<AutoRestoreAnalytic>();
        // Stored before the loop below, so that the guard sees the surfaces as they were before
        // any was replaced.
        m_pzGuard->Store(static_cast<int>(vFace.size()), vFace.data());
        for (AX_ELEMENT* pzFace : vFace)
            EXPECT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, pzFace, 0, 0, nullptr));
        return vFace;
    }
    static AX_ELEMENT* TSurOf(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pzFace, &pz));
        return pz;
    }
    // Uses EXPECT_EQ because the ASSERT macros need a function that returns void. After a failure
    // the caller therefore goes on with a default axis.
    st_AxisData AxisOf(AX_ELEMENT* pzWall)
    {
        st_AxisData z;
        const int aiKind[3] = {2, 3, 5};
        EXPECT_EQ(0, st_CalcFaceAxisData(m_adTol, 0.01, pzWall, true, 3, aiKind, &z));
        return z;
    }
    std::unique_ptr<AutoRestoreAnalytic> m_pzGuard;
};

// A stepped tower and, in a second volume on the same axis, a disc with a
// blind hole: boss walls outside, the hole wall inside, the flat faces and
// the bottom ring refused.
TEST_F(BossAxisGroupsTest, SideFaceGroupsInnerAndOuter)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const bosstower::Tower z = bosstower::AddTower(b, {{1.0, 1.0, 1.0}, {0.5, 0.5, 1.0}});
    const rhdisc::Disc zHole = rhdisc::AddDisc(b, BodyElm(), rhdisc::Kind::Blind, 1.0, 1.0);
    const std::vector<AX_ELEMENT*> vFace = Prepare();
    const st_AxisData zAxis = AxisOf(z.vWall[0]);
    // The grouping is given the element that ax_GetFaceTSur yields for each face, while the groups
    // it returns are compared by face.
    std::vector<AX_ELEMENT*> vMember;
    for (AX_ELEMENT* pzFace : vFace)
        vMember.push_back(TSurOf(pzFace));
    st_SideFaceGroupList zInner, zOuter;
    {
        // The inner block ends the log scope right after the call, so it does not cover the checks
        // that follow.
        QrvErrorLogScope zLog;
        st_InitializeSideFaceGroup(m_adTol[0], m_adTol[1], 1.0, zAxis, vMember, &zInner, &zOuter);
    }
    // The hole's radius of 1 equals that of the lower tier, so radius alone cannot separate them:
    // the hole must be the one inner group and the tier must turn up among the outer ones.
    ASSERT_EQ(1u, zInner.size());
    EXPECT_EQ(st_FaceSet{zHole.vHole[0]}, zInner.front().m_zFaces);
    EXPECT_NEAR(1.0, zInner.front().m_dBottomRadius, 1e-6);
    // The tower's plate wall and the disc's wall (radius 2, one height
    // range) are one wall; the two tiers stand apart.
    std::vector<double> vRadius;
    // Four outer walls give three radii, since the two walls of radius 2 share a group. The radii
    // are sorted below so that the test does not depend on the order of the groups.
    for (const st_SideFaceGroup& g : zOuter)
        vRadius.push_back(g.m_dTopRadius);
    std::sort(vRadius.begin(), vRadius.end());
    // Stops the test before the indexing below if a group is missing.
    ASSERT_EQ(3u, vRadius.size());
    EXPECT_NEAR(0.5, vRadius[0], 1e-6);
    EXPECT_NEAR(1.0, vRadius[1], 1e-6);
    EXPECT_NEAR(2.0, vRadius[2], 1e-6);
    for (const st_SideFaceGroup& g : zOuter)
        if (g.m_dTopRadius > 1.5) {
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments. Being a set, the group is compared without regard to the order of its
            // faces.
            EXPECT_EQ((st_FaceSet{z.pzPlateWall, zHole.vOther[0]}), g.m_zFaces);
        }
}

TEST_F(BossAxisGroupsTest, AxesOfCoaxialAndParallelWalls)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const bosstower::Tower z = bosstower::AddTower(b, {{1.0, 1.0, 1.0}, {0.5, 0.5, 1.0}});
    // Called for its effect on the surfaces; the face list it returns is not needed here.
    Prepare();
    // The downward direction has length 2, so neither sense nor length may matter. The near point
    // is 0.005 off the axis, inside the 0.01 allowed, and its height of 7 is no obstacle. The
    // tilted direction leans by about 5.7 degrees, over the tolerance of 1.
    const double adO[3] = {0, 0, 0}, adUp[3] = {0, 0, 1}, adDown[3] = {0, 0, -2};
    const double adAside[3] = {0.5, 0, 0}, adNear[3] = {0.005, 0, 7}, adTilted[3] = {0.1, 0, 1};
    AX_ELEMENT* const apzLow[1] = {z.vWall[0]};
    AX_ELEMENT* const apzHigh[1] = {z.vWall[1]};
    struct Case {
        const char* acName;
        const double* adPoint2;
        const double* adDir2;
        int bSame;
    };
    const Case aCase[] = {
        {"coaxial tiers", adO, adUp, 1},     {"reversed", adO, adDown, 1},
        {"within the distance", adNear, adUp, 1}, {"parallel aside", adAside, adUp, 0},
        {"tilted", adO, adTilted, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Preset to neither 0 nor 1, so an output that was never written fails the comparison.
        int bSame = -1;
        ASSERT_EQ(0, sp_AxesAreSame(m_adTol, 0.01, 1.0, adO, adUp, 1, apzLow, c.adPoint2, c.adDir2, 1, apzHigh,
                                    &bSame));
        EXPECT_EQ(c.bSame, bSame);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_AxesAreSame(m_adTol, 0.01, 1.0, adO, adUp, 1, apzLow, adO, adUp, 1, apzHigh, nullptr));
    // The error record must carry the name of the function that was called.
    EXPECT_TRUE(zLog.Has("sp_AxesAreSame", ""));
}

TEST_F(BossAxisGroupsTest, ConcentricFacesByAxis)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    const bosstower::Tower z = bosstower::AddTower(b, {{1.0, 0.5, 1.0}, {0.25, 0.25, 1.0}});
    const std::vector<AX_ELEMENT*> vFace = Prepare();
    // The point at height 5 lies above the whole tower, which shows that any point on the axis
    // will do. The point aside is 1 away from it, far over the distance tolerance of 0.01, so no
    // wall matches.
    const double adO[3] = {0, 0, 5}, adUp[3] = {0, 0, 1}, adAside[3] = {1, 0, 0};
    const int aiBoth[2] = {2, 3}, aiCone[1] = {3};
    struct Case {
        const char* acName;
        const double* adPoint;
        int nType;
        const int* aiType;
        std::vector<AX_ELEMENT*> vExpected;
    };
    const Case aCase[] = {
        {"walls in face order", adO, 2, aiBoth, {z.pzPlateWall, z.vWall[0], z.vWall[1]}},
        {"cones only", adO, 1, aiCone, {z.vWall[0]}},
        {"no type", adO, 0, aiBoth, {}},
        {"another axis", adAside, 2, aiBoth, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, sp_CollectConcentricFacesByAxis(m_adTol, 0.01, 1.0, c.adPoint, adUp, c.nType, c.aiType,
                                                     static_cast<int>(vFace.size()), vFace.data(), &n, &apz));
        // An empty result compares correctly even if apz is null, since adding 0 to a null pointer
        // is allowed in C++.
        EXPECT_EQ(c.vExpected, std::vector<AX_ELEMENT*>(apz, apz + n));
        void* pv = apz;
        ax_free(&pv);
    }
    int n = -1;
    // Without the array argument the call only counts, and there is nothing to free.
    ASSERT_EQ(0, sp_CollectConcentricFacesByAxis(m_adTol, 0.01, 1.0, adO, adUp, 2, aiBoth,
                                                 static_cast<int>(vFace.size()), vFace.data(), &n, nullptr));
    EXPECT_EQ(3, n);
    QrvErrorLogScope zLog;
    // No faces and no array are acceptable input by themselves; the null count is what makes this
    // call fail.
    EXPECT_EQ(99, sp_CollectConcentricFacesByAxis(m_adTol, 0.01, 1.0, adO, adUp, 2, aiBoth, 0, nullptr, nullptr,
                                                  nullptr));
}

// Two filleted bosses on a plate: each boss's wall and fillet share an
// axis, the plate's faces have none; the tori join only when asked.
TEST_F(BossAxisGroupsTest, ClassifiedByConcentricSurface)
{
    bossplate::BossPlateBuilder b(m_pzBody);
    std::vector<AX_ELEMENT*> vFillet;
    ASSERT_TRUE(b.Build(2, &vFillet));
    const std::vector<AX_ELEMENT*> vFace = Prepare();
    // Both turns work on the same prepared faces, so the flag alone accounts for the difference in
    // the groups.
    for (const int bWithTorus : {0, 1}) {
        SCOPED_TRACE(bWithTorus);
        int nGroup = -1, nOther = -1;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzGroup = nullptr;
        double *adPoint = nullptr, *adDir = nullptr;
        AX_ELEMENT** apzOther = nullptr;
        ASSERT_EQ(0, sp_ClassifyFacesByConcentricSurface(m_adTol, 0.01, 1.0, static_cast<int>(vFace.size()),
                                                         vFace.data(), bWithTorus, &nGroup, &anSize, &aapzGroup,
                                                         &adPoint, &adDir, &nOther, &apzOther));
        // Has to hold before the loop, which uses the group number as an index into the two
        // centres and, with tori, into vFillet.
        ASSERT_EQ(2, nGroup);
        const double adCentre[2][2] = {{1.0, 1.0}, {3.0, 1.0}};
        size_t nGrouped = 0;
        for (int i = 0; i < nGroup; ++i) {
            // Without tori a group is just the boss wall; with them the fillet joins it, making
            // two.
            EXPECT_EQ(bWithTorus ? 2 : 1, anSize[i]);
            nGrouped += static_cast<size_t>(anSize[i]);
            EXPECT_NEAR(1.0, std::fabs(adDir[3 * i + 2]), 1e-9);
            // Group i is expected to belong to boss i, so this also fixes the order in which the
            // groups come out.
            EXPECT_NEAR(adCentre[i][0], adPoint[3 * i], 1e-6);
            EXPECT_NEAR(adCentre[i][1], adPoint[3 * i + 1], 1e-6);
            if (bWithTorus) {
                EXPECT_EQ(1, std::count(aapzGroup[i], aapzGroup[i] + anSize[i], vFillet[static_cast<size_t>(i)]));
            }
        }
        // No face may get lost: the sizes of the groups and the count of the others must add up to
        // the input.
        EXPECT_EQ(vFace.size(), nGrouped + static_cast<size_t>(nOther));
        EXPECT_EQ(bWithTorus ? 0 : 1, std::count(apzOther, apzOther + nOther, vFillet[0]));
        // The groups are an array of arrays and need the group count to be freed, unlike the flat
        // arrays below.
        ax_FreePointerArray(nGroup, reinterpret_cast<void***>(&aapzGroup));
        // The loop variable is a copy, so ax_free acts on the copy's address and the original
        // pointers keep their values; they go out of scope at the end of this turn.
        for (void* pv : {static_cast<void*>(anSize), static_cast<void*>(adPoint), static_cast<void*>(adDir),
                         static_cast<void*>(apzOther)})
            ax_free(&pv);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_ClassifyFacesByConcentricSurface(m_adTol, 0.01, 1.0, 0, nullptr, 0, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr));
}

} // namespace
