// Crossings of two UV curves in the parameter plane of a surface.
#include "vuq_geometry/check/extension/gm_ItUvUv.h"

#include "nurbs/nw/nw_eval_testing.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace evaltest;

const double kCalc[3] = {1e-6, 1e-12, 1e-5};

// A curve with as many points as its order, so the knots are n zeros followed by n ones. Three
// points give order 3 and knots 0, 0, 0, 1, 1, 1, a single parabola.
CurvePtr Uv(std::vector<V4> vPt)
{
    const int n = static_cast<int>(vPt.size());
    std::vector<double> vdKnot(n, 0.0);
    vdKnot.insert(vdKnot.end(), n, 1.0);
    return MakeCurve(n, vPt, vdKnot, 2);
}

TEST(ItUvUv, CrossingsAgainstHandWorkedParameters)
{
    SurfacePtr pzPlane = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}},
                                     {0, 0, 1, 1}, {0, 0, 1, 1});
    CurvePtr pzAcross = Uv({{0, 0.5, 0, 1}, {1, 0.5, 0, 1}});
    // Here the parameter equals v, while on the line across it equals u. They cross at (0.25,
    // 0.5), giving the pair 0.25 and 0.5.
    CurvePtr pzUp = Uv({{0.25, 0, 0, 1}, {0.25, 1, 0, 1}});
    CurvePtr pzBeside = Uv({{0, 0.75, 0, 1}, {1, 0.75, 0, 1}});
    // u = t, v = 0.1 + 2 t (1 - t): a parabola from (0, 0.1) peaking at 0.6.
    CurvePtr pzArch = Uv({{0, 0.1, 0, 1}, {0.5, 1.1, 0, 1}, {1, 0.1, 0, 1}});
    struct Case {
        const char* what;
        NW_CURVE* pz1;
        NW_CURVE* pz2;
        std::vector<std::pair<double, double>> vExpected;
    };
    // The arch meets v = 0.5 where 2 t (1 - t) = 0.4: t = (1 -+ sqrt(0.2)) / 2.
    const double r = std::sqrt(0.2);
    // Arch and line both have u equal to their parameter, so the two values of each pair are the
    // same: about 0.276 and 0.724.
    const Case aCase[] = {
        {"cross", pzAcross.get(), pzUp.get(), {{0.25, 0.5}}},
        {"parallel", pzAcross.get(), pzBeside.get(), {}},
        {"arch twice", pzArch.get(), pzAcross.get(), {{(1 - r) / 2, (1 - r) / 2}, {(1 + r) / 2, (1 + r) / 2}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.what);
        int32_t n = -1;
        double* pd = nullptr;
        ASSERT_EQ(0, gm_ItUvUv(pzPlane.get(), c.pz1, c.pz2, kCalc, &n, &pd));
        // Has to stop the test on a wrong count, because vExpected is indexed by the number of
        // pairs found.
        ASSERT_EQ(static_cast<int32_t>(c.vExpected.size()), n);
        std::vector<std::pair<double, double>> vGot;
        for (int32_t i = 0; i < n; ++i)
            vGot.emplace_back(pd[2 * i], pd[2 * i + 1]);
        // The expected pairs are listed by rising first parameter; sorting makes the comparison
        // independent of the order in which crossings are found.
        std::sort(vGot.begin(), vGot.end());
        for (size_t i = 0; i < vGot.size(); ++i) {
            EXPECT_NEAR(c.vExpected[i].first, vGot[i].first, 1e-6);
            EXPECT_NEAR(c.vExpected[i].second, vGot[i].second, 1e-6);
        }
        ax_free(reinterpret_cast<void**>(&pd));
    }
    int32_t n = 5;
    double* pd = nullptr;
    // Both pointer checks come before the outputs are cleared, so n is still 5 after this call.
    // The 0 checked at the end therefore comes from the call with the null curve.
    EXPECT_EQ(99, gm_ItUvUv(pzPlane.get(), pzAcross.get(), pzUp.get(), kCalc, &n, nullptr));
    EXPECT_EQ(99, gm_ItUvUv(pzPlane.get(), pzAcross.get(), pzUp.get(), kCalc, nullptr, &pd));
    // A failing intersection leaves nothing behind.
    EXPECT_EQ(99, gm_ItUvUv(pzPlane.get(), nullptr, pzUp.get(), kCalc, &n, &pd));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pd);
}

} // namespace
