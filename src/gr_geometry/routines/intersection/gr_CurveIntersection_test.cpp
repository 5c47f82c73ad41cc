// Curve-curve intersection pieces: bisection, shape tests, halving search
// and span subdivision, checked against hand-worked values and a
// brute-force sampling of random curve pairs.
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_CalcDistBetweenTwoLines.h"
#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"
#include "gr_geometry/routines/intersection/gr_ItNbNb.h"
#include "gr_geometry/routines/intersection/gr_ItSgSg.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_itCCbisrach.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace grtest;

namespace {

// Serves as the distance handed to the searches; returned pairs are then accepted up to twice this
// value.
const double kDist = 1e-3;

class GrCurveIntersection : public ::testing::Test {
protected:
    ToleranceScope m_zTol;
    // Errors left by one test must not be on the stack when the next one starts.
    void SetUp() override { erClear(); }
};

// Planar cubic of n control points: x rising over [0, 1], y random.
CurvePtr RandomCubic(std::mt19937& g, int n, double dYScale = 1.0)
{
    // The draws advance the shared generator, so the order in which curves are built decides their
    // shapes. n must be at least 4.
    std::uniform_real_distribution<double> y(-0.5, 0.5);
    std::vector<V4> v;
    for (int i = 0; i < n; ++i)
        v.push_back({double(i) / (n - 1), dYScale * y(g), 0.0, 1.0});
    std::vector<double> k(4, 0.0);
    // Evenly spaced inner knots: n = 7 gives 1/4, 2/4 and 3/4 between four zeros and four ones,
    // which is the 11 = n + 4 knots a cubic needs.
    for (int i = 1; i <= n - 4; ++i)
        k.push_back(double(i) / (n - 3));
    k.insert(k.end(), 4, 1.0);
    return MakeCurve(4, v, k);
}

// Distinct places where the curves come within dLimit: dense samples of
// A, each foot on B from dense samples of B, local minima kept.
std::vector<std::array<double, 2>> BruteForce(NW_CURVE* pzA, NW_CURVE* pzB, double dLimit)
{
    // Both curves are assumed to run over [0, 1]. The steps are 0.00025 in parameter, and the
    // double loop measures about 16 million distances per pair, which is why B's points are
    // computed once beforehand.
    const int nA = 4000, nB = 4000;
    std::vector<std::array<double, 3>> vB(nB + 1);
    for (int j = 0; j <= nB; ++j) {
        double P[3] = {0, 0, 0};
        gr_gtptvc(kTol3, 0, double(j) / nB, pzB, P, nullptr, nullptr);
        vB[j] = {P[0], P[1], P[2]};
    }
    std::vector<double> vd(nA + 1), vt(nA + 1);
    for (int i = 0; i <= nA; ++i) {
        double P[3] = {0, 0, 0};
        gr_gtptvc(kTol3, 0, double(i) / nA, pzA, P, nullptr, nullptr);
        double dBest = 1e30;
        for (int j = 0; j <= nB; ++j) {
            const double dd = Dist(P, vB[j].data());
            if (dd < dBest) {
                dBest = dd;
                vt[i] = double(j) / nB;
            }
        }
        vd[i] = dBest;
    }
    std::vector<std::array<double, 2>> v;
    for (int i = 0; i <= nA; ++i) {
        // An end sample is compared with its one neighbour, so contacts at a terminal count. Equal
        // neighbours are both kept, so one place may be listed twice; that does no harm, since the
        // callers ask whether each listed place was found.
        const bool bMin = (i == 0 || vd[i] <= vd[i - 1]) && (i == nA || vd[i] <= vd[i + 1]);
        if (bMin && vd[i] < dLimit)
            v.push_back({double(i) / nA, vt[i]});
    }
    return v;
}

double PairDist(NW_CURVE* pzA, NW_CURVE* pzB, double tA, double tB)
{
    // Evaluates both curves afresh, so a result is judged by its parameters and not by a distance
    // the search itself reported.
    double P[3] = {0, 0, 0}, Q[3] = {0, 0, 0};
    gr_gtptvc(kTol3, 0, tA, pzA, P, nullptr, nullptr);
    gr_gtptvc(kTol3, 0, tB, pzB, Q, nullptr, nullptr);
    return Dist(P, Q);
}

} // namespace

TEST_F(GrCurveIntersection, BisectionFindsCrossingAndRejectsMissingRecord)
{
    // The diagonals of the unit square cross at (0.5, 0.5), halfway along both. The start pair 0.3
    // and 0.6 is off on both curves, so the bisection has to move.
    CurvePtr a = Line({0, 0, 0}, {1, 1, 0}), b = Line({0, 1, 0}, {1, 0, 0});
    CurveBisectionResult r;
    ASSERT_EQ(0, gr_itCCbisrach(kTol3, a.get(), b.get(), 0.3, 0.6, &r));
    EXPECT_NEAR(0.5, r.t1, 1e-5);
    EXPECT_NEAR(0.5, r.t2, 1e-5);
    EXPECT_LT(r.dist, 1e-5);
    EXPECT_EQ(1, gr_itCCbisrach(kTol3, a.get(), b.get(), 0.3, 0.6, nullptr));
}

TEST_F(GrCurveIntersection, CompletelySameCurves)
{
    CurvePtr a = CubicWithKnots({0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    CurvePtr same = CubicWithKnots({0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    // The reversed copy is created through a raw pointer and handed to a CurvePtr at once, which
    // then frees it.
    NW_CURVE* pzRev = nullptr;
    ASSERT_EQ(0, nwRevNbs(a.get(), &pzRev));
    CurvePtr rev(pzRev);
    // Same control points, but the inner knot is 0.6 and not 0.5, far more than the 1e-6
    // tolerance.
    CurvePtr knot = CubicWithKnots({0, 0, 0, 0, 0.6, 1, 1, 1, 1});
    struct Case {
        const char* name;
        NW_CURVE* pz;
        int bAllowRev, iSame, iDir;
    } aCase[] = {{"identical", same.get(), 0, 1, 1},
                 {"reversed allowed", rev.get(), 1, 1, -1},
                 {"reversed refused", rev.get(), 0, 0, 0},
                 {"one knot differs", knot.get(), 1, 0, 0}};
    for (const Case& c : aCase) {
        // Starting at -5, which no case expects, shows up an output that was never written.
        int32_t iSame = -5, iDir = -5;
        EXPECT_EQ(0, gr_AreCompletelySameNbc(kTol3, 1e-6, c.bAllowRev, a.get(), c.pz, &iSame, &iDir)) << c.name;
        EXPECT_EQ(c.iSame, iSame) << c.name;
        EXPECT_EQ(c.iDir, iDir) << c.name;
    }
    EXPECT_EQ(1, gr_AreCompletelySameNbc(kTol3, 1e-6, 1, a.get(), same.get(), nullptr, nullptr));
}

TEST_F(GrCurveIntersection, ParallelVectors)
{
    // The antiparallel pair is about 0.02 degrees from exact and passes. Ten degrees is refused,
    // which fits a limit of 1.0 in degrees: 1 radian would let it pass. A zero vector has no
    // direction, and that is reported as -1 with a successful return.
    struct Case {
        const char* name;
        double a[3], b[3];
        int iPar;
    } aCase[] = {{"same", {1, 0, 0}, {2, 0, 0}, 1},
                 {"antiparallel", {1, 0, 0}, {-3, 0.001, 0}, 1},
                 {"perpendicular", {1, 0, 0}, {0, 1, 0}, 0},
                 {"ten degrees off", {1, 0, 0}, {std::cos(0.1745), std::sin(0.1745), 0}, 0},
                 {"zero vector", {0, 0, 0}, {1, 0, 0}, -1}};
    for (const Case& c : aCase) {
        int32_t iPar = -7;
        EXPECT_EQ(0, gr_chkpar(kTol3, 1.0, c.a, c.b, &iPar)) << c.name;
        EXPECT_EQ(c.iPar, iPar) << c.name;
    }
}

TEST_F(GrCurveIntersection, CircleAndHelixTests)
{
    CurvePtr circle = Circle(2.0, 1.0, 0.0);
    int32_t iCircle = 0;
    double c[3], u[3], v[3], r = 0.0, dEnd = 0.0;
    ASSERT_EQ(0, gr_CrvIsCircle(kTol3, circle.get(), &iCircle, c, u, v, &r, &dEnd));
    EXPECT_EQ(1, iCircle);
    EXPECT_NEAR(2.0, r, 1e-6);
    EXPECT_NEAR(1.0, c[0], 1e-6);
    CurvePtr line = Line({0, 0, 0}, {1, 1, 0});
    ASSERT_EQ(0, gr_CrvIsCircle(kTol3, line.get(), &iCircle, c, u, v, &r, &dEnd));
    EXPECT_EQ(0, iCircle);
    EXPECT_EQ(1, gr_CrvIsCircle(kTol3, nullptr, &iCircle, c, u, v, &r, &dEnd));

    // Preset to 5 so that the expected 0 proves the output was written.
    int32_t iHelix = 5;
    double dSweep = 0.0, dPitch = 0.0;
    EXPECT_EQ(0, gr_CrvIsHelical(kTol3, line.get(), &iHelix, c, u, v, &r, &dSweep, &dPitch));
    EXPECT_EQ(0, iHelix);
    // A planar circle is a helix of pitch 0 at most; never a failure.
    EXPECT_EQ(0, gr_CrvIsHelical(kTol3, circle.get(), &iHelix, c, u, v, &r, &dSweep, &dPitch));
    EXPECT_EQ(1, gr_CrvIsHelical(kTol3, line.get(), nullptr, c, u, v, &r, &dSweep, &dPitch));
}

TEST_F(GrCurveIntersection, SegmentSearchBothStrategies)
{
    CurvePtr a = Line({0, 0, 0}, {1, 1, 0}), b = Line({0, 1, 0}, {1, 0, 0});
    // Runs parallel to the first line at 0.5 / sqrt(2), about 0.35, which is far beyond kDist.
    CurvePtr far = Line({0, 0.5, 0}, {1, 1.5, 0});
    // Begins at (1, 1, 0), exactly where the first line ends, so the expected parameters are the
    // terminals 1 and 0 themselves, compared without a tolerance.
    CurvePtr touch = Line({1, 1, 0}, {2, 0, 0});
    const double adRef[2] = {1e-4, 1e-4};
    // Both settings of the switch must satisfy the same expectations, including the return of -1
    // for no intersection.
    for (int bDf = 0; bDf < 2; ++bDf) {
        double ad[2] = {-1, -1};
        int n = 0;
        ASSERT_EQ(0, gr_ItSgSg(kTol3, kDist, kDist, kDist, adRef, a.get(), 1, 0, 1, b.get(), 1, 0, 1, bDf, ad, &n));
        EXPECT_LT(PairDist(a.get(), b.get(), ad[0], ad[1]), 2 * kDist);
        EXPECT_NEAR(0.5, ad[0], 2e-3);
        EXPECT_EQ(0, n) << "the nesting counter comes back balanced";
        EXPECT_EQ(-1, gr_ItSgSg(kTol3, kDist, kDist, kDist, adRef, a.get(), 1, 0, 1, far.get(), 1, 0, 1, bDf, ad, &n));
        ASSERT_EQ(0, gr_ItSgSg(kTol3, kDist, kDist, kDist, adRef, a.get(), 1, 0, 1, touch.get(), 1, 0, 1, bDf, ad, &n));
        EXPECT_EQ(1.0, ad[0]);
        EXPECT_EQ(0.0, ad[1]);
        // Both ranges are the single parameter 0.5, which is the true crossing, and the answer is
        // still -1: an empty range is not searched.
        EXPECT_EQ(-1, gr_ItSgSg(kTol3, kDist, kDist, kDist, adRef, a.get(), 1, 0.5, 0.5, b.get(), 1, 0.5, 0.5, bDf,
                                ad, &n));
    }
}

TEST_F(GrCurveIntersection, SpanSubdivisionMatchesBruteForce)
{
    // A fixed seed repeats the same twelve pairs on each run with the same standard library, so a
    // reported case number can be reproduced.
    std::mt19937 g(7);
    int nExpected = 0;
    for (int iCase = 0; iCase < 12; ++iCase) {
        CurvePtr a = RandomCubic(g, 7), b = RandomCubic(g, 6);
        // Turn B a quarter so the pair crosses rather than runs along.
        for (int i = 0; i < b->ncpnt; ++i) {
            // Control points are stored as four doubles, the last being the weight. The weights
            // are 1 here, so x and y can be changed without rescaling.
            double* p = b->cpnt + 4 * i;
            // Both coordinates are copied first because p[0] is overwritten before p[1] is
            // computed. The point (0, 0.2) moves to (0.7, -0.5) and (1, 0.2) to (0.7, 0.5), so B
            // now climbs across A.
            const double x = p[0], y = p[1];
            p[0] = 0.5 + y;
            p[1] = x - 0.5;
        }
        const auto vExpect = BruteForce(a.get(), b.get(), 2e-3);
        // The count is the room in pairs on entry and the number found on return; the array holds
        // two doubles per pair.
        int32_t n = 64;
        double ad[128];
        ASSERT_EQ(0, gr_ItNbNb3(kTol3, 1e-6, kDist, kDist, 1e-2, a.get(), b.get(), &n, ad)) << iCase;
        // This loop checks that returned pairs are real contacts. The next one checks the
        // opposite, that no sampled contact was missed.
        for (int k = 0; k < n; ++k) {
            EXPECT_LT(PairDist(a.get(), b.get(), ad[2 * k], ad[2 * k + 1]), 2 * kDist) << iCase;
            if (k > 0) {
                EXPECT_LE(ad[2 * k - 2], ad[2 * k]) << "sorted by t1";
            }
        }
        for (const auto& e : vExpect) {
            ++nExpected;
            bool bFound = false;
            // A match may differ by 5e-3 in A's parameter, which is 20 sampling steps.
            for (int k = 0; k < n && !bFound; ++k)
                bFound = std::fabs(ad[2 * k] - e[0]) < 5e-3;
            EXPECT_TRUE(bFound) << "case " << iCase << " misses tA " << e[0];
        }
    }
    // Without this the comparison would also pass if the random pairs hardly ever met.
    EXPECT_GT(nExpected, 5);
}

TEST_F(GrCurveIntersection, SpanSubdivisionEdges)
{
    // The control heights alternate between 2 and -2, so the curve swings across the axis; it also
    // starts and ends on it.
    CurvePtr wave = MakeCurve(4, {{0, 0, 0, 1}, {0.2, 2, 0, 1}, {0.4, -2, 0, 1}, {0.6, 2, 0, 1}, {0.8, -2, 0, 1},
                                  {1, 0, 0, 1}},
                              {0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1});
    // Reaches past the wave on both sides, so the wave's own end contacts fall inside this line
    // and not at its terminals.
    CurvePtr axis = Line({-0.1, 0, 0}, {1.1, 0, 0});
    int32_t nAll = 16;
    double adAll[32];
    ASSERT_EQ(0, gr_ItNbNb3(kTol3, 1e-6, kDist, kDist, 1e-2, wave.get(), axis.get(), &nAll, adAll));
    ASSERT_GE(nAll, 3);
    // Room for two when at least three crossings exist: the search must return -1 and still
    // deliver two sorted pairs.
    int32_t n = 2;
    double ad[4];
    EXPECT_EQ(-1, gr_ItNbNb3(kTol3, 1e-6, kDist, kDist, 1e-2, wave.get(), axis.get(), &n, ad));
    EXPECT_EQ(2, n);
    EXPECT_LE(ad[0], ad[2]);

    // The wave stays within its control points, at most 2 high, so this line is at least 3 away.
    // No crossing is a success with count 0, not an error.
    CurvePtr away = Line({0, 5, 0}, {1, 5, 0});
    n = 4;
    EXPECT_EQ(0, gr_ItNbNb3(kTol3, 1e-6, kDist, kDist, 1e-2, wave.get(), away.get(), &n, ad));
    EXPECT_EQ(0, n);
    // A large duplicate distance folds every crossing into one.
    n = 16;
    ASSERT_EQ(0, gr_ItNbNb3(kTol3, 1e-6, kDist, kDist, 10.0, wave.get(), axis.get(), &n, adAll));
    EXPECT_EQ(1, n);

    // Two straight lines: the segment-distance shortcut gives the crossing.
    CurvePtr l1 = Line({0, 0, 0}, {2, 2, 0}), l2 = Line({0, 2, 0}, {2, 0, 0});
    n = 4;
    ASSERT_EQ(0, gr_ItNbNb(kTol3, 1e-6, kDist, l1.get(), l2.get(), &n, ad));
    ASSERT_EQ(1, n);
    EXPECT_NEAR(0.5, ad[0], 1e-3);
    EXPECT_NEAR(0.5, ad[1], 1e-3);
}

// Curves that run along each other meet in a whole stretch: every halved
// span pair stays a candidate, and the search used to go down to the leaf
// size along all of it (seconds, and memory, growing as 1 / b). It ends at
// once with more answers than room: -1 and answers on both curves, sorted.
TEST_F(GrCurveIntersection, CurvesAlongEachOtherEndWithMoreAnswersThanRoom)
{
    const double k = 0.5522847498; // a quarter circle as one cubic
    const std::vector<V4> vArc = {{1, 0, 0, 1}, {1, k, 0, 1}, {k, 1, 0, 1}, {0, 1, 0, 1}};
    // Straight on the x-axis from 0.2 to 0.8 (spans whose four control
    // points lie on it), bent up at both ends: no straight line record.
    CurvePtr bent = MakeCurve(4, {{0, 0.5, 0, 1}, {0.1, 0, 0, 1}, {0.3, 0, 0, 1}, {0.5, 0, 0, 1}, {0.7, 0, 0, 1},
                                  {0.9, 0, 0, 1}, {1, 0.5, 0, 1}},
                              {0, 0, 0, 0, 0.25, 0.5, 0.75, 1, 1, 1, 1});
    // The third case runs the same arc over [0, 2], so equal points have parameters t and 2t, and
    // a search cannot rely on equal parameters to notice the overlap.
    const struct {
        const char* acName;
        CurvePtr a, b;
        double dB;
    } azCase[] = {
        {"same circle", Circle(1.0), Circle(1.0), 1e-6},
        {"same cubic arc", MakeCurve(4, vArc, {0, 0, 0, 0, 1, 1, 1, 1}), MakeCurve(4, vArc, {0, 0, 0, 0, 1, 1, 1, 1}),
         1e-7},
        {"cubic arc, other parameters", MakeCurve(4, vArc, {0, 0, 0, 0, 1, 1, 1, 1}),
         MakeCurve(4, vArc, {0, 0, 0, 0, 2, 2, 2, 2}), 1e-7},
        {"cubic line along a bent curve", Line({0, 0, 0}, {1, 0, 0}, 4), std::move(bent), 1e-7},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Mode 0 goes through the three-distance search and mode 1 through the variant with an
        // option argument; both have to stop early.
        for (int iMode = 0; iMode < 2; ++iMode) {
            int32_t n = 64;
            double ad[128];
            // A steady clock is used because a change of the system time must not affect the
            // measured duration.
            const auto t0 = std::chrono::steady_clock::now();
            const int iRc = iMode == 0 ? gr_ItNbNb3(kTol3, 1e-6, c.dB, c.dB, c.dB, c.a.get(), c.b.get(), &n, ad)
                                       : gr_ItNbNb_opt(kTol3, 1e-6, c.dB, 1, c.a.get(), c.b.get(), &n, ad);
            const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            // Cleared after each run, so errors from one mode are not carried into the next.
            erClear();
            EXPECT_EQ(-1, iRc) << "mode " << iMode;
            EXPECT_LT(dSeconds, 1.0) << "mode " << iMode;
            EXPECT_GT(n, 0);
            EXPECT_LE(n, 64);
            for (int32_t m = 0; m < n; ++m) {
                // The limit is ten times the search distance, wider than in the crossing tests:
                // 1e-5 for the circles and 1e-6 for the other cases.
                EXPECT_LT(PairDist(c.a.get(), c.b.get(), ad[2 * m], ad[2 * m + 1]), 10 * c.dB) << m;
                if (m > 0) {
                    EXPECT_LE(ad[2 * m - 2], ad[2 * m]) << "sorted by t1";
                }
            }
        }
    }
}

TEST_F(GrCurveIntersection, PointToSegmentAndLineDistances)
{
    // The segment from p0 to p1 is 1e-9 long, below the 1e-6 tolerance, so it counts as its start:
    // parameter 0, position 1, and distance 5 from the 3-4-5 triangle of q. The segment to e is 2
    // long, and m stands 1 above its middle, giving parameter 0.5 and position 0.
    const double p0[3] = {0, 0, 0}, p1[3] = {1e-9, 0, 0}, q[3] = {0, 3, 4}, e[3] = {2, 0, 0};
    double t = -1, f[3], d = 0;
    int iPos = -1;
    EXPECT_EQ(0, gr_CalcDistFromPointToLine2(1e-6, p0, p1, q, &t, f, &iPos, &d));
    EXPECT_EQ(0.0, t);
    EXPECT_EQ(1, iPos);
    EXPECT_DOUBLE_EQ(5.0, d);
    // A segment of length zero is its start, never a division.
    EXPECT_EQ(0, gr_CalcDistFromPointToLine2(0.0, p0, p0, q, &t, f, &iPos, &d));
    EXPECT_EQ(1, iPos);
    const double m[3] = {1, 1, 0};
    EXPECT_EQ(0, gr_CalcDistFromPointToLine2(1e-6, p0, e, m, &t, f, &iPos, &d));
    EXPECT_EQ(0, iPos);
    EXPECT_DOUBLE_EQ(0.5, t);
    EXPECT_DOUBLE_EQ(1.0, d);

    // Directions of different length are still parallel, and the lines lie 1 apart. A zero
    // direction is an error whose code tells which line it belongs to: 1 for the first, 2 for the
    // second.
    const double v0[3] = {1, 0, 0}, v1[3] = {2, 0, 0}, z[3] = {0, 0, 0}, o1[3] = {0, 1, 0};
    int iPar = -1;
    double t0 = 0, t1 = 0, a0[3], a1[3];
    ASSERT_EQ(0, gr_CalcDistBetweenTwoInfLines(1e-9, p0, v0, o1, v1, &iPar, &t0, &t1, a0, a1, &d));
    EXPECT_EQ(1, iPar);
    EXPECT_DOUBLE_EQ(1.0, d);
    EXPECT_EQ(1, gr_CalcDistBetweenTwoInfLines(1e-9, p0, z, o1, v1, &iPar, &t0, &t1, a0, a1, &d));
    EXPECT_EQ(2, gr_CalcDistBetweenTwoInfLines(1e-9, p0, v0, o1, z, &iPar, &t0, &t1, a0, a1, &d));

    // The first line runs over [3, 5], so its middle has parameter 4 and not 0.5: results must
    // come back in the curve's own range. The second crosses it at height 1, which is the
    // distance.
    CurvePtr l1 = Line({0, 0, 0}, {2, 2, 0}, 2, 3.0, 5.0), l2 = Line({0, 2, 1}, {2, 0, 1});
    double s1 = 0, s2 = 0;
    ASSERT_EQ(0, gr_CalcDistBetweenTwoLines(kTol3, l1.get(), l2.get(), &s1, &s2, &d));
    EXPECT_NEAR(4.0, s1, 1e-6);
    EXPECT_NEAR(0.5, s2, 1e-6);
    EXPECT_NEAR(1.0, d, 1e-9);
}

namespace {

// Cubic Hermite pieces of 22.5 degrees along (R cos p, R sin p, c p).
CurvePtr HermiteHelix(double R, double dPitch, double dTurns, double dBump)
{
    // c is the rise per radian, so a full turn climbs exactly one pitch.
    const double c = dPitch / (2 * M_PI), dStep = M_PI / 8;
    // Sixteen pieces per turn; 2.25 turns make 36. Rounding keeps a product slightly below a whole
    // number from losing a piece.
    const int nSeg = static_cast<int>(std::lround(dTurns * 16));
    auto H = [&](double p) { return V3{R * std::cos(p), R * std::sin(p), c * p}; };
    // The derivative of H by the angle; its length fixes how far the inner control points lie from
    // the joints.
    auto D = [&](double p) { return V3{-R * std::sin(p), R * std::cos(p), c}; };
    std::vector<V4> v;
    std::vector<double> k = {0, 0, 0, 0};
    for (int s = 0; s < nSeg; ++s) {
        const double a = s * dStep, b = a + dStep;
        const V3 Ha = H(a), Da = D(a), Hb = H(b), Db = D(b);
        // Neighbouring pieces share their joint, so the start point is added once: 36 pieces give
        // 1 + 3 * 36 = 109 control points.
        if (s == 0)
            v.push_back({Ha[0], Ha[1], Ha[2], 1});
        // A third of the step along the tangent turns the Hermite data into Bezier control points,
        // so position and tangent agree with the helix at both ends of the piece.
        v.push_back({Ha[0] + dStep / 3 * Da[0], Ha[1] + dStep / 3 * Da[1], Ha[2] + dStep / 3 * Da[2], 1});
        v.push_back({Hb[0] - dStep / 3 * Db[0], Hb[1] - dStep / 3 * Db[1], Hb[2] - dStep / 3 * Db[2], 1});
        v.push_back({Hb[0], Hb[1], Hb[2], 1});
        // Inner joints get a triple knot and the last one four. For 36 pieces that is 4 + 35 * 3 +
        // 4 = 113 knots, which is 109 + 4.
        for (int m = 0; m < (s + 1 < nSeg ? 3 : 4); ++m)
            k.push_back(b);
    }
    // For 36 pieces index 54 is a multiple of 3, hence a joint that the curve passes through, so
    // the curve is lifted there by the full bump.
    v[v.size() / 2][2] += dBump;
    return MakeCurve(4, v, k);
}

} // namespace

TEST_F(GrCurveIntersection, HelixIsVerifiedPointByPoint)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    double o[3], u[3], v[3], r = 0, dSweep = 0, dPitch = 0;
    int32_t iHelix = 0;
    // The cubic pieces leave the true helix by roughly 0.0001 at radius 2, well within the 1e-3
    // tolerance, so this one must be recognised.
    CurvePtr h = HermiteHelix(2.0, 3.0, 2.25, 0.0);
    ASSERT_EQ(0, gr_CrvIsHelical(adTol, h.get(), &iHelix, o, u, v, &r, &dSweep, &dPitch));
    EXPECT_EQ(1, iHelix);
    EXPECT_NEAR(2.0, r, 1e-3);
    // The sign of the pitch depends on the chosen axis direction, so its size is compared.
    EXPECT_NEAR(3.0, std::fabs(dPitch), 1e-2);
    // One control point lifted: the fit may still come out, the check refuses it.
    CurvePtr bent = HermiteHelix(2.0, 3.0, 2.25, 0.05);
    ASSERT_EQ(0, gr_CrvIsHelical(adTol, bent.get(), &iHelix, o, u, v, &r, &dSweep, &dPitch));
    EXPECT_EQ(0, iHelix);
}
