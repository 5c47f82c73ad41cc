// The rational flag of a curve decided from its weights.
#include "nurbs/nw/nw_ratflag.h"

#include "nurbs/nw/nw_eval.h"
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

// A 2D curve with an undetermined flag stores (u w, v w, w); found
// polynomial it must be stored as (u, v), or every later read of the
// control points is shifted. The flag change goes through the header.
TEST(NwStRatF, A2DCurveChangesItsStorageWithItsFlag)
{
    const ZB_TOL zTol = {1e-6, 1e-12, 1e-3};
    const struct {
        const char* acCase;
        double w;
        int32_t iFlag;
        int32_t nComponent;
    } aCase[] = {
        {"unit weights", 1.0, 0, 2},
        {"a real weight", 2.0, 1, 3},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        // Homogeneous input: the middle point is (1, 1) with weight w.
        const double adPoint[] = {0, 0, 0, 1, c.w, c.w, 0, c.w, 2, 0, 0, 1};
        const double adKnot[] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, nwStNURB2(3, 3, adPoint, adKnot, 2, -1, &pzCurve));
        double adBefore[4];
        ASSERT_EQ(0, nwGetXYZW(pzCurve, 1, adBefore));
        pzCurve->chghdr.dirty = 0;
        ASSERT_EQ(0, nwStRatF(&zTol, pzCurve));
        EXPECT_EQ(c.iFlag, pzCurve->ratflg);
        EXPECT_EQ(2, pzCurve->dim);
        int32_t n = 0;
        ASSERT_EQ(0, nwGetCmpCtp(pzCurve, &n));
        EXPECT_EQ(c.nComponent, n);
        for (int32_t i = 0; i < 3; ++i) {
            double adP[4];
            ASSERT_EQ(0, nwGetXYZW(pzCurve, i, adP));
            const double w = adP[3];
            const double adExpected[3][2] = {{0, 0}, {1, 1}, {2, 0}};
            EXPECT_DOUBLE_EQ(adExpected[i][0], adP[0] / w) << "point " << i;
            EXPECT_DOUBLE_EQ(adExpected[i][1], adP[1] / w) << "point " << i;
            EXPECT_DOUBLE_EQ(i == 1 ? c.w : 1.0, w) << "point " << i;
        }
        EXPECT_EQ(1, pzCurve->chghdr.dirty);
        nwFreNbs(&pzCurve);
    }
}

} // namespace
