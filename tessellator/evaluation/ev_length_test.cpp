// Line and arc recognition, arc lengths against closed forms, the runs of
// short spans, and the control point lists and boxes.
#include "tessellator/evaluation/ev_length.h"

#include "tessellator/evaluation/ev_curve_analysis.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class EvArcLength : public ::testing::Test {
protected:
    void SetUp() override { EvClearError(); }
    // The number of control points fixes n, and the knot vector must then have n + p + 2 entries.
    EvCurve* Make(int p, const std::vector<double>& vKnot, const std::vector<EvWeightedPoint>& vPoint)
    {
        const int n = static_cast<int>(vPoint.size()) - 1;
        EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), n + p + 1, m_zPool.Get());
        EXPECT_EQ(vKnot.size(), static_cast<size_t>(n + p + 2));
        std::copy(vKnot.begin(), vKnot.end(), pz->pzKnot->adKnot);
        std::copy(vPoint.begin(), vPoint.end(), pz->pzPolygon->pzPoint);
        return pz;
    }
    // A circle of radius r about c in z = 0 from angle 0 through four
    // quarter arcs (rational quadratic, nine points).
    EvCurve* Circle(double r, EvPoint3 c, int nQuarter = 4)
    {
        // A quarter arc as a rational quadratic needs cos 45° as the weight of its middle point.
        const double w = std::sqrt(0.5);
        std::vector<EvWeightedPoint> v;
        // The points run round the square that encloses the circle: even ones lie on the circle,
        // odd ones are the corners and carry the weight w.
        const double ax[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, ay[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
        for (int i = 0; i <= 2 * nQuarter; ++i) {
            const double dw = i % 2 == 1 ? w : 1.0;
            v.push_back({dw * (c.x + r * ax[i]), dw * (c.y + r * ay[i]), dw * c.z, dw});
        }
        std::vector<double> vK = {0, 0, 0};
        // Double inner knots make the curve pass through each joint, so parameter q lies at 90 * q
        // degrees. Four quarters give 3 + 6 + 3 = 12 knots for nine points of degree 2.
        for (int q = 1; q < nQuarter; ++q)
            vK.insert(vK.end(), {double(q), double(q)});
        vK.insert(vK.end(), {double(nQuarter), double(nQuarter), double(nQuarter)});
        return Make(2, vK, v);
    }
    EvScopedPool m_zPool;
};

TEST_F(EvArcLength, LinesAndArcsAreRecognised)
{
    EvCurveType z{};
    // The points are collinear but unevenly spaced, so the speed varies and the test must look at
    // shape alone.
    EvCurve* pzLine = Make(3, {0, 0, 0, 0, 1, 1, 1, 1},
                           {{0, 0, 0, kEvNoWeight}, {1, 1, 1, kEvNoWeight}, {2.5, 2.5, 2.5, kEvNoWeight},
                            {3, 3, 3, kEvNoWeight}});
    ASSERT_EQ(0, N_CURTYP(pzLine, 1e-9, &z));
    EXPECT_EQ(EV_KIND_LINE, z.iKind);
    EXPECT_NEAR(3 * std::sqrt(3.0), EvLength(z.zV), 1e-12);

    EvCurve* pzFull = Circle(2.0, {1, -1, 0.5});
    ASSERT_EQ(0, N_CURTYP(pzFull, 1e-7, &z));
    EXPECT_EQ(EV_KIND_ARC, z.iKind);
    EXPECT_NEAR(2.0, z.dRadius, 1e-9);
    EXPECT_EQ(360.0, z.dAngle);
    EXPECT_NEAR(1.0, z.zCentre.x, 1e-9);
    EXPECT_NEAR(0.5, z.zCentre.z, 1e-9);
    // The axis may point either way, hence the absolute value.
    EXPECT_NEAR(1.0, std::fabs(z.zAxis.z), 1e-12);

    // Partial circles check that the angle is the one swept, beyond 180 degrees as well, and not
    // the smaller one between the ends.
    for (int nQuarter : {1, 2, 3}) {
        EvCurve* pz = Circle(1.5, {0, 0, 0}, nQuarter);
        ASSERT_EQ(0, N_CURTYP(pz, 1e-7, &z));
        EXPECT_EQ(EV_KIND_ARC, z.iKind);
        EXPECT_NEAR(90.0 * nQuarter, z.dAngle, 1e-6) << nQuarter;
    }

    // An S: two arcs curving opposite ways.
    EvCurve* pzS = Make(3, {0, 0, 0, 0, 1, 1, 1, 1},
                        {{0, 0, 0, kEvNoWeight}, {1, 2, 0, kEvNoWeight}, {2, -2, 0, kEvNoWeight},
                         {3, 0, 0, kEvNoWeight}});
    ASSERT_EQ(0, N_CURTYP(pzS, 1e-6, &z));
    EXPECT_EQ(EV_KIND_OTHER, z.iKind);
    EXPECT_EQ(0, EvGetError()) << "the straight piece of the arc test left no error";
}

TEST_F(EvArcLength, ArcLengthsAgainstClosedForms)
{
    EvCurve* pzCircle = Circle(2.0, {0, 0, 0});
    double d = 0.0;
    ASSERT_EQ(0, N_GPRCLE(pzCircle, 0.0, 4.0, 1e-9, 1, &d));
    EXPECT_NEAR(4 * M_PI, d, 1e-7) << "a whole circle, exactly";
    ASSERT_EQ(0, N_GPRCLE(pzCircle, 0.0, 1.0, 1e-9, 1, &d));
    // Over [0, 1] the curve is its first quarter: radius 2 times pi / 2.
    EXPECT_NEAR(M_PI, d, 1e-7);
    ASSERT_EQ(0, N_GPRCLE(pzCircle, 1.0, 1.0, 1e-9, 1, &d));
    EXPECT_EQ(0.0, d);
    // A reversed interval is an error, while one of zero length just before gives 0.
    EXPECT_EQ(1, N_GPRCLE(pzCircle, 2.0, 1.0, 1e-9, 1, &d));
    EXPECT_EQ(EV_ERR_SIZES, EvGetError());

    // The parabola y = x^2 on [0, 1] as a quadratic Bezier: its length in
    // closed form.
    EvCurve* pzPar = Make(2, {0, 0, 0, 1, 1, 1},
                          {{0, 0, 0, kEvNoWeight}, {0.5, 0, 0, kEvNoWeight}, {1, 1, 0, kEvNoWeight}});
    // This is the integral of sqrt(1 + 4 x^2) over [0, 1], about 1.4789.
    const double dExact = 0.5 * std::sqrt(5.0) + 0.25 * std::asinh(2.0);
    for (double eps : {1e-3, 1e-6, 1e-9}) {
        ASSERT_EQ(0, N_GPRCLE(pzPar, 0.0, 1.0, eps, 1, &d));
        EXPECT_NEAR(dExact, d, eps) << eps;
    }
    // The box is 1 by 1, so the relative 1e-8 becomes about 1.4e-8 absolute, well inside the bound
    // checked below.
    ASSERT_EQ(0, N_GPRCLE(pzPar, 0.0, 1.0, 1e-8, 2, &d));
    EXPECT_NEAR(dExact, d, 1e-7);
    // The parabola is neither line nor arc, so the selector is reached and 3 is refused.
    EXPECT_EQ(1, N_GPRCLE(pzPar, 0.0, 1.0, 1e-8, 3, &d));
    EXPECT_EQ(EV_ERR_SELECTOR, EvGetError());
    // With no tolerance the halving stops all the same.
    ASSERT_EQ(0, N_GPRCLE(pzPar, 0.0, 1.0, 0.0, 1, &d));
    EXPECT_NEAR(dExact, d, 1e-9);

    const EvWeightedPoint aStraight[4] = {
        {0, 0, 0, kEvNoWeight}, {1, 0, 0, kEvNoWeight}, {2, 0, 0, kEvNoWeight}, {4, 0, 0, kEvNoWeight}};
    // B_CLNGTH is called directly because N_GPRCLE would recognise the line and never get there.
    // Polygon and chord are both 4, so the piece is accepted without halving and the result is
    // exact.
    ASSERT_EQ(0, B_CLNGTH(aStraight, 3, 1e-12, &d));
    EXPECT_EQ(4.0, d);
}

TEST_F(EvArcLength, RunsOfShortSpans)
{
    // A polyline along x with spans 5, 0.3, 0.4, 0.4, 6 (L = 1).
    const std::vector<double> vX = {0, 5, 5.3, 5.7, 6.1, 12.1};
    std::vector<EvWeightedPoint> v;
    // The clamped knots 0, 0, 1, 2, 3, 4, 5, 5 put vertex i at parameter i, so the run limits read
    // as vertex numbers.
    std::vector<double> vK = {0};
    for (size_t i = 0; i < vX.size(); ++i) {
        v.push_back({vX[i], 0, 0, kEvNoWeight});
        vK.push_back(double(i));
    }
    vK.push_back(double(vX.size() - 1));
    EvCurve* pz = Make(1, vK, v);
    double** ppd = nullptr;
    // The odd start value shows that the call itself sets the count.
    int32_t nLast = -9;
    // Span 5 is dropped by its chord, 0.3 opens a run, 0.3 + 0.4 = 0.7 extends it, 0.7 + 0.4 = 1.1
    // exceeds 1 and opens a second, and 6 is dropped again.
    ASSERT_EQ(0, N_CURSSI(pz, 1.0, &ppd, &nLast, m_zPool.Get()));
    ASSERT_EQ(1, nLast);
    EXPECT_EQ(1.0, ppd[0][0]);
    EXPECT_EQ(3.0, ppd[0][1]) << "0.3 and 0.4 together";
    EXPECT_EQ(3.0, ppd[1][0]);
    EXPECT_EQ(4.0, ppd[1][1]) << "another 0.4 starts a run of its own";

    ASSERT_EQ(0, N_CURSSI(pz, 0.1, &ppd, &nLast, m_zPool.Get()));
    EXPECT_EQ(-1, nLast);

    // One span: a short chord that bulges out.
    EvCurve* pzBulge = Make(2, {0, 0, 0, 1, 1, 1},
                            {{0, 0, 0, kEvNoWeight}, {0.05, 3, 0, kEvNoWeight}, {0.1, 0, 0, kEvNoWeight}});
    // The chord is only 0.1, but the curve passes through (0.05, 1.5) at its middle, so the two
    // partial chords come to about 3.
    ASSERT_EQ(0, N_CURSSI(pzBulge, 1.0, &ppd, &nLast, m_zPool.Get()));
    EXPECT_EQ(-1, nLast);
}

TEST_F(EvArcLength, PointListsAndBoxes)
{
    // The first point is weighted and stands for (1, 2, 3); the other two carry no weight.
    EvCurve* pz = Make(1, {0, 0, 1, 2, 2},
                       {{2, 4, 6, 2}, {-1, 5, 0, kEvNoWeight}, {3, 0, 1, kEvNoWeight}});
    EvPointList z;
    ASSERT_EQ(0, U_MAPCPL(pz, 2, 2, &z, m_zPool.Get()));
    EXPECT_EQ(0, z.k);
    EXPECT_EQ(3.0, z.pzPoint[0].x);
    EXPECT_EQ(1, U_MAPCPL(pz, 0, 3, &z, m_zPool.Get()));
    EXPECT_EQ(EV_ERR_INCONSISTENT, EvGetError());
    EXPECT_STREQ("U_MAPCPL", EvGetLastError().acTag);
    EvBox zBox;
    ASSERT_EQ(0, EvPolygonBox(pz, &zBox));
    // A box of the undivided numbers would reach z = 6 rather than 3, so this also checks the
    // conversion.
    const double adWant[6] = {-1, 3, 0, 5, 0, 3};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(adWant[k], zBox.ad[k]) << k;
    double dSize = 0;
    ASSERT_EQ(0, EvPolygonSize(pz, &dSize));
    // The sides of the box are 4, 5 and 3.
    EXPECT_NEAR(std::sqrt(16.0 + 25.0 + 9.0), dSize, 1e-15);

    EvSurface* pzS = S_GETSUR(1, 2, 1, 1, 3, 4, m_zPool.Get());
    for (int i = 0; i <= 1; ++i)
        for (int j = 0; j <= 2; ++j)
            pzS->pzNet->ppzRow[i][j] = {double(i), double(j), double(i * j), kEvNoWeight};
    EvPointGrid g;
    // Copies the row i = 1 alone, which becomes row 0 of the grid; its last z is 1 * 2 = 2.
    ASSERT_EQ(0, U_MAPCNT(pzS, 1, 1, 0, 2, &g, m_zPool.Get()));
    EXPECT_EQ(0, g.nu);
    EXPECT_EQ(2, g.nv);
    EXPECT_EQ(2.0, g.ppzRow[0][2].z);
    // The net ends at j = 2, so 3 is out of range.
    EXPECT_EQ(1, U_MAPCNT(pzS, 0, 1, 0, 3, &g, m_zPool.Get()));
    ASSERT_EQ(0, EvNetBox(pzS, &zBox));
    EXPECT_EQ(2.0, zBox.ad[3]);
    EXPECT_EQ(2.0, zBox.ad[5]);
}

} // namespace
