// The cubic through points with end tangents scaled by the end spans.
#include "gr_geometry/extension_vertex/gr_InterpolPntsWithEndTangents.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

namespace {

const double kTol[3] = {1e-4, 1e-10, 1e-3};

// Three points 0, 1, 3 along x: chord parameters 0, 1/3, 1. The tangent
// of a uniform run along the line is its chord: x(t) = 3 t exactly.
TEST(GrInterpolPntsWithEndTangentsTest, TangentsOfTheChordsKeepAStraightRowUniform)
{
    const double adP[9] = {0, 0, 0, 1, 0, 0, 3, 0, 0}, adS[3] = {1, 0, 0}, adE[3] = {2, 0, 0};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, gr_InterpolPntsWithEndTangents(kTol, 3, adP, adS, adE, &pz));
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    for (double t : {0.0, 0.2, 1.0 / 3, 0.7, 1.0}) {
        double adQ[3];
        ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t, pz, adQ, nullptr, nullptr));
        EXPECT_NEAR(adQ[0], 3.0 * t, 1e-12) << t;
        EXPECT_NEAR(adQ[1], 0.0, 1e-15) << t;
    }
    nwFreNbs(&pz);
}

TEST(GrInterpolPntsWithEndTangentsTest, RowsWithoutLengthOrPointsAreRefused)
{
    const double adSame[6] = {1, 1, 1, 1, 1, 1}, adT[3] = {1, 0, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(2, gr_InterpolPntsWithEndTangents(kTol, 2, adSame, adT, adT, &pz));
    EXPECT_EQ(1, gr_InterpolPntsWithEndTangents(kTol, 1, adSame, adT, adT, &pz));
    EXPECT_EQ(pz, nullptr);
}

} // namespace
