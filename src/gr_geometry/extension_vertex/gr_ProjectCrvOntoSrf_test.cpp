// Projection of a curve onto a surface: the pass-point steps on their own,
// and the projected curve against hand-worked geometry (a plane, a
// cylinder, a sphere and a torus against their exact feet, a general bicubic
// patch checked by point inversion; curves well away from an open cylinder
// patch, where the surface's curvature turns the feet's path).
#include "gr_geometry/extension_vertex/gr_ProjectCrvOntoSrf.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"

#include "gr_geometry/extension_vertex/ProjectionTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "nurbs/analysis/SurfaceProjectionTestSupport.h"
#include "nurbs/analysis/na_curve_projection_global.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace projtest;

namespace {

const double kDistTol = 1e-3, kAngleTol = 5.0, kUvTol = 1e-4;

// The curve a call hands out, freed before the next call and at the end.
struct Result : grh::CurveHolder {
    NW_CURVE** Out()
    {
        Reset();
        return &p;
    }
};

void Range(const NW_CURVE* pz, double* t0, double* t1)
{
    *t0 = pz->knot[pz->mord - 1];
    *t1 = pz->knot[pz->ncpnt];
}

// n + 1 evenly spaced curve points.
std::vector<V3> Samples(const NW_CURVE* pz, int n)
{
    double t0, t1;
    Range(pz, &t0, &t1);
    std::vector<V3> v(n + 1);
    for (int i = 0; i <= n; ++i)
        CurveAt(pz, t0 + (t1 - t0) * i / n, v[i].data());
    return v;
}

double DistanceToCurve(const NW_CURVE* pz, const double* P)
{
    double F[3], t = 0, d = 0;
    int iEnd = 0;
    EXPECT_EQ(0, nwCvPrp0(pz, P, F, &t, &d, &iEnd));
    return d;
}

double DistanceToSurface(NF_SURFACE* pz, const double* P)
{
    double F[3], u = 0, v = 0, d = 0;
    int iSt = 0;
    const int iRc = nfSfPrp0(pz, P, F, &u, &v, &d, &iSt);
    EXPECT_TRUE(iRc == 0 || iRc == -1) << iRc;
    return d;
}

// Flat bicubic-free plane z = 0 over [0, 2] x [0, 3] without a plane form.
SurfacePtr Plane()
{
    return sptest::FlatPatch();
}

// A 5 x 5 bicubic net over [0, 2] x [0, 2] with a bump and a fold in z.
SurfacePtr Bumpy()
{
    return GridSurface(
        5, 5,
        [](int i, int j) {
            const double x = 0.5 * i, y = 0.5 * j;
            return V4{x, y, 0.35 * std::sin(1.3 * x) * std::cos(1.1 * y) + 0.1 * x * y, 1.0};
        },
        4, 4);
}

// Radius r about the origin, revolved from the north pole (u = 0) to the
// south pole (u = 1); v once round the z axis, the seam in the xz plane at
// x > 0.
SurfacePtr Sphere(double r)
{
    const double o[3] = {0, 0, 0}, U[3] = {0, 0, r}, V[3] = {r, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzArc = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, o, U, V, 0.0, M_PI, &pzArc));
    CurvePtr arc(pzArc);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, 2.0 * M_PI, arc.get(), &pz));
    natest::NormaliseSurface(pz);
    return SurfacePtr(pz);
}

// Tube of radius r round the circle of radius a about the z axis; u round
// the tube from its outer equator, v round the axis from the xz plane.
SurfacePtr Torus(double a, double r)
{
    const double c[3] = {a, 0, 0}, U[3] = {r, 0, 0}, V[3] = {0, 0, r}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzCircle = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, c, U, V, 0.0, 2.0 * M_PI, &pzCircle));
    CurvePtr circle(pzCircle);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&kTol, o, z, 2.0 * M_PI, circle.get(), &pz));
    natest::NormaliseSurface(pz);
    return SurfacePtr(pz);
}

CurvePtr ArcAbout(const V3& c, double r, double a0, double a1)
{
    const double U[3] = {r, 0, 0}, V[3] = {0, r, 0};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&kTol, c.data(), U, V, a0, a1, &pz));
    return CurvePtr(pz);
}

// The exact nearest point of a surface to P.
using Foot = std::function<void(const double* P, double* F)>;

Foot SphereFoot(double r)
{
    return [r](const double* P, double* F) {
        const double l = std::sqrt(P[0] * P[0] + P[1] * P[1] + P[2] * P[2]);
        for (int k = 0; k < 3; ++k)
            F[k] = r * P[k] / l;
    };
}

Foot TorusFoot(double a, double r)
{
    return [a, r](const double* P, double* F) {
        const double l = std::hypot(P[0], P[1]);
        const double C[3] = {a * P[0] / l, a * P[1] / l, 0.0};
        const double D[3] = {P[0] - C[0], P[1] - C[1], P[2]};
        const double m = std::sqrt(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
        for (int k = 0; k < 3; ++k)
            F[k] = C[k] + r * D[k] / m;
    };
}

// The projection of c against the exact feet: every result point on the
// surface, every foot of a curve point on the result (point inversion), the
// ends at the feet of the curve's ends; all within dTol.
void ExpectExactProjection(const NW_CURVE* pzResult, const NW_CURVE* pzCurve, const Foot& foot, double dTol,
                           const char* acWhat)
{
    ASSERT_NE(nullptr, pzResult) << acWhat;
    double F[3];
    for (const V3& Q : Samples(pzResult, 1500)) {
        foot(Q.data(), F);
        EXPECT_LE(Dist(Q.data(), F), dTol) << acWhat;
    }
    for (const V3& P : Samples(pzCurve, 1500)) {
        foot(P.data(), F);
        EXPECT_LE(DistanceToCurve(pzResult, F), dTol) << acWhat;
    }
    const std::vector<V3> vEnds = Samples(pzCurve, 1), vResultEnds = Samples(pzResult, 1);
    for (int i = 0; i < 2; ++i) {
        foot(vEnds[i].data(), F);
        EXPECT_LE(Dist(vResultEnds[i].data(), F), dTol) << acWhat << " end " << i;
    }
}

} // namespace

TEST(GrSetInitialPassPnt, FirstPointNewSegmentsAndLastPoint)
{
    struct Case {
        const char* what;
        std::vector<int32_t> seg;
        std::vector<double> x; // points (x, 0, 0)
        std::vector<int32_t> expect;
    } aCase[] = {
        {"a point per new segment", {0, 0, 1, 1, 2}, {0, 1, 2, 3, 4}, {0, 2, 4}},
        {"a new segment on the last pass point", {0, 1, 2, 2}, {0, 0, 2, 3}, {0, 2, 3}},
        {"the last point replaces a coincident pass point", {0, 1, 1}, {0, 1, 1 + 1e-14}, {0, 2}},
        {"one point in all", {0, 1, 2, 3}, {5, 5, 5, 5}, {3}},
        {"two distinct points", {0, 0}, {0, 1}, {0, 1}},
        {"a single point", {4}, {1}, {0}},
        {"a closed loop of one segment keeps its farthest point", {0, 0, 0, 0, 0}, {0, 1, 3, 1, 0}, {0, 2, 4}},
    };
    for (const Case& k : aCase) {
        const int32_t n = static_cast<int32_t>(k.seg.size());
        std::vector<double> vP(3 * n, 0.0), vUv(2 * n), vPass(3 * n, -1), vPassUv(2 * n, -1);
        std::vector<int32_t> vIndex(n, -1);
        for (int32_t i = 0; i < n; ++i) {
            vP[3 * i] = k.x[i];
            vUv[2 * i] = 0.1 * i;
            vUv[2 * i + 1] = 0.2 * i;
        }
        int32_t nPass = -1;
        ASSERT_EQ(0, st_SetInitialPassPnt(kTol3, n, k.seg.data(), vP.data(), vUv.data(), vIndex.data(), &nPass,
                                          vPass.data(), vPassUv.data()))
            << k.what;
        ASSERT_EQ(static_cast<int32_t>(k.expect.size()), nPass) << k.what;
        for (int32_t c = 0; c < nPass; ++c) {
            const int32_t j = k.expect[c];
            EXPECT_EQ(j, vIndex[c]) << k.what;
            EXPECT_EQ(k.x[j], vPass[3 * c]) << k.what;
            EXPECT_EQ(vUv[2 * j], vPassUv[2 * c]) << k.what;
            EXPECT_EQ(vUv[2 * j + 1], vPassUv[2 * c + 1]) << k.what;
        }
    }
    const int32_t aiSeg[1] = {0};
    const double adP[3] = {0, 0, 0}, adUv[2] = {0, 0};
    double adPass[3], adPassUv[2];
    int32_t aiIndex[1];
    EXPECT_EQ(1, st_SetInitialPassPnt(kTol3, 1, aiSeg, adP, adUv, aiIndex, nullptr, adPass, adPassUv));
}

TEST(GrSetPassPnt, InsertsInIndexOrderAndRefusesImpossiblePlaces)
{
    const int32_t n = 6;
    std::vector<double> vP(3 * n), vUv(2 * n);
    for (int32_t i = 0; i < n; ++i) {
        vP[3 * i] = i;
        vP[3 * i + 1] = 10 + i;
        vUv[2 * i] = 0.5 * i;
    }
    std::vector<double> vPass(3 * n, 0.0), vPassUv(2 * n, 0.0);
    std::vector<int32_t> vIndex(n, -1);
    int32_t nPass = 0;
    const int32_t aiSeg[n] = {0, 0, 1, 1, 1, 1};
    ASSERT_EQ(0, st_SetInitialPassPnt(kTol3, n, aiSeg, vP.data(), vUv.data(), vIndex.data(), &nPass, vPass.data(),
                                      vPassUv.data()));
    ASSERT_EQ(3, nPass); // 0, 2, 5
    ASSERT_EQ(0, SetPassPnt(4, vIndex.data(), vP.data(), vUv.data(), &nPass, vPass.data(), vPassUv.data()));
    ASSERT_EQ(0, SetPassPnt(1, vIndex.data(), vP.data(), vUv.data(), &nPass, vPass.data(), vPassUv.data()));
    ASSERT_EQ(5, nPass);
    const int32_t aiExpect[5] = {0, 1, 2, 4, 5};
    for (int32_t c = 0; c < nPass; ++c) {
        EXPECT_EQ(aiExpect[c], vIndex[c]);
        EXPECT_EQ(vP[3 * aiExpect[c] + 1], vPass[3 * c + 1]);
        EXPECT_EQ(vUv[2 * aiExpect[c]], vPassUv[2 * c]);
    }
    // An existing pass point, a point after the last and a negative index.
    for (int32_t iBad : {2, 0, 6, -1})
        EXPECT_EQ(1, SetPassPnt(iBad, vIndex.data(), vP.data(), vUv.data(), &nPass, vPass.data(), vPassUv.data()))
            << iBad;
    EXPECT_EQ(5, nPass);
}

TEST(GrProjectCrvVecOntoTangentPlane, TangentComponentOrTheTangentAtACollapsedEdge)
{
    ThreadTol zTol;
    SurfacePtr s = Plane();
    const double adUv[2] = {0.5, 0.5};
    struct Case {
        V3 dir;
        V3 expect;
    } aCase[] = {{{1, 0, 1}, {1, 0, 0}}, {{0, 2, -2}, {0, 1, 0}}, {{3, 4, 7}, {0.6, 0.8, 0}}};
    for (const Case& k : aCase) {
        CurvePtr c = Line({0, 0, 0}, {k.dir[0], k.dir[1], k.dir[2]});
        double V[3];
        ASSERT_EQ(0, st_ProjectCrvVecOntoTangentPlane(kTol3, c.get(), 0.0, s.get(), adUv, V));
        ExpectNear3(k.expect, V, 1e-12);
    }
    double V[3];
    CurvePtr up = Line({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(23, st_ProjectCrvVecOntoTangentPlane(kTol3, up.get(), 0.0, s.get(), adUv, V));
    // The first derivative vanishes at the start of a cubic whose first two
    // control points coincide.
    CurvePtr flat = MakeCurve(4, {{0, 0, 0, 1}, {0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}}, {0, 0, 0, 0, 1, 1, 1, 1});
    EXPECT_EQ(12, st_ProjectCrvVecOntoTangentPlane(kTol3, flat.get(), 0.0, s.get(), adUv, V));
    // The same with an underflow tolerance of 0: a zero vector is still none.
    const double adZeroUnderflow[3] = {kTol3[0], 0.0, kTol3[2]};
    EXPECT_EQ(12, st_ProjectCrvVecOntoTangentPlane(adZeroUnderflow, flat.get(), 0.0, s.get(), adUv, V));
    EXPECT_EQ(23, st_ProjectCrvVecOntoTangentPlane(adZeroUnderflow, up.get(), 0.0, s.get(), adUv, V));

    // A fan: every control point of the row u = 0 is the apex, so Sv
    // vanishes there and the unit tangent comes back unprojected.
    SurfacePtr fan = GridSurface(3, 3, [](int i, int j) { return V4{double(i), i * (j - 1.0), 0.0, 1.0}; });
    const double adApex[2] = {0.0, 0.5};
    CurvePtr slope = Line({0, 0, 0}, {1, 0, 1});
    ASSERT_EQ(0, st_ProjectCrvVecOntoTangentPlane(kTol3, slope.get(), 0.0, fan.get(), adApex, V));
    ExpectNear3({std::sqrt(0.5), 0, std::sqrt(0.5)}, V, 1e-12);

    // The terminal vectors: at the apex the tangent itself, at the far
    // side its component in the plane.
    const double adParam[2] = {0.0, 1.0}, adEnds[4] = {0.0, 0.5, 1.0, 0.5};
    double Vs[3], Ve[3];
    ASSERT_EQ(0, st_SetTerminalVector(kTol3, slope.get(), fan.get(), 2, adParam, adEnds, Vs, Ve));
    ExpectNear3({std::sqrt(0.5), 0, std::sqrt(0.5)}, Vs, 1e-12);
    ExpectNear3({1, 0, 0}, Ve, 1e-12);
    EXPECT_EQ(11, st_SetTerminalVector(kTol3, up.get(), fan.get(), 2, adParam, adEnds, Vs, Ve));
}

TEST(GrProjectCrvOntoSrf, SpaceCurveAboveAPlaneDropsOntoIt)
{
    ThreadTol zTol;
    SurfacePtr s = Plane();
    const std::vector<double> vKnot = {0, 0, 0, 0, 0.4, 1, 1, 1, 1};
    CurvePtr c = MakeCurve(4, {{0.2, 0.3, 1, 1}, {0.8, 1.5, 1.5, 1}, {1.4, 0.8, 0.7, 1}, {1.6, 1.9, 0.9, 1},
                               {1.8, 2.5, 1.2, 1}},
                           vKnot);
    // Its foot on z = 0: the same net at z = 0.
    CurvePtr foot =
        MakeCurve(4, {{0.2, 0.3, 0, 1}, {0.8, 1.5, 0, 1}, {1.4, 0.8, 0, 1}, {1.6, 1.9, 0, 1}, {1.8, 2.5, 0, 1}},
                  vKnot);
    Result r;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, &r.p));
    ASSERT_NE(nullptr, r.p);
    EXPECT_EQ(4, r.p->mord);
    for (const V3& P : Samples(r.p, 400)) {
        EXPECT_NEAR(0.0, P[2], 1e-9);
        EXPECT_LE(DistanceToCurve(foot.get(), P.data()), kTol3[2]);
    }
    // The other way round, so that the whole foot is covered.
    for (const V3& P : Samples(foot.get(), 400))
        EXPECT_LE(DistanceToCurve(r.p, P.data()), kTol3[2]);
    double t0, t1, A[3], B[3];
    Range(r.p, &t0, &t1);
    CurveAt(r.p, t0, A);
    CurveAt(r.p, t1, B);
    ExpectNear3({0.2, 0.3, 0}, A, 1e-9);
    ExpectNear3({1.8, 2.5, 0}, B, 1e-9);
}

TEST(GrProjectCrvOntoSrf, ArcOutsideACylinderLandsAtItsRadius)
{
    ThreadTol zTol;
    SurfacePtr s = FullCylinder(2.0);
    CurvePtr c = Arc(2.6, 0.2, 0.4, 2.8);
    const double adStart[2] = {0.6, 0.4 / (2 * M_PI)}; // (u, v) of the start's foot
    for (const double* pdStart : {static_cast<const double*>(nullptr), adStart}) {
        Result r;
        ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), pdStart,
                                          &r.p));
        for (const V3& P : Samples(r.p, 1000)) {
            EXPECT_NEAR(2.0, std::hypot(P[0], P[1]), kTol3[2]);
            EXPECT_NEAR(0.2, P[2], kTol3[2]);
        }
        double t0, t1, A[3], B[3];
        Range(r.p, &t0, &t1);
        CurveAt(r.p, t0, A);
        CurveAt(r.p, t1, B);
        ExpectNear3({2 * std::cos(0.4), 2 * std::sin(0.4), 0.2}, A, kTol3[2]);
        ExpectNear3({2 * std::cos(2.8), 2 * std::sin(2.8), 0.2}, B, kTol3[2]);
    }
}

TEST(GrProjectCrvOntoSrf, CurveOverABicubicPatchLiesOnIt)
{
    ThreadTol zTol;
    SurfacePtr s = Bumpy();
    CurvePtr c = MakeCurve(4, {{0.3, 0.4, 0.8, 1}, {0.8, 0.5, 1.0, 1}, {1.1, 1.3, 0.6, 1}, {1.6, 1.5, 0.9, 1}},
                           {0, 0, 0, 0, 1, 1, 1, 1});
    Result r;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, &r.p));
    const std::vector<V3> v = Samples(r.p, 400);
    for (const V3& P : v)
        EXPECT_LE(DistanceToSurface(s.get(), P.data()), kTol3[2]);
    // The ends are the feet of the curve's ends.
    double A[3], F[3], u, w, d;
    int iSt = 0;
    CurveAt(c.get(), 0.0, A);
    ASSERT_EQ(0, nfSfPrp0(s.get(), A, F, &u, &w, &d, &iSt));
    EXPECT_NEAR(0.0, Dist(F, v.front().data()), kTol3[2]);
    CurveAt(c.get(), 1.0, A);
    ASSERT_EQ(0, nfSfPrp0(s.get(), A, F, &u, &w, &d, &iSt));
    EXPECT_NEAR(0.0, Dist(F, v.back().data()), kTol3[2]);
}

TEST(GrProjectCrvOntoSrf, CurveOnTheSurfaceComesBackAsANewCubic)
{
    ThreadTol zTol;
    SurfacePtr s = Plane();
    CurvePtr c = MakeCurve(3, {{0.2, 0.3, 0, 1}, {1.0, 2.0, 0, 1}, {1.7, 0.6, 0, 1}}, {0, 0, 0, 1, 1, 1});
    const GrgGeometryRoutines zCtx(nullptr);
    Result r;
    int32_t iCollapsed = -1;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf2(&zCtx, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, &r.p,
                                       &iCollapsed));
    EXPECT_EQ(0, iCollapsed);
    ASSERT_NE(nullptr, r.p);
    EXPECT_NE(c.get(), r.p);
    EXPECT_EQ(4, r.p->mord);
    for (int i = 0; i < r.p->ncpnt; ++i)
        EXPECT_EQ(1.0, r.p->cpnt[4 * i + 3]);
    for (const V3& P : Samples(r.p, 300))
        EXPECT_LE(DistanceToCurve(c.get(), P.data()), kTol3[2]);
    for (const V3& P : Samples(c.get(), 300))
        EXPECT_LE(DistanceToCurve(r.p, P.data()), kTol3[2]);
}

TEST(GrProjectCrvOntoSrf, CurveProjectingToOnePoint)
{
    ThreadTol zTol;
    SurfacePtr s = Plane();
    // Along the normal: every sample has the foot (0.5, 0.5, 0).
    CurvePtr c = Line({0.5, 0.5, 1}, {0.5, 0.5, 2});
    Result r;
    const int iPush = ts_GetErrorPushSwitch();
    ts_SetErrorPushSwitch(1);
    erClear();
    EXPECT_EQ(12, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, &r.p));
    EXPECT_EQ("gr_ProjectCrvOntoSrf", TopError().name);
    EXPECT_EQ(0u, TopError().comment.find("length of projected curve is zero,"));
    erClear();
    ts_SetErrorPushSwitch(iPush);
    EXPECT_EQ(nullptr, r.p);
    int32_t iCollapsed = 0;
    EXPECT_EQ(0, gr_ProjectCrvOntoSrf2(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, r.Out(),
                                       &iCollapsed));
    EXPECT_EQ(1, iCollapsed);
    EXPECT_EQ(nullptr, r.p);
    // Without a flag to carry it the collapse is a failure, not a success
    // without a curve.
    EXPECT_EQ(12, gr_ProjectCrvOntoSrf2(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr,
                                        r.Out(), nullptr));
    EXPECT_EQ(nullptr, r.p);
    // One iteration reports the collapse itself.
    iCollapsed = 0;
    EXPECT_EQ(0, st_ProjectCrvOntoSrfOnce(kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, r.Out(),
                                          &iCollapsed));
    EXPECT_EQ(1, iCollapsed);
    EXPECT_EQ(nullptr, r.p);
}

TEST(GrProjectCrvOntoSrf, MovementLimitFromTheDistanceToleranceOrTheContext)
{
    ThreadTol zTol;
    SurfacePtr s = Plane();
    CurvePtr c = MakeCurve(3, {{0.2, 0.3, 0.5, 1}, {1.0, 2.0, 0.8, 1}, {1.7, 0.6, 0.4, 1}}, {0, 0, 0, 1, 1, 1});
    // With no distance tolerance nothing ever moves less than the limit:
    // after the last iteration the ends still count as moving.
    Result r;
    int32_t iCollapsed = -1;
    EXPECT_EQ(21, gr_ProjectCrvOntoSrf2(nullptr, kTol3, 0.0, kAngleTol, kUvTol, c.get(), s.get(), nullptr, r.Out(),
                                        &iCollapsed));
    EXPECT_EQ(nullptr, r.p);
    EXPECT_EQ(0, iCollapsed);
    EXPECT_EQ(11, gr_ProjectCrvOntoSrf(nullptr, kTol3, 0.0, kAngleTol, kUvTol, c.get(), s.get(), nullptr, r.Out()));
    // The source system's coincidence tolerance of the context sets the
    // limit then.
    GrgGeometryRoutines zCtx(nullptr);
    zCtx.TolCoincOrg2 = 1e-3;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf(&zCtx, kTol3, 0.0, kAngleTol, kUvTol, c.get(), s.get(), nullptr, r.Out()));
    for (const V3& P : Samples(r.p, 100))
        EXPECT_NEAR(0.0, P[2], 1e-9);
}

TEST(GrProjectCrvOntoSrf, ProjectionThatDidNotConvergeSaysSo)
{
    ThreadTol zTol;
    const double r0 = 1.0;
    SurfacePtr s = OpenCylinder(r0, 2.5);
    // A quintic well outside the cylinder: its ends land exactly on their
    // feet at once, while each re-interpolation of the curved result moves
    // its middle by about 5e-12, more than a limit of 1e-12.
    CurvePtr c = MakeCurve(6, {{1.5 * std::cos(0.3), 1.5 * std::sin(0.3), -0.6, 1}, {1.6, 1.0, -0.2, 1},
                               {0.9, 1.7, 0.5, 1}, {0.2, 1.9, -0.1, 1}, {-0.4, 1.6, 0.4, 1},
                               {1.5 * std::cos(2.2), 1.5 * std::sin(2.2), 0.7, 1}},
                           {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
    Result r;
    int32_t iCollapsed = -1, iNotConverged = -1;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf2(nullptr, kTol3, 1e-13, kAngleTol, kUvTol, c.get(), s.get(), nullptr, r.Out(),
                                       &iCollapsed, &iNotConverged));
    EXPECT_EQ(0, iCollapsed);
    EXPECT_EQ(1, iNotConverged);
    ASSERT_NE(nullptr, r.p);
    // The curve handed out is the last iteration's, on the surface all the same.
    for (const V3& P : Samples(r.p, 100))
        EXPECT_NEAR(r0, std::hypot(P[0], P[1]), kTol3[2]);
    iNotConverged = -1;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, 1e-13, kAngleTol, kUvTol, c.get(), s.get(), nullptr, r.Out(),
                                      &iNotConverged));
    EXPECT_EQ(1, iNotConverged);
    // Ends still moving after the last iteration: a failure, flagged too.
    iNotConverged = -1;
    EXPECT_EQ(21, gr_ProjectCrvOntoSrf2(nullptr, kTol3, 0.0, kAngleTol, kUvTol, c.get(), s.get(), nullptr, r.Out(),
                                        &iCollapsed, &iNotConverged));
    EXPECT_EQ(1, iNotConverged);
    EXPECT_EQ(nullptr, r.p);
    // A limit the iterations meet leaves the flag clear.
    iNotConverged = -1;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf2(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr,
                                       r.Out(), &iCollapsed, &iNotConverged));
    EXPECT_EQ(0, iNotConverged);
    EXPECT_NE(nullptr, r.p);
}

TEST(GrProjectCrvOntoSrf, MissingArguments)
{
    ThreadTol zTol;
    SurfacePtr s = Plane();
    CurvePtr c = Line({0.2, 0.5, 1}, {1.2, 0.5, 1});
    Result r;
    int32_t iCollapsed = 0;
    EXPECT_EQ(1, gr_ProjectCrvOntoSrf2(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, nullptr, s.get(), nullptr,
                                       r.Out(), &iCollapsed));
    EXPECT_EQ(1, gr_ProjectCrvOntoSrf2(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), nullptr, nullptr,
                                       r.Out(), &iCollapsed));
    EXPECT_EQ(1, gr_ProjectCrvOntoSrf2(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr,
                                       nullptr, &iCollapsed));
    EXPECT_EQ(11, gr_ProjectCrvOntoSrf(nullptr, nullptr, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr,
                                       r.Out()));
    EXPECT_EQ(nullptr, r.p);
}

TEST(GrProjectCrvOntoSrf, ClosedCurveOfOneSpanIsNotAPoint)
{
    ThreadTol zTol;
    SurfacePtr s = Plane();
    // A teardrop loop above z = 0 that ends where it starts.
    CurvePtr c = MakeCurve(4, {{0.5, 0.5, 1, 1}, {1.8, 0.4, 1, 1}, {1.6, 2.6, 1, 1}, {0.5, 0.5, 1, 1}},
                           {0, 0, 0, 0, 1, 1, 1, 1});
    Result r;
    int32_t iCollapsed = -1;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf2(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, &r.p,
                                       &iCollapsed));
    EXPECT_EQ(0, iCollapsed);
    ASSERT_NE(nullptr, r.p);
    const Foot onPlane = [](const double* P, double* F) {
        F[0] = P[0];
        F[1] = P[1];
        F[2] = 0.0;
    };
    ExpectExactProjection(r.p, c.get(), onPlane, kTol3[2], "teardrop");
    const std::vector<V3> vEnds = Samples(r.p, 1);
    EXPECT_NEAR(0.0, Dist(vEnds[0].data(), vEnds[1].data()), 1e-12);
}

TEST(GrProjectCrvOntoSrf, CurvesOntoASphereAcrossItsSeamAndByItsPole)
{
    ThreadTol zTol;
    const double R = 2.0;
    SurfacePtr s = Sphere(R);
    const Foot foot = SphereFoot(R);
    struct Case {
        const char* what;
        CurvePtr c;
        // A hand-worked relation of the result points, near 0 on them.
        std::function<double(const double*)> relation;
    } aCase[] = {
        // The circle z = 1, radius 2 seen from the centre: polar angle
        // atan(2), so height R / sqrt 5 and radius 2 R / sqrt 5.
        {"circle of latitude", ArcAbout({0, 0, 1.0}, 2.0, 0.3, 2.5),
         [R](const double* Q) {
             return std::fabs(Q[2] - R / std::sqrt(5.0)) + std::fabs(std::hypot(Q[0], Q[1]) - 2 * R / std::sqrt(5.0));
         }},
        // Through the seam v = 0 / v = 1 below the equator: height
        // R (-0.5) / |(2.6, -0.5)|.
        {"arc across the seam", ArcAbout({0, 0, -0.5}, 2.6, -0.8, 0.8),
         [R](const double* Q) { return std::fabs(Q[2] + R * 0.5 / std::hypot(2.6, 0.5)); }},
        // A line above the north pole: the great circle in its plane through
        // the centre, -3 y + 0.05 z = 0, passing 0.033 from the pole.
        {"line beside the pole", Line({-1, 0.05, 3}, {1, 0.05, 3}),
         [](const double* Q) { return std::fabs(-3 * Q[1] + 0.05 * Q[2]) / std::hypot(3.0, 0.05); }},
        {"line over the pole", Line({-1, 0, 3}, {1, 0, 3}), [](const double* Q) { return std::fabs(Q[1]); }},
    };
    for (const Case& k : aCase) {
        Result r;
        ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, k.c.get(), s.get(), nullptr,
                                          &r.p))
            << k.what;
        ExpectExactProjection(r.p, k.c.get(), foot, kTol3[2], k.what);
        for (const V3& Q : Samples(r.p, 500)) {
            EXPECT_NEAR(R, std::sqrt(Q[0] * Q[0] + Q[1] * Q[1] + Q[2] * Q[2]), kTol3[2]) << k.what;
            EXPECT_LE(k.relation(Q.data()), kTol3[2]) << k.what;
        }
    }
}

TEST(GrProjectCrvOntoSrf, FromAGivenStartOnTheSphere)
{
    ThreadTol zTol;
    const double R = 2.0;
    SurfacePtr s = Sphere(R);
    // Starting just before the seam, at v close to 1.
    CurvePtr c = ArcAbout({0, 0, -0.5}, 2.6, -0.8, 0.8);
    double P[3], F[3], adStart[2];
    CurveAt(c.get(), c->knot[c->mord - 1], P);
    double d = 0;
    int iSt = 0;
    ASSERT_EQ(0, nfSfPrp0(s.get(), P, F, &adStart[0], &adStart[1], &d, &iSt));
    EXPECT_LT(0.5, adStart[1]);
    Result r;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), adStart, &r.p));
    ExpectExactProjection(r.p, c.get(), SphereFoot(R), kTol3[2], "given start");
}

TEST(GrProjectCrvOntoSrf, CurvesOntoATorus)
{
    ThreadTol zTol;
    const double A = 3.0, r = 1.0;
    SurfacePtr s = Torus(A, r);
    const Foot foot = TorusFoot(A, r);
    // Outside the tube at height 0.4 and radius 4.5, across the seam round
    // the axis: every foot at the same place round the tube, height
    // r 0.4 / |(1.5, 0.4)| and radius A + r 1.5 / |(1.5, 0.4)|.
    {
        CurvePtr c = ArcAbout({0, 0, 0.4}, 4.5, -1.0, 2.0);
        Result res;
        ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr,
                                          &res.p));
        ExpectExactProjection(res.p, c.get(), foot, kTol3[2], "round the axis");
        const double l = std::hypot(1.5, 0.4);
        for (const V3& Q : Samples(res.p, 500)) {
            EXPECT_NEAR(r * 0.4 / l, Q[2], kTol3[2]);
            EXPECT_NEAR(A + r * 1.5 / l, std::hypot(Q[0], Q[1]), kTol3[2]);
        }
    }
    // Upright at angle 1 round the axis, across the seam round the tube at
    // its outer equator: the feet stay in the half-plane of angle 1.
    {
        CurvePtr c = Line({4.5 * std::cos(1.0), 4.5 * std::sin(1.0), -0.8}, {4.5 * std::cos(1.0), 4.5 * std::sin(1.0), 0.8});
        Result res;
        ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr,
                                          &res.p));
        ExpectExactProjection(res.p, c.get(), foot, kTol3[2], "round the tube");
        for (const V3& Q : Samples(res.p, 500))
            EXPECT_NEAR(0.0, Q[0] * std::sin(1.0) - Q[1] * std::cos(1.0), kTol3[2]);
    }
}

TEST(GrProjectCrvOntoSrf, SCurveFoldingBackOverASphere)
{
    ThreadTol zTol;
    const double R = 2.0;
    SurfacePtr s = Sphere(R);
    // Its projection turns back on itself twice, so that trial cubics find
    // feet behind the previous point.
    CurvePtr c = MakeCurve(4, {{-2.4, -1.2, 0.3, 1}, {-3.5, 2.5, 0.1, 1}, {-1.0, -2.6, 0.5, 1}, {-2.2, 1.4, 0.4, 1}},
                           {0, 0, 0, 0, 1, 1, 1, 1});
    Result r;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, &r.p));
    for (const V3& Q : Samples(r.p, 1500)) {
        EXPECT_NEAR(R, std::sqrt(Q[0] * Q[0] + Q[1] * Q[1] + Q[2] * Q[2]), kTol3[2]);
        EXPECT_LE(DistanceToSurface(s.get(), Q.data()), kTol3[2]);
    }
    const Foot foot = SphereFoot(R);
    const std::vector<V3> vEnds = Samples(c.get(), 1), vResultEnds = Samples(r.p, 1);
    for (int i = 0; i < 2; ++i) {
        double F[3];
        foot(vEnds[i].data(), F);
        EXPECT_LE(Dist(vResultEnds[i].data(), F), kTol3[2]) << i;
    }
}

TEST(GrProjectCrvOntoSrf, PolylineWithAStretchAlongTheNormal)
{
    ThreadTol zTol;
    SurfacePtr s = Plane();
    // The middle stretch drops straight down: its samples project onto one
    // point, the corner (0.8, 0.5, 0) of the foot.
    CurvePtr c = MakeCurve(2, {{0.2, 0.5, 1, 1}, {0.8, 0.5, 1, 1}, {0.8, 0.5, 0.3, 1}, {1.6, 1.2, 0.3, 1}},
                           {0, 0, 1.0 / 3, 2.0 / 3, 1, 1});
    Result r;
    ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, &r.p));
    for (const V3& Q : Samples(r.p, 800))
        EXPECT_NEAR(0.0, Q[2], 1e-9);
    const double adCorner[3] = {0.8, 0.5, 0};
    EXPECT_LE(DistanceToCurve(r.p, adCorner), kTol3[2]);
    const std::vector<V3> vEnds = Samples(r.p, 1);
    ExpectNear3({0.2, 0.5, 0}, vEnds[0].data(), 1e-9);
    ExpectNear3({1.6, 1.2, 0}, vEnds[1].data(), 1e-9);
}

TEST(GrProjectCrvOntoSrf, CurveOfZeroLength)
{
    ThreadTol zTol;
    SurfacePtr s = Plane();
    CurvePtr c = MakeCurve(4, {{0.5, 0.5, 1, 1}, {0.5, 0.5, 1, 1}, {0.5, 0.5, 1, 1}, {0.5, 0.5, 1, 1}},
                           {0, 0, 0, 0, 1, 1, 1, 1});
    Result r;
    EXPECT_EQ(12, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, c.get(), s.get(), nullptr, &r.p));
    EXPECT_EQ(nullptr, r.p);
}

TEST(GrProjectCrvOntoSrf, CurvesFarFromAnOpenCylinderPatch)
{
    ThreadTol zTol;
    const double R = 2.0;
    SurfacePtr s = OpenCylinder(R, 2.8);
    const Foot foot = [R](const double* P, double* F) { CylinderFoot(R, P, F); };
    // The feet of the arcs are arcs of radius R at the same heights; those
    // of the line x = 3 lie at angle atan(y / 3) and its height.
    struct Case {
        const char* what;
        CurvePtr c;
    } aCase[] = {
        {"arc outside", Arc(3.4, 0.2, 0.4, 2.0)},
        {"arc inside", Arc(1.2, -0.3, 0.5, 2.2)},
        {"oblique line", Line({3, 0.3, -0.8}, {3, 2.5, 0.9}, 4)},
        {"cubic across spans of the patch",
         MakeCurve(4, {{2.9, 0.4, -0.7, 1}, {2.7, 1.8, 0.4, 1}, {0.9, 3.2, -0.2, 1}, {-1.4, 2.6, 0.6, 1}},
                   {0, 0, 0, 0, 1, 1, 1, 1})},
    };
    for (const Case& k : aCase) {
        Result r;
        ASSERT_EQ(0, gr_ProjectCrvOntoSrf(nullptr, kTol3, kDistTol, kAngleTol, kUvTol, k.c.get(), s.get(), nullptr,
                                          &r.p))
            << k.what;
        ExpectExactProjection(r.p, k.c.get(), foot, kTol3[2], k.what);
        for (const V3& Q : Samples(r.p, 500))
            EXPECT_NEAR(R, std::hypot(Q[0], Q[1]), kTol3[2]) << k.what;
    }
}

TEST(GrSetTerminalVector, TheFootsDirectionOffACurvedSurface)
{
    ThreadTol zTol;
    const double R = 2.0;
    SurfacePtr s = OpenCylinder(R, 2.8);
    // Along the line (3, y, z) = (3, 0.3, -0.8) + t (0, 2.2, 1.7) the foot is
    // (R cos f, R sin f, z) with f = atan(y / 3): it moves at R f' = 3 R /
    // (9 + y^2) per unit of y round the axis and at 1 per unit of z up it,
    // not along the line's own component in the tangent plane.
    CurvePtr c = Line({3, 0.3, -0.8}, {3, 2.5, 0.9});
    const double adParam[2] = {0.0, 1.0};
    double adUv[4];
    for (int i = 0; i < 2; ++i) {
        double P[3], F[3], d = 0;
        int iSt = 0;
        CurveAt(c.get(), adParam[i], P);
        ASSERT_EQ(0, nfSfPrp0(s.get(), P, F, &adUv[2 * i], &adUv[2 * i + 1], &d, &iSt));
    }
    double Vs[3], Ve[3];
    ASSERT_EQ(0, st_SetTerminalVector(kTol3, c.get(), s.get(), 2, adParam, adUv, Vs, Ve));
    for (int i = 0; i < 2; ++i) {
        const double y = i == 0 ? 0.3 : 2.5, f = std::atan2(y, 3.0), w = 3.0 * R / (9.0 + y * y) * 2.2;
        const double V[3] = {-w * std::sin(f), w * std::cos(f), 1.7};
        const double l = std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]);
        // The plain component (0, 2.2, 1.7) / |.| is 0.1 and more away.
        ExpectNear3({V[0] / l, V[1] / l, V[2] / l}, i == 0 ? Vs : Ve, 1e-6);
    }
}
