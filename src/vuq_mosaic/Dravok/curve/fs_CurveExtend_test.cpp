/*
 * Checks the curve extension and reversal by evaluating the curves before and after with the
 * kernel, which shares no code with the functions under test. A cubic whose x equals its parameter
 * lets points outside the old domain be checked without a reference curve. Further tests cover a
 * polyline worked by hand, the exact round trip of a double reversal and refusals that must leave
 * the arrays alone.
 */
#include "vuq_mosaic/Dravok/curve/fs_CurveExtend.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Kernel evaluation of a non-rational curve as the independent reference.
std::vector<double> KernelPoint(int k, const std::vector<double>& knots, const std::vector<double>& ctrl, double t)
{
    const int n = static_cast<int>(ctrl.size() / 3);
    std::vector<double> q;
    // The kernel call is given four values per point, so each triple gets the weight 1.
    for (int i = 0; i < n; ++i)
        q.insert(q.end(), {ctrl[3 * i], ctrl[3 * i + 1], ctrl[3 * i + 2], 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(k, n, q.data(), knots.data(), 3, 0, &pz));
    std::vector<double> p(3, 0.0);
    EXPECT_EQ(0, nwCvVect(pz, t, 0, p.data(), nullptr));
    nwFreNbs(&pz);
    return p;
}

// Cubic with x at the Greville abscissae, so x(t) = t everywhere, also on
// the polynomial continuation of its end spans.
struct Cubic {
    std::vector<double> knots = {0, 0, 0, 0, 1, 2, 3, 3, 3, 3};
    std::vector<double> ctrl;
    Cubic()
    {
        const double y[6] = {1, 3, -2, 0.5, 4, 2}, z[6] = {0, 1, 1, -1, 2, 0};
        // Each x is the mean of three consecutive knots, which gives 0, 1/3, 1, 2, 8/3 and 3.
        for (int i = 0; i < 6; ++i)
            ctrl.insert(ctrl.end(), {(knots[i + 1] + knots[i + 2] + knots[i + 3]) / 3.0, y[i], z[i]});
    }
};

} // namespace

TEST(FsCurveExtend, PolylineStartMovesAlongItsFirstSegment)
{
    std::vector<double> knots = {0, 0, 1, 3, 3};
    std::vector<double> ctrl = {0, 0, 0, 1, 2, 0, 3, 2, 1};
    ASSERT_EQ(0, fs_ExtendCurveStart(0.7, 2, 5, knots.data(), 3, ctrl.data()));
    // The first segment runs from (0, 0, 0) to (1, 2, 0), so going back by 0.7 in the parameter
    // gives (-0.7, -1.4, 0).
    const std::vector<double> expKnots = {-0.7, -0.7, 1, 3, 3}, expCtrl = {-0.7, -1.4, 0, 1, 2, 0, 3, 2, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(expKnots[i], knots[i]);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(expCtrl[i], ctrl[i], 1e-14) << i;
}

TEST(FsCurveExtend, CubicKeepsItsShapeAndContinuesItsEndSpansAtBothEnds)
{
    const Cubic old;
    Cubic ext;
    // Start directly, end as reverse, extend, reverse back.
    ASSERT_EQ(0, fs_ExtendCurveStart(0.7, 4, 10, ext.knots.data(), 6, ext.ctrl.data()));
    for (int i = 3; i < 6; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(old.ctrl[3 * i + c], ext.ctrl[3 * i + c]) << "only the first three points move";
    // The old end at 3 becomes the start at -3. Extending by 0.4 moves it to -3.4, and the second
    // reversal turns that into 3.4.
    ASSERT_EQ(0, fs_ReverseCurve(6, ext.ctrl.data(), 0, nullptr, 10, ext.knots.data()));
    ASSERT_EQ(0, fs_ExtendCurveStart(0.4, 4, 10, ext.knots.data(), 6, ext.ctrl.data()));
    ASSERT_EQ(0, fs_ReverseCurve(6, ext.ctrl.data(), 0, nullptr, 10, ext.knots.data()));
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(-0.7, ext.knots[i]);
        EXPECT_DOUBLE_EQ(3.4, ext.knots[6 + i]);
    }
    // The step 0.125 is exact in binary, so the loop really reaches the domain end at 3.
    for (double t = 0.0; t <= 3.0; t += 0.125) {
        const std::vector<double> a = KernelPoint(4, old.knots, old.ctrl, t), b = KernelPoint(4, ext.knots, ext.ctrl, t);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(a[c], b[c], 1e-12) << "t " << t;
    }
    for (double t : {-0.7, -0.3, 3.2, 3.4})
        EXPECT_NEAR(t, KernelPoint(4, ext.knots, ext.ctrl, t)[0], 1e-12) << "linear precision at " << t;
}

TEST(FsCurveExtend, ReversingTwiceRestoresEverythingAndOnceMirrorsTheKnots)
{
    Cubic c;
    std::vector<double> w = {1, 2, 3, 4, 5, 6};
    const Cubic ref;
    const std::vector<double> wRef = w;
    ASSERT_EQ(0, fs_ReverseCurve(6, c.ctrl.data(), 6, w.data(), 10, c.knots.data()));
    EXPECT_EQ(-3.0, c.knots[0]);
    EXPECT_EQ(-2.0, c.knots[4]);
    EXPECT_EQ(6.0, w[0]);
    EXPECT_EQ(ref.ctrl[15], c.ctrl[0]);
    // The reversed curve at u is the old one at -u.
    const std::vector<double> a = KernelPoint(4, ref.knots, ref.ctrl, 1.3), b = KernelPoint(4, c.knots, c.ctrl, -1.3);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-13);
    // Swapping and negating lose no digits, so the comparisons after the second reversal can be
    // exact.
    ASSERT_EQ(0, fs_ReverseCurve(6, c.ctrl.data(), 6, w.data(), 10, c.knots.data()));
    EXPECT_EQ(ref.ctrl, c.ctrl);
    EXPECT_EQ(ref.knots, c.knots);
    EXPECT_EQ(wRef, w);
}

TEST(FsCurveExtend, BadLengthsAndSizesAreRefusedWithoutChange)
{
    struct Case {
        const char* name;
        double x;
        int k, nKnot, nCtrl, iRc;
    };
    // Each row breaks one rule and keeps the others. The order 1 row has 6 + 1 = 7 knots and the
    // last row 3 + 4 = 7, so neither is refused for its knot count.
    const Case cases[] = {
        {"zero length", 0.0, 4, 10, 6, 1},
        {"negative length", -0.5, 4, 10, 6, 1},
        {"not finite", std::numeric_limits<double>::quiet_NaN(), 4, 10, 6, 1},
        {"order 1", 0.5, 1, 7, 6, 2},
        {"knot count mismatch", 0.5, 4, 9, 6, 2},
        {"fewer points than the order", 0.5, 4, 7, 3, 2},
    };
    for (const Case& c : cases) {
        // A fresh curve for each case keeps a change made by one refused call from hiding in the
        // next.
        Cubic cv;
        const Cubic ref;
        EXPECT_EQ(c.iRc, fs_ExtendCurveStart(c.x, c.k, c.nKnot, cv.knots.data(), c.nCtrl, cv.ctrl.data())) << c.name;
        EXPECT_EQ(ref.knots, cv.knots) << c.name;
        EXPECT_EQ(ref.ctrl, cv.ctrl) << c.name;
    }
}
