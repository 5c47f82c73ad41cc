// Two-point lines and parameter steps.
#include "nurbs/construction/nw_line_step.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

namespace {

const ZB_TOL kTol{1e-4, 1e-10, 1e-3};

TEST(NwLineStepTest, TheStepMovesALineByThePointTolerance)
{
    // A 3-4-5 line: length 5 over the single span [0, 1], so the step is the same at any t inside
    // it.
    const double a[3] = {0, 0, 0}, b[3] = {3, 4, 0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwCreateLinearNbc(a, b, &pz));
    double adMid[3];
    ASSERT_EQ(0, nwGtPtVc(&kTol, 0, 0.5, pz, adMid, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(adMid[0], 1.5);
    EXPECT_DOUBLE_EQ(adMid[1], 2.0);
    double dStep = 0.0;
    ASSERT_EQ(0, nwStEPST(&kTol, 0.3, pz, &dStep));
    EXPECT_NEAR(dStep, 1e-4 / 5.0, 1e-18) << "span 1 x pc / length 5";
    EXPECT_EQ(1, nwStEPST(&kTol, 2.0, pz, &dStep)) << "outside the range";
    // The refused call gets a copy of the pointer, so pz still refers to the curve for nwFreNbs.
    NW_CURVE* pzTaken = pz;
    EXPECT_NE(0, nwCreateLinearNbc(a, b, &pzTaken)) << "the out pointer must hold null";
    nwFreNbs(&pz);
}

} // namespace
