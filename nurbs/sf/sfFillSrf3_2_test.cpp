/*
 * Checks the three-curve fill and its two helpers, CreateRatioArray and CreateTransformMatrix,
 * against results known in advance. Good fills go through Fill, which runs the function on a
 * Triangle of curves and hands the new surface to an owning pointer; the net is then compared with
 * the input curves, a closed formula or the unit sphere. Failures come from one table of cases,
 * each spoiling a fresh triangle before the call and comparing the return value with the top error
 * record. The helper tests use small polygons and frames whose results can be followed by hand.
 */
#include "nurbs/sf/sfFillSrf3_2.h"

#include "nurbs/sf/sf_fill_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using evaltest::EvalTest;
using evaltest::TopError;
using filltest::CurvePtr;
using filltest::CurveSnapshot;
using filltest::Dist;
using filltest::ExpectTriangleBoundary;
using filltest::NetIsSound;
using filltest::NetPoint;
using filltest::PointCurve;
using filltest::SurfacePtr;
using filltest::Triangle;
using filltest::V3;

// The returned pointer owns the surface. On failure it is empty, so a caller checks *piRet before
// using it.
SurfacePtr Fill(const Triangle& t, int* piRet)
{
    // Starts null because a failing fill leaves it unwritten, and SurfacePtr would otherwise take
    // over an indeterminate address.
    NF_SURFACE* pz = nullptr;
    *piRet = sfFillSrf3_2(&evaltest::kTol, t.u0.get(), t.u1.get(), t.v.get(), &pz);
    return SurfacePtr(pz);
}

// The boundary is the three curves and the apex, inner points have weight 1,
// and a planar triangle fills within its plane.
TEST_F(EvalTest, FillSrf3_2InterpolatesTriangles)
{
    // The 2x4 and 5x2 triangles have just two control points in one direction, so their nets are
    // all boundary and the loop over inner weights below does not run for them.
    const struct {
        const char* name;
        Triangle t;
    } aCase[] = {{"planar 6x5", filltest::PlanarTriangle(6, 5)}, {"planar 7x7", filltest::PlanarTriangle(7, 7)},
                 {"planar 2x4", filltest::PlanarTriangle(2, 4)}, {"planar 5x2", filltest::PlanarTriangle(5, 2)},
                 {"octant of arcs", filltest::OctantOfArcs()}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.name);
        int iRet = -1;
        const SurfacePtr s = Fill(c.t, &iRet);
        ASSERT_EQ(0, iRet);
        ASSERT_TRUE(s);
        ASSERT_TRUE(NetIsSound(s.get()));
        ExpectTriangleBoundary(s.get(), c.t);
        // The first U curve decides what is expected of both surface flags, so a case has to be
        // rational in both directions or in neither.
        const bool bRational = c.t.u0->ratflg == 1;
        EXPECT_EQ(bRational ? 1 : 0, s->uratflg);
        EXPECT_EQ(bRational ? 1 : 0, s->vratflg);
        for (int32_t j = 1; j + 1 < s->vcpnt; ++j)
            for (int32_t i = 1; i + 1 < s->ucpnt; ++i)
                EXPECT_EQ(1.0, s->cpnt[4 * (i + j * s->ucpnt) + 3]);
        // Row 0 is the first U curve. Its corner i = 0 is left out because the V curve starts
        // there too.
        for (int32_t i = 1; i < s->ucpnt; ++i)
            EXPECT_EQ(c.t.u0->cpnt[4 * i + 3], s->cpnt[4 * i + 3]) << "boundary weight " << i;
        // The planar triangles lie in z = 0, so the third stored value of each control point,
        // boundary included, has to vanish.
        if (!bRational) {
            for (int32_t k = 0; k < s->ucpnt * s->vcpnt; ++k)
                EXPECT_NEAR(0.0, s->cpnt[4 * k + 2], 1e-12);
        }
    }
}

// Straight sides with evenly spaced control points: each of the four
// similarities carries its curve onto the straight blend, so the net is
// (1 - t) Ui + t Wi with t the V curve's chord share.
TEST_F(EvalTest, FillSrf3_2StraightTriangleGivesTheLinearNet)
{
    const int32_t nu = 6, nv = 5;
    const V3 a0 = {0, 0, 0}, b0 = {0.5, 2, 0.3}, apex = {3, 1, -0.4};
    auto lerp = [](const V3& p, const V3& q, double s) {
        return V3{p[0] + s * (q[0] - p[0]), p[1] + s * (q[1] - p[1]), p[2] + s * (q[2] - p[2])};
    };
    Triangle t;
    t.apex = apex;
    // Dividing by the double nu - 1.0 avoids integer division: k = 0 to 5 gives 0, 0.2, ... 1, so
    // both U curves end at the apex.
    t.u0 = PointCurve(4, nu, [&](int32_t k) { return lerp(a0, apex, k / (nu - 1.0)); });
    t.u1 = PointCurve(4, nu, [&](int32_t k) { return lerp(b0, apex, k / (nu - 1.0)); });
    t.v = PointCurve(3, nv, [&](int32_t k) { return lerp(a0, b0, k / (nv - 1.0)); });
    int iRet = -1;
    const SurfacePtr s = Fill(t, &iRet);
    ASSERT_EQ(0, iRet);
    for (int32_t j = 0; j < nv; ++j)
        for (int32_t i = 0; i < nu; ++i) {
            const double si = i / (nu - 1.0), tj = j / (nv - 1.0);
            // Example: i = 1, j = 2 gives si = 0.2 and tj = 0.5. The U curves are then at (0.6,
            // 0.2, -0.08) and (1, 1.8, 0.16), and the expected point is halfway, (0.8, 1, 0.04).
            // At i = 5 both are the apex for each j.
            const V3 expect = lerp(lerp(a0, apex, si), lerp(b0, apex, si), tj);
            EXPECT_LT(Dist(NetPoint(s.get(), i, j), expect), 1e-12) << i << "," << j;
        }
    ExpectTriangleBoundary(s.get(), t);
}

TEST_F(EvalTest, FillSrf3_2RefusesNetsBeyondTheCap)
{
    // 5000 x 5000 is 25 million control points. The control array holds a single point, so the
    // test depends on the refusal coming before the fill walks the control points.
    const int32_t n = 5000;
    std::vector<double> vKnot(static_cast<size_t>(n) + 4, 0.0), vCpnt(4, 1.0);
    NW_CURVE z{};
    z.dim = 3;
    z.mord = 4;
    z.ncpnt = n;
    z.knot = vKnot.data();
    z.cpnt = vCpnt.data();
    NF_SURFACE* pz = nullptr;
    // Passing one curve three times keeps orders and counts equal, so neither of the mismatch
    // codes can come first.
    EXPECT_EQ(SF_FILL3_TOO_LARGE, sfFillSrf3_2(&evaltest::kTol, &z, &z, &z, &pz));
    EXPECT_EQ(nullptr, pz);
}

// The octant's fill stays close to the unit sphere its arcs lie on; the
// inner control points have weight 1, so the middle sags a little.
TEST_F(EvalTest, FillSrf3_2OctantFollowsTheSphere)
{
    int iRet = -1;
    const SurfacePtr s = Fill(filltest::OctantOfArcs(), &iRet);
    ASSERT_EQ(0, iRet);
    double dMax = 0.0;
    // Samples 21 x 21 parameter pairs, the ends 0 and 1 included, and keeps the largest difference
    // between the distance from the origin and the radius 1.
    for (int a = 0; a <= 20; ++a)
        for (int b = 0; b <= 20; ++b) {
            const V3 p = filltest::SurfaceAt(s.get(), a / 20.0, b / 20.0);
            dMax = std::max(dMax, std::fabs(Dist(p, {0, 0, 0}) - 1.0));
        }
    EXPECT_LT(dMax, 0.1);
}

// The apex comes from the first U curve; the second's own end is dropped.
TEST_F(EvalTest, FillSrf3_2TakesTheApexFromTheFirstUCurve)
{
    Triangle t = filltest::PlanarTriangle(6, 5);
    // Index 4 * 5 + 1 is the stored y of the last of the six control points. The net's far corner
    // (5, 4) belongs to this curve's row, so it would show the shift if the apex came from here.
    t.u1->cpnt[4 * 5 + 1] += 0.25;
    int iRet = -1;
    const SurfacePtr s = Fill(t, &iRet);
    ASSERT_EQ(0, iRet);
    EXPECT_LT(Dist(NetPoint(s.get(), 5, 4), t.apex), 1e-15);
}

TEST_F(EvalTest, FillSrf3_2WithoutOutputComputesAndDiscards)
{
    const Triangle t = filltest::OctantOfArcs();
    EXPECT_EQ(0, sfFillSrf3_2(&evaltest::kTol, t.u0.get(), t.u1.get(), t.v.get(), nullptr));
    EXPECT_EQ(0, evaltest::ErrorCount());
}

// One failing input: spoil changes a good triangle in place, code and text are what the top error
// record must hold. The name becomes part of the test name, so it may contain only letters, digits
// and underscores.
struct FailCase {
    std::string name;
    std::function<void(Triangle&)> spoil;
    int code;
    std::string text;
};

// Found by GoogleTest through argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const FailCase& c, std::ostream* pOs)
{
    *pOs << c.name;
}

class FillSrf3_2Failure : public EvalTest, public ::testing::WithParamInterface<FailCase> {};

// Each failure has its code, ends with its own record, leaves the out
// argument alone and the curves as they were.
TEST_P(FillSrf3_2Failure, ReportsAndLeavesTheCurves)
{
    const FailCase& c = GetParam();
    Triangle t = filltest::PlanarTriangle(6, 5);
    c.spoil(t);
    // Taken after spoil, which may replace or reset a curve and leave earlier pointers dangling.
    const NW_CURVE* apz[3] = {t.u0.get(), t.u1.get(), t.v.get()};
    std::vector<CurveSnapshot> vBefore;
    for (const NW_CURVE* pz : apz)
        if (pz != nullptr)
            vBefore.emplace_back(pz);
    // Its address is a value the fill could not produce itself, so an unchanged pz shows that the
    // out argument was not written.
    NF_SURFACE zSentinel{};
    NF_SURFACE* pz = &zSentinel;
    EXPECT_EQ(c.code, sfFillSrf3_2(&evaltest::kTol, apz[0], apz[1], apz[2], &pz));
    EXPECT_EQ(&zSentinel, pz);
    EXPECT_EQ("sfFillSrf3_2", TopError().name);
    EXPECT_EQ(c.code, TopError().code);
    EXPECT_EQ(c.text, TopError().comment);
    // Counts snapshots, not curves: a null curve has no snapshot, so k moves on only for the
    // others and stays in step with vBefore.
    size_t k = 0;
    for (const NW_CURVE* pzCrv : apz)
        if (pzCrv != nullptr) {
            EXPECT_TRUE(vBefore[k++].Same(pzCrv));
            filltest::CurveAt(pzCrv, 0.61);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FillSrf3_2Failure,
    ::testing::Values(
        FailCase{"UOrders",
                 [](Triangle& t) {
                     // Still six points from (0, 2, 0) to (3, 1, 0), so the order, 3 instead of 4,
                     // is what differs.
                     t.u1 = PointCurve(3, 6, [](int32_t k) { return V3{0.6 * k, 2 - 0.2 * k, 0}; });
                 },
                 1, "order of U curves are different"},
        FailCase{"UCounts",
                 [](Triangle& t) {
                     t.u1 = PointCurve(4, 5, [](int32_t k) { return V3{0.75 * k, 2 - 0.25 * k, 0}; });
                 },
                 2, "ncpt of U curves are different"},
        FailCase{"MissingCurve", [](Triangle& t) { t.v.reset(); }, 7, "illegal inputs"},
        FailCase{"ZeroWeight", [](Triangle& t) { t.v->cpnt[4 * 2 + 3] = 0.0; }, 9, "too small weight"},
        // A V curve whose control points coincide has no ratio array.
        FailCase{"CollapsedV", [](Triangle& t) { t.v = PointCurve(3, 5, [](int32_t) { return V3{0, 0, 0}; }); }, 11,
                 "CreateRatioArray"},
        // The V curve returns to its start: no chord between its ends.
        FailCase{"ClosedV",
                 [](Triangle& t) {
                     // A circle of radius 0.5 about (-0.5, 0, 0) in four steps: its polygon has
                     // length, so the ratio array succeeds, yet k = 0 and k = 4 both land on the
                     // origin.
                     t.v = PointCurve(3, 5, [](int32_t k) {
                         const double a = 2 * filltest::kFillPi * k / 4;
                         return V3{-0.5 + 0.5 * std::cos(a), 0.5 * std::sin(a), 0};
                     });
                     // The second U curve has to start where the V curve now ends, at the origin.
                     t.u1 = PointCurve(4, 6, [](int32_t k) { return V3{0.6 * k, 0.2 * k, 0}; });
                 },
                 20, "VS Curve is too short"},
        // The V curve leaves its start towards the apex: the first frame
        // along it has parallel directions.
        FailCase{"VTowardsApex",
                 [](Triangle& t) {
                     // The first chord, (1.5, 0.5, 0), is half of (3, 1, 0), the vector from the
                     // start to the apex.
                     const std::vector<V3> v = {{0, 0, 0}, {1.5, 0.5, 0}, {0.5, 1.5, 0}, {0, 2, 0}};
                     t.v = PointCurve(3, 4, [&](int32_t k) { return v[static_cast<size_t>(k)]; });
                 },
                 30, "CreateTransformMatrix"}),
    [](const ::testing::TestParamInfo<FailCase>& i) { return i.param.name; });

TEST(CreateRatioArray, ChordSharesOfThePolygon)
{
    // The chords are 3, 4 and 0, in all 7, so the shares are 0, 3/7, 1 and 1: a repeated point
    // repeats its share.
    const std::vector<V3> v = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {3, 4, 0}};
    const CurvePtr c = PointCurve(2, 4, [&](int32_t k) { return v[static_cast<size_t>(k)]; });
    double* pd = nullptr;
    ASSERT_EQ(0, CreateRatioArray(c.get(), &pd));
    EXPECT_EQ(0.0, pd[0]);
    EXPECT_NEAR(3.0 / 7.0, pd[1], 1e-15);
    EXPECT_EQ(1.0, pd[2]);
    EXPECT_EQ(1.0, pd[3]);
    std::free(pd);
    EXPECT_EQ(0, CreateRatioArray(c.get(), nullptr));
    const CurvePtr z = PointCurve(2, 3, [](int32_t) { return V3{1, 2, 3}; });
    pd = nullptr;
    EXPECT_EQ(2, CreateRatioArray(z.get(), &pd));
    EXPECT_EQ(nullptr, pd);
    EXPECT_EQ(3, CreateRatioArray(nullptr, &pd));
}

// Treats p as a column vector with an implied fourth coordinate 1; the translation is the last
// column, and the bottom row is not read.
V3 Apply(const double m[16], const V3& p)
{
    V3 r;
    for (int k = 0; k < 3; ++k)
        r[k] = m[4 * k] * p[0] + m[4 * k + 1] * p[1] + m[4 * k + 2] * p[2] + m[4 * k + 3];
    return r;
}

// Worked by hand: o1 goes to o2, the a1 direction onto the a2 direction,
// the (a, b) half-plane onto the target one, every length times the scale.
TEST_F(EvalTest, CreateTransformMatrixMapsFrameOntoFrame)
{
    // b1 is not perpendicular to a1, since b only picks the half-plane. The source axes come out
    // as x, y, z and the target axes as X = +z, Y = -y, Z = +x, so a step of 1 along y becomes 2
    // along -y.
    const double o1[3] = {1, 2, 3}, a1[3] = {2, 0, 0}, b1[3] = {1, 1, 0};
    const double o2[3] = {-1, 0, 4}, a2[3] = {0, 0, 3}, b2[3] = {0, -1, 1};
    double m[16];
    ASSERT_EQ(0, CreateTransformMatrix(&evaltest::kTol, o1, a1, b1, o2, a2, b2, 2.0, m));
    evaltest::ExpectNear3({-1, 0, 4}, Apply(m, {1, 2, 3}).data(), 1e-12, "origin");
    evaltest::ExpectNear3({-1, 0, 6}, Apply(m, {2, 2, 3}).data(), 1e-12, "X");
    evaltest::ExpectNear3({-1, -2, 4}, Apply(m, {1, 3, 3}).data(), 1e-12, "Y");
    // Z1 = +z, Z2 = unit(z x (-y)) = +x.
    evaltest::ExpectNear3({1, 0, 4}, Apply(m, {1, 2, 4}).data(), 1e-12, "Z");

    // par points against a1, which must count as parallel too because the cross product vanishes
    // either way.
    const double zero[3] = {0, 0, 0}, par[3] = {-4, 0, 0};
    const struct {
        const double *a1, *b1, *a2, *b2;
        int code;
        const char* text;
    } aCase[] = {{zero, b1, a2, b2, 1, "hxVecNrm"},           {a1, b1, zero, b2, 2, "hxVecNrm"},
                 {a1, zero, a2, b2, 3, "hxVecNrm"},           {a1, b1, a2, zero, 4, "hxVecNrm"},
                 {a1, par, a2, b2, 5, "parallel directions"}, {a1, b1, a2, a2, 6, "parallel directions"}};
    for (const auto& c : aCase) {
        EXPECT_EQ(c.code, CreateTransformMatrix(&evaltest::kTol, o1, c.a1, c.b1, o2, c.a2, c.b2, 1.0, m));
        EXPECT_EQ(c.text, TopError().comment);
    }
    EXPECT_EQ(11, CreateTransformMatrix(nullptr, o1, a1, b1, o2, a2, b2, 1.0, m));
}

} // namespace
