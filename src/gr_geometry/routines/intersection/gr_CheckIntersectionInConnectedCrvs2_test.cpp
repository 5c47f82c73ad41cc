// Intersections between the pieces of a chain: joints are not crossings,
// a chain end resting on its neighbour is, closed chains join first and
// last, and one failed pair of pieces leaves the others' results alone.
#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "gr_geometry/routines/intersection/gr_CheckIntersectionInConnectedCrvs2.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

using namespace grtest;

namespace {

const double kD = 1e-3;

struct Chain {
    std::vector<CurvePtr> v;
    std::vector<NW_CURVE*> Raw()
    {
        std::vector<NW_CURVE*> r;
        for (auto& c : v)
            r.push_back(c.get());
        return r;
    }
};

struct Out {
    int32_t n = -1;
    int32_t nFailed = -1;
    TsArray<int32_t> zIdx;
    TsArray<double> zPairs;
};

int RunChain(Chain& z, int bValidate, NW_CURVE* pzUncut, int bClosed, Out* p, int32_t nLimit = 100)
{
    std::vector<NW_CURVE*> r = z.Raw();
    erClear();
    const int iRc = gr_CheckIntersectionInConnectedCrvs3(nullptr, kTol3, 1e-6, 1.0, kD, kD,
                                                         static_cast<int32_t>(r.size()), r.data(), bValidate,
                                                         pzUncut, bClosed, 0, nLimit, &p->n, p->zIdx.Out(),
                                                         p->zPairs.Out(), &p->nFailed);
    erClear();
    return iRc;
}

V3 At(NW_CURVE* c, double t)
{
    V3 p{0, 0, 0};
    gr_gtptvc(kTol3, 0, t, c, p.data(), nullptr, nullptr);
    return p;
}

} // namespace

TEST(GrConnectedCrvs, JointsAreNotIntersections)
{
    Chain z;
    z.v.push_back(Line({0, 0, 0}, {1, 0, 0}, 2, 0.0, 0.5));
    z.v.push_back(Line({1, 0, 0}, {1, 1, 0}, 2, 0.5, 0.7));
    z.v.push_back(Line({1, 1, 0}, {0, 1, 0}, 2, 0.7, 1.0));
    Out o;
    ASSERT_EQ(0, RunChain(z, 0, nullptr, 0, &o));
    EXPECT_EQ(0, o.n);
    EXPECT_EQ(0, o.nFailed);
    EXPECT_EQ(nullptr, o.zPairs.p);
    EXPECT_EQ(nullptr, o.zIdx.p);
}

TEST(GrConnectedCrvs, CrossingPiecesGiveTheirIndicesAndParameters)
{
    // A bow tie: pieces 0 and 2 cross at (1, 1).
    Chain z;
    z.v.push_back(Line({0, 0, 0}, {2, 2, 0}, 2, 0.0, 1.0));
    z.v.push_back(Line({2, 2, 0}, {2, 0, 0}, 2, 1.0, 2.0));
    z.v.push_back(Line({2, 0, 0}, {0, 2, 0}, 2, 2.0, 3.0));
    Out o;
    ASSERT_EQ(0, RunChain(z, 0, nullptr, 0, &o));
    ASSERT_EQ(1, o.n);
    EXPECT_EQ(0, o.zIdx.p[0]);
    EXPECT_EQ(2, o.zIdx.p[1]);
    EXPECT_NEAR(0.5, o.zPairs.p[0], 1e-4);
    EXPECT_NEAR(2.5, o.zPairs.p[1], 1e-4);
}

TEST(GrConnectedCrvs, ChainStartRestingOnTheSecondPiece)
{
    // A starts at (1, 0), which lies on B away from their joint at (0, 1).
    Chain z;
    z.v.push_back(Line({1, 0, 0}, {0, 1, 0}, 2, 0.0, 1.0));
    z.v.push_back(MakeCurve(2, {{0, 1, 0, 1}, {0, 0, 0, 1}, {2, 0, 0, 1}}, {1, 1, 1.5, 2, 2}));
    Out o;
    ASSERT_EQ(0, RunChain(z, 0, nullptr, 0, &o));
    ASSERT_EQ(1, o.n);
    EXPECT_NEAR(0.0, o.zPairs.p[0], 1e-6);
    const V3 q = At(z.v[1].get(), o.zPairs.p[1]);
    EXPECT_NEAR(1.0, q[0], 1e-4);
    EXPECT_NEAR(0.0, q[1], 1e-4);
}

TEST(GrConnectedCrvs, ClosedChainJoinsFirstAndLast)
{
    // The four sides of a square: the last ends where the first begins.
    Chain z;
    z.v.push_back(Line({0, 0, 0}, {1, 0, 0}, 2, 0.0, 1.0));
    z.v.push_back(Line({1, 0, 0}, {1, 1, 0}, 2, 1.0, 2.0));
    z.v.push_back(Line({1, 1, 0}, {0, 1, 0}, 2, 2.0, 3.0));
    z.v.push_back(Line({0, 1, 0}, {0, 0, 0}, 2, 3.0, 4.0));
    Out o;
    ASSERT_EQ(0, RunChain(z, 0, nullptr, 1, &o));
    EXPECT_EQ(0, o.n);
    // Told the chain is open, the common point of first and last is a touch.
    Out o2;
    ASSERT_EQ(0, RunChain(z, 0, nullptr, 0, &o2));
    ASSERT_EQ(1, o2.n);
    EXPECT_EQ(0, o2.zIdx.p[0]);
    EXPECT_EQ(3, o2.zIdx.p[1]);
    // Validated against the closed uncut square it is the same place.
    CurvePtr sq = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {0, 0, 0, 1}},
                            {0, 0, 1, 2, 3, 4, 4});
    Out o3;
    ASSERT_EQ(0, RunChain(z, 1, sq.get(), 1, &o3));
    EXPECT_EQ(0, o3.n);
}

TEST(GrConnectedCrvs, FailedPairKeepsAcceptedIntersections)
{
    // Pieces 0 and 2 cross at t = (0.5, 2.5); piece 3 crosses pieces 0 and 1
    // later in the scan. The uncut curve given for validation ends at 3, so
    // those later crossings cannot be measured on it: they are left out and
    // counted, and the first crossing stays.
    Chain z;
    z.v.push_back(Line({0, 0, 0}, {2, 2, 0}, 2, 0.0, 1.0));
    z.v.push_back(Line({2, 2, 0}, {2, 0, 0}, 2, 1.0, 2.0));
    z.v.push_back(Line({2, 0, 0}, {0, 2, 0}, 2, 2.0, 3.0));
    z.v.push_back(Line({0, 2, 0}, {4, 1, 0}, 2, 3.0, 4.0));
    CurvePtr uncut = MakeCurve(2, {{0, 0, 0, 1}, {2, 2, 0, 1}, {2, 0, 0, 1}, {0, 2, 0, 1}}, {0, 0, 1, 2, 3, 3});
    Out o;
    ASSERT_EQ(0, RunChain(z, 1, uncut.get(), 0, &o));
    ASSERT_EQ(1, o.n);
    EXPECT_EQ(2, o.nFailed);
    EXPECT_EQ(0, o.zIdx.p[0]);
    EXPECT_EQ(2, o.zIdx.p[1]);
    EXPECT_NEAR(0.5, o.zPairs.p[0], 1e-4);
    EXPECT_NEAR(2.5, o.zPairs.p[1], 1e-4);
}

TEST(GrConnectedCrvs, LimitIsLookedAtAfterEachPairOfPieces)
{
    // Piece 2 dips through piece 0 and back; piece 3 crosses it once more.
    Chain z;
    z.v.push_back(Line({0, 0, 0}, {4, 0, 0}, 2, 0.0, 1.0));
    z.v.push_back(Line({4, 0, 0}, {4, 1, 0}, 2, 1.0, 2.0));
    z.v.push_back(MakeCurve(2, {{4, 1, 0, 1}, {3, -1, 0, 1}, {2, 1, 0, 1}}, {2, 2, 2.5, 3, 3}));
    z.v.push_back(Line({2, 1, 0}, {1.5, -1, 0}, 2, 3.0, 4.0));
    Out oAll, oLimited;
    ASSERT_EQ(0, RunChain(z, 0, nullptr, 0, &oAll));
    EXPECT_EQ(3, oAll.n);
    // Past the limit the rest of piece 0's partners is skipped, but the
    // batch that crossed it is kept whole.
    ASSERT_EQ(0, RunChain(z, 0, nullptr, 0, &oLimited, 1));
    ASSERT_EQ(2, oLimited.n);
    for (int i = 0; i < oLimited.n; ++i) {
        EXPECT_EQ(0, oLimited.zIdx.p[2 * i]);
        EXPECT_EQ(2, oLimited.zIdx.p[2 * i + 1]);
    }
}

TEST(GrConnectedCrvs, MissingArgumentsAreRefused)
{
    Chain z;
    z.v.push_back(Line({0, 0, 0}, {1, 0, 0}));
    std::vector<NW_CURVE*> r = z.Raw();
    int32_t n = 0;
    EXPECT_EQ(1, gr_CheckIntersectionInConnectedCrvs2(nullptr, kTol3, 1e-6, 1.0, kD, kD, 1, r.data(), 0, nullptr, 0,
                                                      0, 100, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, gr_CheckIntersectionInConnectedCrvs2(nullptr, kTol3, 1e-6, 1.0, kD, kD, 1, r.data(), 1, nullptr, 0,
                                                      0, 100, &n, nullptr, nullptr));
    EXPECT_EQ(1, gr_CheckIntersectionInConnectedCrvs2(nullptr, kTol3, 1e-6, 1.0, kD, kD, 1, nullptr, 0, nullptr, 0,
                                                      0, 100, &n, nullptr, nullptr));
    erClear();
}
