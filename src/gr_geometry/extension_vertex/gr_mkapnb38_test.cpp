// Surface approximation with self-intersection tries: known NURBS surfaces,
// polynomial and rational, on any ranges come back as non-rational
// B-splines within tolerance; the lower-bound switch, the count limit and
// bad arguments.
#include "gr_geometry/extension_vertex/gr_mkapnb38.h"

#include "gr_geometry/extension_vertex/SurfApproxTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "nurbs/ac/ac_surface.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using apxt::kTol;
using sapxt::Range2;

const Range2 c_aRanges[] = {{0, 1, 0, 1}, {2, 5, -1, 3}};

GrgGeometryRoutines st_Context(int32_t iSrfLimit, double dUnderBound, int32_t iNoSelfIntCheck = 0)
{
    ::CurveIntersectionOptions z = {{1, 1, 1, 1, 0, 0}};
    return GrgGeometryRoutines(0, 0, 0, 0, 0, 0, iSrfLimit, iNoSelfIntCheck, 0, 0, 0.0, 0.0, 0.0, 0.0, dUnderBound, 0,
                               0, 0, 0, 0, z, 0.0, 0, nullptr);
}

// A quarter of a cylinder of radius 2: rational quadratic arcs in u, a
// slightly bent cubic in v.
NF_SURFACE* st_RationalCylinder(const Range2& r)
{
    const double w = std::sqrt(0.5);
    std::vector<double> vCpt;
    const double aadArc[3][3] = {{2, 0, 1}, {2, 2, w}, {0, 2, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const double z = 1.2 * j, dx = j == 1 || j == 2 ? 0.3 : 0.0, wt = aadArc[i][2];
            // Homogeneous: the Cartesian point times its weight.
            vCpt.insert(vCpt.end(), {(aadArc[i][0] + dx) * wt, aadArc[i][1] * wt, z * wt, wt});
        }
    std::vector<double> vU = {0, 0, 0, 1, 1, 1}, vV = {0, 0, 0, 0, 1, 1, 1, 1};
    for (double& u : vU)
        u = r.u0 + (r.u1 - r.u0) * u;
    for (double& v : vV)
        v = r.v0 + (r.v1 - r.v0) * v;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 4, 3, 4, vCpt.data(), vU.data(), vV.data(), &pz));
    return pz;
}

bool st_AllWeightsOne(const NF_SURFACE* pz)
{
    int nU = 0, nV = 0;
    EXPECT_EQ(0, ac_GetNbfNumCpt(pz, 0, &nU));
    EXPECT_EQ(0, ac_GetNbfNumCpt(pz, 1, &nV));
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            double ad[4];
            EXPECT_EQ(0, ac_GetNbfCntrolPoint(pz, i, j, ad));
            if (ad[3] != 1.0)
                return false;
        }
    return true;
}

TEST(MkApNb39, ReproducesPolynomialAndRationalSurfacesOnAnyRange)
{
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    for (const Range2& r : c_aRanges)
        for (int iShape = 0; iShape < 2; ++iShape) {
            SCOPED_TRACE(testing::Message() << (iShape == 0 ? "dome" : "rational cylinder") << " range " << r.u0
                                            << ".." << r.u1);
            grh::SurfaceHolder zSrc, zApx;
            zSrc.p = iShape == 0 ? sapxt::MakeDome(r) : st_RationalCylinder(r);
            int iWithin = -1, iExceeded = -1;
            ASSERT_EQ(0, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, -1.0, -1.0, 0, 0, -1, zSrc.p, &zApx.p, &iWithin,
                                  &iExceeded));
            ASSERT_NE(nullptr, zApx.p);
            EXPECT_EQ(1, iWithin);
            EXPECT_EQ(0, iExceeded);
            EXPECT_TRUE(st_AllWeightsOne(zApx.p));
            // Both ways round: the result lies on the source and covers it.
            EXPECT_LT(sapxt::MaxDevTo(zApx.p, {0, 1, 0, 1}, zSrc.p), kTol[2]);
            EXPECT_LT(sapxt::MaxGap(zSrc.p, r, zApx.p, {0, 1, 0, 1}, 4), 1.0);
            grh::SurfaceHolder zShort;
            EXPECT_EQ(0, mkApNb38(&zCtx, kTol, 1e-3, 1.0, zSrc.p, &zShort.p));
            ASSERT_NE(nullptr, zShort.p);
            EXPECT_LT(sapxt::MaxGap(zApx.p, {0, 1, 0, 1}, zShort.p, {0, 1, 0, 1}), 1e-12);
        }
}

// A rational surface on an odd range with random control points (a bent
// grid) and weights in 0.2 .. 5, orders 2 or 3 and random interior knots:
// creases and crowded parameters, where a cubic through pass points bulges
// between them.
NF_SURFACE* st_RandomRationalSurface(unsigned uSeed, int iBaseOrder, Range2* pr)
{
    std::mt19937 g(uSeed);
    *pr = {2.0 + 0.1 * (uSeed % 3), 5.0, -1.0, 3.0 - 0.2 * (uSeed % 5)};
    const int iOrdU = iBaseOrder + static_cast<int>(uSeed % 2), iOrdV = iBaseOrder + static_cast<int>((uSeed / 2) % 2);
    const int nu = iOrdU + 1 + static_cast<int>(uSeed % 4), nv = iOrdV + 1 + static_cast<int>((uSeed / 3) % 4);
    std::uniform_real_distribution<double> h(-0.4, 0.4), w(0.2, 5.0), k(0.0, 1.0);
    std::vector<double> vCpt;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double x = i + 0.3 * h(g), y = j + 0.3 * h(g), z = 6.0 * h(g), wt = w(g);
            vCpt.insert(vCpt.end(), {x * wt, y * wt, z * wt, wt});
        }
    const auto Knots = [&](int iOrd, int n, double t0, double t1) {
        std::vector<double> vIn;
        for (int i = 0; i < n - iOrd; ++i)
            vIn.push_back(k(g));
        std::sort(vIn.begin(), vIn.end());
        std::vector<double> v(static_cast<size_t>(iOrd), 0.0);
        v.insert(v.end(), vIn.begin(), vIn.end());
        v.insert(v.end(), static_cast<size_t>(iOrd), 1.0);
        for (double& t : v)
            t = t0 + (t1 - t0) * t;
        return v;
    };
    std::vector<double> vU = Knots(iOrdU, nu, pr->u0, pr->u1);
    std::vector<double> vV = Knots(iOrdV, nv, pr->v0, pr->v1);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iOrdU, iOrdV, nu, nv, vCpt.data(), vU.data(), vV.data(), &pz));
    return pz;
}

// The reference of the test below against distances known in closed form:
// a flat square [0, 3]^2 at z = 0 whose weights crowd its parameters.
TEST(MkApNb39, DenseSurfaceReferenceMeasuresAFlatSquare)
{
    const double aw[3] = {0.2, 5.0, 0.5};
    std::vector<double> vCpt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double w = aw[i] * aw[j];
            vCpt.insert(vCpt.end(), {1.5 * i * w, 1.5 * j * w, 0.0, w});
        }
    const std::vector<double> vKnot = {-1, -1, -1, 2, 2, 2};
    grh::SurfaceHolder zFlat;
    ASSERT_EQ(0, nfStNURB(3, 3, 3, 3, vCpt.data(), vKnot.data(), vKnot.data(), &zFlat.p));
    const sapxt::DenseSurface zRef(zFlat.p, 60);
    struct Case {
        double adX[3], dDist;
    };
    const Case aCase[] = {
        {{1.3, 0.7, 0.25}, 0.25},  {{2.9, 0.05, -0.01}, 0.01}, {{3.5, 1.0, 0.0}, 0.5},
        {{-0.3, -0.4, 0.0}, 0.5}, {{1.0, 4.0, 0.3}, std::hypot(1.0, 0.3)},
    };
    for (const Case& c : aCase)
        EXPECT_NEAR(c.dDist, zRef.Dist(c.adX, 0.0), 1e-9) << c.adX[0] << " " << c.adX[1] << " " << c.adX[2];
}

// The result must stay within the tolerance of its source both ways, also
// between the points it was built through, or be refused with nothing
// handed out; never a success that leaves the source.
TEST(MkApNb39, RandomRationalSurfacesAreApproximatedWithinToleranceOrRefused)
{
    struct Case {
        const char* acWhat;
        unsigned uSeed;
        int iBaseOrder;
    };
    const Case aCase[] = {
        {"bilinear, bulged 28 times the tolerance near u = 0.9", 0, 2},
        {"bilinear in v, bulged 34 times", 12, 2},
        {"bilinear, bulged 29 times", 16, 2},
        {"bilinear, bulged 10 times", 36, 2},
        {"quadratic in u, needs more pass points than allowed", 9, 2},
        {"biquadratic and bicubic, bulged just beyond", 16, 3},
    };
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.acWhat << ": seed " << c.uSeed);
        Range2 r{};
        grh::SurfaceHolder zSrc, zApx;
        zSrc.p = st_RandomRationalSurface(c.uSeed, c.iBaseOrder, &r);
        const int iRc = mkApNb38(&zCtx, kTol, 1e-3, 1.0, zSrc.p, &zApx.p);
        if (iRc != 0) {
            EXPECT_GT(iRc, 0);
            EXPECT_EQ(nullptr, zApx.p);
            continue;
        }
        ASSERT_NE(nullptr, zApx.p);
        EXPECT_LT(sapxt::DenseSurface(zSrc.p, 200).MaxDistFrom(zApx.p, {0, 1, 0, 1}, 30, 0.5 * kTol[2]), kTol[2]);
        EXPECT_LT(sapxt::DenseSurface(zApx.p, 200).MaxDistFrom(zSrc.p, r, 30, 0.5 * kTol[2]), kTol[2]);
    }
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
}

TEST(MkApNb39, ExplicitTolerancesAreMet)
{
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    const Range2 r = c_aRanges[1];
    for (double dTol : {1e-2, 1e-4}) {
        SCOPED_TRACE(dTol);
        grh::SurfaceHolder zSrc, zApx;
        zSrc.p = st_RationalCylinder(r);
        ASSERT_EQ(0, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, dTol, -1.0, 1, 0, -1, zSrc.p, &zApx.p, nullptr, nullptr));
        ASSERT_NE(nullptr, zApx.p);
        EXPECT_LT(sapxt::MaxDevTo(zApx.p, {0, 1, 0, 1}, zSrc.p), dTol);
    }
}

TEST(MkApNb39, LowerBoundLimitCountLimitAndBadArguments)
{
    const Range2 r = c_aRanges[1];
    grh::SurfaceHolder zSrc;
    zSrc.p = st_RationalCylinder(r);
    {
        // A tolerance below the lower bound with the limit switch: a copy.
        const GrgGeometryRoutines zCtx = st_Context(1, 0.01);
        grh::SurfaceHolder zApx;
        EXPECT_EQ(-1, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, -1.0, -1.0, 0, 0, -1, zSrc.p, &zApx.p, nullptr, nullptr));
        ASSERT_NE(nullptr, zApx.p);
        EXPECT_EQ(0.0, sapxt::MaxGap(zSrc.p, r, zApx.p, r));
        EXPECT_FALSE(st_AllWeightsOne(zApx.p));
    }
    const GrgGeometryRoutines zCtx = st_Context(0, 0.0);
    {
        // With the count limit a tiny tolerance needs too many points.
        grh::SurfaceHolder zApx;
        int iExceeded = 0;
        EXPECT_EQ(0, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, 1e-7, -1.0, 0, 1, -1, zSrc.p, &zApx.p, nullptr, &iExceeded));
        EXPECT_EQ(1, iExceeded);
        EXPECT_EQ(nullptr, zApx.p);
    }
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(1, gr_mkApNb39(&zCtx, kTol, 1e-3, 1.0, -1.0, -1.0, 0, 1, -1, zSrc.p, &pz, nullptr, nullptr));
    EXPECT_EQ(1, mkApNb38(&zCtx, kTol, 1e-3, 1.0, nullptr, &pz));
    EXPECT_EQ(nullptr, pz);
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
}

} // namespace
