// The parameter-curve driver of one curve piece: a piece that fits at once,
// what it stores for the chain, and what it refuses.
#include "nurbs/uv/uvUVCrv2.h"

#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/uv_SetOption.h"

#include <string>

namespace {

using uvtest::CurvePtr;
using uvtest::MakeCurve;

class DriverTest : public uvtest::UvTest {
protected:
    void SetUp() override
    {
        uvtest::UvTest::SetUp();
        uvSetChainNext(0);
        m_zSaved = *zbGetUvCurveSettings();
    }
    void TearDown() override
    {
        *zbGetUvCurveSettings() = m_zSaved;
        uvtest::UvTest::TearDown();
    }
    UV_CURVE_SETTINGS m_zSaved{};
};

TEST_F(DriverTest, APieceThatFitsAtOnceStoresItsEndForTheChain)
{
    auto pzPlane = uvtest::Plane();
    CurvePtr pz = MakeCurve(4, {{0.1, 0.1, 0, 1}, {0.4, 0.9, 0, 1}, {0.7, 0.0, 0, 1}, {0.9, 0.8, 0, 1}},
                            {0, 0, 0, 0, 1, 1, 1, 1});
    uvSetLastUVFlag(5, 0.0, 0.0);
    NW_CURVE* pzUv = nullptr;
    double dAcc = -1, dDev = -1;
    int32_t iPole = -1, iSeam = -1, iStatus = -2;
    ASSERT_EQ(0, uvUVCrv2(0, pzPlane.get(), pz.get(), 0, 0, &pzUv, &dAcc, &dDev, &iPole, &iSeam, &iStatus));
    CurvePtr zUv(pzUv);
    EXPECT_EQ(UV_DRIVER_DONE, iStatus);
    EXPECT_EQ(0.0, dAcc);
    EXPECT_GE(dDev, 0.0);
    EXPECT_EQ(0, iPole);
    EXPECT_EQ(0, iSeam);
    double u = 0, v = 0;
    uvGetLastUV(&u, &v);
    EXPECT_NEAR(0.9, u, 1e-6);
    EXPECT_NEAR(0.8, v, 1e-6);
    EXPECT_EQ(0, uvGetLastUVFlag());
    for (int i = 0; i <= 50; ++i) {
        const double s = pzUv->knot[0] + (pzUv->knot[pzUv->ncpnt] - pzUv->knot[0]) * i / 50.0;
        double adUv[3];
        ASSERT_EQ(0, nwCvVect(pzUv, s, 0, adUv, nullptr));
        // On the plane patch (u, v) is (x, y): the image stays on the cubic.
        EXPECT_GE(adUv[0], 0.0);
        EXPECT_LE(adUv[0], 1.0);
    }
}

TEST_F(DriverTest, BadArgumentsLeaveTheStatusAtFailed)
{
    auto pzPlane = uvtest::Plane();
    CurvePtr pz = MakeCurve(2, {{0.1, 0.1, 0, 1}, {0.9, 0.8, 0, 1}}, {0, 0, 1, 1});
    struct Case {
        int32_t next;
        bool surface, curve;
        int want;
        const char* comment;
    };
    for (const Case& c : {Case{2, true, true, 11, "next flag not 0, 1."},
                          Case{0, false, true, 1, "No input NURBS surface ??"},
                          Case{0, true, false, 2, "No input curve on suface.??"}}) {
        NW_CURVE* pzUv = nullptr;
        double dAcc = -1, dDev = -1;
        int32_t iPole = -1, iSeam = -1, iStatus = 7;
        EXPECT_EQ(c.want, uvUVCrv2(c.next, c.surface ? pzPlane.get() : nullptr, c.curve ? pz.get() : nullptr, 0, 0,
                                   &pzUv, &dAcc, &dDev, &iPole, &iSeam, &iStatus));
        EXPECT_EQ(nullptr, pzUv);
        EXPECT_EQ(UV_DRIVER_FAILED, iStatus);
        EXPECT_EQ(std::string(c.comment), evaltest::TopError().comment);
        erClear();
    }
}

TEST_F(DriverTest, TheOtherChordModeIsTriedOnlyWhenTheSettingsAskForIt)
{
    CurvePtr pz = MakeCurve(2, {{0.1, 0.1, 0, 1}, {0.9, 0.8, 0, 1}}, {0, 0, 1, 1});
    for (int32_t iAlt : {0, 1}) {
        SCOPED_TRACE(iAlt);
        ASSERT_EQ(0, uvSetAltMod(iAlt));
        NW_CURVE* pzUv = nullptr;
        double dAcc = 0, dDev = 0;
        int32_t iPole = 0, iSeam = 0, iStatus = 0;
        EXPECT_EQ(iAlt == 0 ? 1 : 2,
                  st_uvUVCrv2(0, nullptr, pz.get(), 0, &pzUv, &dAcc, &dDev, &iPole, &iSeam, &iStatus));
        const evaltest::Entry e = evaltest::TopError();
        EXPECT_EQ("uvUVCrv2", e.name);
        EXPECT_EQ(iAlt == 0 ? std::string("st_uvUVCrv2") : std::string("st_uvUVCrv2 (another parametarization method)"),
                  e.comment);
        EXPECT_EQ(iAlt == 0 ? 2 : 4, evaltest::ErrorCount());
        erClear();
    }
}

} // namespace
