// Approximation of curves by cubic Bezier segments: the result stays within
// the tolerance of the curve both ways at dense samples, is joined C0 and
// has fewer segments than the curve has pieces.
#include "vuq_apx/bezier_tools/ax_ApproximateNbcIntoBezier.h"

#include "vuq_apx/bezier_tools/BezierToolsTestSupport.h"

namespace {

using namespace bztest;

// Distance from p to curve pz over [0, 1]: coarse samples, then a golden
// section search around the best one.
double DistToCurve(const P3& p, const NW_CURVE* pz)
{
    const int n = 200;
    int iBest = 0;
    double dBest = 1e300;
    for (int i = 0; i <= n; ++i) {
        const double d = Dist(p, At(pz, i / double(n)));
        if (d < dBest) {
            dBest = d;
            iBest = i;
        }
    }
    double a = std::fmax(0.0, (iBest - 1) / double(n)), b = std::fmin(1.0, (iBest + 1) / double(n));
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int k = 0; k < 40; ++k) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (Dist(p, At(pz, c)) < Dist(p, At(pz, d)))
            b = d;
        else
            a = c;
    }
    return std::fmin(dBest, Dist(p, At(pz, 0.5 * (a + b))));
}

// The larger of the two one-sided deviations over 1000 samples each.
double TwoSidedDeviation(const NW_CURVE* pzA, const NW_CURVE* pzB)
{
    double d = 0.0;
    for (int i = 0; i <= 1000; ++i) {
        d = std::fmax(d, DistToCurve(At(pzA, i / 1000.0), pzB));
        d = std::fmax(d, DistToCurve(At(pzB, i / 1000.0), pzA));
    }
    return d;
}

// A wavy curve with noise on its control points: smooth enough that fewer
// cubic segments than its pieces fit it.
NW_CURVE* WavyCurve(std::mt19937& r, int k, int n, bool bRational)
{
    std::uniform_real_distribution<double> e(-0.02, 0.02), w(0.7, 1.4);
    std::vector<P3> vP;
    std::vector<double> vW;
    for (int i = 0; i < n; ++i) {
        const double s = i / double(n - 1);
        vP.push_back({s + e(r), 0.3 * std::sin(6.0 * s) + e(r), 0.2 * std::cos(4.0 * s) + e(r)});
        vW.push_back(bRational ? w(r) : 1.0);
    }
    // Clamped knots, uneven but simple inside.
    std::vector<double> vKnot(static_cast<size_t>(k), 0.0);
    std::uniform_real_distribution<double> j(-0.3, 0.3);
    for (int i = 1; i <= n - k; ++i)
        vKnot.push_back((i + j(r)) / (n - k + 1));
    vKnot.insert(vKnot.end(), static_cast<size_t>(k), 1.0);
    return MakeCurve(k, vP, vKnot, bRational ? vW : std::vector<double>{});
}

TEST(ApproximateNbcIntoBezierTest, RandomCurvesStayWithinTheToleranceAndJoinC0)
{
    std::mt19937 r(11);
    struct Case {
        int k, n;
        bool bRational;
        unsigned int iMode;
        double dTol;
    } const aCase[] = {
        {4, 16, false, 1, 1e-2}, {5, 18, false, 0, 1e-2}, {3, 20, false, 1, 5e-3},
        {4, 24, true, 1, 1e-2},  {6, 20, true, 0, 2e-2},  {4, 30, false, 0, 1e-3},
    };
    for (const Case& c : aCase) {
        for (int iTrial = 0; iTrial < 3; ++iTrial) {
            SCOPED_TRACE(::testing::Message() << "order " << c.k << " points " << c.n << " rational "
                                              << c.bRational << " mode " << c.iMode << " trial " << iTrial);
            NW_CURVE* pz = WavyCurve(r, c.k, c.n, c.bRational);
            NW_CURVE* pzOut = nullptr;
            ASSERT_EQ(0, ax_ApproximateNbcIntoBezier(TOL, c.dTol, c.iMode, pz, &pzOut));
            ASSERT_NE(nullptr, pzOut);
            EXPECT_EQ(4, pzOut->mord);
            EXPECT_EQ(0, pzOut->ratflg);
            EXPECT_TRUE(IsBezierLayout(4, pzOut->ncpnt, pzOut->knot));
            EXPECT_EQ(0.0, pzOut->knot[0]);
            EXPECT_EQ(1.0, pzOut->knot[pzOut->ncpnt + 3]);
            const int nSeg = (pzOut->ncpnt - 1) / 3;
            EXPECT_LT(nSeg, c.n - c.k + 1);
            EXPECT_LE(TwoSidedDeviation(pz, pzOut), c.dTol);
            // Ends kept; both sides of every junction meet.
            EXPECT_LT(Dist(At(pz, 0.0), At(pzOut, 0.0)), 1e-12);
            EXPECT_LT(Dist(At(pz, 1.0), At(pzOut, 1.0)), 1e-12);
            for (int s = 1; s < nSeg; ++s) {
                const double t = pzOut->knot[3 * s + 1];
                EXPECT_LT(Dist(At(pzOut, t - 1e-11), At(pzOut, t + 1e-11)), 1e-8);
                EXPECT_LE(DistToCurve(At(pzOut, t), pz), 1e-9);
            }
            nwFreNbs(&pzOut);
            nwFreNbs(&pz);
        }
    }
}

TEST(ApproximateNbcIntoBezierTest, RefusalsAndTheSegmentLimit)
{
    std::mt19937 r(5);
    // One cubic piece: one segment would fit, but it is no reduction.
    NW_CURVE* pzOnePiece = MakeCurve(4, RandomPoints(r, 4), {0, 0, 0, 0, 1, 1, 1, 1});
    // Two quintic pieces of a wild shape: a split gives two segments, which
    // reach the limit before they are measured.
    NW_CURVE* pzTwoPieces = MakeCurve(6, RandomPoints(r, 7), {0, 0, 0, 0, 0, 0, 0.5, 1, 1, 1, 1, 1, 1});
    NW_CURVE* pzOut = nullptr;
    struct Case {
        const char* acName;
        NW_CURVE* pz;
        unsigned int iMode;
        NW_CURVE** ppzOut;
        int iExpected;
    } const aCase[] = {
        {"missing result address", pzOnePiece, 1, nullptr, 1},
        {"mode 2", pzOnePiece, 2, &pzOut, 2},
        {"one piece", pzOnePiece, 1, &pzOut, -1},
        {"one piece, interpolating", pzOnePiece, 0, &pzOut, -1},
        {"two pieces that one segment misses", pzTwoPieces, 1, &pzOut, -1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iExpected, ax_ApproximateNbcIntoBezier(TOL, 1e-6, c.iMode, c.pz, c.ppzOut));
        EXPECT_EQ(nullptr, pzOut);
    }
    nwFreNbs(&pzOnePiece);
    nwFreNbs(&pzTwoPieces);
}

} // namespace
