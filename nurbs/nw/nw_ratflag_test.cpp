// The rational flag of a curve decided from its weights.
#include "nurbs/nw/nw_ratflag.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

namespace {

TEST(NwStRatF, TheWeightsDecideAnUndeterminedFlag)
{
    const ZB_TOL zTol = {1e-6, 1e-12, 1e-3};
    const struct {
        const char* acCase;
        double dMiddleWeight;
        int32_t iFlagBefore;
        int32_t iFlagAfter;
    } aCase[] = {
        {"all weights 1", 1.0, -1, 0},
        {"weight 1 within the underflow tolerance", 1.0 + 1e-14, -1, 0},
        {"a weight of 2", 2.0, -1, 1},
        {"a determined flag is kept", 2.0, 0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        const double adPoint[] = {0, 0, 0, 1, 1, 1, 0, c.dMiddleWeight, 2, 0, 0, 1};
        const double adKnot[] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, nwStNURB2(3, 3, adPoint, adKnot, 3, 1, &pzCurve));
        pzCurve->ratflg = c.iFlagBefore;
        EXPECT_EQ(0, nwStRatF(&zTol, pzCurve));
        EXPECT_EQ(c.iFlagAfter, pzCurve->ratflg);
        nwFreNbs(&pzCurve);
    }
    EXPECT_EQ(1, nwStRatF(&zTol, nullptr));
}

} // namespace
