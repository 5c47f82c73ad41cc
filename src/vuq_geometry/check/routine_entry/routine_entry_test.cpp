// The thin entry points hand their arguments to the geometry routines and
// the library unchanged, with the current model's tolerances where the
// routines need them; without a model those fail on the tolerance read.
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/routine_entry/ax_AreCompletelySameNbc.h"
#include "vuq_geometry/check/routine_entry/ax_GetSurfaceDegenPoints.h"
#include "vuq_geometry/check/routine_entry/gm_CheckPntOutOfBnd.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/check/routine_entry/gm_CrvIsCircle.h"
#include "vuq_geometry/check/routine_entry/gm_CrvIsOnSrfBoundary.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfCurveCpt.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/check/routine_entry/gm_GetOutGoingVector.h"
#include "vuq_geometry/check/routine_entry/mcChkBnd2.h"

#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;

const double kTol[3] = {1e-6, 1e-12, 1e-4};

class RoutineEntryTest : public axtest::KernelModelFixture {};

TEST_F(RoutineEntryTest, CurveEntriesForward)
{
    CurvePtr pArc = geotest::Arc({1, 2, 0}, 3.0, 0.0, M_PI / 2, 1);
    CurvePtr pLine = geotest::Line({0, 0, 0}, {2, 4, 0});
    int32_t iCircle = 0;
    double c[3], u[3], v[3], r = 0, a = 0;
    ASSERT_EQ(0, gm_CrvIsCircle(kTol, pArc.get(), &iCircle, c, u, v, &r, &a));
    EXPECT_EQ(1, iCircle);
    EXPECT_NEAR(3.0, r, 1e-9);
    EXPECT_NEAR(1.0, c[0], 1e-9);
    EXPECT_NEAR(2.0, c[1], 1e-9);
    EXPECT_NEAR(M_PI / 2, a, 1e-9);

    double adBox[6];
    ASSERT_EQ(0, gm_Get3DBoxOfCurveCpt(1e-12, 0.5, pLine.get(), adBox));
    const double adWant[6] = {-0.5, -0.5, -0.5, 2.5, 4.5, 0.5};
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(adWant[k], adBox[k]) << k;

    // The middle control point of the quadratic arc: knots 0, 0, 1, 1 after
    // it, Greville 1/2.
    double g = -1;
    ASSERT_EQ(0, gm_GetNbcGreville(pArc.get(), 1, &g));
    EXPECT_DOUBLE_EQ(0.5, g);

    CurvePtr pBack = geotest::Line({2, 4, 0}, {0, 0, 0});
    int32_t iSame = -1, iDir = 7;
    ASSERT_EQ(0, ax_AreCompletelySameNbc(1e-9, pLine.get(), pLine.get(), &iSame));
    EXPECT_EQ(1, iSame);
    ASSERT_EQ(0, ax_AreCompletelySameNbc(1e-9, pLine.get(), pBack.get(), &iSame));
    EXPECT_EQ(0, iSame);
    ASSERT_EQ(0, ax_AreCompletelySameNbc2(kTol, 1e-9, 1, pLine.get(), pBack.get(), &iSame, &iDir));
    EXPECT_EQ(1, iSame);
    EXPECT_EQ(-1, iDir);
}

TEST_F(RoutineEntryTest, SurfaceEntriesForward)
{
    SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 3, 0});
    int iFound = -1;
    ASSERT_EQ(0, gm_CheckSelfIntSurf2(kTol, 1e-3, pPlane.get(), &iFound, nullptr));
    EXPECT_EQ(0, iFound);
    iFound = -1;
    ASSERT_EQ(0, gm_CheckSelfIntSurf2_opt(kTol, 1e-3, pPlane.get(), 0, 0, 1, &iFound, nullptr));
    EXPECT_EQ(0, iFound);
    int iPredicted = -1;
    ASSERT_EQ(0, gm_PredictSelfIntSurfByCtrlPnts(kTol, 1e-3, pPlane.get(), &iPredicted));
    EXPECT_EQ(0, iPredicted);
    // Straight across the plane from (0, 0) to (1, 1): the diagonal of the
    // 2 x 3 rectangle.
    const double adUV[4] = {0, 0, 1, 1};
    double dLen = 0;
    ASSERT_EQ(0, gm_CalcShortestDistOnSurface(kTol, pPlane.get(), adUV, 1, &dLen));
    EXPECT_NEAR(std::sqrt(13.0), dLen, 1e-6);
    // Opposite corners are far apart on the plane as in space: no
    // self-intersection.
    int bFlag = -1;
    ASSERT_EQ(0, gm_ArePoints4SelfIntersection(kTol, 1e-3, pPlane.get(), adUV, &bFlag));
    EXPECT_EQ(0, bFlag);

    // Leaving the plane at v = 0 goes towards -y.
    double adOut[3], adTan[3];
    ASSERT_EQ(0, gm_GetOutGoingVector(kTol, pPlane.get(), 1, 0.5, adOut, adTan));
    EXPECT_NEAR(-1.0, adOut[1], 1e-12);
    // A point below v = 0 lies outside; one above it inside.
    const double adFoot[3] = {1, 0, 0};
    for (const auto& c : {std::pair<double, int>{-0.5, 1}, std::pair<double, int>{0.5, 0}}) {
        const double adP[3] = {1, c.first, 0};
        int32_t iOut = -1;
        ASSERT_EQ(0, gm_CheckPntOutOfBnd(1e-6, adP, adFoot, 0.5, 1, pPlane.get(), &iOut, nullptr));
        EXPECT_EQ(c.second, iOut) << c.first;
    }
    // A plane has no poles.
    int32_t n = -1, aiFlag[4];
    double aadP[4][3];
    ASSERT_EQ(0, ax_GetSurfaceDegenPoints(kTol, pPlane.get(), 0, 0, &n, aiFlag, aadP));
    EXPECT_EQ(0, n);
    // The line along v = 0 covers that side wholly: flag 1.
    CurvePtr pEdge = geotest::Line({0, 0, 0}, {2, 0, 0});
    int iFlag = -1;
    ASSERT_EQ(0, mcChkBnd2(kTol, pPlane.get(), pEdge.get(), &iFlag));
    EXPECT_EQ(1, iFlag);
    iFlag = -1;
    ASSERT_EQ(0, mcCkBdTl2(kTol, 1e-3, pPlane.get(), pEdge.get(), &iFlag));
    EXPECT_EQ(1, iFlag);
    // Half of the u-start boundary (x = 0, y from 0 to 3): covered in part.
    CurvePtr pHalf = geotest::Line({0, 0, 0}, {0, 1.5, 0});
    int32_t iCover = -1;
    ASSERT_EQ(0, gm_CrvIsOnSrfBoundary(kTol, 1e-3, -1.0, pHalf.get(), 0, nullptr, 0, nullptr, nullptr, pPlane.get(),
                                       1, nullptr, nullptr, &iCover, nullptr));
    EXPECT_EQ(1, iCover);
    iCover = -1;
    ASSERT_EQ(0, gm_CrvIsOnSrfBoundary_opt(kTol, 1e-3, -1.0, pHalf.get(), 0, nullptr, 0, nullptr, nullptr,
                                           pPlane.get(), 0, 2, nullptr, nullptr, &iCover, nullptr));
    EXPECT_EQ(0, iCover);
}

TEST_F(RoutineEntryTest, BoundaryDistanceFollowsTheFittingTolerance)
{
    // A line 0.008 beside the v = 0 side of the plane: on it only where the
    // distance min(5 fitting, 0.01) exceeds 0.008.
    SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {2, 0, 0}, {0, 3, 0});
    CurvePtr pNear = geotest::Line({0, 0.008, 0}, {2, 0.008, 0});
    const struct {
        double dFit;
        int iFlag;
    } aCase[] = {{1e-4, 0}, {0.0015, 0}, {0.004, 1}, {0.05, 1}};
    for (const auto& c : aCase) {
        const double adTol[3] = {1e-6, 1e-12, c.dFit};
        int iFlag = -1;
        ASSERT_EQ(0, mcChkBnd2(adTol, pPlane.get(), pNear.get(), &iFlag));
        EXPECT_EQ(c.iFlag, iFlag) << c.dFit;
    }
}

TEST_F(RoutineEntryTest, WithoutAModelTheToleranceReadFails)
{
    SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    _AX_MODEL* pzModel = ax_GetModel();
    ax_SetModel(nullptr);
    int iFound = -7;
    int32_t n = -7, iOut = -7, aiFlag[4];
    double aadP[4][3];
    const double adP[3] = {0, -1, 0}, adF[3] = {0, 0, 0};
    EXPECT_NE(0, gm_CheckSelfIntSurf2(kTol, 1e-3, pPlane.get(), &iFound, nullptr));
    EXPECT_NE(0, gm_CheckSelfIntSurf2_opt(kTol, 1e-3, pPlane.get(), 0, 1, 0, &iFound, nullptr));
    EXPECT_NE(0, ax_GetSurfaceDegenPoints2(kTol, pPlane.get(), 0, 0, 0, &n, aiFlag, aadP));
    EXPECT_NE(0, gm_CheckPntOutOfBnd(1e-6, adP, adF, 0.0, 1, pPlane.get(), &iOut, nullptr));
    CurvePtr pEdge = geotest::Line({0, 0, 0}, {1, 0, 0});
    int iFlag = -7, iU = -7, iV = -7;
    int32_t iCover = -7;
    EXPECT_NE(0, mcChkBnd2(kTol, pPlane.get(), pEdge.get(), &iFlag));
    EXPECT_NE(0, mcCkBdTl2(kTol, 1e-3, pPlane.get(), pEdge.get(), &iFlag));
    EXPECT_NE(0, gm_CrvIsOnSrfBoundary(kTol, 1e-3, -1.0, pEdge.get(), 0, nullptr, 0, nullptr, nullptr, pPlane.get(), 3,
                                       nullptr, nullptr, &iCover, nullptr));
    EXPECT_NE(0, gm_CheckNbfOpnClsForDiv(kTol, pPlane.get(), &iU, &iV));
    ax_SetModel(pzModel);
    EXPECT_EQ(-7, iFlag);
    EXPECT_EQ(-7, iCover);
    EXPECT_EQ(-7, iU);
    EXPECT_EQ(-7, iV);
    EXPECT_EQ(-7, iFound);
    EXPECT_EQ(-7, n);
    EXPECT_EQ(-7, iOut);
}

// The control points of the rational quarter cylinder of radius 2 about
// (1, 2, 0), heights 0 to 1, include the corner (3, 4) of its arcs.
TEST_F(RoutineEntryTest, SurfaceControlPointBoxIsWidenedByTheMargin)
{
    SurfacePtr pCylinder = geotest::CylinderPatch({1, 2, 0}, 2.0, 0.0, M_PI / 2, 0.0, 1.0);
    double adBox[6];
    ASSERT_EQ(0, gm_Get3DBoxOfSurfaceCpt(1e-12, 0.25, pCylinder.get(), adBox));
    const double adWant[6] = {0.75, 1.75, -0.25, 3.25, 4.25, 1.25};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(adWant[k], adBox[k], 1e-12) << k;
    EXPECT_NE(0, gm_Get3DBoxOfSurfaceCpt(1e-12, 0.0, nullptr, adBox));
}

} // namespace
