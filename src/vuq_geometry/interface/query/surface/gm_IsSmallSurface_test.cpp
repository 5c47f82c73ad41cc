#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-6};

struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceDeleter>;
struct CurveDeleter {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveDeleter>;

// Control points u-major, each (x, y, z); clamped Bezier knots on [0, 1].
SurfacePtr Bezier(int nU, int nV, const std::vector<double>& vXyz)
{
    std::vector<double> vKnotU(2 * nU), vKnotV(2 * nV), vCpnt;
    for (int i = 0; i < nU; ++i)
        vKnotU[nU + i] = 1.0;
    for (int i = 0; i < nV; ++i)
        vKnotV[nV + i] = 1.0;
    for (size_t i = 0; i < vXyz.size(); i += 3)
        vCpnt.insert(vCpnt.end(), {vXyz[i], vXyz[i + 1], vXyz[i + 2], 1.0});
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(nU, nV, nU, nV, vCpnt.data(), vKnotU.data(), vKnotV.data(), &p));
    return SurfacePtr(p);
}

CurvePtr Segment(double x0, double y0, double x1, double y1)
{
    const double adCpnt[8] = {x0, y0, 0, 1, x1, y1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, nwStNURB(2, 2, adCpnt, adKnot, &p));
    return CurvePtr(p);
}

// x in [0, w] along u, y in [0, 10] along v.
SurfacePtr Strip(double w) { return Bezier(2, 2, {0, 0, 0, 0, 10, 0, w, 0, 0, w, 10, 0}); }

TEST(IsSmallSurfaceTest, ThinStripIsSmallAcrossOnlyAndReportsItsWidth)
{
    SurfacePtr pz = Strip(0.01);
    int iU = -1, iV = -1;
    double dUWidth = -7.0, dVWidth = -7.0;
    ASSERT_EQ(0, gm_IsSmallSurface(kTol, 0.05, pz.get(), &iU, &iV, &dUWidth, &dVWidth));
    EXPECT_EQ(iU, 1);
    EXPECT_EQ(iV, 0);
    EXPECT_NEAR(dUWidth, 0.01, 1e-6);
    // The v sides lie 10 apart: no iso-curve test, the caller's value stays.
    EXPECT_EQ(dVWidth, -7.0);
    ASSERT_EQ(0, gm_IsSmallSurface(kTol, 0.005, pz.get(), &iU, &iV));
    EXPECT_EQ(iU, 0);
    EXPECT_EQ(iV, 0);
}

// The iso-curves of constant v run out along the u = 0 side and back (a
// bulge of 0.5 at v = 0 and v = 1): far longer than the limit but never
// more than 0.01 from a side.
TEST(IsSmallSurfaceTest, LongIsoCurveAlongASideCountsOnlyInMode1)
{
    SurfacePtr pz = Bezier(3, 2, {0, 0, 0, 10, 0, 0, 1, 0.005, 0, 9, 0.005, 0, 0, 0.01, 0, 10, 0.01, 0});
    const double adRect[4] = {0, 1, 0, 1};
    for (int iMode : {0, 1}) {
        SCOPED_TRACE(iMode);
        int iU = -1, iV = -1;
        ASSERT_EQ(0, gm_IsSmallSurface2(kTol, 0.05, pz.get(), adRect, iMode, &iU, &iV, nullptr, nullptr));
        EXPECT_EQ(iU, iMode);
        EXPECT_EQ(iV, 0);
    }
}

// A triangle whose u = 0 side is a pole and whose u = 1 side is 10 long:
// the pole is close to that side when its projection distance is below the
// limit; the triangle is then a sliver (every point lies within w of the
// long side) although its crossing curves are 5 long.
TEST(IsSmallSurfaceTest, PoleSideIsComparedByProjection)
{
    for (double w : {0.01, 1.0}) {
        SCOPED_TRACE(w);
        SurfacePtr pz = Bezier(2, 2, {0, 0, 0, 0, 0, 0, w, -5, 0, w, 5, 0});
        int iU = -1, iV = -1;
        double dUWidth = -7.0;
        ASSERT_EQ(0, gm_IsSmallSurface(kTol, 0.05, pz.get(), &iU, &iV, &dUWidth, nullptr));
        EXPECT_EQ(iU, w < 0.05 ? 1 : 0);
        EXPECT_EQ(iV, 0);
        if (w < 0.05) {
            EXPECT_NEAR(dUWidth, w, 1e-6);
        } else {
            EXPECT_EQ(dUWidth, -7.0);
        }
    }
}

// A rectangle of a wide plane is judged on its own extent: the side curves
// and the crossing iso-curves are cut to it.
TEST(IsSmallSurfaceTest, RectangleIsJudgedOnItsOwnExtent)
{
    SurfacePtr pz = Bezier(2, 2, {0, 0, 0, 0, 10, 0, 1, 0, 0, 1, 10, 0});
    const struct {
        const char* acName;
        double ad[4];
        int iU, iV;
    } azCases[] = {{"thin in u", {0.3, 0.305, 0, 1}, 1, 0},
                   {"thin in v", {0, 1, 0.5, 0.5005}, 0, 1},
                   {"thin in both", {0.3, 0.302, 0.5, 0.5002}, 1, 1},
                   {"whole", {0, 1, 0, 1}, 0, 0}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        int iU = -1, iV = -1;
        double dU = -7.0, dV = -7.0;
        ASSERT_EQ(0, gm_IsSmallSurface2(kTol, 0.01, pz.get(), c.ad, 1, &iU, &iV, &dU, &dV));
        EXPECT_EQ(iU, c.iU);
        EXPECT_EQ(iV, c.iV);
        if (c.iU == 1) {
            EXPECT_NEAR(dU, c.ad[1] - c.ad[0], 1e-6);
        }
        if (c.iV == 1) {
            EXPECT_NEAR(dV, 10.0 * (c.ad[3] - c.ad[2]), 1e-6);
        }
    }
}

TEST(IsSmallSurfaceTest, SmallerDistanceToTwoCurves)
{
    CurvePtr pzE = Segment(0, 0, 1, 0);
    CurvePtr pzFar = Segment(0, 1, 1, 1);
    CurvePtr pzPoint = Segment(0.5, 0.03, 0.5, 0.03);
    const struct {
        const char* acName;
        double dNearY;
        int bClose;
        double dDist;
    } azCases[] = {{"near", 0.02, 1, 0.02}, {"apart", 0.2, 0, 0.2}};
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.acName);
        CurvePtr pzNear = Segment(0, c.dNearY, 1, c.dNearY);
        int bClose = -1;
        double d = -1.0;
        ASSERT_EQ(0, gm_CalcSmallerDistanceFromNbcTo2Nbc(kTol, 0.05, 0, pzE.get(), 0, pzFar.get(), 0, pzNear.get(),
                                                         &bClose, &d));
        EXPECT_EQ(bClose, c.bClose);
        EXPECT_NEAR(d, c.dDist, 1e-6);
        bClose = -1;
        ASSERT_EQ(0, gm_CalcSmallerDistanceFromNbcTo2Nbc(kTol, 0.05, 0, pzE.get(), 0, pzFar.get(), 0, pzNear.get(),
                                                         &bClose, nullptr));
        EXPECT_EQ(bClose, c.bClose);
    }
    // A degenerate E is its start point, projected onto a curve, or the
    // largest distance of a curve from it.
    int bClose = -1;
    double d = -1.0;
    ASSERT_EQ(0, gm_CalcSmallerDistanceFromNbcTo2Nbc(kTol, 0.05, 1, pzPoint.get(), 0, pzFar.get(), 0, pzE.get(),
                                                     &bClose, &d));
    EXPECT_EQ(bClose, 1);
    EXPECT_NEAR(d, 0.03, 1e-6);
    ASSERT_EQ(0, gm_CalcSmallerDistanceFromNbcTo2Nbc(kTol, 0.05, 0, pzE.get(), 1, pzPoint.get(), 1, pzPoint.get(),
                                                     &bClose, &d));
    EXPECT_EQ(bClose, 0);
    EXPECT_NEAR(d, std::hypot(0.5, 0.03), 1e-6);
}

TEST(IsSmallSurfaceTest, BadArgumentsAreRefusedWithARecord)
{
    QrvErrorLogScope zLog;
    SurfacePtr pz = Strip(0.01);
    int iU = -1, iV = -1;
    const double adRect[4] = {0, 1, 0, 1};
    EXPECT_EQ(1, gm_IsSmallSurface2(kTol, 0.05, pz.get(), adRect, 1, nullptr, &iV, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("gm_IsSmallSurface2", "NULL pointer"));
    const double adOutside[4] = {0, 1.5, 0, 1};
    EXPECT_EQ(11, gm_IsSmallSurface2(kTol, 0.05, pz.get(), adOutside, 1, &iU, &iV, nullptr, nullptr));
    const double adEmpty[4] = {0.5, 0.5, 0, 1};
    EXPECT_EQ(11, gm_IsSmallSurface2(kTol, 0.05, pz.get(), adEmpty, 1, &iU, &iV, nullptr, nullptr));
    EXPECT_EQ(iU, -1);
    EXPECT_EQ(11, gm_IsSmallSurface(kTol, 0.05, nullptr, &iU, &iV));
    int bClose = 0;
    EXPECT_EQ(21, gm_CalcSmallerDistanceFromNbcTo2Nbc(kTol, 0.05, 0, nullptr, 0, nullptr, 0, nullptr, &bClose,
                                                      nullptr));
}

} // namespace
