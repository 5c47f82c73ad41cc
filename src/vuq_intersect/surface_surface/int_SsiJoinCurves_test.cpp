// Pieces joined where their ends meet: two ends of two curves that meet
// only each other become one point of one curve, whatever the pieces'
// directions; three ends at one point (crossing branches) stay apart; a
// curve whose own ends meet closes exactly.
#include "vuq_intersect/surface_surface/int_SsiJoinCurves.h"

#include "vuq_intersect/surface_surface/SsiPairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace ssitest;

// A quarter of the unit circle in z = 0 from angle a0 to a0 + pi / 2
// (reversed: the other way round), its end moved by dGap along z.
NW_CURVE* Quarter(double a0, bool bReversed, double dGap = 0.0)
{
    const double h = std::sqrt(0.5);
    double a[3][4] = {{std::cos(a0), std::sin(a0), 0, 1},
                      {std::cos(a0) - std::sin(a0), std::sin(a0) + std::cos(a0), 0, h},
                      {-std::sin(a0), std::cos(a0), dGap, 1}};
    if (bReversed)
        std::swap(a[0], a[2]);
    std::vector<double> v;
    for (const auto& q : a)
        v.insert(v.end(), {q[0] * q[3], q[1] * q[3], q[2] * q[3], q[3]});
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, v.data(), adKnot, 3, 1, &p));
    return p;
}

struct Curves {
    std::vector<NW_CURVE*> v;
    ~Curves()
    {
        for (NW_CURVE*& p : v)
            nwFreNbs(&p);
    }
};

TEST(SsiJoinCurves, PiecesMeetingInPairsBecomeOneCurve)
{
    const double kJoin = 2e-3;
    const struct {
        const char* acName;
        std::vector<std::pair<double, bool>> vPiece; // start angle, reversed
        double dGap;                                 // of the last piece's end
        size_t nCurve;
        bool bClosed; // the first curve
    } azCase[] = {
        {"HalfCircleInOrder", {{0, false}, {M_PI / 2, false}}, 0.0, 1, false},
        {"HalfCircleBothReversed", {{0, true}, {M_PI / 2, true}}, 0.0, 1, false},
        {"HalfCircleHeadToHead", {{0, false}, {M_PI / 2, true}}, 0.0, 1, false},
        {"FullCircleShuffled", {{M_PI, false}, {0, true}, {3 * M_PI / 2, false}, {M_PI / 2, true}}, 0.0, 1, true},
        {"FullCircleWithinTheGap", {{0, false}, {M_PI / 2, false}, {M_PI, false}, {3 * M_PI / 2, false}}, 1e-3, 1,
         true},
        {"GapTooWide", {{0, false}, {M_PI / 2 + 0.01, false}}, 0.0, 2, false},
        // Three quarters from angle 0 to pi / 2 (two of them the same):
        // three ends at each point.
        {"CrossingBranches", {{0, false}, {0, true}, {0, false}}, 0.0, 3, false},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        Curves z;
        for (size_t i = 0; i < c.vPiece.size(); ++i)
            z.v.push_back(Quarter(c.vPiece[i].first, c.vPiece[i].second, i + 1 == c.vPiece.size() ? c.dGap : 0.0));
        ASSERT_EQ(0, int_SsiJoinCurvesAtEnds(aptest::kTol, kJoin, &z.v));
        ASSERT_EQ(c.nCurve, z.v.size());
        double dLength = 0.0;
        for (NW_CURVE* p : z.v)
            dLength += Length(p);
        EXPECT_NEAR(M_PI / 2 * c.vPiece.size(), dLength, 1e-2);
        const P3 a = aptest::At(z.v[0], 0.0), b = aptest::At(z.v[0], 1.0);
        EXPECT_EQ(c.bClosed, Dist(a, b) == 0.0) << Dist(a, b);
        // Every sample of a joined curve stays on the circle (the joint may
        // move by half the gap).
        for (const P3& p : Samples(z.v[0], 200)) {
            EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-9);
            EXPECT_LE(std::fabs(p[2]), c.dGap);
        }
    }
}

TEST(SsiJoinCurves, NullInputIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, int_SsiJoinCurvesAtEnds(aptest::kTol, 1e-3, nullptr));
    std::vector<NW_CURVE*> v{nullptr};
    EXPECT_EQ(1, int_SsiJoinCurvesAtEnds(aptest::kTol, 1e-3, &v));
    EXPECT_TRUE(zLog.Has("int_SsiJoinCurvesAtEnds", "NULL pointer"));
}

} // namespace
