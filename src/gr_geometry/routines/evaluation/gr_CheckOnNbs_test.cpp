#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"

#include "gr_geometry/routines/evaluation/GrGapTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace gaptest;

const double kTol3[3] = {1e-6, 1e-12, 1e-4};

// A curve is a duplicate of itself and of a copy; a curve that leaves the
// other (a longer arc, a bigger circle) is not.
TEST(GrCheckDuplicateNbs2, ArcsAgainstThemselvesAndOthers)
{
    struct Case {
        const char* acName;
        double r2, a1b;
        int iDup;
    } const aCase[] = {
        {"same quarter arc", 1.0, 0.5 * M_PI, 1},
        {"same half arc", 1.0, M_PI, 1},
        {"longer second arc", 1.0, 0.75 * M_PI, 0},
        {"bigger circle", 1.1, 0.5 * M_PI, 0},
    };
    for (const Case& c : aCase) {
        const double a1 = c.iDup ? c.a1b : 0.5 * M_PI;
        CurvePtr a = Arc(1.0, 0.0, 0.0, a1), b = Arc(c.r2, 0.0, 0.0, c.a1b);
        int32_t iDup = -1;
        EXPECT_EQ(0, gr_CheckDuplicateNbs2(kTol3, 1e-3, a.get(), b.get(), &iDup)) << c.acName;
        EXPECT_EQ(c.iDup, iDup) << c.acName;
    }
}

} // namespace
