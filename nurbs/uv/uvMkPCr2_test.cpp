// Parameter curves of edges end to end: a table of fixture surfaces (plane,
// cylinder, cone, sphere, torus, NURBS; seams and poles included) and 3D
// curves on them, whose parameter curves must map back onto the 3D curve;
// chains of edges; and many edges of one shared surface on several threads.
#include "nurbs/uv/uvMkPCr2.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_testing.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/uv/UvSurfaceFixtures.h"
#include "nurbs/uv/ap_MakeParameterCurve.h"
#include "nurbs/uv/uv_SetOption.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using uvtest::CurvePtr;
using uvtest::SurfacePtr;
using uvtest::V4;

const double kPi = uvtest::kPi;

// Surface of revolution of the profile about z by a full turn, parameters
// mapped onto [0, 1]: u along the profile, v round the axis (closed).
SurfacePtr Revolve(NW_CURVE* pzProfile, int32_t iUPole, int32_t iUClosed)
{
    CurvePtr zProfile(pzProfile);
    const double o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&uvtest::kTol, o, z, 2.0 * kPi, pzProfile, &pz));
    natest::NormaliseSurface(pz);
    pz->vclsflg = 1;
    pz->uclsflg = iUClosed;
    pz->upolflg = iUPole;
    return SurfacePtr(pz);
}

NW_CURVE* Line(const uvtest::V3& a, const uvtest::V3& b)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvLnNb(&uvtest::kTol, 0, a.data(), b.data(), &pz));
    return pz;
}

// Arc c + cos t u + sin t v, t from a0 to a1.
NW_CURVE* Arc(const uvtest::V3& c, const uvtest::V3& u, const uvtest::V3& v, double a0, double a1)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&uvtest::kTol, c.data(), u.data(), v.data(), a0, a1, &pz));
    return pz;
}

SurfacePtr Cylinder()
{
    return Revolve(Line({2, 0, 0}, {2, 0, 3}), 0, 0);
}
SurfacePtr Cone()
{
    return Revolve(Line({2, 0, 0}, {0, 0, 3}), 2, 0);
}
SurfacePtr Sphere()
{
    return Revolve(Arc({0, 0, 0}, {2, 0, 0}, {0, 0, 2}, -0.5 * kPi, 0.5 * kPi), 3, 0);
}
SurfacePtr Torus()
{
    return Revolve(Arc({3, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.0, 2.0 * kPi), 0, 1);
}
// Bicubic over [0, 1]^2 with two interior knots in each direction.
SurfacePtr Wavy()
{
    std::vector<V4> v;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            v.push_back({i / 5.0, j / 5.0, 0.15 * std::sin(1.3 * i) * std::cos(0.9 * j), 1});
    const std::vector<double> k = {0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1};
    return uvtest::MakeSurface(4, 4, 6, 6, v, k, k);
}

NW_CURVE* UIso(const NF_SURFACE* pzS, double v)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nfUisoCv(pzS, v, &pz));
    return pz;
}
NW_CURVE* VIso(const NF_SURFACE* pzS, double u)
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nfVisoCv(pzS, u, &pz));
    return pz;
}

// A circle moved by z += a + b x: an ellipse on the cylinder about z.
NW_CURVE* Sheared(NW_CURVE* pz, double a, double b)
{
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double* p = pz->cpnt + 4 * i;
        p[2] = a * p[3] + b * p[0];
    }
    return pz;
}

// Largest distance of the surface image of the parameter curve from the 3D
// curve at dense samples, and the distances of its two ends.
struct ImageDeviation {
    double inner = 0.0, start = 0.0, end = 0.0;
};

ImageDeviation Deviation(const NF_SURFACE* pzS, const NW_CURVE* pzUv, const NW_CURVE* pz3D)
{
    ImageDeviation z;
    const double a = pzUv->knot[pzUv->mord - 1], b = pzUv->knot[pzUv->ncpnt];
    const int n = 400;
    for (int i = 0; i <= n; ++i) {
        double adUv[3];
        EXPECT_EQ(0, nwCvVect(pzUv, a + (b - a) * i / n, 0, adUv, nullptr));
        double adS[3], adFoot[3], t = 0.0, d = 0.0;
        int iEnd = 0;
        EXPECT_EQ(0, nfSfVect(pzS, adUv[0], adUv[1], 0, adS, nullptr, nullptr));
        EXPECT_EQ(0, nwCvPrp0(pz3D, adS, adFoot, &t, &d, &iEnd));
        z.inner = std::max(z.inner, d);
        if (i == 0 || i == n) {
            double adC[3];
            EXPECT_EQ(0, nwCvVect(pz3D, i == 0 ? pz3D->knot[pz3D->mord - 1] : pz3D->knot[pz3D->ncpnt], 0, adC,
                                  nullptr));
            const double e = std::sqrt((adC[0] - adS[0]) * (adC[0] - adS[0]) + (adC[1] - adS[1]) * (adC[1] - adS[1]) +
                                       (adC[2] - adS[2]) * (adC[2] - adS[2]));
            (i == 0 ? z.start : z.end) = e;
        }
    }
    return z;
}

struct Edge {
    std::string name;
    std::function<SurfacePtr()> surface;
    std::function<NW_CURVE*(const NF_SURFACE*)> curve;
    int32_t bnd = 0;
    // The curve crosses the seam inside: no edge of a face does, and the
    // result must say that it does not fit.
    bool crosses = false;
};

const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;

std::vector<Edge> Edges()
{
    const double pi2 = 2 * kPi;
    return {
        {"plane: cubic", [] { return uvtest::Plane(); },
         [](const NF_SURFACE*) {
             return uvtest::MakeCurve(4, {{0.1, 0.1, 0, 1}, {0.4, 0.9, 0, 1}, {0.7, 0.0, 0, 1}, {0.9, 0.8, 0, 1}},
                                      {0, 0, 0, 0, 1, 1, 1, 1})
                 .release();
         }},
        {"plane: closed circle", [] { return uvtest::Plane(); },
         [pi2](const NF_SURFACE*) { return Arc({0.5, 0.5, 0}, {0.3, 0, 0}, {0, 0.3, 0}, 0.0, pi2); }},
        {"cylinder: arc", Cylinder, [](const NF_SURFACE*) { return Arc({0, 0, 1.5}, {2, 0, 0}, {0, 2, 0}, 0.5, 5.0); }},
        {"cylinder: full circle from the seam", Cylinder,
         [pi2](const NF_SURFACE*) { return Arc({0, 0, 1}, {2, 0, 0}, {0, 2, 0}, 0.0, pi2); }},
        {"cylinder: circle across the seam", Cylinder,
         [](const NF_SURFACE*) { return Arc({0, 0, 2}, {2, 0, 0}, {0, 2, 0}, -1.0, 1.0); }, 0, true},
        {"cylinder: ellipse", Cylinder,
         [](const NF_SURFACE*) { return Sheared(Arc({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 0.3, 4.0), 1.5, 0.3); }},
        {"cylinder: line along the axis", Cylinder, [](const NF_SURFACE*) { return Line({0, 2, 0.2}, {0, 2, 2.8}); }},
        {"cylinder: line on the seam", Cylinder, [](const NF_SURFACE*) { return Line({2, 0, 0.2}, {2, 0, 2.8}); }},
        {"cylinder: seam boundary", Cylinder, [](const NF_SURFACE* s) { return UIso(s, 0.0); }, 3},
        {"cone: circle", Cone, [](const NF_SURFACE*) { return Arc({0, 0, 1.5}, {1, 0, 0}, {0, 1, 0}, 0.2, 6.0); }},
        {"cone: generator into the apex", Cone,
         [](const NF_SURFACE*) { return Line({2 * c30, 2 * s30, 0}, {0, 0, 3}); }},
        {"sphere: latitude", Sphere,
         [](const NF_SURFACE*) { return Arc({0, 0, 1}, {std::sqrt(3.0), 0, 0}, {0, std::sqrt(3.0), 0}, 0.4, 5.5); }},
        {"sphere: meridian from pole to pole", Sphere, [](const NF_SURFACE* s) { return UIso(s, 0.3); }},
        {"sphere: tilted great circle", Sphere,
         [](const NF_SURFACE*) { return Arc({0, 0, 0}, {2, 0, 0}, {0, 2 * c30, 2 * s30}, 0.2, 3.0); }},
        {"torus: outer equator", Torus,
         [](const NF_SURFACE*) { return Arc({0, 0, 0}, {4, 0, 0}, {0, 4, 0}, 0.3, 5.9); }},
        {"torus: tube circle across its seam", Torus, [](const NF_SURFACE* s) { return UIso(s, 0.2); }},
        {"torus: tube arc", Torus,
         [](const NF_SURFACE*) { return Arc({3 * c30, 3 * s30, 0}, {c30, s30, 0}, {0, 0, 1}, 0.3, 2.0); }},
        {"torus: tube arc across its seam", Torus,
         [](const NF_SURFACE*) { return Arc({3 * c30, 3 * s30, 0}, {c30, s30, 0}, {0, 0, 1}, -2.0, 2.0); }, 0, true},
        {"nurbs: iso in u", Wavy, [](const NF_SURFACE* s) { return UIso(s, 0.37); }},
        {"nurbs: iso in v", Wavy, [](const NF_SURFACE* s) { return VIso(s, 0.61); }},
        {"nurbs: boundary", Wavy, [](const NF_SURFACE* s) { return VIso(s, 1.0); }, 2},
    };
}

class ParameterCurveTable : public uvtest::UvTest {
protected:
    void SetUp() override
    {
        uvtest::UvTest::SetUp();
        uvSetChainNext(0);
        uvSetLastUV(0.0, 0.0);
    }
};

TEST_F(ParameterCurveTable, ImagesLieOnTheCurvesAtDenseSamples)
{
    const double dFit = uvtest::kTol.fittol;
    for (const Edge& e : Edges()) {
        SCOPED_TRACE(e.name);
        SurfacePtr pzS = e.surface();
        CurvePtr pzC(e.curve(pzS.get()));
        ASSERT_NE(nullptr, pzC);
        NW_CURVE* pzUv = nullptr;
        double dAcc = -1.0;
        int32_t iPole = -1, iSeam = -1;
        const int iRc = uvMkPCr2(0, pzS.get(), pzC.get(), e.bnd, &pzUv, &dAcc, &iPole, &iSeam);
        CurvePtr zUv(pzUv);
        if (e.crosses) {
            EXPECT_TRUE(iRc > 0 || dAcc > 100.0 * dFit) << iRc << " " << dAcc;
            erClear();
            continue;
        }
        ASSERT_EQ(0, iRc) << evaltest::TopError().name << " " << evaltest::TopError().comment;
        ASSERT_NE(nullptr, pzUv);
        EXPECT_EQ(2, pzUv->dim);
        EXPECT_EQ(0, evaltest::ErrorCount());
        const ImageDeviation z = Deviation(pzS.get(), pzUv, pzC.get());
        EXPECT_LT(z.inner, 2.0 * dFit);
        EXPECT_LT(z.start, 2.0 * dFit);
        EXPECT_LT(z.end, 2.0 * dFit);
        if (e.bnd == 0) {
            EXPECT_EQ(0.0, pzUv->knot[0]);
            EXPECT_EQ(1.0, pzUv->knot[pzUv->mord + pzUv->ncpnt - 1]);
        }
        erClear();
    }
}

// A meridian half circle over the north pole (and its mirror under the
// south pole), its two quarters meeting at the pole: the parameter curve
// climbs to the pole line, runs along it to the other quarter's longitude
// and comes down, so its image follows the curve and passes the pole itself
// (no corner rounded short of the line).
TEST_F(ParameterCurveTable, ACurveOverAPoleRunsAlongThePoleLine)
{
    const double r = 2.0, w = std::sqrt(0.5), dFit = uvtest::kTol.fittol;
    SurfacePtr pzS = Sphere();
    // The poles of the sphere are the lines u = 0 (south) and u = 1 (north).
    for (const double z : {r, -r}) {
        SCOPED_TRACE(z > 0 ? "north" : "south");
        const double dPoleU = z > 0 ? 1.0 : 0.0;
        CurvePtr pzC = uvtest::MakeCurve(
            3, {{0, -r, 0, 1}, {0, -r, z, w}, {0, 0, z, 1}, {0, r, z, w}, {0, r, 0, 1}}, {0, 0, 0, 0.5, 0.5, 1, 1, 1},
            3, 1);
        NW_CURVE* pzUv = nullptr;
        double dAcc = -1.0;
        int32_t iPole = -1, iSeam = -1;
        ASSERT_EQ(0, uvMkPCr2(0, pzS.get(), pzC.get(), 0, &pzUv, &dAcc, &iPole, &iSeam))
            << evaltest::TopError().name << " " << evaltest::TopError().comment;
        CurvePtr zUv(pzUv);
        const ImageDeviation zDev = Deviation(pzS.get(), pzUv, pzC.get());
        EXPECT_LT(zDev.inner, 2.0 * dFit);
        EXPECT_LT(zDev.start, 2.0 * dFit);
        EXPECT_LT(zDev.end, 2.0 * dFit);
        // The curve reaches its pole line, and its two quarters keep their
        // longitudes, half a turn apart (the ends lie on the curve's ends,
        // measured above).
        const double a = pzUv->knot[pzUv->mord - 1], b = pzUv->knot[pzUv->ncpnt];
        double dNearPole = HUGE_VAL, dPoleSide = HUGE_VAL;
        for (int i = 0; i <= 2000; ++i) {
            double adUv[3], adS[3];
            ASSERT_EQ(0, nwCvVect(pzUv, a + (b - a) * i / 2000, 0, adUv, nullptr));
            ASSERT_EQ(0, nfSfVect(pzS.get(), adUv[0], adUv[1], 0, adS, nullptr, nullptr));
            dNearPole = std::min(dNearPole, std::hypot(adS[0], adS[1], adS[2] - z));
            dPoleSide = std::min(dPoleSide, std::fabs(adUv[0] - dPoleU));
        }
        EXPECT_LT(dNearPole, dFit);
        EXPECT_LT(dPoleSide, 1e-9);
        double adA[3], adB[3];
        ASSERT_EQ(0, nwCvVect(pzUv, a, 0, adA, nullptr));
        ASSERT_EQ(0, nwCvVect(pzUv, b, 0, adB, nullptr));
        EXPECT_GT(std::fabs(adA[1] - adB[1]), 0.4);
        erClear();
    }
}

TEST_F(ParameterCurveTable, AChainOfEdgesContinuesFromTheEndOfTheLastOne)
{
    SurfacePtr pzS = Cylinder();
    CurvePtr pzA(Arc({0, 0, 1}, {2, 0, 0}, {0, 2, 0}, 0.5, 3.0));
    CurvePtr pzB(Arc({0, 0, 1}, {2, 0, 0}, {0, 2, 0}, 3.0, 6.0));
    NW_CURVE *pzUa = nullptr, *pzUb = nullptr;
    double dAcc = 0.0;
    int32_t iPole = 0, iSeam = 0;
    ASSERT_EQ(0, uvMkPCr2(0, pzS.get(), pzA.get(), 0, &pzUa, &dAcc, &iPole, &iSeam));
    CurvePtr zA(pzUa);
    double uEnd = 0.0, vEnd = 0.0;
    uvGetLastUV(&uEnd, &vEnd);
    ASSERT_EQ(0, uvMkPCr2(1, pzS.get(), pzB.get(), 0, &pzUb, &dAcc, &iPole, &iSeam));
    CurvePtr zB(pzUb);
    double adEndA[3], adStartB[3];
    ASSERT_EQ(0, nwCvVect(pzUa, 1.0, 0, adEndA, nullptr));
    ASSERT_EQ(0, nwCvVect(pzUb, 0.0, 0, adStartB, nullptr));
    EXPECT_NEAR(adEndA[0], uEnd, 1e-9);
    EXPECT_NEAR(adEndA[1], vEnd, 1e-9);
    EXPECT_NEAR(adEndA[0], adStartB[0], 1e-6);
    EXPECT_NEAR(adEndA[1], adStartB[1], 1e-6);

    // A continuation on another surface is refused before any geometry.
    SurfacePtr pzOther = Cylinder();
    NW_CURVE* pzUc = nullptr;
    EXPECT_EQ(7, uvMkPCr2(1, pzOther.get(), pzB.get(), 0, &pzUc, &dAcc, &iPole, &iSeam));
    EXPECT_EQ(nullptr, pzUc);
}

TEST_F(ParameterCurveTable, ASurfaceOutsideTheUnitRangeIsRefusedOnAFirstCall)
{
    SurfacePtr pzS = uvtest::MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                                         {0, 0, 2, 2}, {0, 0, 1, 1});
    CurvePtr pzC(Line({0.1, 0.1, 0}, {0.9, 0.9, 0}));
    NW_CURVE* pzUv = nullptr;
    double dAcc = 0.0, dDev = 0.0;
    int32_t iPole = 0, iSeam = 0;
    EXPECT_EQ(5, uvMkPCr2_2(0, pzS.get(), pzC.get(), 0, &pzUv, &dAcc, &dDev, &iPole, &iSeam));
    EXPECT_EQ(nullptr, pzUv);
}

// The reversal of a closed 3D boundary decides on the boundary's own
// coordinate: on a u boundary, v of the last end point against the ends.
TEST_F(ParameterCurveTable, AClosedBoundaryIsReversedOnlyWhenEnteredFromItsEnd)
{
    SurfacePtr pzS = Cylinder();  // the boundary u = 0 is the bottom circle
    struct Case {
        double ulast, vlast;
        int32_t want;
    };
    for (const Case& c : {Case{0.0, 1.0, AP_BND_CONTINUES_REVERSED}, Case{0.0, 0.6, AP_BND_CONTINUES},
                          Case{0.0, 0.0, AP_BND_CONTINUES}}) {
        SCOPED_TRACE(c.vlast);
        CurvePtr pzEdge = uvtest::MakeCurve(2, {{0, 0, 0, 1}, {0, 1, 0, 1}}, {0, 0, 1, 1}, 2, 0);
        int32_t iValid = -1;
        ASSERT_EQ(0, ap_ValidateBoundaryFlag(&uvtest::kTol, pzS.get(), AP_BND_UMIN, c.ulast, c.vlast, pzEdge.get(),
                                             &iValid));
        EXPECT_EQ(c.want, iValid);
        double ad[4];
        nwGetXYZW(pzEdge.get(), 0, ad);
        EXPECT_EQ(c.want == AP_BND_CONTINUES_REVERSED ? 1.0 : 0.0, ad[1]);
    }
}

TEST_F(ParameterCurveTable, TheRoughDistanceFollowsTheSurface)
{
    SurfacePtr pzPlane = uvtest::Plane();
    double d = 0.0;
    ASSERT_EQ(0, ap_CalculateRoughDistanceOnSurface(&uvtest::kTol, pzPlane.get(), 0, 0, 1, 1, &d));
    EXPECT_NEAR(std::sqrt(2.0), d, 1e-12);
    // Half way round the cylinder at one height: four chords through the
    // surface points at the quarters of the parameter segment.
    SurfacePtr pzS = Cylinder();
    ASSERT_EQ(0, ap_CalculateRoughDistanceOnSurface(&uvtest::kTol, pzS.get(), 0.5, 0.0, 0.5, 0.5, &d));
    double dWant = 0.0;
    for (int k = 0; k < 4; ++k) {
        const uvtest::V3 a = uvtest::At(pzS.get(), 0.5, 0.125 * k), b = uvtest::At(pzS.get(), 0.5, 0.125 * (k + 1));
        dWant += std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    EXPECT_NEAR(dWant, d, 1e-12);
    EXPECT_GT(d, 4.0);
    EXPECT_LT(d, 2.0 * kPi);
    EXPECT_EQ(1, ap_CalculateRoughDistanceOnSurface(&uvtest::kTol, pzS.get(), 0, 0, 1, 1, nullptr));
}

TEST_F(ParameterCurveTable, ABoundaryThatDoesNotContinueTheChainGivesMinusOne)
{
    SurfacePtr pzS = Cylinder();
    CurvePtr pzSeam(UIso(pzS.get(), 0.0));
    // The chain ended more than half the closed v range away from the seam
    // line v = 0.
    uvSetChainSurf(pzS.get());
    uvSetLastUV(0.5, 0.7);
    NW_CURVE* pzUv = nullptr;
    double dAcc = 0.0, dDev = 0.0;
    int32_t iPole = 0, iSeam = 0, iStatus = 0;
    EXPECT_EQ(-1, ap_MakeParameterCurve(1, pzS.get(), pzSeam.get(), AP_BND_VMIN, 1, 1, 0, &pzUv, &dAcc, &dDev,
                                        &iPole, &iSeam, &iStatus));
    EXPECT_EQ(nullptr, pzUv);
    EXPECT_EQ(0, evaltest::ErrorCount());
    // Started from there, the same boundary is taken as it is.
    ASSERT_EQ(0, ap_MakeParameterCurve(0, pzS.get(), pzSeam.get(), AP_BND_VMIN, 1, 1, 0, &pzUv, &dAcc, &dDev, &iPole,
                                       &iSeam, &iStatus));
    CurvePtr zUv(pzUv);
    ASSERT_NE(nullptr, pzUv);
    EXPECT_EQ(-1.0, dDev);
    EXPECT_LT(Deviation(pzS.get(), pzUv, pzSeam.get()).inner, 2.0 * uvtest::kTol.fittol);
}

TEST_F(ParameterCurveTable, WithPlanarFirstAPlaneCurveIsProjectedAtOnce)
{
    SurfacePtr pzS = natest::Plane();
    CurvePtr pzC(Line({0.5, 0.2, 0}, {3.5, 1.5, 0}));
    const int32_t iSaved = uvGetPlnFst();
    ASSERT_EQ(0, uvSetPlnFst(1));
    NW_CURVE* pzUv = nullptr;
    double dAcc = 0.0, dDev = 0.0;
    int32_t iPole = 7, iSeam = 7, iStatus = 7;
    EXPECT_EQ(0, ap_MakeParameterCurve(0, pzS.get(), pzC.get(), AP_BND_NONE, 1, 1, 0, &pzUv, &dAcc, &dDev, &iPole,
                                       &iSeam, &iStatus));
    CurvePtr zUv(pzUv);
    uvSetPlnFst(iSaved);
    ASSERT_NE(nullptr, pzUv);
    EXPECT_EQ(-1.0, dDev);
    EXPECT_EQ(0, iPole);
    EXPECT_EQ(0, iSeam);
    EXPECT_EQ(1, iStatus);
    EXPECT_LT(Deviation(pzS.get(), pzUv, pzC.get()).inner, 2.0 * uvtest::kTol.fittol);
}

// Parameter curves of many edges of one shared surface, several threads at
// once: each thread runs its own chains with its own context, the surface
// is only read once its caches are in place.
TEST(ParameterCurveThread, ManyEdgesOfOneSharedSurface)
{
    SurfacePtr pzS = Sphere();
    // Latitudes, full circles from the seam, and meridians from pole to pole.
    std::vector<CurvePtr> vEdge;
    for (int i = 0; i < 16; ++i) {
        const double z = -1.5 + 3.0 * i / 15.0, r = std::sqrt(4.0 - z * z);
        vEdge.emplace_back(i % 4 == 3 ? Arc({0, 0, z}, {r, 0, 0}, {0, r, 0}, 0.0, 2.0 * kPi)
                                      : Arc({0, 0, z}, {r, 0, 0}, {0, r, 0}, 0.1 + 0.05 * i, 4.0 + 0.05 * i));
    }
    for (int i = 0; i < 8; ++i)
        vEdge.emplace_back(UIso(pzS.get(), 0.05 + 0.11 * i));
    auto Build = [&](size_t i, std::vector<double>* pv) {
        NW_CURVE* pzUv = nullptr;
        double dAcc = 0.0;
        int32_t iPole = 0, iSeam = 0;
        const int iRc = uvMkPCr2(0, pzS.get(), vEdge[i].get(), 0, &pzUv, &dAcc, &iPole, &iSeam);
        pv->clear();
        pv->push_back(iRc);
        for (int32_t k = 0; pzUv != nullptr && k < pzUv->ncpnt; ++k) {
            double ad[4];
            nwGetXYZW(pzUv, k, ad);
            pv->insert(pv->end(), ad, ad + 4);
        }
        nwFreNbs(&pzUv);
    };
    auto SetTol = [] {
        const double adPair[2] = {uvtest::kTol.pnttol, uvtest::kTol.undflw};
        return nfSetTol(adPair, uvtest::kTol.fittol);
    };
    na::ThreadTolScope zKeep; // the caller's tolerances come back, also none
    ASSERT_EQ(0, SetTol());
    // The single-threaded run prepares what the plain forms cache in the
    // surface and gives the reference.
    std::vector<std::vector<double>> vWant(vEdge.size());
    for (size_t i = 0; i < vEdge.size(); ++i) {
        Build(i, &vWant[i]);
        ASSERT_EQ(0.0, vWant[i][0]) << i;
    }
    const int nThread = 4;
    std::vector<std::vector<std::vector<double>>> vGot(nThread, std::vector<std::vector<double>>(vEdge.size()));
    std::vector<int> vTolRc(nThread, -1);
    std::vector<std::thread> vThread;
    for (int t = 0; t < nThread; ++t) {
        vThread.emplace_back([&, t] {
            vTolRc[t] = SetTol();
            for (size_t i = t; i < vEdge.size() * 2; i += 1) {
                const size_t k = (i + 5 * t) % vEdge.size();
                Build(k, &vGot[t][k]);
            }
            erClear();
        });
    }
    for (std::thread& th : vThread)
        th.join();
    for (int t = 0; t < nThread; ++t) {
        EXPECT_EQ(0, vTolRc[t]);
        for (size_t i = 0; i < vEdge.size(); ++i)
            EXPECT_EQ(vWant[i], vGot[t][i]) << "thread " << t << " edge " << i;
    }
    erClear();
}

} // namespace

namespace {

bool HasEntry(const char* acName, const char* acComment)
{
    for (int32_t i = 0; i < evaltest::ErrorCount(); ++i) {
        const evaltest::Entry e = evaltest::ErrorAt(i);
        if (e.name == acName && e.comment == acComment)
            return true;
    }
    return false;
}

class RetryLayerTest : public ParameterCurveTable {
protected:
    void SetUp() override
    {
        ParameterCurveTable::SetUp();
        m_zSaved = *zbGetUvCurveSettings();
        // One round only: the driver gives up where a curve needs refining.
        uvSetMaxRnd(1, 1);
        zbGetUvCurveSettings()->maxrnd = 0;
    }
    void TearDown() override
    {
        *zbGetUvCurveSettings() = m_zSaved;
        ParameterCurveTable::TearDown();
    }
    UV_CURVE_SETTINGS m_zSaved{};
};

TEST_F(RetryLayerTest, AGiveUpIsRetriedOnTheReversedCurveOnlyOnAFirstCall)
{
    SurfacePtr pzS = uvtest::Plane();
    CurvePtr pzC = uvtest::MakeCurve(4, {{0.1, 0.1, 0, 1}, {0.4, 0.9, 0, 1}, {0.7, 0.0, 0, 1}, {0.9, 0.8, 0, 1}},
                                     {0, 0, 0, 0, 1, 1, 1, 1});
    for (int32_t next : {0, 1}) {
        SCOPED_TRACE(next);
        NW_CURVE* pzUv = nullptr;
        double dAcc = 0.0, dDev = 0.0;
        int32_t iPole = 0, iSeam = 0;
        const int iRc = uvMkPCr2NoRetry(next, pzS.get(), pzC.get(), 0, &pzUv, &dAcc, &dDev, &iPole, &iSeam);
        CurvePtr zUv(pzUv);
        EXPECT_GT(iRc, 0);
        EXPECT_EQ(nullptr, pzUv);
        EXPECT_EQ(next == 0, HasEntry("ap_MakeParameterCurveRetry", "call ap_MakeParameterCurve() again"));
        EXPECT_EQ(next == 0, HasEntry("ap_MakeParameterCurveRetry", "err in ap_MakeParameterCurve()"));
        EXPECT_FALSE(HasEntry("st_uvMkPCr2", "call ap_MakeParameterCurveRetry() again"));
        erClear();
    }
}

TEST_F(RetryLayerTest, OnlyACurveOfSeveralSpansGetsTheKnotWiseAttempt)
{
    struct Case {
        const char* name;
        SurfacePtr surface;
        CurvePtr curve;
        bool several;
    };
    Case aCase[] = {{"one span", uvtest::Plane(),
                     uvtest::MakeCurve(4, {{0.1, 0.1, 0, 1}, {0.4, 0.9, 0, 1}, {0.7, 0.0, 0, 1}, {0.9, 0.8, 0, 1}},
                                       {0, 0, 0, 0, 1, 1, 1, 1}),
                     false},
                    {"several spans", uvtest::Plane(), CurvePtr(Arc({0.5, 0.5, 0}, {0.3, 0, 0}, {0, 0.3, 0}, 0.0, 6.0)),
                     true}};
    for (Case& c : aCase) {
        SCOPED_TRACE(c.name);
        CurvePtr& pzC = c.curve;
        NW_CURVE* pzUv = nullptr;
        double dAcc = 0.0, dDev = 0.0;
        int32_t iPole = 0, iSeam = 0;
        const int iRc = uvMkPCr2_2(0, c.surface.get(), pzC.get(), 0, &pzUv, &dAcc, &dDev, &iPole, &iSeam);
        CurvePtr zUv(pzUv);
        EXPECT_EQ(c.several, HasEntry("st_uvMkPCr2", "call ap_MakeParameterCurveRetry() again"));
        if (!c.several) {
            EXPECT_GT(iRc, 0);
            EXPECT_EQ(nullptr, pzUv);
            erClear();
            continue;
        }
        // Broken at its knots the circle fits within one round: a success
        // reached by a retry, -1 with its entries kept ...
        EXPECT_EQ(-1, iRc);
        ASSERT_NE(nullptr, pzUv);
        EXPECT_TRUE(HasEntry("st_uvMkPCr2", "retry of ap_MakeParameterCurveRetry succeeded"));
        EXPECT_LT(Deviation(c.surface.get(), pzUv, pzC.get()).inner, 2.0 * uvtest::kTol.fittol);
        erClear();
        // ... and 0 with an empty stack from the loud entry.
        NW_CURVE* pzLoud = nullptr;
        EXPECT_EQ(0, uvMkPCr2(0, c.surface.get(), pzC.get(), 0, &pzLoud, &dAcc, &iPole, &iSeam));
        CurvePtr zLoud(pzLoud);
        EXPECT_NE(nullptr, pzLoud);
        EXPECT_EQ(0, evaltest::ErrorCount());
    }
}

} // namespace
