// One-direction traces of plane pairs and plane-cylinder pairs against
// hand-worked sections: where they start and end, how long they are, that
// they lie on both surfaces, and bad input.
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace aptest;

const P3 kZ = {0, 0, 1}, kX = {1, 0, 0}, kY = {0, 1, 0};

struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};
struct RecordHolder {
    SSIData z{};
    ~RecordHolder() { int_SsiFreeSSIData(&z); }
};

// Signed distance of a point from the surface the form describes.
using Gap = std::function<double(const P3&)>;

Gap PlaneGap(const NF_PLANE& pl)
{
    return [pl](const P3& p) {
        return (p[0] - pl.origin[0]) * pl.n_vec[0] + (p[1] - pl.origin[1]) * pl.n_vec[1] +
               (p[2] - pl.origin[2]) * pl.n_vec[2];
    };
}
// A cylinder of axis z through the origin.
Gap CylinderGap(double r)
{
    return [r](const P3& p) { return std::hypot(p[0], p[1]) - r; };
}

struct Surface {
    bool bCylinder;
    NF_PLANE zPlane;
    NF_CYLINDER zCylinder;
};

struct TraceCase {
    const char* acName;
    Surface z1, z2;
    P3 start, dir;
    int iStatus;  // expected nStatus
    P3 end;       // expected end point
    double dLen;  // expected length
};

class SsiTrace : public axtest::KernelModelFixture, public ::testing::WithParamInterface<TraceCase> {
protected:
    static void Make(const Surface& z, SurfaceHolder* pH)
    {
        if (z.bCylinder)
            ASSERT_EQ(0, gr_CnvCylinderToNURB(kTol, kTol[0], 0, 0, &z.zCylinder, &pH->p));
        else
            ASSERT_EQ(0, gr_CnvPlaneToNURB(kTol, &z.zPlane, &pH->p));
    }
    static Gap GapOf(const Surface& z) { return z.bCylinder ? CylinderGap(z.zCylinder.rad) : PlaneGap(z.zPlane); }
    static void StartUv(NF_SURFACE* pz, const P3& p, double* adUv)
    {
        double F[3], d = 0.0;
        int iStatus = 0;
        ASSERT_EQ(0, nfSfPrp0(pz, p.data(), F, &adUv[0], &adUv[1], &d, &iStatus));
    }
    QrvErrorLogScope m_zLog;
};

Surface Pl(P3 o, P3 n, P3 u) { return {false, Plane(o, n, u), {}}; }
Surface Cy(double r, double hb, double ht, double a0 = 0.0, double a1 = 2 * M_PI)
{
    return {true, {}, Cylinder({0, 0, 0}, kZ, kX, r, hb, ht, a0, a1)};
}

TEST_P(SsiTrace, RunsAlongTheExactSectionToItsEnd)
{
    const TraceCase& c = GetParam();
    SurfaceHolder s1, s2;
    Make(c.z1, &s1);
    Make(c.z2, &s2);
    double adUv[4];
    StartUv(s1.p, c.start, adUv);
    StartUv(s2.p, c.start, adUv + 2);
    RecordHolder rec;
    int iExact = -1;
    ASSERT_EQ(0, int_SsiCrvOneDir2(kTol, 1e-3, 0.017453292519943295, s1.p, s2.p, c.start.data(), adUv,
                                   c.dir.data(), kTol[2], &rec.z, &iExact));
    EXPECT_EQ(c.iStatus, rec.z.nStatus);
    ASSERT_NE(nullptr, rec.z.pzSsiCurve);
    EXPECT_EQ(1, iExact);
    EXPECT_GE(rec.z.nPnt, 2);
    ExpectNear(c.start, At(rec.z.pzSsiCurve, 0.0), 1e-6, "start");
    ExpectNear(c.end, At(rec.z.pzSsiCurve, 1.0), 1e-5, "end");
    const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
    double dLen = 0.0;
    ASSERT_EQ(0, nwLenNbs(&zTol, 0.0, 1.0, rec.z.pzSsiCurve, &dLen));
    EXPECT_NEAR(c.dLen, dLen, 1e-5);
    const Gap g1 = GapOf(c.z1), g2 = GapOf(c.z2);
    for (int i = 0; i <= 16; ++i) {
        P3 t{};
        const P3 p = At(rec.z.pzSsiCurve, i / 16.0, &t);
        EXPECT_NEAR(0.0, g1(p), 1e-6) << i;
        EXPECT_NEAR(0.0, g2(p), 1e-6) << i;
        if (i == 0) {
            EXPECT_GT(Dot(t, c.dir), 0.0) << "runs in the travel direction";
        }
    }
}

const double kHalf = 5.0;

INSTANTIATE_TEST_SUITE_P(
    Pairs, SsiTrace,
    ::testing::Values(
        // x = 1 meets z = 0 on the line y in [-5, 5].
        TraceCase{"PlanesForward", Pl({0, 0, 0}, kZ, kX), Pl({1, 0, 0}, kX, kY), {1, 0, 0}, {0, 1, 0}, 1,
                  {1, kHalf, 0}, kHalf},
        TraceCase{"PlanesBackward", Pl({0, 0, 0}, kZ, kX), Pl({1, 0, 0}, kX, kY), {1, 2, 0}, {0, -1, 0.3}, 1,
                  {1, -kHalf, 0}, 7.0},
        // A plane across the axis: the full circle, back at the start.
        TraceCase{"CircleClosed", Pl({0, 0, 0}, kZ, kX), Cy(2.0, -1.0, 3.0), {2, 0, 0}, {0, 1, 0}, 4, {2, 0, 0},
                  4 * M_PI},
        // From the cylinder's side the circle runs into its seam at x = 2 and
        // stalls there (two-direction tracing retries across it).
        TraceCase{"CircleCylinderFirst", Cy(2.0, -1.0, 3.0), Pl({0, 0, 1}, kZ, kX), {0, 2, 1}, {1, 0, 0}, 6,
                  {2, 0, 1}, M_PI},
        // Half a cylinder: the arc ends where the cylinder does (stalled at
        // its border).
        TraceCase{"HalfCylinderArc", Pl({0, 0, 0}, kZ, kX), Cy(2.0, -1.0, 3.0, 0.0, M_PI), {0, 2, 0}, {1, 0, 0},
                  6, {2, 0, 0}, M_PI},
        // A plane along the axis: the line x = 2 up to the cylinder's top.
        TraceCase{"LineAlongAxis", Pl({0, 0, 0}, kY, kZ), Cy(2.0, -1.0, 3.0), {2, 0, 1}, {0, 0, 1}, 13, {2, 0, 3},
                  2.0}),
    [](const ::testing::TestParamInfo<TraceCase>& i) { return std::string(i.param.acName); });

TEST_F(SsiTrace, RefusesWhatItCannotTrace)
{
    SurfaceHolder pl, other, cyl;
    Make(Pl({0, 0, 0}, kZ, kX), &pl);
    Make(Pl({1, 0, 0}, kX, kY), &other);
    Make(Cy(2.0, -1.0, 3.0), &cyl);
    double adUv[4] = {0, 0, 0, 0};
    const P3 start = {1, 0, 0};
    {
        // Travel across the common line has no sense.
        RecordHolder rec;
        const P3 across = {0, 0, 1};
        EXPECT_EQ(7, int_SsiCrvOneDir2(kTol, 1e-3, 0.0174, pl.p, other.p, start.data(), adUv, across.data(),
                                       kTol[2], &rec.z, nullptr));
        EXPECT_TRUE(m_zLog.Has("st_IntPlPlOneDir", "direction is indefinite"));
        EXPECT_EQ(nullptr, rec.z.pzSsiCurve);
    }
    {
        // A start off the common segment: the general march runs and finds
        // the line the planes' carriers share.
        RecordHolder rec;
        const P3 off = {1, 7, 0}, dir = {0, 1, 0};
        int iExact = -1;
        EXPECT_EQ(0, int_SsiCrvOneDir2(kTol, 1e-3, 0.0174, pl.p, other.p, off.data(), adUv, dir.data(), kTol[2],
                                       &rec.z, &iExact));
        ASSERT_NE(nullptr, rec.z.pzSsiCurve);
        EXPECT_EQ(13, rec.z.nStatus);
        for (double t : {0.0, 0.5, 1.0}) {
            const P3 p = At(rec.z.pzSsiCurve, t);
            EXPECT_NEAR(1.0, p[0], 1e-6);
            EXPECT_NEAR(0.0, p[2], 1e-6);
        }
    }
    {
        RecordHolder rec;
        const P3 dir = {0, 1, 0};
        EXPECT_EQ(4, int_SsiCrvOneDir2(kTol, 1e-3, 0.0174, nullptr, cyl.p, start.data(), adUv, dir.data(), kTol[2],
                                       &rec.z, nullptr));
        EXPECT_EQ(nullptr, rec.z.pzSsiCurve);
    }
    EXPECT_EQ(11, int_SsiFreeSSIData(nullptr));
}

TEST_F(SsiTrace, FindsTheCommonPointNearAGuess)
{
    SurfaceHolder pl, cyl;
    Make(Pl({0, 0, 0}, kZ, kX), &pl);
    Make(Cy(2.0, -1.0, 3.0), &cyl);
    const P3 guess = {1.5, 1.5, 0.4};
    double adUv[4];
    StartUv(pl.p, guess, adUv);
    StartUv(cyl.p, guess, adUv + 2);
    double adT[3] = {kTol[0], kTol[1], kTol[2]};
    P3 p{};
    ASSERT_EQ(0, int_CalcSufSurfIntPnt(adT, guess.data(), pl.p, cyl.p, adUv, 0.01, -1.0, p.data()));
    EXPECT_NEAR(0.0, p[2], 1e-6);
    EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-6);
    EXPECT_NEAR(0.0, p[0] - p[1], 1e-3) << "the point nearest the guess";
}

} // namespace
