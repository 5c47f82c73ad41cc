// Conic pieces built in the asked direction, the short-piece status, and the
// arc interval and sense from three reference angles.
#include "vuq_intersect/analytic_plane/int_CircleType.h"
#include "vuq_intersect/analytic_plane/int_CrConic.h"

#include "vuq_intersect/analytic_plane/AnalyticPlaneTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using aptest::At;
using aptest::CurveHolder;
using aptest::ExpectNear;
using aptest::kTol;
using aptest::P3;

const double kO[3] = {0, 0, 0}, kX[3] = {1, 0, 0}, kY[3] = {0, 1, 0};

TEST(CrConic, PiecesRunTheAskedWayBetweenHandWorkedEnds)
{
    using Build = std::function<int(int, NW_CURVE**, int*)>;
    struct Case {
        const char* acName;
        Build build;
        P3 first, last;  // ends of the interval in parameter order
        bool bShort;
    };
    const double c = std::cos(0.7), s = std::sin(0.7);
    const Case aCase[] = {
        {"line", [](int r, NW_CURVE** pp, int* ps) { return int_CrLine(kTol, kO, kX, -1.0, 2.0, r, pp, ps); },
         {-1, 0, 0}, {2, 0, 0}, false},
        {"degenerate line", [](int r, NW_CURVE** pp, int* ps) { return int_CrLine(kTol, kO, kX, 1.5, 1.5, r, pp, ps); },
         {1.5, 0, 0}, {1.5, 0, 0}, true},
        {"quarter circle of radius 2",
         [](int r, NW_CURVE** pp, int* ps) { return int_CrCir(kTol, kO, kX, kY, 2.0, 0.0, M_PI / 2, r, pp, ps); },
         {2, 0, 0}, {0, 2, 0}, false},
        {"ellipse 3 by 1 from 0 to 0.7",
         [](int r, NW_CURVE** pp, int* ps) { return int_CrEll(kTol, kO, kX, kY, 3.0, 1.0, 0.0, 0.7, r, pp, ps); },
         {3, 0, 0}, {3 * c, s, 0}, false},
        {"parabola y = 0.5 x^2",
         [](int r, NW_CURVE** pp, int* ps) { return int_CrPar(kTol, kO, kX, kY, 0.5, -1.0, 2.0, r, pp, ps); },
         {-1, 0.5, 0}, {2, 2, 0}, false},
        {"hyperbola 2 sec, 1 tan",
         [](int r, NW_CURVE** pp, int* ps) { return int_CrHyp(kTol, kO, kX, kY, 2.0, 1.0, -0.5, 0.7, r, pp, ps); },
         {2 / std::cos(0.5), -std::tan(0.5), 0}, {2 / c, std::tan(0.7), 0}, false},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        for (const int iReverse : {-1, 1}) {
            CurveHolder h;
            int iStatus = 7;
            ASSERT_EQ(0, k.build(iReverse, &h.p, &iStatus));
            ASSERT_NE(nullptr, h.p);
            EXPECT_EQ(k.bShort ? 2 : 7, iStatus);
            ExpectNear(iReverse == 1 ? k.last : k.first, At(h.p, 0.0), 1e-9, "start");
            ExpectNear(iReverse == 1 ? k.first : k.last, At(h.p, 1.0), 1e-9, "end");
        }
    }
}

TEST(CrConic, FullCircleAndShortArcs)
{
    {
        CurveHolder h;
        int iStatus = 0;
        ASSERT_EQ(0, int_CrCir(kTol, kO, kX, kY, 1.0, 0.0, 2 * M_PI, -1, &h.p, &iStatus));
        EXPECT_EQ(0, iStatus);
        ExpectNear({1, 0, 0}, At(h.p, 0.0), 1e-9, "start");
        ExpectNear({1, 0, 0}, At(h.p, 1.0), 1e-9, "end");
        for (const double s : {0.2, 0.5, 0.9}) {
            const P3 p = At(h.p, s);
            EXPECT_NEAR(1.0, std::hypot(p[0], p[1]), 1e-9);
        }
    }
    // A whole turn shorter than the fitting tolerance is still built.
    const double r = 0.9 * kTol[2] / (2 * M_PI);
    CurveHolder h;
    int iStatus = 1;
    ASSERT_EQ(0, int_CrCir(kTol, kO, kX, kY, r, 0.0, 2 * M_PI, -1, &h.p, &iStatus));
    EXPECT_EQ(2, iStatus);
    ASSERT_NE(nullptr, h.p);
}

TEST(CrConic, FailedFormLeavesOutputAndStatus)
{
    erClear();
    NW_CURVE* pz = nullptr;
    int iStatus = 5;
    const P3 zero = {0, 0, 0};
    // A zero direction cannot be made unit: the form is refused.
    EXPECT_EQ(1, int_CrCir(kTol, kO, zero.data(), kY, 1.0, 0.0, 1e-9, -1, &pz, &iStatus));
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(5, iStatus);
    EXPECT_EQ(5, int_CrLine(kTol, kO, kX, 0.0, 1.0, -1, nullptr, &iStatus));
    erClear();
}

TEST(CircleType, IntervalAndSenseFromThreeAngles)
{
    const double k2Pi = 2 * M_PI;
    struct Case {
        const char* acName;
        double s, m, e;
        double dArc0, dArc1;
        int iKind;
    };
    const Case aCase[] = {
        {"increasing", 0.1, 0.5, 0.9, 0.1, 0.9, -1},
        {"decreasing", 0.9, 0.5, 0.1, 0.1, 0.9, 1},
        {"through zero going up", 6.0, 0.2, 0.5, 6.0, 0.5 + k2Pi, -1},
        {"through zero going down", 0.5, 0.2, 6.0, 6.0, 0.5 + k2Pi, 1},
        {"angles a turn apart reduce first", 0.1 + k2Pi, 0.5 - k2Pi, 0.9 + 2 * k2Pi, 0.1, 0.9, -1},
        {"middle on the end", 0.1, 0.9, 0.9 + 1e-4, 0.1, 0.9 + 1e-4, 0},
        {"all three on one point", 1.0, 1.0 + 1e-4, 1.0 + k2Pi - 1e-4, 1.0, 1.0, 2},
    };
    const P3 c = {0, 0, 0}, n = {0, 0, 1};
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.acName);
        double a0 = -1, a1 = -1;
        int iKind = 99;
        const P3 mid = {std::cos(k.m), std::sin(k.m), 0}, tan = {-std::sin(k.m), std::cos(k.m), 0};
        ASSERT_EQ(0, int_CircleType(kTol[2], k.s, k.m, k.e, 1.0, c.data(), n.data(), mid.data(), tan.data(), &a0,
                                    &a1, &iKind));
        EXPECT_NEAR(k.dArc0, a0, 1e-12);
        EXPECT_NEAR(k.dArc1, a1, 1e-12);
        EXPECT_EQ(k.iKind, iKind);
    }
}

TEST(CircleType, ClosedReferenceTakesItsSenseFromTheMiddleTangent)
{
    const P3 c = {1, 1, 0}, n = {0, 0, 1};
    const P3 mid = {1, 3, 0};  // radius 2, angle pi/2
    struct Case {
        P3 tangent;
        int iKindIn, iKind;
    };
    const Case aCase[] = {{{-1, 0, 0}, 7, -1}, {{1, 0, 0}, 7, 1}, {{0, 1, 0}, 7, 7}};
    for (const Case& k : aCase) {
        double a0 = 0, a1 = 0;
        int iKind = k.iKindIn;
        // Ends 1e-4 of arc length apart on radius 2 count as one point.
        ASSERT_EQ(0, int_CircleType(kTol[2], 0.3, M_PI / 2, 0.3 + 0.5e-4, 2.0, c.data(), n.data(), mid.data(),
                                    k.tangent.data(), &a0, &a1, &iKind));
        EXPECT_DOUBLE_EQ(0.3, a0);
        EXPECT_DOUBLE_EQ(0.3 + 2 * M_PI, a1);
        EXPECT_EQ(k.iKind, iKind);
    }
}

} // namespace
