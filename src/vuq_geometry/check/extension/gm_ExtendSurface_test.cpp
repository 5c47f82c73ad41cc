// The extension entry points run the geometry routines with the current
// model's tolerances, and refuse to run without them.
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"

#include "nurbs/nw/nw_eval_testing.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace evaltest;

// Gives the model known values for tolerances 0 and 3, so that expected lengths can be worked out
// by hand.
class ExtendSurfaceEntryTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        // Comes first because m_pzModel, used below, belongs to the base fixture.
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 1e-3));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 0.5));
    }
};

const double kCalc[3] = {1e-6, 1e-12, 1e-5};

// 4 by 2 rectangle in z = 0, u along x, v along y.
SurfacePtr Rectangle()
{
    // Control points run with v fastest: both points at x = 0, then both at x = 4, each with
    // weight 1.
    return MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 2, 0, 1}, {4, 0, 0, 1}, {4, 2, 0, 1}}, {0, 0, 1, 1},
                       {0, 0, 1, 1});
}

// Largest x over the control points. For these surfaces, with a straight far edge, that is where
// the edge lies.
double MaxX(const NF_SURFACE* pz)
{
    double d = -1e300;
    // Each point is stored as four doubles with x already multiplied by the weight, hence the
    // division by the fourth.
    for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i)
        d = std::max(d, pz->cpnt[4 * i] / pz->cpnt[4 * i + 3]);
    return d;
}

TEST_F(ExtendSurfaceEntryTest, ByLengthAndByParameterMoveTheFarBoundary)
{
    SurfacePtr pz = Rectangle();
    struct Case {
        const char* what;
        std::function<int(NF_SURFACE**)> call;
        double dMaxX;
    };
    // Started at -1 so that the checks after the loop can tell a written flag from an untouched
    // one.
    double dUsed = -1.0, dRatio = -1.0;
    int iFolded = -1, iPlanar = -1;
    const Case aCase[] = {
        {"length", [&](NF_SURFACE** pp) { return gm_ExtendSurface(kCalc, pz.get(), 2, 1.0, pp); }, 5.0},
        {"length2",
         [&](NF_SURFACE** pp) {
             // Kind 7 shows that a non-zero value other than 1 is accepted and still gives 4 + 1 =
             // 5.
             return gm_ExtendSurface2(kCalc, pz.get(), 2, 1.0, 0.1, 7, 1, 0, pp, &dUsed, &dRatio);
         },
         5.0},
        {"length3",
         [&](NF_SURFACE** pp) {
             // Here kind 2 reaches the driver unreduced; the length of 2 moves the edge from 4 to
             // 6.
             return gm_ExtendSurface3(kCalc, pz.get(), 2, 2.0, 0.1, 2, 1, 0, pp, &iPlanar, &iFolded, &dUsed,
                                      &dRatio);
         },
         6.0},
        // A quarter of the unit parameter range of a linear edge 4 long.
        {"parameter",
         [&](NF_SURFACE** pp) {
             return gm_ExtendSurfaceWithParam(kCalc, pz.get(), 2, 0.25, pp, &iFolded, &dUsed, &dRatio);
         },
         5.0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, c.call(&pzOut));
        ASSERT_NE(nullptr, pzOut);
        // Takes ownership, so the extension is freed at the end of its round.
        SurfacePtr pzHeld(pzOut);
        EXPECT_NEAR(c.dMaxX, MaxX(pzOut), 1e-6);
    }
    // iFolded holds what the last case, by parameter, wrote; iPlanar is written by the length3
    // case alone.
    EXPECT_EQ(0, iFolded);
    EXPECT_EQ(1, iPlanar);
    // The input is read, never changed.
    EXPECT_DOUBLE_EQ(4.0, MaxX(pz.get()));
}

TEST_F(ExtendSurfaceEntryTest, WithoutModelTolerancesNothingRuns)
{
    SurfacePtr pz = Rectangle();
    // The all-direction calls take a pointer they may replace, so they get this copy while pz
    // keeps ownership.
    NF_SURFACE* pzRaw = pz.get();
    // Two lines packed one after the other, so the second starts at offset 3.
    const double adP[6] = {0, 0, 0, 1, 0, 0}, adD[6] = {0, 1, 0, 0, 1, 0};
    double dOut = -7.0, adParams[2] = {-7.0, -7.0};
    int iExt = -7, iOk = -7;
    // One call for each entry point that reads a model tolerance; the three forwarders are left
    // out.
    const std::function<int(NF_SURFACE**)> aCall[] = {
        [&](NF_SURFACE** pp) { return gm_ExtendSurface(kCalc, pz.get(), 2, 1.0, pp); },
        [&](NF_SURFACE** pp) { return gm_ExtendSurface2(kCalc, pz.get(), 2, 1.0, 0.1, 1, 1, 1, pp, &dOut, nullptr); },
        [&](NF_SURFACE** pp) {
            return gm_ExtendSurface3(kCalc, pz.get(), 2, 1.0, 0.1, 1, 1, 1, pp, nullptr, nullptr, &dOut, nullptr);
        },
        [&](NF_SURFACE** pp) { return gm_ExtendSurfaceWithParam(kCalc, pz.get(), 2, 0.1, pp, nullptr, &dOut, nullptr); },
        [&](NF_SURFACE** pp) { return gm_ExtendSurfaceByAddingPlanarPart(kCalc, pz.get(), 2, 1.0, pp); },
        [&](NF_SURFACE**) { return gm_ExtendNbfAllDirection(&pzRaw, 1.0, &iExt, &iOk); },
        [&](NF_SURFACE**) { return gm_ExtendNbfAllDirection2(&pzRaw, 1.0, 0, &iExt, &iOk); },
        [&](NF_SURFACE**) { return gm_ExtendNbfAllDirectionWithRetly(&pzRaw, 1.0, &iExt, &iOk, &dOut); },
        [&](NF_SURFACE**) { return gm_VerifyExtensionLength(kCalc, 2, adP, adD, 1.0, &dOut); },
        [&](NF_SURFACE**) { return gm_IntersectLineLine(kCalc, adP, adD, adP + 3, adD + 3, &dOut, adParams, nullptr); },
    };
    ax_SetModel(nullptr);
    int i = 0;
    for (const auto& call : aCall) {
        SCOPED_TRACE(i++);
        NF_SURFACE* pzOut = nullptr;
        // A failed read gives a positive code, which sets it apart from the negative results of
        // gm_IntersectLineLine.
        EXPECT_GT(call(&pzOut), 0);
        EXPECT_EQ(nullptr, pzOut);
    }
    ax_SetModel(m_pzModel);
    // An unchanged pointer shows that none of the three all-direction calls replaced the surface.
    EXPECT_EQ(pz.get(), pzRaw);
    EXPECT_EQ(-7.0, dOut);
    EXPECT_EQ(-7, iExt);
    EXPECT_EQ(-7.0, adParams[0]);
    // The forwarders take nothing from the model.
    ax_SetModel(nullptr);
    int32_t n = 0;
    double *pdPts = nullptr, *pdDirs = nullptr;
    EXPECT_EQ(0, gm_GetExtendingLinesOnBoundary(kCalc, pz.get(), 2, &n, &pdPts, &pdDirs));
    ax_SetModel(m_pzModel);
    // The straight far edge, with its two control points, yields two lines.
    EXPECT_EQ(2, n);
    // The arrays were allocated for the caller, so the test has to release both.
    ts_free(reinterpret_cast<void**>(&pdPts));
    ts_free(reinterpret_cast<void**>(&pdDirs));
}

TEST_F(ExtendSurfaceEntryTest, LineLineAndVerifiedLength)
{
    // Lines x = 0 and x = 2 leaning towards each other meet at (1, 1, 0).
    const double adP[6] = {0, 0, 0, 2, 0, 0};
    // x = t and x = 2 - t agree at t = 1, where y is 1 on both lines.
    const double adD[6] = {1, 1, 0, -1, 1, 0};
    double dDist = -1.0, adT[2] = {0, 0}, adPts[6] = {0};
    ASSERT_EQ(0, gm_IntersectLineLine(kCalc, adP, adD, adP + 3, adD + 3, &dDist, adT, adPts));
    EXPECT_NEAR(0.0, dDist, 1e-12);
    EXPECT_NEAR(1.0, adT[0], 1e-12);
    EXPECT_NEAR(1.0, adT[1], 1e-12);
    // Index 4 is the y of the second line's point, since the first point fills indices 0 to 2.
    EXPECT_NEAR(1.0, adPts[4], 1e-12);
    // Parallel: -2 and the outputs untouched.
    const double adPar[6] = {0, 1, 0, 0, 1, 0};
    // The call above filled these, so they are set again to a value that would reveal a write.
    dDist = -5.0;
    adT[0] = -5.0;
    EXPECT_EQ(-2, gm_IntersectLineLine(kCalc, adP, adPar, adP + 3, adPar + 3, &dDist, adT, adPts));
    EXPECT_EQ(-5.0, dDist);
    EXPECT_EQ(-5.0, adT[0]);

    struct Case {
        int32_t n;
        const double* adDir;
        double dLength, dVerified;
    };
    // x = -t and x = 2 + t agree only at t = -1, behind the starting points, so the length is not
    // cut.
    const double adDiverge[6] = {-1, 1, 0, 1, 1, 0};
    const Case aCase[] = {
        {1, adD, 3.0, 3.0},        // a single point: nothing to cross
        {2, adPar, 3.0, 3.0},      // parallel lines never meet
        {2, adD, 3.0, 1.0},        // they meet at parameter 1
        {2, adD, 0.5, 0.5},        // shorter than the meeting point
        {2, adDiverge, 3.0, 3.0},  // the lines meet behind the boundary
    };
    for (const Case& c : aCase) {
        double dVerified = -1.0;
        ASSERT_EQ(0, gm_VerifyExtensionLength(kCalc, c.n, adP, c.adDir, c.dLength, &dVerified));
        EXPECT_NEAR(c.dVerified, dVerified, 1e-12) << c.n << " " << c.dLength;
    }
}

// Half of tolerance 0 is 0.0005, below the smallest try of twice tolerance 0. The used length must
// therefore come back as 0.002, not as the length asked for.
TEST_F(ExtendSurfaceEntryTest, RetryBelowTheMinimumMakesOneTryAtIt)
{
    double dTol0 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    // Released from its holder because the call replaces the surface behind the pointer; nfFreNbf
    // at the end frees whichever surface pz then refers to.
    NF_SURFACE* pz = Rectangle().release();
    int iExt = 0, iOk = 0;
    double dUsed = -1.0;
    ASSERT_EQ(0, gm_ExtendNbfAllDirectionWithRetly(&pz, 0.5 * dTol0, &iExt, &iOk, &dUsed));
    EXPECT_EQ(1, iExt);
    EXPECT_EQ(1, iOk);
    EXPECT_DOUBLE_EQ(2.0 * dTol0, dUsed);
    // The extrapolation reaches part of the length asked for, never beyond.
    EXPECT_GT(MaxX(pz), 4.0 + dTol0);
    // The edge must lie above 4.001 and at most at 4.002, with 1e-12 allowed for rounding.
    EXPECT_LE(MaxX(pz), 4.0 + 2.0 * dTol0 + 1e-12);
    nfFreNbf(&pz);
}

} // namespace
