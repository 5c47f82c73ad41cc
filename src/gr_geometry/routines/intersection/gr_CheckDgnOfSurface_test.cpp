// Pole detection on the boundaries of one parameter direction.
#include "vuq_geometry/interface/query/surface/gr_CheckDgnOfSurface.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace grtest;

using RowFn = std::function<V4(int j)>;

// 4 x 5 control points on the grid (i, j, 0); the u-start row (i = 0) is
// replaced by pfRow when given.
SurfacePtr SurfaceWithURow(const RowFn& pfRow)
{
    return GridSurface(4, 5, [&](int i, int j) -> V4 {
        if (i == 0 && pfRow)
            return pfRow(j);
        return {double(i), double(j), 0.0, 1.0};
    });
}

TEST(GrCheckDgnOfNbfTest, BoundaryCasesOfTheUStartRow)
{
    const struct {
        const char* acName;
        RowFn pfRow;
        double dLimit;
        int bEval;
        int iWantCode;
        double dWantLen0;  // -1: only below the fitting tolerance
    } aCase[] = {
        {"cone apex: one repeated point", [](int) -> V4 { return {0.0, 2.0, 1.0, 1.0}; }, -1.0, 0, 1, -1.0},
        {"cone apex, evaluated corners", [](int) -> V4 { return {0.0, 2.0, 1.0, 1.0}; }, -1.0, 1, 1, -1.0},
        // Corners meet but the row bulges out: a closed loop, measured
        // through its middle. v = 0.5 is the middle of the uniform span
        // [1/3, 2/3]: weights 1/8, 6/8, 1/8 of rows 1 to 3 give (0, 3, 0),
        // 3 from each corner.
        {"closed boundary loop",
         [](int j) -> V4 {
             const double ay[5] = {0, 0, 4, 0, 0}, az[5] = {0, 2, 0, -2, 0};
             return {0.0, ay[j], az[j], 1.0};
         },
         -1.0, 0, 0, 6.0},
        {"mostly collapsed row without the polygon test",
         [](int j) -> V4 { return {j == 4 ? 0.01 : 0.0, 0.0, 0.0, 1.0}; }, -1.0, 0, 0, 0.01},
        {"mostly collapsed row with a limit above its chord",
         [](int j) -> V4 { return {j == 4 ? 0.01 : 0.0, 0.0, 0.0, 1.0}; }, 0.1, 0, 1, 0.0},
        {"limit below the chord leaves the row alone",
         [](int j) -> V4 { return {j == 4 ? 0.01 : 0.0, 0.0, 0.0, 1.0}; }, 0.005, 0, 0, 0.01},
        {"spread row", nullptr, 0.1, 0, 0, 4.0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pz = SurfaceWithURow(c.pfRow);
        ASSERT_TRUE(pz);
        double adLen[2] = {-1, -1};
        int iCode = -1;
        ASSERT_EQ(0, gr_CheckDgnOfNbf3(kTol3, c.dLimit, 0, c.bEval, 0, 1, 0, 1, pz.get(), adLen, &iCode));
        EXPECT_EQ(c.iWantCode, iCode);
        if (c.dWantLen0 < 0.0)
            EXPECT_LT(adLen[0], kTol3[2]);
        else
            EXPECT_NEAR(c.dWantLen0, adLen[0], 1e-9);
        EXPECT_NEAR(4.0, adLen[1], 1e-9); // the u-end row (3, j, 0)
    }
}

TEST(GrCheckDgnOfNbfTest, DirectionOneAndBothEnds)
{
    // Rows v = 0 and v = last collapse: a spindle along u.
    SurfacePtr pz = GridSurface(4, 5, [](int i, int j) -> V4 {
        if (j == 0)
            return {0.0, 0.0, 0.0, 1.0};
        if (j == 4)
            return {0.0, 0.0, 5.0, 1.0};
        return {double(i), double(i * i), double(j), 1.0};
    });
    int iCode = -1;
    ASSERT_EQ(0, gr_CheckDgnOfNbf(kTol3, 1, pz.get(), &iCode));
    EXPECT_EQ(3, iCode);
    ASSERT_EQ(0, gr_CheckDgnOfNbf(kTol3, 0, pz.get(), &iCode));
    EXPECT_EQ(0, iCode);
}

TEST(GrCheckDgnOfNbfTest, FailureLeavesTheOutputsUnwritten)
{
    // A zero weight cannot be read in Cartesian form.
    SurfacePtr pz = GridSurface(4, 5, [](int i, int j) -> V4 { return {double(i), double(j), 0.0, 1.0}; });
    pz->cpnt[3] = 0.0; // weight of control point (0, 0)
    double adLen[2] = {-7, -7};
    int iCode = -7;
    EXPECT_NE(0, gr_CheckDgnOfNbf2(kTol3, 0, 0, 0, 1, 0, 1, pz.get(), adLen, &iCode));
    EXPECT_EQ(-7, iCode);
    EXPECT_EQ(-7.0, adLen[0]);
    EXPECT_NE(0, gr_CheckDgnOfNbf(kTol3, 0, nullptr, &iCode));
}

} // namespace
