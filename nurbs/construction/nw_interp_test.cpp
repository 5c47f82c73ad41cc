// Chord-length parameters and global interpolation.
#include "nurbs/construction/nw_interp.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

const ZB_TOL kTol{1e-6, 1e-12, 1e-4};

// The total length is 5 + 15 = 20, so the middle parameter is 5 / 20 = 0.25. The ends compare
// exactly because 0.0 and 1.0 are assigned there, not computed.
TEST(NwParamPntsTest, ChordLengthsNormalised)
{
    const double adP[9] = {0, 0, 0, 3, 4, 0, 3, 4, 15};  // chords 5 and 15
    double adT[3] = {-1, -1, -1};
    ASSERT_EQ(0, nwParamPnts(&kTol, 0, 3, adP, adT));
    EXPECT_EQ(adT[0], 0.0);
    EXPECT_DOUBLE_EQ(adT[1], 0.25);
    EXPECT_EQ(adT[2], 1.0);
    // Coincident points sum to length 0, below undflw, hence code 11 for three of them. Lengths
    // are summed only for n > 2, so two such points still get 0 and 1.
    const double adSame[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(11, nwParamPnts(&kTol, 0, 3, adSame, adT));
    ASSERT_EQ(0, nwParamPnts(&kTol, 0, 2, adSame, adT)) << "two points need no length";
    EXPECT_EQ(adT[1], 1.0);
    // With n = 1 the first and the last entry are the same element, and the 1.0 is stored after
    // the 0.0.
    ASSERT_EQ(0, nwParamPnts(&kTol, 0, 1, adSame, adT));
    EXPECT_EQ(adT[0], 1.0) << "a single point's only parameter is the last one";
}

TEST(NwCvInterpTest, RefusesTooFewPointsForTheOrder)
{
    const double adP[6] = {0, 0, 0, 1, 0, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(23, nwCvInterp(&kTol, 3, 2, adP, &pz));
    EXPECT_EQ(pz, nullptr);
    EXPECT_EQ(2, nwCvInterp(&kTol, 1, 2, adP, &pz));
    EXPECT_EQ(3, nwCvInterp(&kTol, 2, 1, adP, &pz));
    // Order 2 needs no solve: the points themselves become the control points, over knots 0, 0, 1,
    // 1.
    ASSERT_EQ(0, nwCvInterp(&kTol, 2, 2, adP, &pz));
    EXPECT_EQ(pz->ncpnt, 2);
    nwFreNbs(&pz);
}

// Through every point at its chord-length parameter, for orders up to the
// point count (k = n: one Bezier segment), on random point rows.
TEST(NwCvInterpTest, PassesThroughEveryPointAtItsParameter)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> U(-5.0, 5.0);
    // Order 2 is absent because it bypasses the band solve. The counts k and k + 1 give no inner
    // knot and one; 17 and 60 give a matrix wider than its band.
    for (int32_t k : {3, 4, 5, 6}) {
        for (int32_t n : {k, k + 1, 17, 60}) {
            std::vector<double> vP(3 * static_cast<size_t>(n));
            for (double& d : vP)
                d = U(rng);
            std::vector<double> vT(static_cast<size_t>(n));
            // nwCvInterp computes its parameters by the same call, so vT holds the values it
            // interpolated at.
            ASSERT_EQ(0, nwParamPnts(&kTol, k, n, vP.data(), vT.data()));
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, nwCvInterp(&kTol, k, n, vP.data(), &pz)) << k << " " << n;
            ASSERT_EQ(n, pz->ncpnt);
            for (int32_t i = 0; i < n; ++i) {
                double q[3];
                ASSERT_EQ(0, nwGtPtVc(&kTol, 0, vT[i], pz, q, nullptr, nullptr));
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(vP[3 * i + c], q[c], 1e-9) << "k " << k << " n " << n << " point " << i;
            }
            if (k == n) {
                // No averaged knot exists when k = n: the 2k knots are k copies of the first
                // parameter and k of the last, exact 0 and 1, so no tolerance is needed.
                for (int32_t i = 0; i < k; ++i) {
                    EXPECT_EQ(0.0, pz->knot[i]);
                    EXPECT_EQ(1.0, pz->knot[k + i]);
                }
            }
            nwFreNbs(&pz);
        }
    }
}

// Rows the solve cannot take: a repeated interior point gives two equal
// parameters and two equal matrix rows, a NaN coordinate a parameter
// outside every knot span. Each fails with its code and leaves no curve.
TEST(NwCvInterpTest, SingularAndUnsearchableRowsAreRefused)
{
    struct Case {
        const char* name;
        int32_t iCode;
        const char* acComment;
        std::vector<double> vP;
    };
    const double dNan = std::nan("");
    // Points three and four of the first row coincide, and their equal matrix rows lead to a zero
    // pivot, code 33. In the second row the total length becomes NaN, which passes the undflw test
    // since comparisons with NaN are false; dividing by it turns each interior parameter into NaN,
    // and row 1 finds no span, code 31.
    const Case kCases[] = {
        {"repeated point", 33, "hxLEqGauss", {0, 0, 0, 1, 0, 0, 2, 1, 0, 2, 1, 0, 3, 0, 1, 4, 2, 1}},
        {"NaN coordinate", 31, "nwGetIs", {0, 0, 0, 1, 0, 0, 2, dNan, 0, 3, 0, 1, 4, 2, 1}},
    };
    for (const Case& x : kCases) {
        erClear();
        NW_CURVE* pz = nullptr;
        const int32_t n = static_cast<int32_t>(x.vP.size() / 3);
        EXPECT_EQ(x.iCode, nwCvInterp(&kTol, 4, n, x.vP.data(), &pz)) << x.name;
        EXPECT_EQ(nullptr, pz) << x.name;
        int32_t nEntry = 0;
        erGetNum(&nEntry);
        ASSERT_GT(nEntry, 0) << x.name;
        // The newest record is the one to check: nwCvInterp pushes its own after any that nwGetIs
        // left.
        const ER_STACK_ENTRY& e = zbGetErrorStack()->aEntry[nEntry - 1];
        EXPECT_STREQ("nwCvInterp", e.acName) << x.name;
        EXPECT_STREQ(x.acComment, e.acComment) << x.name;
        erClear();
    }
}

// A long row: the band solve keeps memory and time linear (a dense matrix
// of this size would take 3.2 GB).
TEST(NwCvInterpTest, LongRowsSolveInTheBand)
{
    const int32_t n = 20000;
    std::vector<double> vP(3 * static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const double a = 0.001 * i;
        vP[3 * i] = std::cos(a);
        vP[3 * i + 1] = std::sin(a);
        vP[3 * i + 2] = 0.01 * a;
    }
    const auto t0 = std::chrono::steady_clock::now();
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwCvInterp(&kTol, 4, n, vP.data(), &pz));
    // The time is taken before the parameters are recomputed below, so it covers the interpolation
    // alone.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 10.0);
    std::vector<double> vT(static_cast<size_t>(n));
    ASSERT_EQ(0, nwParamPnts(&kTol, 4, n, vP.data(), vT.data()));
    for (int32_t i : {0, 1, 777, 12345, n - 2, n - 1}) {
        double q[3];
        ASSERT_EQ(0, nwGtPtVc(&kTol, 0, vT[i], pz, q, nullptr, nullptr));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(vP[3 * i + c], q[c], 1e-9) << i;
    }
    nwFreNbs(&pz);
}

} // namespace
