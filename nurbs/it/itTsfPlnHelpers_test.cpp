#include "nurbs/it/itTsfPlnHelpers.h"

#include "nurbs/it/IntersectTestSupport.h"
#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ittest;

// x = 0, 1, 4 along u and y = 0, 2 along v; the middle point of the first
// row carries weight 2.
SurfacePtr Grid(int32_t iRat)
{
    std::vector<V4> v;
    const double ax[3] = {0, 1, 4};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({ax[i], 2.0 * j, 0.0, i == 1 && j == 0 ? 2.0 : 1.0});
    SurfacePtr s = MakeSurface(2, 2, 3, 2, v, {0, 0, 0.5, 1, 1}, {0, 0, 1, 1});
    s->uratflg = s->vratflg = iRat;
    return s;
}

TEST(PlaneSectionHelpers, MeanPolygonLengthsTakeWeightsWhenRational)
{
    SurfacePtr s = Grid(1);
    EXPECT_DOUBLE_EQ(4.0, average_polygon_length(s.get(), 0));  // legs 1 + 3 in both rows
    EXPECT_DOUBLE_EQ(2.0, average_polygon_length(s.get(), 1));  // one leg of 2 in each column
    // Read as non-rational, the weighted point stands at its stored (2, 0).
    SurfacePtr t = Grid(0);
    EXPECT_DOUBLE_EQ(0.5 * ((2 + 2) + (1 + 3)), average_polygon_length(t.get(), 0));
    EXPECT_EQ(0.0, average_polygon_length(nullptr, 0));
    EXPECT_EQ(0.0, average_polygon_length(s.get(), 2));
}

TEST(PlaneSectionHelpers, DirectionSignTable)
{
    // n = b x c = z; n x a for a = x is y; v = w0 b + w1 c.
    const double a[3] = {1, 0, 0}, b[3] = {1, 0, 0}, c[3] = {0, 1, 0};
    struct Case {
        double w0, w1;
        int want;
    };
    const Case aCase[] = {{0, 1, 0}, {0, -1, 1}, {1, 0, -1}, {1, 1e-12, -1}, {3, 2, 0}};
    for (const Case& k : aCase) {
        const double w[2] = {k.w0, k.w1};
        EXPECT_EQ(k.want, direction_sign(1e-9, a, b, c, w)) << k.w0 << " " << k.w1;
    }
}

TEST(PlaneSectionHelpers, SpaceCurveIsCutToItsParameterCurve)
{
    // S(u, v) = (u, v, 0); the space curve runs over the whole of v = 0.5.
    SurfacePtr s = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}}, {0, 0, 1, 1},
                               {0, 0, 1, 1});
    const double adTol[3] = {1e-6, 1e-12, 1e-5};
    auto Space = [] { return MakeCurve(2, {{0, 0.5, 0, 1}, {1, 0.5, 0, 1}}, {0, 0, 1, 1}).release(); };
    struct Case {
        const char* name;
        double u0, u1;
        int dir;
        double x0, x1;
    };
    const Case aCase[] = {
        {"rising, from u = 0.25", 0.25, 1.0, 0, 0.25, 1.0},
        {"rising, both ends inside", 0.25, 0.75, 0, 0.25, 0.75},
        {"falling, both ends inside", 0.75, 0.25, 0, 0.25, 0.75},
        {"the whole range", 0.0, 1.0, 0, 0.0, 1.0},
        {"no direction", 0.25, 0.75, -1, 0.0, 1.0},
    };
    for (const Case& k : aCase) {
        SCOPED_TRACE(k.name);
        CurvePtr p = MakeCurve(2, {{k.u0, 0.5, 0, 1}, {k.u1, 0.5, 0, 1}}, {0, 0, 1, 1}, 2);
        NW_CURVE* pzSpace = Space();
        ASSERT_EQ(0, trim_ms_cv_to_ps_cv(s.get(), p.get(), k.dir, adTol, &pzSpace));
        double a[3], b[3];
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        ASSERT_EQ(0, nwGtPtVc(&zTol, 0, pzSpace->knot[pzSpace->mord - 1], pzSpace, a, nullptr, nullptr));
        ASSERT_EQ(0, nwGtPtVc(&zTol, 0, pzSpace->knot[pzSpace->ncpnt], pzSpace, b, nullptr, nullptr));
        EXPECT_NEAR(k.x0, a[0], 1e-6);
        EXPECT_NEAR(k.x1, b[0], 1e-6);
        nwFreNbs(&pzSpace);
    }
    NW_CURVE* pzNone = nullptr;
    CurvePtr p = MakeCurve(2, {{0.25, 0.5, 0, 1}, {1, 0.5, 0, 1}}, {0, 0, 1, 1}, 2);
    EXPECT_EQ(1, trim_ms_cv_to_ps_cv(s.get(), p.get(), 0, adTol, &pzNone));
}

} // namespace
