// Interpolation with end vectors: hand-worked control points, the curve
// evaluated back through its points, and the clamped end vector.
#include "nurbs/uv/uvMkCvPtVc.h"

#include "nurbs/uv/UvInterpTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace uvinterptest;

// The plane's parameters run from 0 to 10 in u and v, which sets the limits for the clamping
// cases.
class UvMkCvPtVcTest : public UvTest {
protected:
    SurfacePtr m_pzPlane = SquarePlane(10.0);
};

void ExpectUv(std::array<double, 2> a, double u, double v, double dTol, const char* acWhat)
{
    EXPECT_NEAR(u, a[0], dTol) << acWhat;
    EXPECT_NEAR(v, a[1], dTol) << acWhat;
}

TEST_F(UvMkCvPtVcTest, FourPointsGiveOneBezierSegmentOfTheEndVectors)
{
    // The two inner points lie well off the curve on purpose: with four points they have no
    // influence on the control points.
    TablePtr pzTable = MakeTable(m_pzPlane.get(), {{0, 0, 1, 1}, {0, 1, 5, 5}, {0, 2, 2, 7}, {0, 3, 4, 2}});
    // A third of each vector is the step from its end: P1 = (1, 1) + (1, 0) = (2, 1) and P2 = (4,
    // 2) - (0, -1) = (4, 3).
    const double adVec[4] = {3, 0, 0, -3};
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, uvMkCvPtVc(pzTable.get(), adVec, 1, &pzOut));
    CurvePtr pz(pzOut);
    ASSERT_EQ(4, pz->ncpnt);
    EXPECT_EQ(2, pz->dim);
    EXPECT_EQ(0, pz->ratflg);
    const double adKnot[8] = {0, 0, 0, 0, 3, 3, 3, 3};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(adKnot[i], pz->knot[i]);
    ExpectUv(Cpt(pz.get(), 0), 1, 1, 1e-14, "P0");
    ExpectUv(Cpt(pz.get(), 1), 2, 1, 1e-14, "P1");
    ExpectUv(Cpt(pz.get(), 2), 4, 3, 1e-14, "P2");
    ExpectUv(Cpt(pz.get(), 3), 4, 2, 1e-14, "P3");
    // The end vector over the span it covers is the derivative.
    std::array<double, 2> d;
    // The span is 3 long, so the vector (3, 0) stands for the derivative (1, 0) with respect to s.
    UvOf(pz.get(), 0.0, &d);
    ExpectUv(d, 1.0, 0.0, 1e-12, "start derivative");
}

TEST_F(UvMkCvPtVcTest, FivePointsSolveTheMiddleControlPointByHand)
{
    // Knots 0 0 0 0 2 4 4 4 4; at s = 2 the basis is 1/4, 1/2, 1/4, so
    // P2 = 2 Q2 - (P1 + P3) / 2 = (2, 5/3).
    TablePtr pzTable =
        MakeTable(m_pzPlane.get(), {{0, 0, 0, 0}, {0, 1, 9, 9}, {0, 2, 2, 1}, {0, 3, 9, 9}, {0, 4, 4, 0}});
    // The vectors give P1 = (1/3, 1/3) and P3 = (4 - 1/3, 0 + 1/3) = (11/3, 1/3), the two known
    // neighbours in the equation for P2.
    const double adVec[4] = {1, 1, 1, -1};
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, uvMkCvPtVc(pzTable.get(), adVec, 1, &pzOut));
    CurvePtr pz(pzOut);
    ASSERT_EQ(5, pz->ncpnt);
    EXPECT_DOUBLE_EQ(2.0, pz->knot[4]);
    ExpectUv(Cpt(pz.get(), 2), 2.0, 5.0 / 3.0, 1e-12, "P2");
    ExpectUv(UvOf(pz.get(), 2.0), 2, 1, 1e-12, "through Q2");
    // s1 and s3 are no knots and the curve does not pass Q1, Q3.
    EXPECT_GT(std::fabs(UvOf(pz.get(), 1.0)[0] - 9.0), 1.0);
}

TEST_F(UvMkCvPtVcTest, TheCurvePassesItsPointsAndIgnoresTheSecondParameters)
{
    // The parameters are unevenly spaced, so the basis values differ from equation to equation and
    // a mix-up of rows would show.
    const std::vector<Pt> vPt = {{0, 0.0, 1, 1}, {0, 0.4, 1.5, 2}, {0, 1.0, 2, 3}, {0, 1.7, 3, 3.5},
                                 {0, 2.1, 4, 3}, {0, 3.5, 5, 1}, {0, 3.9, 6, 0.5}, {0, 5.0, 7, 1}};
    const double adVec[4] = {1.2, 2.0, 1.5, 0.3};
    TablePtr pzTable = MakeTable(m_pzPlane.get(), vPt);
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, uvMkCvPtVc(pzTable.get(), adVec, 0, &pzOut));
    CurvePtr pz(pzOut);
    ASSERT_EQ(8, pz->ncpnt);
    // Points 1 and 6 are left out because their parameters are no knots and the curve need not
    // meet them.
    for (size_t i : {0, 2, 3, 4, 5, 7})
        ExpectUv(UvOf(pz.get(), vPt[i].s), vPt[i].u, vPt[i].v, 1e-12, "interpolated point");
    // P1 = Q0 + E / 3 and P6 = Q7 - E / 3.
    ExpectUv(Cpt(pz.get(), 1), 1.4, 1 + 2.0 / 3.0, 1e-14, "P1");
    ExpectUv(Cpt(pz.get(), 6), 6.5, 0.9, 1e-14, "P6");

    std::vector<Pt> vMoved = vPt;
    // Both moved parameters stay between their neighbours (0.7 in 0 .. 1.0 and 3.6 in 3.5 .. 5.0),
    // so the table remains increasing.
    vMoved[1].s = 0.7;
    vMoved[6].s = 3.6;
    TablePtr pzMoved = MakeTable(m_pzPlane.get(), vMoved);
    pzOut = nullptr;
    ASSERT_EQ(0, uvMkCvPtVc(pzMoved.get(), adVec, 0, &pzOut));
    CurvePtr pzSame(pzOut);
    for (int i = 0; i < 8; ++i) {
        // The tolerance is zero because the moved parameters must not enter the arithmetic at all;
        // even a rounding difference would mean that they were read.
        ExpectUv(Cpt(pzSame.get(), i), Cpt(pz.get(), i)[0], Cpt(pz.get(), i)[1], 0.0, "same control point");
    }
}

TEST_F(UvMkCvPtVcTest, AnEndVectorLeavingTheRangeIsClamped)
{
    // The last point on u = 10; the end vector points into u > 10 at the
    // second-to-last control point and is cut there.
    TablePtr pzTable = MakeTable(m_pzPlane.get(), {{0, 0, 5, 5}, {0, 1, 6, 5}, {0, 2, 8, 5}, {0, 3, 10, 5}});
    // The end vector puts P2 at u = 10 + 3 / 3 = 11, which is cut to 10 and then coincides with
    // the last point.
    const double adVec[4] = {1, 0, -3, 0};
    NW_CURVE* pzOut = nullptr;
    EXPECT_EQ(-1, uvMkCvPtVc(pzTable.get(), adVec, 1, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    // The vanished vector is an outcome for the caller to handle, so the error stack has to stay
    // empty.
    EXPECT_EQ(0, ErrorCount());

    // The same input with the check off yields a curve whose last two control points coincide.
    ASSERT_EQ(0, uvMkCvPtVc(pzTable.get(), adVec, 0, &pzOut));
    CurvePtr pz(pzOut);
    ExpectUv(Cpt(pz.get(), 2), 10, 5, 0.0, "clamped");
    std::array<double, 2> d;
    // Coinciding control points at the end make the first derivative there zero.
    UvOf(pz.get(), 3.0, &d);
    ExpectUv(d, 0, 0, 1e-12, "zero end derivative");

    // A clamped start vector is not tested.
    const double adStart[4] = {-30, 0, 3, 0};
    // P1 would be at u = 0 - 30 / 3 = -10 and is cut to 0, onto the first point. At the other end
    // P2 is at 9 - 1 = 8, clear of the last point, so the check passes.
    TablePtr pzStart = MakeTable(m_pzPlane.get(), {{0, 0, 0, 5}, {0, 1, 6, 5}, {0, 2, 8, 5}, {0, 3, 9, 5}});
    pzOut = nullptr;
    ASSERT_EQ(0, uvMkCvPtVc(pzStart.get(), adStart, 1, &pzOut));
    CurvePtr pzS(pzOut);
    ExpectUv(Cpt(pzS.get(), 1), 0, 5, 0.0, "start clamped");
}

TEST_F(UvMkCvPtVcTest, BadInputsAndDegenerateKnotsAreRefused)
{
    const double adVec[4] = {1, 0, 1, 0};
    NW_CURVE* pzOut = nullptr;
    TablePtr pzNoSurface = MakeTable(nullptr, {{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 2, 2, 0}, {0, 3, 3, 0}});
    TablePtr pzOne = MakeTable(m_pzPlane.get(), {{0, 0, 0, 0}});
    // In turn: no table, a table without a surface, and a table with fewer than two points.
    const UV_PASS_TABLE* apzBad[3] = {nullptr, pzNoSurface.get(), pzOne.get()};
    for (const UV_PASS_TABLE* pz : apzBad) {
        erClear();
        EXPECT_EQ(UV_MKCVPTVC_RC_INPUT, uvMkCvPtVc(pz, adVec, 0, &pzOut));
        EXPECT_EQ("illegal inputs ( pass0 = NULL ).", TopError().comment);
        EXPECT_EQ(nullptr, pzOut);
    }
    erClear();
    // s2 = s3 = s4: the knots at the middle equations coincide.
    TablePtr pzFlat = MakeTable(m_pzPlane.get(), {{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 2, 2, 0}, {0, 2, 3, 0},
                                                  {0, 2, 4, 0}, {0, 3, 5, 0}, {0, 4, 6, 0}});
    EXPECT_EQ(UV_MKCVPTVC_RC_MIDDLE, uvMkCvPtVc(pzFlat.get(), adVec, 0, &pzOut));
    EXPECT_EQ(nullptr, pzOut);
    // The inner routine reports first and the caller adds its own entry, so entry 0 names the
    // cause and the return value is the outer code.
    ASSERT_EQ(2, ErrorCount());
    EXPECT_EQ("ap_CalcMidCntrl", ErrorAt(0).name);
    EXPECT_EQ(UV_CALCMID_RC_KNOTS, ErrorAt(0).code);
    EXPECT_EQ("divide by zero.", ErrorAt(0).comment);
}

} // namespace
