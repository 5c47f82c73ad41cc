#include "vuq_topology/offset_intersection/ax_OffsetNbcToRight.h"
#include "vuq_topology/offset_intersection/ax_OffsetPlanarCurveToRight.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_topology/offset_intersection/OffsetCurveTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ofstest::CurvePtr;
using ofstest::P3;

class OffsetCurveTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
    }

    struct Result {
        int iRc = -100;
        CurvePtr pzCurve;
        int bDegenerated = -1, bReversed = -1;
    };
    Result Offset(NW_CURVE* pzCurve, double dOffset, double dLengthTol = 0.01, double dFitTol = 0.001,
                  P3 n = {0, 0, 1})
    {
        Result z;
        NW_CURVE* pz = nullptr;
        z.iRc = ax_OffsetNbcToRight(m_adTol, dLengthTol, dFitTol, pzCurve, dOffset, n.data(), &pz, &z.bDegenerated,
                                    &z.bReversed);
        z.pzCurve.reset(pz);
        return z;
    }

    double m_adTol[3] = {0, 0, 0};
};

// Lines and arcs come out exact: the line moved sideways and newly
// parameterised by length, the arc concentric with its angles kept.
TEST_F(OffsetCurveTest, AnalyticCurvesOffsetExactly)
{
    const double PI = ofstest::PI;
    const struct {
        const char* acName;
        bool bArc;
        double dOffset;
        // Expected: start, end, parameter range, radius (0 for a line).
        P3 start, end;
        double t0, t1, dRadius;
        int bDegenerated, bReversed;
    } azCase[] = {
        {"LineToTheRight", false, 2, {0, -2, 0}, {10, -2, 0}, 0, 10, 0, 0, 0},
        {"LineToTheLeft", false, -2, {0, 2, 0}, {10, 2, 0}, 0, 10, 0, 0, 0},
        // The counter-clockwise quarter arc of radius 5: right is outside.
        {"ArcOutward", true, 1, {6, 0, 0}, {0, 6, 0}, -1, -1, 6, 0, 0},
        {"ArcInward", true, -1, {4, 0, 0}, {0, 4, 0}, -1, -1, 4, 0, 0},
        // Through the centre: radius 1 on the far side, running backwards.
        {"ArcThroughItsCentre", true, -6, {-1, 0, 0}, {0, -1, 0}, -1, -1, 1, 1, 1},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr pzIn = c.bArc ? ofstest::Arc({0, 0, 0}, 5, 0, 0.5 * PI) : ofstest::Line({0, 0, 0}, {10, 0, 0});
        const Result z = Offset(pzIn.get(), c.dOffset);
        ASSERT_EQ(0, z.iRc);
        ASSERT_NE(nullptr, z.pzCurve);
        ofstest::ExpectNear(c.start, ofstest::StartOf(z.pzCurve.get()), 1e-9);
        ofstest::ExpectNear(c.end, ofstest::EndOf(z.pzCurve.get()), 1e-9);
        EXPECT_EQ(c.bDegenerated, z.bDegenerated);
        EXPECT_EQ(c.bReversed, z.bReversed);
        int iType = -2;
        ASSERT_EQ(0, ac_GetNbcType(z.pzCurve.get(), &iType));
        if (c.dRadius == 0) {
            EXPECT_EQ(NW_TYPE_LINE, iType);
            EXPECT_DOUBLE_EQ(c.t0, ofstest::StartParam(z.pzCurve.get()));
            EXPECT_DOUBLE_EQ(c.t1, ofstest::EndParam(z.pzCurve.get()));
        } else {
            EXPECT_EQ(NW_TYPE_CIRCLE, iType);
            for (double f : {0.25, 0.5, 0.75})
                EXPECT_NEAR(c.dRadius, ofstest::Norm(ofstest::PointAtFraction(z.pzCurve.get(), f)), 1e-9);
        }
    }
}

// An arc whose offset is shorter than the length tolerance becomes the
// chord between the offset ends, flagged degenerated.
TEST_F(OffsetCurveTest, ShortOffsetArcBecomesChord)
{
    CurvePtr pzIn = ofstest::Arc({0, 0, 0}, 5, 0, 0.01);
    const Result z = Offset(pzIn.get(), -4.9, 0.01);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bDegenerated);
    EXPECT_EQ(0, z.bReversed);
    EXPECT_EQ(2, z.pzCurve->mord);
    EXPECT_EQ(2, z.pzCurve->ncpnt);
    ofstest::ExpectNear({0.1, 0, 0}, ofstest::StartOf(z.pzCurve.get()), 1e-9);
    ofstest::ExpectNear({0.1 * std::cos(0.01), 0.1 * std::sin(0.01), 0}, ofstest::EndOf(z.pzCurve.get()), 1e-9);
}

// Curves without an exact offset get a spline within the fit tolerance of
// the exact offset everywhere: a parabola, and a circle tilted against the
// plane normal (which the circle shortcut refuses).
TEST_F(OffsetCurveTest, SplineOffsetKeepsWithinTheFitTolerance)
{
    const double dFitTol = 0.001;
    const struct {
        const char* acName;
        CurvePtr (*make)();
        double dOffset;
        P3 n;
    } azCase[] = {
        {"ParabolaOutward", [] { return ofstest::Parabola(); }, 0.3, {0, 0, 1}},
        {"ParabolaInwardWithinCurvature", [] { return ofstest::Parabola(); }, -0.3, {0, 0, 1}},
        {"TiltedArc", [] { return ofstest::Arc({0, 0, 0}, 5, 0, 1.0); }, 0.5, {0, std::sin(0.2), std::cos(0.2)}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr pzIn = c.make();
        const Result z = Offset(pzIn.get(), c.dOffset, 0.01, dFitTol, c.n);
        ASSERT_EQ(0, z.iRc);
        ASSERT_NE(nullptr, z.pzCurve);
        EXPECT_EQ(0, z.bDegenerated);
        EXPECT_EQ(0, z.bReversed);
        int iType = -2;
        ASSERT_EQ(0, ac_GetNbcType(z.pzCurve.get(), &iType));
        EXPECT_NE(NW_TYPE_CIRCLE, iType);
        // The spline keeps the curve's parameters: compare point by point.
        for (int i = 0; i <= 40; ++i) {
            const double f = i / 40.0;
            const P3 exact = ofstest::ExactOffset(pzIn.get(), f, c.dOffset, c.n);
            EXPECT_LT(ofstest::DistanceToCurve(z.pzCurve.get(), exact), 1.5 * dFitTol) << f;
        }
    }
}

// Offset inward past the smallest radius of curvature, the parabola's
// offset runs backwards over its middle: reversed and degenerated.
TEST_F(OffsetCurveTest, OffsetPastTheCurvatureReverses)
{
    CurvePtr pzIn = ofstest::Parabola();
    const Result z = Offset(pzIn.get(), -3, 0.01, 0.05);
    ASSERT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.bReversed);
    EXPECT_EQ(1, z.bDegenerated);
}

// A segment along the normal has no offset direction: the line shortcut
// gives nothing, the spline's first offset point fails.
TEST_F(OffsetCurveTest, SegmentAlongTheNormalFails)
{
    QrvErrorLogScope zLog;
    CurvePtr pzIn = ofstest::Line({0, 0, 0}, {0, 0, 4});
    const Result z = Offset(pzIn.get(), 1);
    EXPECT_EQ(99, z.iRc);
    EXPECT_EQ(nullptr, z.pzCurve);
    EXPECT_EQ(0, z.bDegenerated);
    EXPECT_EQ(0, z.bReversed);
    EXPECT_TRUE(zLog.Has("ax_OffsetNbcToRight", "hxVecUnt"));
}

// Tolerances below the small tolerance are raised before use, equal ones
// are not: an arc offset to 0.5 times 0.002 rad is degenerated under model
// tolerance 5 only.
TEST_F(OffsetCurveTest, InterfaceRaisesTolerancesBelowTheSmallOne)
{
    double dTol5 = 0;
    ASSERT_EQ(0, ax_GetTolByIndex(5, &dTol5));
    ASSERT_GT(dTol5, 0.001);
    CurvePtr pzIn = ofstest::Arc({0, 0, 0}, 5, 0, 0.002);
    const struct {
        const char* acName;
        double dLengthTol;
        int bDegenerated;
    } azCase[] = {
        {"BelowIsRaised", 0.5 * m_adTol[1], 1},
        {"ZeroIsRaised", 0.0, 1},
        {"EqualStays", m_adTol[1], 0},
    };
    const P3 n = {0, 0, 3};  // made unit by the interface
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pz = nullptr;
        int bDegenerated = -1;
        ASSERT_EQ(0, ax_OffsetPlanarCurveToRight(m_adTol, c.dLengthTol, 0.0, n.data(), pzIn.get(), -4.5, &pz,
                                                 &bDegenerated));
        CurvePtr pzOut(pz);
        ASSERT_NE(nullptr, pzOut);
        EXPECT_EQ(c.bDegenerated, bDegenerated);
    }
}

// The point to which a reversing offset shrinks the curve and the signed
// distance at which it does.
TEST_F(OffsetCurveTest, UntilDegenerated)
{
    const double PI = ofstest::PI;
    CurvePtr pzSemi = ofstest::Arc({1, 2, 0}, 5, 0, PI);
    const P3 n = {0, 0, 1};
    P3 p = {-7, -7, -7};
    double d = -7;
    ASSERT_EQ(0, ax_OffsetPlanarCurveToRightUntilDegenerated(m_adTol, 0.01, 0.001, n.data(), pzSemi.get(), -6,
                                                             p.data(), &d));
    ofstest::ExpectNear({1, 2, 0}, p, 1e-9);
    EXPECT_NEAR(-5, d, 1e-9);

    // Not reversed: -1 and nothing written.
    p = {-7, -7, -7};
    d = -7;
    EXPECT_EQ(-1, ax_OffsetPlanarCurveToRightUntilDegenerated(m_adTol, 0.01, 0.001, n.data(), pzSemi.get(), -1,
                                                              p.data(), &d));
    ofstest::ExpectNear({-7, -7, -7}, p, 0);
    EXPECT_EQ(-7, d);

}

// A closed curve has no chord: a full circle shrinks to its centre at its
// radius, signed as the offset; any other closed curve is refused (10) and
// nothing is written.
TEST_F(OffsetCurveTest, UntilDegeneratedOnClosedCurves)
{
    const double PI = ofstest::PI;
    const P3 n = {0, 0, 1};
    const struct {
        const char* acName;
        P3 centre;
        double dOffset;  // reverses the circle of radius 2
        P3 normal;
        double dExpected;
    } azCase[] = {
        {"Inward", {1, -3, 0}, -3, {0, 0, 1}, -2},
        {"InwardSeenFromBelow", {0, 0, 0}, 3, {0, 0, -1}, 2},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        CurvePtr pzFull = ofstest::Arc(c.centre, 2, 0, 2 * PI);
        P3 p = {-7, -7, -7};
        double d = -7;
        ASSERT_EQ(0, ax_OffsetPlanarCurveToRightUntilDegenerated(m_adTol, 0.01, 0.001, c.normal.data(), pzFull.get(),
                                                                 c.dOffset, p.data(), &d));
        ofstest::ExpectNear(c.centre, p, 1e-9);
        EXPECT_NEAR(c.dExpected, d, 1e-9);
    }

    // The same circle squeezed to an ellipse with half axes 4 and 2.
    CurvePtr pzEllipse = ofstest::Arc({0, 0, 0}, 4, 0, 2 * PI);
    ASSERT_EQ(0, ac_SetNbcType(pzEllipse.get(), 0));
    const int nCoord = pzEllipse->ratflg != 0 ? 4 : 3;
    for (int i = 0; i < pzEllipse->ncpnt; ++i)
        pzEllipse->cpnt[nCoord * i + 1] *= 0.5;
    QrvErrorLogScope zLog;
    P3 p = {-7, -7, -7};
    double d = -7;
    EXPECT_EQ(10, ax_OffsetPlanarCurveToRightUntilDegenerated(m_adTol, 0.01, 0.01, n.data(), pzEllipse.get(), -9,
                                                              p.data(), &d));
    EXPECT_TRUE(zLog.Has("ax_OffsetPlanarCurveToRightUntilDegenerated", "closed curve is not a circle"));
    ofstest::ExpectNear({-7, -7, -7}, p, 0);
    EXPECT_EQ(-7, d);
}

} // namespace
