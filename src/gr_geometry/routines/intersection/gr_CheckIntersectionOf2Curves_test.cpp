// The curve-curve intersection end to end: random NURBS pairs against a
// brute-force sampling, tangent touches, joints, and the lies-on tests it
// rests on.
#include "gr_geometry/routines/intersection/GrCurveCrossingTestSupport.h"
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_CheckIntersectionOf2Curves.h"
#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"
#include "gr_geometry/routines/intersection/gr_CurveIntersectionSteps.h"
#include "gr_geometry/routines/intersection/gr_ItNbNb.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vuq_access/element_access/geometry_topology/ax_DeadlineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>

using namespace grtest;

namespace {

const double kD = 1e-3;
const ConnectionFlags kNoJoint = {{0, 0, 0, 0}};

class GrCurveCurve : public ::testing::Test {
protected:
    ToleranceScope m_zTol;
    void SetUp() override { erClear(); }

    // The entry with no context; pairs copied out.
    int Run(NW_CURVE* a, NW_CURVE* b, const ConnectionFlags& z, std::vector<std::array<double, 2>>* pv,
            double d = kD)
    {
        int32_t n = -1;
        TsArray<double> zPairs;
        const int iRc = gr_CheckIntersectionOf2Curves(nullptr, kTol3, 1e-6, 1.0, d, a, b, z, &n, zPairs.Out());
        pv->clear();
        for (int32_t k = 0; k < n; ++k)
            pv->push_back({zPairs.p[2 * k], zPairs.p[2 * k + 1]});
        if (n == 0) {
            EXPECT_EQ(nullptr, zPairs.p);
        }
        return iRc;
    }
};

CurvePtr RandomCubic(std::mt19937& g, int n, bool bTurn)
{
    std::uniform_real_distribution<double> y(-0.5, 0.5), z(-0.0001, 0.0001);
    std::vector<V4> v;
    for (int i = 0; i < n; ++i) {
        const double s = double(i) / (n - 1), h = y(g);
        v.push_back(bTurn ? V4{0.5 + h, s - 0.5, z(g), 1.0} : V4{s, h, z(g), 1.0});
    }
    return Cubic(v);
}

double PairDist(NW_CURVE* a, NW_CURVE* b, double tA, double tB)
{
    double P[3] = {0, 0, 0}, Q[3] = {0, 0, 0};
    gr_gtptvc(kTol3, 0, tA, a, P, nullptr, nullptr);
    gr_gtptvc(kTol3, 0, tB, b, Q, nullptr, nullptr);
    return Dist(P, Q);
}

// Local minima of the distance from dense samples of A to dense samples of
// B that lie below dLimit.
std::vector<std::array<double, 2>> BruteForce(NW_CURVE* a, NW_CURVE* b, double dLimit)
{
    const int nA = 3000, nB = 3000;
    std::vector<std::array<double, 3>> vB(nB + 1);
    for (int j = 0; j <= nB; ++j)
        gr_gtptvc(kTol3, 0, double(j) / nB, b, vB[j].data(), nullptr, nullptr);
    std::vector<double> vd(nA + 1), vt(nA + 1);
    for (int i = 0; i <= nA; ++i) {
        double P[3] = {0, 0, 0};
        gr_gtptvc(kTol3, 0, double(i) / nA, a, P, nullptr, nullptr);
        vd[i] = 1e30;
        for (int j = 0; j <= nB; ++j) {
            const double dd = Dist(P, vB[j].data());
            if (dd < vd[i]) {
                vd[i] = dd;
                vt[i] = double(j) / nB;
            }
        }
    }
    // A chain of minima each within 0.005 in tA of the last is one grazing touch.
    std::vector<std::array<double, 2>> v;
    double dLast = -1.0;
    for (int i = 0; i <= nA; ++i)
        if ((i == 0 || vd[i] < vd[i - 1]) && (i == nA || vd[i] <= vd[i + 1]) && vd[i] < dLimit) {
            if (dLast < 0.0 || double(i) / nA - dLast > 0.005)
                v.push_back({double(i) / nA, vt[i]});
            dLast = double(i) / nA;
        }
    return v;
}

// Every crossing of the polylines is reported, every pair is an
// intersection, and no point is reported twice. Crossings closer than 2 d
// count once: between them the curves stay closer than d, so that they
// are one place where the curves meet.
void ExpectEveryCrossingOnce(NW_CURVE* a, NW_CURVE* b, double d, const GrgGeometryRoutines* pzCtx = nullptr)
{
    std::vector<std::array<double, 2>> vGot;
    int32_t n = -1;
    TsArray<double> zPairs;
    ASSERT_EQ(0, gr_CheckIntersectionOf2Curves(pzCtx, kTol3, 1e-6, 1.0, d, a, b, kNoJoint, &n, zPairs.Out()));
    for (int32_t k = 0; k < n; ++k)
        vGot.push_back({zPairs.p[2 * k], zPairs.p[2 * k + 1]});
    for (const auto& p : vGot)
        EXPECT_LT(PairDist(a, b, p[0], p[1]), d) << "tA " << p[0];
    for (const auto& e : PlanarCrossings(a, b, 2.0 * d)) {
        bool bFound = false;
        for (const auto& p : vGot)
            bFound = bFound || std::fabs(p[0] - e[0]) < 1e-3;
        EXPECT_TRUE(bFound) << "misses tA " << e[0] << " tB " << e[1];
    }
    for (size_t i = 0; i < vGot.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            double PA[3], PB[3], QA[3], QB[3];
            gr_gtptvc(kTol3, 0, vGot[i][0], a, PA, nullptr, nullptr);
            gr_gtptvc(kTol3, 0, vGot[i][1], b, PB, nullptr, nullptr);
            gr_gtptvc(kTol3, 0, vGot[j][0], a, QA, nullptr, nullptr);
            gr_gtptvc(kTol3, 0, vGot[j][1], b, QB, nullptr, nullptr);
            EXPECT_FALSE(Dist(PA, QA) <= d && Dist(PB, QB) <= d)
                << "tA " << vGot[i][0] << " and " << vGot[j][0] << " are one point";
        }
}

} // namespace

TEST_F(GrCurveCurve, RandomPairsMatchBruteForce)
{
    std::mt19937 g(2024);
    int nExpected = 0;
    for (int iCase = 0; iCase < 16; ++iCase) {
        CurvePtr a = RandomCubic(g, 5 + iCase % 4, false), b = RandomCubic(g, 5 + (iCase / 4) % 3, true);
        // Crossings are transversal, so the sampled closest approach at
        // grid spacing stays well inside the limit.
        const auto vExpect = BruteForce(a.get(), b.get(), 5e-4);
        std::vector<std::array<double, 2>> vGot;
        ASSERT_EQ(0, Run(a.get(), b.get(), kNoJoint, &vGot)) << iCase;
        for (const auto& p : vGot)
            EXPECT_LT(PairDist(a.get(), b.get(), p[0], p[1]), kD) << iCase;
        for (const auto& e : vExpect) {
            ++nExpected;
            bool bFound = false;
            for (const auto& p : vGot)
                bFound = bFound || std::fabs(p[0] - e[0]) < 3e-3;
            EXPECT_TRUE(bFound) << "case " << iCase << " misses tA " << e[0] << " tB " << e[1] << " d "
                                << PairDist(a.get(), b.get(), e[0], e[1]) << " got " << vGot.size();
        }
        EXPECT_LE(vGot.size(), BruteForce(a.get(), b.get(), 2 * kD).size()) << iCase;
    }
    EXPECT_GT(nExpected, 8);
}

// Random planar cubics with many turns cross each other often, some
// crossings close together and some near a stretch where the curves run
// close: every crossing is found once, also with a small intersection
// distance.
TEST_F(GrCurveCurve, RandomPlanarPairsGiveEveryCrossing)
{
    const double d = 1e-4;
    int nCrossing = 0;
    for (const unsigned uSeed : {6u, 8u}) {
        PlanarPairs zPairs(uSeed);
        for (int iCase = 0; iCase < 30; ++iCase) {
            SCOPED_TRACE(testing::Message() << "seed " << uSeed << " case " << iCase);
            const auto ab = zPairs.Next();
            NW_CURVE* a = ab[0].get();
            NW_CURVE* b = ab[1].get();
            const auto vExpect = PlanarCrossings(a, b, d);
            std::vector<std::array<double, 2>> vGot;
            ASSERT_EQ(0, Run(a, b, kNoJoint, &vGot, d));
            for (const auto& p : vGot)
                EXPECT_LT(PairDist(a, b, p[0], p[1]), d);
            for (const auto& e : vExpect) {
                ++nCrossing;
                bool bFound = false;
                for (const auto& p : vGot)
                    bFound = bFound || std::fabs(p[0] - e[0]) < 1e-3;
                EXPECT_TRUE(bFound) << "misses tA " << e[0] << " tB " << e[1];
            }
            EXPECT_EQ(vExpect.size(), vGot.size());
        }
    }
    EXPECT_GT(nCrossing, 150);
}

// One pair of each of 200 seeds.
TEST_F(GrCurveCurve, RandomPlanarPairsOfManySeedsGiveEveryCrossingOnce)
{
    for (unsigned uSeed = 0; uSeed < 200; ++uSeed) {
        SCOPED_TRACE(testing::Message() << "seed " << uSeed);
        const auto ab = PlanarPairs(uSeed).Pair(static_cast<int>(uSeed % 30));
        ExpectEveryCrossingOnce(ab[0].get(), ab[1].get(), 1e-4);
    }
}

// The rough search of a non-zero mode leaves an answer by every crossing
// of curves a unit long, within the half of its own tolerance on both
// curves, and the intersection built on it reports every crossing once.
// It told answers apart at 0.9 whatever the curves' size, and by their
// point on the first curve only, and gave each span pair one answer.
TEST_F(GrCurveCurve, RoughModeKeepsEveryCrossingOfManySeeds)
{
    GrgGeometryRoutines zCtx(nullptr);
    zCtx.CurveIntersectionOptions.aiValue[GR_CIO_ROUGH_ESTIMATE_MODE] = 1;
    const double dRough = 0.1;
    std::vector<double> vd(2 * 4000);
    int nCrossing = 0;
    for (unsigned uSeed = 0; uSeed < 200; ++uSeed) {
        SCOPED_TRACE(testing::Message() << "seed " << uSeed);
        const auto ab = PlanarPairs(uSeed).Pair(static_cast<int>(uSeed % 30));
        NW_CURVE* a = ab[0].get();
        NW_CURVE* b = ab[1].get();
        int32_t n = 4000;
        ASSERT_EQ(0, gr_ItNbNb_opt(kTol3, 1e-6, dRough, 1, a, b, &n, vd.data()));
        for (const auto& e : PlanarCrossings(a, b, 2.0 * kD)) {
            ++nCrossing;
            double EA[3], EB[3];
            gr_gtptvc(kTol3, 0, e[0], a, EA, nullptr, nullptr);
            gr_gtptvc(kTol3, 0, e[1], b, EB, nullptr, nullptr);
            bool bNear = false;
            for (int32_t k = 0; k < n && !bNear; ++k) {
                double PA[3], PB[3];
                gr_gtptvc(kTol3, 0, vd[2 * k], a, PA, nullptr, nullptr);
                gr_gtptvc(kTol3, 0, vd[2 * k + 1], b, PB, nullptr, nullptr);
                bNear = Dist(PA, EA) < 0.5 * dRough && Dist(PB, EB) < 0.5 * dRough;
            }
            EXPECT_TRUE(bNear) << "no rough answer by tA " << e[0] << " tB " << e[1];
        }
        ExpectEveryCrossingOnce(a, b, kD, &zCtx);
    }
    EXPECT_GT(nCrossing, 1000);
}

// Pairs that lost a crossing: its bisection gave up because a projection
// of the walk ran past the foot beside its start to a farther one, or the
// search ran off to a crossing found before, or the rough search took two
// crossings less than 3 d apart for one; and pairs along whose grazing
// stretch one point was reported twice.
TEST_F(GrCurveCurve, PlanarPairsThatLostOrRepeatedACrossing)
{
    struct Case {
        const char* acWhat;
        unsigned uSeed;
        int iIndex;
    };
    const Case aCase[] = {
        {"projection runs past the foot, bisection gives up", 101, 13},
        {"projection runs past the foot, bisection gives up", 108, 11},
        {"projection runs past the foot, bisection gives up", 110, 2},
        {"projection runs past the foot, bisection gives up", 141, 24},
        {"search from the point runs to a known crossing", 79, 17},
        {"search from the point runs to a known crossing", 128, 10},
        {"two crossings within 3 d", 92, 23},
        {"grazing stretch", 47, 27},
        {"grazing stretch", 263, 20},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.acWhat << ": seed " << c.uSeed << " pair " << c.iIndex);
        const auto ab = PlanarPairs(c.uSeed).Pair(c.iIndex);
        ExpectEveryCrossingOnce(ab[0].get(), ab[1].get(), 1e-4);
    }
}

// A line through a zig-zag polyline meets every leg once; the crossings
// lie at the ends and the middle of each other's pieces.
TEST_F(GrCurveCurve, EveryCrossingOfALineAndAZigZagIsFound)
{
    struct Case {
        int nVertex;
        double dAmplitude;
    };
    CurvePtr line = Line({-0.1, 0, 0}, {1.1, 0, 0});
    for (const Case& c : {Case{4, 0.1}, Case{4, 0.3}, Case{5, 0.3}, Case{7, 0.1}, Case{7, 1.0}}) {
        std::vector<V4> v;
        std::vector<double> k = {0.0};
        for (int i = 0; i < c.nVertex; ++i) {
            v.push_back({double(i) / (c.nVertex - 1), i % 2 == 0 ? -c.dAmplitude : c.dAmplitude, 0.0, 1.0});
            k.push_back(double(i) / (c.nVertex - 1));
        }
        k.push_back(1.0);
        CurvePtr zigzag = MakeCurve(2, v, k);
        for (const bool bLineFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.nVertex << " vertices, amplitude " << c.dAmplitude
                                            << (bLineFirst ? ", line first" : ", zig-zag first"));
            NW_CURVE* a = bLineFirst ? line.get() : zigzag.get();
            NW_CURVE* b = bLineFirst ? zigzag.get() : line.get();
            std::vector<std::array<double, 2>> vGot;
            ASSERT_EQ(0, Run(a, b, kNoJoint, &vGot));
            ASSERT_EQ(size_t(c.nVertex - 1), vGot.size());
            for (int i = 0; i + 1 < c.nVertex; ++i) {
                // Leg i crosses y = 0 halfway, at x = (i + 0.5) / (n - 1).
                const double x = (i + 0.5) / (c.nVertex - 1), tLine = (x + 0.1) / 1.2;
                const double t = bLineFirst ? tLine : x;
                bool bFound = false;
                for (const auto& p : vGot)
                    bFound = bFound || std::fabs(p[0] - t) < 1e-6;
                EXPECT_TRUE(bFound) << "misses leg " << i;
            }
        }
    }
}

TEST_F(GrCurveCurve, TangentTouchIsFound)
{
    // y = 4 (x - 0.5)^2 as a cubic, touched by the line y = 0 at x = 0.5.
    CurvePtr parabola = Cubic({{0, 1, 0, 1}, {1.0 / 3, -1.0 / 3, 0, 1}, {2.0 / 3, -1.0 / 3, 0, 1}, {1, 1, 0, 1}});
    CurvePtr tangent = Line({-0.2, 0, 0}, {1.2, 0, 0});
    std::vector<std::array<double, 2>> v;
    ASSERT_EQ(0, Run(parabola.get(), tangent.get(), kNoJoint, &v));
    ASSERT_EQ(1u, v.size());
    EXPECT_NEAR(0.5, v[0][0], 2e-2);
    EXPECT_LT(PairDist(parabola.get(), tangent.get(), v[0][0], v[0][1]), kD);
    // Moved away by 2 d the touch is gone.
    CurvePtr above = Line({-0.2, -2 * kD, 0}, {1.2, -2 * kD, 0});
    ASSERT_EQ(0, Run(parabola.get(), above.get(), kNoJoint, &v));
    for (const auto& p : v)
        ADD_FAILURE() << p[0] << " " << p[1] << " " << PairDist(parabola.get(), above.get(), p[0], p[1]);
}

TEST_F(GrCurveCurve, JointIsNotAnIntersectionButACrossingBesideItIs)
{
    // A ends where B starts (flag 2): joined only.
    CurvePtr a = Cubic({{0, 0, 0, 1}, {0.3, 0.2, 0, 1}, {0.6, 0.2, 0, 1}, {1, 0, 0, 1}});
    CurvePtr b = Cubic({{1, 0, 0, 1}, {1.3, -0.2, 0, 1}, {1.6, -0.2, 0, 1}, {2, 0, 0, 1}});
    const ConnectionFlags zEndStart = {{0, 0, 1, 0}};
    std::vector<std::array<double, 2>> v;
    ASSERT_EQ(0, Run(a.get(), b.get(), zEndStart, &v));
    EXPECT_TRUE(v.empty());
    // Without the flag the common end point is an intersection.
    ASSERT_EQ(0, Run(a.get(), b.get(), kNoJoint, &v));
    ASSERT_EQ(1u, v.size());
    EXPECT_NEAR(1.0, v[0][0], 1e-6);

    // B leaves A's end backwards, crossing A again at x = 0.5.
    CurvePtr back = Cubic({{1, 0, 0, 1}, {0.6, 0.4, 0, 1}, {0.3, -0.3, 0, 1}, {0, -0.3, 0, 1}});
    ASSERT_EQ(0, Run(a.get(), back.get(), zEndStart, &v));
    ASSERT_EQ(1u, v.size());
    EXPECT_LT(v[0][0], 0.9);
    EXPECT_LT(PairDist(a.get(), back.get(), v[0][0], v[0][1]), kD);
}

TEST_F(GrCurveCurve, NearJointReturnIsFoundByMarching)
{
    // B leaves the joint along A, parts by about 20 d and comes back to
    // cross A close to the joint.
    CurvePtr a = Line({0, 0, 0}, {1, 0, 0}, 4);
    CurvePtr b = Cubic({{0, 0, 0, 1}, {0.01, 0.02, 0, 1}, {0.02, 0.02, 0, 1}, {0.03, -0.01, 0, 1}, {0.5, -0.3, 0, 1}});
    const ConnectionFlags zStartStart = {{1, 0, 0, 0}};
    const auto vExpect = BruteForce(a.get(), b.get(), 5e-4);
    std::vector<std::array<double, 2>> v;
    ASSERT_EQ(0, Run(a.get(), b.get(), zStartStart, &v));
    int nBeside = 0;
    for (const auto& e : vExpect)
        if (e[0] > 1e-3) {
            ++nBeside;
            bool bFound = false;
            for (const auto& p : v)
                bFound = bFound || std::fabs(p[0] - e[0]) < 3e-3;
            EXPECT_TRUE(bFound) << "misses tA " << e[0];
        }
    EXPECT_EQ(1, nBeside);
    for (const auto& p : v)
        EXPECT_GT(p[0], 1e-3) << "the joint itself is not reported";
}

TEST_F(GrCurveCurve, MissingOutputsAreRefused)
{
    CurvePtr a = Line({0, 0, 0}, {1, 1, 0}), b = Line({0, 1, 0}, {1, 0, 0});
    int32_t n = 7;
    EXPECT_EQ(1, gr_CheckIntersectionOf2Curves(nullptr, kTol3, 1e-6, 1.0, kD, a.get(), b.get(), kNoJoint, &n,
                                               nullptr));
    EXPECT_EQ(0, n);
    TsArray<double> z;
    EXPECT_EQ(1, gr_CheckIntersectionOf2Curves(nullptr, kTol3, 1e-6, 1.0, kD, a.get(), b.get(), kNoJoint, nullptr,
                                               z.Out()));
    std::vector<std::array<double, 2>> v;
    ASSERT_EQ(0, Run(a.get(), b.get(), kNoJoint, &v));
    ASSERT_EQ(1u, v.size());
    EXPECT_NEAR(0.5, v[0][0], 1e-6);
}

TEST_F(GrCurveCurve, FailedCandidateKeepsAcceptedIntersections)
{
    CurvePtr wave = Cubic({{0, 0.3, 0, 1}, {0.25, -0.3, 0, 1}, {0.5, 0.3, 0, 1}, {0.75, -0.3, 0, 1}, {1, 0.3, 0, 1}});
    CurvePtr axis = Line({-0.1, 0, 0}, {1.1, 0, 0});
    const auto vExpect = BruteForce(wave.get(), axis.get(), 5e-4);
    ASSERT_GE(vExpect.size(), 3u);
    const int32_t aiOpt[6] = {1, 1, 1, 1, 0, 0};
    // The middle candidate cannot be refined (no such parameter).
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double adCand[6] = {vExpect[0][0], vExpect[0][1], dNaN, dNaN, vExpect.back()[0], vExpect.back()[1]};
    int32_t n = 0;
    TsArray<double> z;
    ASSERT_EQ(0, st_RefineIntersections(nullptr, aiOpt, kTol3, 1.0, kD, 10 * kD, wave.get(), axis.get(), kNoJoint, 3,
                                        0, adCand, &n, z.Out()));
    bool bFirst = false, bLast = false;
    for (int32_t k = 0; k < n; ++k) {
        bFirst = bFirst || std::fabs(z.p[2 * k] - vExpect[0][0]) < 3e-3;
        bLast = bLast || std::fabs(z.p[2 * k] - vExpect.back()[0]) < 3e-3;
    }
    EXPECT_TRUE(bFirst) << "the pair accepted before the failure stays";
    EXPECT_TRUE(bLast);
}

TEST_F(GrCurveCurve, LiesOnAndDuplicateCurves)
{
    CurvePtr a = Cubic({{0, 0, 0, 1}, {0.3, 0.2, 0, 1}, {0.6, -0.1, 0, 1}, {1, 0.1, 0, 1}});
    NW_CURVE* pzRev = nullptr;
    ASSERT_EQ(0, nwRevNbs(a.get(), &pzRev));
    CurvePtr rev(pzRev);
    int32_t iDup = 0;
    ASSERT_EQ(0, gr_CheckDuplicateNbs2(kTol3, kD, a.get(), rev.get(), &iDup));
    EXPECT_EQ(1, iDup);
    int32_t iOn = 0;
    double s = 0, e = 0;
    ASSERT_EQ(0, gr_CheckOnNbs2(kTol3, kD, a.get(), rev.get(), &iOn, &s, &e));
    EXPECT_EQ(1, iOn);
    EXPECT_GT(s, e) << "the reverse is met backwards";

    NW_CURVE* pzMid = nullptr;
    const ZB_TOL zTol = {kTol3[0], kTol3[1], kTol3[2]};
    ASSERT_EQ(0, nwTrmNbs(&zTol, 0.3, 0.6, a.get(), &pzMid));
    CurvePtr mid(pzMid);
    ASSERT_EQ(0, gr_CheckOnNbs2(kTol3, kD, mid.get(), a.get(), &iOn, &s, &e));
    EXPECT_EQ(1, iOn);
    EXPECT_NEAR(0.3, s, 1e-4);
    EXPECT_NEAR(0.6, e, 1e-4);
    ASSERT_EQ(0, gr_CheckDuplicateNbs2(kTol3, kD, mid.get(), a.get(), &iDup));
    EXPECT_EQ(0, iDup);
    ASSERT_EQ(0, gr_CheckOnNbs2(kTol3, kD, a.get(), mid.get(), &iOn, nullptr, nullptr));
    EXPECT_EQ(0, iOn);
    EXPECT_EQ(1, gr_CheckOnNbs(kTol3, kD, a.get(), mid.get(), nullptr));

    // Equal parameters make a degenerate piece, not a division.
    int iSame = -1;
    ASSERT_EQ(0, st_PartOfCrvsAreSame(kTol3, kD, a.get(), 0.4, 0.4, a.get(), 0.4, 0.4, 0, &iSame));
    EXPECT_EQ(1, iSame);
    ASSERT_EQ(0, st_PartOfCrvsAreSame(kTol3, kD, a.get(), 0.4, 0.4, mid.get(), 0.3, 0.6, 0, &iSame));
    EXPECT_EQ(0, iSame);
}

TEST_F(GrCurveCurve, ParallelAndDegenerateInputsGiveAnswersNotFaults)
{
    // Parallel straight curves: the line-line distance, no division by a
    // zero cross product.
    CurvePtr l1 = Line({0, 0, 0}, {1, 0, 0}), l2 = Line({0.2, 0.5 * kD, 0}, {1.5, 0.5 * kD, 0});
    std::vector<std::array<double, 2>> v;
    ASSERT_EQ(0, Run(l1.get(), l2.get(), kNoJoint, &v));
    ASSERT_FALSE(v.empty());
    for (const auto& p : v)
        EXPECT_LT(PairDist(l1.get(), l2.get(), p[0], p[1]), kD);
    CurvePtr far = Line({0, 1, 0}, {1, 1, 0});
    ASSERT_EQ(0, Run(l1.get(), far.get(), kNoJoint, &v));
    EXPECT_TRUE(v.empty());

    // A curve collapsed to one point (zero chord lengths) on a line.
    CurvePtr dot = Cubic({{0.5, 0, 0, 1}, {0.5, 0, 0, 1}, {0.5, 0, 0, 1}, {0.5, 0, 0, 1}});
    int32_t n = 8;
    double ad[16];
    const int iRc = gr_ItNbNb3(kTol3, 1e-6, kD, kD, -1.0, dot.get(), l1.get(), &n, ad);
    ASSERT_EQ(0, iRc);
    ASSERT_EQ(1, n);
    EXPECT_NEAR(0.5, ad[1], 1e-3);
}

TEST_F(GrCurveCurve, LensJoinedAtBothEndsHasNoIntersection)
{
    CurvePtr upper = Cubic({{0, 0, 0, 1}, {0.3, 0.3, 0, 1}, {0.7, 0.3, 0, 1}, {1, 0, 0, 1}});
    CurvePtr lower = Cubic({{0, 0, 0, 1}, {0.3, -0.2, 0, 1}, {0.7, -0.2, 0, 1}, {1, 0, 0, 1}});
    const ConnectionFlags zBoth = {{1, 0, 0, 1}};
    std::vector<std::array<double, 2>> v;
    ASSERT_EQ(0, Run(upper.get(), lower.get(), zBoth, &v));
    EXPECT_TRUE(v.empty());
    // The same lens with a dent that crosses the other curve once in the middle.
    CurvePtr dented = Cubic({{0, 0, 0, 1}, {0.3, -0.2, 0, 1}, {0.5, 1.2, 0, 1}, {0.7, -0.2, 0, 1}, {1, 0, 0, 1}});
    const auto vExpect = BruteForce(upper.get(), dented.get(), 5e-4);
    ASSERT_EQ(0, Run(upper.get(), dented.get(), zBoth, &v));
    int nInner = 0;
    for (const auto& e : vExpect)
        if (e[0] > 0.01 && e[0] < 0.99) {
            ++nInner;
            bool bFound = false;
            for (const auto& p : v)
                bFound = bFound || std::fabs(p[0] - e[0]) < 3e-3;
            EXPECT_TRUE(bFound) << "misses tA " << e[0];
        }
    EXPECT_EQ(2, nInner);
    EXPECT_EQ(2u, v.size());
}

TEST_F(GrCurveCurve, RandomJoinedPairsMatchBruteForceAwayFromTheJoint)
{
    std::mt19937 g(99);
    int nExpected = 0;
    const ConnectionFlags zEndStart = {{0, 0, 1, 0}};
    for (int iCase = 0; iCase < 12; ++iCase) {
        CurvePtr a = RandomCubic(g, 5 + iCase % 3, false);
        // B starts at A's end and runs back across A.
        double PA[3] = {0, 0, 0};
        gr_gtptvc(kTol3, 0, 1.0, a.get(), PA, nullptr, nullptr);
        std::uniform_real_distribution<double> y(-0.5, 0.5);
        const int nB = 5 + iCase % 2;
        std::vector<V4> vB = {{PA[0], PA[1], PA[2], 1.0}};
        for (int i = 1; i < nB; ++i)
            vB.push_back({1.0 - double(i) / (nB - 1), y(g), 0.0, 1.0});
        CurvePtr bb = Cubic(vB);
        const auto vExpect = BruteForce(a.get(), bb.get(), 5e-4);
        std::vector<std::array<double, 2>> vGot;
        ASSERT_EQ(0, Run(a.get(), bb.get(), zEndStart, &vGot)) << iCase;
        for (const auto& p : vGot)
            EXPECT_LT(PairDist(a.get(), bb.get(), p[0], p[1]), kD) << iCase;
        for (const auto& e : vExpect) {
            double P[3] = {0, 0, 0};
            gr_gtptvc(kTol3, 0, e[0], a.get(), P, nullptr, nullptr);
            if (Dist(P, PA) < 0.02)
                continue;
            ++nExpected;
            bool bFound = false;
            for (const auto& p : vGot)
                bFound = bFound || std::fabs(p[0] - e[0]) < 3e-3;
            EXPECT_TRUE(bFound) << "case " << iCase << " misses tA " << e[0];
        }
        for (const auto& p : vGot) {
            double P[3] = {0, 0, 0};
            gr_gtptvc(kTol3, 0, p[0], a.get(), P, nullptr, nullptr);
            EXPECT_GT(Dist(P, PA), kD) << "case " << iCase << ": the joint is reported";
        }
    }
    EXPECT_GT(nExpected, 5);
}

TEST_F(GrCurveCurve, CoincidentStretchIsThinnedAndJointStretchExcluded)
{
    CurvePtr a = Line({0, 0, 0}, {1, 0, 0}, 4);
    CurvePtr b = Line({0.2, 0, 0}, {0.8, 0, 0}, 3);
    // Four pairs along the common stretch: only its two ends remain.
    double ad[8] = {0.2, 0.0, 0.4, 1.0 / 3, 0.6, 2.0 / 3, 0.8, 1.0};
    int32_t n = 4;
    ASSERT_EQ(0, st_CullIntersectionPointOnSameCrvRange(kTol3, kD, a.get(), b.get(), 0, &n, ad));
    ASSERT_EQ(2, n);
    EXPECT_DOUBLE_EQ(0.2, ad[0]);
    EXPECT_DOUBLE_EQ(0.8, ad[2]);

    // B starts at A's start and runs along it: every pair linked to the
    // joint by a coincident stretch goes.
    CurvePtr along = Line({0, 0, 0}, {0.6, 0, 0}, 3);
    const double adPairs[6] = {0.1, 1.0 / 6, 0.3, 0.5, 0.6, 1.0};
    int32_t nOut = -1;
    TsArray<double> z;
    ASSERT_EQ(0, st_ExcludeIntersectionAtConnection(kTol3, kD, kD, a.get(), along.get(), 0, 0, 3, 1, adPairs, &nOut,
                                                    z.Out()));
    ASSERT_EQ(1, nOut) << "only the pair at B's free end stays";
    EXPECT_DOUBLE_EQ(0.6, z.p[0]);
}

TEST_F(GrCurveCurve, StretchRunningTogetherFromAJointEndsWhereTheyPart)
{
    // B leaves A's start along A for 0.3 and then turns away.
    CurvePtr a = Line({0, 0, 0}, {1, 0, 0}, 4);
    CurvePtr b = MakeCurve(2, {{0, 0, 0, 1}, {0.3, 0, 0, 1}, {0.5, 0.4, 0, 1}}, {0, 0, 0.5, 1, 1});
    const ConnectionFlags zStartStart = {{1, 0, 0, 0}};
    const auto Context = [](int32_t iOverlap) {
        ::CurveIntersectionOptions z = {{1, 1, 1, 1, iOverlap, 0}};
        return GrgGeometryRoutines(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0, z, 0.0, 0,
                                   nullptr);
    };
    for (int32_t iOverlap = 0; iOverlap < 2; ++iOverlap) {
        const GrgGeometryRoutines zCtx = Context(iOverlap);
        int32_t n = -1;
        TsArray<double> z;
        ASSERT_EQ(0, gr_CheckIntersectionOf2Curves(&zCtx, kTol3, 1e-6, 1.0, kD, a.get(), b.get(), zStartStart, &n,
                                                   z.Out()));
        if (iOverlap == 0) {
            EXPECT_EQ(0, n) << "the stretch belongs to the joint";
        } else {
            ASSERT_EQ(1, n);
            EXPECT_NEAR(0.3, z.p[0], 5e-3);
            EXPECT_NEAR(0.5, z.p[1], 1e-2);
        }
    }
}

// A control point that is NaN, infinite or far beyond any model makes
// boxes that pass every overlap test and never shrink: the search must end
// with a code instead of halving to its depth limit in every branch.
TEST_F(GrCurveCurve, NonFiniteControlPointsEndTheSearchWithACode)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* acName;
        int iPoint;  // the control point of the bent curve, -1 none
        int iCoord;
        double dValue;
    };
    const Case azCase[] = {
        {"clean", -1, 0, 0.0},
        {"NaN inner point", 1, 1, dNaN},
        {"NaN end point", 0, 0, dNaN},
        {"infinite inner point", 2, 0, dInf},
        {"minus infinite end point", 3, 1, -dInf},
        {"1e300 inner point", 1, 0, 1e300},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr a = Cubic({{0, 0, 0, 1}, {0.3, 0.2, 0, 1}, {0.7, -0.2, 0, 1}, {1, 0, 0, 1}});
        CurvePtr b = Cubic({{0.5, -1, 0, 1}, {0.52, -0.3, 0, 1}, {0.48, 0.3, 0, 1}, {0.5, 1, 0, 1}});
        if (c.iPoint >= 0)
            a->cpnt[4 * c.iPoint + c.iCoord] = c.dValue;
        const bool bClean = c.iPoint < 0;
        {
            const axtest::TestDeadline zDeadline(20.0, c.acName);
            int32_t n = 8;
            double ad[16];
            const int iRc = gr_ItNbNb3(kTol3, 1e-6, kD, kD, -1.0, a.get(), b.get(), &n, ad);
            EXPECT_EQ(bClean, iRc == 0) << iRc;
            EXPECT_EQ(bClean ? 1 : 0, n);
            std::vector<std::array<double, 2>> v;
            EXPECT_EQ(bClean, Run(a.get(), b.get(), kNoJoint, &v) == 0);
            EXPECT_EQ(bClean ? 1u : 0u, v.size());
        }
        erClear();
    }
}

// A cubic over [3, 8] and one over [-2, 0.5], each a record of a line: the
// diagonals of the square [0, 4]^2 cross once, at (2, 2), in the middle of
// both parameter ranges.
TEST_F(GrCurveCurve, LinesOverOtherParameterRangesCrossInTheirMiddles)
{
    const std::vector<V4> vA = {{0, 0, 0, 1}, {1, 1, 0, 1}, {3, 3, 0, 1}, {4, 4, 0, 1}};
    const std::vector<V4> vB = {{0, 4, 0, 1}, {4.0 / 3, 8.0 / 3, 0, 1}, {8.0 / 3, 4.0 / 3, 0, 1}, {4, 0, 0, 1}};
    CurvePtr a = MakeCurve(4, vA, {3, 3, 3, 3, 8, 8, 8, 8});
    CurvePtr b = MakeCurve(4, vB, {-2, -2, -2, -2, 0.5, 0.5, 0.5, 0.5});
    int32_t n = -1;
    TsArray<double> zPairs;
    ASSERT_EQ(0, gr_CheckIntersectionOf2Curves(nullptr, kTol3, 1e-6, 1.0, 1e-4, a.get(), b.get(), kNoJoint, &n,
                                               zPairs.Out()));
    ASSERT_EQ(1, n);
    double PA[3], PB[3];
    gr_gtptvc(kTol3, 0, zPairs.p[0], a.get(), PA, nullptr, nullptr);
    gr_gtptvc(kTol3, 0, zPairs.p[1], b.get(), PB, nullptr, nullptr);
    EXPECT_NEAR(2.0, PA[0], 1e-6);
    EXPECT_NEAR(2.0, PA[1], 1e-6);
    EXPECT_LT(Dist(PA, PB), 1e-6);
    // Both reach (2, 2) at the middle of their ranges (A's poles 0, 1, 3, 4
    // are symmetric about it).
    EXPECT_NEAR(5.5, zPairs.p[0], 1e-6);
    EXPECT_NEAR(-0.75, zPairs.p[1], 1e-6);
}
