// The fast path of curve point evaluation through the polynomial form
// (segment hint, three coordinates for a non-rational form, no error-stack
// look-ups) against the form evaluated the plain way: bisection over the
// segments and Horner's rule on all four coordinates, one at a time. Same
// algorithm, so the same bits.
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/nw/nw_poly.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>

using namespace evaltest;

namespace {

// The form evaluated as its description reads, without any shortcut.
// Returns false where the form refuses t.
bool PlainFormPoint(const NW_POLYCURVE* pzPol, double t, int side, double* adPnt, double* adD1, double* adD2)
{
    const int32_t nSeg = pzPol->nseg;
    const NW_POLYSEGMENT* aSeg = pzPol->seg;
    // The negated test also refuses a NaN parameter, as the evaluator under test does.
    if (!(t >= aSeg[0].tbgn && t <= aSeg[nSeg - 1].tend))
        return false;
    // Keeps aSeg[lo].tbgn <= t, which the range check above establishes for lo = 0, while hi stays
    // the last candidate. With segments starting at 0, 0.7, 1.1, 2.5, 2.6, 3.9, 4.4 and t = 1, the
    // probes are 3 (hi becomes 2), 1 (lo becomes 1) and 2 (hi becomes 1), which ends at segment 1.
    int32_t lo = 0, hi = nSeg - 1, probe = nSeg / 2;
    while (lo < hi) {
        if (aSeg[probe].tbgn <= t)
            lo = probe;
        else
            hi = probe - 1;
        // Rounding up makes the next probe larger than lo while candidates remain; rounding down
        // could probe lo again and never finish.
        const int32_t next = (lo + hi + 1) / 2;
        if (next == lo)
            break;
        probe = next;
    }
    // Just at a joint, within undflw of a segment's start, does side 1 give the left-hand segment;
    // the first segment has no left neighbour.
    if (side == 1 && nSeg > 1 && lo > 0 && std::fabs(t - aSeg[lo].tbgn) < kTol.undflw)
        --lo;
    const NW_POLYSEGMENT& z = aSeg[lo];
    const int32_t deg = pzPol->deg;
    // The coefficients are in s, which runs from 0 to 1 over the segment, so each derivative in t
    // gains a factor b. On [2.5, 2.6], t = 2.55 gives b = 10 and s = 0.5, and a second derivative
    // is scaled by 100, up to rounding.
    const double b = 1.0 / (z.tend - z.tbgn);
    const double s = (t - z.tbgn) * b;
    const double* c = z.coef;
    double A[4], A1[4] = {0, 0, 0, 0}, A2[4] = {0, 0, 0, 0};
    // Runs over the weight as well, even for a form that is not rational, where the fast path
    // leaves it out; the other three results must not differ by a bit for that.
    for (int k = 0; k < 4; ++k) {
        A[k] = c[deg * 4 + k];
        for (int32_t j = deg - 1; j >= 0; --j)
            A[k] = A[k] * s + c[j * 4 + k];
        if (deg >= 1) {
            // For degree 3 this builds (3 c3 s + 2 c2) s + c1. Each coefficient is multiplied by
            // its factor before it is added, in the same order as the fast path, because another
            // grouping could round differently.
            A1[k] = deg * c[deg * 4 + k];
            for (int32_t j = deg - 2; j >= 0; --j)
                A1[k] = A1[k] * s + (j + 1) * c[(j + 1) * 4 + k];
        }
        if (deg >= 2) {
            // For degree 3 this builds 6 c3 s + 2 c2: the leading factor is 2 * 3 and the single
            // pass, j = 0, adds 1 * 2 * c2.
            A2[k] = static_cast<double>(deg - 1) * deg * c[deg * 4 + k];
            for (int32_t j = deg - 3; j >= 0; --j)
                A2[k] = A2[k] * s + static_cast<double>(j + 1) * (j + 2) * c[(j + 2) * 4 + k];
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (pzPol->ratflg == 0) {
            adPnt[k] = A[k];
            adD1[k] = b * A1[k];
            adD2[k] = b * b * A2[k];
        } else {
            const double w = A[3];
            const double P = A[k] / w;
            // From A = P w follows A' = P' w + P w', so Q / w is the first derivative in s. Q is
            // used again in the second derivative, and the products there must stay grouped as in
            // the fast path to keep the bits equal.
            const double Q = A1[k] - P * A1[3];
            adPnt[k] = P;
            adD1[k] = b * Q / w;
            adD2[k] = b * b * (A2[k] - P * A2[3] - 2.0 * A1[3] * Q / w) / w;
        }
    }
    return true;
}

// Comparing bit patterns tells 0.0 from -0.0 and lets a NaN match an identical NaN, neither of
// which == does. memcpy reads the bytes without breaking the aliasing rules.
uint64_t Bits(double d)
{
    uint64_t u = 0;
    std::memcpy(&u, &d, sizeof(u));
    return u;
}

::testing::AssertionResult SameBits(const double* a, const double* b)
{
    // Stops at the first component that differs. The message prints with the stream's default
    // precision, so two values that differ in the last bits can look the same in it.
    for (int k = 0; k < 3; ++k) {
        if (Bits(a[k]) != Bits(b[k]))
            return ::testing::AssertionFailure() << "component " << k << ": " << a[k] << " vs " << b[k];
    }
    return ::testing::AssertionSuccess();
}

// One curve to evaluate. nOrd is the order, degree plus one, and vdKnot needs nOrd + vPoint.size()
// entries: the cubics have 4 + 10 = 14.
struct CurveCase {
    const char* acName;
    int32_t nOrd;
    std::vector<V4> vPoint;
    std::vector<double> vdKnot;
    int32_t nDim;
    int32_t iRat;
};

std::vector<V4> Wave(int n, bool bRational)
{
    // The rational weights are 1 + 0.5 sin(...), so they stay between 0.5 and 1.5 and the quotient
    // never divides by zero.
    std::vector<V4> v;
    for (int i = 0; i < n; ++i)
        v.push_back({1.0 * i, 2.0 * std::sin(0.7 * i), std::cos(0.3 * i), bRational ? 1.0 + 0.5 * std::sin(1.3 * i) : 1.0});
    return v;
}

// Cubics (the compiled-in degree) and other degrees (the general loops),
// simple and multiple interior knots, rational and not, 2D and 3D.
std::vector<CurveCase> Cases()
{
    // kSimple has seven non-empty spans. kMultiple has seven knot intervals from 0 to 4 but four
    // that are not empty, so segment numbers and knot numbers part ways. At its triple knot a
    // cubic need only be continuous, so taking the wrong side there can show in the derivatives.
    const std::vector<double> kSimple = {0, 0, 0, 0, 0.7, 1.1, 2.5, 2.6, 3.9, 4.4, 6, 6, 6, 6};
    const std::vector<double> kMultiple = {0, 0, 0, 0, 1, 1, 2, 3, 3, 3, 4, 4, 4, 4};
    return {
        {"cubic", 4, Wave(10, false), kSimple, 3, 0},
        {"rational cubic", 4, Wave(10, true), kSimple, 3, 1},
        {"cubic with double and triple knots", 4, Wave(10, false), kMultiple, 3, 0},
        {"rational cubic with double and triple knots", 4, Wave(10, true), kMultiple, 3, 1},
        {"2D rational cubic", 4, Wave(10, true), kSimple, 2, 1},
        {"line segments", 2, Wave(5, false), {0, 0, 1, 1.5, 4, 5, 5}, 3, 0},
        {"rational quadratic", 3, Wave(6, true), {0, 0, 0, 0.5, 0.5, 2, 3, 3, 3}, 3, 1},
        {"quintic", 6, Wave(9, false), {0, 0, 0, 0, 0, 0, 1, 2, 2.5, 4, 4, 4, 4, 4, 4}, 3, 0},
        {"rational septic", 8, Wave(9, true), {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2}, 3, 1},
    };
}

// Every knot (span ends, joints of multiple knots), the middle of every
// span, a sweep up and down, pairs that jump between the first and last
// spans (no hint helps there) and a scramble.
std::vector<double> Parameters(const NW_CURVE* pzCrv)
{
    const double* u = pzCrv->knot;
    // The curve's range runs from knot mord - 1 to knot ncpnt; for kSimple these are knots 3 and
    // 10, giving 0 to 6.
    const double a = u[pzCrv->mord - 1], b = u[pzCrv->ncpnt];
    std::vector<double> v;
    for (int32_t i = pzCrv->mord - 1; i <= pzCrv->ncpnt; ++i) {
        v.push_back(u[i]);
        // The last knot of the range has no span after it. In an empty span the middle is the knot
        // itself, which merely repeats a parameter.
        if (i < pzCrv->ncpnt)
            v.push_back(0.5 * (u[i] + u[i + 1]));
    }
    // The sweeps must end exactly on a and b, since the test demands that the plain evaluation
    // accept each parameter. All the cases start at 0 and end on small whole numbers, so (b - a) *
    // 100 / 100.0 is exact.
    for (int i = 0; i <= 100; ++i)
        v.push_back(a + (b - a) * i / 100.0);
    for (int i = 100; i >= 0; --i)
        v.push_back(a + (b - a) * i / 100.0);
    for (int i = 0; i < 40; ++i) {
        v.push_back(a + (b - a) * 0.001 * i);
        v.push_back(b - (b - a) * 0.001 * i);
    }
    for (int i = 0; i < 100; ++i) {
        // Taking the fractional part keeps t within the range while consecutive values jump about:
        // 0, 0.618, 0.236, 0.854 and so on.
        const double f = i * 0.6180339887498949;
        v.push_back(a + (b - a) * (f - std::floor(f)));
    }
    return v;
}

using PolyFastPath = EvalTest;

} // namespace

TEST_F(PolyFastPath, SameBitsAsThePlainEvaluation)
{
    for (const CurveCase& zCase : Cases()) {
        SCOPED_TRACE(zCase.acName);
        CurvePtr c = MakeCurve(zCase.nOrd, zCase.vPoint, zCase.vdKnot, zCase.nDim, zCase.iRat);
        ASSERT_NE(nullptr, c);
        // Attaches the form to the curve. The pointer read next is null without it, and there
        // would be nothing to compare.
        ASSERT_EQ(0, ac_PrepareNbcPolynomial(c.get()));
        const NW_POLYCURVE* pzPol = c->plcurv;
        ASSERT_NE(nullptr, pzPol);
        EXPECT_EQ(zCase.iRat, pzPol->ratflg);
        for (double t : Parameters(c.get())) {
            SCOPED_TRACE(testing::Message() << "t " << t);
            double aP[3], aD1[3], aD2[3];
            ASSERT_TRUE(PlainFormPoint(pzPol, t, 0, aP, aD1, aD2));
            for (int req = 0; req <= 2; ++req) {
                // The 7s mark outputs that a lower request must leave untouched; the results are
                // checked against them below.
                double p[3] = {7, 7, 7}, d1[3] = {7, 7, 7}, d2[3] = {7, 7, 7};
                ASSERT_EQ(0, nwCvDiff(&kTol, req, t, c.get(), p, d1, d2));
                EXPECT_TRUE(SameBits(aP, p)) << "point, request " << req;
                if (req >= 1) {
                    EXPECT_TRUE(SameBits(aD1, d1)) << "first derivative, request " << req;
                } else {
                    EXPECT_EQ(7, d1[0]) << "request 0 leaves the first derivative alone";
                }
                if (req == 2) {
                    EXPECT_TRUE(SameBits(aD2, d2));
                } else {
                    EXPECT_EQ(7, d2[0]);
                }
            }
            double p[3], d1[3];
            ASSERT_EQ(0, nwGtPtVc(&kTol, 1, t, c.get(), p, d1, nullptr));
            EXPECT_TRUE(SameBits(aP, p));
            EXPECT_TRUE(SameBits(aD1, d1));
            ASSERT_EQ(0, nwGtPtVc(&kTol, 0, t, c.get(), p, nullptr, nullptr));
            EXPECT_TRUE(SameBits(aP, p));
            // Goes last because it overwrites aP, aD1 and aD2, which the checks above need as side
            // 0 results. Away from a joint both sides pick the same segment.
            for (int side = 0; side <= 1; ++side) {
                double q[3], q1[3], q2[3];
                ASSERT_TRUE(PlainFormPoint(pzPol, t, side, aP, aD1, aD2));
                ASSERT_EQ(0, nwGtPtVP2(&kTol, pzPol, t, side, q, q1, q2));
                EXPECT_TRUE(SameBits(aP, q)) << "side " << side;
                EXPECT_TRUE(SameBits(aD1, q1)) << "side " << side;
                EXPECT_TRUE(SameBits(aD2, q2)) << "side " << side;
            }
        }
        // Checked once per curve, after all its parameters, so any entry logged along the way
        // shows up here.
        EXPECT_EQ(0, ErrorCount());
    }
}

TEST_F(PolyFastPath, ResultsDoNotDependOnTheOrderOfCalls)
{
    // The same parameters forward, backward and shuffled, on the form and on
    // a copy whose hint starts afresh: every answer the same.
    for (const CurveCase& zCase : Cases()) {
        SCOPED_TRACE(zCase.acName);
        CurvePtr c = MakeCurve(zCase.nOrd, zCase.vPoint, zCase.vdKnot, zCase.nDim, zCase.iRat);
        ASSERT_EQ(0, ac_PrepareNbcPolynomial(c.get()));
        std::vector<double> vT = Parameters(c.get());
        // Holds the point in entries 0 to 2 and the first derivative in 3 to 5, in the order of
        // vT, as the reference for the shuffled pass.
        std::vector<std::array<double, 6>> vFirst;
        for (double t : vT) {
            std::array<double, 6> a{};
            ASSERT_EQ(0, nwGtPtVc(&kTol, 1, t, c.get(), a.data(), a.data() + 3, nullptr));
            vFirst.push_back(a);
        }
        std::vector<size_t> vOrder(vT.size());
        // 7919 is prime and larger than the list, which has about 400 entries, so the products
        // visit each index exactly once. With 397 entries the second one visited is 7919 % 397 =
        // 376.
        for (size_t i = 0; i < vOrder.size(); ++i)
            vOrder[i] = (i * 7919) % vOrder.size();
        for (size_t i : vOrder) {
            double p[3], d[3];
            NW_POLYCURVE* pzFresh = nullptr;
            ASSERT_EQ(0, nwCpyCvp(c->plcurv, &pzFresh));
            ASSERT_EQ(0, nwGtPtVP(&kTol, pzFresh, vT[i], 1, p, d, nullptr));
            // The results are already in the local arrays, so the copy can be freed before the
            // comparisons.
            nwFreCrP(&pzFresh);
            EXPECT_TRUE(SameBits(vFirst[i].data(), p));
            EXPECT_TRUE(SameBits(vFirst[i].data() + 3, d));
            // The curve's own form carries the hint left by the previous shuffled call, in
            // contrast to the new copy above.
            ASSERT_EQ(0, nwGtPtVc(&kTol, 1, vT[i], c.get(), p, d, nullptr));
            EXPECT_TRUE(SameBits(vFirst[i].data(), p));
            EXPECT_TRUE(SameBits(vFirst[i].data() + 3, d));
        }
    }
}

TEST_F(PolyFastPath, AStaleOrWildHintIsOnlyAGuess)
{
    CurvePtr c = MakeCurve(4, Wave(10, true), {0, 0, 0, 0, 0.7, 1.1, 2.5, 2.6, 3.9, 4.4, 6, 6, 6, 6}, 3, 1);
    ASSERT_EQ(0, ac_PrepareNbcPolynomial(c.get()));
    NW_POLYCURVE* pzPol = c->plcurv;
    // The form has seven segments, so the list holds negative hints, valid ones and ones past the
    // end. Hint 3 answers t = 2.55 directly (2.5 <= 2.55 < 2.6), hint 0 answers t = 0.7 through
    // its successor, and an unusable hint falls back to bisection.
    for (int32_t iHint : {-5, -1, 0, 3, pzPol->nseg - 1, pzPol->nseg, pzPol->nseg + 1, 1 << 30}) {
        for (double t : {0.0, 0.7, 1.0, 2.55, 5.0, 6.0}) {
            SCOPED_TRACE(testing::Message() << "hint " << iHint << ", t " << t);
            pzPol->hint = iHint;
            double p[3], d1[3], d2[3], q[3], q1[3], q2[3];
            ASSERT_EQ(0, nwCvDiff(&kTol, 2, t, c.get(), p, d1, d2));
            ASSERT_TRUE(PlainFormPoint(pzPol, t, 0, q, q1, q2));
            EXPECT_TRUE(SameBits(q, p));
            EXPECT_TRUE(SameBits(q1, d1));
            EXPECT_TRUE(SameBits(q2, d2));
            // A call leaves the segment it used as the new hint, so even a wild value is replaced
            // by a valid index.
            EXPECT_GE(pzPol->hint, 0);
            EXPECT_LT(pzPol->hint, pzPol->nseg);
        }
    }
}

TEST_F(PolyFastPath, ParametersTheFormRefuses)
{
    CurvePtr c = MakeCurve(4, Wave(10, true), {0, 0, 0, 0, 0.7, 1.1, 2.5, 2.6, 3.9, 4.4, 6, 6, 6, 6}, 3, 1);
    // Has the same data as c but is not prepared, so it supplies the reference for parameters that
    // the form turns down.
    CurvePtr plain = MakeCurve(4, Wave(10, true), {0, 0, 0, 0, 0.7, 1.1, 2.5, 2.6, 3.9, 4.4, 6, 6, 6, 6}, 3, 1);
    ASSERT_EQ(0, ac_PrepareNbcPolynomial(c.get()));
    // Outside by less than undflw: the de Boor evaluation answers, and the
    // form's refusal leaves nothing on the error stack.
    for (double t : {-0.4e-12, 6.0 + 0.4e-12}) {
        SCOPED_TRACE(t);
        for (int req = 0; req <= 2; ++req) {
            double p[3], d1[3], d2[3], q[3], q1[3], q2[3];
            ASSERT_EQ(0, nwCvDiff(&kTol, req, t, c.get(), p, d1, d2));
            ASSERT_EQ(0, ap_GtPtVc(&kTol, req, t, plain.get(), q, q1, q2));
            EXPECT_TRUE(SameBits(q, p));
            if (req >= 1) {
                EXPECT_TRUE(SameBits(q1, d1));
            }
            if (req == 2) {
                EXPECT_TRUE(SameBits(q2, d2));
            }
            EXPECT_EQ(0, ErrorCount());
        }
    }
    // Farther outside: both ways fail and say so, and so does a request out
    // of range on a parameter the form takes.
    double p[3], d1[3];
    // Errors are pushed from the inside out: nwGtPtVc adds its entry last and is on top, with the
    // nwCvDiff entry that caused it just below, at ErrorCount() - 2.
    EXPECT_EQ(1, nwGtPtVc(&kTol, 1, 6.001, c.get(), p, d1, nullptr));
    EXPECT_EQ("nwGtPtVc", TopError().name);
    EXPECT_EQ("nwCvDiff", ErrorAt(ErrorCount() - 2).name);
    EXPECT_EQ(12, ErrorAt(ErrorCount() - 2).code);
    // Cleared between the failing calls so that each check sees the entries of its own call.
    erClear();
    EXPECT_EQ(3, nwCvDiff(&kTol, 3, 1.0, c.get(), p, d1, nullptr));
    EXPECT_EQ("illegal inputs ( reqflg )", TopError().comment);
    erClear();
    EXPECT_EQ(1, nwGtPtVc(&kTol, -1, 1.0, c.get(), p, d1, nullptr));
    EXPECT_EQ("nwGtPtVc", TopError().name);
}

// Several threads read one curve and its form at once, each in its own
// order, so that the shared segment hint changes under them all the time.
TEST(PolyFastPathThread, ConcurrentReadersOfOneCurveAgreeWithOne)
{
    // Each curve has 20 points and order 4, hence 24 knots and 17 segments of length 1, enough for
    // the threads to keep pulling the hint apart.
    CurvePtr aCurve[2] = {
        MakeCurve(4, Wave(20, false), {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 17, 17, 17}),
        MakeCurve(4, Wave(20, true), {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 17, 17, 17},
                  3, 1)};
    // The forms are built before any thread starts; from then on the hint is the one thing in them
    // that evaluation writes.
    for (CurvePtr& c : aCurve)
        ASSERT_EQ(0, ac_PrepareNbcPolynomial(c.get()));
    const int nT = 400;
    std::vector<double> vT(nT);
    for (int i = 0; i < nT; ++i)
        vT[i] = 17.0 * i / (nT - 1);
    // Filled by this thread alone, six numbers per parameter, and only read once the workers run.
    std::vector<double> vExpected[2];
    for (int r = 0; r < 2; ++r) {
        for (double t : vT) {
            double p[3], d[3];
            ASSERT_EQ(0, nwGtPtVc(&kTol, 1, t, aCurve[r].get(), p, d, nullptr));
            vExpected[r].insert(vExpected[r].end(), {p[0], p[1], p[2], d[0], d[1], d[2]});
        }
    }
    const int nThread = 4;
    std::atomic<int> nMismatch{0}, nFailed{0};
    std::vector<std::thread> vThread;
    for (int k = 0; k < nThread; ++k) {
        // k is captured by value because the loop changes it while earlier threads are running;
        // the rest is shared by reference and outlives them through the join below.
        vThread.emplace_back([&, k] {
            for (int round = 0; round < 100; ++round) {
                for (int i = 0; i < nT; ++i) {
                    // Forward, backward, jumping ends and strided, per thread.
                    const int j = k == 0 ? i : k == 1 ? nT - 1 - i : k == 2 ? (i % 2 == 0 ? i / 2 : nT - 1 - i / 2)
                                                                            : (i * 37) % nT;
                    // Alternates between the plain and the rational curve. For equal i, threads
                    // with even and odd k are on different curves, so both forms have several
                    // readers.
                    const int r = (i + k) % 2;
                    double p[3], d[3];
                    if (nwGtPtVc(&kTol, 1, vT[j], aCurve[r].get(), p, d, nullptr) != 0) {
                        // Problems are counted in atomics and judged after the join, since a fatal
                        // assertion here would leave just this lambda, not the test.
                        ++nFailed;
                        continue;
                    }
                    const double* e = &vExpected[r][6 * j];
                    if (!SameBits(e, p) || !SameBits(e + 3, d))
                        ++nMismatch;
                }
            }
        });
    }
    for (std::thread& t : vThread)
        t.join();
    EXPECT_EQ(0, nFailed.load());
    EXPECT_EQ(0, nMismatch.load());
}
