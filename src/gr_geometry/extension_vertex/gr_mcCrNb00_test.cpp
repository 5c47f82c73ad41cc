// The tridiagonal solver of the cubic interpolation.
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"

#include <gtest/gtest.h>

namespace {

// [2 1 0; 1 2 1; 0 1 2] x = r for x = (1, 2, 3) in every coordinate.
TEST(GrMcClTriDTest, SolvesThreeRightHandSidesAndRefusesASmallPivot)
{
    // The unread corners a[0] and c[2] are zero. The rows give 2 + 2 = 4, 1 + 4 + 3 = 8 and 2 + 6
    // = 8.
    const double a[3] = {0, 1, 1}, b[3] = {2, 2, 2}, c[3] = {1, 1, 0};
    const double r[9] = {4, 4, 4, 8, 8, 8, 8, 8, 8};
    double x[9] = {0};
    ASSERT_EQ(0, gr_mcClTriD(1e-12, 3, a, b, c, r, x));
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(x[3 * j + k], j + 1.0, 1e-12) << j << " " << k;
    const double bSingular[3] = {1, 1, 2};  // second pivot 1 - 1 = 0
    EXPECT_EQ(-1, gr_mcClTriD(1e-12, 3, a, bSingular, c, r, x));
    const double bNegative[3] = {-2, 2, 2};  // compared with its sign
    EXPECT_EQ(-1, gr_mcClTriD(1e-12, 3, a, bNegative, c, r, x));
}

// Four points need 4 + 6 = 10 knots. The two inner points share the parameter 0.5 although they
// lie apart, so no cubic of this kind can pass through both and the code is 2.
TEST(GrMcCrNb00Test, CoincidentParametersAreADegenerateSystem)
{
    const double adKnot[10] = {0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1};
    const double adQ[12] = {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}, adT[3] = {1, 0, 0};
    double adP[18];
    EXPECT_EQ(2, gr_mcCrNb00(1e-12, 4, adKnot, adQ, adT, adT, adP));
}

} // namespace
