/*
 * Runs the three parameter-curve helpers on small curves and surfaces whose answers can be worked
 * out by hand. A passing-point table is built over one contiguous slot array, a clamped cubic is
 * made with a chosen number of control points, and the tests feed both to the helpers and compare
 * exact counts or chord-length parameters. The division test shares its curve, surfaces and tables
 * between blocks and alters some of their fields on the way, so its blocks depend on their order.
 */
#include "nurbs/analysis/na_pcurve_support.h"

#include "nurbs/analysis/na_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace natest;

namespace {

class PcurveSupportTest : public ProjectionTest {};

// A zero-filled table of the given (t, u, v) points on a surface.
struct Table {
    // Slot 0 serves as the head, which leaves one slot for each point; uvPassPoint reaches the
    // points from the head, so the storage must stay in one piece.
    std::vector<UV_PASS_SLOT> slot;
    Table(NF_SURFACE* s, const std::vector<std::array<double, 3>>& vTUV) : slot(vTUV.size() + 1)
    {
        head()->npnt = static_cast<int32_t>(vTUV.size());
        head()->srfp = s;
        for (size_t k = 0; k < vTUV.size(); ++k) {
            UV_PASS_POINT* p = uvPassPoint(head(), static_cast<int32_t>(k));
            p->t = vTUV[k][0];
            p->u = vTUV[k][1];
            p->v = vTUV[k][2];
            // -1 lies outside every t range used below, so a parameter that was not written shows
            // up.
            p->s = -1.0;
        }
    }
    UV_PASS_TABLE* head() { return &slot[0].head; }
    double s(int32_t k) { return uvPassPoint(head(), k)->s; }
};

// Clamped cubic with n + 4 knots: 0 and n - 3 four times each, the integers between them once. n =
// 4 gives {0, 0, 0, 0, 1, 1, 1, 1}; n below 4 would leave no range of positive length.
CurvePtr Cubic(int32_t n)
{
    std::vector<V4> vP;
    std::vector<double> vK = {0, 0, 0, 0};
    for (int32_t i = 0; i < n; ++i)
        vP.push_back({double(i), 0, 0, 1});
    for (int32_t i = 1; i < n - 3; ++i)
        vK.push_back(i);
    for (int i = 0; i < 4; ++i)
        vK.push_back(n - 3);
    return MakeCurve(4, vP, vK);
}

} // namespace

TEST_F(PcurveSupportTest, KnotsOfDegreeMultiplicityAreCounted)
{
    // The end knots have multiplicity 4 and do not count, nor does an inner double knot; only
    // inner runs of exactly three do.
    struct Case {
        const char* name;
        std::vector<double> knot;
        int32_t count;
    };
    // Cubics: order - 1 = 3.
    const Case aCase[] = {
        {"inner multiplicities 1, 3 and 2", {0, 0, 0, 0, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4}, 1},
        {"one patch", {0, 0, 0, 0, 1, 1, 1, 1}, 0},
        {"two triple knots", {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3}, 2},
        {"a triple knot split by less than undflw", {0, 0, 0, 0, 1, 1 + 1e-14, 1 + 1e-14, 2, 2, 2, 2}, 1},
    };
    for (const Case& c : aCase) {
        // A knot vector has count + order entries, so the first case with 14 knots needs 10
        // points.
        const int32_t n = static_cast<int32_t>(c.knot.size()) - 4;
        std::vector<V4> vP;
        for (int32_t i = 0; i < n; ++i)
            vP.push_back({double(i), std::sin(double(i)), 0, 1});
        CurvePtr k = MakeCurve(4, vP, c.knot);
        ASSERT_NE(nullptr, k) << c.name;
        int32_t nCount = -1;
        ASSERT_EQ(0, ap_CountKnotWithMultiplicityOfCurveDegree(k.get(), &nCount)) << c.name;
        EXPECT_EQ(c.count, nCount) << c.name;
    }
    int32_t n = 0;
    EXPECT_EQ(1, ap_CountKnotWithMultiplicityOfCurveDegree(nullptr, &n));
    EXPECT_EQ("NULL input", TopError().comment);
}

TEST_F(PcurveSupportTest, DivisionCountsFollowSpansOrdersAndTheCap)
{
    // One bicubic patch, every point in its only span: 4 x min(4 + 4, 4 + 4).
    SurfacePtr b = Bicubic();
    Table tb(b.get(), {{0, 0.1, 0.1}, {1, 0.5, 0.6}, {2, 0.9, 0.9}});
    CurvePtr c = Cubic(4);
    struct Case {
        const char* name;
        NF_SURFACE* s;
        UV_PASS_TABLE* table;
        int32_t nCurvePoints;
        int iPerPoint;
        int32_t nDiv;
    };
    // Three corners lie at z = 0 and the fourth at z = 1, so no plane holds them all.
    SurfacePtr bilinear = MakeSurface(2, 2, 2, 2, {{0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}},
                                      {0, 0, 1, 1}, {0, 0, 1, 1});
    Table tl(bilinear.get(), {{0, 0.2, 0.2}, {1, 0.8, 0.8}});
    // With iPerPoint 0 the figure is multiplied by the curve's points: 32 x 4 = 128, while 256 x
    // 400 = 102400 is cut to 10000.
    const Case aCase[] = {
        {"bicubic, per point", b.get(), tb.head(), 4, 1, 32},
        {"bicubic, times the curve points", b.get(), tb.head(), 4, 0, 128},
        {"bilinear that is no plane: 4 x 4 x 8 x (1 + 1)", bilinear.get(), tl.head(), 4, 1, 256},
        {"capped", bilinear.get(), tl.head(), 400, 0, 10000},
    };
    for (const Case& k : aCase) {
        CurvePtr curve = Cubic(k.nCurvePoints);
        int32_t n = -1;
        ASSERT_EQ(0, ap_GetMaxDiv(curve.get(), k.s, k.table, k.iPerPoint, &n)) << k.name;
        EXPECT_EQ(k.nDiv, n) << k.name;
    }
    // A plane is sampled without the bilinear factor; a plane code without
    // its record is general.
    SurfacePtr plane = Plane(true);
    Table tp(plane.get(), {{0, 0.2, 0.2}, {1, 0.8, 0.8}});
    int32_t nPlane = -1;
    ASSERT_EQ(0, ap_GetMaxDiv(c.get(), plane.get(), tp.head(), 1, &nPlane));
    // 4 x min(2 + 2, 2 + 2) = 16, the bilinear 256 without its factor 8 x (1 + 1).
    EXPECT_EQ(16, nPlane);
    // Detached and not freed: the pointer goes back after the check so that the surface has its
    // form again.
    void* pForm = plane->sfgeom;
    plane->sfgeom = nullptr;
    ASSERT_EQ(0, ap_GetMaxDiv(c.get(), plane.get(), tp.head(), 1, &nPlane));
    EXPECT_EQ(256, nPlane);
    plane->sfgeom = pForm;
    // A rational curve counts its order four times.
    c->ratflg = 1;
    int32_t n = -1;
    ASSERT_EQ(0, ap_GetMaxDiv(c.get(), b.get(), tb.head(), 1, &n));
    // Four times the 32 that the same curve gave while it was non-rational.
    EXPECT_EQ(128, n);
    // The pole flags were worked out aside.
    EXPECT_EQ(-1, b->upolflg);
    EXPECT_EQ(1, ap_GetMaxDiv(nullptr, b.get(), tb.head(), 1, &n));
    // The second point has u = 3, off the patch.
    Table far(b.get(), {{0, 0.1, 0.1}, {1, 3.0, 0.5}});
    EXPECT_EQ(3, ap_GetMaxDiv(c.get(), b.get(), far.head(), 1, &n));
}

TEST_F(PcurveSupportTest, CodeLengthsAreChordsOntoTheCurveRange)
{
    // The 4 x 2 rectangle: S = (4u, 2v).
    SurfacePtr s = Plane(false);
    Table t(s.get(), {{1, 0, 0}, {2, 0.5, 0}, {3, 0.5, 1}});
    ASSERT_EQ(0, ap_SetCodeLength(t.head(), 1));  // chords 2 and 2 in space
    EXPECT_EQ(1.0, t.s(0));
    // The points map to (0, 0), (2, 0) and (2, 2), so half of the length 4 is covered at the
    // middle: 1 + 2 x 2/4 = 2.
    EXPECT_NEAR(2.0, t.s(1), 1e-15);
    EXPECT_EQ(3.0, t.s(2));
    ASSERT_EQ(0, ap_SetCodeLength(t.head(), 0));  // 0.5 and 1 in the plane
    EXPECT_EQ(1.0, t.s(0));
    // 0.5 of the total 1.5 is a third of the way from 1 to 3.
    EXPECT_NEAR(1.0 + 2.0 / 3.0, t.s(1), 1e-15);
    EXPECT_EQ(3.0, t.s(2));
    // Equal (u, v): no length, the curve parameters are spread evenly.
    Table e(s.get(), {{0, 0.3, 0.3}, {0.1, 0.3, 0.3}, {4, 0.3, 0.3}});
    ASSERT_EQ(0, ap_SetCodeLength(e.head(), 0));
    EXPECT_EQ(0.0, e.s(0));
    // The middle t of 0.1 plays no part: an even spread of 0 to 4 over three points gives 2.
    EXPECT_EQ(2.0, e.s(1));
    EXPECT_EQ(4.0, e.s(2));
    EXPECT_EQ(1, ap_SetCodeLength(nullptr, 0));
    EXPECT_EQ("NULL input ( pass0 ) ", TopError().comment);
}
