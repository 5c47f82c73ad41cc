// Curve approximation by cubic interpolation through pass points.
#include "gr_geometry/extension_vertex/gr_mcapnb36.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "nurbs/ac/ac_curve.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using apxt::kTol;

GrgGeometryRoutines st_Context(int32_t iCrvLimit, double dUnderBound)
{
    ::CurveIntersectionOptions z = {{1, 1, 1, 1, 0, 0}};
    return GrgGeometryRoutines(0, 0, 0, 0, 0, iCrvLimit, 0, 0, 0, 0, 0.0, 0.0, 0.0, dUnderBound, 0.0, 0, 0, 0, 0, 0, z,
                               0.0, 0, nullptr);
}

struct Range {
    double t0, t1;
};
const Range c_aRanges[] = {{0, 1}, {2, 5}, {-3, -1}};

// Largest distance of the cubic from the source by dense sampling of both.
double st_Deviation(NW_CURVE* pzCubic, NW_CURVE* pzSrc, const Range& r)
{
    double dMax = 0.0;
    for (int i = 0; i <= 300; ++i) {
        double adX[3];
        apxt::Eval(pzCubic, i / 300.0, adX);
        dMax = std::max(dMax, apxt::DistToCurve(pzSrc, r.t0, r.t1, adX, 3000));
        apxt::Eval(pzSrc, r.t0 + (r.t1 - r.t0) * i / 300.0, adX);
        dMax = std::max(dMax, apxt::DistToCurve(pzCubic, 0.0, 1.0, adX, 3000));
    }
    return dMax;
}

struct Cubic {
    int iOrder = 0, nCpt = 0, nKnot = 0;
    std::vector<double> vKnot;
};

Cubic st_Read(const NW_CURVE* pz)
{
    Cubic z;
    EXPECT_EQ(0, nwGetInt(pz, &z.iOrder, &z.nCpt, &z.nKnot));
    z.vKnot.assign(static_cast<size_t>(z.nKnot), 0.0);
    EXPECT_EQ(0, nwGetDbl(pz, nullptr, z.vKnot.data()));
    return z;
}

// A cubic segment whose end derivatives are as long as its chord is its own
// approximation: four control points on [0, 1].
TEST(McApNb36Test, SingleCubicSegmentComesBackAsOneSpan)
{
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    for (const Range& r : c_aRanges) {
        grh::CurveHolder zSrc, zOut;
        zSrc.p = apxt::MakeCurve(4, {0, 0, 0, 0.6, 0.8, 0, 2.4, 0.8, 0, 3, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, r.t0, r.t1);
        double dMax = -1.0;
        ASSERT_EQ(0, mcApNb36(&zCtx, kTol, -1.0, 0, zSrc.p, &zOut.p, &dMax)) << r.t0;
        const Cubic z = st_Read(zOut.p);
        EXPECT_EQ(4, z.iOrder);
        EXPECT_EQ(4, z.nCpt);
        EXPECT_EQ((std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}), z.vKnot);
        EXPECT_LT(dMax, 1e-9);
        EXPECT_LT(st_Deviation(zOut.p, zSrc.p, r), 1e-6);
    }
}

// The wave and a closed curve are reproduced within the tolerance from
// either start, on ranges that do not contain 0.5 as well as on [0, 1].
TEST(McApNb36Test, KnownCurvesAreReproducedWithinTolerance)
{
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    for (const Range& r : c_aRanges)
        for (int iShape = 0; iShape < 2; ++iShape)
            for (int nMax : {0, -1}) {
                grh::CurveHolder zSrc, zOut;
                zSrc.p = iShape == 0 ? apxt::MakeWave(r.t0, r.t1)
                                     : apxt::MakeCurve(4, {0, 0, 0, 2, 0, 0, 2, 2, 0, -1, 2, 0, 0, 0, 0},
                                                       {0, 0, 0, 0, 0.3, 1, 1, 1, 1}, r.t0, r.t1);
                double dMax = -1.0;
                ASSERT_EQ(0, mcApNb36(&zCtx, kTol, 2e-3, nMax, zSrc.p, &zOut.p, &dMax))
                    << r.t0 << " " << iShape << " " << nMax;
                const Cubic z = st_Read(zOut.p);
                EXPECT_EQ(4, z.iOrder);
                EXPECT_EQ(0.0, z.vKnot.front());
                EXPECT_EQ(1.0, z.vKnot.back());
                EXPECT_GT(z.nCpt, 4);
                EXPECT_LE(dMax, 2e-3);
                // Dense sampling: the check samples each span, so allow the
                // sag between its samples.
                EXPECT_LT(st_Deviation(zOut.p, zSrc.p, r), 4e-3) << r.t0 << " " << iShape << " " << nMax;
            }
}

// A pass-point cap hands out the closest cubic built with at most that many
// pass points.
TEST(McApNb36Test, PassPointCapGivesTheBestCubicSeen)
{
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    for (const Range& r : c_aRanges) {
        grh::CurveHolder zSrc, zOut;
        zSrc.p = apxt::MakeWave(r.t0, r.t1);
        double dMax = -1.0;
        ASSERT_EQ(0, mcApNb36(&zCtx, kTol, 1e-4, 4, zSrc.p, &zOut.p, &dMax));
        const Cubic z = st_Read(zOut.p);
        EXPECT_LE(z.nCpt, 6);
        EXPECT_GT(dMax, 1e-4);
        EXPECT_NEAR(dMax, st_Deviation(zOut.p, zSrc.p, r), 0.05 * dMax);
        // Without the distance the caller could not tell the cubic misses
        // the tolerance: refused, nothing handed out.
        grh::CurveHolder zBlind;
        EXPECT_EQ(1, mcApNb36(&zCtx, kTol, 1e-4, 4, zSrc.p, &zBlind.p, nullptr));
        EXPECT_EQ(nullptr, zBlind.p);
    }
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
}

// Under the context's lower bound no approximation is made.
TEST(McApNb36Test, ToleranceBelowTheLowerBoundGivesACopy)
{
    grh::CurveHolder zSrc, zOut, zOut2;
    zSrc.p = apxt::MakeWave(2, 5);
    const GrgGeometryRoutines zCtx = st_Context(1, 1e-2);
    ASSERT_EQ(-1, mcApNb36(&zCtx, kTol, 1e-3, 0, zSrc.p, &zOut.p, nullptr));
    const Cubic a = st_Read(zSrc.p), b = st_Read(zOut.p);
    EXPECT_EQ(a.nCpt, b.nCpt);
    EXPECT_EQ(a.vKnot, b.vKnot);
    // Without the switch the bound is not applied.
    const GrgGeometryRoutines zOff = st_Context(0, 1e-2);
    EXPECT_EQ(0, mcApNb36(&zOff, kTol, 1e-3, 0, zSrc.p, &zOut2.p, nullptr));
    EXPECT_EQ(1, mcApNb36(&zOff, kTol, 1e-3, 0, nullptr, &zOut2.p, nullptr));
}

} // namespace
