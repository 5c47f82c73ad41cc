// Chord-length parameters and global interpolation.
#include "nurbs/nw/nw_interp.h"

#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

namespace {

const ZB_TOL kTol{1e-6, 1e-12, 1e-4};

TEST(NwParamPntsTest, ChordLengthsNormalised)
{
    const double adP[9] = {0, 0, 0, 3, 4, 0, 3, 4, 15};  // chords 5 and 15
    // Starts at -1 so that an entry left unwritten would show. The total length is 20, which puts
    // the middle point at 5 / 20.
    double adT[3] = {-1, -1, -1};
    ASSERT_EQ(0, nwParamPnts(&kTol, 0, 3, adP, adT));
    EXPECT_EQ(adT[0], 0.0);
    EXPECT_DOUBLE_EQ(adT[1], 0.25);
    EXPECT_EQ(adT[2], 1.0);
    const double adSame[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Three coincident points have total length 0, so there is nothing to divide by.
    EXPECT_EQ(11, nwParamPnts(&kTol, 0, 3, adSame, adT));
    ASSERT_EQ(0, nwParamPnts(&kTol, 0, 2, adSame, adT)) << "two points need no length";
    EXPECT_EQ(adT[1], 1.0);
    ASSERT_EQ(0, nwParamPnts(&kTol, 0, 1, adSame, adT));
    EXPECT_EQ(adT[0], 1.0) << "a single point's only parameter is the last one";
}

TEST(NwCvInterpTest, RefusesTooFewPointsForTheOrder)
{
    const double adP[6] = {0, 0, 0, 1, 0, 0};
    NW_CURVE* pz = nullptr;
    // A curve of order k needs at least k points. The next two calls go below the minimum of 2 for
    // order and for points, and the last one sits exactly on both.
    EXPECT_EQ(23, nwCvInterp(&kTol, 3, 2, adP, &pz));
    EXPECT_EQ(pz, nullptr);
    EXPECT_EQ(2, nwCvInterp(&kTol, 1, 2, adP, &pz));
    EXPECT_EQ(3, nwCvInterp(&kTol, 2, 1, adP, &pz));
    ASSERT_EQ(0, nwCvInterp(&kTol, 2, 2, adP, &pz));
    EXPECT_EQ(pz->ncpnt, 2);
    nwFreNbs(&pz);
}

} // namespace
