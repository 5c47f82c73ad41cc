/*
 * Runs the short-curve test on a straight curve of length 5, so the expected lengths can be worked
 * out by hand. A table takes nwIsShortCurve2 through the quick and the precise decision, and two
 * closing calls cover the return value when outputs are left out.
 */
#include "nurbs/analysis/nwIsShortCurve.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

namespace {

using namespace natest;

class ShortCurve : public ProjectionTest {};

// A straight cubic of length 5 on [0, 1], evenly parametrised.
CurvePtr Five()
{
    // Neighbouring points lie 5/3 apart, since the step is (1, 4/3), and three steps make 5. Even
    // spacing gives constant speed, so [0.25, 0.75] measures 2.5.
    return MakeCurve(4, {{0, 0, 0, 1}, {1, 4.0 / 3, 0, 1}, {2, 8.0 / 3, 0, 1}, {3, 4, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
}

struct ShortCase {
    const char* name;
    double limit;
    int whole;
    double t0, t1;
    int precise;
    int isShort;
    double length;
    int preciseUsed;
};

TEST_F(ShortCurve, LengthsTable)
{
    const ShortCase aCase[] = {
        {"quick length decides", 1, 1, 0, 0, 0, 0, 5, 0},
        {"short by the precise length", 6, 1, 0, 0, 0, 1, 5, 1},
        {"precise asked", 1, 1, 0, 0, 1, 0, 5, 1},
        {"half of it", 3, 0, 0.25, 0.75, 0, 1, 2.5, 1},
    };
    CurvePtr c = Five();
    for (const ShortCase& k : aCase) {
        SCOPED_TRACE(k.name);
        int iShort = -1, iPrecise = -1;
        double dLen = -1;
        ASSERT_EQ(0, nwIsShortCurve2(&kTol, k.limit, c.get(), k.whole, k.t0, k.t1, k.precise, &iShort, &dLen,
                                     &iPrecise));
        EXPECT_EQ(k.isShort, iShort);
        EXPECT_NEAR(k.length, dLen, 1e-6);
        EXPECT_EQ(k.preciseUsed, iPrecise);
    }
    EXPECT_EQ(1, nwIsShortCurve(&kTol, 1, c.get(), 1, 0, 0, nullptr, nullptr, nullptr));
    int iShort = 0;
    EXPECT_EQ(0, nwIsShortCurve(&kTol, 1, c.get(), 1, 0, 0, &iShort, nullptr, nullptr));
}

} // namespace
