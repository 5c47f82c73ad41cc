// Bicubic surface approximation: known NURBS surfaces, on ranges starting
// at 0 and elsewhere, measured against dense samples both ways.
#include "gr_geometry/extension_vertex/gr_mkapnb36.h"

#include "gr_geometry/extension_vertex/ApproxTestSupport.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using apxt::kTol;

struct Range {
    double u0, u1, v0, v1;
    double U(double s) const { return u0 + (u1 - u0) * s; }
    double V(double s) const { return v0 + (v1 - v0) * s; }
};

const Range c_aRange[] = {{0, 1, 0, 1}, {2, 5, -1, 3}};

// Net nu x nv of (x, y, z, w) from f(i, j), knots scaled onto the range.
NF_SURFACE* MakeSurface(int ku, int kv, int nu, int nv, const std::function<std::vector<double>(int, int)>& f,
                        std::vector<double> vKu, std::vector<double> vKv, const Range& r)
{
    std::vector<double> vNet;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            std::vector<double> p = f(i, j);
            const double w = p.size() > 3 ? p[3] : 1.0;
            vNet.insert(vNet.end(), {p[0] * w, p[1] * w, p[2] * w, w});
        }
    for (double& u : vKu)
        u = r.U(u);
    for (double& v : vKv)
        v = r.V(v);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(ku, kv, nu, nv, vNet.data(), vKu.data(), vKv.data(), &pz));
    return pz;
}

// A bicubic wave over a 6 x 5 net with uneven interior knots.
NF_SURFACE* Wave(const Range& r)
{
    return MakeSurface(
        4, 4, 6, 5,
        [](int i, int j) { return std::vector<double>{1.0 * i, 0.8 * j, 0.4 * std::sin(1.3 * i + 0.9 * j)}; },
        {0, 0, 0, 0, .3, .55, 1, 1, 1, 1}, {0, 0, 0, 0, .6, 1, 1, 1, 1}, r);
}

// A rational quadratic quarter cylinder of radius 2 swept along a bent line.
NF_SURFACE* QuarterCylinder(const Range& r)
{
    const double w = std::sqrt(0.5);
    return MakeSurface(
        3, 3, 3, 3,
        [w](int i, int j) {
            const double x[] = {2, 2, 0}, y[] = {0, 2, 2};
            return std::vector<double>{x[i], y[i], 1.5 * j + (j == 1 ? 0.3 * i : 0.0), i == 1 ? w : 1.0};
        },
        {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1}, r);
}

// A bicubic cap whose v-start boundary is collapsed to a point.
NF_SURFACE* Cap(const Range& r)
{
    return MakeSurface(
        4, 4, 5, 4,
        [](int i, int j) {
            if (j == 0)
                return std::vector<double>{0, 0, 1};
            const double a = 1.2 * i, rad = 0.7 * j;
            return std::vector<double>{rad * std::cos(a), rad * std::sin(a), 1.0 - 0.2 * j * j};
        },
        {0, 0, 0, 0, .4, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, r);
}

// The same cap with u and v exchanged: collapsed at u-start.
NF_SURFACE* CapAtU(const Range& r)
{
    return MakeSurface(
        4, 4, 4, 5,
        [](int i, int j) {
            if (i == 0)
                return std::vector<double>{0, 0, 1};
            const double a = 1.2 * j, rad = 0.7 * i;
            return std::vector<double>{rad * std::cos(a), rad * std::sin(a), 1.0 - 0.2 * i * i};
        },
        {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, .4, 1, 1, 1, 1}, r);
}

struct Sampler {
    const NF_SURFACE* pz;
    double u0, u1, v0, v1;
    explicit Sampler(const NF_SURFACE* p) : pz(p)
    {
        int32_t ku = 0, kv = 0, nu = 0, nv = 0, nTu = 0, nTv = 0;
        EXPECT_EQ(0, nfGetInt(p, &ku, &kv, &nu, &nv, &nTu, &nTv));
        std::vector<double> vU(static_cast<size_t>(nTu)), vV(static_cast<size_t>(nTv));
        EXPECT_EQ(0, nfGetDbl(p, nullptr, vU.data(), vV.data()));
        u0 = vU[static_cast<size_t>(ku - 1)];
        u1 = vU[static_cast<size_t>(nu)];
        v0 = vV[static_cast<size_t>(kv - 1)];
        v1 = vV[static_cast<size_t>(nv)];
    }
    void Eval(double u, double v, double adP[3], double* adDu = nullptr, double* adDv = nullptr) const
    {
        const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
        double aDu[3], aDv[3];
        ASSERT_EQ(0, nfGtPtVc(&zTol, 3, u, v, pz, adP, adDu ? adDu : aDu, adDv ? adDv : aDv));
    }
};

// Distance from x to surface b: the nearest of a 60 x 60 sample grid, then
// Gauss-Newton on the foot point, kept inside the range.
double DistToSurface(const Sampler& b, const std::vector<double>& vGrid, const double adX[3])
{
    const int n = 60;
    size_t iBest = 0;
    double dBest = 1e300;
    for (size_t k = 0; k < vGrid.size() / 3; ++k) {
        const double d = apxt::Dist(&vGrid[3 * k], adX);
        if (d < dBest) {
            dBest = d;
            iBest = k;
        }
    }
    double u = b.u0 + (b.u1 - b.u0) * static_cast<double>(iBest / (n + 1)) / n,
           v = b.v0 + (b.v1 - b.v0) * static_cast<double>(iBest % (n + 1)) / n;
    for (int it = 0; it < 30; ++it) {
        double adP[3], adSu[3], adSv[3];
        b.Eval(u, v, adP, adSu, adSv);
        double a11 = 0, a12 = 0, a22 = 0, r1 = 0, r2 = 0;
        for (int k = 0; k < 3; ++k) {
            const double e = adP[k] - adX[k];
            a11 += adSu[k] * adSu[k];
            a12 += adSu[k] * adSv[k];
            a22 += adSv[k] * adSv[k];
            r1 += adSu[k] * e;
            r2 += adSv[k] * e;
        }
        const double det = a11 * a22 - a12 * a12;
        double du = 0, dv = 0;
        if (std::fabs(det) > 1e-14 * (a11 * a22 + 1e-300)) {
            du = -(a22 * r1 - a12 * r2) / det;
            dv = -(a11 * r2 - a12 * r1) / det;
        } else {
            du = a11 > 0 ? -r1 / a11 : 0.0;
            dv = a22 > 0 ? -r2 / a22 : 0.0;
        }
        u = std::min(b.u1, std::max(b.u0, u + du));
        v = std::min(b.v1, std::max(b.v0, v + dv));
    }
    double adP[3];
    b.Eval(u, v, adP);
    return std::min(dBest, apxt::Dist(adP, adX));
}

std::vector<double> Grid(const Sampler& s, int n)
{
    std::vector<double> v;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            double adP[3];
            s.Eval(s.u0 + (s.u1 - s.u0) * i / n, s.v0 + (s.v1 - s.v0) * j / n, adP);
            v.insert(v.end(), adP, adP + 3);
        }
    return v;
}

// The larger of the two one-sided distances over 41 x 41 samples of each.
double Deviation(const NF_SURFACE* pzA, const NF_SURFACE* pzB)
{
    const Sampler a(pzA), b(pzB);
    const std::vector<double> vGridA = Grid(a, 60), vGridB = Grid(b, 60), vDenseA = Grid(a, 40), vDenseB = Grid(b, 40);
    double d = 0.0;
    for (size_t k = 0; k < vDenseA.size() / 3; ++k)
        d = std::max(d, DistToSurface(b, vGridB, &vDenseA[3 * k]));
    for (size_t k = 0; k < vDenseB.size() / 3; ++k)
        d = std::max(d, DistToSurface(a, vGridA, &vDenseB[3 * k]));
    return d;
}

struct Net {
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    std::vector<double> vCpt, vU, vV;
    explicit Net(const NF_SURFACE* pz)
    {
        int32_t nTu = 0, nTv = 0;
        EXPECT_EQ(0, nfGetInt(pz, &ku, &kv, &nu, &nv, &nTu, &nTv));
        vCpt.resize(4 * static_cast<size_t>(nu) * static_cast<size_t>(nv));
        vU.resize(static_cast<size_t>(nTu));
        vV.resize(static_cast<size_t>(nTv));
        EXPECT_EQ(0, nfGetDbl(pz, vCpt.data(), vU.data(), vV.data()));
    }
    // Stored with v running fastest.
    const double* At(int i, int j) const { return &vCpt[4 * (static_cast<size_t>(i) * nv + static_cast<size_t>(j))]; }
};

void ExpectClampedUnitKnots(const std::vector<double>& v)
{
    ASSERT_GE(v.size(), 8u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(0.0, v[i]);
        EXPECT_EQ(1.0, v[v.size() - 1 - i]);
    }
    for (size_t i = 4; i + 4 < v.size(); ++i)
        EXPECT_LT(v[i - 1], v[i]);
}

// The iso-curve fits meet the fitting tolerance on two curves per knot span;
// between them the result may stray a little further (1.012 x for the wave).
const double c_dBound = 1.1 * kTol[2];

TEST(GrMkApNb36Test, ReproducesKnownSurfacesWithinTolerance)
{
    struct Case {
        const char* acName;
        NF_SURFACE* (*pfMake)(const Range&);
    } const aCase[] = {{"bicubic wave", Wave}, {"rational quarter cylinder", QuarterCylinder}, {"pole at v-start", Cap},
                       {"pole at u-start", CapAtU}};
    for (const Range& r : c_aRange) {
        for (const Case& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + ", u from " + std::to_string(r.u0));
            grh::SurfaceHolder zIn, zOut;
            zIn.p = c.pfMake(r);
            ASSERT_EQ(0, mkApNb36(kTol, zIn.p, &zOut.p));
            ASSERT_NE(nullptr, zOut.p);
            const Net zNet(zOut.p);
            EXPECT_EQ(4, zNet.ku);
            EXPECT_EQ(4, zNet.kv);
            ExpectClampedUnitKnots(zNet.vU);
            ExpectClampedUnitKnots(zNet.vV);
            for (size_t k = 3; k < zNet.vCpt.size(); k += 4)
                EXPECT_EQ(1.0, zNet.vCpt[k]);
            EXPECT_LT(Deviation(zIn.p, zOut.p), c_dBound);
        }
    }
}

// The result runs on [0, 1] whatever the source's ranges: the same source
// over other ranges gives the same net and knots.
TEST(GrMkApNb36Test, ResultDoesNotDependOnTheSourceRanges)
{
    for (NF_SURFACE* (*pfMake)(const Range&) : {Wave, Cap}) {
        grh::SurfaceHolder zA, zB, zOutA, zOutB;
        zA.p = pfMake(c_aRange[0]);
        zB.p = pfMake(c_aRange[1]);
        ASSERT_EQ(0, mkApNb36(kTol, zA.p, &zOutA.p));
        ASSERT_EQ(0, mkApNb36(kTol, zB.p, &zOutB.p));
        const Net zNetA(zOutA.p), zNetB(zOutB.p);
        ASSERT_EQ(zNetA.nu, zNetB.nu);
        ASSERT_EQ(zNetA.nv, zNetB.nv);
        for (size_t k = 0; k < zNetA.vCpt.size(); ++k)
            EXPECT_NEAR(zNetA.vCpt[k], zNetB.vCpt[k], 1e-9) << k;
        for (size_t k = 0; k < zNetA.vU.size(); ++k)
            EXPECT_NEAR(zNetA.vU[k], zNetB.vU[k], 1e-12) << k;
        for (size_t k = 0; k < zNetA.vV.size(); ++k)
            EXPECT_NEAR(zNetA.vV[k], zNetB.vV[k], 1e-12) << k;
    }
}

// Rows along the collapsed boundary have no tangent: the pass curves run
// across it and the whole boundary row of the result is one point.
TEST(GrMkApNb36Test, CollapsedBoundaryStaysOnePoint)
{
    for (const Range& r : c_aRange) {
        SCOPED_TRACE("u from " + std::to_string(r.u0));
        grh::SurfaceHolder zIn, zOut;
        zIn.p = Cap(r);
        ASSERT_EQ(0, mkApNb36(kTol, zIn.p, &zOut.p));
        const Net zNet(zOut.p);
        const double adApex[3] = {0, 0, 1};
        for (int i = 0; i < zNet.nu; ++i)
            EXPECT_EQ(0.0, apxt::Dist(zNet.At(i, 0), zNet.At(0, 0))) << i;
        EXPECT_LT(apxt::Dist(zNet.At(0, 0), adApex), 1e-12);
        // The opposite boundary is a true curve.
        EXPECT_GT(apxt::Dist(zNet.At(0, zNet.nv - 1), zNet.At(zNet.nu / 2, zNet.nv - 1)), 0.1);
    }
}

// Collapsed at u-start and v-start: the pass curve at u-start is a point,
// so nothing is built and the cleaned-up input comes back.
TEST(GrMkApNb36Test, FailureHandsBackTheWorkSurface)
{
    for (const Range& r : c_aRange) {
        SCOPED_TRACE("u from " + std::to_string(r.u0));
        grh::SurfaceHolder zIn, zOut;
        zIn.p = MakeSurface(
            4, 4, 4, 4,
            [](int i, int j) {
                if (i == 0 || j == 0)
                    return std::vector<double>{0, 0, 0};
                return std::vector<double>{1.0 * i, 1.0 * j, 0.1 * i * j};
            },
            {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, r);
        int32_t nBefore = 0;
        ASSERT_EQ(0, erGetNum(&nBefore));
        ASSERT_EQ(-1, mkApNb36(kTol, zIn.p, &zOut.p));
        ASSERT_NE(nullptr, zOut.p);
        ASSERT_NE(zIn.p, zOut.p);
        int32_t nAfter = 0;
        ASSERT_EQ(0, erGetNum(&nAfter));
        EXPECT_GT(nAfter, nBefore);
        // The strict interpolation refused the zero tangent (11) at step 10.
        ER_STACK_ENTRY* pzTop = nullptr;
        ASSERT_EQ(0, erPop(&pzTop, nullptr, nullptr));
        ASSERT_NE(nullptr, pzTop);
        EXPECT_STREQ("mkApNb36", pzTop->acName);
        EXPECT_EQ(1110, pzTop->iCode);
        erClear();
        const Net zA(zIn.p), zB(zOut.p);
        EXPECT_EQ(zA.vCpt, zB.vCpt);
        EXPECT_EQ(zA.vU, zB.vU);
        EXPECT_EQ(zA.vV, zB.vV);
    }
}

TEST(GrMkApNb36Test, NullArguments)
{
    grh::SurfaceHolder z;
    z.p = Wave(c_aRange[0]);
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(1, mkApNb36(nullptr, z.p, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(1, mkApNb36(kTol, nullptr, &pzOut));
    EXPECT_EQ(1, mkApNb36(kTol, z.p, nullptr));
    erClear();
}

} // namespace
