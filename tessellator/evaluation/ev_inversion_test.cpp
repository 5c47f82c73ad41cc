// Point inversion and closest points against the kernel's projections on
// random rational curves and surfaces (the foot no farther than the
// kernel's and stationary), and the wrapping, clamping and failure cases on
// a circle, a cylinder and hand-built curves.
#include "tessellator/evaluation/ev_inversion.h"

#include "tessellator/evaluation/ev_derivatives.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kEps = 1e-10;
const double kHalfRoot2 = std::sqrt(0.5);

std::vector<double> Clamped01(int n, int p, std::mt19937* pRng)
{
    std::uniform_real_distribution<double> d(0.05, 0.95);
    std::vector<double> vInner;
    for (int i = 0; i < n - p; ++i)
        vInner.push_back(d(*pRng));
    std::sort(vInner.begin(), vInner.end());
    std::vector<double> v(static_cast<size_t>(p + 1), 0.0);
    v.insert(v.end(), vInner.begin(), vInner.end());
    v.insert(v.end(), static_cast<size_t>(p + 1), 1.0);
    return v;
}

// The iteration limit for one test scope.
class LimitScope {
public:
    explicit LimitScope(int32_t n) : m_n(EvGetSettings().nIterLimit) { EvGetSettings().nIterLimit = n; }
    ~LimitScope() { EvGetSettings().nIterLimit = m_n; }

private:
    int32_t m_n;
};

class EvInversion : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    void TearDown() override
    {
        for (NW_CURVE*& pz : m_vCurve)
            nwFreNbs(&pz);
        for (NF_SURFACE*& pz : m_vSurface)
            nfFreNbf(&pz);
    }
    // Control points along x with random y, z, no wigglier with more points
    // than the sampling resolves; the kernel's copy.
    EvCurve* Curve(int n, int p, bool bRational, std::mt19937* pRng, NW_CURVE** ppzK)
    {
        const double dAmp = 1.5 * std::min(1.0, 10.0 / n);
        std::uniform_real_distribution<double> coord(-dAmp, dAmp), weight(0.5, 2.0);
        const std::vector<double> vKnot = Clamped01(n, p, pRng);
        EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), n + p + 1, m_zPool.Get());
        std::copy(vKnot.begin(), vKnot.end(), pz->pzKnot->adKnot);
        NW_CURVE* pzK = nullptr;
        EXPECT_EQ(0, nwAlcNbs(p + 1, n + 1, &pzK));
        m_vCurve.push_back(pzK);
        std::copy(vKnot.begin(), vKnot.end(), pzK->knot);
        pzK->ratflg = bRational ? 1 : 0;
        for (int i = 0; i <= n; ++i) {
            const double w = bRational ? weight(*pRng) : 1.0;
            const double x = 8.0 * i / n, y = coord(*pRng), z = coord(*pRng);
            pz->pzPolygon->pzPoint[i] = {w * x, w * y, w * z, bRational ? w : kEvNoWeight};
            const double k[4] = {w * x, w * y, w * z, w};
            std::copy(k, k + 4, pzK->cpnt + 4 * i);
        }
        *ppzK = pzK;
        return pz;
    }
    // A height field over [0, 4]^2 with random heights and weights.
    EvSurface* Surface(int nu, int nv, int pu, int pv, bool bRational, std::mt19937* pRng, NF_SURFACE** ppzK)
    {
        std::uniform_real_distribution<double> height(-1.0, 1.0), weight(0.5, 2.0);
        const std::vector<double> vU = Clamped01(nu, pu, pRng), vV = Clamped01(nv, pv, pRng);
        EvSurface* pz = S_GETSUR(nu, nv, static_cast<int16_t>(pu), static_cast<int16_t>(pv), nu + pu + 1,
                                 nv + pv + 1, m_zPool.Get());
        std::copy(vU.begin(), vU.end(), pz->pzKnotU->adKnot);
        std::copy(vV.begin(), vV.end(), pz->pzKnotV->adKnot);
        NF_SURFACE* pzK = nullptr;
        EXPECT_EQ(0, nfAlcNbf(pu + 1, pv + 1, nu + 1, nv + 1, &pzK));
        m_vSurface.push_back(pzK);
        std::copy(vU.begin(), vU.end(), pzK->uknot);
        std::copy(vV.begin(), vV.end(), pzK->vknot);
        pzK->uratflg = pzK->vratflg = bRational ? 1 : 0;
        for (int i = 0; i <= nu; ++i)
            for (int j = 0; j <= nv; ++j) {
                const double w = bRational ? weight(*pRng) : 1.0;
                const double x = 4.0 * i / nu, y = 4.0 * j / nv, z = height(*pRng);
                pz->pzNet->ppzRow[i][j] = {w * x, w * y, w * z, bRational ? w : kEvNoWeight};
                const double k[4] = {w * x, w * y, w * z, w};
                std::copy(k, k + 4, pzK->cpnt + (i + j * (nu + 1)) * 4);
            }
        *ppzK = pzK;
        return pz;
    }
    // The unit circle about the z axis at height z0, u from angle 0.
    EvCurve* Circle()
    {
        EvCurve* pz = S_GETCUR(8, 2, 11, m_zPool.Get());
        const double U[12] = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
        std::copy(U, U + 12, pz->pzKnot->adKnot);
        for (int i = 0; i <= 8; ++i)
            pz->pzPolygon->pzPoint[i] = CirclePoint(i, 0.0);
        return pz;
    }
    static EvWeightedPoint CirclePoint(int i, double z)
    {
        static const double X[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, Y[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
        const double w = i % 2 == 0 ? 1.0 : kHalfRoot2;
        return {w * X[i], w * Y[i], w * z, w};
    }
    // The unit cylinder of height 2: u round the axis, v up it.
    EvSurface* Cylinder()
    {
        EvSurface* pz = S_GETSUR(8, 1, 2, 1, 11, 3, m_zPool.Get());
        const double U[12] = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1}, V[4] = {0, 0, 1, 1};
        std::copy(U, U + 12, pz->pzKnotU->adKnot);
        std::copy(V, V + 4, pz->pzKnotV->adKnot);
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 1; ++j)
                pz->pzNet->ppzRow[i][j] = CirclePoint(i, 2.0 * j);
        return pz;
    }
    EvCurve* Bezier(std::initializer_list<EvPoint3> l)
    {
        const int n = static_cast<int>(l.size()) - 1;
        EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(n), 2 * n + 1, m_zPool.Get());
        int i = 0;
        for (const EvPoint3& x : l) {
            pz->pzPolygon->pzPoint[i] = {x.x, x.y, x.z, kEvNoWeight};
            pz->pzKnot->adKnot[i] = 0.0;
            pz->pzKnot->adKnot[n + 1 + i] = 1.0;
            ++i;
        }
        return pz;
    }
    EvScopedPool m_zPool;
    std::vector<NW_CURVE*> m_vCurve;
    std::vector<NF_SURFACE*> m_vSurface;
};

// The foot is stationary: C - P is normal to the curve, or the foot is an
// end with the curve leaving P.
void ExpectStationary(const EvCurve* pz, const EvPoint3& P, double u, const std::string& s)
{
    EvPoint3 D[2];
    ASSERT_EQ(0, N_CURDER(pz, u, 1, 1, D)) << s;
    const EvPoint3 r = EvSub(D[0], P);
    const double c = EvDot(D[1], r) / (EvLength(D[1]) * EvLength(r));
    const double a = pz->pzKnot->adKnot[0], b = pz->pzKnot->adKnot[pz->pzKnot->m];
    if (u == a) {
        EXPECT_GE(c, -1e-6) << s;
    } else if (u == b) {
        EXPECT_LE(c, 1e-6) << s;
    } else {
        EXPECT_LT(std::fabs(c), 1e-6) << s;
    }
}

} // namespace

// Near points of random curves: the foot is the curve point of its
// parameter, stationary, and no farther than the kernel's global
// projection; a filled cache gives the same answer as a fresh search.
TEST_F(EvInversion, CurveClosestPointsAgreeWithTheKernel)
{
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> t(0.0, 1.0), off(-0.4, 0.4);
    int nCloser = 0, nTotal = 0, nCompared = 0, nFailed = 0;
    for (int p : {1, 2, 3, 5})
        for (int n : {p + 2, p + 12, p + 30})
            for (bool bRational : {false, true}) {
                NW_CURVE* pzK = nullptr;
                EvCurve* pz = Curve(n, p, bRational, &rng, &pzK);
                EvCurveSampleCache zCache;
                EvInitCurveSampleCache(&zCache);
                for (int k = 0; k < 8; ++k) {
                    EvPoint3 C;
                    ASSERT_EQ(0, N_CUREVN(pz, t(rng), 1, &C));
                    const EvPoint3 P = {C.x + off(rng), C.y + off(rng), C.z + off(rng)};
                    const std::string s = "p " + std::to_string(p) + " n " + std::to_string(n) +
                                          (bRational ? " rational" : "") + " point " + std::to_string(k);
                    double u = -1, uFresh = -1;
                    EvPoint3 F, FFresh;
                    int16_t bFound = 0, bFresh = 0;
                    // Newton does not settle on a corner of a polygon, and from
                    // some starts it climbs to a farther stationary point: code
                    // 12 with the nearest point met.
                    const EvStatus iRc =
                        N_GPRGCP(pz, &P, -1.0, kEps, kEps, &zCache, m_zPool.Get(), &u, &F, &bFound);
                    if (iRc != 0) {
                        ASSERT_EQ(EV_ERR_NO_CONVERGENCE, EvGetError()) << s;
                        ++nFailed;
                    }
                    ASSERT_EQ(iRc, N_GPRGCP(pz, &P, -1.0, kEps, kEps, nullptr, nullptr, &uFresh, &FFresh, &bFresh));
                    EXPECT_EQ(1, bFound);
                    EXPECT_EQ(u, uFresh) << s;
                    EXPECT_EQ(F.x, FFresh.x) << s;
                    EvPoint3 Q;
                    ASSERT_EQ(0, N_CUREVN(pz, u, 1, &Q));
                    EXPECT_LT(EvDistance(Q, F), 1e-12) << s;
                    if (iRc == 0)
                        ExpectStationary(pz, P, u, s);
                    const double adP[3] = {P.x, P.y, P.z};
                    double adFoot[3], tK = 0, dK = 0;
                    int iEnd = 0;
                    ++nTotal;
                    // The kernel refuses some polygons with very short spans.
                    if (nwCvPrp0(pzK, adP, adFoot, &tK, &dK, &iEnd) != 0)
                        continue;
                    ++nCompared;
                    const double d = EvDistance(F, P);
                    // A failed refinement still gives a point near the foot.
                    EXPECT_LE(d, iRc == 0 ? dK + 1e-9 * (1.0 + dK) : 1.05 * dK) << s << " kernel t " << tK
                                                                              << " ours " << u;
                    nCloser += d < dK - 1e-12 ? 1 : 0;
                }
                EXPECT_GT(zCache.k, 0);
            }
    RecordProperty("strictly_closer", nCloser);
    EXPECT_GE(nCompared, nTotal * 9 / 10);
    EXPECT_LE(nFailed, nTotal / 10);
}

// Near points of random height fields, whole or cut into Bezier patches:
// the foot is stationary (or on the boundary) and no farther than the
// kernel's projection; the patch cache is filled once and reused.
TEST_F(EvInversion, SurfaceClosestPointsAgreeWithTheKernel)
{
    struct Case {
        int nu, nv, pu, pv;
        bool bPatches;
    };
    const Case aCase[] = {{4, 5, 3, 3, false}, {6, 6, 5, 5, true}, {14, 5, 3, 2, true}, {3, 14, 1, 3, true}};
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> t(0.0, 1.0), off(-0.3, 0.3);
    int nTotal = 0, nFailed = 0;
    for (const Case& c : aCase)
        for (bool bRational : {false, true}) {
            NF_SURFACE* pzK = nullptr;
            EvSurface* pz = Surface(c.nu, c.nv, c.pu, c.pv, bRational, &rng, &pzK);
            EvSurfacePatchCache zCache;
            EvInitSurfacePatchCache(&zCache);
            for (int k = 0; k < 6; ++k) {
                EvPoint3 S;
                ASSERT_EQ(0, N_SUREVN(pz, t(rng), t(rng), 1, 1, &S));
                const EvPoint3 P = {S.x + off(rng), S.y + off(rng), S.z + off(rng)};
                const std::string s = std::to_string(c.pu) + "x" + std::to_string(c.pv) + " " +
                                      std::to_string(c.nu) + "x" + std::to_string(c.nv) +
                                      (bRational ? " rational" : "") + " point " + std::to_string(k);
                double u = -1, v = -1, uFresh = -1, vFresh = -1;
                EvPoint3 F, FFresh;
                ++nTotal;
                // Newton need not go downhill from every start; a run out of
                // iterations is a refusal (code 12), never a wrong foot.
                const EvStatus iRc = N_GPRSCP(pz, &P, 0, 0, kEps, kEps, &u, &v, &zCache, m_zPool.Get(), &F);
                if (iRc != 0) {
                    EXPECT_EQ(EV_ERR_NO_CONVERGENCE, EvGetError()) << s;
                    ++nFailed;
                    continue;
                }
                ASSERT_EQ(0, N_GPRSCP(pz, &P, 0, 0, kEps, kEps, &uFresh, &vFresh, nullptr, nullptr, &FFresh)) << s;
                EXPECT_EQ(u, uFresh) << s;
                EXPECT_EQ(v, vFresh) << s;
                EXPECT_EQ(c.bPatches, zCache.pppzPatch != nullptr) << s;
                EvPoint3 Q;
                ASSERT_EQ(0, N_SUREVN(pz, u, v, 1, 1, &Q));
                EXPECT_LT(EvDistance(Q, F), 1e-12) << s;
                EvPoint3 aD[2][2];
                EvPoint3* SKL[2] = {aD[0], aD[1]};
                ASSERT_EQ(0, N_SURDER(pz, u, v, 1, 1, 1, 1, 1, SKL));
                const EvPoint3 r = EvSub(F, P);
                if (u > 0.0 && u < 1.0) {
                    EXPECT_LT(std::fabs(EvDot(SKL[1][0], r)) / (EvLength(SKL[1][0]) * EvLength(r)), 1e-6) << s;
                }
                if (v > 0.0 && v < 1.0) {
                    EXPECT_LT(std::fabs(EvDot(SKL[0][1], r)) / (EvLength(SKL[0][1]) * EvLength(r)), 1e-6) << s;
                }
                const double adP[3] = {P.x, P.y, P.z};
                double adFoot[3], uK = 0, vK = 0, dK = 0;
                int iStatus = 0;
                ASSERT_LE(nfcSfPrp0(pzK, adP, adFoot, &uK, &vK, &dK, &iStatus), 0) << s;
                EXPECT_LE(EvDistance(F, P), dK + 1e-9 * (1.0 + dK)) << s << " kernel " << uK << ", " << vK
                                                                    << " ours " << u << ", " << v;
            }
        }
    EXPECT_LE(nFailed, nTotal / 10);
}

// A point on the curve converges at once; a closed curve wraps a step
// across its seam; an open one clamps a step beyond its end; three steps
// of a hundred periods and more, and a run out of iterations, fail with
// code 12, the nearest point met still given.
TEST_F(EvInversion, CurveNewtonWrapsClampsAndFails)
{
    EvCurve* pzCircle = Circle();
    double u = -1;
    EvPoint3 F;
    EvPoint3 C;
    ASSERT_EQ(0, N_CUREVN(pzCircle, 0.3, 1, &C));
    ASSERT_EQ(0, N_GPRPIN(pzCircle, &C, 0.3, kEps, kEps, &u, &F));
    EXPECT_EQ(0.3, u);

    const double a = 10.0 * M_PI / 180.0;
    const EvPoint3 P = {2 * std::cos(a), 2 * std::sin(a), 0.5};
    ASSERT_EQ(0, N_GPRPIN(pzCircle, &P, 0.97, kEps, kEps, &u, &F));
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 0.25);
    EXPECT_NEAR(std::cos(a), F.x, 1e-9);
    EXPECT_NEAR(std::sin(a), F.y, 1e-9);

    EvCurve* pzParabola = Bezier({{0, 0, 0}, {0.5, 0, 0}, {1, 1, 0}});
    const EvPoint3 Q = {3, 1, 0};
    ASSERT_EQ(0, N_GPRPIN(pzParabola, &Q, 0.8, kEps, kEps, &u, &F));
    EXPECT_EQ(1.0, u);
    EXPECT_NEAR(1.0, F.y, 1e-15);

    // The curvature centre of the doubled-back curve at u = 0.25 lies at
    // x = 0.125: the Newton step there is some 6e10 periods long.
    EvCurve* pzBack = Bezier({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}});
    ASSERT_EQ(1, N_CURCLS(pzBack));
    const EvPoint3 R = {0.125 + 1e-12, 0, 0};
    EXPECT_EQ(1, N_GPRPIN(pzBack, &R, 0.25, kEps, kEps, &u, &F));
    EXPECT_EQ(EV_ERR_NO_CONVERGENCE, EvGetError());
    EXPECT_STREQ("N_GPRPIN", EvGetLastError().acTag);
    EXPECT_EQ(0.25, u);

    EvClearError();
    {
        LimitScope zLimit(2);
        EXPECT_EQ(1, N_GPRPIN(pzCircle, &P, 0.6, kEps, kEps, &u, &F));
    }
    EXPECT_EQ(EV_ERR_NO_CONVERGENCE, EvGetError());
    EXPECT_GT(EvDistance(F, P), 1.0);
    EXPECT_EQ(50, EvGetSettings().nIterLimit);
}

// The search radius decides the found flag; a point at a knot gets the
// knot itself; the iteration limit comes back as it was, also when the
// cache cannot be filled.
TEST_F(EvInversion, CurveClosestPointRadiusAndLimit)
{
    EvCurve* pz = Bezier({{0, 0, 0}, {1, 2, 0}, {2, -2, 0}, {3, 0, 0}});
    EvCurve* pzSplit = S_GETCUR(6, 3, 10, m_zPool.Get());
    {
        // Two cubic segments joined at the triple knot 0.5.
        const double U[11] = {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1};
        std::copy(U, U + 11, pzSplit->pzKnot->adKnot);
        const EvPoint3 X[7] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {4, -1, 1}, {5, -1, 1}, {6, 0, 0}};
        for (int i = 0; i < 7; ++i)
            pzSplit->pzPolygon->pzPoint[i] = {X[i].x, X[i].y, X[i].z, kEvNoWeight};
    }
    const EvPoint3 P = {1.5, 0.0, 1.0};
    double u = -1;
    EvPoint3 F;
    int16_t bFound = 7;
    EvGetSettings().nIterLimit = 30;
    ASSERT_EQ(0, N_GPRGCP(pz, &P, -1.0, kEps, kEps, nullptr, nullptr, &u, &F, &bFound));
    EXPECT_EQ(1, bFound);
    const double d = EvDistance(F, P);
    EXPECT_EQ(30, EvGetSettings().nIterLimit);
    EvGetSettings().nIterLimit = 50;
    ASSERT_EQ(0, N_GPRGCP(pz, &P, 0.5 * d, kEps, kEps, nullptr, nullptr, &u, &F, &bFound));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, N_GPRGCP(pz, &P, 2.0 * d, kEps, kEps, nullptr, nullptr, &u, &F, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_NEAR(d, EvDistance(F, P), 1e-12);

    EvPoint3 K;
    ASSERT_EQ(0, N_CUREVN(pzSplit, 0.5, 1, &K));
    ASSERT_EQ(0, N_GPRGCP(pzSplit, &K, -1.0, kEps, kEps, nullptr, nullptr, &u, &F, &bFound));
    EXPECT_EQ(0.5, u);

    EvCurveSampleCache zCache;
    EvInitCurveSampleCache(&zCache);
    EvFailAllocationAfter(2);
    EXPECT_EQ(1, N_GPRGCP(pz, &P, -1.0, kEps, kEps, &zCache, m_zPool.Get(), &u, &F, &bFound));
    EvFailAllocationAfter(0);
    EXPECT_EQ(EV_ERR_MEMORY, EvGetError());
    EXPECT_EQ(-1, zCache.k);
    EXPECT_EQ(50, EvGetSettings().nIterLimit);
}

// The cylinder is closed round its axis: a step across the seam wraps, while
// the flagged entry told it is open clamps at the seam and stays farther.
TEST_F(EvInversion, SurfaceNewtonWrapsOnlyClosedDirections)
{
    EvSurface* pz = Cylinder();
    ASSERT_EQ(1, N_SURCLS(pz, 1));
    ASSERT_EQ(0, N_SURCLS(pz, 2));
    const double a = 10.0 * M_PI / 180.0;
    const EvPoint3 P = {2 * std::cos(a), 2 * std::sin(a), 1.0};
    double u = -1, v = -1, uf = -1, vf = -1;
    EvPoint3 F, Ff;
    ASSERT_EQ(0, N_GPRSIN(pz, &P, 0.97, 0.5, kEps, kEps, &u, &v, &F));
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 0.25);
    EXPECT_NEAR(std::cos(a), F.x, 1e-9);
    EXPECT_NEAR(std::sin(a), F.y, 1e-9);
    EXPECT_NEAR(1.0, F.z, 1e-9);
    ASSERT_EQ(0, N_GPRSIN(pz, 1, 0, &P, 0.97, 0.5, kEps, kEps, &uf, &vf, &Ff));
    EXPECT_EQ(u, uf);
    EXPECT_EQ(v, vf);
    N_GPRSIN(pz, 0, 0, &P, 0.97, 0.5, kEps, kEps, &uf, &vf, &Ff);
    EXPECT_EQ(1.0, uf);
    EXPECT_GT(EvDistance(Ff, P), EvDistance(F, P) + 0.01);

    // The search finds the same foot across the seam.
    double ug = -1, vg = -1;
    EvPoint3 Fg;
    ASSERT_EQ(0, N_GPRSCP(pz, &P, 1, 0, kEps, kEps, &ug, &vg, nullptr, nullptr, &Fg));
    EXPECT_NEAR(0.0, EvDistance(F, Fg), 1e-9);

    // A given start runs the final refinement only.
    double us = 0.97, vs = 0.5;
    EvPoint3 Fs;
    ASSERT_EQ(0, N_GPRSCP(pz, &P, 1, 0, kEps, kEps, &us, &vs, nullptr, nullptr, &Fs));
    EXPECT_EQ(u, us);
    EXPECT_EQ(v, vs);

    {
        LimitScope zLimit(1);
        EvClearError();
        EXPECT_EQ(1, N_GPRSIN(pz, &P, 0.6, 0.1, kEps, kEps, &u, &v, &F));
    }
    EXPECT_EQ(EV_ERR_NO_CONVERGENCE, EvGetError());
    EXPECT_STREQ("N_GPRSIN", EvGetLastError().acTag);
    EXPECT_EQ(0.6, u);
    EXPECT_EQ(0.1, v);
}

// A point far outside every patch box is still found once the margin has
// grown, about as near as the kernel's projection: from a boundary start
// Newton may climb to a farther stationary point of the distance and then
// gives code 12 with the sampled start, the nearest point it met.
TEST_F(EvInversion, FarPointsOnManyPatches)
{
    std::mt19937 rng(29);
    NF_SURFACE* pzK = nullptr;
    EvSurface* pz = Surface(14, 14, 3, 3, true, &rng, &pzK);
    for (const EvPoint3& P : {EvPoint3{60, -40, 25}, EvPoint3{2, 2, 300}, EvPoint3{-1e3, 5e2, 0}}) {
        double u = -1, v = -1;
        EvPoint3 F;
        EvClearError();
        const EvStatus iRc = N_GPRSCP(pz, &P, 0, 0, kEps, kEps, &u, &v, nullptr, nullptr, &F);
        EXPECT_TRUE(iRc == 0 || EvGetError() == EV_ERR_NO_CONVERGENCE);
        const double adP[3] = {P.x, P.y, P.z};
        double adFoot[3], uK = 0, vK = 0, dK = 0;
        int iStatus = 0;
        // -1: found, the kernel's local iteration at its step limit.
        ASSERT_LE(nfcSfPrp0(pzK, adP, adFoot, &uK, &vK, &dK, &iStatus), 0);
        EXPECT_LE(EvDistance(F, P), dK * (1.0 + 1e-4)) << P.x << " " << P.y << " " << P.z << " ours " << u << ", " << v
                                                    << " kernel " << uK << ", " << vK << " code " << EvGetError();
    }
}

// The fixtures are what they claim: the circle and the cylinder have radius
// 1, and the random records evaluate as their kernel copies.
TEST_F(EvInversion, FixturesAreWhatTheyClaim)
{
    EvCurve* pzCircle = Circle();
    EvSurface* pzCylinder = Cylinder();
    for (double u : {0.0, 0.1, 0.37, 0.5, 0.81, 1.0}) {
        EvPoint3 C, S;
        ASSERT_EQ(0, N_CUREVN(pzCircle, u, 1, &C));
        EXPECT_NEAR(1.0, std::hypot(C.x, C.y), 1e-14);
        ASSERT_EQ(0, N_SUREVN(pzCylinder, u, 0.3, 1, 1, &S));
        EXPECT_NEAR(1.0, std::hypot(S.x, S.y), 1e-14);
        EXPECT_NEAR(0.6, S.z, 1e-14);
    }
    std::mt19937 rng(31);
    NW_CURVE* pzKC = nullptr;
    NF_SURFACE* pzKS = nullptr;
    EvCurve* pzCurve = Curve(9, 3, true, &rng, &pzKC);
    EvSurface* pzSurface = Surface(5, 6, 3, 2, true, &rng, &pzKS);
    for (double t : {0.0, 0.23, 0.61, 1.0}) {
        EvPoint3 C, S;
        double adC[3], adS[3];
        ASSERT_EQ(0, N_CUREVN(pzCurve, t, 1, &C));
        ASSERT_EQ(0, nwCvVect(pzKC, t, 0, adC, nullptr));
        EXPECT_NEAR(adC[0], C.x, 1e-12);
        EXPECT_NEAR(adC[2], C.z, 1e-12);
        ASSERT_EQ(0, N_SUREVN(pzSurface, t, 1.0 - t, 1, 1, &S));
        ASSERT_EQ(0, nfSfVect(pzKS, t, 1.0 - t, 0, adS, nullptr, nullptr));
        EXPECT_NEAR(adS[1], S.y, 1e-12);
        EXPECT_NEAR(adS[2], S.z, 1e-12);
    }
}
