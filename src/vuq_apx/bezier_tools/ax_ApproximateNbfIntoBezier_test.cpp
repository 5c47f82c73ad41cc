// Approximation of surfaces by bicubic Bezier patches: the result stays
// within the tolerance of the surface both ways at dense samples, is joined
// C0 across patch boundaries and has fewer patches than the surface pieces.
#include "vuq_apx/bezier_tools/ax_ApproximateNbfIntoBezier.h"

#include "vuq_apx/bezier_tools/BezierToolsTestSupport.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"

namespace {

using namespace bztest;

// Largest distance from 32 x 32 samples of A to B, each sample projected
// onto B from the same parameters.
double OneSidedDeviation(const NF_SURFACE* pzA, const NF_SURFACE* pzB)
{
    double d = 0.0;
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j) {
            const double u = i / 31.0, v = j / 31.0;
            const P3 p = At(pzA, u, v);
            double s = u, t = v, e = 0.0;
            EXPECT_EQ(0, gm_SfPrp1(pzB, p.data(), u, v, nullptr, &s, &t, &e, nullptr));
            d = std::fmax(d, Dist(p, At(pzB, s, t)));
        }
    return d;
}

// A wavy height field with noise on its control points over [0, 1]^2.
NF_SURFACE* WavySurface(std::mt19937& r, int k, int n, bool bRational)
{
    std::uniform_real_distribution<double> e(-0.004, 0.004), w(0.8, 1.25);
    std::vector<P3> vP;
    std::vector<double> vW;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double s = i / double(n - 1), t = j / double(n - 1);
            vP.push_back({s, t, 0.3 * std::sin(3.0 * s) * std::cos(2.0 * t) + e(r)});
            vW.push_back(bRational ? w(r) : 1.0);
        }
    std::vector<double> vKnot(static_cast<size_t>(k), 0.0);
    for (int i = 1; i <= n - k; ++i)
        vKnot.push_back(i / double(n - k + 1));
    vKnot.insert(vKnot.end(), static_cast<size_t>(k), 1.0);
    return MakeSurface(k, k, n, n, vP, vKnot, vKnot, bRational ? vW : std::vector<double>{});
}

TEST(ApproximateNbfIntoBezierTest, RandomSurfacesStayWithinTheToleranceAndJoinC0)
{
    std::mt19937 r(3);
    struct Case {
        int k, n;
        bool bRational;
        int iMode;
        double dTol;
    } const aCase[] = {
        {4, 10, false, 1, 1e-2}, {4, 12, false, 0, 1e-2}, {5, 12, false, 1, 2e-2},
        {3, 12, true, 0, 1e-2},  {4, 10, true, 1, 1e-2},
    };
    for (const Case& c : aCase) {
        for (int iTrial = 0; iTrial < 2; ++iTrial) {
            SCOPED_TRACE(::testing::Message() << "order " << c.k << " points " << c.n << " rational "
                                              << c.bRational << " mode " << c.iMode << " trial " << iTrial);
            NF_SURFACE* pz = WavySurface(r, c.k, c.n, c.bRational);
            NF_SURFACE* pzOut = nullptr;
            ASSERT_EQ(0, ax_ApproximateNbfIntoBezier(TOL, c.dTol, c.iMode, pz, &pzOut));
            ASSERT_NE(nullptr, pzOut);
            EXPECT_EQ(4, pzOut->uord);
            EXPECT_EQ(4, pzOut->vord);
            EXPECT_TRUE(IsBezierLayout(4, pzOut->ucpnt, pzOut->uknot));
            EXPECT_TRUE(IsBezierLayout(4, pzOut->vcpnt, pzOut->vknot));
            const int mu = (pzOut->ucpnt - 1) / 3, mv = (pzOut->vcpnt - 1) / 3;
            EXPECT_LT(mu * mv, (c.n - c.k + 1) * (c.n - c.k + 1));
            EXPECT_LE(OneSidedDeviation(pz, pzOut), c.dTol);
            EXPECT_LE(OneSidedDeviation(pzOut, pz), c.dTol);
            // Both sides of every patch boundary meet.
            for (int a = 1; a < mu; ++a)
                for (int j = 0; j < 32; ++j) {
                    const double u = pzOut->uknot[3 * a + 1], v = j / 31.0;
                    EXPECT_LT(Dist(At(pzOut, u - 1e-11, v), At(pzOut, u + 1e-11, v)), 1e-8);
                }
            for (int b = 1; b < mv; ++b)
                for (int i = 0; i < 32; ++i) {
                    const double v = pzOut->vknot[3 * b + 1], u = i / 31.0;
                    EXPECT_LT(Dist(At(pzOut, u, v - 1e-11), At(pzOut, u, v + 1e-11)), 1e-8);
                }
            nfFreNbf(&pzOut);
            nfFreNbf(&pz);
        }
    }
}

TEST(ApproximateNbfIntoBezierTest, OnePatchRefusalsAndTheLimit)
{
    std::mt19937 r(9);
    const std::vector<double> vK4 = {0, 0, 0, 0, 1, 1, 1, 1};
    std::vector<P3> vFlat;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            vFlat.push_back({i / 3.0, j / 3.0, 0.1 * i * j / 9.0});
    // Bilinear-like bicubic piece: one patch fits it at once.
    NF_SURFACE* pzOne = MakeSurface(4, 4, 4, 4, vFlat, vK4, vK4);
    NF_SURFACE* pzOut = nullptr;
    for (int iMode : {0, 1}) {
        SCOPED_TRACE(iMode);
        ASSERT_EQ(0, ax_ApproximateNbfIntoBezier(TOL, 1e-6, iMode, pzOne, &pzOut));
        EXPECT_EQ(4, pzOut->ucpnt);
        EXPECT_EQ(4, pzOut->vcpnt);
        EXPECT_LE(Deviation(pzOne, pzOut), 1e-9);
        nfFreNbf(&pzOut);
    }
    // A wild sextic piece that no split into two patches fits.
    const std::vector<double> vK6 = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    NF_SURFACE* pzWild = MakeSurface(6, 6, 6, 6, RandomPoints(r, 36), vK6, vK6);
    EXPECT_EQ(-1, ax_ApproximateNbfIntoBezier(TOL, 1e-6, 1, pzWild, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(1, ax_ApproximateNbfIntoBezier(TOL, 1e-6, 1, pzOne, nullptr));
    nfFreNbf(&pzOne);
    nfFreNbf(&pzWild);
}

} // namespace
