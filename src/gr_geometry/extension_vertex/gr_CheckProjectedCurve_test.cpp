// The check of projected points against the cubic through some of them:
// acceptance at the fitting tolerance, the worst point, the pass-point
// knots and the thread tolerances left as they were.
#include "gr_geometry/extension_vertex/gr_CheckProjectedCurve.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mcCrNbCv.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nf/nf_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

using namespace grtest;

namespace {

const double kFit[3] = {1e-6, 1e-12, 1e-3};

// The straight cubic from (0, 0, 0) to (2, 0, 0) through (1, 0, 0): knots
// 0 0 0 0 0.5 1 1 1 1 and the curve point x = 2 t.
CurvePtr StraightCubic()
{
    const double adP[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0}, T[3] = {1, 0, 0};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, gr_mcCrNbCv(kFit, 3, adP, T, T, &p));
    return CurvePtr(p);
}

} // namespace

TEST(GrCheckProjectedCurve, AcceptsUpToTheFittingToleranceAndNamesTheWorst)
{
    CurvePtr c = StraightCubic();
    ASSERT_NE(nullptr, c);
    const double adPass[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    const int32_t aiIndex[3] = {0, 2, 4};
    struct Case {
        const char* what;
        double y1, y3;
        int32_t iAccepted, iWorst;
    } aCase[] = {
        {"on the curve", 0.0, 0.0, 1, -7},
        {"exactly the fitting tolerance", 1e-3, -1e-3, 1, -7},
        {"first beyond", 1.1e-3, 1e-3, 0, 1},
        {"second beyond", 5e-4, -2e-3, 0, 3},
    };
    for (const Case& k : aCase) {
        const double adPoints[15] = {0, 0, 0, 0.5, k.y1, 0, 1, 0, 0, 1.5, k.y3, 0, 2, 0, 0};
        int32_t iAccepted = -1, iWorst = -7;
        ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 5, adPoints, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst))
            << k.what;
        EXPECT_EQ(k.iAccepted, iAccepted) << k.what;
        EXPECT_EQ(k.iWorst, iWorst) << k.what;
    }
}

TEST(GrCheckProjectedCurve, PassPointsAreMeasuredAtTheirKnots)
{
    CurvePtr c = StraightCubic();
    ASSERT_NE(nullptr, c);
    // Every projected point a pass point: nothing to measure but rounding.
    const double adPass[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    const int32_t aiAll[3] = {0, 1, 2};
    int32_t iAccepted = 0, iWorst = -1;
    ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiAll, &iAccepted, &iWorst));
    EXPECT_EQ(1, iAccepted);

    // Pass point 1 said to lie at (1.5, 0, 0): projected point 1 there is on
    // the curve, but with the coincidence flag it is measured at pass point
    // 1's knot 0.5, the curve point (1, 0, 0), half a unit away.
    const double adClaimed[9] = {0, 0, 0, 1.5, 0, 0, 2, 0, 0};
    const double adPoints[12] = {0, 0, 0, 1.5, 0, 0, 1, 0, 0, 2, 0, 0};
    const int32_t aiIndex[3] = {0, 2, 3};
    for (int32_t iFlag : {0, 1}) {
        iAccepted = -1;
        iWorst = -1;
        ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 4, adPoints, iFlag, c.get(), 3, adClaimed, aiIndex, &iAccepted,
                                            &iWorst));
        EXPECT_EQ(iFlag == 0 ? 1 : 0, iAccepted) << iFlag;
        EXPECT_EQ(iFlag == 0 ? -1 : 1, iWorst) << iFlag;
    }
}

TEST(GrCheckProjectedCurve, RestoresTheThreadTolerancesAndRefusesBadInput)
{
    CurvePtr c = StraightCubic();
    ASSERT_NE(nullptr, c);
    const double adPass[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    const int32_t aiIndex[3] = {0, 1, 2};
    ToleranceScope zScope;
    double adBefore[2], dFitBefore;
    nfGetTol(adBefore, &dFitBefore);
    int32_t iAccepted = -1, iWorst = -1;
    ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst));
    double adAfter[2], dFitAfter;
    nfGetTol(adAfter, &dFitAfter);
    EXPECT_EQ(adBefore[0], adAfter[0]);
    EXPECT_EQ(adBefore[1], adAfter[1]);
    EXPECT_EQ(dFitBefore, dFitAfter);

    EXPECT_EQ(1, gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiIndex, nullptr, &iWorst));
    EXPECT_EQ(1, gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, nullptr));
    iAccepted = 1;
    const double adBad[3] = {1e-9, 1e-12, 1e-3}; // coincidence tolerance too small for the library
    EXPECT_EQ(2, gr_CheckProjectedCurve(adBad, 3, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst));
    EXPECT_EQ(0, iAccepted);
    nfGetTol(adAfter, &dFitAfter);
    EXPECT_EQ(adBefore[0], adAfter[0]);
    iAccepted = 1;
    EXPECT_EQ(27, gr_CheckProjectedCurve(kFit, 0, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst));
    EXPECT_EQ(0, iAccepted);
}

namespace {

// In-plane unit normal of a curve in z = 0 at t, turned to the right of the
// direction of travel.
void RightNormal(const NW_CURVE* pz, double t, double* N)
{
    double C[3], D[3];
    ASSERT_EQ(0, nwCvVect(pz, t, 1, C, D));
    const double l = std::hypot(D[0], D[1]);
    N[0] = D[1] / l;
    N[1] = -D[0] / l;
    N[2] = 0.0;
}

} // namespace

TEST(GrCheckProjectedCurve, AMaximumBehindThePreviousFootIsSettledGlobally)
{
    // A hairpin: out along y = 0 to x = 2, round the tip (2.3, 0.5), back
    // along y = 1. Point 6 lies by the return leg, point 7 by the outgoing
    // leg farther along x: walking on from point 6's foot finds a foot on
    // the return leg, behind it and about 1 away, while the nearest foot is
    // on the outgoing leg.
    const double adPass[21] = {0, 0, 0, 1, 0, 0, 2, 0, 0, 2.3, 0.5, 0, 2, 1, 0, 1, 1, 0, 0, 1, 0};
    const double Ts[3] = {1, 0, 0}, Te[3] = {-1, 0, 0};
    NW_CURVE* p = nullptr;
    ASSERT_EQ(0, gr_mcCrNbCv(kFit, 7, adPass, Ts, Te, &p));
    CurvePtr c(p);
    // Half-way between the last two pass points, three quarters of the way
    // between the first two.
    const double t6 = 0.5 * (c->knot[8] + c->knot[9]), t7 = 0.25 * c->knot[3] + 0.75 * c->knot[4];
    double C6[3], C7[3], N6[3], N7[3];
    ASSERT_EQ(0, nwCvVect(c.get(), t6, 0, C6, nullptr));
    ASSERT_EQ(0, nwCvVect(c.get(), t7, 0, C7, nullptr));
    ASSERT_NEAR(1.0, C6[1], 0.05);
    ASSERT_NEAR(0.0, C7[1], 0.05);
    ASSERT_LT(C6[0] + 0.2, C7[0]);
    // Offsets to the right of the direction of travel lead away from the
    // other leg: towards +y on the return leg, towards -y on the outgoing one.
    RightNormal(c.get(), t6, N6);
    RightNormal(c.get(), t7, N7);
    ASSERT_LT(0.9, N6[1]);
    ASSERT_LT(0.9, -N7[1]);
    const int32_t aiIndex[7] = {0, 1, 2, 3, 4, 5, 8};
    struct Case {
        const char* what;
        double h6, h7;
        int32_t iAccepted, iWorst;
    } aCase[] = {
        {"both on the curve", 0.0, 0.0, 1, -7},
        {"both within the tolerance", 9e-4, 8e-4, 1, -7},
        {"the point by the return leg worst", 2e-3, 1.5e-3, 0, 6},
        {"the point by the outgoing leg worst", 1e-3, 3e-3, 0, 7},
    };
    for (const Case& k : aCase) {
        double adPoints[27];
        std::copy(adPass, adPass + 18, adPoints);
        for (int i = 0; i < 3; ++i) {
            adPoints[18 + i] = C6[i] + k.h6 * N6[i];
            adPoints[21 + i] = C7[i] + k.h7 * N7[i];
            adPoints[24 + i] = adPass[18 + i];
        }
        // Point inversion gives the offsets as the distances.
        for (int j : {6, 7}) {
            double F[3], t = 0, d = 0;
            int iEnd = 0;
            ASSERT_EQ(0, nwCvPrp0(c.get(), adPoints + 3 * j, F, &t, &d, &iEnd));
            EXPECT_NEAR(j == 6 ? k.h6 : k.h7, d, 1e-9) << k.what;
        }
        int32_t iAccepted = -1, iWorst = -7;
        ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 9, adPoints, 0, c.get(), 7, adPass, aiIndex, &iAccepted, &iWorst))
            << k.what;
        EXPECT_EQ(k.iAccepted, iAccepted) << k.what;
        EXPECT_EQ(k.iWorst, iWorst) << k.what;
    }
}

TEST(GrCheckProjectedCurve, LeavesEveryThreadToleranceAsItFoundIt)
{
    CurvePtr c = StraightCubic();
    ASSERT_NE(nullptr, c);
    const double adPass[9] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
    const int32_t aiIndex[3] = {0, 1, 2};
    // A pole and a seam tolerance set apart from the group survive.
    {
        ToleranceScope zScope;
        ASSERT_EQ(0, nfSetPoleTol(0.25));
        ASSERT_EQ(0, nfSetSeamTol(0.125));
        int32_t iAccepted = -1, iWorst = -1;
        ASSERT_EQ(0, gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst));
        EXPECT_EQ(1, iAccepted);
        double dPole = 0, dSeam = 0, adPair[2], dFit = 0;
        nfGetPoleTol(&dPole);
        nfGetSeamTol(&dSeam);
        nfGetTol(adPair, &dFit);
        EXPECT_EQ(0.25, dPole);
        EXPECT_EQ(0.125, dSeam);
        EXPECT_EQ(kTol3[0], adPair[0]);
        EXPECT_EQ(kTol3[2], dFit);
    }
    // A thread whose tolerances were never set keeps them unset, rather
    // than keeping the check's own.
    double adBefore[2] = {-1, -1}, adAfter[2] = {-1, -1}, dFitBefore = -1, dFitAfter = -1;
    int iRc = -1;
    std::thread zWorker([&] {
        nfGetTol(adBefore, &dFitBefore);
        int32_t iAccepted = -1, iWorst = -1;
        iRc = gr_CheckProjectedCurve(kFit, 3, adPass, 0, c.get(), 3, adPass, aiIndex, &iAccepted, &iWorst);
        nfGetTol(adAfter, &dFitAfter);
    });
    zWorker.join();
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(adBefore[0], adAfter[0]);
    EXPECT_EQ(adBefore[1], adAfter[1]);
    EXPECT_EQ(dFitBefore, dFitAfter);
    EXPECT_NE(kFit[2], dFitAfter);
}
