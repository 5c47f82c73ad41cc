/*
 * Checks the basis and surface derivative entries against independent results: a reference
 * recursion, difference quotients, a bilinear surface worked by hand, and each entry against its
 * span-numbered twin. The refusal tests compare return codes, and in part the message on top of
 * the error stack, which later failures cover, so the order of calls matters there. Surface
 * results travel through Diff, which gathers the six output arrays into one value.
 */
#include "nurbs/analysis/na_basis_diff.h"

#include "nurbs/analysis/NurbsAnalysisTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace natest;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class BasisDiffTest : public ProjectionTest {};

// Cubic over [0, 4] with a single knot at 1 and a double knot at 2.
const std::vector<double> kKnot = {0, 0, 0, 0, 1, 2, 2, 4, 4, 4, 4};
// Order and count add up to the 11 knots above. Spans are numbered 0 to 3: [0, 1], [1, 2], the
// empty [2, 2] and [2, 4].
const int32_t kOrd = 4, kCount = 7;

// Rows follow the argument order of nfDBdiff: Q, Qu, Qv, Quu, Qvv, Quv. Column 3 is the weight
// part.
struct Homogeneous {
    double q[6][4];
};

// Without piRet the call is expected to succeed; with it the code goes to the caller, who tests
// for a refusal. The result starts uninitialised, so it relies on nfDBdiff zeroing its outputs
// even when it fails.
Homogeneous Diff(const NF_SURFACE* s, double u, double v, int* piRet = nullptr)
{
    Homogeneous h;
    const int iRet = nfDBdiff(s, u, v, h.q[0], h.q[1], h.q[2], h.q[3], h.q[4], h.q[5]);
    if (piRet != nullptr)
        *piRet = iRet;
    else
        EXPECT_EQ(0, iRet);
    return h;
}

} // namespace

TEST_F(BasisDiffTest, BasisMatchesTheRecursiveDefinition)
{
    // Covers the range start, the single and the double knot, points inside spans and one just
    // short of the end.
    for (double t : {0.0, 0.4, 1.0, 1.7, 2.0, 3.1, 3.999}) {
        for (int32_t r = 1; r <= kOrd; ++r) {
            // Prefilled with -1 so that an entry left unwritten shows up as a mismatch.
            std::vector<double> N(kCount, -1.0);
            ASSERT_EQ(0, nfDbrCox(kOrd, kCount, kKnot.data(), t, r, N.data())) << t;
            double dSum = 0.0;
            for (int i = 0; i < kCount; ++i) {
                // Order r over the same knots: only the k - r + ... functions
                // of the span are kept; the reference holds them all.
                const double ref = i + r < static_cast<int>(kKnot.size()) ? ReferenceBasis(kKnot, i, r, t) : 0.0;
                EXPECT_NEAR(ref, N[i], 1e-14) << "t " << t << " r " << r << " i " << i;
                EXPECT_TRUE(std::isfinite(N[i]));
                dSum += N[i];
            }
            if (r == kOrd) {
                EXPECT_NEAR(1.0, dSum, 1e-14) << t;
            }
        }
    }
    // Order 1 is the indicator of the span of t; an inner knot starts its span.
    std::vector<double> N(kCount);
    // The knot 1 has index 4, so function 4 is the one that is 1 there and function 3 has already
    // ended.
    ASSERT_EQ(0, nfDbrCox(kOrd, kCount, kKnot.data(), 1.0, 1, N.data()));
    EXPECT_EQ(1.0, N[4]);
    EXPECT_EQ(0.0, N[3]);
    // At the range end: the last span, the limit from inside.
    std::vector<double> M(kCount);
    // At t = 4 the search stops at knot index 6, the start of [2, 4]. The last function changes by
    // about 1.5e-10 over the step of 1e-10, within the tolerance of 1e-9.
    ASSERT_EQ(0, nfDbrCox(kOrd, kCount, kKnot.data(), 4.0, kOrd, N.data()));
    ASSERT_EQ(0, nfDbrCox(kOrd, kCount, kKnot.data(), 4.0 - 1e-10, kOrd, M.data()));
    for (int i = 0; i < kCount; ++i)
        EXPECT_NEAR(M[i], N[i], 1e-9);
    EXPECT_EQ(1.0, N[kCount - 1]);
}

TEST_F(BasisDiffTest, SpanEntryClampsAndMatchesTheSearch)
{
    // Half of this must lie within the slack given by zbGetUflTol(), or the call just above 1
    // would be refused.
    const double e = 1e-12;
    std::vector<double> A(kCount), B(kCount), C(kCount);
    // Span 1 is [1, 2]: tt = 0.25 is t = 1.25.
    ASSERT_EQ(0, nfDbrCoxIs(kOrd, kCount, kKnot.data(), 1, 0.25, kOrd, A.data()));
    // 1.25 is exact in binary and both entries reach the same table with knot index 4, so the
    // values can be compared for equality.
    ASSERT_EQ(0, nfDbrCox(kOrd, kCount, kKnot.data(), 1.25, kOrd, B.data()));
    for (int i = 0; i < kCount; ++i)
        EXPECT_EQ(B[i], A[i]);
    // Just above 1: clamped to the end of span 1, the limit from inside.
    ASSERT_EQ(0, nfDbrCoxIs(kOrd, kCount, kKnot.data(), 1, 1.0 + e / 2, kOrd, A.data()));
    ASSERT_EQ(0, nfDbrCoxIs(kOrd, kCount, kKnot.data(), 1, 1.0, kOrd, C.data()));
    // The comparison stops short of 2 because nfDbrCox at 2 itself would move on to the span [2,
    // 4].
    ASSERT_EQ(0, nfDbrCox(kOrd, kCount, kKnot.data(), 2.0 - 1e-10, kOrd, B.data()));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(C[i], A[i]);
        EXPECT_NEAR(B[i], A[i], 1e-9);
    }
}

TEST_F(BasisDiffTest, BasisRefusesBadArguments)
{
    std::vector<double> N(kCount);
    const double* K = kKnot.data();
    struct Case {
        const char* name;
        int code;
        const char* comment;
        int iRet;
    };
    // The calls run while the table is being initialised, in the order written, so the error stack
    // ends with the last row. Each row breaks a single argument, which ties its code to one check.
    const Case aCase[] = {
        {"order 1", 1, "order less than 2.", nfDbrCox(1, kCount, K, 1.0, 1, N.data())},
        {"too few points", 2, "control points not enough.", nfDbrCox(kOrd, 3, K, 1.0, 1, N.data())},
        {"no knots", 3, "No input knot vector ?", nfDbrCox(kOrd, kCount, nullptr, 1.0, 1, N.data())},
        {"t below", 4, "given t out of range.", nfDbrCox(kOrd, kCount, K, -0.1, 1, N.data())},
        {"t above", 4, "given t out of range.", nfDbrCox(kOrd, kCount, K, 4.1, 1, N.data())},
        {"t NaN", 4, "given t out of range.", nfDbrCox(kOrd, kCount, K, NAN, 1, N.data())},
        {"order 0 asked", 5, "strange request order", nfDbrCox(kOrd, kCount, K, 1.0, 0, N.data())},
        {"order 5 asked", 5, "strange request order", nfDbrCox(kOrd, kCount, K, 1.0, 5, N.data())},
        {"no output", 6, "No input Nf(t) array ?", nfDbrCox(kOrd, kCount, K, 1.0, 2, nullptr)},
        {"local t far above", 4, "given t out of range.", nfDbrCoxIs(kOrd, kCount, K, 0, 1.01, 2, N.data())},
        {"span number past the last", 8, "span number out of range.",
         nfDbrCoxIs(kOrd, kCount, K, kCount - kOrd + 1, 0.5, 2, N.data())},
        {"negative span number", 8, "span number out of range.", nfDbrCoxIs(kOrd, kCount, K, -1, 0.5, 2, N.data())},
    };
    for (const Case& c : aCase)
        EXPECT_EQ(c.code, c.iRet) << c.name;
    // The last push is the last case's.
    EXPECT_EQ("nfDbrCoxIs", TopError().name);
    EXPECT_EQ("span number out of range.", TopError().comment);
}

TEST_F(BasisDiffTest, DerivativesOfARationalSurfaceAgreeWithDifferences)
{
    SurfacePtr s = RandomSurface(7);
    const double h = 1e-5;
    for (double u : {0.0, 0.37, 1.0, 2.2, 3.0}) {
        for (double v : {1.0, 1.25, 1.71, 2.0}) {
            SCOPED_TRACE(std::to_string(u) + ", " + std::to_string(v));
            const Homogeneous d = Diff(s.get(), u, v);
            const V3 P = ReferencePoint(s.get(), std::min(u, 3.0 - 1e-13), std::min(v, 2.0 - 1e-13));
            // The outputs are homogeneous, so the point appears only after division by the weight.
            ExpectNear3(P, (V3{d.q[0][0] / d.q[0][3], d.q[0][1] / d.q[0][3], d.q[0][2] / d.q[0][3]}).data(), 1e-9);
            // One-sided differences at the range ends and at the double knot
            // (where the second derivative jumps), central ones elsewhere.
            const double u0 = u + h > 3.0 ? u - h : u, u1 = u0 == u ? u + h : u;
            // Each pair of parameters is h apart and stays in the range: v = 1.25 gives 1.25 and
            // 1.25001, while v = 2 gives 1.99999 and 2.
            const double v0 = v + h > 2.0 ? v - h : v, v1 = v0 == v ? v + h : v;
            const Homogeneous du0 = Diff(s.get(), u0, v), du1 = Diff(s.get(), u1, v);
            const Homogeneous dv0 = Diff(s.get(), u, v0), dv1 = Diff(s.get(), u, v1);
            // Second derivatives are compared with differences of the first ones: Qu along u gives
            // Quu, Qv along v gives Qvv, and Qu along v gives Quv. The tolerance grows with the
            // derivative's size.
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR((du1.q[0][c] - du0.q[0][c]) / (u1 - u0), d.q[1][c], 1e-3 * (1 + std::fabs(d.q[1][c])));
                EXPECT_NEAR((dv1.q[0][c] - dv0.q[0][c]) / (v1 - v0), d.q[2][c], 1e-3 * (1 + std::fabs(d.q[2][c])));
                EXPECT_NEAR((du1.q[1][c] - du0.q[1][c]) / (u1 - u0), d.q[3][c], 1e-3 * (1 + std::fabs(d.q[3][c])));
                EXPECT_NEAR((dv1.q[2][c] - dv0.q[2][c]) / (v1 - v0), d.q[4][c], 1e-3 * (1 + std::fabs(d.q[4][c])));
                EXPECT_NEAR((dv1.q[1][c] - dv0.q[1][c]) / (v1 - v0), d.q[5][c], 1e-3 * (1 + std::fabs(d.q[5][c])));
            }
        }
    }
}

TEST_F(BasisDiffTest, BilinearSurfaceHasOnlyTheTwist)
{
    // Corners (0,0,0), (0,1,0), (2,0,0), (2,1,1) over [0, 2] x [0, 1].
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {2, 0, 0, 1}, {2, 1, 1, 1}}, {0, 0, 2, 2},
                               {0, 0, 1, 1});
    const Homogeneous d = Diff(s.get(), 0.5, 0.25);
    // Exact zeros can be expected because order 2 takes the branch that sets the second derivative
    // to 0 without computing it.
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(0.0, d.q[3][c]);
        EXPECT_EQ(0.0, d.q[4][c]);
    }
    // Twist (P11 - P10 - P01 + P00) / (du dv) = (0, 0, 1) / 2.
    const double adTwist[4] = {0, 0, 0.5, 0};
    // The weights are all 1, so their twist 1 - 1 - 1 + 1 vanishes and the fourth number is 0.
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(adTwist[c], d.q[5][c], 1e-15);
}

TEST_F(BasisDiffTest, PatchEntryEqualsTheParameterEntry)
{
    SurfacePtr s = RandomSurface(11);
    // Spans count the empty interval of the double knot: u span 2 is [1, 3]
    // (span 0 is [0, 1], span 1 is [1, 1]); v span 2 is [1.6, 2].
    Homogeneous p;
    // Local 0.25 of [1, 3] is u = 1.5 and local 0.5 of [1.6, 2] is v = 1.8, the parameters used
    // for Diff next.
    ASSERT_EQ(0, nfDBdiffPatch(s.get(), 2, 2, 0.25, 0.5, p.q[0], p.q[1], p.q[2], p.q[3], p.q[4], p.q[5]));
    const Homogeneous d = Diff(s.get(), 1.5, 1.8);
    for (int m = 0; m < 6; ++m)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(d.q[m][c], p.q[m][c], 1e-12) << m << " " << c;
    // The end of a span is its limit from inside, not the next span's start.
    ASSERT_EQ(0, nfDBdiffPatch(s.get(), 0, 0, 1.0, 0.0, p.q[0], p.q[1], p.q[2], p.q[3], p.q[4], p.q[5]));
    // Quu is the one compared, since a cubic's second derivative can jump at a double knot;
    // nfDBdiff at u = 1 itself would answer from [1, 3].
    const Homogeneous in = Diff(s.get(), 1.0 - 1e-9, 1.0);
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(in.q[3][c], p.q[3][c], 1e-5);

    struct Case {
        const char* name;
        int32_t iu, iv;
        double uu, vv;
        int code;
    };
    const Case aCase[] = {
        {"uu above", 0, 0, 1.1, 0.5, 2},  {"vv below", 0, 0, 0.5, -0.1, 3},
        {"u span past the last", 3, 0, 0.5, 0.5, 19}, {"negative v span", 0, -1, 0.5, 0.5, 19},
    };
    // p still holds the numbers of the successful call above, so the zeros found after a refusal
    // must come from the entry itself.
    for (const Case& c : aCase) {
        EXPECT_EQ(c.code, nfDBdiffPatch(s.get(), c.iu, c.iv, c.uu, c.vv, p.q[0], p.q[1], p.q[2], p.q[3], p.q[4],
                                        p.q[5]))
            << c.name;
        for (int m = 0; m < 6; ++m)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(0.0, p.q[m][k]) << c.name;
    }
}

TEST_F(BasisDiffTest, DiffRefusesBadSurfacesAndParameters)
{
    SurfacePtr s = RandomSurface(3);
    int iRet = 0;
    struct Case {
        const char* name;
        double u, v;
        int code;
        const char* comment;
    };
    const Case aCase[] = {
        {"u below", -0.01, 1.5, 4, "given u out of range."},
        {"u above", 3.01, 1.5, 4, "given u out of range."},
        {"v below", 1.0, 0.99, 5, "given v out of range."},
        {"v NaN", 1.0, NAN, 5, "given v out of range."},
    };
    // The surface covers [0, 3] by [1, 2], and each row leaves it in one parameter while the other
    // stays valid.
    for (const Case& c : aCase) {
        const Homogeneous h = Diff(s.get(), c.u, c.v, &iRet);
        EXPECT_EQ(c.code, iRet) << c.name;
        EXPECT_EQ(c.comment, TopError().comment) << c.name;
        EXPECT_EQ(0.0, h.q[0][3]) << c.name;
    }
    Diff(nullptr, 0, 0, &iRet);
    EXPECT_EQ(1, iRet);
    // Fewer points than the order is reported as 3, ahead of the range checks, which would index
    // the knots by these counts.
    s->vcpnt = 2;
    Diff(s.get(), 1.0, 1.5, &iRet);
    EXPECT_EQ(3, iRet);
    s->vcpnt = 5;
    // The count is put back first, so the order alone is at fault; 26 is beyond the largest order
    // accepted.
    s->uord = 26;
    Diff(s.get(), 1.0, 1.5, &iRet);
    EXPECT_EQ(2, iRet);
    s->uord = 4;
}
