// Axis and root geometry of boss recognition on towers built through the
// B-rep factory, against hand-worked values.
#include "vuq_simplify/boss_rib/recognition/st_BossAxisGeometry.h"

#include "vuq_simplify/boss_rib/recognition/BossTowerTestSupport.h"
#include "vuq_simplify/boss_rib/recognition/sp_ApproximateFaceBaseSurfIntoAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/sp_GetAxisFromAnalytic.h"
#include "vuq_simplify/boss_rib/recognition/st_BossSurfaceGuards.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcFaceAxisData.h"
#include "vuq_simplify/boss_rib/recognition/st_IsParallelEdgeToAxis.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/analysis/na_create_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace vuq_private_sp_CheckBoss_cpp;

// Build has to come first in a test: it creates the body, makes it current, checks that the shell
// is closed and fills m_pzBody and m_adTol, which are null and zero until then. A second Build
// replaces both, so BodyElm refers to the latest tower.
class BossAxisGeometryTest : public axtest::BrepBodyFixture {
protected:
    bosstower::Tower Build(const std::vector<bosstower::Tier>& vTier)
    {
        m_pzBody = NewBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        bosstower::Tower z = bosstower::AddTower(b, vTier);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, ax_GetTol(m_adTol));
        return z;
    }
    // Asks the face again on each call, so a test sees the surface installed at that moment and
    // not one held from before an approximation.
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        return pz;
    }
    static int TypeOf(AX_ELEMENT* pzFace)
    {
        int iType = -1;
        EXPECT_EQ(0, ac_GetNbfType(SurfaceOf(pzFace), &iType));
        return iType;
    }
    AX_ELEMENT* BodyElm() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
};

// Checks the towers themselves, so that a wrong result in the later tests can be traced to the
// geometry code and not to a faulty body.
TEST_F(BossAxisGeometryTest, TowersAreClosedWithTheirVolumes)
{
    struct Case {
        const char* acName;
        std::vector<bosstower::Tier> vTier;
    };
    const Case aCase[] = {
        {"cylinder", {{1.0, 1.0, 1.5}}},
        {"cone", {{1.0, 0.5, 1.0}}},
        {"stepped", {{1.0, 1.0, 1.0}, {0.5, 0.5, 1.0}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const bosstower::Tower z = Build(c.vTier);
        // A tier brings a wall and a head face and the plate the other three, so the stepped tower
        // has 3 + 2 * 2 = 7.
        EXPECT_EQ(3 + 2 * c.vTier.size(), axtest::BrepListOf(BodyElm(), AX_LIST_BODY_FACE).size());
        // The bound is relative, 0.2 percent of the expected volume, because the measured volume
        // comes from a mesh.
        EXPECT_NEAR(z.dVolume, bosstower::MeshVolume(BodyElm()), 2e-3 * z.dVolume);
    }
}

// The second case shows that the lines are unbounded: there f is -1 and t is 3, well past the end
// of the first segment at 1, and the point is (3,0). For parallel directions f is exactly 0,
// whether the lines lie apart or coincide.
TEST(BossAxisLines, IntersectionOf2DLines)
{
    const double adTol[3] = {1e-6, 1e-9, 1e-3};
    struct Case {
        const char* acName;
        double adA[4], adB[4];
        bool bMeet;
        double adAt[2];
    };
    const Case aCase[] = {
        {"crossing diagonals", {0, 0, 2, 2}, {0, 2, 2, 0}, true, {1, 1}},
        {"beyond both segments", {0, 0, 1, 0}, {3, 1, 3, 2}, true, {3, 0}},
        {"vertical profile and level", {2, 1, 2, 5}, {0, 0, 1, 0}, true, {2, 0}},
        {"parallel", {0, 0, 1, 1}, {0, 1, 1, 2}, false, {0, 0}},
        {"one line twice", {0, 0, 1, 1}, {2, 2, 3, 3}, false, {0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Preset to a value that is no expected result, so that the parallel cases can show the
        // output was not written.
        double adOut[2] = {-7, -7};
        EXPECT_EQ(c.bMeet, st_CalcIntersectionOf2DLines(adTol, c.adA, c.adB, adOut));
        if (c.bMeet) {
            EXPECT_NEAR(c.adAt[0], adOut[0], 1e-12);
            EXPECT_NEAR(c.adAt[1], adOut[1], 1e-12);
        } else {
            EXPECT_EQ(-7, adOut[0]);
        }
    }
}

// The walls of a tower come as general NURBS; once approximated their axis
// is the z axis, and the plate's annulus has none.
TEST_F(BossAxisGeometryTest, ApproximatedWallsGiveTheirAxis)
{
    const bosstower::Tower z = Build({{1.0, 0.5, 1.0}, {0.25, 0.25, 1.0}});
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFace;
        int iType;
    };
    const Case aCase[] = {{"plate wall", z.pzPlateWall, 2}, {"cone", z.vWall[0], 3}, {"pin", z.vWall[1], 2}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double adO[3] = {9, 9, 9}, adX[3] = {9, 9, 9}, adY[3] = {9, 9, 9}, adN[3] = {9, 9, 9};
        // The wall still has no form record at this point, which is the -1 answer; the same call
        // succeeds once the approximation is installed.
        EXPECT_EQ(-1, sp_GetAxisFromAnalytic(SurfaceOf(c.pzFace), adO, adX, adY, adN));
        int bChanged = -1;
        ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, c.pzFace, 0, 0, &bChanged));
        EXPECT_EQ(1, bChanged);
        EXPECT_EQ(c.iType, TypeOf(c.pzFace));
        ASSERT_EQ(0, sp_GetAxisFromAnalytic(SurfaceOf(c.pzFace), adO, adX, adY, adN));
        // The origin may lie at any height on the z axis and the axis may point up or down, so
        // only the distance from the z axis and the size of the z component are checked.
        EXPECT_NEAR(0.0, std::hypot(adO[0], adO[1]), 1e-6);
        EXPECT_NEAR(1.0, std::fabs(adN[2]), 1e-9);
        EXPECT_NEAR(0.0, adX[0] * adN[0] + adX[1] * adN[1] + adX[2] * adN[2], 1e-9);
        EXPECT_NEAR(0.0, adY[0] * adN[0] + adY[1] * adN[1] + adY[2] * adN[2], 1e-9);
        // Analytic already: nothing more to install.
        ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, c.pzFace, 0, 0, &bChanged));
        EXPECT_EQ(0, bChanged);
    }
    double adN[3] = {0, 0, 0};
    int bChanged = -1;
    // The last flag is 1 here and 0 for the walls. The annulus becomes type 1, a form that has a
    // record but no axis, hence -2 below where the general walls gave -1.
    ASSERT_EQ(0, sp_ApproximateFaceBaseSurfIntoAnalytic(m_adTol, 0.01, z.pzPlateTop, 0, 1, &bChanged));
    EXPECT_EQ(1, TypeOf(z.pzPlateTop));
    EXPECT_EQ(-2, sp_GetAxisFromAnalytic(SurfaceOf(z.pzPlateTop), nullptr, nullptr, nullptr, adN));
    QrvErrorLogScope zLog;
    // A null surface fails the entry check, which leaves an error record; the log scope is
    // therefore opened beforehand.
    EXPECT_EQ(99, sp_GetAxisFromAnalytic(nullptr, nullptr, nullptr, nullptr, adN));
}

// The axis data of each face of a tower: the walls' axis is the z axis
// with the range of the wall (widened by the margin of 0.1), the flat
// faces and kinds off the list have none.
TEST_F(BossAxisGeometryTest, FaceAxisDataOfTheTower)
{
    const bosstower::Tower z = Build({{1.0, 0.5, 1.0}, {0.25, 0.25, 1.0}});
    AutoRestoreAnalytic zGuard;
    zGuard.Store(static_cast<int>(z.vFace.size()), z.vFace.data());
    const int aiBoth[2] = {2, 3}, aiCylinder[1] = {2};
    struct Case {
        const char* acName;
        AX_ELEMENT* pzFace;
        bool bApproximate;
        int nType;
        const int* aiType;
        int iResult;
        double dLow, dHigh;
    };
    // The heights stack up: the plate wall runs from 0 to 2, the cone from 2 to 3 and the pin from
    // 3 to 4. The case without a list still passes a filled array, so it shows that the count
    // decides and not the pointer.
    const Case aCase[] = {
        {"cone", z.vWall[0], true, 2, aiBoth, 0, 2.0, 3.0},
        {"pin", z.vWall[1], true, 2, aiBoth, 0, 3.0, 4.0},
        {"plate wall", z.pzPlateWall, true, 1, aiCylinder, 0, 0.0, 2.0},
        {"cone not listed", z.vWall[0], true, 1, aiCylinder, -1, 0, 0},
        {"shoulder ring", z.vHead[0], true, 2, aiBoth, -1, 0, 0},
        {"no list", z.vWall[1], true, 0, aiBoth, -1, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Declared inside the loop so that no case can pass on the axis left by the one before.
        st_AxisData zAxis;
        ASSERT_EQ(c.iResult, st_CalcFaceAxisData(m_adTol, 0.01, c.pzFace, c.bApproximate, c.nType, c.aiType, &zAxis));
        // A result of -1 brings no axis, so there is no direction or range to compare.
        if (c.iResult != 0)
            continue;
        EXPECT_NEAR(1.0, std::fabs(zAxis.m_adDirection[2]), 1e-9);
        EXPECT_NEAR(0.0, std::hypot(zAxis.m_adOrigin[0], zAxis.m_adOrigin[1]), 1e-6);
        const double s = zAxis.m_adDirection[2];
        // A downward axis negates the heights and swaps the ends: a range of -3.1 to -1.9 reads as
        // 1.9 to 3.1, which is the cone's 2 to 3 with its margin.
        const double dLow = s > 0 ? zAxis.m_dRangeMin : -zAxis.m_dRangeMax;
        const double dHigh = s > 0 ? zAxis.m_dRangeMax : -zAxis.m_dRangeMin;
        EXPECT_NEAR(c.dLow - 0.1, dLow - zAxis.m_adOrigin[2] * s, 1e-6);
        EXPECT_NEAR(c.dHigh + 0.1, dHigh - zAxis.m_adOrigin[2] * s, 1e-6);
    }
    // The face's own surface is left general when an approximation served.
    EXPECT_EQ(-1, TypeOf(z.vWall[0]));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CalcFaceAxisData(m_adTol, 0.01, z.vWall[0], true, 2, aiBoth, nullptr));
}

// The seams of the walls run along the axis, the circles across it.
TEST_F(BossAxisGeometryTest, EdgesAlongTheAxis)
{
    const bosstower::Tower z = Build({{1.0, 1.0, 1.0}});
    AutoRestoreAnalytic zGuard;
    zGuard.Store(static_cast<int>(z.vFace.size()), z.vFace.data());
    st_AxisData zAxis;
    const int aiKind[1] = {2};
    ASSERT_EQ(0, st_CalcFaceAxisData(m_adTol, 0.01, z.vWall[0], true, 1, aiKind, &zAxis));
    int nSeam = 0, nCircle = 0;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(BodyElm(), AX_LIST_BODY_EDGE)) {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        ASSERT_EQ(0, ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace));
        // A seam closes a wall onto itself, so the same face is listed on both sides; a circle
        // lies between two different faces. This has to be read before the list is freed.
        const bool bSeam = nFace == 2 && apzFace[0] == apzFace[1];
        // ax_free takes the address of a void pointer, so the list goes through a variable of that
        // type.
        void* pv = apzFace;
        ax_free(&pv);
        EXPECT_EQ(bSeam, st_IsParallelEdgeToAxis(m_adTol, 20.0, pzEdge, zAxis));
        (bSeam ? nSeam : nCircle)++;
    }
    // The plate wall and the tier wall have one seam each, and each is bounded by two circles, one
    // at the foot and one at the head.
    EXPECT_EQ(2, nSeam);
    EXPECT_EQ(4, nCircle);
}

} // namespace
