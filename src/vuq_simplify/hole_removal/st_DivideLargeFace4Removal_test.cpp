// Division of the walls of a through hole whose top rim is not level, on a
// stepped block built with the kernel's builders.
#include "vuq_simplify/hole_removal/st_DivideLargeFace4Removal.h"

#include "vuq_simplify/hole_removal/FacesForRemovalTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <vector>

namespace {

const double kUp[3] = {0, 0, 1};

class DivideLargeFaceTest : public steptest::StepFixture {
protected:
    static std::vector<AX_ELEMENT*> Divide(const std::vector<AX_ELEMENT*>& vFace, const double* adDir, int* piRc)
    {
        int n = -7;
        AX_ELEMENT** apz = nullptr;
        *piRc = st_DivideLargeFace4Removal(static_cast<int>(vFace.size()), vFace.data(), {}, adDir, &n, &apz);
        return st_Take(n, apz);
    }
    static size_t FaceCount(_AX_BODY* pzBody) { return axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size(); }
    static std::vector<int32_t> IdsOf(const std::vector<AX_ELEMENT*>& v)
    {
        std::vector<int32_t> vId;
        for (AX_ELEMENT* pz : v) {
            int32_t iId = -1;
            EXPECT_EQ(0, ax_getidx(pz, &iId));
            vId.push_back(iId);
        }
        return vId;
    }
};

TEST_F(DivideLargeFaceTest, EdgeSpanIsTheRangeOfItsControlPointsAlongTheDirection)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    AX_ELEMENT* pzEdge = b.AddLineEdge(b.AddVertex({1, 2, 3}), b.AddVertex({4, -2, 7}));
    const double adDiag[3] = {1, 1, 0}, adTwiceUp[3] = {0, 0, 2};
    struct Case {
        const char* acName;
        const double* adDir;
        double dLow, dHigh;
    };
    const Case aCase[] = {
        {"up", kUp, 3, 7},
        {"not normalised", adTwiceUp, 6, 14},
        {"diagonal", adDiag, 2, 3},
        {"no direction", nullptr, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        double adSpan[2] = {9, 9};
        EXPECT_EQ(0, st_GetEdgeLocationSpanInOpeningDir(pzEdge, c.adDir, adSpan));
        EXPECT_NEAR(c.dLow, adSpan[0], 1e-9);
        EXPECT_NEAR(c.dHigh, adSpan[1], 1e-9);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_GetEdgeLocationSpanInOpeningDir(pzEdge, kUp, nullptr));
    EXPECT_TRUE(zLog.Raised("adSpan"));
}

// The plane lies across the direction at the level and reaches ten times
// model tolerance 0 beyond the box on every side.
TEST_F(DivideLargeFaceTest, TheDividingPlaneCoversTheBoxAcrossTheDirection)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const double adBox[6] = {1, 2, 3, 4, 6, 9};
    double dTol0 = 0, adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    ASSERT_EQ(0, ax_GetTol(adTol));
    const double e = 10 * dTol0;
    AX_ELEMENT* pzPlane = nullptr;
    ASSERT_EQ(0, st_CreateDividingPlane(kUp, adBox, 5.0, &pzPlane));
    ASSERT_NE(nullptr, pzPlane);
    double adPlaneBox[6] = {0, 0, 0, 0, 0, 0};
    ASSERT_EQ(0, ax_CalculateFaceSurfaceMinMaxBox(adTol, pzPlane, adPlaneBox));
    const double adExpected[6] = {1 - e, 2 - e, 5, 4 + e, 6 + e, 5};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adExpected[k], adPlaneBox[k], 1e-7) << k;
}

// The hole's bottom rim is level at 0, its top rim runs at H for x < s and
// at h beyond: the walls are cut at h, and only the pieces below h go. The
// body keeps its shell and its volume; the plane leaves nothing behind. A
// direction that is not unit measures levels in its own scale and still
// cuts at h.
TEST_F(DivideLargeFaceTest, WallsUnderAStepAreCutAtTheTopRimsLowestLevel)
{
    const double adTwiceUp[3] = {0, 0, 2};
    for (const double* adDir : {kUp, adTwiceUp}) {
        SCOPED_TRACE(adDir[2]);
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::SteppedHoleSize s;
        const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b, s);
        ASSERT_TRUE(axtest::CheckClosedShell(z.pzBody));
        ASSERT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
        ASSERT_NEAR(z.dWallArea, rmtest::PlanarAreaOf({z.apzWall.begin(), z.apzWall.end()}), 1e-9);
        const size_t nBefore = FaceCount(z.pzBody);
        int iRc = -7;
        const std::vector<AX_ELEMENT*> v = Divide({z.apzWall.begin(), z.apzWall.end()}, adDir, &iRc);
        ASSERT_EQ(0, iRc);
        // x = a, y = c and y = e are cut in two; x = b ends at h already.
        EXPECT_EQ(nBefore + 3, FaceCount(z.pzBody));
        EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
        EXPECT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
        EXPECT_EQ(4u, v.size());
        EXPECT_NEAR(z.dWallAreaBelowStep, rmtest::PlanarAreaOf(v), 1e-9);
        for (AX_ELEMENT* pz : v) {
            const std::array<double, 2> a = rmtest::VertexZRange(pz);
            EXPECT_NEAR(0.0, a[0], 1e-9);
            EXPECT_NEAR(s.h, a[1], 1e-9);
        }
        const std::vector<int32_t> vId = IdsOf(v);
        EXPECT_TRUE(std::is_sorted(vId.begin(), vId.end()));
    }
}

// The fixtures are closed, obey Euler's formula for their genus and enclose
// the hand-worked volumes.
TEST_F(DivideLargeFaceTest, TheFixturesAreClosedWithTheirHandWorkedVolumes)
{
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::OpenPocketBlock z = rmtest::AddOpenPocketBlock(b);
        EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
        EXPECT_EQ(2, steptest::EulerOf(z));
        EXPECT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
        EXPECT_NEAR(z.dLowerTopArea, rmtest::PlanarFaceArea(z.pzLowerTop), 1e-9);
    }
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b);
        EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
        EXPECT_EQ(0, steptest::EulerOf(z));
        EXPECT_NEAR(z.dVolume, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
    }
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::SquareHoleSize s;
        const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b, s);
        EXPECT_TRUE(axtest::CheckClosedShell(z.pzBody));
        EXPECT_EQ(0, steptest::EulerOf(z));
        EXPECT_NEAR(s.L * s.D * s.H - (s.b - s.a) * (s.e - s.c) * s.H, steptest::PlanarBodyVolume(z.pzBody), 1e-9);
    }
}

// Walls whose rims are both level are not divided, yet come back in
// ascending id order; so do walls whose lowest and highest rim are one loop
// (along x on the stepped block), but in their own order.
TEST_F(DivideLargeFaceTest, LevelRimsAreNotDivided)
{
    {
        SCOPED_TRACE("level rims");
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::SquareHoleBlock z = rmtest::AddSquareHoleBlock(b);
        const size_t nBefore = FaceCount(z.pzBody);
        const std::vector<AX_ELEMENT*> vInput = {z.apzWall[3], z.apzWall[1], z.apzWall[2], z.apzWall[0]};
        int iRc = -7;
        const std::vector<AX_ELEMENT*> v = Divide(vInput, kUp, &iRc);
        ASSERT_EQ(0, iRc);
        EXPECT_EQ(nBefore, FaceCount(z.pzBody));
        EXPECT_EQ(std::vector<AX_ELEMENT*>(z.apzWall.begin(), z.apzWall.end()), v);
    }
    {
        SCOPED_TRACE("one loop lowest and highest");
        axtest::BrepBodyBuilder b = NewBuilder();
        const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b);
        const size_t nBefore = FaceCount(z.pzBody);
        const double adX[3] = {1, 0, 0};
        const std::vector<AX_ELEMENT*> vInput = {z.apzWall[3], z.apzWall[2], z.apzWall[1], z.apzWall[0]};
        int iRc = -7;
        EXPECT_EQ(vInput, Divide(vInput, adX, &iRc));
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(nBefore, FaceCount(z.pzBody));
    }
}

// Faces that form one boundary loop come back unchanged, in input order.
TEST_F(DivideLargeFaceTest, ASingleLoopComesBackAsGiven)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b);
    const std::vector<AX_ELEMENT*> vInput = {z.apzWall[2], z.apzWall[0]};
    int iRc = -7;
    EXPECT_EQ(vInput, Divide(vInput, kUp, &iRc));
    EXPECT_EQ(0, iRc);
}

TEST_F(DivideLargeFaceTest, MissingOutputsAndNoFaces)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_DivideLargeFace4Removal(1, z.apzWall.data(), {}, kUp, nullptr, nullptr));
    EXPECT_TRUE(zLog.Raised("pnFace2Remove && papzFace2Remove"));
    EXPECT_EQ(99, st_CollectFaces2Divide(z.pzBody, {}, 0, nullptr, nullptr));
    EXPECT_TRUE(zLog.Raised("pnFaces2Divide && papzFaces2Divide"));
    EXPECT_EQ(99, st_ExcludeUnnecessaryFilletFaces(2, z.apzWall.data(), nullptr, nullptr));
    int n = -7;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, st_DivideLargeFace4Removal(0, nullptr, {}, kUp, &n, &apz));
    EXPECT_EQ(-7, n);
    EXPECT_EQ(nullptr, apz);
}

// Separate groups each keep their place unless made of S-edge faces alone;
// too few faces or groups are told apart by their codes.
TEST_F(DivideLargeFaceTest, FilletGroupsAreExcludedByCode)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const rmtest::SteppedHoleBlock z = rmtest::AddSteppedHoleBlock(b);
    struct Case {
        const char* acName;
        std::vector<AX_ELEMENT*> vFace;
        int iRc;
    };
    const Case aCase[] = {
        {"one face", {z.apzWall[0]}, -1},
        {"one group", {z.apzWall[0], z.apzWall[2]}, -2},
        {"two groups without S-edges", {z.apzWall[0], z.apzWall[1]}, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        int n = -7;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(c.iRc, st_ExcludeUnnecessaryFilletFaces(static_cast<int>(c.vFace.size()), c.vFace.data(), &n, &apz));
        const std::vector<AX_ELEMENT*> v = st_Take(n, apz);
        if (c.iRc == 0) {
            EXPECT_EQ(c.vFace.size(), v.size());
        } else {
            EXPECT_EQ(-7, n);
        }
    }
}

} // namespace
