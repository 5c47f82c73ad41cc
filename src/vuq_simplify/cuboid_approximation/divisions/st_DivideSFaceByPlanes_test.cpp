/*
 * Builds small bodies, divides one S-face of each with st_DivideSFaceByPlanes and checks what must
 * survive a cut: a closed shell, the same volume and the expected number of faces. A box with a
 * sloping top covers clustering, forced positions and edge-on axes; cylinder and cone walls cover
 * curved faces. The angles are stored on the S-face before the call, because the division reads
 * them from there. Table tests of the two number helpers, st_ClusterDividingParam and
 * st_RoundToStep, follow and need no body.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceByPlanes.h"

#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/cuboid_approximation/divisions/DivisionTestSupport.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceChecks.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_list/ax_ElementType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// An angle in radians. A band 1 wide on a plane at this angle rises by tan(0.3), about 0.31, which
// fits under the deviation tolerance of 0.35 in CutOptions.
const double kTilt = 0.3;

SP_APPROXIMATE_CUBOID_OPTION CutOptions(int iLocation)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    // Half of this, 0.175, is how far a piece must stay from the other end of the depth before its
    // position is forced.
    z.m_dTolDeviation = 0.35;
    // At the tilt of 0.3 the clustering step becomes 0.2 / cos(0.3), about 0.209: enough to join
    // 0.5 and 0.55, too little to join 0.55 and 1.5.
    z.m_dParamB = 0.2;
    z.m_dFilletParam1 = 0.01;
    // Location 2 switches the forcing of positions on; with 1 the division leaves the pieces
    // without one.
    z.m_nParamD = static_cast<uint32_t>(iLocation);
    return z;
}

// The return code of GetFaceForcedPosition serves as the test: 0 means the face has a forced
// position, and the values read are not used.
int ForcedCount(_AX_BODY* pzBody)
{
    int n = 0;
    for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(pzBody)) {
        int e = -1;
        double d = 0;
        if (GetFaceForcedPosition(pzFace, &e, &d) == 0)
            ++n;
    }
    return n;
}

class DivideSFaceByPlanesTest : public steptest::StepFixture {};

// The tilted box's top S-face cut at given positions: the face count grows
// by the planes that cross it, the shell stays closed around the same
// volume, every piece of the top keeps within the deviation tolerance of
// one plane, and no dividing plane or piece of one stays in the body.
TEST_F(DivideSFaceByPlanesTest, TiltedBoxTopIsCutAtItsPositions)
{
    struct Case {
        const char* acName;
        std::set<double> setX, setY;
        bool bCluster;
        double dAngleY; // of the second in-plane axis
        int iLocation;
        // All faces of the body after the call, the box's own six included.
        size_t nFace;
        int nForced;
    };
    const double kEdgeOn = 2.0; // cosine below zero: seen edge-on
    // A plane that crosses the top adds one face, so three planes give 6 + 3 = 9. Clustered, 0.5
    // and 0.55 become the single position 0.525 and the count stays 9; unclustered, four planes
    // give 10. Of the four bands in the first cut case, just the lowest and the highest touch an
    // end of the depth, hence two forced positions.
    const Case aCase[] = {
        {"no positions", {}, {}, false, 0.0, 2, 6, 0},
        {"three cuts along x", {0.5, 1.5, 2.5}, {}, false, 0.0, 2, 9, 2},
        {"the same with the plane in the middle", {0.5, 1.5, 2.5}, {}, false, 0.0, 1, 9, 0},
        {"close positions clustered", {0.5, 0.55, 1.5, 2.5}, {}, true, 0.0, 1, 9, 0},
        {"close positions kept apart unclustered", {0.5, 0.55, 1.5, 2.5}, {}, false, 0.0, 1, 10, 0},
        {"one cut along y", {}, {1.0}, false, 0.0, 1, 7, 0},
        {"an axis seen edge-on gets no plane", {}, {1.0}, false, kEdgeOn, 1, 6, 0},
        {"a position beyond the faces cuts nothing", {5.0}, {}, false, 0.0, 1, 6, 0},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        divisiontest::AddTiltedBox(b, kTilt);
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(b.Body()));
        AX_ELEMENT* pzTop = divisiontest::TopSFace(b.Body());
        ASSERT_NE(nullptr, pzTop);
        // Only the second angle varies by case: kEdgeOn there must suppress the planes of the
        // second axis.
        const double ad2D[4] = {0, 0, 1, 1}, adAngle[2] = {kTilt, z.dAngleY};
        ASSERT_EQ(0, st_SetSFaceData4InterferenceCheck(pzTop, ad2D, adAngle, adAngle));
        // The depth axis is z, so set 0 holds positions along x and set 1 positions along y.
        auto pItem = divisiontest::ItemOf(pzTop, 2);
        pItem->m_asetDivParam[0] = z.setX;
        pItem->m_asetDivParam[1] = z.setY;
        // Taken before the call, so that a higher id later marks a face made by the division.
        int32_t iMaxBefore = 0;
        ASSERT_EQ(0, ax_GetBodyMaxElementIndex(b.Body(), 6, &iMaxBefore));
        const double dVolume = steptest::PlanarBodyVolume(b.Body());
        EXPECT_NEAR(16.0, dVolume, 1e-6);

        const SP_APPROXIMATE_CUBOID_OPTION zOpt = CutOptions(z.iLocation);
        // The second value starts at -1 so that it cannot pass for the first one unless it was
        // really read.
        double dCoincide = 0.0, dCoincideAfter = -1.0;
        ASSERT_EQ(0, ax_GetTolByIndex(0, &dCoincide));
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_DivideSFaceByPlanes(b.Body(), &zOpt, pItem.get(), z.bCluster));
        // The widened coincidence tolerance is the call's only.
        ASSERT_EQ(0, ax_GetTolByIndex(0, &dCoincideAfter));
        EXPECT_EQ(dCoincide, dCoincideAfter);

        const std::vector<AX_ELEMENT*> vFace = cuboidtest::FacesOf(b.Body());
        EXPECT_EQ(z.nFace, vFace.size());
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_NEAR(dVolume, steptest::PlanarBodyVolume(b.Body()), 1e-6);
        EXPECT_EQ(z.nForced, ForcedCount(b.Body()));
        for (AX_ELEMENT* pzFace : vFace) {
            int32_t iId = 0, iStored = 0;
            ASSERT_EQ(0, ax_getidx(pzFace, &iId));
            // New faces are pieces of the body's own faces, never of a plane.
            if (iId > iMaxBefore) {
                ASSERT_EQ(0, ax_GetElementStoredId(pzFace, &iStored));
                // A leftover piece of a plane would name the plane, whose id is above iMaxBefore.
                EXPECT_LE(iStored, iMaxBefore);
                const std::vector<double> v = divisiontest::BoxOf(pzFace);
                // The top rises along x, so cuts in x are what limits the height of a piece. A cut
                // along y leaves the pieces as high as the whole top, and is not measured here.
                if (!z.setX.empty()) {
                    EXPECT_LT(v[5] - v[2], zOpt.m_dTolDeviation);
                }
            }
        }
    }
}

class DivideRoundSFaceByPlanesTest : public bosstower::BossBodyFixture {};

// The wall of a cylinder boss and of a cone boss on a round plate (tier
// from z = 2 to 4) cut across z into bands: one face more per plane, a
// closed shell around the same volume, each band within the spacing in z.
TEST_F(DivideRoundSFaceByPlanesTest, BossWallIsCutIntoBands)
{
    struct Case {
        const char* acName;
        double r0, r1;
        std::set<double> setZ;
        size_t nNewFace;
    };
    // Evenly spaced planes split the tier of height 2 into equal bands: three planes make four
    // bands of 0.5, one new face per plane. In the last case 1.0 lies below the tier and 4.5 above
    // it, so nothing is cut.
    const Case aCase[] = {
        {"cylinder, three planes", 1.0, 1.0, {2.5, 3.0, 3.5}, 3},
        {"cylinder, one plane", 1.0, 1.0, {3.0}, 1},
        {"cone, three planes", 1.5, 0.5, {2.5, 3.0, 3.5}, 3},
        {"cylinder, planes beyond the wall", 1.0, 1.0, {1.0, 4.5}, 0},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        const bosstower::Tower zTower = bosstower::AddTower(b, {{z.r0, z.r1, 2.0}});
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_EQ(0, st_CreateSBrepOfBrepTopology(m_pzBody));
        AX_ELEMENT* pzWall = cuboidtest::SFacesOfFace(zTower.vFace.at(3)).at(0);
        const double ad2D[4] = {0, 0, 1, 1}, adAngle[2] = {0.0, 0.0};
        ASSERT_EQ(0, st_SetSFaceData4InterferenceCheck(pzWall, ad2D, adAngle, adAngle));
        // A wall seen along x: its second in-plane axis is z.
        auto pItem = divisiontest::ItemOf(pzWall, 0);
        pItem->m_asetDivParam[1] = z.setZ;
        const double adMeshTol[2] = {0.001, 1.0};
        auto volume = [&] {
            double d = 0.0;
            int n = 0;
            EXPECT_EQ(0, ax_CalculateShellVolume(adMeshTol, zTower.pzShell, &d, &n));
            return d;
        };
        const double dVolume = volume();
        // The measured volume has to meet the builder's only to 1 percent. The check after the cut
        // compares two measured volumes and can therefore be much tighter, 1e-6 relative.
        EXPECT_NEAR(zTower.dVolume, dVolume, 1e-2 * zTower.dVolume);
        const size_t nFace = cuboidtest::FacesOf(m_pzBody).size();

        const SP_APPROXIMATE_CUBOID_OPTION zOpt = CutOptions(1);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_DivideSFaceByPlanes(m_pzBody, &zOpt, pItem.get(), false));
        const std::vector<AX_ELEMENT*> vFace = cuboidtest::FacesOf(m_pzBody);
        EXPECT_EQ(nFace + z.nNewFace, vFace.size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(dVolume, volume(), 1e-6 * dVolume);
        for (AX_ELEMENT* pzFace : vFace) {
            const std::vector<double> v = divisiontest::BoxOf(pzFace);
            // Picks the faces inside the tier that have some height, which leaves out flat faces
            // at a single z. The case with its first plane at 1.0 is excluded as well, because its
            // wall stays 2 high.
            if (v[2] > 2.0 - 1e-9 && v[5] < 4.0 + 1e-9 && v[5] - v[2] > 1e-6 && !z.setZ.empty() &&
                *z.setZ.begin() > 2.0) {
                EXPECT_LT(v[5] - v[2], 2.0 / static_cast<double>(z.nNewFace + 1) + 1e-6);
            }
        }
    }
}

TEST(ClusterDividingParamTest, CloseValuesBecomeTheirMean)
{
    struct Case {
        std::set<double> setIn;
        double dStep;
        std::vector<double> vWant;
    };
    // What counts is the distance from the mean to the members, with the step itself still
    // allowed. For 0.0 and 1.1 the mean would be 0.55, more than 0.5 from both, so they stay
    // apart, while 0.0 and 1.0 just join at 0.5.
    const Case aCase[] = {
        {{1.0, 1.1, 3.0}, 0.5, {1.05, 3.0}},
        {{}, 0.5, {}},
        {{0.0, 0.4, 0.8, 1.2}, 0.5, {0.4, 1.2}}, // 1.2 would pull the mean 0.6 above 0
        {{0.0, 1.0}, 0.5, {0.5}},  // the mean 0.5 is within a step of both
        {{0.0, 1.1}, 0.5, {0.0, 1.1}},
    };
    for (const Case& z : aCase) {
        std::vector<double> v;
        ASSERT_EQ(0, st_ClusterDividingParam(z.setIn, z.dStep, &v));
        // Stops the case on a wrong count, before the loop indexes vWant by the size of v.
        ASSERT_EQ(z.vWant.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(z.vWant[i], v[i], 1e-12);
    }
}

TEST(ClusterDividingParamTest, RoundToStepTakesTheNearestMultiple)
{
    // Each row is value, step and expected result. 0.7 by 0.25 is 2.8 steps, rounded to 3 and so
    // 0.75; 4.5 goes up to 5, and a step of 0 returns the value unchanged.
    const double aad[][3] = {{4.0, 1.0, 4.0}, {4.5, 1.0, 5.0}, {4.49, 1.0, 4.0}, {-0.6, 1.0, -1.0},
                             {0.7, 0.25, 0.75}, {3.3, 0.0, 3.3}};
    for (const auto& a : aad)
        EXPECT_DOUBLE_EQ(a[2], st_RoundToStep(a[0], a[1])) << a[0] << " by " << a[1];
}

} // namespace
