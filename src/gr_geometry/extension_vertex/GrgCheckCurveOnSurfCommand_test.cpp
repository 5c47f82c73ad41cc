// The curve-on-surface command against circles on and off a cylinder, and
// both curve commands run over many curves on one thread and on four:
// the same results, with surfaces and curves shared between records.
#include "gr_geometry/extension_vertex/GrgCheckCurveOnSurfCommand.h"
#include "gr_geometry/extension_vertex/GrgCheckSelfIntCurveCommand.h"

#include "gr_geometry/routines/evaluation/GrGapTestSupport.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

using namespace gaptest;

namespace {

GrgCheckCurveOnSurfSettings Settings(double dGapTol, uint8_t bBelow = 0, uint8_t bAbove = 0)
{
    GrgCheckCurveOnSurfSettings z;
    for (int k = 0; k < 3; ++k)
        z.adTol[k] = kTol3[k];
    z.dTol0 = 1e-3;
    z.dTol3 = 5.0;
    z.dGapTol = dGapTol;
    z.bBelow = bBelow;
    z.bAbove = bAbove;
    return z;
}

struct Record {
    uint8_t bOff;
    int32_t iGap;
};

// Without piRc the run must answer 0.
Record RunOne(NF_SURFACE* s, NW_CURVE* c, const GrgCheckCurveOnSurfSettings* pz, int* piRc = nullptr)
{
    GrgCheckCurveOnSurfCommand cmd;
    cmd.m_pzSurface = s;
    cmd.m_pzCurve = c;
    cmd.m_pzSettings = pz;
    const int iRc = cmd.Execute();
    if (piRc != nullptr)
        *piRc = iRc;
    else
        EXPECT_EQ(0, iRc);
    return {cmd.m_bOffSurface, cmd.m_iGapState};
}

class GrgCurveOnSurfCommand : public ::testing::Test {
protected:
    ThreadTol m_zTol;
    void SetUp() override { erClear(); }
    void TearDown() override { erClear(); }
};

} // namespace

TEST_F(GrgCurveOnSurfCommand, GapStateFromTheTestAndTheSettingsBytes)
{
    SurfacePtr s = FullCylinder(2.0);
    CurvePtr on = Circle(2.0), off = Circle(2.01);
    // (curve, below, above) -> (off-surface flag, gap state).
    const struct {
        NW_CURVE* c;
        uint8_t bBelow, bAbove;
        Record r;
    } aCase[] = {
        {on.get(), 0, 0, {0, 0}},  {off.get(), 0, 0, {1, 1}},  {on.get(), 1, 0, {0, 0}},
        {off.get(), 1, 0, {1, -1}}, {on.get(), 0, 1, {0, -1}}, {off.get(), 0, 1, {1, 1}},
    };
    for (const auto& k : aCase) {
        const GrgCheckCurveOnSurfSettings z = Settings(1e-3, k.bBelow, k.bAbove);
        const Record r = RunOne(s.get(), k.c, &z);
        EXPECT_EQ(k.r.bOff, r.bOff) << (k.c == on.get() ? "on" : "off") << int(k.bBelow) << int(k.bAbove);
        EXPECT_EQ(k.r.iGap, r.iGap) << (k.c == on.get() ? "on" : "off") << int(k.bBelow) << int(k.bAbove);
    }
    // The gap tolerance decides: 0.01 off is on within 0.02.
    const GrgCheckCurveOnSurfSettings zWide = Settings(2e-2);
    const Record r = RunOne(s.get(), off.get(), &zWide);
    EXPECT_EQ(0, r.bOff);
    EXPECT_EQ(0, r.iGap);
}

TEST_F(GrgCurveOnSurfCommand, IncompleteRecordsAndFailuresLeaveTheRecordAlone)
{
    GrgCheckCurveOnSurfCommand bare;
    EXPECT_EQ(nullptr, bare.m_pzSurface);
    EXPECT_EQ(nullptr, bare.m_pzCurve);
    EXPECT_EQ(nullptr, bare.m_pzUvCurve);
    EXPECT_EQ(0.0, bare.m_adVertexParam[0]);
    EXPECT_EQ(0.0, bare.m_adVertexParam[1]);
    EXPECT_EQ(0, bare.m_bOffSurface);
    EXPECT_EQ(-1, bare.m_iGapState);
    EXPECT_EQ(nullptr, bare.m_pzSettings);

    SurfacePtr s = FullCylinder(2.0);
    CurvePtr off = Circle(2.1);
    const GrgCheckCurveOnSurfSettings z = Settings(1e-3);
    const struct {
        NF_SURFACE* s;
        NW_CURVE* c;
        const GrgCheckCurveOnSurfSettings* p;
    } aCase[] = {{nullptr, off.get(), &z}, {s.get(), nullptr, &z}, {s.get(), off.get(), nullptr}};
    for (const auto& k : aCase) {
        const Record r = RunOne(k.s, k.c, k.p);
        EXPECT_EQ(0, r.bOff);
        EXPECT_EQ(-1, r.iGap);
    }
    // A curve the test cannot read: logged, cleared, the record unchanged,
    // and the failure answered so that nothing is marked from it.
    CurvePtr broken = Circle(2.1);
    broken->mord = 0;
    int iRc = 0;
    const Record r = RunOne(s.get(), broken.get(), &z, &iRc);
    broken->mord = off->mord;
    EXPECT_EQ(0, r.bOff);
    EXPECT_EQ(-1, r.iGap);
    EXPECT_GT(iRc, 0);
    EXPECT_EQ(0, ErrorCount());
}

namespace {

// Edge uses of several faces: each face's surface is shared by its records,
// each curve by the record on its face and a self-intersection command.
struct Batch {
    std::vector<SurfacePtr> vSurface;
    std::vector<CurvePtr> vCurve;
    std::vector<GrgCheckCurveOnSurfCommand> vOnSurf;
    std::vector<std::unique_ptr<GrgCheckSelfIntCurveCommand>> vSelfInt;
};

void MakeBatch(Batch& b, const GrgCheckCurveOnSurfSettings* pzOn, const GrgCheckSelfIntCurveConfig* pzSelf)
{
    for (int f = 0; f < 4; ++f) {
        const double r = 1.5 + 0.25 * f;
        b.vSurface.push_back(FullCylinder(r));
        for (int e = 0; e < 6; ++e) {
            // Even edges on the surface, odd ones off it by a growing gap.
            const double dr = e % 2 == 0 ? 0.0 : 2e-3 * e;
            b.vCurve.push_back(e < 4 ? Arc(r + dr, 0.1 * e - 0.3, 0.2 * e, 0.2 * e + 2.0 + 0.3 * f)
                                     : Circle(r + dr, 0.0, 0.0, 1.0));
        }
    }
    const size_t n = b.vCurve.size();
    b.vOnSurf.resize(2 * n);
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < 2; ++k) {
            // Two records per curve, as the two edge uses of one edge.
            GrgCheckCurveOnSurfCommand& cmd = b.vOnSurf[2 * i + k];
            cmd.m_pzSurface = b.vSurface[i / 6].get();
            cmd.m_pzCurve = b.vCurve[i].get();
            cmd.m_pzSettings = pzOn;
        }
    // Curls that cross themselves once, a little further along each time.
    for (int k = 0; k < 6; ++k) {
        const double x = 1.2 + 0.1 * k;
        b.vCurve.push_back(MakeCurve(
            4, {{0, 0, 0, 1}, {3, 0, 0, 1}, {3, 2 + 0.1 * k, 0, 1}, {x, 2, 0, 1}, {x, -1, 0, 1}},
            {0, 0, 0, 0, 0.5, 1, 1, 1, 1}));
    }
    for (size_t i = 0; i < b.vCurve.size(); ++i) {
        b.vSelfInt.push_back(std::make_unique<GrgCheckSelfIntCurveCommand>());
        b.vSelfInt.back()->m_pzCurve = b.vCurve[i].get();
        b.vSelfInt.back()->m_pzConfig = pzSelf;
    }
    // Before the loop, on this thread: what Execute would store on shared inputs.
    for (GrgCheckCurveOnSurfCommand& cmd : b.vOnSurf)
        ASSERT_EQ(0, cmd.PrepareInputs());
    for (auto& p : b.vSelfInt)
        ASSERT_EQ(0, p->PrepareInputs());
}

// Each worker starts from the caller's NURBS settings, as the checks do.
// GCC's OpenMP runtime is not instrumented for ThreadSanitizer: the hand-over
// into and out of the region also goes through a mutex, which it does see.
void RunBatch(Batch& b, int nThreads, const ZB_THREAD_CONTEXT* pzSnapshot, std::vector<int>& viRc)
{
    std::mutex zHandOver;
    const int nOn = static_cast<int>(b.vOnSurf.size()), nSelf = static_cast<int>(b.vSelfInt.size());
    viRc.assign(static_cast<size_t>(nOn + nSelf), -99);
    { const std::lock_guard<std::mutex> zLock(zHandOver); }
#pragma omp parallel for num_threads(nThreads) schedule(dynamic, 1)
    for (int k = 0; k < nOn + nSelf; ++k) {
        { const std::lock_guard<std::mutex> zLock(zHandOver); }
        zbCopyThreadPrivateSettings(pzSnapshot, zbGetThreadContext());
        viRc[k] = k < nOn ? b.vOnSurf[k].Execute() : b.vSelfInt[k - nOn]->Execute();
        erClear();
        { const std::lock_guard<std::mutex> zLock(zHandOver); }
    }
    { const std::lock_guard<std::mutex> zLock(zHandOver); }
}

} // namespace

TEST(CurveCheckCommandsThread, FourThreadsGiveTheResultsOfOne)
{
    ThreadTol zTol;
    const GrgCheckCurveOnSurfSettings zOn = Settings(1e-3);
    GrgCheckSelfIntCurveConfig zSelf;
    for (int k = 0; k < 3; ++k)
        zSelf.adTol[k] = kTol3[k];
    zSelf.dTol1 = 1e-6;
    zSelf.dTol2 = 1.0;
    zSelf.dEndDist = 1e-3;
    zSelf.bDropNearEnds = 1;
    ZB_THREAD_CONTEXT* pzSnapshot = zbAllocThreadPrivate(zbGetThreadContext());
    ASSERT_NE(nullptr, pzSnapshot);
    Batch one, many;
    MakeBatch(one, &zOn, &zSelf);
    MakeBatch(many, &zOn, &zSelf);
    std::vector<int> viOne, viMany;
    // Each run on a thread of its own, whose OpenMP workers are new threads:
    // a worker of an earlier region taken up again is handed its work by the
    // runtime alone, which ThreadSanitizer cannot see, in this test or in
    // the next one that starts a region.
    for (auto [pb, nThreads, pvi] : {std::tuple{&one, 1, &viOne}, std::tuple{&many, 4, &viMany}}) {
        std::thread zRun([&, pb = pb, nThreads = nThreads, pvi = pvi] { RunBatch(*pb, nThreads, pzSnapshot, *pvi); });
        zRun.join();
    }
    zbFreeThreadPrivate(&pzSnapshot);
    EXPECT_EQ(viOne, viMany);
    int nOff = 0, nCrossing = 0;
    for (size_t i = 0; i < one.vOnSurf.size(); ++i) {
        const GrgCheckCurveOnSurfCommand &x = one.vOnSurf[i], &y = many.vOnSurf[i];
        // Even curves lie on their surface, odd ones 2e-3 or more off it.
        const bool bOff = (i / 2) % 2 == 1;
        EXPECT_EQ(bOff ? 1 : 0, x.m_bOffSurface) << i;
        EXPECT_EQ(bOff ? 1 : 0, x.m_iGapState) << i;
        EXPECT_EQ(x.m_bOffSurface, y.m_bOffSurface) << i;
        EXPECT_EQ(x.m_iGapState, y.m_iGapState) << i;
        nOff += x.m_bOffSurface;
    }
    for (size_t i = 0; i < one.vSelfInt.size(); ++i) {
        const GrgCheckSelfIntCurveCommand &x = *one.vSelfInt[i], &y = *many.vSelfInt[i];
        ASSERT_EQ(x.m_nCount, y.m_nCount) << i;
        for (int32_t j = 0; j < 2 * x.m_nCount; ++j)
            EXPECT_EQ(x.m_pdPairs[j], y.m_pdPairs[j]) << i << " " << j;
        nCrossing += x.m_nCount > 0 ? 1 : 0;
    }
    EXPECT_EQ(24, nOff);
    EXPECT_EQ(6, nCrossing);
}
