// The uv-curve commands: a loop's uv curves, retries, reclassification, and
// the same bits whether the loops run on one thread or several.
#include "gr_geometry/routines/intersection/GrRevolvedTestSupport.h"
#include "gr_geometry/routines/intersection/GrUvcTestSupport.h"
#include "gr_geometry/routines/intersection/GrgCalcUvcInLoopCommand.h"
#include "gr_geometry/routines/intersection/GrgCalculateUV3DCommand.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"

#include "nurbs/uv/uvMkPCr2.h"
#include "nurbs/uv/uv_SetOption.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"

#include <omp.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

using namespace grtest;

namespace {

// Curves whose first control point lies above z = 50 make the uv function
// fail; every call's fitting tolerance is recorded on the calling thread.
thread_local std::vector<double> t_vdFitTol;

int FailingHighCurves(int32_t iNext, NF_SURFACE* s, const NW_CURVE* c, int32_t iFlag, NW_CURVE** ppzUv,
                      double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam)
{
    double adPair[2], dFit = 0;
    nfGetTol(adPair, &dFit);
    t_vdFitTol.push_back(dFit);
    if (c->cpnt[2] > 50.0)
        return 7;
    return uvMkPCr2_2(iNext, s, c, iFlag, ppzUv, pdAccuracy, pdMaxDev, piPole, piSeam);
}

GrgGeometryRoutines Context(UV_CALC_FUNC pf, double dTolCoincOrg2 = 0.0)
{
    const ::CurveIntersectionOptions zOpt{};
    return GrgGeometryRoutines(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, dTolCoincOrg2, 0, 0, 0, 0, 0, 0, 0, 0, 0, zOpt, 0, 0,
                               pf);
}

UvcGeneratorSettings Settings(const GrgGeometryRoutines* pzCtx, uint8_t bRetry = 1)
{
    UvcGeneratorSettings z;
    z.pzContext = pzCtx;
    z.adTol[0] = 1e-6;
    z.adTol[1] = 1e-12;
    z.adTol[2] = 1e-4;
    z.dModelTol0 = 1e-6;
    z.dModelTol3 = 1e-3;
    z.dModelTol11 = 1e-3;
    z.dCoincTol = 1e-5;
    z.dUvTol = 1e-6;
    z.dUvFactor = -1.0;
    z.bRetry = bRetry;
    return z;
}

// The square (a, a) .. (b, b) in the sheet's parameters, counter-clockwise.
void FillSquareLoop(GrgCalcUvcInLoopCommand& cmd, NF_SURFACE* s, double a = 0.2, double b = 0.8)
{
    const double au[5] = {a, b, b, a, a}, av[5] = {a, a, b, b, a};
    ASSERT_EQ(0, cmd.AllocateItems(4));
    cmd.m_pzSurface = s;
    cmd.m_dTolerance = 1e-4;
    for (int i = 0; i < 4; ++i) {
        UvcLoopItem& it = cmd.m_pzItems[i];
        it.pz3DCurve = CurveOnSheet(s, au[i], av[i], au[i + 1], av[i + 1]).release();
        it.iDirection = 1;
        it.iBoundaryFlag = 0;
        it.uEdgeId = static_cast<uint32_t>(i + 1);
    }
}

CurvePtr HighCurve()
{
    return Line({0, 0, 60}, {1, 0, 60}, 2);
}

// What each call of the uv function saw: its surface, that one's type and
// the ends of its parameter range.
struct SeenCall {
    const NF_SURFACE* pzSurface;
    int iType;
    double dUEnd, dVEnd;
};
thread_local std::vector<SeenCall> t_vSeen;

int RecordingUvFunction(int32_t iNext, NF_SURFACE* s, const NW_CURVE* c, int32_t iFlag, NW_CURVE** ppzUv,
                        double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam)
{
    t_vSeen.push_back({s, s->type, s->uknot[s->ucpnt], s->vknot[s->vcpnt]});
    return uvMkPCr2_2(iNext, s, c, iFlag, ppzUv, pdAccuracy, pdMaxDev, piPole, piSeam);
}

// The sheet over the parameter square [0, 2]^2.
SurfacePtr WideSheet()
{
    std::vector<V4> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v.push_back({0.5 * i, 0.5 * j, 0.1 * (i == 1) * (j == 1), 1.0});
    SurfacePtr s = MakeSurface(3, 3, 3, 3, v, {0, 0, 0, 2, 2, 2}, {0, 0, 0, 2, 2, 2});
    s->upolflg = s->vpolflg = 0;
    return s;
}

class UvcLoopCommand : public EvalTest {};

TEST_F(UvcLoopCommand, EveryEdgeOfALoopGetsAUvCurveAlongIt)
{
    const SurfacePtr s = Sheet();
    const GrgGeometryRoutines ctx = Context(nullptr);
    const UvcGeneratorSettings set = Settings(&ctx);
    GrgCalcUvcInLoopCommand cmd;
    FillSquareLoop(cmd, s.get());
    cmd.m_pzConfig = &set;
    ASSERT_EQ(0, cmd.Execute());
    EXPECT_EQ(0, cmd.m_nFailed);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(nullptr, cmd.m_ppzResults[i]) << i;
        EXPECT_EQ(1, cmd.m_pzItems[i].iGeomStatus);
        EXPECT_LT(ImageGap(s.get(), cmd.m_pzItems[i].pz3DCurve, cmd.m_ppzResults[i]), 5e-3) << i;
    }
    const CurvePtr taken(cmd.TakeResult(2));
    EXPECT_NE(nullptr, taken);
    EXPECT_EQ(nullptr, cmd.m_ppzResults[2]);
}

TEST_F(UvcLoopCommand, MissingSettingsAndDegenerateLoops)
{
    GrgCalcUvcInLoopCommand bare;
    EXPECT_EQ(1, bare.Execute());

    const GrgGeometryRoutines ctx = Context(nullptr);
    const UvcGeneratorSettings set = Settings(&ctx);
    GrgCalcUvcInLoopCommand cmd;
    ASSERT_EQ(0, cmd.AllocateItems(3));
    EXPECT_EQ(0, cmd.AllocateItems(5)); // a second request does nothing
    EXPECT_EQ(3, cmd.m_nItems);
    for (int i = 0; i < 3; ++i)
        cmd.m_pzItems[i].bDegenerate = 1;
    cmd.m_pzConfig = &set;
    EXPECT_EQ(0, cmd.Execute());
    EXPECT_EQ(3, cmd.m_nDegenerate);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nullptr, cmd.m_ppzResults[i]);
}

TEST_F(UvcLoopCommand, FailingLastItemKeepsTheGoodCurvesOfTheLoop)
{
    const SurfacePtr s = Sheet();
    const GrgGeometryRoutines ctx = Context(FailingHighCurves);
    const UvcGeneratorSettings set = Settings(&ctx);
    GrgCalcUvcInLoopCommand cmd;
    FillSquareLoop(cmd, s.get());
    nwFreNbs(&cmd.m_pzItems[3].pz3DCurve);
    cmd.m_pzItems[3].pz3DCurve = HighCurve().release();
    cmd.m_pzConfig = &set;
    // The policy skips a loop whose Execute is non-zero: the three good
    // curves would be lost with the failure of the last one.
    EXPECT_EQ(0, cmd.Execute());
    EXPECT_EQ(1, cmd.m_nFailed);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(nullptr, cmd.m_ppzResults[i]) << i;
    EXPECT_EQ(nullptr, cmd.m_ppzResults[3]);
}

TEST_F(UvcLoopCommand, SphereFormIsPutBackAfterTheNurbsRetry)
{
    const SurfacePtr s = Sheet();
    s->type = NF_TYPE_SPHERE;
    const GrgGeometryRoutines ctx = Context(FailingHighCurves);
    const UvcGeneratorSettings set = Settings(&ctx);
    GrgCalcUvcInLoopCommand cmd;
    ASSERT_EQ(0, cmd.AllocateItems(1));
    cmd.m_pzSurface = s.get();
    cmd.m_pzItems[0].pz3DCurve = HighCurve().release();
    cmd.m_pzItems[0].iDirection = 1;
    cmd.m_pzItems[0].iBoundaryFlag = 0;
    cmd.m_pzConfig = &set;
    t_vdFitTol.clear();
    EXPECT_EQ(0, cmd.Execute());
    EXPECT_EQ(1, cmd.m_nFailed);
    EXPECT_EQ(NF_TYPE_SPHERE, s->type);
    // The first attempt and 3, 9, 27 times, each once more as plain NURBS.
    EXPECT_EQ(8u, t_vdFitTol.size());
    s->type = NF_TYPE_GENERAL;
}

// A boundary flag that names the wrong side would force the curve onto that
// side of the surface; the curve is made free instead, and its image
// follows its edge.
TEST_F(UvcLoopCommand, AWrongBoundaryFlagGivesAFreeCurveOnTheEdge)
{
    const SurfacePtr s = Sheet();
    const GrgGeometryRoutines ctx = Context(nullptr);
    const UvcGeneratorSettings set = Settings(&ctx);
    for (int iFlag : {1, 2, 3, 4, 11, 14}) {
        SCOPED_TRACE(iFlag);
        GrgCalcUvcInLoopCommand cmd;
        FillSquareLoop(cmd, s.get());
        cmd.m_pzItems[0].iBoundaryFlag = iFlag; // the side v = 0.2 lies on no boundary
        cmd.m_pzConfig = &set;
        ASSERT_EQ(0, cmd.Execute());
        EXPECT_EQ(0, cmd.m_nFailed);
        EXPECT_EQ(0, cmd.m_pzItems[0].iBoundaryFlag);
        ASSERT_NE(nullptr, cmd.m_ppzResults[0]);
        EXPECT_LT(ImageGap(s.get(), cmd.m_pzItems[0].pz3DCurve, cmd.m_ppzResults[0]), 1e-3);
    }
}

// An edge that leaves the surface has no uv curve: it is counted as failed
// and no curve is handed out for it.
TEST_F(UvcLoopCommand, AnEdgeOffTheSurfaceGetsNoCurve)
{
    const SurfacePtr s = Sheet();
    const GrgGeometryRoutines ctx = Context(nullptr);
    const UvcGeneratorSettings set = Settings(&ctx);
    for (double dLift : {0.05, 1.0, 60.0}) {
        SCOPED_TRACE(dLift);
        GrgCalcUvcInLoopCommand cmd;
        FillSquareLoop(cmd, s.get());
        nwFreNbs(&cmd.m_pzItems[2].pz3DCurve);
        cmd.m_pzItems[2].pz3DCurve = Line({0.8, 0.8, 0.1 + dLift}, {0.2, 0.8, 0.1 + dLift}, 2).release();
        cmd.m_pzConfig = &set;
        EXPECT_EQ(0, cmd.Execute());
        EXPECT_EQ(1, cmd.m_nFailed);
        EXPECT_EQ(nullptr, cmd.m_ppzResults[2]);
        for (int i : {0, 1, 3})
            EXPECT_NE(nullptr, cmd.m_ppzResults[i]) << i;
    }
}

// A meridian half circle of a whole sphere over its north pole: a uv curve
// handed out must follow it within the tolerance at dense samples and reach
// the pole. One that rounds its corners short of the pole line (within a
// loosened retry tolerance of the edge, a few tolerances off at the pole)
// would be no result; the routine's own curve reaches the pole.
TEST_F(UvcLoopCommand, AnEdgeOverAPoleGetsACurveThatReachesThePoleOrNone)
{
    const double r = 2.0, w = std::sqrt(0.5);
    const SurfacePtr s = grrevtest::Revolve(grrevtest::HalfCircle(r, 0.0), true, NF_TYPE_SPHERE);
    const GrgGeometryRoutines ctx = Context(nullptr);
    const UvcGeneratorSettings set = Settings(&ctx);
    GrgCalcUvcInLoopCommand cmd;
    ASSERT_EQ(0, cmd.AllocateItems(1));
    cmd.m_pzSurface = s.get();
    cmd.m_dTolerance = 1e-3;
    cmd.m_pzItems[0].pz3DCurve =
        MakeCurve(3, {{0, -r, 0, 1}, {0, -r, r, w}, {0, 0, r, 1}, {0, r, r, w}, {0, r, 0, 1}},
                  {0, 0, 0, 0.5, 0.5, 1, 1, 1}, 3, 1)
            .release();
    cmd.m_pzItems[0].iDirection = 1;
    cmd.m_pzItems[0].iBoundaryFlag = 0;
    cmd.m_pzConfig = &set;
    ASSERT_EQ(0, cmd.Execute());
    // The routine runs along the pole line between the two quarters, so
    // the curve comes out of the routine itself.
    const NW_CURVE* uv = cmd.m_ppzResults[0];
    EXPECT_EQ(0, cmd.m_nFailed);
    ASSERT_NE(nullptr, uv);
    const ToleranceScope zScope;
    const double adPole[3] = {0, 0, r};
    double dGap = 0, dNearPole = HUGE_VAL;
    const double s0 = uv->knot[uv->mord - 1], s1 = uv->knot[uv->ncpnt];
    for (int i = 0; i <= 2000; ++i) {
        double q[3], S[3], foot[3], t = 0, d = 0;
        int iEnd = 0;
        ASSERT_EQ(0, nwCvVect(uv, s0 + i * (s1 - s0) / 2000, 0, q, nullptr));
        ASSERT_EQ(0, nfSfVect(s.get(), q[0], q[1], 0, S, nullptr, nullptr));
        ASSERT_EQ(0, nwCvPrp0(cmd.m_pzItems[0].pz3DCurve, S, foot, &t, &d, &iEnd));
        dGap = std::max(dGap, d);
        dNearPole = std::min(dNearPole, Dist(S, adPole));
    }
    EXPECT_LE(dGap, 1e-3);
    EXPECT_LE(dNearPole, 1e-3);
}

// What the uv routine's continuation record held at each call: the
// next-call flag, whether the call's surface was the chain's surface, the
// chain's last end point, and the call's result.
struct ChainSeen {
    int32_t iNext;
    int bChainSurf;
    double u, v;
    int iRc;
};
thread_local std::vector<ChainSeen> t_vChain;

int ChainRecordingUvFunction(int32_t iNext, NF_SURFACE* s, const NW_CURVE* c, int32_t iFlag, NW_CURVE** ppzUv,
                             double* pdAccuracy, double* pdMaxDev, int32_t* piPole, int32_t* piSeam)
{
    ChainSeen z{iNext, uvIsChainSurf(s), 0.0, 0.0, 0};
    uvGetLastUV(&z.u, &z.v);
    z.iRc = uvMkPCr2_2(iNext, s, c, iFlag, ppzUv, pdAccuracy, pdMaxDev, piPole, piSeam);
    t_vChain.push_back(z);
    return z.iRc;
}

// An item kept with its uv curve hands the curve's end to the next item:
// the routine's own continuation (chain surface and last end point, in the
// work copy's unit parameters) must hold it when the next item is computed
// as a continuing call, so that call succeeds at once and its curve starts
// there. On the unit sheet and on one over [0, 2]^2.
TEST_F(UvcLoopCommand, AKeptCurveIsWhereTheNextItemContinues)
{
    for (const bool bWide : {false, true}) {
        SCOPED_TRACE(bWide);
        const SurfacePtr s = bWide ? WideSheet() : Sheet();
        const double f = bWide ? 2.0 : 1.0;
        const GrgGeometryRoutines ctx = Context(ChainRecordingUvFunction);
        const UvcGeneratorSettings set = Settings(&ctx);
        GrgCalcUvcInLoopCommand cmd;
        FillSquareLoop(cmd, s.get(), 0.2 * f, 0.8 * f);
        cmd.m_pzConfig = &set;
        // Item 0 runs along v = 0.2 f from u = 0.2 f to 0.8 f and is kept.
        const CurvePtr uv0 = MakeCurve(2, {{0.2 * f, 0.2 * f, 0, 1}, {0.8 * f, 0.2 * f, 0, 1}}, {0, 0, 1, 1}, 2, 0);
        cmd.m_pzItems[0].pzUvCurve = uv0.get();
        cmd.m_pzItems[0].iGeomStatus = 1;
        cmd.m_pzItems[0].bMustCalculate = 0;
        // The thread's chain names another surface to begin with.
        const SurfacePtr other = Sheet();
        uvSetChainSurf(other.get());
        uvSetLastUV(0.0, 0.0);
        t_vChain.clear();
        ASSERT_EQ(0, cmd.Execute());
        EXPECT_EQ(0, cmd.m_nFailed);
        ASSERT_FALSE(t_vChain.empty());
        const ChainSeen& z = t_vChain.front();
        EXPECT_EQ(1, z.iNext);
        EXPECT_EQ(1, z.bChainSurf);
        EXPECT_NEAR(0.8, z.u, 1e-12);
        EXPECT_NEAR(0.2, z.v, 1e-12);
        EXPECT_EQ(0, z.iRc);
        // Every continuing call finds the chain on its surface and succeeds.
        for (const ChainSeen& c : t_vChain)
            if (c.iNext == 1) {
                EXPECT_EQ(1, c.bChainSurf);
                EXPECT_EQ(0, c.iRc);
            }
        const NW_CURVE* uv1 = cmd.m_ppzResults[1];
        ASSERT_NE(nullptr, uv1);
        double q[3];
        ASSERT_EQ(0, nwCvVect(uv1, uv1->knot[uv1->mord - 1], 0, q, nullptr));
        EXPECT_NEAR(0.8 * f, q[0], 1e-6 * f);
        EXPECT_NEAR(0.2 * f, q[1], 1e-6 * f);
        // The thread's chain is as it was before the loop.
        EXPECT_EQ(1, uvIsChainSurf(other.get()));
    }
}

// A curve the routine made but the command rejects (here forced onto the
// wrong side by a boundary flag) is no link of the chain: the retry of the
// same item continues from the end of the last curve taken, so it starts
// where that one ends.
TEST_F(UvcLoopCommand, ARejectedCurveIsNotWhereTheRetryContinues)
{
    const SurfacePtr s = Sheet();
    const GrgGeometryRoutines ctx = Context(ChainRecordingUvFunction);
    const UvcGeneratorSettings set = Settings(&ctx);
    for (int iFlag : {1, 2, 3, 4}) {
        SCOPED_TRACE(iFlag);
        GrgCalcUvcInLoopCommand cmd;
        FillSquareLoop(cmd, s.get());
        // Item 1 runs along u = 0.8, on no boundary of the sheet.
        cmd.m_pzItems[1].iBoundaryFlag = iFlag;
        cmd.m_pzConfig = &set;
        t_vChain.clear();
        ASSERT_EQ(0, cmd.Execute());
        EXPECT_EQ(0, cmd.m_nFailed);
        // Every continuing call of item 1 starts from item 0's end.
        int nItem1 = 0;
        for (size_t k = 1; k < t_vChain.size() && nItem1 < 2; ++k) {
            const ChainSeen& c = t_vChain[k];
            if (c.iNext != 1)
                continue;
            ++nItem1;
            EXPECT_NEAR(0.8, c.u, 1e-6) << "call " << k;
            EXPECT_NEAR(0.2, c.v, 1e-6) << "call " << k;
        }
        const NW_CURVE* uv1 = cmd.m_ppzResults[1];
        ASSERT_NE(nullptr, uv1);
        double q[3];
        ASSERT_EQ(0, nwCvVect(uv1, uv1->knot[uv1->mord - 1], 0, q, nullptr));
        EXPECT_NEAR(0.8, q[0], 1e-6);
        EXPECT_NEAR(0.2, q[1], 1e-6);
    }
}

// On a surface whose parameters are not the unit square the routine works
// on the command's unit-square copy, and the curves come back in the
// surface's own parameters, corner to corner.
TEST_F(UvcLoopCommand, ALoopOnAWideParameterRangeComesBackInItsOwnParameters)
{
    const SurfacePtr s = WideSheet();
    const GrgGeometryRoutines ctx = Context(RecordingUvFunction);
    const UvcGeneratorSettings set = Settings(&ctx);
    GrgCalcUvcInLoopCommand cmd;
    FillSquareLoop(cmd, s.get(), 0.4, 1.6);
    cmd.m_pzConfig = &set;
    t_vSeen.clear();
    ASSERT_EQ(0, cmd.Execute());
    EXPECT_EQ(0, cmd.m_nFailed);
    // Every call works on the command's copy over the unit square.
    ASSERT_FALSE(t_vSeen.empty());
    for (const SeenCall& z : t_vSeen) {
        EXPECT_NE(s.get(), z.pzSurface);
        EXPECT_EQ(1.0, z.dUEnd);
        EXPECT_EQ(1.0, z.dVEnd);
    }
    const double adCorner[5][2] = {{0.4, 0.4}, {1.6, 0.4}, {1.6, 1.6}, {0.4, 1.6}, {0.4, 0.4}};
    for (int i = 0; i < 4; ++i) {
        const NW_CURVE* uv = cmd.m_ppzResults[i];
        ASSERT_NE(nullptr, uv) << i;
        EXPECT_LT(ImageGap(s.get(), cmd.m_pzItems[i].pz3DCurve, uv), 1e-3) << i;
        double a[3], b[3];
        ASSERT_EQ(0, nwCvVect(uv, uv->knot[uv->mord - 1], 0, a, nullptr));
        ASSERT_EQ(0, nwCvVect(uv, uv->knot[uv->ncpnt], 0, b, nullptr));
        EXPECT_NEAR(adCorner[i][0], a[0], 1e-4) << i;
        EXPECT_NEAR(adCorner[i][1], a[1], 1e-4) << i;
        EXPECT_NEAR(adCorner[i + 1][0], b[0], 1e-4) << i;
        EXPECT_NEAR(adCorner[i + 1][1], b[1], 1e-4) << i;
    }
}

// The shared surface is only read: the calls work on the command's own
// copy, the retry as plain NURBS changes that copy's form only, and the
// shared record is the same bytes afterwards.
TEST_F(UvcLoopCommand, TheSharedSurfaceIsOnlyRead)
{
    const SurfacePtr s = Sheet();
    s->type = NF_TYPE_SPHERE;
    const NF_SURFACE zBefore = *s;
    const GrgGeometryRoutines ctx = Context(RecordingUvFunction);
    const UvcGeneratorSettings set = Settings(&ctx);
    GrgCalcUvcInLoopCommand cmd;
    FillSquareLoop(cmd, s.get());
    nwFreNbs(&cmd.m_pzItems[1].pz3DCurve);
    cmd.m_pzItems[1].pz3DCurve = HighCurve().release();
    cmd.m_pzConfig = &set;
    t_vSeen.clear();
    EXPECT_EQ(0, cmd.Execute());
    EXPECT_EQ(1, cmd.m_nFailed);
    bool bPlainRetry = false;
    for (const SeenCall& z : t_vSeen) {
        EXPECT_NE(s.get(), z.pzSurface);
        bPlainRetry = bPlainRetry || z.iType == NF_TYPE_GENERAL;
    }
    EXPECT_TRUE(bPlainRetry);
    EXPECT_EQ(0, std::memcmp(&zBefore, s.get(), sizeof zBefore));
    s->type = NF_TYPE_GENERAL;
}

TEST_F(UvcLoopCommand, WithoutRetriesTheFirstFailureEndsTheLoop)
{
    const SurfacePtr s = Sheet();
    const GrgGeometryRoutines ctx = Context(FailingHighCurves);
    const UvcGeneratorSettings set = Settings(&ctx, 0);
    GrgCalcUvcInLoopCommand cmd;
    FillSquareLoop(cmd, s.get());
    nwFreNbs(&cmd.m_pzItems[0].pz3DCurve);
    cmd.m_pzItems[0].pz3DCurve = HighCurve().release();
    cmd.m_pzConfig = &set;
    t_vdFitTol.clear();
    EXPECT_EQ(21, cmd.Execute());
    EXPECT_EQ(1u, t_vdFitTol.size()); // no later item attempted
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(nullptr, cmd.m_ppzResults[i]);
}

TEST_F(UvcLoopCommand, RetryLadderOfAShortItem)
{
    const SurfacePtr s = Sheet();
    const GrgGeometryRoutines ctx = Context(FailingHighCurves);
    const UvcGeneratorSettings set = Settings(&ctx);
    GrgCalcUvcInLoopCommand cmd;
    ASSERT_EQ(0, cmd.AllocateItems(1));
    cmd.m_pzSurface = s.get();
    cmd.m_dTolerance = 1e-3;
    cmd.m_pzItems[0].pz3DCurve = HighCurve().release();
    cmd.m_pzItems[0].iDirection = 1;
    cmd.m_pzItems[0].iBoundaryFlag = 0;
    cmd.m_pzItems[0].dLength = 1.5e-3; // shorter than twice the tolerance
    cmd.m_pzConfig = &set;
    t_vdFitTol.clear();
    EXPECT_EQ(0, cmd.Execute());
    EXPECT_EQ(1, cmd.m_nFailed);
    // No uv factor: no second attempt; then 0.45 L, then 3, 9, 27 times.
    const std::vector<double> vdExpected = {1e-3, 0.45 * 1.5e-3, 3e-3, 9e-3, 27e-3};
    ASSERT_EQ(vdExpected.size(), t_vdFitTol.size());
    for (size_t i = 0; i < vdExpected.size(); ++i)
        EXPECT_NEAR(vdExpected[i], t_vdFitTol[i], 1e-15) << i;
}

TEST_F(UvcLoopCommand, SeamToleranceIsRestoredAfterEachItem)
{
    const ToleranceScope zScope;
    const SurfacePtr s = Sheet();
    // A coincidence tolerance above the item tolerance raises the seam tolerance.
    const GrgGeometryRoutines ctx = Context(nullptr, 5e-3);
    const UvcGeneratorSettings set = Settings(&ctx);
    // A seam tolerance of the caller's own, not the one its tolerances imply.
    double dFit = 0, adPair[2];
    ASSERT_EQ(0, nfGetTol(adPair, &dFit));
    ASSERT_EQ(0, nfSetSeamTol(3.5 * dFit));
    double dBefore = 0;
    ASSERT_EQ(0, nfGetSeamTol(&dBefore));
    GrgCalcUvcInLoopCommand cmd;
    FillSquareLoop(cmd, s.get());
    cmd.m_pzConfig = &set;
    ASSERT_EQ(0, cmd.Execute());
    double dAfter = 0;
    ASSERT_EQ(0, nfGetSeamTol(&dAfter));
    EXPECT_EQ(dBefore, dAfter);
}

TEST_F(UvcLoopCommand, UV3DCommandImagesItsUvCurve)
{
    const SurfacePtr s = Sheet();
    GrgCalculateUV3DCommand bare;
    EXPECT_EQ(1, bare.Execute());
    const UV3DCalculatorSettings set{{1e-6, 1e-12, 1e-4}, 1e-6, 0};
    GrgCalculateUV3DCommand none;
    none.m_pzConfig = &set;
    EXPECT_EQ(0, none.Execute());
    EXPECT_EQ(nullptr, none.m_pzResult);

    const CurvePtr uv = MakeCurve(2, {{0.2, 0.3, 0, 1}, {0.7, 0.6, 0, 1}}, {0, 0, 1, 1}, 2);
    GrgCalculateUV3DCommand cmd;
    cmd.m_pzConfig = &set;
    cmd.m_pzSurface = s.get();
    cmd.m_pzUvCurve = uv.get();
    ASSERT_EQ(0, cmd.Execute());
    const CurvePtr c3(cmd.TakeResult());
    ASSERT_NE(nullptr, c3);
    EXPECT_LT(ImageGap(s.get(), c3.get(), uv.get()), 1e-5);
}

// A square tube closed in v: rows j = 0 and j = 4 coincide.
SurfacePtr Tube()
{
    const double ax[5] = {1, 1, -1, -1, 1}, ay[5] = {0, 1, 1, -1, -1};
    SurfacePtr s = GridSurface(3, 5, [&](int i, int j) {
        const int k = j == 4 ? 0 : j;
        return V4{ax[k], ay[k], 0.5 * i, 1.0};
    });
    s->upolflg = s->vpolflg = 0;
    return s;
}

TEST_F(UvcLoopCommand, SeamProximityToleranceAndSeamPlacementInput)
{
    const SurfacePtr s = Tube();
    const double adTol[3] = {1e-6, 1e-12, 1e-4};
    double d = -1;
    ASSERT_EQ(0, st_GetTolerance2CheckProximityWithSeam(adTol, 1e-3, s.get(), 1, &d));
    EXPECT_NEAR(1e-3, d, 1e-6); // the two v boundaries coincide
    ASSERT_EQ(0, st_GetTolerance2CheckProximityWithSeam(adTol, 1e-3, s.get(), 0, &d));
    EXPECT_NEAR(2.0 + 1e-3, d, 1e-4); // the u boundaries are one apart
    const CurvePtr c = CurveOnSheet(s.get(), 0.2, 0.0, 0.8, 0.0);
    int32_t iWrong = 0;
    EXPECT_EQ(1, st_IsOnSeamWrongly(adTol, 1e-6, 1e-3, 1e-3, 1e-6, 1e-3, s.get(), c.get(), 0, 1, 1, 0.1, 0, &iWrong));
    EXPECT_EQ(1, st_IsOnSeamWrongly(adTol, 1e-6, 1e-3, 1e-3, 1e-6, 1e-3, s.get(), c.get(), 23, 2, 1, 0.1, 0, &iWrong));
    // A gap below the tolerance is always placed right.
    ASSERT_EQ(0, st_IsOnSeamWrongly(adTol, 1e-6, 1e-3, 1e-3, 1e-6, 1e-3, s.get(), c.get(), 23, 1, 1, 1e-4, 0, &iWrong));
    EXPECT_EQ(0, iWrong);
}

TEST_F(UvcLoopCommand, EdgeAlongTheSeamIsReclassified)
{
    const SurfacePtr s = Tube();
    const GrgGeometryRoutines ctx = Context(nullptr);
    const UvcGeneratorSettings set = Settings(&ctx);
    GrgCalcUvcInLoopCommand cmd;
    ASSERT_EQ(0, cmd.AllocateItems(1));
    cmd.m_pzSurface = s.get();
    cmd.m_dTolerance = 1e-4;
    UvcLoopItem& it = cmd.m_pzItems[0];
    it.pz3DCurve = CurveOnSheet(s.get(), 0.2, 0.0, 0.8, 0.0).release();
    it.iDirection = 1;
    it.iBoundaryFlag = 0;
    it.bOnSeam = 1;
    cmd.m_pzConfig = &set;
    ASSERT_EQ(0, cmd.Execute());
    ASSERT_NE(nullptr, cmd.m_ppzResults[0]);
    EXPECT_EQ(5, it.iBoundaryFlag);
    EXPECT_EQ(1, cmd.m_nReclassified);
    EXPECT_EQ(0, it.iGeomStatus);
}

// Loops of several faces: each face's surface is its own record, its
// loops run in order on one thread.
struct Face {
    SurfacePtr s;
    std::unique_ptr<GrgCalcUvcInLoopCommand> a, b;
};

std::vector<Face> MakeFaces(int n, const UvcGeneratorSettings* pzSet)
{
    std::vector<Face> v;
    for (int k = 0; k < n; ++k) {
        Face f;
        f.s = Sheet(1.0 + 0.1 * k, 0.05 + 0.02 * k);
        f.a = std::make_unique<GrgCalcUvcInLoopCommand>();
        f.b = std::make_unique<GrgCalcUvcInLoopCommand>();
        FillSquareLoop(*f.a, f.s.get(), 0.1, 0.9);
        FillSquareLoop(*f.b, f.s.get(), 0.3 + 0.01 * k, 0.6);
        f.a->m_pzConfig = f.b->m_pzConfig = pzSet;
        v.push_back(std::move(f));
    }
    return v;
}

// Each worker starts from the caller's NURBS settings, as the framework does.
// GCC's OpenMP runtime is not instrumented for ThreadSanitizer: the hand-over
// into and out of the region also goes through a mutex, which it does see.
void RunFaces(std::vector<Face>& v, int nThreads, const ZB_THREAD_CONTEXT* pzSnapshot, std::vector<int>& viRc)
{
    std::mutex zHandOver;
    viRc.assign(2 * v.size(), -99);
    const int n = static_cast<int>(v.size());
    { const std::lock_guard<std::mutex> zLock(zHandOver); }
#pragma omp parallel for num_threads(nThreads) schedule(dynamic, 1)
    for (int k = 0; k < n; ++k) {
        { const std::lock_guard<std::mutex> zLock(zHandOver); }
        zbCopyThreadPrivateSettings(pzSnapshot, zbGetThreadContext());
        viRc[2 * k] = v[k].a->Execute();
        viRc[2 * k + 1] = v[k].b->Execute();
        erClear();
        { const std::lock_guard<std::mutex> zLock(zHandOver); }
    }
    { const std::lock_guard<std::mutex> zLock(zHandOver); }
}

bool SameBits(const NW_CURVE* p, const NW_CURVE* q)
{
    if (p == nullptr || q == nullptr)
        return p == q;
    if (p->mord != q->mord || p->ncpnt != q->ncpnt || p->dim != q->dim || p->ratflg != q->ratflg)
        return false;
    const size_t nComp = static_cast<size_t>(p->dim) + (p->ratflg == 1 ? 1 : 0);
    return std::memcmp(p->knot, q->knot, sizeof(double) * static_cast<size_t>(p->mord + p->ncpnt)) == 0 &&
           std::memcmp(p->cpnt, q->cpnt, sizeof(double) * nComp * static_cast<size_t>(p->ncpnt)) == 0;
}

TEST(UvcCommandsThread, SeveralThreadsGiveTheSameBitsAsOne)
{
    const GrgGeometryRoutines ctx = Context(nullptr, 2e-4);
    const UvcGeneratorSettings set = Settings(&ctx);
    ZB_THREAD_CONTEXT* pzSnapshot = zbAllocThreadPrivate(zbGetThreadContext());
    ASSERT_NE(nullptr, pzSnapshot);
    std::vector<Face> one = MakeFaces(8, &set), many = MakeFaces(8, &set);
    std::vector<int> viOne, viMany;
    RunFaces(one, 1, pzSnapshot, viOne);
    RunFaces(many, 4, pzSnapshot, viMany);
    zbFreeThreadPrivate(&pzSnapshot);
    EXPECT_EQ(viOne, viMany);
    for (size_t k = 0; k < one.size(); ++k)
        for (auto pm : {&Face::a, &Face::b}) {
            const GrgCalcUvcInLoopCommand& x = *(one[k].*pm);
            const GrgCalcUvcInLoopCommand& y = *(many[k].*pm);
            EXPECT_EQ(0, x.m_nFailed) << k;
            EXPECT_EQ(x.m_nFailed, y.m_nFailed);
            EXPECT_EQ(x.m_nReclassified, y.m_nReclassified);
            for (int i = 0; i < x.m_nItems; ++i) {
                ASSERT_NE(nullptr, x.m_ppzResults[i]) << k << " " << i;
                EXPECT_TRUE(SameBits(x.m_ppzResults[i], y.m_ppzResults[i])) << k << " " << i;
                EXPECT_EQ(x.m_pzItems[i].iBoundaryFlag, y.m_pzItems[i].iBoundaryFlag);
                EXPECT_EQ(x.m_pzItems[i].iGeomStatus, y.m_pzItems[i].iGeomStatus);
            }
        }
}

} // namespace
