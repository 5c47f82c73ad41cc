// The fine sweep and the two-pass trace over the pair list, driven as the
// first-generation driver drives them, on surface pairs built with the
// kernel's constructors: every curve's samples lie on both surfaces (by
// projection and against a brute-force grid), every place where the
// surfaces meet lies near a curve, and the start-point rules hold.
#include "vuq_intersect/surface_surface/int_SsiGetOneCrv.h"
#include "vuq_intersect/surface_surface/int_SsiTreeFineSweep.h"
#include "vuq_intersect/surface_surface/int_SsiTreeTraverse.h"

#include "vuq_intersect/surface_surface/SsiPairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <cstring>
#include <functional>

namespace {

using namespace ssitest;
using aptest::kTol;

const P3 kX = {1, 0, 0}, kY = {0, 1, 0}, kZ = {0, 0, 1};
const double kSsiTol = 1e-3;

struct Trees {
    SSIPair* pzFirst = nullptr;
    SSIPair* pzPairs = nullptr;
    int nPair = 0;
    ~Trees() { int_SsiTreeFree(&pzFirst, &pzPairs); }
};

struct Curves {
    std::vector<NW_CURVE*> v;
    std::vector<int> vStatus;
    ~Curves()
    {
        for (NW_CURVE*& p : v)
            nwFreNbs(&p);
    }
};

// The tracing loop of the first-generation driver, without its abandon
// rules: sweep the unmarked pairs, trace from every new point.
void Trace(NF_SURFACE* pz1, NF_SURFACE* pz2, Trees* pT, Curves* pC, int* pnNoPoint = nullptr)
{
    ASSERT_EQ(0, int_SsiTree(kTol, pz1, pz2, &pT->pzFirst, &pT->pzPairs, &pT->nPair));
    int iStart = 0, iResume = -1;
    for (int nGuard = 0; nGuard < 10000 && pC->v.size() < 50; ++nGuard) {
        int iPair = -1;
        ASSERT_EQ(0, int_SsiTreeGetUnmarkedPair(pT->pzPairs, pT->nPair, -1, iStart, &iPair));
        if (iPair < 0)
            break;
        int iState = 0;
        SSIPoint zStart{};
        double adUv[4];
        ASSERT_EQ(0, int_SsiTreeFineSweep(kTol, kSsiTol, pz1, pz2, &pT->pzPairs[iPair], pC->v.data(),
                                          static_cast<int>(pC->v.size()), &iState, adUv, zStart.adPnt));
        if (iState == INT_SSI_SWEEP_NEW_POINT) {
            std::copy(adUv, adUv + 2, zStart.adUv1);
            std::copy(adUv + 2, adUv + 4, zStart.adUv2);
            SSIData z{};
            const int iRc = int_SsiGetOneCrv(kTol, kSsiTol, 0.0, pz1, pz2, pT->pzPairs, pT->nPair,
                                             static_cast<int>(pC->v.size()), &iResume, &zStart, &z);
            if (iRc == 0) {
                ASSERT_NE(nullptr, z.pzSsiCurve);
                pC->v.push_back(z.pzSsiCurve);
                pC->vStatus.push_back(z.nStatus);
                z.pzSsiCurve = nullptr;
                int_SsiFreeSSIData(&z);
                continue; // the same index again: the trace marked what it passed
            }
            erClear();
        } else if (iState == INT_SSI_SWEEP_NO_POINT && pnNoPoint != nullptr) {
            ++*pnNoPoint;
        }
        if (iPair == pT->nPair - 1)
            break;
        iStart = iPair + 1;
    }
}

struct CrvCase {
    const char* acName;
    std::function<Surface()> fn1, fn2;
    int nMinCurves;
    int nGrid;     // brute-force grid
    double dNear;  // grid points this close count as meeting
    double dCover; // a meeting point lies this near a curve (more where the surfaces meet at a shallow angle)
};

class SsiSweep : public axtest::KernelModelFixture, public ::testing::WithParamInterface<CrvCase> {
protected:
    QrvErrorLogScope m_zLog;
};

TEST_P(SsiSweep, CurvesLieOnBothSurfacesAndCoverTheirMeeting)
{
    const CrvCase& c = GetParam();
    Surface s1 = c.fn1(), s2 = c.fn2();
    ASSERT_TRUE(s1 && s2);
    Trees t;
    Curves cv;
    Trace(s1.get(), s2.get(), &t, &cv);
    ASSERT_GE(static_cast<int>(cv.v.size()), c.nMinCurves);
    const std::vector<P3> g1 = Grid(s1.get(), c.nGrid), g2 = Grid(s2.get(), c.nGrid);
    double dSpacing = 0.0;
    for (size_t i = 1; i < g1.size(); ++i)
        dSpacing = std::max(dSpacing, Dist(g1[i], g1[i - 1]));
    for (size_t k = 0; k < cv.v.size(); ++k)
        for (const P3& p : Samples(cv.v[k], 40)) {
            EXPECT_LT(Gap(s1.get(), p), 10 * kSsiTol) << "curve " << k << " status " << cv.vStatus[k];
            EXPECT_LT(Gap(s2.get(), p), 10 * kSsiTol) << "curve " << k;
            EXPECT_LT(NearestOnGrid(g1, p), dSpacing) << "brute force, curve " << k;
            EXPECT_LT(NearestOnGrid(g2, p), dSpacing) << "brute force, curve " << k;
        }
    std::vector<P3> vAll;
    for (NW_CURVE* pz : cv.v)
        for (const P3& p : Samples(pz, 400))
            vAll.push_back(p);
    for (const P3& p : NearPoints(s1.get(), s2.get(), c.nGrid, c.dNear))
        EXPECT_LT(NearestOnGrid(vAll, p), c.dCover) << "meeting point " << p[0] << " " << p[1] << " " << p[2];
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SsiSweep,
    ::testing::Values(
        // Two loops where a thinner cylinder passes through a thicker one.
        CrvCase{"CrossingCylinders",
                [] { return FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0)); },
                [] { return FromCylinder(aptest::Cylinder({-2, 0, 0}, kX, kY, 0.8, 0.0, 4.0)); }, 2, 60, 0.06,
                0.1},
        CrvCase{"BicubicPatches", [] { return WavySheet(); }, [] { return BentWall(); }, 1, 60, 0.05, 0.1},
        CrvCase{"PlaneThroughBump", [] { return WavySheet(); },
                [] { return FromPlane(aptest::Plane({1.5, 1.5, 0.15}, kZ, kX, 3.0)); }, 1, 60, 0.01, 0.15}),
    [](const ::testing::TestParamInfo<CrvCase>& i) { return std::string(i.param.acName); });

// A sphere resting on a plane touches it in one point, where the normals
// are parallel: the sweep finds the point, the trace refuses it as an
// overlap, and no curve comes out.
TEST_F(SsiSweep, TangentStartIsRefused)
{
    Surface s1 = FromSphere(aptest::Sphere({0, 0, 1}, kZ, kX, 1.0));
    Surface s2 = FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 3.0));
    Trees t;
    ASSERT_EQ(0, int_SsiTree(kTol, s1.get(), s2.get(), &t.pzFirst, &t.pzPairs, &t.nPair));
    ASSERT_GT(t.nPair, 0);
    SSIPoint z{};
    z.adUv1[0] = z.adUv1[1] = 0.0;
    double F[3], d = 0;
    int iS = 0;
    ASSERT_EQ(0, nfSfPrp0(s1.get(), z.adPnt, F, &z.adUv1[0], &z.adUv1[1], &d, &iS));
    ASSERT_EQ(0, nfSfPrp0(s2.get(), z.adPnt, F, &z.adUv2[0], &z.adUv2[1], &d, &iS));
    SSIData rec{};
    EXPECT_EQ(INT_SSI_RC_TANGENT,
              int_SsiGetOneCrv(kTol, kSsiTol, 0.0, s1.get(), s2.get(), t.pzPairs, t.nPair, 0, nullptr, &z, &rec));
    EXPECT_TRUE(m_zLog.Has("int_SsiGetOneCrv", "surfaces are probably (locally) overlaping"));
    EXPECT_EQ(nullptr, rec.pzSsiCurve);
    // Near-tangent under a given angle: a point a little off the contact.
    const P3 q = {0.1, 0, 1.0 - std::sqrt(1.0 - 0.01)};
    std::copy(q.begin(), q.end(), z.adPnt);
    ASSERT_EQ(0, nfSfPrp0(s1.get(), z.adPnt, F, &z.adUv1[0], &z.adUv1[1], &d, &iS));
    EXPECT_EQ(INT_SSI_RC_NEAR_TANGENT, int_SsiGetOneCrv(kTol, kSsiTol, 0.2, s1.get(), s2.get(), t.pzPairs,
                                                        t.nPair, 0, nullptr, &z, &rec));
    EXPECT_EQ(10, int_SsiGetOneCrv(kTol, kSsiTol, 0.0, s1.get(), s2.get(), t.pzPairs, 0, 0, nullptr, &z, &rec));
}

// A plane cuts the bump of a sheet in a closed curve that stays inside both
// parameter ranges: the first pass comes back to its start point (status
// 4), the polyline ends where it starts, the pairs it passed carry its
// index, and a later sweep point on it is reported as lying on that curve.
TEST_F(SsiSweep, ClosedLoopEndsAtItsStart)
{
    const double h = 0.15;
    Surface s1 = WavySheet();
    Surface s2 = FromPlane(aptest::Plane({1.5, 1.5, h}, kZ, kX, 3.0));
    Trees t;
    ASSERT_EQ(0, int_SsiTree(kTol, s1.get(), s2.get(), &t.pzFirst, &t.pzPairs, &t.nPair));
    // The first pair that gives a point: pairs whose patches lie apart give
    // none.
    int iPair = -1, iState = 99;
    SSIPoint z{};
    double uv[4];
    for (int iFrom = 0; iState != INT_SSI_SWEEP_NEW_POINT && iFrom < t.nPair; iFrom = iPair + 1) {
        ASSERT_EQ(0, int_SsiTreeGetUnmarkedPair(t.pzPairs, t.nPair, -1, iFrom, &iPair));
        ASSERT_GE(iPair, 0);
        ASSERT_EQ(0, int_SsiTreeFineSweep(kTol, kSsiTol, s1.get(), s2.get(), &t.pzPairs[iPair], nullptr, 0, &iState,
                                          uv, z.adPnt));
    }
    ASSERT_EQ(INT_SSI_SWEEP_NEW_POINT, iState);
    EXPECT_EQ(1, int_SsiTreeTestMark(t.pzPairs[iPair].pzNode1, INT_SSI_SWEEP_NEW_POINT));
    std::copy(uv, uv + 2, z.adUv1);
    std::copy(uv + 2, uv + 4, z.adUv2);
    SSIData rec{};
    int iResume = -5;
    ASSERT_EQ(0, int_SsiGetOneCrv(kTol, kSsiTol, 0.0, s1.get(), s2.get(), t.pzPairs, t.nPair, 3, &iResume, &z,
                                  &rec));
    EXPECT_EQ(INT_SSI_END_CLOSED, rec.nStatus % 100) << rec.nStatus;
    ASSERT_GE(rec.nPnt, 10);
    const SSIPoint& zEnd = rec.pPnt[rec.nPnt - 1];
    EXPECT_EQ(0, std::memcmp(&rec.pPnt[0], &zEnd, sizeof(SSIPoint))) << "the last point is the start point";
    for (int i = 0; i < rec.nPnt; ++i) {
        const P3 p = {rec.pPnt[i].adPnt[0], rec.pPnt[i].adPnt[1], rec.pPnt[i].adPnt[2]};
        EXPECT_NEAR(h, p[2], kTol[2]) << i;
        EXPECT_LT(Gap(s1.get(), p), kTol[2]) << i;
    }
    for (const P3& p : Samples(rec.pzSsiCurve, 40)) {
        EXPECT_NEAR(h, p[2], 10 * kSsiTol);
        EXPECT_LT(Gap(s1.get(), p), 10 * kSsiTol);
    }
    int nMarked = 0;
    for (int i = 0; i < t.nPair; ++i)
        nMarked += int_SsiTreeTestMark(t.pzPairs[i].pzNode1, 3) == 1 ? 1 : 0;
    EXPECT_GT(nMarked, 0);
    // A pair the trace passed: its point lies on curve 0, which marks it 0.
    NW_CURVE* apz[1] = {rec.pzSsiCurve};
    bool bOnCurve = false;
    for (int i = 0; i < t.nPair && !bOnCurve; ++i) {
        if (int_SsiTreeTestMark(t.pzPairs[i].pzNode1, 3) != 1)
            continue;
        double P[3];
        ASSERT_EQ(0, int_SsiTreeFineSweep(kTol, kSsiTol, s1.get(), s2.get(), &t.pzPairs[i], apz, 1, &iState, uv, P));
        if (iState != INT_SSI_SWEEP_NO_POINT) {
            EXPECT_EQ(0, iState);
            EXPECT_EQ(1, int_SsiTreeTestMark(t.pzPairs[i].pzNode2, 0));
            bOnCurve = true;
        }
    }
    EXPECT_TRUE(bOnCurve);
    int_SsiFreeSSIData(&rec);
}

// A trace that starts where its branch runs out of a surface goes the
// whole branch the other way: the wall x = 1.5 reaches past both borders
// y = 0 and y = 3 of the sheet, and a start on either border gives the
// curve from one to the other.
TEST_F(SsiSweep, StartOnABorderTracesTheBranchTheOtherWay)
{
    Surface s1 = WavySheet();
    Surface s2 = Bicubic([](int i, int j) { return P3{1.5, -1.0 + 5.0 * i / 3.0, -1.0 + 1.0 * j}; });
    ASSERT_TRUE(s1 && s2);
    Trees t;
    ASSERT_EQ(0, int_SsiTree(kTol, s1.get(), s2.get(), &t.pzFirst, &t.pzPairs, &t.nPair));
    // x = 3u, y = 3v on the sheet, whose borders y = 0 and y = 3 lie in
    // z = 0; y = 5u - 1, z = 3v - 1 on the wall.
    const SSIPoint azStart[2] = {{{1.5, 0, 0}, {0.5, 0}, {0.2, 1.0 / 3.0}}, {{1.5, 3, 0}, {0.5, 1}, {0.8, 1.0 / 3.0}}};
    for (const SSIPoint& zStart : azStart) {
        SCOPED_TRACE(zStart.adPnt[1]);
        SSIData rec{};
        ASSERT_EQ(0, int_SsiGetOneCrv(kTol, kSsiTol, 0.0, s1.get(), s2.get(), t.pzPairs, t.nPair, 0, nullptr,
                                      &zStart, &rec));
        ASSERT_NE(nullptr, rec.pzSsiCurve);
        const std::vector<P3> v = Samples(rec.pzSsiCurve, 60);
        const double y0 = std::min(v.front()[1], v.back()[1]), y1 = std::max(v.front()[1], v.back()[1]);
        EXPECT_LT(y0, 0.01);
        EXPECT_GT(y1, 2.99);
        for (const P3& p : v) {
            EXPECT_LT(Gap(s1.get(), p), kTol[2]);
            EXPECT_NEAR(1.5, p[0], kTol[2]);
        }
        int_SsiFreeSSIData(&rec);
    }
}

// The point limit is computed in double: a tiny spacing tolerance against
// a large surface is capped instead of overflowing.
TEST_F(SsiSweep, PointLimitIsBounded)
{
    Surface s1 = FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 1e6));
    Surface s2 = FromPlane(aptest::Plane({0, 0, 0}, kX, kY, 1e6));
    int n = 0;
    const double adTiny[3] = {1e-9, 1e-12, 1e-9};
    ASSERT_EQ(0, int_SsiGetPointLimit(adTiny, s1.get(), s2.get(), &n));
    EXPECT_EQ(c_nSsiMaxPointLimit, n);
    Surface s3 = FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 1.0));
    ASSERT_EQ(0, int_SsiGetPointLimit(kTol, s3.get(), s3.get(), &n));
    EXPECT_EQ(2000, n) << "two unit-2 iso-lengths over twice the spacing";
}

// Whole pair-tree intersections on OpenMP threads, each thread with its own
// surfaces (one intersection stays on one thread), give the curves of the
// sequential run.
TEST_F(SsiSweep, ParallelIntersectionsOnThreadsGiveTheSequentialCurves)
{
    const int nJob = 4;
    struct Job {
        Surface s1, s2;
        Trees tSeq, tPar;
        Curves cSeq, cPar;
    };
    std::vector<Job> vJobs(nJob);
    for (int k = 0; k < nJob; ++k) {
        Job& j = vJobs[static_cast<size_t>(k)];
        std::tie(j.s1, j.s2) = CrossingPair(k);
        ASSERT_TRUE(j.s1 && j.s2);
        Trace(j.s1.get(), j.s2.get(), &j.tSeq, &j.cSeq);
    }
    erClear();
    OnPlainThreads(nJob, [&](int k) {
        Job& j = vJobs[static_cast<size_t>(k)];
        Trace(j.s1.get(), j.s2.get(), &j.tPar, &j.cPar);
        erClear();
    });
    for (int k = 0; k < nJob; ++k) {
        const Job& j = vJobs[static_cast<size_t>(k)];
        EXPECT_EQ(j.tSeq.nPair, j.tPar.nPair) << k;
        ASSERT_EQ(j.cSeq.v.size(), j.cPar.v.size()) << k;
        EXPECT_EQ(j.cSeq.vStatus, j.cPar.vStatus) << k;
        for (size_t i = 0; i < j.cSeq.v.size(); ++i) {
            const std::vector<P3> a = Samples(j.cSeq.v[i], 16), b = Samples(j.cPar.v[i], 16);
            for (size_t m = 0; m < a.size(); ++m)
                EXPECT_LT(Dist(a[m], b[m]), 1e-9) << k << " curve " << i;
        }
    }
}

} // namespace
