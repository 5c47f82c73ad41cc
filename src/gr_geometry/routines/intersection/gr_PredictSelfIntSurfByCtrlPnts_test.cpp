/*
 * Checks the control net prediction on small surfaces whose points come from formulas. Nets that
 * run monotone must give 0, while folded, closed or degenerate ones must give 1. Further tests
 * cover a fan with one collapsed edge and the return codes for missing arguments. Predict asserts
 * a zero return code and hands back the answer, so the tests compare only that.
 */
#include "gr_geometry/routines/intersection/gr_PredictSelfIntSurfByCtrlPnts.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace grtest;

namespace {

// Order 3 x 3 net of nu x nv points from pfPoint(i, j), clamped knots.
SurfacePtr Net(int nu, int nv, const std::function<V3(int, int)>& pfPoint)
{
    std::vector<V4> v;  // v index fastest
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const V3 p = pfPoint(i, j);
            v.push_back({p[0], p[1], p[2], 1.0});
        }
    // Clamped knots for order 3, n + 3 in number: n = 5 gives 0, 0, 0, 1/3, 2/3, 1, 1, 1, and n =
    // 3 has no inner knots.
    auto knots = [](int n) {
        std::vector<double> k(3, 0.0);
        for (int i = 1; i <= n - 3; ++i)
            k.push_back(double(i) / (n - 2));
        k.insert(k.end(), 3, 1.0);
        return k;
    };
    return MakeSurface(3, 3, nu, nv, v, knots(nu), knots(nv));
}

// p turned by 1.4 about the axis (0.3, 1, 0.2): the plane of a net in z = 0
// comes to stand nearly upright.
V3 Turned(const V3& p)
{
    // Rotation by an angle about a unit axis: l normalises the axis, d is the part of p along it
    // and x the cross product of axis and p.
    const double a = 1.4, c = std::cos(a), s = std::sin(a), l = std::sqrt(0.09 + 1 + 0.04);
    const V3 u = {0.3 / l, 1 / l, 0.2 / l};
    const double d = u[0] * p[0] + u[1] * p[1] + u[2] * p[2];
    const V3 x = {u[1] * p[2] - u[2] * p[1], u[2] * p[0] - u[0] * p[2], u[0] * p[1] - u[1] * p[0]};
    V3 r;
    for (int k = 0; k < 3; ++k)
        r[k] = p[k] * c + x[k] * s + u[k] * d * (1 - c);
    return r;
}

int Predict(NF_SURFACE* pz, double dDist = 1e-3)
{
    // Starts at -1, so an output that was never written matches neither expected answer.
    int iPredicted = -1;
    EXPECT_EQ(0, gr_PredictSelfIntSurfByCtrlPnts(kTol3, dDist, pz, &iPredicted));
    return iPredicted;
}

} // namespace

// Some cases by number: the close neighbours at 2.0 and 2.00001 leave a leg of 1e-5, below the
// 1e-3 limit. The fold in u steps from 3 back to 1.5, so that leg points against the others. The
// mirrored net runs u along y and v along x, which needs the opposite plane normal.
TEST(GrPredictSelfIntByCtrlPnts, MonotoneNetsAreClearOthersMustBeChecked)
{
    struct Case {
        const char* what;
        SurfacePtr s;
        int want;
    } aCase[] = {
        {"flat rectangle", Net(5, 4, [](int i, int j) { return V3{1.0 * i, 0.7 * j, 0.0}; }), 0},
        {"gently bent sheet", Net(6, 5, [](int i, int j) { return V3{1.0 * i, 1.0 * j, 0.1 * i * j - 0.05 * i * i}; }), 0},
        {"mirrored orientation", Net(4, 5, [](int i, int j) { return V3{0.8 * j, 1.0 * i, 0.0}; }), 0},
        {"two neighbours too close",
         Net(5, 4, [](int i, int j) { return V3{i == 3 ? 2.0 + 1e-5 : 1.0 * i, 0.7 * j, 0.0}; }), 1},
        {"folded back in u", Net(6, 4, [](int i, int j) { return V3{i <= 3 ? 1.0 * i : 6.0 - i - 0.5, 0.7 * j, 0.0}; }), 1},
        {"closed in u (two corner pairs meet)",
         Net(7, 3,
             [](int i, int j) {
                 // Row 6 completes the turn and falls on row 0, so the corners meet at both ends
                 // of v.
                 const double a = 2 * M_PI * i / 6;
                 return V3{std::cos(a), std::sin(a), 1.0 * j};
             }),
         1},
        // Corners whose spreads are equal: the plane fit takes the thin
        // direction where there is one, else the corners' vector area.
        {"flat square", Net(4, 4, [](int i, int j) { return V3{1.0 * i, 1.0 * j, 0.0}; }), 0},
        {"saddle on a square", Net(4, 4, [](int i, int j) { return V3{1.0 * i, 1.0 * j, 0.3 * (i - 1.5) * (j - 1.5)}; }),
         0},
        {"saddle with its corners on a regular tetrahedron",
         Net(4, 4, [](int i, int j) { return V3{i / 3.0, j / 3.0, 2.0 * (i / 3.0 - 0.5) * (j / 3.0 - 0.5)}; }), 0},
        {"that saddle turned upright", Net(4, 4, [](int i, int j) {
             return Turned(V3{i / 3.0, j / 3.0, 2.0 * (i / 3.0 - 0.5) * (j / 3.0 - 0.5)});
         }),
         0},
        {"square folded back in v",
         Net(5, 5, [](int i, int j) { return V3{1.0 * i, j <= 2 ? 1.0 * j : 4.0 - j - 0.5, 0.1 * j * j}; }), 1},
        {"collinear corners",
         Net(4, 4, [](int i, int j) { return V3{1.0 * i + 1.0 * j, (i == 0 || i == 3) ? 0.0 : 0.5, 0.0}; }), 1},
    };
    for (Case& c : aCase)
        EXPECT_EQ(c.want, Predict(c.s.get())) << c.what;
}

TEST(GrPredictSelfIntByCtrlPnts, OnePoleIsJudgedFromTheOtherEnd)
{
    // Quarter fan: row 0 collapsed into the apex, rows 1.. on arcs about it.
    SurfacePtr fan = Net(4, 5, [](int i, int j) {
        // Radius 0 puts all of row 0 on the apex. Its two corners form the only close pair, and
        // its v legs have no length and must be left out.
        const double a = 0.5 * M_PI * j / 4, r = 1.0 * i;
        return V3{r * std::cos(a), r * std::sin(a), 0.0};
    });
    EXPECT_EQ(0, Predict(fan.get()));
    EXPECT_EQ(-1, fan->upolflg) << "the pole flags are read, not stored";
}

TEST(GrPredictSelfIntByCtrlPnts, RefusesMissingOutputs)
{
    SurfacePtr s = Net(3, 3, [](int i, int j) { return V3{1.0 * i, 1.0 * j, 0.0}; });
    EXPECT_EQ(1, gr_PredictSelfIntSurfByCtrlPnts(kTol3, 1e-3, s.get(), nullptr));
    // The output is valid here, so the null surface gets as far as the first count query, whose
    // failure gives 11.
    int i = -1;
    EXPECT_EQ(11, gr_PredictSelfIntSurfByCtrlPnts(kTol3, 1e-3, nullptr, &i));
    // Drops the errors these calls pushed, so that they do not carry over into later tests.
    erClear();
}
