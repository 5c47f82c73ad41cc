// One-direction traces of plane pairs and plane-cylinder pairs against
// hand-worked sections: where they start and end, how long they are, that
// they lie on both surfaces, and bad input.
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_geometry/check/point_iteration/mcItePnt.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

#include <omp.h>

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
        // From the cylinder's side the circle runs across its seam at x = 2.
        TraceCase{"CircleCylinderFirst", Cy(2.0, -1.0, 3.0), Pl({0, 0, 1}, kZ, kX), {0, 2, 1}, {1, 0, 0}, 4,
                  {0, 2, 1}, 4 * M_PI},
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

// General pairs, marched: every sample of the curve lies on both surfaces
// (by projection and by the implicit equation worked by hand).
struct MarchCase {
    const char* acName;
    std::function<NF_SURFACE*()> fS1, fS2;
    P3 guess, dir;
    Gap g1, g2;          // implicit equations (null: projection only)
    std::vector<int> viStatus; // accepted nStatus values
    double dLen;         // expected length (0: not checked)
    Gap fEnd;            // zero at the last point (null: not checked)
};

NF_SURFACE* MakeCyl(P3 o, P3 n, P3 u, double r, double hb, double ht)
{
    const NF_CYLINDER z = Cylinder(o, n, u, r, hb, ht);
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, gr_CnvCylinderToNURB(kTol, kTol[0], 0, 0, &z, &p));
    return p;
}
NF_SURFACE* MakePlane(P3 o, P3 n, P3 u, double dHalf = 5.0)
{
    const NF_PLANE z = Plane(o, n, u, dHalf);
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, gr_CnvPlaneToNURB(kTol, &z, &p));
    return p;
}
NF_SURFACE* MakeSphere(double r)
{
    const NF_SPHERE z = Sphere({0, 0, 0}, kZ, kX, r);
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, gr_CnvSphereToNURB(kTol, kTol[0], 0, 0, &z, &p));
    return p;
}
NF_SURFACE* MakeTorus(double R, double r)
{
    NF_TORUS z = aptest::Torus({0, 0, 0}, kZ, kX, R, r);
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, gr_CnvTorusToNURB(kTol, kTol[0], 0, 0, &z, &p));
    return p;
}
// A bicubic Bezier patch of 4 x 4 points f(i, j) over [0, 1]^2.
NF_SURFACE* MakeBicubic(const std::function<P3(int, int)>& f)
{
    std::vector<double> vCpt;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const P3 a = f(i, j);
            vCpt.insert(vCpt.end(), {a[0], a[1], a[2], 1.0});
        }
    const double k[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(4, 4, 4, 4, vCpt.data(), k, k, &p));
    return p;
}
double Coord(int i) { return -1.2 + 0.8 * i; }

// The common point near the guess and its parameters on both surfaces.
bool StartOnBoth(NF_SURFACE* s1, NF_SURFACE* s2, const P3& guess, P3* pStart, double adUv[4])
{
    double F[3], d = 0.0;
    int iStatus = 0;
    if (nfSfPrp0(s1, guess.data(), F, &adUv[0], &adUv[1], &d, &iStatus) > 0 ||
        nfSfPrp0(s2, guess.data(), F, &adUv[2], &adUv[3], &d, &iStatus) > 0)
        return false;
    return mcItePnt2(kTol, guess.data(), s1, s2, 1.0, 0, adUv, pStart->data(), nullptr, nullptr) == 0;
}

double ProjectionGap(NF_SURFACE* s, const P3& p)
{
    double F[3], u = 0.0, v = 0.0, d = 0.0;
    int iStatus = 0;
    EXPECT_LE(nfSfPrp0(s, p.data(), F, &u, &v, &d, &iStatus), 0);
    return d;
}

class SsiMarch : public axtest::KernelModelFixture, public ::testing::WithParamInterface<MarchCase> {
protected:
    QrvErrorLogScope m_zLog;
};

// The curve's samples and the traced points, each within the tolerance of
// both surfaces.
void ExpectOnBoth(const SSIData& z, NF_SURFACE* s1, NF_SURFACE* s2, const Gap& g1, const Gap& g2, double dTol)
{
    ASSERT_NE(nullptr, z.pzSsiCurve);
    for (int i = 0; i <= 40; ++i) {
        const P3 p = At(z.pzSsiCurve, i / 40.0);
        EXPECT_LT(ProjectionGap(s1, p), dTol) << i;
        EXPECT_LT(ProjectionGap(s2, p), dTol) << i;
        if (g1) {
            EXPECT_NEAR(0.0, g1(p), dTol) << i;
        }
        if (g2) {
            EXPECT_NEAR(0.0, g2(p), dTol) << i;
        }
    }
    for (int i = 0; i < z.nPnt; ++i) {
        const P3 p = {z.pPnt[i].adPnt[0], z.pPnt[i].adPnt[1], z.pPnt[i].adPnt[2]};
        EXPECT_LT(ProjectionGap(s1, p), dTol) << "point " << i;
        EXPECT_LT(ProjectionGap(s2, p), dTol) << "point " << i;
    }
}

TEST_P(SsiMarch, TracesACurveOnBothSurfaces)
{
    const MarchCase& c = GetParam();
    SurfaceHolder s1, s2;
    s1.p = c.fS1();
    s2.p = c.fS2();
    ASSERT_NE(nullptr, s1.p);
    ASSERT_NE(nullptr, s2.p);
    P3 start{};
    double adUv[4];
    ASSERT_TRUE(StartOnBoth(s1.p, s2.p, c.guess, &start, adUv));
    RecordHolder rec;
    int iExact = -1;
    ASSERT_EQ(0, int_SsiCrvOneDir2(kTol, 1e-3, 0.017453292519943295, s1.p, s2.p, start.data(), adUv,
                                   c.dir.data(), kTol[2], &rec.z, &iExact));
    EXPECT_NE(c.viStatus.end(), std::find(c.viStatus.begin(), c.viStatus.end(), rec.z.nStatus))
        << "status " << rec.z.nStatus;
    EXPECT_GE(rec.z.nPnt, 3);
    ExpectNear(start, {rec.z.pPnt[0].adPnt[0], rec.z.pPnt[0].adPnt[1], rec.z.pPnt[0].adPnt[2]}, 1e-12, "first");
    ExpectOnBoth(rec.z, s1.p, s2.p, c.g1, c.g2, kTol[2]);
    if (c.dLen > 0.0) {
        const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
        double dLen = 0.0, t0 = 0.0, t1 = 0.0;
        ASSERT_EQ(0, gm_GetCurveParamRange(rec.z.pzSsiCurve, &t0, &t1));
        ASSERT_EQ(0, nwLenNbs(&zTol, t0, t1, rec.z.pzSsiCurve, &dLen));
        EXPECT_NEAR(c.dLen, dLen, 1e-3);
    }
    if (c.fEnd) {
        const SSIPoint& z = rec.z.pPnt[rec.z.nPnt - 1];
        EXPECT_NEAR(0.0, c.fEnd({z.adPnt[0], z.adPnt[1], z.adPnt[2]}), 0.02) << "stalls at the border";
    }
    P3 t{};
    At(rec.z.pzSsiCurve, 0.0, &t);
    EXPECT_GT(Dot(t, c.dir), 0.0) << "runs in the travel direction";
}

const double kR3 = std::sqrt(3.0);

INSTANTIATE_TEST_SUITE_P(
    Pairs, SsiMarch,
    ::testing::Values(
        // x^2 + y^2 = 4 against y^2 + z^2 = 1 (axis x, seam at y = 1): one
        // of the two closed loops, from the seam round to it.
        MarchCase{"CrossingCylinders", [] { return MakeCyl({0, 0, -4}, kZ, kY, 2.0, 0.0, 8.0); },
                  [] { return MakeCyl({-4, 0, 0}, kX, kY, 1.0, 0.0, 8.0); }, {kR3, 1, 0}, {0, 0, 1},
                  [](const P3& p) { return std::hypot(p[0], p[1]) - 2.0; },
                  [](const P3& p) { return std::hypot(p[1], p[2]) - 1.0; }, {4}, 0.0, nullptr},
        // The sphere r = 2 against z = 1: the circle of radius sqrt 3, from the
        // sphere's seam all the way round (length 2 pi sqrt 3).
        MarchCase{"SphereAndPlane", [] { return MakeSphere(2.0); }, [] { return MakePlane({0, 0, 1}, kZ, kX); },
                  {kR3, 0, 1}, {0, 1, 0}, [](const P3& p) { return std::hypot(p[0], p[1], p[2]) - 2.0; },
                  [](const P3& p) { return p[2] - 1.0; }, {4}, 2 * M_PI * kR3, nullptr},
        // The torus R = 3, r = 1 against z = 0.5: the outer circle, radius
        // 3 + sqrt 0.75, run across the torus's seam at y = 0 and round.
        MarchCase{"TorusAcrossItsSeam", [] { return MakeTorus(3.0, 1.0); },
                  [] { return MakePlane({0, 0, 0.5}, kZ, kX, 6.0); },
                  {(3 + std::sqrt(0.75)) * std::cos(1.0), (3 + std::sqrt(0.75)) * std::sin(1.0), 0.5}, {1, -1, 0},
                  [](const P3& p) { return std::hypot(std::hypot(p[0], p[1]) - 3.0, p[2]) - 1.0; },
                  [](const P3& p) { return p[2] - 0.5; }, {4, 104}, 0.0, nullptr},
        // Two bicubic patches: a twisted sheet z = 0.3 x y + 0.1 and a bent
        // wall x = 0.2 y^2 + 0.1 z - 0.1 (both as Bezier nets).
        MarchCase{"BicubicPatches",
                  [] {
                      return MakeBicubic(
                          [](int i, int j) { return P3{Coord(i), Coord(j), 0.3 * Coord(i) * Coord(j) + 0.1}; });
                  },
                  [] {
                      return MakeBicubic([](int i, int j) {
                          const double y = Coord(i), z = Coord(j);
                          return P3{0.2 * y * y * (i == 1 || i == 2 ? -1.0 / 3.0 : 1.0) + 0.1 * z - 0.1, y, z};
                      });
                  },
                  {0.0, 0.0, 0.1}, {0, 1, 0}, nullptr, nullptr, {6}, 0.0, [](const P3& p) { return p[1] - 1.2; }}),
    [](const ::testing::TestParamInfo<MarchCase>& i) { return std::string(i.param.acName); });

TEST_F(SsiMarch, EndsWhereTheSurfacesBecomeTangent)
{
    // The cylinder y^2 + z^2 = 1 (axis x) against the plane z = 0.9 + 0.05 x:
    // the cosine of the normals is z / sqrt(1.0025), 0.9 at the start and
    // past 0.995 before the plane touches the top line at x = 2.
    SurfaceHolder cyl, pl;
    cyl.p = MakeCyl({-4, 0, 0}, kX, kY, 1.0, 0.0, 8.0);
    pl.p = MakePlane({0, 0, 0.9}, {-0.05, 0, 1}, {1, 0, 0.05});
    ASSERT_NE(nullptr, cyl.p);
    ASSERT_NE(nullptr, pl.p);
    P3 start{};
    double adUv[4];
    ASSERT_TRUE(StartOnBoth(cyl.p, pl.p, {0, std::sqrt(0.19), 0.9}, &start, adUv));
    RecordHolder rec;
    const P3 dir = {1, 0, 0};
    ASSERT_EQ(0, int_SsiCrvOneDir2(kTol, 1e-3, 0.017453292519943295, cyl.p, pl.p, start.data(), adUv, dir.data(),
                                   kTol[2], &rec.z, nullptr));
    EXPECT_GE(rec.z.nStatus, 1000);
    EXPECT_EQ(1, rec.z.nStatus % 100) << rec.z.nStatus;
    const SSIPoint& zLast = rec.z.pPnt[rec.z.nPnt - 1];
    EXPECT_GT(zLast.adPnt[2] / std::sqrt(1.0025), 0.99);
    EXPECT_LT(zLast.adPnt[0], 2.0);
    ExpectOnBoth(rec.z, cyl.p, pl.p, [](const P3& p) { return std::hypot(p[1], p[2]) - 1.0; },
                 [](const P3& p) { return p[2] - 0.9 - 0.05 * p[0]; }, kTol[2]);
}

TEST_F(SsiMarch, PointLimitOfATinyToleranceStaysBounded)
{
    // Extent / (2 x 1e-12) is far beyond any int: the limit is worked in
    // double and capped, and the circle still closes.
    SurfaceHolder sph, pl;
    sph.p = MakeSphere(2.0);
    pl.p = MakePlane({0, 0, 1}, kZ, kX);
    P3 start{};
    double adUv[4];
    ASSERT_TRUE(StartOnBoth(sph.p, pl.p, {kR3, 0, 1}, &start, adUv));
    for (const double dFit : {1e-12}) {
        const double adTiny[3] = {kTol[0], kTol[1], dFit};
        RecordHolder rec;
        const P3 dir = {0, 1, 0};
        ASSERT_EQ(0, int_SsiCrvOneDir2(adTiny, 1e-3, 0.017453292519943295, sph.p, pl.p, start.data(), adUv,
                                       dir.data(), kTol[2], &rec.z, nullptr))
            << dFit;
        EXPECT_EQ(4, rec.z.nStatus % 100) << dFit;
        EXPECT_LE(rec.z.nPnt, 20001);
    }
}

// The same pairs traced on OpenMP threads, each thread with its own copies
// of the surfaces (one intersection stays on one thread), give the curves
// of the sequential trace bit for bit.
class SsiMarchThread : public axtest::KernelModelFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// The same curve: equal samples (the knots of two runs may differ in the
// last bits of the interpolation).
bool SameCurve(const NW_CURVE* p, const NW_CURVE* q)
{
    if (p == nullptr || q == nullptr)
        return p == q;
    for (int i = 0; i <= 32; ++i) {
        const P3 a = At(p, i / 32.0), b = At(q, i / 32.0);
        if (std::fabs(a[0] - b[0]) + std::fabs(a[1] - b[1]) + std::fabs(a[2] - b[2]) > 1e-9)
            return false;
    }
    return true;
}

TEST_F(SsiMarchThread, ParallelTracesGiveTheSequentialCurves)
{
    const std::vector<MarchCase> vCases = {
        MarchCase{"Cylinders", [] { return MakeCyl({0, 0, -4}, kZ, kY, 2.0, 0.0, 8.0); },
                  [] { return MakeCyl({-4, 0, 0}, kX, kY, 1.0, 0.0, 8.0); }, {kR3, 1, 0}, {0, 0, 1}, nullptr,
                  nullptr, {}, 0.0, nullptr},
        MarchCase{"Sphere", [] { return MakeSphere(2.0); }, [] { return MakePlane({0, 0, 1}, kZ, kX); },
                  {kR3, 0, 1}, {0, 1, 0}, nullptr, nullptr, {}, 0.0, nullptr},
        MarchCase{"Torus", [] { return MakeTorus(3.0, 1.0); }, [] { return MakePlane({0, 0, 0.5}, kZ, kX, 6.0); },
                  {(3 + std::sqrt(0.75)) * std::cos(1.0), (3 + std::sqrt(0.75)) * std::sin(1.0), 0.5}, {1, -1, 0},
                  nullptr, nullptr, {}, 0.0, nullptr},
    };
    const int nCopies = 2;
    const int n = static_cast<int>(vCases.size()) * nCopies;
    struct Job {
        SurfaceHolder s1, s2;
        P3 start{};
        double adUv[4] = {0, 0, 0, 0};
        RecordHolder seq, par;
        int iRcSeq = -1, iRcPar = -1;
    };
    std::vector<Job> vJobs(static_cast<size_t>(n));
    // Every trace starts from the same NURBS settings and projection state,
    // on whichever thread it runs.
    erClear();
    ZB_THREAD_CONTEXT* pzSnapshot = zbAllocThreadPrivate(zbGetThreadContext());
    ASSERT_NE(nullptr, pzSnapshot);
    for (int k = 0; k < n; ++k) {
        const MarchCase& c = vCases[static_cast<size_t>(k / nCopies)];
        Job& j = vJobs[static_cast<size_t>(k)];
        j.s1.p = c.fS1();
        j.s2.p = c.fS2();
        ASSERT_TRUE(StartOnBoth(j.s1.p, j.s2.p, c.guess, &j.start, j.adUv));
        zbCopyThreadPrivateSettings(pzSnapshot, zbGetThreadContext());
        j.iRcSeq = int_SsiCrvOneDir2(kTol, 1e-3, 0.017453292519943295, j.s1.p, j.s2.p, j.start.data(), j.adUv,
                                     c.dir.data(), kTol[2], &j.seq.z, nullptr);
        ASSERT_EQ(0, j.iRcSeq) << c.acName;
    }
    erClear();
    std::mutex zHandOver;
    { const std::lock_guard<std::mutex> zLock(zHandOver); }
#pragma omp parallel for num_threads(4) schedule(dynamic, 1)
    for (int k = 0; k < n; ++k) {
        { const std::lock_guard<std::mutex> zLock(zHandOver); }
        zbCopyThreadPrivateSettings(pzSnapshot, zbGetThreadContext());
        const MarchCase& c = vCases[static_cast<size_t>(k / nCopies)];
        Job& j = vJobs[static_cast<size_t>(k)];
        j.iRcPar = int_SsiCrvOneDir2(kTol, 1e-3, 0.017453292519943295, j.s1.p, j.s2.p, j.start.data(), j.adUv,
                                     c.dir.data(), kTol[2], &j.par.z, nullptr);
        erClear();
        { const std::lock_guard<std::mutex> zLock(zHandOver); }
    }
    { const std::lock_guard<std::mutex> zLock(zHandOver); }
    zbFreeThreadPrivate(&pzSnapshot);
    for (int k = 0; k < n; ++k) {
        const Job& j = vJobs[static_cast<size_t>(k)];
        EXPECT_EQ(0, j.iRcPar) << k;
        EXPECT_EQ(j.seq.z.nStatus, j.par.z.nStatus) << k;
        ASSERT_EQ(j.seq.z.nPnt, j.par.z.nPnt) << k;
        EXPECT_EQ(0, std::memcmp(j.seq.z.pPnt, j.par.z.pPnt, sizeof(SSIPoint) * static_cast<size_t>(j.seq.z.nPnt)))
            << k;
        EXPECT_TRUE(SameCurve(j.seq.z.pzSsiCurve, j.par.z.pzSsiCurve)) << k;
    }
}

} // namespace
