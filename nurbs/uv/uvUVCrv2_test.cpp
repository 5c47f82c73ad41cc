// The parameter-curve driver of one curve piece: a piece that fits at once,
// what it stores for the chain, a curve that passed and stays within the
// tolerance between the points the check looked at, and what it refuses.
#include "nurbs/uv/uvUVCrv2.h"

#include "nurbs/ft/FitTestSupport.h"
#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uv_SetOption.h"

#include <algorithm>

#include <string>

namespace {

using uvtest::CurvePtr;
using uvtest::MakeCurve;

// Keeps the settings from leaking between tests: they are copied before each test and put back
// after it, since a test here changes the alternative mode.
class DriverTest : public uvtest::UvTest {
protected:
    void SetUp() override
    {
        uvtest::UvTest::SetUp();
        // The driver reads this value on every run, so a value left by an earlier test would
        // change what the check does.
        uvSetChainNext(0);
        m_zSaved = *zbGetUvCurveSettings();
    }
    void TearDown() override
    {
        *zbGetUvCurveSettings() = m_zSaved;
        uvtest::UvTest::TearDown();
    }
    UV_CURVE_SETTINGS m_zSaved{};
};

// The piece is a cubic in the plane z = 0 that ends at (0.9, 0.8), so the end stored for the chain
// can be told by hand.
TEST_F(DriverTest, APieceThatFitsAtOnceStoresItsEndForTheChain)
{
    auto pzPlane = uvtest::Plane();
    CurvePtr pz = MakeCurve(4, {{0.1, 0.1, 0, 1}, {0.4, 0.9, 0, 1}, {0.7, 0.0, 0, 1}, {0.9, 0.8, 0, 1}},
                            {0, 0, 0, 0, 1, 1, 1, 1});
    // Sets a flag and a position that differ from the expected ones, so the checks below cannot
    // pass on leftovers.
    uvSetLastUVFlag(5, 0.0, 0.0);
    NW_CURVE* pzUv = nullptr;
    // The start values are ones a successful run does not return, which shows that each output was
    // really written.
    double dAcc = -1, dDev = -1;
    int32_t iPole = -1, iSeam = -1, iStatus = -2;
    ASSERT_EQ(0, uvUVCrv2(0, pzPlane.get(), pz.get(), 0, 0, &pzUv, &dAcc, &dDev, &iPole, &iSeam, &iStatus));
    // Takes ownership at once, so the curve is freed even if a later assertion leaves the test.
    CurvePtr zUv(pzUv);
    EXPECT_EQ(UV_DRIVER_DONE, iStatus);
    EXPECT_EQ(0.0, dAcc);
    EXPECT_GE(dDev, 0.0);
    EXPECT_EQ(0, iPole);
    EXPECT_EQ(0, iSeam);
    double u = 0, v = 0;
    uvGetLastUV(&u, &v);
    EXPECT_NEAR(0.9, u, 1e-6);
    EXPECT_NEAR(0.8, v, 1e-6);
    // The 5 set above must have been replaced during the run.
    EXPECT_EQ(0, uvGetLastUVFlag());
    for (int i = 0; i <= 50; ++i) {
        // knot[ncpnt] ends the valid range of the clamped curve however many control points
        // refinement gave it. The 51 samples include both ends.
        const double s = pzUv->knot[0] + (pzUv->knot[pzUv->ncpnt] - pzUv->knot[0]) * i / 50.0;
        double adUv[3];
        ASSERT_EQ(0, nwCvVect(pzUv, s, 0, adUv, nullptr));
        // On the plane patch (u, v) is (x, y): the image stays on the cubic.
        EXPECT_GE(adUv[0], 0.0);
        EXPECT_LE(adUv[0], 1.0);
    }
}

// Cubics on planar bilinear patches (not typed as planes): the interpolated
// curve needs some forty control points to come within the fitting
// tolerance, and the answer "within" must hold along the whole image, not
// only at the points the check sampled in some round.
TEST_F(DriverTest, APassedCurveStaysWithinTheToleranceEverywhere)
{
    using V3 = uvtest::V3;
    // One patch and one cubic on it. The corners are listed with v running fastest, the order in
    // which they are passed to MakeSurface.
    struct Case {
        const char* name;
        V3 aCorner[4];  // (u, v) = (0, 0), (0, 1), (1, 0), (1, 1)
        V3 aPole[4];
    };
    // These corners give u = x and v = y. The four patches with moved corners are not
    // parallelograms, so there the map from (u, v) to the plane is not affine.
    const V3 kSquare[4] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    const Case aCase[] = {
        {"loop on the square",
         {kSquare[0], kSquare[1], kSquare[2], kSquare[3]},
         {{0.534215, 0.510593, 0}, {0.267967, 0.055559, 0}, {0.717140, 0.454734, 0}, {0.837243, 0.398260, 0}}},
        {"hook on the square",
         {kSquare[0], kSquare[1], kSquare[2], kSquare[3]},
         {{0.278308, 0.066389, 0}, {0.508081, 0.050944, 0}, {0.667629, 0.507415, 0}, {0.190961, 0.235052, 0}}},
        {"s on the square",
         {kSquare[0], kSquare[1], kSquare[2], kSquare[3]},
         {{0.390167, 0.089992, 0}, {0.118601, 0.569559, 0}, {0.568621, 0.711155, 0}, {0.460812, 0.216314, 0}}},
        {"skewed quad",
         {{0.100446, -0.132081, 0}, {0.068550, 0.941046, 0}, {0.917747, 0.003160, 0}, {0.903978, 1.060646, 0}},
         {{0.362054, 0.265498, 0}, {0.846811, 0.339665, 0}, {0.223921, 0.016602, 0}, {0.671047, 0.226518, 0}}},
        {"kite",
         {{-0.032418, 0.136652, 0}, {-0.094319, 1.041038, 0}, {0.906517, -0.042320, 0}, {0.977668, 1.081827, 0}},
         {{0.803566, 0.050841, 0}, {0.252342, 0.689896, 0}, {0.308177, 0.549789, 0}, {0.085778, 0.430874, 0}}},
        {"trapezoid",
         {{-0.057540, 0.050083, 0}, {-0.149672, 0.926928, 0}, {0.857680, 0.141112, 0}, {1.032810, 1.024729, 0}},
         {{0.499050, 0.678346, 0}, {0.825590, 0.600990, 0}, {0.160904, 0.140770, 0}, {0.243280, 0.299689, 0}}},
        {"wide quad",
         {{0.123882, 0.116776, 0}, {0.058256, 1.029469, 0}, {1.041692, 0.054201, 0}, {1.140279, 0.876942, 0}},
         {{0.835925, 0.753028, 0}, {0.385043, 0.334476, 0}, {0.210777, 0.833131, 0}, {0.594205, 0.803775, 0}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        std::vector<uvtest::V4> vCorner;
        // Corners and poles get weight 1, which makes the patch and the curve polynomial.
        for (const V3& p : c.aCorner)
            vCorner.push_back({p[0], p[1], p[2], 1});
        uvtest::SurfacePtr pzPatch = uvtest::MakeSurface(2, 2, 2, 2, vCorner, {0, 0, 1, 1}, {0, 0, 1, 1});
        std::vector<uvtest::V4> vPole;
        for (const V3& p : c.aPole)
            vPole.push_back({p[0], p[1], p[2], 1});
        CurvePtr pz = MakeCurve(4, vPole, {0, 0, 0, 0, 1, 1, 1, 1});
        NW_CURVE* pzUv = nullptr;
        double dAcc = -1, dDev = -1;
        int32_t iPole = -1, iSeam = -1, iStatus = -2;
        ASSERT_EQ(0, uvUVCrv2(0, pzPatch.get(), pz.get(), 0, 0, &pzUv, &dAcc, &dDev, &iPole, &iSeam, &iStatus));
        CurvePtr zUv(pzUv);
        ASSERT_EQ(UV_DRIVER_DONE, iStatus);
        // The tolerance below rests on this: an accuracy of 0 means that no foot distance exceeded
        // the fitting tolerance, so the driver checked with the fitting tolerance times 1.001.
        ASSERT_EQ(0.0, dAcc);
        // The driver's own tolerance: the passing points lie on the patch.
        const double dTol = zbGetFitTol() * 1.001;

        const NW_CURVE* pzCurve = pz.get();
        const NF_SURFACE* pzSurface = pzPatch.get();
        const auto Curve = [pzCurve](double t) { return fittest::Eval(pzCurve, t); };
        // Carries a parameter of the computed curve through the patch into space. u and v are
        // clamped to the patch's range, so an overshoot such as -1e-9 is evaluated at 0.
        const auto Image = [pzUv, pzSurface](double s) {
            const V3 uv = fittest::Eval(pzUv, s);
            return fittest::EvalSurface(pzSurface, std::clamp(uv[0], 0.0, 1.0), std::clamp(uv[1], 0.0, 1.0));
        };
        const double s0 = fittest::RangeStart(pzUv), s1 = fittest::RangeEnd(pzUv);
        const fittest::SampledPath<decltype(Curve)> zCurve(Curve, 0.0, 1.0, 4000);
        const fittest::SampledPath<decltype(Image)> zImage(Image, s0, s1, 4000);
        // Both directions are needed. An image that stops short stays close to the curve but
        // leaves part of the curve far from it; an image with an extra loop shows up only when
        // measured from the image.
        double dCurveToImage = 0.0, dImageToCurve = 0.0;
        const int nProbe = 1000;
        for (int i = 0; i <= nProbe; ++i) {
            dCurveToImage = std::max(dCurveToImage, zImage.Distance(Curve(double(i) / nProbe)));
            dImageToCurve = std::max(dImageToCurve, zCurve.Distance(Image(s0 + (s1 - s0) * i / nProbe)));
        }
        EXPECT_LE(dCurveToImage, dTol);
        EXPECT_LE(dImageToCurve, dTol);
    }
}

// Each case spoils one argument and keeps the others good, so the code and the message can be
// traced to that argument.
TEST_F(DriverTest, BadArgumentsLeaveTheStatusAtFailed)
{
    auto pzPlane = uvtest::Plane();
    CurvePtr pz = MakeCurve(2, {{0.1, 0.1, 0, 1}, {0.9, 0.8, 0, 1}}, {0, 0, 1, 1});
    struct Case {
        int32_t next;
        bool surface, curve;
        int want;
        const char* comment;
    };
    for (const Case& c : {Case{2, true, true, 11, "next flag not 0, 1."},
                          Case{0, false, true, 1, "No input NURBS surface ??"},
                          Case{0, true, false, 2, "No input curve on suface.??"}}) {
        NW_CURVE* pzUv = nullptr;
        double dAcc = -1, dDev = -1;
        // 7 is no driver status, so the run must have written the failed status itself.
        int32_t iPole = -1, iSeam = -1, iStatus = 7;
        EXPECT_EQ(c.want, uvUVCrv2(c.next, c.surface ? pzPlane.get() : nullptr, c.curve ? pz.get() : nullptr, 0, 0,
                                   &pzUv, &dAcc, &dDev, &iPole, &iSeam, &iStatus));
        EXPECT_EQ(nullptr, pzUv);
        EXPECT_EQ(UV_DRIVER_FAILED, iStatus);
        EXPECT_EQ(std::string(c.comment), evaltest::TopError().comment);
        // Empties the log so that the top entry in the next case is its own.
        erClear();
    }
}

// A null surface makes each run fail at once in either chord mode, so the number of runs can be
// read from the result and the log.
TEST_F(DriverTest, TheOtherChordModeIsTriedOnlyWhenTheSettingsAskForIt)
{
    CurvePtr pz = MakeCurve(2, {{0.1, 0.1, 0, 1}, {0.9, 0.8, 0, 1}}, {0, 0, 1, 1});
    for (int32_t iAlt : {0, 1}) {
        SCOPED_TRACE(iAlt);
        ASSERT_EQ(0, uvSetAltMod(iAlt));
        NW_CURVE* pzUv = nullptr;
        double dAcc = 0, dDev = 0;
        int32_t iPole = 0, iSeam = 0, iStatus = 0;
        EXPECT_EQ(iAlt == 0 ? 1 : 2,
                  st_uvUVCrv2(0, nullptr, pz.get(), 0, &pzUv, &dAcc, &dDev, &iPole, &iSeam, &iStatus));
        const evaltest::Entry e = evaltest::TopError();
        EXPECT_EQ("uvUVCrv2", e.name);
        EXPECT_EQ(iAlt == 0 ? std::string("st_uvUVCrv2") : std::string("st_uvUVCrv2 (another parametarization method)"),
                  e.comment);
        // One run logs its own failure and the wrapper's entry, 2 in all. Two runs log a failure
        // each, plus the wrapper's notice between them and its final entry, 4 in all.
        EXPECT_EQ(iAlt == 0 ? 2 : 4, evaltest::ErrorCount());
        erClear();
    }
}

} // namespace
