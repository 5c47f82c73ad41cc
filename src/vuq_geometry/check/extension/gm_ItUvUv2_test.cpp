// Crossings of UV lines on the unit square: the hand-worked pair of two
// crossing diagonals, parallel lines apart, and a collinear overlap that
// the retry mode reports as ambiguous.
#include "vuq_geometry/check/extension/gm_ItUvUv.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};

// Straight line with parameter range 0 to 1, so the parameter is the fraction of the way from the
// first point to the second. The caller frees the curve with nwFreNbs.
NW_CURVE* UvLine(double u0, double v0, double u1, double v1)
{
    const double adCpnt[8] = {u0, v0, 0, 1, u1, v1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &pz));
    return pz;
}

NF_SURFACE* UnitSquare()
{
    // The corners run with v fastest, which makes x equal to u and y equal to v.
    const double adCpnt[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pz));
    return pz;
}

TEST(GmItUvUv2, CrossingPairsAndAmbiguousOverlap)
{
    NF_SURFACE* pzSurface = UnitSquare();
    struct Case {
        std::vector<double> a, b;
        int bRetry;
        int iRc;
        std::vector<double> vPair;
    };
    // (0, 0)-(1, 1) meets (0, 0.5)-(1, 0.3) where t = 0.5 - 0.2 t.
    const double t = 0.5 / 1.2;
    // Both lines of the first case have u equal to their parameter, so the pair is 0.4167 twice.
    // In the third case the lines share v = 0.2 from u = 0.3 to 0.6, which has no single crossing
    // point.
    const Case az[] = {{{0, 0, 1, 1}, {0, 0.5, 1, 0.3}, 1, 0, {t, t}},
                       {{0, 0.2, 1, 0.2}, {0, 0.6, 1, 0.6}, 1, 0, {}},
                       {{0, 0.2, 0.6, 0.2}, {0.3, 0.2, 1, 0.2}, 1, -2, {}}};
    for (const Case& c : az) {
        NW_CURVE* pz1 = UvLine(c.a[0], c.a[1], c.a[2], c.a[3]);
        NW_CURVE* pz2 = UvLine(c.b[0], c.b[1], c.b[2], c.b[3]);
        // With -1 as the start, the count of 0 for parallel lines must have been written by the
        // call.
        int32_t n = -1;
        double* pd = nullptr;
        EXPECT_EQ(c.iRc, gm_ItUvUv2(pzSurface, pz1, pz2, nullptr, nullptr, nullptr, nullptr, kTol, nullptr,
                                    c.bRetry, &n, &pd));
        if (c.iRc == 0) {
            // Two doubles make one pair. Stopping on a wrong count keeps the loop below within pd.
            ASSERT_EQ(static_cast<int>(c.vPair.size() / 2), n);
            for (size_t k = 0; k < c.vPair.size(); ++k)
                EXPECT_NEAR(c.vPair[k], pd[k], 1e-9);
        }
        // Reached in the -2 case too, where pd is still null.
        void* p = pd;
        ax_free(&p);
        nwFreNbs(&pz1);
        nwFreNbs(&pz2);
    }
    nfFreNbf(&pzSurface);
}

} // namespace
