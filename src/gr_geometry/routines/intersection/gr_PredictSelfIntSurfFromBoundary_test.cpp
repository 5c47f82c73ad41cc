// Self-intersection prediction from the boundaries and control curves of a
// surface: sheets whose boundary loops through itself are proven, clean
// patches are not, and the point test weighs space against surface distance.
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfFromBoundary.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

using namespace grtest;

namespace {

const double kX = 1e-3;

class GrPredictFromBoundary : public ::testing::Test {
protected:
    ToleranceScope m_zTol;
    void SetUp() override { erClear(); }
    void TearDown() override { erClear(); }

    int Predict(NF_SURFACE* s, int bVariant, int bQuick, int* piResult, double* adUV = nullptr,
                int32_t* pnFailed = nullptr)
    {
        return gr_PredictSelfIntSurfFromBoundary2(nullptr, kTol3, 1e-6, 1.0, kX, s, 0, bVariant, bQuick, piResult, adUV,
                                                  pnFailed);
    }
};

// A curl in the xy plane (it crosses itself once), swept up along z: every
// iso-curve at fixed u, the u boundaries among them, loops through itself.
SurfacePtr CurledSheet()
{
    const double aCurl[5][2] = {{0, 0}, {3, 0}, {3, 2}, {1.5, 2}, {1.5, -1}};
    return GridSurface(
        4, 5, [&](int i, int j) { return V4{aCurl[j][0], aCurl[j][1], double(i), 1.0}; }, 3, 4);
}

SurfacePtr Patch()
{
    return GridSurface(4, 4, [](int i, int j) { return V4{double(i), double(j), 0.1 * i * j / 9.0, 1.0}; });
}

} // namespace

TEST_F(GrPredictFromBoundary, BoundaryLoopingThroughItselfIsProven)
{
    SurfacePtr s = CurledSheet();
    for (int bVariant = 0; bVariant <= 1; ++bVariant) {
        int iResult = -1;
        double adUV[4] = {-1, -1, -1, -1};
        ASSERT_EQ(0, Predict(s.get(), bVariant, 0, &iResult, adUV)) << bVariant;
        ASSERT_EQ(2, iResult) << bVariant;
        double P[3], Q[3];
        ASSERT_EQ(0, gr_sfvect(0, adUV[0], adUV[1], s.get(), P, nullptr, nullptr));
        ASSERT_EQ(0, gr_sfvect(0, adUV[2], adUV[3], s.get(), Q, nullptr, nullptr));
        EXPECT_LT(Dist(P, Q), kX);
        // The same place, reached at two v far apart along one iso-curve.
        EXPECT_NEAR(adUV[0], adUV[2], 1e-9);
        EXPECT_GT(std::fabs(adUV[3] - adUV[1]), 0.1);
    }
    // Quick: the first sign is enough.
    int iResult = -1;
    ASSERT_EQ(0, Predict(s.get(), 0, 1, &iResult));
    EXPECT_EQ(1, iResult);
}

TEST_F(GrPredictFromBoundary, CleanPatchesAreNotPredicted)
{
    const struct {
        const char* acName;
        SurfacePtr s;
    } aCase[] = {
        {"gently bent patch", Patch()},
        {"plane", GridSurface(3, 3, [](int i, int j) { return V4{0.5 * i, 0.5 * j, 0.0, 1.0}; })},
        // The first column collapses to one point: it is left out.
        {"triangle", GridSurface(3, 3, [](int i, int j) { return V4{0.5 * i, 0.5 * j * i / 2.0, 0.0, 1.0}; })},
    };
    for (const auto& z : aCase) {
        int iResult = -1;
        int32_t nFailed = -1;
        ASSERT_EQ(0, Predict(z.s.get(), 1, 0, &iResult, nullptr, &nFailed)) << z.acName;
        EXPECT_EQ(0, iResult) << z.acName;
        EXPECT_EQ(0, nFailed) << z.acName;
        ASSERT_EQ(0, Predict(z.s.get(), 0, 1, &iResult)) << z.acName;
        EXPECT_EQ(0, iResult) << z.acName;
        // Neither switch: no sign is still only "possible".
        ASSERT_EQ(0, Predict(z.s.get(), 0, 0, &iResult)) << z.acName;
        EXPECT_EQ(1, iResult) << z.acName;
    }
}

TEST_F(GrPredictFromBoundary, OppositeBoundariesCrossing)
{
    // The first column runs along y, the last along x; they cross at (0, 1)
    // halfway along both, while the middle column lifts the sheet between.
    SurfacePtr s = GridSurface(3, 3, [](int i, int j) {
        const double aCol[3][3][3] = {{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}},
                                      {{-0.5, 0.5, 1}, {0, 1, 1.5}, {0.5, 1.5, 1}},
                                      {{-1, 1, 0}, {0, 1, 0}, {1, 1, 0}}};
        return V4{aCol[i][j][0], aCol[i][j][1], aCol[i][j][2], 1.0};
    });
    int iResult = -1;
    double adUV[4] = {-1, -1, -1, -1};
    ASSERT_EQ(0, Predict(s.get(), 1, 0, &iResult, adUV));
    ASSERT_EQ(2, iResult);
    double P[3], Q[3];
    ASSERT_EQ(0, gr_sfvect(0, adUV[0], adUV[1], s.get(), P, nullptr, nullptr));
    ASSERT_EQ(0, gr_sfvect(0, adUV[2], adUV[3], s.get(), Q, nullptr, nullptr));
    EXPECT_LT(Dist(P, Q), kX);
    EXPECT_NEAR(0.0, P[0], 1e-3);
    EXPECT_NEAR(1.0, P[1], 1e-3);
}

TEST_F(GrPredictFromBoundary, PointTestWeighsSpaceAgainstSurfaceDistance)
{
    SurfacePtr plane = GridSurface(3, 3, [](int i, int j) { return V4{0.5 * i, 0.5 * j, 0.0, 1.0}; });
    SurfacePtr sheet = CurledSheet();
    int bFlag = -1;
    // Neighbours on a plane: as far apart over the surface as in space.
    const double adNear[4] = {0.5, 0.5, 0.5005, 0.5};
    ASSERT_EQ(0, gr_ArePoints4SelfIntersection(nullptr, kTol3, 0.01, plane.get(), adNear, &bFlag));
    EXPECT_EQ(0, bFlag);
    // Not coinciding in space at all.
    const double adFar[4] = {0.1, 0.1, 0.9, 0.9};
    ASSERT_EQ(0, gr_ArePoints4SelfIntersection(nullptr, kTol3, 0.01, plane.get(), adFar, &bFlag));
    EXPECT_EQ(0, bFlag);
    // The crossing of the curled sheet, found by the prediction.
    int iResult = 0;
    double adUV[4];
    ASSERT_EQ(0, gr_PredictSelfIntSurfFromBoundary(nullptr, kTol3, 1e-6, 1.0, kX, sheet.get(), 0, 1, 0, &iResult,
                                                   adUV));
    ASSERT_EQ(2, iResult);
    ASSERT_EQ(0, gr_ArePoints4SelfIntersection(nullptr, kTol3, kX, sheet.get(), adUV, &bFlag));
    EXPECT_EQ(1, bFlag);
    EXPECT_EQ(1, gr_ArePoints4SelfIntersection(nullptr, kTol3, kX, sheet.get(), adUV, nullptr));
    EXPECT_EQ(1, gr_ArePoints4SelfIntersection(nullptr, kTol3, kX, nullptr, adUV, &bFlag));
}

TEST_F(GrPredictFromBoundary, MissingResultIsAFailure)
{
    SurfacePtr s = Patch();
    double adUV[4];
    EXPECT_EQ(1, gr_PredictSelfIntSurfFromBoundary(nullptr, kTol3, 1e-6, 1.0, kX, s.get(), 0, 0, 0, nullptr, adUV));
    int iResult = -1;
    EXPECT_EQ(1, gr_PredictSelfIntSurfFromBoundary(nullptr, kTol3, 1e-6, 1.0, kX, nullptr, 0, 0, 0, &iResult, adUV));
}

TEST_F(GrPredictFromBoundary, PoleJoinsTheBoundariesAtIt)
{
    // A quarter fan: the first row collapses to the apex, where both u
    // boundaries start. Their common start is no crossing.
    SurfacePtr s = GridSurface(3, 3, [](int i, int j) {
        const double a = 0.25 * M_PI * i;
        return V4{j * std::cos(a), j * std::sin(a), 0.0, 1.0};
    });
    int iResult = -1;
    int32_t nFailed = -1;
    ASSERT_EQ(0, Predict(s.get(), 1, 0, &iResult, nullptr, &nFailed));
    EXPECT_EQ(0, iResult);
    EXPECT_EQ(0, nFailed);
}

TEST_F(GrPredictFromBoundary, ClosedDirectionNeverProvesFromItsBoundaries)
{
    // A square tube: the first and last columns coincide.
    const double aRing[6][2] = {{1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 0}};
    SurfacePtr s = GridSurface(6, 3, [&](int i, int j) { return V4{aRing[i][0], aRing[i][1], double(j), 1.0}; });
    for (int bVariant = 0; bVariant <= 1; ++bVariant) {
        int iResult = -1;
        ASSERT_EQ(0, Predict(s.get(), bVariant, 0, &iResult)) << bVariant;
        EXPECT_EQ(1, iResult) << bVariant;
    }
}
