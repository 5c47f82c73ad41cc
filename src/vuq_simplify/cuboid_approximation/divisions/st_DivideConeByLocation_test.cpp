#include "vuq_simplify/cuboid_approximation/divisions/st_DivideConeByLocation.h"

#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceWithSingleFaceByLocationAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/DivisionTestSupport.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACAmbiguousNormals.h"
#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/CuboidSbrepTestSupport.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/ac/ac_curve.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(ConeDivisionCountTest, ExtentOverToleranceTruncatedAndCapped)
{
    const double kInf = std::numeric_limits<double>::infinity();
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double dExtent, dTol;
        uint32_t iLocation;
        int nWant;
    };
    const Case aCase[] = {
        {2.5, 1.0, 2, 2},
        {2.5, 1.0, 1, 1}, // half the extent counts
        {0.99, 1.0, 2, 0},
        {1.99, 1.0, 1, 0},
        {3.0, 1.0, 2, 3},
        {0.0, 1.0, 2, 0},
        {-4.0, 1.0, 2, 0},
        {1.0, 0.0, 2, 0},
        {1.0, -1.0, 2, 0},
        {kNaN, 1.0, 2, 0},
        {1.0, kNaN, 2, 0},
        {kInf, 1.0, 2, 0},
        // Huge ratios, beyond any int: capped, never a wrapped count.
        {1e12, 1e-3, 2, ST_MAX_CONE_DIV_COUNT},
        {1e300, 1e-300, 1, ST_MAX_CONE_DIV_COUNT},
        {5e9, 1.0, 2, ST_MAX_CONE_DIV_COUNT},
        {1000.5, 1.0, 2, 1000},
        {999.5, 1.0, 2, 999},
    };
    for (const Case& z : aCase)
        EXPECT_EQ(z.nWant, st_CalcConeDivisionCount(z.dExtent, z.dTol, z.iLocation))
            << z.dExtent << " / " << z.dTol << " location " << z.iLocation;
}

class ConeDivisionTest : public bosstower::BossBodyFixture {
protected:
    // The tower's one cone tier (by default radius 1.5 at z = 2 to 0.5 at
    // z = 4.5) as a cone with its S-face's plane on the axis; its face.
    AX_ELEMENT* BuildCone(int eAxis, bosstower::Tier zTier = {1.5, 0.5, 2.5})
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zTower = bosstower::AddTower(b, {zTier});
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        AX_ELEMENT* pzCone = m_zTower.vFace.at(3);
        NF_SURFACE* pzSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzCone, &pzSurface));
        EXPECT_EQ(0, ac_SetNbfType(pzSurface, 3));
        EXPECT_EQ(0, gm_AttachAnalyticSurface(m_adTol, pzSurface));
        int iType = -1;
        EXPECT_EQ(0, ac_GetNbfType(pzSurface, &iType));
        EXPECT_EQ(3, iType);
        EXPECT_EQ(0, st_CreateSBrepOfBrepTopology(m_pzBody));
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_GetFaceSFace(pzCone, &pzSFace));
        const double adPnt[3] = {0, 0, 3}, adBox[6] = {-1.5, -1.5, 2, 1.5, 1.5, 4.5};
        EXPECT_EQ(0, st_SetSFacePlaneData(pzSFace, adPnt, adBox, eAxis, 1));
        return pzCone;
    }
    // The flat cone's division into treads at the tolerance dTol.
    void ExpectTreads(double dTol);
    double Volume()
    {
        const double adMeshTol[2] = {0.001, 1.0};
        double d = 0.0;
        int n = 0;
        EXPECT_EQ(0, ax_CalculateShellVolume(adMeshTol, m_zTower.pzShell, &d, &n));
        return d;
    }
    bosstower::Tower m_zTower;
};

// A cone boss on a plate: standing along its plane axis it is cut along
// its generatrix. A steep boss (its radius falls by 1 over a height of 2.5)
// lying across its plane axis, whichever, is made of walls: it is cut
// around its axis by its extent across it (3) and along its axis by its
// change of radius (1), each by the tolerance: 4 x 2 pieces. A flat one
// (1.3 over 0.5) is cut around its axis only, unless its boundary arc
// reaches farthest along the plane axis itself. The shell stays closed
// around the same volume.
TEST_F(ConeDivisionTest, ConeBossIsCutIntoStripsOfTheTolerance)
{
    struct Case {
        const char* acName;
        int eAxis;
        uint32_t iLocation;
        size_t nNewFace;
        bool bFillet;
        bosstower::Tier zTier;
    };
    const bosstower::Tier zSteep = {1.5, 0.5, 2.5}, zFlat = {1.8, 0.5, 0.5};
    const Case aCase[] = {
        {"standing, full extent: two cuts", 2, 2, 2, false, zSteep},
        {"standing, half extent: one cut", 2, 1, 1, false, zSteep},
        {"steep, across y: cut around and along", 1, 2, 7, false, zSteep},
        {"steep, across x: cut around and along", 0, 2, 7, false, zSteep},
        {"flat, across y: cut around", 1, 2, 3, false, zFlat},
        {"flat, across x, its arc reaching farthest along x: left", 0, 2, 0, false, zFlat},
        {"fillet-related: left", 2, 2, 0, true, zSteep},
    };
    for (const Case& z : aCase) {
        SCOPED_TRACE(z.acName);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        AX_ELEMENT* pzCone = BuildCone(z.eAxis, z.zTier);
        SP_APPROXIMATE_CUBOID_OPTION zOpt{};
        if (z.bFillet) {
            ASSERT_EQ(0, st_MarkFaceRelatedToFillet(&zOpt, pzCone, 2));
        }
        const size_t nBefore = cuboidtest::FacesOf(m_pzBody).size();
        const double dVolume = Volume();
        zOpt.m_dTolDeviation = 1.0;
        zOpt.m_nParamD = z.iLocation;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_DivideSFaceByLocationSpecialCaseAllInBody(m_pzBody, &zOpt));

        EXPECT_EQ(nBefore + z.nNewFace, cuboidtest::FacesOf(m_pzBody).size());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(dVolume, Volume(), 1e-3 * dVolume);
    }
}

// A flat cone (its radius falls by 1.3 over a height of 0.5) standing along
// its plane axis is of treads: cut into rings by the tolerance over its
// height (two), where the axis planes x = 0 and y = 0 cross it (four ways
// round), and each edge round its axis into pieces no longer than the
// tolerance, so that each piece gets a wall of its own. Every other edge
// of the cone runs across its axis in an axis plane. It was cut into rings
// only, its bottom rim one edge of 11.3. The shell stays closed around the
// same volume.
TEST_F(ConeDivisionTest, AFlatConeIsCutIntoRingsOfTreadsWithShortEdgesRoundItsAxis)
{
    // At 0.48 the quarter rim of 2.83 goes in six pieces of 0.471 on
    // average: in equal steps of its parameter the middle ones came out
    // 0.494, longer than the tolerance.
    for (const double dTol : {0.5, 0.48}) {
        SCOPED_TRACE(dTol);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        ASSERT_NO_FATAL_FAILURE(ExpectTreads(dTol));
    }
}

void ConeDivisionTest::ExpectTreads(double dTol)
{
    const bosstower::Tier zFlat = {1.8, 0.5, 0.5};
    AX_ELEMENT* const pzCone = BuildCone(2, zFlat);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzCone, &pzSurface));
    EXPECT_TRUE(st_IsConeOfTreads(pzSurface));
    const size_t nBefore = cuboidtest::FacesOf(m_pzBody).size();
    const double dVolume = Volume();
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = dTol;
    zOpt.m_nParamD = 2;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, st_DivideSFaceByLocationSpecialCaseAllInBody(m_pzBody, &zOpt));
    EXPECT_EQ(nBefore + 7, cuboidtest::FacesOf(m_pzBody).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(dVolume, Volume(), 1e-3 * dVolume);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double adTol2[2] = {adTol[0], adTol[1]};
    size_t nRound = 0, nAcross = 0;
    for (AX_ELEMENT* pzFace : cuboidtest::FacesOf(m_pzBody)) {
        NF_SURFACE* pzSurf = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf));
        int iType = -1;
        ASSERT_EQ(0, ac_GetNbfType(pzSurf, &iType));
        if (iType != 3)
            continue;
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        ASSERT_EQ(0, ax_CollectAllEdgeInFaces(1, &pzFace, &nEdge, &apzEdge));
        const std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
        void* pvEdge = apzEdge;
        ax_free(&pvEdge);
        for (AX_ELEMENT* pzEdge : vEdge) {
            NW_CURVE* pzCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
            double t0 = 0, t1 = 0, adA[3], adB[3], adM[3];
            ASSERT_EQ(0, ac_GetNbcParamRange(pzCurve, &t0, &t1));
            ASSERT_EQ(0, ax_gtptvc(adTol2, 0, t0, pzCurve, adA, nullptr, nullptr));
            ASSERT_EQ(0, ax_gtptvc(adTol2, 0, t1, pzCurve, adB, nullptr, nullptr));
            ASSERT_EQ(0, ax_gtptvc(adTol2, 0, 0.5 * (t0 + t1), pzCurve, adM, nullptr, nullptr));
            if (std::fabs(adA[2] - adB[2]) < 1e-9 && std::fabs(adA[2] - adM[2]) < 1e-9) {
                ++nRound;
                double dLength = 0.0;
                ASSERT_EQ(0, ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength));
                EXPECT_LE(dLength, zOpt.m_dTolDeviation + 1e-9) << "at z = " << adA[2];
            } else {
                ++nAcross;
                EXPECT_TRUE((std::fabs(adA[0]) < 1e-6 && std::fabs(adB[0]) < 1e-6) ||
                            (std::fabs(adA[1]) < 1e-6 && std::fabs(adB[1]) < 1e-6))
                    << adA[0] << " " << adA[1] << " to " << adB[0] << " " << adB[1];
            }
        }
    }
    EXPECT_LT(0u, nRound);
    EXPECT_LT(0u, nAcross);
}

// A cone is of walls when its radius changes no more than 1.5 times its
// height along a generatrix, 45 and 56 degrees included; a little flatter
// it is not. Planes are no cones.
TEST_F(ConeDivisionTest, AConeIsOfWallsWhenItsRadiusChangesNoMoreThanOneAndAHalfItsHeight)
{
    const struct {
        bosstower::Tier zTier;
        bool bWalls;
    } aCase[] = {{{1.5, 0.5, 2.5}, true},  {{0.5, 1.5, 2.5}, true},  {{1.8, 0.5, 0.5}, false},
                 {{1.5, 0.5, 1.0}, true},  {{0.5, 1.5, 1.0}, true},  {{1.5, 0.5, 0.95}, true},
                 {{1.5, 0.05, 1.0}, true}, {{0.05, 1.5, 1.0}, true}, {{1.5, 0.05, 0.95}, false}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(::testing::Message() << c.zTier.r0 << " to " << c.zTier.r1 << " over " << c.zTier.h);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        AX_ELEMENT* pzCone = BuildCone(2, c.zTier);
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzCone, &pzSurface));
        double dRadial = -1.0, dAxial = -1.0;
        ASSERT_EQ(0, st_GetConeGeneratrixChange(pzSurface, &dRadial, &dAxial));
        EXPECT_NEAR(std::fabs(c.zTier.r0 - c.zTier.r1), dRadial, 1e-9);
        EXPECT_NEAR(c.zTier.h, dAxial, 1e-9);
        EXPECT_EQ(c.bWalls, st_IsConeOfWalls(pzSurface));
        NF_SURFACE* pzPlane = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_zTower.pzBottom, &pzPlane));
        EXPECT_EQ(-1, st_GetConeGeneratrixChange(pzPlane, &dRadial, &dAxial));
        EXPECT_FALSE(st_IsConeOfWalls(pzPlane));
    }
}

// An S-face whose normal lies between x and z is given z by the choice of
// axes for close normals, unless its cones are of walls: they keep the
// axis their samples gave (at 45 degrees every piece's normal is such a
// one, and some walls had become treads among the others).
TEST_F(ConeDivisionTest, TheWallsOfAConeKeepTheirAxesWhenNormalsAreClose)
{
    const struct {
        bosstower::Tier zTier;
        int eWant;
    } aCase[] = {{{1.5, 0.5, 1.0}, 0}, {{1.5, 0.5, 2.5}, 0}, {{1.8, 0.5, 0.5}, 2}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(::testing::Message() << c.zTier.r0 << " to " << c.zTier.r1 << " over " << c.zTier.h);
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        AX_ELEMENT* pzCone = BuildCone(0, c.zTier);
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_GetFaceSFace(pzCone, &pzSFace));
        const double adO[3] = {1, 0, 3}, adU[3] = {0, 1, 0}, adV[3] = {-0.714, 0, 0.7}, adN[3] = {0.7, 0, 0.714},
                     ad2D[4] = {-1, -1, 1, 1};
        ASSERT_EQ(0, st_SetSFaceOriginalPlaneData(pzSFace, adO, adU, adV, adN, ad2D));
        SP_APPROXIMATE_CUBOID_OPTION zOpt{};
        zOpt.m_dTolDeviation = 0.5;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, st_AdjustPlaneWithAmbiguousNormalAllInBody(m_pzBody, 1, &pzSFace, &zOpt));
        int eAxis = -1, iSign = 0;
        ASSERT_EQ(0, st_GetSFacePlaneData(pzSFace, nullptr, nullptr, &eAxis, &iSign));
        EXPECT_EQ(c.eWant, eAxis);
        EXPECT_EQ(1, iSign);
    }
}

TEST_F(ConeDivisionTest, RotationAxisOfSurfacesOfRotationOnly)
{
    AX_ELEMENT* pzCone = BuildCone(2);
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzCone, &pzSurface));
    double adN[3] = {0, 0, 0}, adO[3] = {9, 9, 9};
    ASSERT_EQ(0, st_GetRotationAxisOfNbf(pzSurface, adN, adO));
    EXPECT_NEAR(1.0, std::fabs(adN[2]), 1e-9);
    EXPECT_NEAR(0.0, adO[0], 1e-9);
    EXPECT_NEAR(0.0, adO[1], 1e-9);

    // A plane answers -1 and leaves the outputs alone.
    NF_SURFACE* pzPlane = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_zTower.pzBottom, &pzPlane));
    double adKeep[3] = {7, 7, 7};
    EXPECT_EQ(-1, st_GetRotationAxisOfNbf(pzPlane, adKeep, nullptr));
    EXPECT_EQ(7.0, adKeep[0]);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetRotationAxisOfNbf(pzSurface, nullptr, nullptr));
}

// The general division by location leaves an S-face of cones to the cone
// division: it is the rare case and gets no positions of its own.
TEST_F(ConeDivisionTest, ConeSFaceGetsNoPositionsByLocation)
{
    AX_ELEMENT* pzCone = BuildCone(2);
    AX_ELEMENT* pzSFace = nullptr;
    ASSERT_EQ(0, ax_GetFaceSFace(pzCone, &pzSFace));
    EXPECT_TRUE(st_IsSpecialHandlingCase(pzSFace));
    const double ad2D[4] = {0, 0, 1, 1}, adAngle[2] = {0.4, 0.4};
    ASSERT_EQ(0, st_SetSFaceData4InterferenceCheck(pzSFace, ad2D, adAngle, adAngle));
    auto pItem = divisiontest::ItemOf(pzSFace, 2);
    SP_APPROXIMATE_CUBOID_OPTION zOpt{};
    zOpt.m_dTolDeviation = 0.1;
    zOpt.m_dParamB = 0.1;
    ASSERT_EQ(0, st_StoreInitialDividingPosByLocation(pItem.get(), &zOpt));
    EXPECT_TRUE(pItem->m_asetDivParam[0].empty());
    EXPECT_TRUE(pItem->m_asetDivParam[1].empty());
    EXPECT_FALSE(st_IsSpecialHandlingCase(cuboidtest::SFacesOfFace(m_zTower.pzBottom).at(0)));
}

} // namespace
