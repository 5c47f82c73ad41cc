// ap_GtPtVc on surfaces works on the span's own basis functions and sums
// each row once for all the outputs; nfGtDriv still goes through the general
// tables of nfSetBf and nfCalVc. Both run the same quotients and sums in the
// same order, so they give the same bits.
#include "nurbs/nf/nf_eval.h"

#include "nurbs/nw/nw_eval_testing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>

using namespace evaltest;

namespace {

// Comparing bit patterns is stricter than ==: 0.0 and -0.0 count as different, and a NaN matches
// only a NaN with the same bits.
uint64_t Bits(double d)
{
    uint64_t u = 0;
    std::memcpy(&u, &d, sizeof(u));
    return u;
}

::testing::AssertionResult SameBits(const double* a, const double* b)
{
    // Stops at the first differing component, so a failure message names only that one.
    for (int k = 0; k < 3; ++k) {
        if (Bits(a[k]) != Bits(b[k]))
            return ::testing::AssertionFailure() << "component " << k << ": " << a[k] << " vs " << b[k];
    }
    return ::testing::AssertionSuccess();
}

struct SurfaceCase {
    const char* acName;
    int32_t nUOrd, nVOrd, nU, nV;
    // Each knot vector holds control points plus order entries: 10 + 4 = 14 in u and 7 + 4 = 11 in
    // v for the bicubic cases.
    std::vector<double> vdU, vdV;
    bool bRational;
    bool bCollapsedColumn;  // column u = start collapsed to one point
    double dOffset;         // added to every knot
};

std::vector<double> Shifted(std::vector<double> v, double d)
{
    // The vector was taken by value, so the case's own knots stay as they are.
    for (double& x : v)
        x += d;
    return v;
}

SurfacePtr Build(const SurfaceCase& z)
{
    // Points are pushed with v running fastest, whereas the finished surface is indexed i + j *
    // ucpnt, u fastest, as the zero-weight test below does.
    std::vector<V4> v;
    for (int i = 0; i < z.nU; ++i)
        for (int j = 0; j < z.nV; ++j) {
            // The weights stay within 0.6 to 1.4, so the weight sum cannot vanish inside the
            // domain. In a collapsed column the first three components are the same for every j,
            // but the weight still varies.
            const double w = z.bRational ? 1.0 + 0.4 * std::sin(i + 2.0 * j) : 1.0;
            if (z.bCollapsedColumn && i == 0)
                v.push_back({0.5, 0.25, 1.0, w});
            else
                v.push_back({i + 0.1 * std::sin(1.0 * j), j + 0.1 * std::cos(1.0 * i), 1.5 * std::sin(0.5 * i + 0.3 * j),
                             w});
        }
    return MakeSurface(z.nUOrd, z.nVOrd, z.nU, z.nV, v, Shifted(z.vdU, z.dOffset), Shifted(z.vdV, z.dOffset));
}

// Compiled-in orders (4 x 4, 3 x 3, 2 x 2) and the general loops (mixed and
// higher orders); interior knots of multiplicity up to the degree.
std::vector<SurfaceCase> Cases()
{
    // In kU4 the knot 0.3 is double and 1.2 is triple, equal to the cubic degree. The derivative
    // may jump at 1.2, so both evaluators must choose the same span there to agree.
    const std::vector<double> kU4 = {0, 0, 0, 0, 0.3, 0.3, 0.5, 1.2, 1.2, 1.2, 2, 2, 2, 2};
    const std::vector<double> kV4 = {0, 0, 0, 0, 0.7, 1, 1.6, 3, 3, 3, 3};
    return {
        {"bicubic", 4, 4, 10, 7, kU4, kV4, false, false, 0.0},
        {"rational bicubic", 4, 4, 10, 7, kU4, kV4, true, false, 0.0},
        {"rational bicubic with a collapsed column", 4, 4, 10, 7, kU4, kV4, true, true, 0.0},
        {"bicubic far from the origin", 4, 4, 10, 7, kU4, kV4, true, false, 1000.0},
        {"rational biquadratic", 3, 3, 5, 6, {0, 0, 0, 1, 1, 2, 2, 2}, {0, 0, 0, 0.2, 0.5, 0.9, 1, 1, 1}, true, false,
         0.0},
        {"bilinear", 2, 2, 4, 3, {0, 0, 1, 2, 3, 3}, {0, 0, 0.5, 1, 1}, false, false, 0.0},
        {"linear by cubic", 2, 4, 3, 6, {0, 0, 1, 2, 2}, {0, 0, 0, 0, 0.4, 0.6, 1, 1, 1, 1}, true, false, 0.0},
        {"quintic by quadratic", 6, 3, 7, 4, {0, 0, 0, 0, 0, 0, 0.5, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 2, 2, 2}, true,
         false, 0.0},
    };
}

// Every knot and the middle of every span of one direction, its ends, points
// within undflw of knots on both sides, and points within undflw outside.
std::vector<double> Values(const double* u, int32_t nOrd, int32_t nCpnt)
{
    std::vector<double> v;
    // The domain runs from knot nOrd - 1 to knot nCpnt. For kU4 that is indices 3 to 10, values 0
    // to 2. Repeated knots simply give repeated parameters.
    for (int32_t i = nOrd - 1; i <= nCpnt; ++i) {
        v.push_back(u[i]);
        // The step survives the case shifted by 1000: doubles there are about 1.1e-13 apart, so
        // 0.4e-12 still lands a few representable values away from the knot.
        v.push_back(u[i] - 0.4e-12);
        v.push_back(u[i] + 0.4e-12);
        if (i < nCpnt)
            v.push_back(0.5 * (u[i] + u[i + 1]));
    }
    // One more point unrelated to the knots, at 30 percent of the domain: 0.6 for kU4.
    v.push_back(u[nOrd - 1] + 0.3 * (u[nCpnt] - u[nOrd - 1]));
    return v;
}

double Clamp(double x, double a, double b)
{
    // Maps the slightly outside parameters onto the ends, so -0.4e-12 becomes 0 on a domain
    // starting at 0. A NaN fails both comparisons and is returned unchanged.
    return x < a ? a : (x > b ? b : x);
}

using SurfaceSpan = EvalTest;

} // namespace

TEST_F(SurfaceSpan, SameBitsAsTheGeneralTables)
{
    for (const SurfaceCase& zCase : Cases()) {
        SCOPED_TRACE(zCase.acName);
        SurfacePtr s = Build(zCase);
        ASSERT_NE(nullptr, s);
        // nfGtDriv takes a writable surface and works through an area attached to it. Giving it a
        // copy keeps s untouched, which the deBoorCox check after the loops relies on.
        NF_SURFACE* pzCopy = nullptr;
        ASSERT_EQ(0, nfCpyNbf(s.get(), &pzCopy));
        SurfacePtr general(pzCopy);
        const double* U = s->uknot;
        const double* V = s->vknot;
        for (double u : Values(U, s->uord, s->ucpnt)) {
            for (double v : Values(V, s->vord, s->vcpnt)) {
                SCOPED_TRACE(testing::Message() << "u " << u << ", v " << v);
                // The general way takes the clamped values; ap_GtPtVc clamps.
                const double uc = Clamp(u, U[s->uord - 1], U[s->ucpnt]);
                const double vc = Clamp(v, V[s->vord - 1], V[s->vcpnt]);
                double g[3], gu[3], gv[3];
                // These three reference results are computed once per parameter pair and then
                // compared with every request value.
                ASSERT_EQ(0, nfGtDriv(&kTol, 0, 0, uc, vc, general.get(), g));
                ASSERT_EQ(0, nfGtDriv(&kTol, 1, 0, uc, vc, general.get(), gu));
                ASSERT_EQ(0, nfGtDriv(&kTol, 0, 1, uc, vc, general.get(), gv));
                for (int req = 0; req <= 3; ++req) {
                    // The 7s make an output that was never written visible: a partial that was not
                    // asked for has to come back as 0.
                    double p[3], du[3] = {7, 7, 7}, dv[3] = {7, 7, 7};
                    ASSERT_EQ(0, ap_GtPtVc(&kTol, req, u, v, s.get(), p, du, dv));
                    EXPECT_TRUE(SameBits(g, p)) << "request " << req;
                    if (req == 1 || req == 3) {
                        EXPECT_TRUE(SameBits(gu, du)) << "request " << req;
                    } else {
                        EXPECT_EQ(0.0, du[0]) << "outputs not asked for are zero";
                    }
                    if (req == 2 || req == 3) {
                        EXPECT_TRUE(SameBits(gv, dv)) << "request " << req;
                    } else {
                        EXPECT_EQ(0.0, dv[0]);
                    }
                }
                // Partials without the point.
                double du[3], dv[3];
                // A null point must not change the partials, although the rational quotient needs
                // the point's value internally.
                ASSERT_EQ(0, ap_GtPtVc(&kTol, 3, u, v, s.get(), nullptr, du, dv));
                EXPECT_TRUE(SameBits(gu, du));
                EXPECT_TRUE(SameBits(gv, dv));
                ASSERT_EQ(0, ap_GtPtVc(&kTol, 2, u, v, s.get(), nullptr, nullptr, dv));
                EXPECT_TRUE(SameBits(gv, dv));
            }
        }
        EXPECT_EQ(0, ErrorCount());
        EXPECT_EQ(nullptr, s->deBoorCox) << "ap_GtPtVc writes nothing into the surface";
    }
}

TEST_F(SurfaceSpan, FailuresAreReportedAsBefore)
{
    // The rational bicubic. The pair (1.0, 1.3) used further down lies in u span 6, from 0.5 to
    // 1.2, and v span 5, from 1 to 1.6. With order 4 it therefore depends on control points 3 to 6
    // in u and 2 to 5 in v, exactly the 16 whose weights are zeroed.
    const SurfaceCase zCase = Cases()[1];
    SurfacePtr s = Build(zCase);
    double p[3], du[3], dv[3];
    // -2e-12 is beyond the tolerance, unlike the -0.4e-12 that the other test expects to be
    // accepted. The error stack holds the inner cause just below the top entry.
    EXPECT_EQ(12, ap_GtPtVc(&kTol, 3, -2e-12, 1.0, s.get(), p, du, dv));
    EXPECT_EQ("U parameter is out of range", TopError().comment);
    EXPECT_EQ("input is too small", ErrorAt(ErrorCount() - 2).comment);
    erClear();
    // A bad v has its own code, 13 against 12 for u. NaN has to be rejected explicitly because it
    // compares false with both ends of the range.
    EXPECT_EQ(13, ap_GtPtVc(&kTol, 3, 1.0, std::nan(""), s.get(), p, du, dv));
    erClear();

    // Every weight of the patch around (1.0, 1.3) zero: the weight sum there
    // is zero, which the general way reports.
    for (int32_t i = 3; i <= 6; ++i)
        for (int32_t j = 2; j <= 5; ++j)
            s->cpnt[(i + static_cast<size_t>(j) * s->ucpnt) * 4 + 3] = 0.0;
    for (int req = 0; req <= 3; ++req) {
        SCOPED_TRACE(req);
        // The stack is emptied for each request so that the count of 2 and the indices 0 (inner
        // cause) and 1 (caller) refer to this call alone.
        erClear();
        EXPECT_EQ(7, ap_GtPtVc(&kTol, req, 1.0, 1.3, s.get(), p, du, dv));
        ASSERT_EQ(2, ErrorCount());
        EXPECT_EQ("nfCalVc2", ErrorAt(0).name);
        EXPECT_EQ(6, ErrorAt(0).code);
        EXPECT_EQ("divided by 0", ErrorAt(0).comment);
        EXPECT_EQ("ap_GtPtVc", ErrorAt(1).name);
        EXPECT_EQ("err in nfCalVc2()", ErrorAt(1).comment);
        // The point is zeroed on failure too, so no value from the earlier calls is left in p.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(0.0, p[k]);
    }
    erClear();
    // The zero weights are still in place. Without a point the failure is reported by the
    // requested partial instead: 8 for du, 9 for dv.
    EXPECT_EQ(8, ap_GtPtVc(&kTol, 1, 1.0, 1.3, s.get(), nullptr, du, dv));
    EXPECT_EQ(9, ap_GtPtVc(&kTol, 2, 1.0, 1.3, s.get(), nullptr, du, dv));
}

// Threads evaluate one surface at once, each in the work buffer of its own.
TEST(SurfaceSpanThread, ConcurrentEvaluationsOfOneSurfaceAgreeWithOne)
{
    SurfacePtr s = Build(Cases()[1]);
    std::vector<std::pair<double, double>> vUV;
    for (int i = 0; i < 300; ++i) {
        // The fractional parts spread the points over the whole domain, u in [0, 2) and v in [0,
        // 3). For i = 2, a is about 1.5098, giving u of about 1.0195.
        const double a = i * 0.7548776662466927, b = i * 0.5698402909980532;
        vUV.push_back({2.0 * (a - std::floor(a)), 3.0 * (b - std::floor(b))});
    }
    // Nine doubles per point, in the order point, du, dv, computed on this thread before the
    // others start. The workers only read them.
    std::vector<double> vExpected;
    for (const auto& uv : vUV) {
        double p[3], du[3], dv[3];
        ASSERT_EQ(0, ap_GtPtVc(&kTol, 3, uv.first, uv.second, s.get(), p, du, dv));
        vExpected.insert(vExpected.end(), {p[0], p[1], p[2], du[0], du[1], du[2], dv[0], dv[1], dv[2]});
    }
    std::atomic<int> nMismatch{0};
    std::vector<std::thread> vThread;
    for (int k = 0; k < 4; ++k) {
        // k is captured by value because the loop changes it while earlier threads are already
        // running.
        vThread.emplace_back([&, k] {
            for (int round = 0; round < 10; ++round) {
                for (size_t n = 0; n < vUV.size(); ++n) {
                    // Strides of 1, 3, 5 and 7 keep the threads mostly at different points at the
                    // same step: n = 10 gives indices 10, 30, 50 and 70. A work buffer shared
                    // between threads would then mix unrelated values.
                    const size_t i = (n * (2 * k + 1)) % vUV.size();
                    double p[3], du[3], dv[3];
                    const double* e = &vExpected[9 * i];
                    // A nonzero return counts as a mismatch and short-circuits the comparisons, so
                    // outputs of a failed call are not examined. Workers only bump the atomic
                    // counter; the expectation runs on the main thread.
                    if (ap_GtPtVc(&kTol, 3, vUV[i].first, vUV[i].second, s.get(), p, du, dv) != 0 ||
                        !SameBits(e, p) || !SameBits(e + 3, du) || !SameBits(e + 6, dv))
                        ++nMismatch;
                }
            }
        });
    }
    // All threads must finish before the counter is read and before the surface and vectors they
    // reference go out of scope.
    for (std::thread& t : vThread)
        t.join();
    EXPECT_EQ(0, nMismatch.load());
}
