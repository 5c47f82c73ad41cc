// The per-thread parameter-curve settings, the chain state and the
// reference for the next call: refusals, defaults, and what "same surface"
// means once a surface has been freed.
#include "nurbs/uv/uv_SetOption.h"

#include "nurbs/uv/UvSurfaceFixtures.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace uvtest;

// Puts the calling thread's context back after each test.
class UvSettings : public UvTest {
protected:
    void SetUp() override
    {
        m_pzSaved = zbAllocThreadPrivate(zbGetThreadContext());
        ASSERT_NE(nullptr, m_pzSaved);
        UvTest::SetUp();
    }
    void TearDown() override
    {
        UvTest::TearDown();
        zbCopyThreadPrivateSettings(m_pzSaved, zbGetThreadContext());
        zbFreeThreadPrivate(&m_pzSaved);
    }

private:
    ZB_THREAD_CONTEXT* m_pzSaved = nullptr;
};

struct FlagCase {
    const char* name;
    int (*set)(int32_t);
    int (*get)(void);
};

int SetOpt1(int32_t i) { return uvSetOption1(i); }
int SetOpt2(int32_t i) { return uvSetOption2(i); }
int SetOpt3(int32_t i) { return uvSetOption3(i); }

TEST_F(UvSettings, FlagSettersTakeOnlyZeroOrOne)
{
    const FlagCase aCase[] = {
        {"chdmod", uvSetChdMod, uvGetChdMod},   {"plnfst", uvSetPlnFst, uvGetPlnFst},
        {"altmod", uvSetAltMod, uvGetAltMod},   {"nbsflg", uvSetNbsFlg, uvGetNbsFlg},
        {"bndrefine", uvSetBndRangeRefine, uvGetBndRangeRefine},
        {"option1", SetOpt1, uvGetOption1},     {"option2", SetOpt2, uvGetOption2},
        {"option3", SetOpt3, uvGetOption3},
    };
    for (const FlagCase& c : aCase) {
        EXPECT_EQ(0, c.get()) << c.name;
        EXPECT_EQ(0, c.set(1)) << c.name;
        EXPECT_EQ(1, c.get()) << c.name;
        for (int32_t iBad : {2, -1, INT32_MIN}) {
            EXPECT_EQ(1, c.set(iBad)) << c.name << " " << iBad;
            EXPECT_EQ(1, c.get()) << c.name << " " << iBad;
        }
        EXPECT_EQ(0, c.set(0)) << c.name;
        EXPECT_EQ(0, c.get()) << c.name;
    }
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvSettings, OptionsAreTheSettingsAndOptionFourIsUnchecked)
{
    ASSERT_EQ(0, uvSetOption1(1));
    ASSERT_EQ(0, uvSetOption2(1));
    ASSERT_EQ(0, uvSetOption3(1));
    EXPECT_EQ(1, zbGetUvCurveSettings()->chdmod);
    EXPECT_EQ(1, zbGetUvCurveSettings()->plnfst);
    EXPECT_EQ(1, uvGetBndRangeRefine());
    EXPECT_EQ(0, uvSetOption4(7));
    EXPECT_EQ(7, uvGetOption4());
    EXPECT_EQ(7, zbGetThreadContext()->iUvSelfIntSwitch);
}

TEST_F(UvSettings, RoundLimitsFallBackToTheirDefaults)
{
    const UV_CURVE_SETTINGS* pz = zbGetUvCurveSettings();
    EXPECT_EQ(15, pz->maxrnd);
    EXPECT_EQ(5, pz->lmtrnd);
    EXPECT_EQ(0, uvSetMaxRnd(40, 8));
    EXPECT_EQ(40, pz->maxrnd);
    EXPECT_EQ(8, pz->lmtrnd);
    EXPECT_EQ(0, uvSetMaxRnd(0, -3));
    EXPECT_EQ(15, pz->maxrnd);
    EXPECT_EQ(5, pz->lmtrnd);
}

TEST_F(UvSettings, AComputedEndPointResetsTheOriginFlag)
{
    uvSetLastUVFlag(1, 0.25, 0.75);
    EXPECT_EQ(1, uvGetLastUVFlag());
    double u = 0, v = 0;
    uvGetLastUV(&u, &v);
    EXPECT_EQ(0.25, u);
    EXPECT_EQ(0.75, v);
    uvSetLastUV(0.5, 0.125);
    EXPECT_EQ(0, uvGetLastUVFlag());
    uvGetLastUV(&u, &v);
    EXPECT_EQ(0.5, u);
    EXPECT_EQ(0.125, v);
    // Weighted: divided when w is above the underflow tolerance only.
    uvSetLastUVFlag(3, 0, 0);
    ap_SetLastUVByWeight(1.0, 3.0, 2.0);
    uvGetLastUV(&u, &v);
    EXPECT_EQ(0.5, u);
    EXPECT_EQ(1.5, v);
    EXPECT_EQ(0, uvGetLastUVFlag());
    ap_SetLastUVByWeight(1.0, 3.0, 0.5e-12);
    uvGetLastUV(&u, &v);
    EXPECT_EQ(1.0, u);
    EXPECT_EQ(3.0, v);
}

TEST_F(UvSettings, ReferenceSettersReturnTheRecord)
{
    SurfacePtr pzPlane = Plane();
    UV_REF_FOR_NEXT* pz = uvSetRefSurfForNext(pzPlane.get());
    EXPECT_EQ(pz, uvGetRefForNext());
    EXPECT_EQ(pz, uvSetRefUVForNext(0.3, 0.4));
    EXPECT_EQ(pzPlane.get(), pz->srfp);
    EXPECT_EQ(0.3, pz->u);
    EXPECT_EQ(0.4, pz->v);
    EXPECT_EQ(1, uvIsRefSurfForNext(pzPlane.get()));
    // Kept apart from the chain state.
    EXPECT_EQ(0, uvIsChainSurf(pzPlane.get()));
    pzPlane.reset();
    EXPECT_EQ(nullptr, uvGetRefForNext()->srfp);
    EXPECT_EQ(0.3, uvGetRefForNext()->u);
}

// Freeing the chain surface ends the chain, and a new surface, even at the
// same address, is never taken for the old one.
TEST_F(UvSettings, AFreedChainSurfaceIsNotTheSameSurfaceAgain)
{
    SurfacePtr pzFirst = Plane();
    NF_SURFACE* pzAddress = pzFirst.get();
    uvSetChainSurf(pzAddress);
    uvSetChainNext(1);
    EXPECT_EQ(1, uvIsChainSurf(pzAddress));
    EXPECT_EQ(pzAddress, uvGetChainSurf());
    EXPECT_NE(0u, zbGetSurfaceGeneration(pzAddress));
    pzFirst.reset();
    EXPECT_EQ(nullptr, uvGetChainSurf());
    EXPECT_EQ(0, uvGetChainNext());
    // The chain state of this thread is cleared; set it to the stale address
    // by hand, as another thread's state would still hold it.
    ZB_THREAD_CONTEXT* pzContext = zbGetThreadContext();
    pzContext->zUvChain.srfp = pzAddress;
    pzContext->zUvChain.srfgen = 1;  // some earlier generation
    SurfacePtr pzSecond = Plane();
    NF_SURFACE* pzProbe = pzSecond.get();
    EXPECT_EQ(0, uvIsChainSurf(pzProbe));
    EXPECT_EQ(0, uvIsChainSurf(nullptr));
}

TEST_F(UvSettings, ThreadKeepsItsOwnChainAndSeesAFreeElsewhere)
{
    SurfacePtr pzShared = Plane();
    NF_SURFACE* pzAddress = pzShared.get();
    uvSetChdMod(1);
    int aiSeen[4] = {-1, -1, -1, -1};
    std::thread t1([&] {
        // A new thread starts from the defaults and keeps its own state.
        aiSeen[0] = uvGetChdMod();
        uvSetChainSurf(pzAddress);
        aiSeen[1] = uvIsChainSurf(pzAddress);
    });
    t1.join();
    EXPECT_EQ(0, aiSeen[0]);
    EXPECT_EQ(1, aiSeen[1]);
    EXPECT_EQ(1, uvGetChdMod());
    EXPECT_EQ(0, uvIsChainSurf(pzAddress));
    // A worker whose chain names a surface that another thread frees.
    const uint64_t uiGen = zbGetSurfaceGeneration(pzAddress);
    pzShared.reset();
    SurfacePtr pzNew = Plane();
    std::thread t2([&] {
        ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
        pz->zUvChain.srfp = pzAddress;
        pz->zUvChain.srfgen = uiGen;
        aiSeen[2] = uvIsChainSurf(pzNew.get());
        aiSeen[3] = uvGetChainSurf() != nullptr ? 1 : 0;
    });
    t2.join();
    EXPECT_EQ(0, aiSeen[2]);
    EXPECT_EQ(0, aiSeen[3]);
}

} // namespace
