/*
 * Raises a surface in v and then in u, compares shapes by sampling, and checks the refused and
 * do-nothing requests.
 */
#include "nurbs/nf/nf_elevate.h"

#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

TEST(NfElevate, DirectionElevationKeepsShape)
{
    erClear();
    NF_SURFACE* pzSurface = WavySurface();
    NF_SURFACE* pzResult = nullptr;
    ASSERT_EQ(nfDupNbf(&kTol, 1, 5, pzSurface, &pzResult), 0);
    EXPECT_EQ(pzResult->vord, 5);
    EXPECT_EQ(pzResult->uord, 4);
    EXPECT_EQ(std::vector<double>(pzResult->uknot, pzResult->uknot + 9),
              std::vector<double>(pzSurface->uknot, pzSurface->uknot + 9));
    // Order 5 with 9 points means (9 - 1) / 4 = 2 Bezier segments in v.
    EXPECT_EQ(pzResult->vcpnt, 9);
    EXPECT_LT(MaxSurfDeviation(pzSurface, pzResult, 0, 1, 0, 2), 1e-12);
    nfFreNbf(&pzResult);
    // nfDupNbf refuses a non-null result pointer, so this call relies on nfFreNbf having set it
    // back to null.
    ASSERT_EQ(nfDupNbf(&kTol, 0, 6, pzSurface, &pzResult), 0);
    EXPECT_EQ(pzResult->uord, 6);
    EXPECT_EQ(pzResult->vcpnt, 4);
    EXPECT_LT(MaxSurfDeviation(pzSurface, pzResult, 0, 1, 0, 2), 1e-12);
    nfFreNbf(&pzResult);

    EXPECT_EQ(nfDupNbf(&kTol, 0, 4, pzSurface, &pzResult), 0);
    EXPECT_EQ(pzResult, nullptr);
    EXPECT_EQ(nfDupNbf(&kTol, 0, 3, pzSurface, &pzResult), 3);
    EXPECT_EQ(Top().strComment, "target order < current order");
    EXPECT_EQ(nfDu1Nbf(&kTol, 0, nullptr, &pzResult), 1);
    nfFreNbf(&pzSurface);
    erClear();
}

} // namespace
