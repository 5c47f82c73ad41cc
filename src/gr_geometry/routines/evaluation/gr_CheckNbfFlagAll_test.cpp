// Flags of surfaces and curves decided once and kept.
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbcFlagAll.h"
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace grtest;

// An open 4 x 4 sheet with weights w(i, j).
SurfacePtr Sheet(const std::function<double(int, int)>& pfW)
{
    // The rows at i = 0 and i = 3 lie 3 apart in x, and those at j = 0 and j = 3 lie 3 apart in y,
    // so neither direction closes within the 1e-5 used below.
    return GridSurface(4, 4, [&](int i, int j) -> V4 { return {double(i), double(j), 0.1 * i * j, pfW(i, j)}; });
}

TEST(GrCheckNbfOpnClsTest, PeriodicFlagsAndRecomputation)
{
    const auto One = [](int, int) { return 1.0; };
    // Periodic u is stored back as closed, then restored by the keeping form.
    SurfacePtr pz = Sheet(One);
    ASSERT_EQ(0, ac_SetNbfCloseFlag(pz.get(), 0, 2));
    ASSERT_EQ(0, ac_SetNbfCloseFlag(pz.get(), 1, 0));
    // -9 is not a value these functions are expected to report, so an output that was not written
    // shows up in the comparison.
    int iU = -9, iV = -9;
    ASSERT_EQ(0, gr_CheckNbfOpnCls(kTol3, 1e-5, pz.get(), &iU, &iV));
    EXPECT_EQ(1, iU);
    EXPECT_EQ(1, pz->uclsflg);
    EXPECT_EQ(0, iV);
    // The call above has stored 1 in place of the 2, so the periodic flag has to be set again
    // before the keeping form is tried.
    ASSERT_EQ(0, ac_SetNbfCloseFlag(pz.get(), 0, 2));
    ASSERT_EQ(0, gr_CheckNbfOpnClsKeepPeriodic(kTol3, 1e-5, pz.get(), &iU, &iV));
    EXPECT_EQ(2, iU);
    EXPECT_EQ(2, pz->uclsflg);
    // One undecided flag has both decided again: the wrong "closed" in u goes.
    SurfacePtr pz2 = Sheet(One);
    // u claims to be closed although its ends are far apart. The -1 in v is what triggers the new
    // decision; with 0 there, the wrong 1 would have been kept.
    ASSERT_EQ(0, ac_SetNbfCloseFlag(pz2.get(), 0, 1));
    ASSERT_EQ(0, ac_SetNbfCloseFlag(pz2.get(), 1, -1));
    ASSERT_EQ(0, gr_CheckNbfOpnCls(kTol3, 1e-5, pz2.get(), &iU, &iV));
    EXPECT_EQ(0, iU);
    EXPECT_EQ(0, iV);
}

// The four cases cover the outcomes of the weight comparison. With 1 + 0.5 * j the weights along u
// are equal, while along v they run 1, 1.5, 2, 2.5, so v alone becomes rational. Equal weights of
// 2 vary in neither direction but still set both flags.
TEST(GrCheckNbfRationalTest, DecisionByWeights)
{
    const struct {
        const char* acName;
        std::function<double(int, int)> pfW;
        int iWantU, iWantV;
    } aCase[] = {
        {"all weights 1", [](int, int) { return 1.0; }, 0, 0},
        {"all weights 2", [](int, int) { return 2.0; }, 1, 1},
        {"weights vary along v only", [](int, int j) { return 1.0 + 0.5 * j; }, 0, 1},
        {"weights vary along u only", [](int i, int) { return 1.0 + 0.5 * i; }, 1, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pz = Sheet(c.pfW);
        ASSERT_EQ(0, ac_SetNbfRationalFlag(pz.get(), 0, -1));
        ASSERT_EQ(0, ac_SetNbfRationalFlag(pz.get(), 1, -1));
        int iU = -9, iV = -9;
        // Mode 0 selects the weight comparison instead of the library's decision, which
        // gr_CheckNbfRational would use.
        ASSERT_EQ(0, gr_CheckNbfRational2(kTol3, pz.get(), 0, &iU, &iV));
        EXPECT_EQ(c.iWantU, iU);
        EXPECT_EQ(c.iWantV, iV);
        EXPECT_EQ(c.iWantU, pz->uratflg);
        EXPECT_EQ(c.iWantV, pz->vratflg);
    }
}

TEST(GrCheckNbfPoleTest, NoStoreReportsButLeavesTheRecordUndecided)
{
    SurfacePtr pz = GridSurface(4, 4, [](int i, int j) -> V4 {
        // The whole row i = 3 sits at one point, so the net has a pole at the end of u. The rows
        // along u stay spread out, for instance x = 0, 1, 2, 5 at j = 0, so v has none.
        return i == 3 ? V4{5.0, 0.0, 0.0, 1.0} : V4{double(i), double(j), 0.0, 1.0};
    });
    ASSERT_EQ(-1, pz->upolflg);
    int iU = -9, iV = -9;
    ASSERT_EQ(0, gr_CheckNbfPole2(kTol3, pz.get(), 1, &iU, &iV));
    EXPECT_EQ(2, iU);
    EXPECT_EQ(0, iV);
    // The answer was reported above, yet the record must still read -1 because bNoStore was 1.
    EXPECT_EQ(-1, pz->upolflg);
    EXPECT_EQ(-1, pz->vpolflg);
    // The same surface now goes through the storing path, which works only because the first call
    // left its pole flags undecided.
    ASSERT_EQ(0, gr_CheckNbfFlagAll(kTol3, 1e-5, pz.get()));
    EXPECT_EQ(2, pz->upolflg);
    EXPECT_EQ(0, pz->vpolflg);
    EXPECT_EQ(0, pz->uclsflg);
    EXPECT_EQ(0, pz->uratflg);
    // With a null surface the open/closed stage is the first to fail, hence 11.
    EXPECT_EQ(11, gr_CheckNbfFlagAll(kTol3, 1e-5, nullptr));
}

TEST(GrCheckNbcFlagsTest, CurveTypesFromTheirShape)
{
    const struct {
        const char* acName;
        std::function<CurvePtr()> pfBuild;
        int iWantType;
        int iWantPlanar;
    } aCase[] = {
        // Control points on one line are no plane.
        {"cubic on a line", [] { return Line({0, 0, 0}, {3, 4, 0}, 4); }, 1, 0},
        {"exact circle", [] { return Circle(2.0); }, 3, 1},
        {"ellipse", [] { return Circle(2.0, 0.0, 0.0, 1.5); }, 4, 1},
        {"twisted cubic",
         [] {
             // The steps from the first point to the other three have determinant -2, so the
             // points share no plane, and the curve ends with type 0 and planar 0.
             return MakeCurve(4, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 1, 1}, {3, 1, 2, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
         },
         0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr pz = c.pfBuild();
        ASSERT_TRUE(pz);
        // Both flags are forced to -1, because any other value would be taken as decided and
        // returned unchanged.
        pz->type = -1;
        pz->plnflg = -1;
        int iType = -9, iPlanar = -9;
        ASSERT_EQ(0, gr_CheckNbcType(kTol3, pz.get(), &iType));
        EXPECT_EQ(c.iWantType, iType);
        EXPECT_EQ(c.iWantType, pz->type);
        // For the line and the circle the planar flag is still open here, since the type decision
        // returned before it; for the other two this call reads back what the type decision
        // stored.
        ASSERT_EQ(0, gr_CheckNbcPlanar(kTol3, pz.get(), &iPlanar));
        EXPECT_EQ(c.iWantPlanar, iPlanar);
    }
}

TEST(GrCheckNbcFlagsTest, DecidedFlagsStayAndUndecidedOnesAreStored)
{
    CurvePtr pz = Line({0, 0, 0}, {1, 0, 0}, 3);
    // The values set here contradict the shape on purpose, so that an unwanted new decision would
    // be noticed. Type 7 is not among the results of st_CheckAnalyticCurve.
    pz->plnflg = 0; // wrong, but decided
    pz->type = 7;
    pz->ratflg = 1;
    pz->clsflg = -1;
    int iFlag = -9;
    ASSERT_EQ(0, gr_CheckNbcPlanar(kTol3, pz.get(), &iFlag));
    EXPECT_EQ(0, iFlag);
    ASSERT_EQ(0, gr_CheckNbcType(kTol3, pz.get(), &iFlag));
    EXPECT_EQ(7, iFlag);
    ASSERT_EQ(0, gr_CheckNbcRational(kTol3, 1e-12, pz.get(), &iFlag));
    EXPECT_EQ(1, iFlag);
    // Open/closed is asked anew on each call; the -1 must be replaced by 0 for this open line.
    ASSERT_EQ(0, gr_CheckNbcOpnCls(kTol3, 1e-5, pz.get(), &iFlag));
    EXPECT_EQ(0, iFlag);
    EXPECT_EQ(0, pz->clsflg);

    // Undecided rational flag of unit weights: polynomial.
    CurvePtr pzR = Line({0, 0, 0}, {1, 0, 0}, 3);
    pzR->ratflg = -1;
    ASSERT_EQ(0, gr_CheckNbcRational(kTol3, 1e-12, pzR.get(), &iFlag));
    EXPECT_EQ(0, iFlag);
    EXPECT_EQ(0, pzR->ratflg);
    EXPECT_NE(0, gr_CheckNbcFlagAll(kTol3, 1e-5, nullptr));
}

} // namespace
