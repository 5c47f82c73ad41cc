/*
 * Checks ap_CalculateScalarData, which finds the angles a revolved surface spans in a given frame,
 * on half cylinders and a cone built by the test support. Successful calls are compared with known
 * start and end angles, while a refused call is judged by its return code, its untouched outputs
 * and the error count. The last test passes a null and an empty surface to the four nfClNf
 * calculations and expects the same code from each, pushed under the function's own name.
 */
#include "nurbs/analysis/na_revolved_range.h"

#include "nurbs/analysis/RevolvedSurfaceTestSupport.h"
#include "nurbs/analysis/nfClNfCn.h"
#include "nurbs/analysis/nfClNfCy.h"
#include "nurbs/analysis/nfClNfSp.h"
#include "nurbs/analysis/nfClNfTr.h"

#include <gtest/gtest.h>

#include <functional>

using namespace revtest;

namespace {

class RevolvedRangeTest : public EvalTest {};

const double O[3] = {0, 0, 0}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Zax[3] = {0, 0, 1};

// The swept line lies at distance 2 from the z axis and is 3 high, so no point of it is on the
// axis and its angle is defined all along.
SurfacePtr HalfCylinder(int iRotDir, double dAngle = M_PI)
{
    return InDirection(Revolve(Line({2, 0, 0}, {2, 0, 3}), {0, 0, 0}, {0, 0, 1}, dAngle), iRotDir);
}

} // namespace

TEST_F(RevolvedRangeTest, BoundaryPointsGiveTheAngularRange)
{
    struct Case {
        const char* acName;
        int iRotDir;
        bool bRange;
        double adRange[2];
        double dBgn, dEnd;
    } aCase[] = {
        {"half cylinder, range given", 1, true, {0, M_PI}, 0, M_PI},
        {"turned the other way", 0, true, {0, M_PI}, 0, M_PI},
        {"no range", 1, false, {0, 0}, 0, M_PI},
        // The computed range is moved by whole turns onto the given one.
        {"given a turn on", 1, true, {2 * M_PI, 3 * M_PI}, 2 * M_PI, 3 * M_PI},
        {"given a turn back", 0, true, {-2 * M_PI, -M_PI}, -2 * M_PI, -M_PI},
        // A given range wider than the points widens the result.
        {"wider range", 1, true, {-0.5, M_PI}, -0.5, M_PI},
    };
    for (const Case& c : aCase) {
        SurfacePtr s = HalfCylinder(c.iRotDir);
        // -9 matches none of the expected ends, so an output left unwritten fails the comparisons.
        double dBgn = -9, dEnd = -9;
        ASSERT_EQ(0, ap_CalculateScalarData(kPair, O, X, Y, Zax, s.get(), c.bRange ? c.adRange : nullptr, &dBgn,
                                            &dEnd))
            << c.acName;
        EXPECT_NEAR(c.dBgn, dBgn, 1e-12) << c.acName;
        EXPECT_NEAR(c.dEnd, dEnd, 1e-12) << c.acName;
        // The boundary curves stay with the surface.
        EXPECT_NE(nullptr, s->u0bndcv) << c.acName;
        EXPECT_NE(nullptr, s->v1bndcv) << c.acName;
    }
}

TEST_F(RevolvedRangeTest, FrameTurnedAwayFromTheStartStillCoversTheSurface)
{
    // u at -3/4 turn: the points lie from 3 pi / 4 onwards, over half a turn.
    SurfacePtr s = HalfCylinder(1);
    // V is U turned by a quarter turn, which keeps the frame right-handed with Zax. The surface
    // starts at angle 0 in space, which is 0 - (-3/4 pi) = 3/4 pi here, and ends at 7/4 pi, beyond
    // the point where an angle taken from -pi to pi jumps.
    const double U[3] = {std::cos(-0.75 * M_PI), std::sin(-0.75 * M_PI), 0};
    const double V[3] = {-U[1], U[0], 0};
    double dBgn = 0, dEnd = 0;
    ASSERT_EQ(0, ap_CalculateScalarData(kPair, O, U, V, Zax, s.get(), nullptr, &dBgn, &dEnd));
    EXPECT_NEAR(M_PI, dEnd - dBgn, 1e-12);
    // With no range given, the start is free by whole turns: 3/4 pi and -5/4 pi both leave a
    // remainder of 0.
    EXPECT_NEAR(std::remainder(0.75 * M_PI - dBgn, 2 * M_PI), 0.0, 1e-12);
}

TEST_F(RevolvedRangeTest, PointsOnTheAxisAndDegenerateBoundariesTakeNoPart)
{
    // A cone with its apex on the axis at u = end: that boundary collapses.
    SurfacePtr s = Revolve(Line({2, 0, 0}, {0, 0, 3}), {0, 0, 0}, {0, 0, 1}, 0.5 * M_PI);
    double dBgn = -9, dEnd = -9;
    // The apex (0, 0, 3) has no angle about the axis, so the quarter turn has to come from the
    // points at radius 2.
    ASSERT_EQ(0, ap_CalculateScalarData(kPair, O, X, Y, Zax, s.get(), nullptr, &dBgn, &dEnd));
    EXPECT_NEAR(0.0, dBgn, 1e-12);
    EXPECT_NEAR(0.5 * M_PI, dEnd, 1e-12);
}

TEST_F(RevolvedRangeTest, MoreThanAFullTurnIsRefusedSilently)
{
    // The given range reaches beyond a full turn of the points.
    SurfacePtr s = HalfCylinder(1);
    const double adRange[2] = {0, 2 * M_PI + 0.5};
    double dBgn = -9, dEnd = -9;
    EXPECT_EQ(-1, ap_CalculateScalarData(kPair, O, X, Y, Zax, s.get(), adRange, &dBgn, &dEnd));
    // The start values survive, which shows that a refusal writes neither output.
    EXPECT_EQ(-9.0, dBgn);
    EXPECT_EQ(-9.0, dEnd);
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(RevolvedRangeTest, EveryCalculationRefusesAnUnreadableSurface)
{
    NF_SURFACE zEmpty{};  // no knots, no control points
    // One pointer serves all four calls, each casting it to its own result type. That works
    // because a refused call leaves it null, as checked after each pair of calls.
    void* pv = nullptr;
    struct Case {
        const char* acName;
        std::function<int(NF_SURFACE*)> fCall;
    } aCase[] = {
        {"nfClNfCy",
         [&](NF_SURFACE* p) { return nfClNfCy(kPair, p, 0, 1, reinterpret_cast<NF_CYLINDER**>(&pv), nullptr); }},
        {"nfClNfCn",
         [&](NF_SURFACE* p) { return nfClNfCn(kPair, p, 0, 1, reinterpret_cast<NF_CONE**>(&pv), nullptr); }},
        {"nfClNfSp",
         [&](NF_SURFACE* p) { return nfClNfSp(kPair, p, 0, 1, reinterpret_cast<NF_SPHERE**>(&pv), nullptr); }},
        {"nfClNfTr",
         [&](NF_SURFACE* p) { return nfClNfTr(kPair, p, 0, 1, reinterpret_cast<NF_TORUS**>(&pv), nullptr); }},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(3, c.fCall(nullptr)) << c.acName;
        EXPECT_EQ(3, c.fCall(&zEmpty)) << c.acName;
        EXPECT_EQ(c.acName, TopError().name);
        EXPECT_EQ(nullptr, pv) << c.acName;
    }
    double dBgn = 0, dEnd = 0;
    // A null surface gives 1, while a null origin together with the empty surface gives 4.
    EXPECT_EQ(1, ap_CalculateScalarData(kPair, O, X, Y, Zax, nullptr, nullptr, &dBgn, &dEnd));
    EXPECT_EQ(4, ap_CalculateScalarData(kPair, nullptr, X, Y, Zax, &zEmpty, nullptr, &dBgn, &dEnd));
}
