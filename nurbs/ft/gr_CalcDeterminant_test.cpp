// Determinants worked out by hand, the singular cases and the refused input.
#include "nurbs/ft/gr_CalcDeterminant.h"

#include <gtest/gtest.h>

namespace {

TEST(GrCalcDeterminant, HandWorkedMatricesAndSingularCases)
{
    // adM has room for the largest case; a smaller matrix fills the first n * n values row by row
    // and the rest stay zero.
    const struct {
        const char* acCase;
        int n;
        double adM[16];
        double dTol;
        double dDet;
    } azCase[] = {
        {"one by one", 1, {-3}, 0, -3},
        {"row swap needed", 2, {0, 2, 3, 1}, 0, -6},
        {"rotation by 90 degrees", 3, {0, -1, 0, 1, 0, 0, 0, 0, 1}, 0, 1},
        {"mirror in y", 3, {1, 0, 0, 0, -1, 0, 0, 0, 1}, 0, -1},
        {"uniform scale 2 with translation", 4, {2, 0, 0, 5, 0, 2, 0, 6, 0, 0, 2, 7, 0, 0, 0, 1}, 0, 8},
        {"general 3 by 3", 3, {2, -1, 0, -1, 2, -1, 0, -1, 2}, 0, 4},
        {"dependent rows", 3, {1, 2, 3, 2, 4, 6, 1, 0, 1}, 1e-12, 0},
        {"zero row", 2, {1, 2, 0, 0}, 0, 0},
        {"row below the tolerance", 2, {1, 0, 0, 1e-8}, 1e-6, 0},
        {"small but above the tolerance", 2, {1, 0, 0, 1e-8}, 1e-10, 1e-8},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acCase);
        // The bound is absolute: at 1e-12 it still tells the expected 1e-8 from 0, which a bound
        // of 1e-8 would not.
        EXPECT_NEAR(z.dDet, gr_CalcDeterminant(z.dTol, z.n, z.adM), 1e-12);
    }
    const double adM[4] = {1, 2, 3, 4};
    // Each call spoils one argument and keeps the other good, so a null matrix and n = 0 are each
    // refused by themselves.
    EXPECT_EQ(0.0, gr_CalcDeterminant(0, 2, nullptr));
    EXPECT_EQ(0.0, gr_CalcDeterminant(0, 0, adM));
    EXPECT_EQ(1.0, adM[0]) << "the input is not changed";
}

} // namespace
