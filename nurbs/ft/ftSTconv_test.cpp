/*
 * Checks the arc-length table and its two conversions against a length measured independently. An
 * adaptive Simpson quadrature of the curve's speed supplies the reference, and the parameterised
 * test compares it with the table's s on three curves. The remaining tests cover the cases where
 * interpolation is delicate: a table of two entries, a curve of almost no length, an unclamped
 * knot vector, a curve that stops moving, and arguments to be refused.
 */
#include "nurbs/ft/ftSTconv.h"

#include "nurbs/ft/FitTestSupport.h"

#include <functional>
#include <vector>

namespace {

using namespace fittest;

// Length of the first derivative at t, the integrand of the arc length.
double Speed(const NW_CURVE* pz, double t)
{
    double p[3], d[3];
    EXPECT_EQ(0, nwCvVect(pz, t, 1, p, d));
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// Adaptive Simpson quadrature of the speed.
double Simpson(const std::function<double(double)>& f, double a, double b, double fa, double fm, double fb,
               double whole, double eps, int depth)
{
    // The values at a, m and b come from the caller, so each level evaluates only the two quarter
    // points.
    const double m = 0.5 * (a + b), lm = 0.5 * (a + m), rm = 0.5 * (m + b);
    const double flm = f(lm), frm = f(rm);
    const double left = (m - a) / 6 * (fa + 4 * flm + fm), right = (b - m) / 6 * (fm + 4 * frm + fb);
    // Halving the step cuts Simpson's error about sixteenfold, so a fifteenth of the change
    // estimates the error left and is added as a correction. Depth 0 accepts the value as it is,
    // which bounds the recursion.
    if (depth <= 0 || std::fabs(left + right - whole) <= 15 * eps)
        return left + right + (left + right - whole) / 15;
    return Simpson(f, a, m, fa, flm, fm, left, eps / 2, depth - 1) +
           Simpson(f, m, b, fm, frm, fb, right, eps / 2, depth - 1);
}

double ArcLength(const NW_CURVE* pz, double a, double b)
{
    // Arc relies on this: spans that start beyond its t arrive with b at or below a and must add
    // nothing.
    if (b <= a)
        return 0.0;
    auto f = [&](double t) { return Speed(pz, t); };
    const double fa = f(a), fb = f(b), fm = f(0.5 * (a + b));
    return Simpson(f, a, b, fa, fm, fb, (b - a) / 6 * (fa + 4 * fm + fb), 1e-12, 30);
}

struct TableCase {
    const char* name;
    std::function<CurvePtr()> make;
};

class FtArcTableTest : public FitTest, public ::testing::WithParamInterface<TableCase> {};

// The chord-length values of a 500-entry table follow the arc length; the
// curve's knots are where the quadrature is split.
TEST_P(FtArcTableTest, FollowsArcLengthByQuadrature)
{
    CurvePtr c = GetParam().make();
    std::vector<FT_ST_ENTRY> tab(500);
    ASSERT_EQ(0, ftSTconv(c.get(), 500, tab.data()));
    EXPECT_EQ(RangeStart(c.get()), tab.front().t);
    EXPECT_EQ(RangeEnd(c.get()), tab.back().t);
    EXPECT_EQ(0.0, tab.front().s);
    EXPECT_EQ(1.0, tab.back().s);
    std::vector<double> vdBreak;
    // Knots mord - 1 to ncpnt bound the parameter range; order 4 with 8 control points gives
    // indices 3 to 8, five spans. Derivatives may jump at a knot, which would spoil the error
    // estimate inside an interval.
    for (int32_t i = c->mord - 1; i <= c->ncpnt; ++i)
        vdBreak.push_back(c->knot[i]);
    auto Arc = [&](double t) {
        double d = 0;
        for (size_t i = 0; i + 1 < vdBreak.size(); ++i)
            d += ArcLength(c.get(), vdBreak[i], std::min(t, vdBreak[i + 1]));
        return d;
    };
    const double L = Arc(RangeEnd(c.get()));
    // The last i is 497, so tab[i + 1] below stays inside the 500 entries.
    for (int i = 0; i < 500; i += 7) {
        EXPECT_NEAR(Arc(tab[i].t) / L, tab[i].s, 2e-6) << "entry " << i;
        if (i > 0) {
            EXPECT_GT(tab[i].t, tab[i - 1].t);
        }
        const V3 p = Eval(c.get(), tab[i].t);
        EXPECT_EQ(p[0], tab[i].x);
        // A table t converts to its own s exactly and back.
        double s = -1, t = -1;
        ASSERT_EQ(0, ftCvttss(500, tab.data(), tab[i].t, &s));
        EXPECT_EQ(tab[i].s, s);
        // The middle of two neighbouring s values must land strictly between their t values, which
        // fails if the wrong interval is picked.
        ASSERT_EQ(0, ftCvsstt(500, tab.data(), 0.5 * (tab[i].s + tab[i + 1].s), &t));
        EXPECT_GT(t, tab[i].t);
        EXPECT_LT(t, tab[i + 1].t);
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, FtArcTableTest,
                         ::testing::Values(TableCase{"quarter_circle", [] { return QuarterCircle(2.0); }},
                                           TableCase{"random_cubic", [] { return RandomCurve(11, 4, 8, false); }},
                                           TableCase{"random_rational_quintic",
                                                     [] { return RandomCurve(12, 6, 9, true, 1.0, 3.0); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FitTest, TwoEntryTableInterpolatesOverTheRange)
{
    CurvePtr c = RandomCurve(3, 4, 5, true, 2.0, 6.0);
    FT_ST_ENTRY tab[2];
    ASSERT_EQ(0, ftSTconv(c.get(), 2, tab));
    EXPECT_EQ(0.0, tab[0].s);
    EXPECT_EQ(1.0, tab[1].s);
    double t = 0;
    ASSERT_EQ(0, ftCvsstt(2, tab, 0.25, &t));
    // The single interval runs from t = 2 to 6, so s = 0.25 gives 2 + 0.25 * 4 = 3, whatever the
    // curve does between.
    EXPECT_DOUBLE_EQ(3.0, t);
    ASSERT_EQ(0, ftCvsstt(2, tab, 0.0, &t));
    EXPECT_EQ(2.0, t);
    ASSERT_EQ(0, ftCvsstt(2, tab, 1.0, &t));
    EXPECT_EQ(6.0, t);
}

TEST_F(FitTest, PointCurveGetsEvenValues)
{
    // Coordinates near 1 are rounded to about 2e-16, a noticeable share of chords of 2.5e-9.
    // Values even to the last bits therefore cannot be expected from dividing such chords by their
    // sum.
    CurvePtr c = Line({1, 1, 1}, {1, 1, 1 + 1e-8});
    std::vector<FT_ST_ENTRY> tab(5);
    ASSERT_EQ(0, ftSTconv(c.get(), 5, tab.data()));
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(i / 4.0, tab[i].s);
}

// Beyond its parameter range an unclamped curve has no points: the table
// runs over the range, not over the full knot vector.
TEST_F(FitTest, TableOfUnclampedCurveCoversItsParameterRange)
{
    CurvePtr c = MakeCurve(3, {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 0, 1}, {3, 1, 0, 1}}, {0, 1, 2, 3, 4, 5, 6});
    std::vector<FT_ST_ENTRY> tab(50);
    ASSERT_EQ(0, ftSTconv(c.get(), 50, tab.data()));
    EXPECT_EQ(2.0, tab.front().t);
    EXPECT_EQ(4.0, tab.back().t);
    // Order 3 with 4 control points has the range knot[2] = 2 to knot[4] = 4. With uniform knots
    // the curve starts and ends at the midpoints of its first two and last two control points.
    ExpectNear3({0.5, 0.5, 0}, &tab.front().x, 1e-12);
    ExpectNear3({2.5, 0.5, 0}, &tab.back().x, 1e-12);
}

// A line that stops half way: the entries after the stop share s = 1, and
// s = 1 still gives the last knot.
TEST_F(FitTest, EndValueOfStandingCurveGivesLastKnot)
{
    // The curve moves from x = 0 to 1 while t runs to 0.5 and then stands. Eleven entries lie 0.1
    // apart in t, so entry 5 is the first at the stop.
    CurvePtr c = MakeCurve(2, {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}}, {0, 0, 0.5, 1, 1});
    std::vector<FT_ST_ENTRY> tab(11);
    ASSERT_EQ(0, ftSTconv(c.get(), 11, tab.data()));
    EXPECT_EQ(1.0, tab[6].s);
    EXPECT_EQ(tab[9].s, tab[10].s);
    double t = -1;
    ASSERT_EQ(0, ftCvsstt(11, tab.data(), 1.0, &t));
    EXPECT_EQ(1.0, t);
    // s = 0.5 falls between entries 2 and 3 (s about 0.4 and 0.6), half way from t = 0.2 to 0.3.
    ASSERT_EQ(0, ftCvsstt(11, tab.data(), 0.5, &t));
    EXPECT_DOUBLE_EQ(0.25, t);
}

TEST_F(FitTest, ConversionsRefuseOutsideValues)
{
    CurvePtr c = Line({0, 0, 0}, {1, 0, 0});
    std::vector<FT_ST_ENTRY> tab(5);
    ASSERT_EQ(0, ftSTconv(c.get(), 5, tab.data()));
    // A hand-made table with a step of no length inside.
    std::vector<FT_ST_ENTRY> flat = tab;
    // The case below asks for s midway between these two entries, where interpolation would divide
    // by a difference of only 1e-14.
    flat[2].s = flat[1].s + 1e-14;
    struct Case {
        const char* name;
        bool bS;
        const std::vector<FT_ST_ENTRY>* table;
        int32_t m;
        double x;
        int code;
        const char* comment;
    };
    // The NaN case matters because NaN fails every ordered comparison, so a plain test for s < 0
    // or s > 1 would let it through.
    const Case aCase[] = {
        {"s_below", true, &tab, 5, -1e-9, 2, "s parameter out of range."},
        {"s_above", true, &tab, 5, 1 + 1e-9, 2, "s parameter out of range."},
        {"s_nan", true, &tab, 5, std::nan(""), 2, "s parameter out of range."},
        {"t_above", false, &tab, 5, 1.5, 2, "t parameter out of range."},
        {"one_entry_s", true, &tab, 1, 0.5, 1, "table size less than 2."},
        {"one_entry_t", false, &tab, 1, 0.5, 1, "table size less than 2."},
        {"s_step_of_no_length", true, &flat, 5, flat[1].s + 5e-15, 3, "s parameter degenerated."},
    };
    for (const Case& k : aCase) {
        erClear();
        // A refused conversion must leave the output untouched, so this value has to survive the
        // call.
        double v = 42;
        const int iRc = k.bS ? ftCvsstt(k.m, k.table->data(), k.x, &v) : ftCvttss(k.m, k.table->data(), k.x, &v);
        EXPECT_EQ(k.code, iRc) << k.name;
        EXPECT_EQ(k.comment, TopError().comment) << k.name;
        EXPECT_EQ(42, v) << k.name;
    }
    EXPECT_EQ(1, ftSTconv(nullptr, 5, tab.data()));
    EXPECT_EQ(2, ftSTconv(c.get(), 1, tab.data()));
    EXPECT_EQ(3, ftSTconv(c.get(), 5, nullptr));
}

} // namespace
